/*
 * Checks the typed key wrapper PlayerPrefsInterface and the type helpers in TypeUtils. The store
 * tests write through the wrapper and look at the raw keys in the fixture's store, or the other
 * way round, so they pin the key names and stored forms that saved data depends on. One test swaps
 * in an SQLite file to show that values last over a restart. The remaining tests use no store and
 * fix the arithmetic, conversion and text rules for each kind of type.
 */
#include "persistence/PlayerPrefsInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/runtime/Exceptions.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/TempFolder.h"
#include "foundation/TypeUtils.h"
#include "foundation/GameLog.h"
#include "support/StoreFixture.h"

using engine::testing::TempFolder;
using game::PlayerPrefsInterface;
using game::TypeUtils;
using IntPair = game::MathUtils::IntPair;

namespace {
// A type that the wrapper has no stored form for; equality is the only operation it offers.
struct Unsupported {
    bool operator==(const Unsupported&) const = default;
};
}  // namespace

class PlayerPrefsInterfaceTest : public StoreFixture {};

TEST_F(PlayerPrefsInterfaceTest, KeysJoinTheBaseWithIndexOrPostfix) {
    PlayerPrefsInterface<int32_t> score("score");
    score.Write(5);
    // The value comes first and the index second. Both are int32_t here, so swapping them would
    // compile and write to another key.
    score.Write(7, 3);
    score.Write(1, 123);
    score.Write(2, std::string_view("Best"));
    score.Write(9, -1);
    struct Entry {
        const char* key;
        int32_t value;
    };
    // An index is padded to two digits and a longer one is kept whole: 3 gives score03 and 123
    // gives score123. The sign is not counted, so -1 gives score-01. A text postfix is added as it
    // is.
    for (Entry e : {Entry{"score", 5}, Entry{"score03", 7}, Entry{"score123", 1}, Entry{"scoreBest", 2},
                    Entry{"score-01", 9}}) {
        EXPECT_TRUE(store->HasKey(e.key)) << e.key;
        EXPECT_EQ(store->GetInt(e.key), e.value) << e.key;
    }
}

TEST_F(PlayerPrefsInterfaceTest, StoredFormsOfPairsAndFlags) {
    PlayerPrefsInterface<IntPair> pair("p");
    pair.Write(IntPair(3, -4));
    EXPECT_EQ(store->GetInt("p.x"), 3);
    EXPECT_EQ(store->GetInt("p.y"), -4);
    // A pair lives in its two part keys and nothing is stored under the base key, so CanFind and
    // Remove have to work on p.x and p.y.
    EXPECT_FALSE(store->HasKey("p"));
    EXPECT_TRUE(pair.CanFind());  // a written pair is found again
    EXPECT_EQ(pair.Read(), IntPair(3, -4));
    pair.Remove();
    EXPECT_FALSE(store->HasKey("p.x"));
    EXPECT_FALSE(pair.CanFind());

    PlayerPrefsInterface<bool> flag("f");
    flag.Write(true);
    EXPECT_EQ(store->GetInt("f"), 1);
    // Only a stored 1 reads as true; another number such as 2 is false.
    store->SetInt("f", 2);
    EXPECT_FALSE(flag.Read());
}

TEST_F(PlayerPrefsInterfaceTest, MissingKeysReadAsTheDefault) {
    PlayerPrefsInterface<float> plain("a");
    PlayerPrefsInterface<float> started("b", 2.5f);
    EXPECT_EQ(plain.Read(), 0.0f);
    EXPECT_EQ(started.Read(), 2.5f);
    float found = -9.0f;
    // A miss still assigns the output variable: the -9 is replaced by the wrapper's default 2.5.
    EXPECT_FALSE(started.CanFind(found));
    EXPECT_EQ(found, 2.5f);
}

TEST_F(PlayerPrefsInterfaceTest, AnIntVariableIsAnIndexAndStdRefTakesTheFoundValue) {
    PlayerPrefsInterface<int32_t> score("score", -1);
    score.Write(42);
    score.Write(7, 3);
    int32_t index = 3;
    // For an int32_t wrapper the index and the value have the same type, and a plain variable is
    // taken as the index: this asks for score03. To receive the value, the caller must pass
    // std::ref.
    EXPECT_TRUE(score.CanFind(index));
    index = 4;
    EXPECT_FALSE(score.CanFind(index));
    int32_t found = 0;
    EXPECT_TRUE(score.CanFind(std::ref(found)));
    EXPECT_EQ(found, 42);
    score.Remove();
    // After Remove the base key is gone, so found changes from 42 to the default -1.
    EXPECT_FALSE(score.CanFind(std::ref(found)));
    EXPECT_EQ(found, -1);

    PlayerPrefsInterface<float> speed("speed");
    speed.Write(1.5f);
    float value = 0.0f;
    // A float variable is not mistaken for an index; it receives the value without std::ref.
    EXPECT_TRUE(speed.CanFind(value));
    EXPECT_EQ(value, 1.5f);
}

