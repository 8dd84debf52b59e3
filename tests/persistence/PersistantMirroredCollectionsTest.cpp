/*
 * Checks collections whose elements are mirrored entry by entry into PlayerPrefs, and
 * StoreInterface, which turns a key and an index into store entries. Assigning through an index
 * changes the element in memory and writes its entry when the value differs. Tests also fill or
 * inspect the store directly, so loading and writing are checked apart from each other. Where an
 * inner block ends an object's life, a new object on the same key plays the restarted game. The
 * short keys are reused, so each test relies on starting with an empty store.
 */
#include "persistence/PersistantMirroredCollections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/StoreFixture.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using mathutils::IntPair;
template <class T>
using StoreInterface = PersistantCollection::StoreInterface<T>;
template <class T>
using PersistantArray = PersistantCollection::PersistantArray<T>;
template <class T>
using PersistantList = PersistantCollection::PersistantList<T>;
template <class T>
using PersistantBuffer = PersistantCollection::PersistantBuffer<T>;

class StoreInterfaceTest : public StoreFixture {};
class PersistantMirroredTest : public StoreFixture {};

template <class C>
std::vector<int32_t> Entries(C& collection) {
    std::vector<int32_t> entries;
    for (int32_t i = 0; i < collection.Length(); ++i) {
        entries.push_back(collection[i]);
    }
    return entries;
}

// What the store holds under K00 .. K(n-1); absent keys read as -99.
std::vector<int32_t> Stored(const std::string& key, int32_t n) {
    std::vector<int32_t> values;
    for (int32_t i = 0; i < n; ++i) {
        // A fallback of -99 rather than 0 keeps a missing entry apart from a stored zero, so a
        // test must not use -99 as an element.
        values.push_back(PlayerPrefs::GetInt(StoreInterface<int32_t>::ToKey(key, i), -99));
    }
    return values;
}

TEST_F(StoreInterfaceTest, IndexedKeysHaveAtLeastTwoDigits) {
    // The minus sign does not count as a digit, so -1 becomes -01. From 100 on the index is simply
    // longer.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "score00"}, {7, "score07"}, {12, "score12"}, {123, "score123"}, {-1, "score-01"}};
    for (auto [index, key] : cases) {
        EXPECT_EQ(StoreInterface<int32_t>::ToKey("score", index), key);
    }
    // The value comes first and the index second; with int elements a swap would still compile.
    StoreInterface<int32_t>("score").Write(1, 123);
    EXPECT_EQ(PlayerPrefs::GetInt("score123"), 1);
}

