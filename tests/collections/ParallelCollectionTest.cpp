/*
 * Checks collections that keep a true or false flag beside each value: a fixed array, a growing
 * list and a multi-dimensional array. The rule under test is that a flag stays with its own value
 * through adds, inserts, removals, growth and clearing, and that writing a value through the
 * indexer resets its flag. Flags and Values read both sides over the same length, so a shift
 * between them shows up as a mismatch. Several list tests also expect an empty log, because a flag
 * access out of range would leave a message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/ParallelCollection.h"
#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"

namespace {

using game::ArrayUtils;

// Without this guard the checks for an empty log would pass even if an index were refused.
struct LogOn {
    LogOn() { game::GameLog::m_enabled = true; }
    ~LogOn() { game::GameLog::m_enabled = false; }
};

// Flags are read through IsTrue up to Length(), the number of values, so a surplus of flags behind
// the last value would not show here.
template <class C>
std::vector<bool> Flags(C& c) {
    std::vector<bool> out;
    for (int i = 0; i < c.Length(); ++i) {
        out.push_back(c.IsTrue(i));
    }
    return out;
}

template <class C>
std::vector<std::string> Values(C& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.Length(); ++i) {
        out.push_back(c[i].Value());
    }
    return out;
}

TEST(BooleanedArray, FlagsFollowWritesAndStayOutOfRange) {
    LogOn on;
    ArrayUtils::BooleanedArray<std::string> array(4);
    EXPECT_EQ((std::vector<bool>{false, false, false, false}), Flags(array));
    array.Flag(2);
    EXPECT_TRUE(array.IsTrue(2));
    array.FlagAs(false, 2);
    EXPECT_FALSE(array.IsTrue(2));
    array.Flag(1);
    // The index stays valid; the flag set one line above is lost because the assignment resets it.
    array[1] = "x";  // writing a value unflags it
    EXPECT_FALSE(array.IsTrue(1));
    array.Flag(3);
    array.FillWith("f");  // writes no hook: flags stay
    EXPECT_TRUE(array.IsTrue(3));

    engine::LogCapture capture;
    EXPECT_FALSE(array.IsTrue(4));
    EXPECT_TRUE(array.IsFalse(4));
    array.FlagAs(true, 4);
    // IsTrue, IsFalse and FlagAs log one message each, in call order, so entry 0 belongs to the
    // first read and entry 2 to the write.
    ASSERT_EQ(3u, capture.Entries().size());
    EXPECT_EQ(
        "SMCL: attempt to get value from Smart Collection using the invalid index: 4 (outside of current "
        "index range 0 "
        "to 4 (4)",
        capture.Entries()[0].message);
    EXPECT_EQ(0u,
              capture.Entries()[2].message.find("SMCL: attempt to set value of True for Smart Collection"));

    ArrayUtils::BooleanedArray<std::string> tiny(0);
    // A requested size of 0 is raised to 1, and the flags follow: slot 0 can be flagged.
    EXPECT_EQ(1, tiny.Length());
    tiny.Flag(0);
    EXPECT_TRUE(tiny.IsTrue(0));
}

TEST(BooleanedList, FlagsFollowAddsInsertsRemovalsAndClear) {
    LogOn on;
    engine::LogCapture capture;
    ArrayUtils::BooleanedList<std::string> list;
    EXPECT_EQ("Null", list.ToString());
    list.Add("a", true);
    list.Add("b", false);
    list.Add("c", true);
    EXPECT_EQ((std::vector<bool>{true, false, true}), Flags(list));
    list.Insert(1, "x");
    EXPECT_EQ((std::vector<std::string>{"a", "x", "b", "c"}), Values(list));
    // The inserted value brings its own false flag at index 1; the flags of b and c move up with
    // them.
    EXPECT_EQ((std::vector<bool>{true, false, false, true}), Flags(list));
    list.RemoveAt(0);
    EXPECT_EQ((std::vector<bool>{false, false, true}), Flags(list));
    EXPECT_EQ("x : False, b : False, c : True", list.ToString());
    // b is already present, so nothing is added and the length stays 3.
    list.AddNew("b");
    EXPECT_EQ(3, list.Length());
    list.Clear();
    // After the clear the new value must take index 0 and read its own flag, not one left from the
    // earlier entries.
    list.Add("v", true);
    EXPECT_EQ(1, list.Length());
    EXPECT_TRUE(list.IsTrue(0));
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(BooleanedList, GrowthGivesEachValueExactlyOneFlag) {
    LogOn on;
    engine::LogCapture capture;
    ArrayUtils::BooleanedList<std::string> list(std::vector<std::string>{"a", "b", "c"});
    EXPECT_EQ("a : False, b : False, c : False", list.ToString());
    list.Flag(2);
    list.Add("d", true);  // grows the full storage
    list.Insert(0, "e");  // grows again at the front
    // The new slot counts as an entry with an empty value and a false flag, so g lands behind it
    // at index 6.
    list.Extend();        // bare growth
    list.Add("g", false);
    EXPECT_EQ((std::vector<std::string>{"e", "a", "b", "c", "d", "", "g"}), Values(list));
    EXPECT_EQ((std::vector<bool>{false, false, false, true, true, false, false}), Flags(list));
    list.RemoveAt(1, 2);
    // Removing two from index 1 takes a and b with their flags; c and d, both true, move to
    // indices 1 and 2.
    EXPECT_EQ((std::vector<bool>{false, true, true, false, false}), Flags(list));
    EXPECT_TRUE(capture.Entries().empty());
}

// Cleared after being built from starting values, the flags come back full while the values
// come back empty: adds and inserts must still keep every flag beside its own value.
TEST(BooleanedList, FlagsStayWithTheirValuesAfterClearOfStartingValues) {
    LogOn on;
    engine::LogCapture capture;
    ArrayUtils::BooleanedList<std::string> list(std::vector<std::string>{"a", "b", "c"});
    list.Clear();
    list.Add("a", true);
    list.Add("b", false);
    list.Insert(0, "x");  // room in the storage: no growth
    EXPECT_EQ((std::vector<std::string>{"x", "a", "b"}), Values(list));
    // The true flag given to a has to move with it from index 0 to 1, while x gets a false flag.
    EXPECT_EQ((std::vector<bool>{false, true, false}), Flags(list));
    list.Add("d", true);  // grows at the end
    list.Insert(1, "y");  // grows at the index
    list.Flag(0);
    EXPECT_EQ((std::vector<std::string>{"x", "y", "a", "b", "d"}), Values(list));
    EXPECT_EQ((std::vector<bool>{true, false, true, false, true}), Flags(list));
    // Index 2 holds a, so its true flag goes with it and d's true flag moves from index 4 to 3.
    list.RemoveAt(2);
    EXPECT_EQ((std::vector<bool>{true, false, false, true}), Flags(list));
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(BooleanedList, MissingStartingValuesCountAsNone) {
    ArrayUtils::BooleanedList<std::string> list(std::nullopt);
    EXPECT_EQ("Null", list.ToString());
    list.Add("a", true);
    EXPECT_EQ((std::vector<bool>{true}), Flags(list));
}

TEST(BooleanedMultiArray, FlagsByTupleAndGridText) {
    LogOn on;
    ArrayUtils::BooleanedMultiArray<std::string> array(std::vector<int>{3, 2});
    const char* names[] = {"a", "b", "c", "d", "e", "f"};
    for (int s = 0; s < 6; ++s) {
        array[s] = names[s];
    }
    EXPECT_EQ("a : False, b : False, c : False\nd : False, e : False, f : False", array.ToString());
    // (2, 1) in a 3 by 2 array is 2 + 1 * 3 = 5, so the flat index below reads the same flag.
    array.FlagAs(true, std::vector<int>{2, 1});
    EXPECT_TRUE(array.IsTrue(5));
    EXPECT_TRUE(array.IsTrue(std::vector<int>{2, 1}));
    EXPECT_EQ(5, array.ToIndex({2, 1}));
    EXPECT_EQ((std::vector<int>{2, 1}), array.ToIndices(5));
    // A list of one index is a flat index, even in a two-dimensional array.
    array.Flag(std::vector<int>{4});
    EXPECT_TRUE(array.IsTrue(4));

    engine::LogCapture capture;
    const std::vector<int> wrong{0, 0, 0};
    EXPECT_FALSE(array.IsTrue(wrong));
    EXPECT_TRUE(array.IsFalse(wrong));
    array.FlagAs(true, wrong);
    // Each of the three calls logs its refusal once. Reads answer as for an unflagged entry, and
    // slot 0 stays unflagged, so the write did not fall back to it.
    EXPECT_EQ(3, capture.CountContaining("ARUT: CTMC: Received 3 indexes"));
    EXPECT_FALSE(array.IsTrue(0));

    array[std::vector<int>{2, 1}] = "z";  // writing through the tuple indexer unflags
    EXPECT_FALSE(array.IsTrue(5));
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ("z", (array[std::vector<int>{2, 1}].Value()));
    EXPECT_EQ("z", array[game::mathutils::IntPair(2, 1)].Value());
    EXPECT_EQ("b", (array[std::vector<int>{1, 0}].Value()));
    EXPECT_EQ("", array[wrong].Value());  // refused: the default value
}

}  // namespace