TEST_F(PlayerPrefsInterfaceTest, RunsOfIndexedKeys) {
    PlayerPrefsInterface<int32_t> v("v", -1);
    // The second argument is the first index to write, not an offset added to the keys: element 2,
    // which is 12, goes to v02, and elements 0 and 1 are skipped.
    v.Write(std::vector<int32_t>{10, 11, 12, 13, 14}, 2);
    EXPECT_FALSE(store->HasKey("v01"));
    EXPECT_EQ(store->GetInt("v02"), 12);
    EXPECT_EQ(store->GetInt("v04"), 14);

    std::vector<int32_t> values(4);
    const std::vector<int32_t> starting{100, 101};
    store->DeleteAll();
    store->SetInt("v03", 33);
    // The size of the vector sets how many keys are read. Each slot takes the stored value first,
    // then the starting list, then the default: slots 0 and 1 come from the list, slot 2 has
    // neither and becomes -1, and slot 3 is stored as 33.
    v.ReadStartingValues(values, &starting);
    EXPECT_EQ(values, (std::vector<int32_t>{100, 101, -1, 33}));
    // Without a starting list, the absent slots fall back to the default, and the 100 and 101 from
    // the call before are overwritten.
    v.ReadStartingValues(values, nullptr);
    EXPECT_EQ(values, (std::vector<int32_t>{-1, -1, -1, 33}));

    for (int i = 0; i < 5; ++i) {
        v.Write(i, i);
    }
    // Removes the last 2 of 5 entries, that is indexes 3 and 4.
    v.RemoveLast(2, 5);
    EXPECT_TRUE(store->HasKey("v02"));
    EXPECT_FALSE(store->HasKey("v03"));
    EXPECT_FALSE(store->HasKey("v04"));
    // A count of 0 removes nothing; v02 is still there after the next call, which takes away
    // indexes 0 and 1.
    v.RemoveLast(0, 5);
    v.RemoveFirst(2);
    EXPECT_FALSE(store->HasKey("v00"));
    EXPECT_FALSE(store->HasKey("v01"));
    EXPECT_TRUE(store->HasKey("v02"));

    store->DeleteAll();
    // WriteNew compares the value with the old list's element at that index and writes only a
    // difference: 5 equals element 0, so v00 stays absent, while 7 differs from the 6 at index 1.
    v.WriteNew(5, {5, 6}, 0);
    EXPECT_FALSE(store->HasKey("v00"));
    v.WriteNew(7, {5, 6}, 1);
    v.WriteNew(8, {5, 6}, 4);  // no old element: different
    EXPECT_EQ(store->GetInt("v01"), 7);
    EXPECT_EQ(store->GetInt("v04"), 8);
}

TEST_F(PlayerPrefsInterfaceTest, ValuesSurviveARestartOfTheDurableStore) {
    TempFolder folder;
    std::string file = folder.PathOf("prefs.db");
    {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::SqliteStore>(file));
        PlayerPrefsInterface<std::string>("name").Write("Ada", 2);
        PlayerPrefsInterface<IntPair>("cell").Write(IntPair(4, 5));
        PlayerPrefsInterface<float>("speed").Write(1.5f);
        // Lets go of the first store before the file is opened again, as the end of a process
        // would. The wrappers were temporaries, so the values read below can come only from the
        // file.
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::SqliteStore>(file));
    EXPECT_EQ(PlayerPrefsInterface<std::string>("name").Read(2), "Ada");
    EXPECT_EQ(PlayerPrefsInterface<IntPair>("cell").Read(), IntPair(4, 5));
    EXPECT_EQ(PlayerPrefsInterface<float>("speed").Read(), 1.5f);
}

TEST_F(PlayerPrefsInterfaceTest, UnsupportedTypesLogAndStoreNothing) {
    // An unsupported type still compiles; the error appears in the log when the wrapper is
    // constructed, and again on a write.
    PlayerPrefsInterface<Unsupported> odd("odd");
    EXPECT_TRUE(log.Contains("PCPM: ERROR: Attempt to create a PlayerPrefsInterface of type"));
    EXPECT_TRUE(log.Contains("with a Valstore key of ''"));
    odd.Write(Unsupported{});
    EXPECT_TRUE(log.Contains("PCPM: ERROR: Attempt to write to a PlayerPrefsInterface"));
    EXPECT_FALSE(store->HasKey("odd"));
    TypeUtils::TypeInterface<Unsupported> numeric;
    EXPECT_TRUE(log.Contains("PCPM: ERROR: Attempt to create a NumericInterface of type"));
}