TEST_F(StoreInterfaceTest, EachElementTypeHasItsStoredForm) {
    StoreInterface<IntPair>("p").Write(IntPair(3, -4), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("p00.x"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("p00.y"), -4);
    EXPECT_FALSE(PlayerPrefs::HasKey("p00"));
    IntPair pair;
    EXPECT_TRUE(StoreInterface<IntPair>("p").CanFind(0, pair));
    EXPECT_EQ(pair, IntPair(3, -4));
    StoreInterface<IntPair>("p").Remove(0);
    EXPECT_FALSE(PlayerPrefs::HasKey("p00.x") || PlayerPrefs::HasKey("p00.y"));

    StoreInterface<bool> flags("b");
    flags.Write(true, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("b00"), 1);
    PlayerPrefs::SetInt("b01", 2);
    EXPECT_FALSE(flags.Read(1));

    StoreInterface<float>("f").Write(2.5f, 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("f01"), 2.5f);
    StoreInterface<std::string>("s").Write("tea", 2);
    EXPECT_EQ(PlayerPrefs::GetString("s02"), "tea");

    std::string text = "untouched";
    EXPECT_FALSE(StoreInterface<std::string>("s").CanFind(5, text));
    EXPECT_EQ(text, "");  // the default value
}

TEST_F(StoreInterfaceTest, UnsupportedTypeLogsAndStoresNothing) {
    StoreInterface<double>("d").Write(1.5, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("d00"));
    EXPECT_TRUE(log.Contains("PCPM: ERROR: Attempt to write to a PlayerPrefsInterface of type"));
    EXPECT_TRUE(log.Contains("with a Valstore key of 'd'"));
}

TEST_F(StoreInterfaceTest, StartingValuesYieldToStoredOnesAndDefaultsFillTheRest) {
    StoreInterface<int32_t> store("K");
    PlayerPrefs::SetInt("K03", 30);
    std::vector<int32_t> starting = {5, 6};
    // The 77s show that every slot is overwritten. Slots 0 and 1 take the starting values, slot 2
    // lies past the end of that shorter list and gets the default 0, and slot 3 takes the stored
    // 30. A null list is allowed.
    std::vector<int32_t> array(4, 77);
    EXPECT_EQ(store.ReadStartingValues(array, &starting), (std::vector<int32_t>{5, 6, 0, 30}));
    std::vector<int32_t> none(4, 77);
    EXPECT_EQ(store.ReadStartingValues(none, nullptr), (std::vector<int32_t>{0, 0, 0, 30}));
    EXPECT_FALSE(PlayerPrefs::HasKey("K00"));  // reading writes nothing
}

TEST_F(StoreInterfaceTest, WriteNewAndRemovalsTouchOnlyTheirKeys) {
    StoreInterface<int32_t> store("K");
    const std::vector<int32_t> old = {1, 2};
    // WriteNew writes only when the value differs from the old element at that index: 2 equals
    // old[1] and is skipped, while 3 differs and is stored.
    store.WriteNew(2, old, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("K01"));
    store.WriteNew(3, old, 1);
    store.WriteNew(4, old, 5);  // no old element counts as different
    EXPECT_EQ(PlayerPrefs::GetInt("K01"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("K05"), 4);

    for (int32_t i = 0; i < 5; ++i) {
        store.Write(i, i);
    }
    // The arguments are how many to drop and the current length, so 2 of 5 deletes indexes 3 and
    // 4. RemoveAll uses only the size of the vector it gets, here 2, so K00 and K01 go and K02
    // survives.
    store.RemoveLast(0, 5);
    EXPECT_EQ(Stored("K", 5), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    store.RemoveLast(2, 5);
    EXPECT_EQ(Stored("K", 5), (std::vector<int32_t>{0, 1, 2, -99, -99}));
    store.RemoveAll(std::vector<int32_t>(2));
    EXPECT_EQ(Stored("K", 5), (std::vector<int32_t>{-99, -99, 2, -99, -99}));
}

TEST_F(PersistantMirroredTest, ArrayReadsItsSlotsAndWritesOnlyChangedOnes) {
    PlayerPrefs::SetInt("K01", 7);
    PersistantArray<int32_t> array("K", 3);
    EXPECT_EQ(Entries(array), (std::vector<int32_t>{0, 7, 0}));
    array[2] = 9;
    EXPECT_EQ(PlayerPrefs::GetInt("K02"), 9);
    PlayerPrefs::SetInt("K01", 42);  // a marker: a write would replace it
    // Memory still holds 7, so assigning 7 counts as no change and the 42 stays. The comparison is
    // with the memory copy, not with the store.
    array[1] = 7;
    EXPECT_EQ(PlayerPrefs::GetInt("K01"), 42);
    EXPECT_FALSE(PlayerPrefs::HasKey("K00"));
    array.Clear();
    EXPECT_EQ(Stored("K", 3), (std::vector<int32_t>{-99, -99, -99}));
}

TEST_F(PersistantMirroredTest, ArrayContentSurvivesARestartAndAReset) {
    {
        PersistantArray<int32_t> array("K", std::vector<int32_t>{1, 2, 3});
        array[0] = 10;
        array[-1] = 5;  // refused: logged, nothing stored
        EXPECT_TRUE(
            log.Contains("PTAR: attempt to set value of 5 for Persistant Array using the invalid index: -1"));
        // Reset drops only the memory copy. Getting 10 rather than the starting 1 shows that a
        // stored entry wins when both exist.
        array.Reset();
        EXPECT_EQ(array[0], 10);  // the storage is made again from the store
    }
    PersistantArray<int32_t> restarted("K", std::vector<int32_t>{1, 2, 3});
    EXPECT_EQ(Entries(restarted), (std::vector<int32_t>{10, 2, 3}));
    // Without a starting list slots 1 and 2 are 0, which shows that the starting 2 and 3 were
    // never stored; only the assigned 10 was.
    PersistantArray<int32_t> longer("K", 4);
    EXPECT_EQ(Entries(longer), (std::vector<int32_t>{10, 0, 0, 0}));
}

TEST_F(PersistantMirroredTest, RemovalFromTheMiddleNeverBringsTheValueBack) {
    {
        PersistantArray<int32_t> array("K", 3);
        array[0] = 1;
        array[1] = 2;
        array[2] = 3;
        // The later entries move down by one and the last key is deleted. If K02 stayed, the
        // restarted array of three would read {2, 3, 3}.
        array.RemoveAt(0);
        EXPECT_EQ(Entries(array), (std::vector<int32_t>{2, 3}));
    }
    EXPECT_EQ(Stored("K", 3), (std::vector<int32_t>{2, 3, -99}));
    PersistantArray<int32_t> restarted("K", 3);
    EXPECT_EQ(Entries(restarted), (std::vector<int32_t>{2, 3, 0}));
    restarted.RemoveLast(3);  // every entry: the clear hook deletes them all
    EXPECT_EQ(Stored("K", 3), (std::vector<int32_t>{-99, -99, -99}));
    EXPECT_FALSE(PlayerPrefs::HasKey("K-01"));
}

TEST_F(PersistantMirroredTest, ListAddsAndInsertsAreStoredWithinItsStartingLength) {
    {
        PersistantList<int32_t> list("L", std::vector<int32_t>{1, 2, 3});
        // The contents go {1, 2}, {1, 2, 9}, {7, 1, 2, 9}. The insert shifts every element, so all
        // four entries are written, including the 1 and 2 that until then came only from the
        // starting list.
        list.RemoveLast();
        list.Add(9);
        list.Insert(0, 7);
        EXPECT_EQ(Entries(list), (std::vector<int32_t>{7, 1, 2, 9}));
    }
    EXPECT_EQ(Stored("L", 4), (std::vector<int32_t>{7, 1, 2, 9}));
    // The starting list fixes how many slots are read, three here, so the 9 in L03 stays in the
    // store unseen.
    PersistantList<int32_t> restarted("L", std::vector<int32_t>{0, 0, 0});
    EXPECT_EQ(Entries(restarted), (std::vector<int32_t>{7, 1, 2}));  // no count is stored

    // With no starting list the collection begins empty despite the stored entries, so the first
    // Add goes to index 0 and replaces the 7.
    PersistantList<int32_t> bare("L");
    EXPECT_EQ(bare.Length(), 0);
    EXPECT_EQ(bare.ToString(), "Null");
    bare.Add(5);
    EXPECT_EQ(PlayerPrefs::GetInt("L00"), 5);
}

TEST_F(PersistantMirroredTest, BufferStoresItsWindowButStartsEmpty) {
    {
        PersistantBuffer<int32_t> buffer("B", 3);
        // The window keeps the last three values in order of arrival, so index 0 is the oldest:
        // {2, 3, 4} after adding 4, {3, 4, 5} after adding 5.
        for (int32_t v = 1; v <= 5; ++v) {
            buffer.Add(v);
        }
        EXPECT_EQ(Entries(buffer), (std::vector<int32_t>{3, 4, 5}));
        EXPECT_EQ(buffer.GetSum(), 12);
    }
    EXPECT_EQ(Stored("B", 3), (std::vector<int32_t>{3, 4, 5}));
    // Unlike the array, a new buffer does not load what is stored. Index 0 is therefore invalid,
    // so reading it answers the default and logs.
    PersistantBuffer<int32_t> restarted("B", 3);
    EXPECT_EQ(restarted.Length(), 0);
    EXPECT_EQ(restarted[0], 0);
    EXPECT_TRUE(log.Contains("PTBF: attempt to get value from Persistant Buffer using the invalid index: 0"));
}

TEST_F(PersistantMirroredTest, OtherElementTypesRoundTrip) {
    {
        PersistantArray<std::string> names("N", 2);
        names[1] = "kite";
        PersistantArray<IntPair> cells("C", 2);
        cells[0] = IntPair(4, -2);
        PersistantArray<bool> flags("F", 2);
        flags[1] = true;
        PersistantArray<float> speeds("S", 1);
        speeds[0] = 0.25f;
    }
    PersistantArray<std::string> names("N", 2);
    // Assignment through an index reaches the store at once, so indexing yields a proxy rather
    // than a plain reference. The cast turns it into the element for the comparison.
    EXPECT_EQ(static_cast<std::string>(names[1]), "kite");
    EXPECT_EQ(static_cast<std::string>(names[0]), "");
    PersistantArray<IntPair> cells("C", 2);
    EXPECT_EQ(static_cast<IntPair>(cells[0]), IntPair(4, -2));
    PersistantArray<bool> flags("F", 2);
    EXPECT_TRUE(flags[1]);
    EXPECT_FALSE(flags[0]);
    PersistantArray<float> speeds("S", 1);
    EXPECT_EQ(speeds[0], 0.25f);
}

// Entries written earlier in the stored forms (pairs as .x/.y, flags as 1/0) must read back,
// and the collections must keep writing exactly those entries.
TEST_F(PersistantMirroredTest, EntriesInTheStoredFormsReadBackAndAreWrittenSo) {
    PlayerPrefs::SetInt("C01.x", 6);
    PlayerPrefs::SetInt("C01.y", -7);
    PlayerPrefs::SetInt("F00", 1);
    PlayerPrefs::SetInt("F01", 2);  // anything but 1 is false
    PlayerPrefs::SetString("N10", "ten");
    PersistantArray<IntPair> cells("C", 2);
    EXPECT_EQ(static_cast<IntPair>(cells[1]), IntPair(6, -7));
    PersistantArray<bool> flags("F", 2);
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(flags[1]);
    PersistantArray<std::string> names("N", 11);
    EXPECT_EQ(static_cast<std::string>(names[10]), "ten");

    cells[0] = IntPair(1, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("C00.x"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("C00.y"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("C00"));
    flags[1] = true;
    EXPECT_EQ(PlayerPrefs::GetInt("F01"), 1);
    flags[0] = false;
    // False is stored as 0, not as a missing entry; the fallback of -99 tells the two apart.
    EXPECT_EQ(PlayerPrefs::GetInt("F00", -99), 0);
    // C01 was only read by this array, yet Clear has to delete both halves of the pair.
    cells.Clear();
    EXPECT_FALSE(PlayerPrefs::HasKey("C01.x") || PlayerPrefs::HasKey("C01.y"));
}

}  // namespace
}  // namespace game
