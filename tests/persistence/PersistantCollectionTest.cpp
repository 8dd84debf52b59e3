/*
 * Checks the persisted array, the integer dictionary and the running average against the exact
 * keys they leave in PlayerPrefs. The dictionary is built from two arrays, one for keys and one
 * for values, that must stay in step; the running value keeps a sum and a count. Contents are
 * loaded on first use, so several tests build a second object over the same store to see what a
 * restart would read. Values planted by hand stand for damaged data, or serve as markers that
 * reveal a rewrite.
 */
#include "persistence/PersistantCollection.h"

#include <gtest/gtest.h>

#include "engine/runtime/Exceptions.h"
#include "engine/store/MemoryStore.h"
#include "persistence/PersistantDictionary.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using IntArray = PersistantCollection::IntArray;
using IntDictionary = PersistantCollection::IntDictionary;
using RunningValue = PersistantCollection::RunningValue;

class PersistantCollectionTest : public StoreFixture {};

// Notes the key of every integer written, in order.
class WriteOrderStore : public engine::MemoryStore {
public:
    bool SetInt(std::string_view key, int32_t value) override {
        // The key is noted before the write is passed on, so the list shows the order of the
        // calls.
        written.emplace_back(key);
        return MemoryStore::SetInt(key, value);
    }
    std::vector<std::string> written;
};

// Reads an array straight from PlayerPrefs, without the class under test, so a mistake in the
// class's own loading can't hide one in its writing.
std::vector<int32_t> Stored(const std::string& key) {
    std::vector<int32_t> values;
    int32_t count = PlayerPrefs::GetInt(key);
    for (int32_t i = 0; i < count; ++i) {
        values.push_back(PlayerPrefs::GetInt(key + "[" + std::to_string(i) + "]"));
    }
    return values;
}