TEST(TypeInterfaceTest, ArithmeticByStoredKind) {
    TypeUtils::TypeInterface<int32_t> ints;
    EXPECT_EQ(ints.SumOf(2147483647, 1), -2147483647 - 1);
    // Divide cuts toward zero: -3.5 becomes -3.
    EXPECT_EQ(ints.Divide(-7, 2), -3);
    EXPECT_EQ(ints.DivideByIntAsFloat(7, 2), 3.5f);
    // DivideByInt rounds a half to the even neighbour, unlike Divide: 3.5 becomes 4 and 2.5
    // becomes 2.
    EXPECT_EQ(ints.DivideByInt(7, 2), 4);
    EXPECT_EQ(ints.DivideByInt(5, 2), 2);
    EXPECT_FALSE(ints.IsAbsSmaller(-3, 2));
    EXPECT_EQ(ints.GetSentinalValue(), -1);

    TypeUtils::TypeInterface<IntPair> pairs;
    // The answer fits the sums of the parts, 0 against 1; the x parts alone, 5 against 0, would
    // say the opposite.
    EXPECT_TRUE(pairs.IsSmaller(IntPair(5, -5), IntPair(0, 1)));
    EXPECT_EQ(pairs.DivideByIntAsFloat(IntPair(3, 4), 2), 3.5f);
    // The quotient of a pair is available as a float only; asking for it as a pair throws.
    EXPECT_THROW(pairs.DivideByInt(IntPair(3, 4), 2), engine::InvalidCastException);

    TypeUtils::TypeInterface<std::string> texts;
    EXPECT_EQ(texts.SumOf("ab", "cd"), "abcd");
    // Texts have no order here: neither is larger than the other, so a false answer does not mean
    // smaller or equal.
    EXPECT_FALSE(texts.IsLarger("a", "b"));
    EXPECT_FALSE(texts.IsLarger("b", "a"));

    TypeUtils::TypeInterface<bool> flags;
    // The sum of two flags is true only when both are true.
    EXPECT_FALSE(flags.SumOf(true, false));
    EXPECT_TRUE(flags.SumOf(true, true));
    EXPECT_FALSE(flags.IsSmaller(false, true));
}

TEST(TypeUtilsTest, ConversionsAndTexts) {
    // Halves go to the even neighbour, so 2.5 becomes 2 but 3.5 becomes 4. A number beyond the int
    // range throws instead of wrapping.
    EXPECT_EQ((TypeUtils::Convert<int32_t>(2.5f)), 2);
    EXPECT_EQ((TypeUtils::Convert<int32_t>(3.5f)), 4);
    EXPECT_THROW((TypeUtils::Convert<int32_t>(3e9f)), engine::OverflowException);
    EXPECT_THROW((TypeUtils::Convert<int32_t>(std::string("x1"))), engine::FormatException);
    // Letter case and surrounding spaces are ignored, but other words such as yes are refused with
    // an exception.
    EXPECT_EQ((TypeUtils::Convert<bool>(std::string(" TRUE "))), true);
    EXPECT_THROW((TypeUtils::Convert<bool>(std::string("yes"))), engine::FormatException);
    EXPECT_THROW((TypeUtils::Convert<IntPair>(1)), engine::InvalidCastException);
    EXPECT_EQ((TypeUtils::Convert<std::string>(false)), "False");
    EXPECT_EQ(TypeUtils::ToString(0.1f), "0.1");
    EXPECT_EQ(TypeUtils::ToString(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(TypeUtils::ToString(true), "True");
    EXPECT_EQ(TypeUtils::ToString(static_cast<engine::Transform*>(nullptr)), "null");
}

TEST(TypeUtilsTest, TexturesPrintTheirNameUntilUnloaded) {
    auto texture = std::make_shared<engine::Texture2D>("grass", 4, 4);
    EXPECT_EQ(TypeUtils::ToString(texture), "grass");
    EXPECT_EQ(TypeUtils::ToString(texture.get()), "grass");
    EXPECT_EQ(TypeUtils::ToString(static_cast<engine::Texture2D*>(nullptr)), "null");
    texture->Unload();
    // The shared pointer is still set after Unload, so ToString has to ask the texture for its
    // state and not only test the pointer for null.
    EXPECT_EQ(TypeUtils::ToString(texture), "null");
}