TEST_F(PersistantCollectionTest, FreshArrayIsNullAndFirstPushStoresElementThenCount) {
    IntArray array("K");
    // An array that was never stored answers -1 for an element and 0 for its average, and its text
    // is "Null".
    EXPECT_EQ(array.GetLast(), -1);
    EXPECT_EQ(array.GetAverage(), 0.0f);
    EXPECT_EQ(array.ToString(), "Null");
    EXPECT_EQ(array.Length(), 0);
    array.Push(4);
    EXPECT_EQ(PlayerPrefs::GetInt("K[0]"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("K"), 1);

    // A count never names elements not yet written: a write cut short leaves the old count.
    auto recording = std::make_shared<WriteOrderStore>();
    // The backend is replaced before the new array is built, so the recording starts with its
    // first write.
    PlayerPrefs::SetBackend(recording);
    IntArray ordered("O");
    ordered.Set({7, 8, 9});
    EXPECT_EQ(recording->written, (std::vector<std::string>{"O[0]", "O[1]", "O[2]", "O"}));
}

TEST_F(PersistantCollectionTest, MaximumLengthKeepsTheNewestAcrossRestarts) {
    {
        IntArray times("PlayTimes", "Play Times List", 10);
        // The eleventh push exceeds the limit of 10 and drops the 1.
        for (int32_t i = 1; i <= 11; ++i) {
            times.Push(i);
        }
    }
    IntArray restarted("PlayTimes", "Play Times List", 10);
    EXPECT_EQ(restarted.Length(), 0);  // not loaded yet
    EXPECT_EQ(restarted.GetLast(), 11);
    EXPECT_EQ(restarted.Length(), 10);
    // The elements 2 to 11 add up to 65, so the average is 6.5; the integer form cuts it to 6.
    EXPECT_FLOAT_EQ(restarted.GetAverage(), 6.5f);
    EXPECT_EQ(restarted.GetAverageInt(), 6);
    EXPECT_EQ(Stored("PlayTimes"), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(PersistantCollectionTest, LongerStoredArrayIsReadInFullThenTrimmedByPush) {
    PlayerPrefs::SetInt("K", 15);
    for (int32_t i = 0; i < 15; ++i) {
        PlayerPrefs::SetInt("K[" + std::to_string(i) + "]", i);
    }
    IntArray array("K", 10);
    // The limit of 10 doesn't shorten what is read: with 15 elements, -2 means index 13, whose
    // value is also 13.
    EXPECT_EQ(array.Get(-2), 13);
    EXPECT_EQ(array.Length(), 15);
    bool found = true;
    // The lowest valid index is -15, so -16 fails. The flag starts as true to prove that the call
    // clears it.
    EXPECT_EQ(array.Get(-16, found), -1);
    EXPECT_FALSE(found);
    EXPECT_EQ(array.Get(15), -1);
    // A single push restores the limit: 0 to 5 are dropped, leaving 6 to 14 and the new 99.
    array.Push(99);
    EXPECT_EQ(Stored("K"), (std::vector<int32_t>{6, 7, 8, 9, 10, 11, 12, 13, 14, 99}));
}

TEST_F(PersistantCollectionTest, StoredCountsOutsideTheSaneRangeReadAsEmpty) {
    // A damaged count must not lead to a huge load. Zero, a negative number, one above the limit
    // and the largest int32_t each give an empty array.
    const int32_t counts[] = {0, -5, PersistantCollection::kMaximumStoredLength + 1, 2147483647};
    for (int32_t count : counts) {
        SCOPED_TRACE(count);
        PlayerPrefs::SetInt("K", count);
        IntArray array("K");
        EXPECT_EQ(array.Get(0), -1);
        EXPECT_EQ(array.Length(), 0);
        EXPECT_EQ(array.GetSum(), 0);
    }
    EXPECT_TRUE(log.Contains("PSPA: ERROR"));
}

TEST_F(PersistantCollectionTest, SetAppendSortAndTextForms) {
    IntArray array("K");
    array.Set({2, 3});
    PlayerPrefs::SetInt("K[0]", 42);  // a marker: a write would replace it
    // Setting equal contents is skipped, so the marker stays in the store while the array in
    // memory still holds 2, 3.
    array.Set({2, 3});
    EXPECT_EQ(PlayerPrefs::GetInt("K[0]"), 42);
    // Append adds 5 to element 1 and answers the new value, 8. The 2 found in the store afterwards
    // shows that the whole array was written, since it replaced the marker 42.
    EXPECT_EQ(array.Append(1, 5), 8);
    EXPECT_EQ(Stored("K"), (std::vector<int32_t>{2, 8}));
    EXPECT_EQ(array.Append(7, 5), -1);
    EXPECT_TRUE(log.Contains("!4: 7"));
    EXPECT_EQ(array.ToString(), "2, 8");
    EXPECT_EQ(array.ToString(5), "Invalid");
    EXPECT_EQ(array.ToString(1), "8");
    EXPECT_EQ(array.ToString(-1), "Invalid");  // unlike the other operations, no counting from the end
    EXPECT_EQ(array.Get(-1), 8);
    EXPECT_EQ(IntArray("never stored").ToString(0), "Null");
    array.Set(std::vector<int32_t>{});
    // An array set to no elements is "Empty", which differs from the "Null" of one that was never
    // stored.
    EXPECT_EQ(array.ToString(), "Empty");

    IntArray sorted("S", true);
    sorted.Set({5, 1, 3});
    EXPECT_EQ(Stored("S"), (std::vector<int32_t>{1, 3, 5}));
}

TEST_F(PersistantCollectionTest, DeleteRemovesEveryKey) {
    IntArray array("K");
    array.Set({1, 2});
    array.Delete();
    EXPECT_FALSE(PlayerPrefs::HasKey("K"));
    // The element keys go as well as the count, so nothing of the old array remains to be read.
    EXPECT_FALSE(PlayerPrefs::HasKey("K[1]"));
    IntArray restarted("K");
    EXPECT_TRUE(restarted.IsNull());
}

TEST_F(PersistantCollectionTest, FreshDictionaryAnswersDefaultsAndWritesNothing) {
    IntDictionary dictionary("D");
    bool found = true;
    EXPECT_EQ(dictionary.GetValue(7, found), 0);
    EXPECT_FALSE(found);
    EXPECT_FALSE(dictionary.ContainsKey(7));
    EXPECT_EQ(dictionary.Count(), 0);
    EXPECT_EQ(dictionary.ToString(), "Empty");
    // Asking for an absent key answers the default without inserting it, so no part is created in
    // the store.
    EXPECT_FALSE(PlayerPrefs::HasKey("DKeys"));
    EXPECT_EQ(dictionary.GetValueAt(3), 0);
}

TEST_F(PersistantCollectionTest, AutoSortedDictionaryStoresKeysAndValuesInStep) {
    {
        IntDictionary survived("TypeSurvived", "BucketType Survived List", true);
        survived.Increment(5);
        survived.Increment(2);
        survived.Increment(9);
        // Key 2 goes from 1 to 5 by the given step of 4; without a step, Increment adds 1. Either
        // way the new value is answered.
        survived.Increment(2, 4);
        EXPECT_EQ(survived.Increment(9), 2);
    }
    EXPECT_EQ(Stored("TypeSurvivedKeys"), (std::vector<int32_t>{2, 5, 9}));
    // The values follow the sorted keys: 5 belongs to key 2, 1 to key 5 and 2 to key 9.
    EXPECT_EQ(Stored("TypeSurvivedValues"), (std::vector<int32_t>{5, 1, 2}));
    IntDictionary restarted("TypeSurvived", "BucketType Survived List", true);
    EXPECT_EQ(restarted.GetValue(2), 5);
    EXPECT_EQ(restarted.ToString(), "2:5, 5:1, 9:2");
}

TEST_F(PersistantCollectionTest, UnsortedDictionaryKeepsInsertionOrderUntilSorted) {
    IntDictionary dictionary("D");
    dictionary.Set(5, 1);
    dictionary.Set(2, 1);
    dictionary.Set(9, 1);
    EXPECT_EQ(dictionary.Keys(), (std::vector<int32_t>{5, 2, 9}));
    // Changing a held key leaves it in its place; an absent one goes to the end as long as the
    // dictionary is unsorted.
    dictionary.Set(2, 7);
    // The argument false sorts the keys in descending order, and the values move along: the 7 of
    // key 2 ends up last.
    dictionary.Sort(false);
    EXPECT_EQ(Stored("DKeys"), (std::vector<int32_t>{9, 5, 2}));
    EXPECT_EQ(Stored("DValues"), (std::vector<int32_t>{1, 1, 7}));
    // Add reports a held key in the log, while TryAdd just answers false. Neither replaces the
    // value, so entry 0 still reads "9:1".
    dictionary.Add(9, 3);
    EXPECT_TRUE(log.Contains("PSID: ERROR: Attempted to add duplicate key of 9 to Persistant.IntDict D"));
    EXPECT_FALSE(dictionary.TryAdd(9, 3));
    EXPECT_EQ(dictionary.GetEntryText(0), "9:1");
    EXPECT_EQ(dictionary.GetEntryText(-1), "Invalid");
}

TEST_F(PersistantCollectionTest, DamagedDictionaryNeverReadsPastTheShorterPart) {
    PlayerPrefs::SetInt("DKeys", 2);
    PlayerPrefs::SetInt("DKeys[0]", 4);
    PlayerPrefs::SetInt("DKeys[1]", 6);
    // Two keys but a single value: key 4 has its 10, while key 6 has no partner and must give the
    // default instead of a read past the end.
    PlayerPrefs::SetInt("DValues", 1);
    PlayerPrefs::SetInt("DValues[0]", 10);
    IntDictionary dictionary("D", 0);
    EXPECT_EQ(dictionary.GetValue(4), 10);
    EXPECT_EQ(dictionary.GetValue(6), 0);
    EXPECT_EQ(dictionary.GetValueAt(1), 0);
}

TEST_F(PersistantCollectionTest, DictionaryIndexerReadsDefaultsAndWritesThroughSet) {
    {
        IntDictionary dictionary("D", 4);
        EXPECT_EQ(static_cast<int32_t>(dictionary[7]), 4);
        EXPECT_FALSE(PlayerPrefs::HasKey("DKeys"));
        dictionary[7] = 2;
        // This copies the value 2 and doesn't tie the two entries together: when key 7 later
        // becomes 5, key 3 keeps its 2.
        dictionary[3] = dictionary[7];
        dictionary[7] = 5;
    }
    IntDictionary restarted("D", 4);
    EXPECT_EQ(restarted.ToString(), "7:5, 3:2");
    EXPECT_EQ(restarted[3] + restarted[7], 7);
}

TEST_F(PersistantCollectionTest, DictionarySetRewritesOnlyAChangedValue) {
    IntDictionary dictionary("D", true);
    dictionary.Set(5, 1);
    dictionary.Set(2, 1);
    PlayerPrefs::SetInt("DKeys[0]", 42);  // markers: a rewrite of a part would replace them
    PlayerPrefs::SetInt("DValues[0]", 43);
    dictionary.Set(5, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("DKeys[0]"), 42);
    EXPECT_EQ(PlayerPrefs::GetInt("DValues[0]"), 43);
    // A changed value rewrites the values part in full, which is why the marker 43 gives way to 1,
    // while the keys part keeps its marker.
    dictionary.Set(5, 8);
    EXPECT_EQ(PlayerPrefs::GetInt("DKeys[0]"), 42);  // the keys part is untouched
    EXPECT_EQ(Stored("DValues"), (std::vector<int32_t>{1, 8}));

    dictionary.Sort(false);  // the insertion's own sort has set the flag: skipped
    EXPECT_EQ(dictionary.Keys(), (std::vector<int32_t>{2, 5}));
    dictionary.Set(1, 1);  // an absent key is sorted in
    EXPECT_EQ(dictionary.Keys(), (std::vector<int32_t>{1, 2, 5}));
    EXPECT_EQ(dictionary.Values(), (std::vector<int32_t>{1, 1, 8}));
}

struct AverageCase {
    std::vector<std::pair<int32_t, int32_t>> adds;
    float average;
    int32_t averageInt;
};

TEST_F(PersistantCollectionTest, RunningValueAverages) {
    // The first number of an Add goes to the sum and the second to the count, so {7, 2} gives 7 /
    // 2 = 3.5. The integer form cuts toward zero: 3.5 becomes 3 and -3.5 becomes -3. With a count
    // of 0, a zero sum answers 0, while any other sum in the table answers the largest float and
    // the largest int32_t.
    const AverageCase cases[] = {
        {{}, 0.0f, 0},       {{{10, 1}, {20, 1}}, 15.0f, 15},
        {{{7, 2}}, 3.5f, 3}, {{{-7, 2}}, -3.5f, -3},
        {{{0, 0}}, 0.0f, 0}, {{{5, 0}}, 3.4028235e38f, 2147483647},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A separate key for each case keeps one sum and count from running into the next.
        RunningValue value("R" + std::to_string(n++));
        for (auto [v, w] : c.adds) {
            value.Add(v, w);
        }
        EXPECT_FLOAT_EQ(value.GetAverage(), c.average);
        EXPECT_EQ(value.GetAverageInt(), c.averageInt);
    }
    EXPECT_TRUE(log.Contains("PSRV: ERROR: Error in Persistant.RunningValue.GetAverage"));

    // A default-constructed running value has no key to store under, so both adding and averaging
    // raise.
    RunningValue unconfigured;
    EXPECT_THROW(unconfigured.Add(1), engine::NullReferenceException);
    EXPECT_THROW(unconfigured.GetAverage(), engine::NullReferenceException);

    // The starting sum and count land under the key with "Sum" and "Count" appended: 10 / 4 gives
    // 2.5.
    RunningValue started("PlayTime", "Playtime Running Value", 10, 4);
    EXPECT_FLOAT_EQ(started.GetAverage(), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayTimeSum"), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayTimeCount"), 4);
}

TEST_F(PersistantCollectionTest, RunningValueSetsBothPartsAndShowsThemAsText) {
    {
        RunningValue value("Sgements", "Sgement Counts Running Value");
        value.SetSumAndCount(7, 2);
        EXPECT_EQ(PlayerPrefs::GetInt("SgementsSum"), 7);
        EXPECT_EQ(PlayerPrefs::GetInt("SgementsCount"), 2);
        EXPECT_EQ(value.GetAverageAsString("0.00"), "3.50");
        EXPECT_EQ(value.GetSumAsString(), "7");
        EXPECT_EQ(value.GetCountAsString(), "2");
        EXPECT_FALSE(PlayerPrefs::HasKey("Sgements"));  // nothing under its own key
    }
    RunningValue restarted("Sgements", "Sgement Counts Running Value");
    bool requiredLoading = true;
    EXPECT_FLOAT_EQ(restarted.GetAverage(requiredLoading), 3.5f);
    EXPECT_FALSE(requiredLoading);  // both parts were read by this call
    // Without a second number the count grows by 1: the sum becomes 9 and the count 3, so the
    // average is 3.0.
    restarted.Add(2);
    EXPECT_FLOAT_EQ(restarted.GetAverage(requiredLoading), 3.0f);
    // The flag is false for the call that had to load the parts and true once they are in memory.
    EXPECT_TRUE(requiredLoading);
}

TEST_F(PersistantCollectionTest, DictionaryTryAddInsertsOnlyAnAbsentKey) {
    IntDictionary dictionary("D", true);
    EXPECT_TRUE(dictionary.TryAdd(4, 40));
    // TryAddNot does the same work as TryAdd and turns the answer round: false means inserted,
    // true means that the key was held and its value kept.
    EXPECT_FALSE(dictionary.TryAddNot(1, 10));  // inserted as well
    EXPECT_TRUE(dictionary.TryAddNot(4, 99));
    EXPECT_EQ(dictionary.ToString(), "1:10, 4:40");
    EXPECT_EQ(dictionary.GetKeyAt(1), 4);
    EXPECT_EQ(dictionary.GetKeyAt(2), 0);
    // GetKeyAt doesn't count from the end: -1 is out of range like 2, and both give 0.
    EXPECT_EQ(dictionary.GetKeyAt(-1), 0);
    EXPECT_EQ(Stored("DValues"), (std::vector<int32_t>{10, 40}));
    EXPECT_FALSE(log.Contains("PSID"));
}

}  // namespace
}  // namespace game
