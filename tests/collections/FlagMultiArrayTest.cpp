/*
 * Checks two multi-dimensional arrays whose entries carry a truth part and a special part beside
 * their value. The Tri kind shows a special entry as one state whatever its truth, while the Quad
 * kind tells special true from special false. Tables run the query methods over the four
 * combinations of the parts, and further tests check which part a write changes and which it
 * keeps. The last test fixes the answers for indices that are out of range or have the wrong
 * number of dimensions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/FlagMultiArray.h"
#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"

namespace {

using game::ArrayUtils;
using Pair = game::mathutils::IntPair;

// The destructor switches logging off even when an assertion leaves the test early. It does not
// restore an earlier setting, so these guards should not be nested.
struct LogOn {
    LogOn() { game::GameLog::m_enabled = true; }
    ~LogOn() { game::GameLog::m_enabled = false; }
};

Pair MakePair(int x, int y) {
    Pair p;
    p.x = x;
    p.y = y;
    return p;
}

// The eight tests of a Tri flag array on one entry, in the order of the table below.
std::vector<bool> TriTests(ArrayUtils::TrinitiedMultiArray<int>& a, int i) {
    return {a.IsTrue(i),   a.IsFalse(i),          a.IsSpecialTrue(i),  a.IsNormalTrue(i),
            a.IsNormal(i), a.IsNotSpecialTrue(i), a.IsNotNormalTrue(i)};
}

// Results are compared by position, so the order here must stay in step with the rows of the Quad
// table below.
std::vector<bool> QuadTests(ArrayUtils::QuadedMultiArray<int>& a, int i) {
    return {a.IsTrue(i),          a.IsSpecial(i),        a.IsNormalTrue(i),     a.IsNormalFalse(i),
            a.IsSpecialTrue(i),   a.IsSpecialFalse(i),   a.IsFalse(i),          a.IsNormal(i),
            a.IsNotNormalTrue(i), a.IsNotNormalFalse(i), a.IsNotSpecialTrue(i), a.IsNotSpecialFalse(i),
            a.HasTrue(i),         a.HasFalse(i)};
}

TEST(TrinitiedMultiArray, TestsOfTheFourPairs) {
    struct Case {
        bool truth, special;
        std::vector<bool> tests;
        std::string text;
    };
    // IsSpecialTrue follows the special part alone: the pair {false, true} answers true to both
    // IsFalse and IsSpecialTrue.
    const std::vector<Case> cases = {
        {false, false, {false, true, false, false, true, true, true}, "False"},
        {true, false, {true, false, false, true, true, true, false}, "True"},
        {true, true, {true, false, true, false, false, false, true}, "Special"},
        {false, true, {false, true, true, false, false, false, true}, "Special"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.truth) + std::to_string(c.special));
        ArrayUtils::TrinitiedMultiArray<int> a(std::vector<int>{2});
        a.FlagAs(c.truth, c.special, 1);
        EXPECT_EQ(c.tests, TriTests(a, 1));
        EXPECT_EQ("0 : False, 0 : " + c.text, a.ToString());
    }
}

TEST(TrinitiedMultiArray, PartialWrites) {
    ArrayUtils::TrinitiedMultiArray<int> a(MakePair(2, 3));
    EXPECT_EQ(6, a.Length());
    a.FlagSpecialTrue(0);  // truth stays false
    EXPECT_TRUE(a.IsSpecialTrue(0));
    EXPECT_TRUE(a.IsFalse(0));
    a.Flag(0);  // clears the special part
    EXPECT_TRUE(a.IsNormalTrue(0));
    a.FlagAs(true, true, 1);
    // Only the special part is cleared; the truth set one line earlier remains, which makes the
    // entry normal true.
    a.FlagSpecialTrueAs(false, 1);
    EXPECT_TRUE(a.IsNormalTrue(1));
    a.FlagAs(true, true, 2);
    a[2] = 5;  // a new element resets its flag
    EXPECT_TRUE(a.IsFalse(2));
    EXPECT_TRUE(a.IsNormal(2));
}

TEST(QuadedMultiArray, TestsOfTheFourPairs) {
    struct Case {
        bool truth, special;
        std::vector<bool> tests;
        std::string text;
    };
    // The last two columns look at both parts: HasTrue holds when at least one is true, HasFalse
    // when at least one is false. {true, false} therefore answers true to both.
    const std::vector<Case> cases = {
        {false, false, {0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 1, 1, 0, 1}, "False"},
        {true, false, {1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1}, "True"},
        {true, true, {1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 0}, "Special True"},
        {false, true, {0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 0, 1, 1}, "Special False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.truth) + std::to_string(c.special));
        ArrayUtils::QuadedMultiArray<int> a(std::vector<int>{2});
        a.FlagAs(c.truth, c.special, 1);
        EXPECT_EQ(c.tests, QuadTests(a, 1));
        EXPECT_EQ("0 : False, 0 : " + c.text, a.ToString());
    }
}

TEST(QuadedMultiArray, PartialWritesKeepTheOtherPart) {
    ArrayUtils::QuadedMultiArray<int> a(std::vector<int>{4});
    a.FlagSpecialFalse(0);
    // Flag sets the truth and keeps the special part here, while the Tri kind clears it. The entry
    // goes from special false to special true.
    a.Flag(0);
    EXPECT_TRUE(a.IsSpecialTrue(0));
    // The form with two arguments writes the truth alone, so the entry stays special; the form
    // with three writes both parts.
    a.FlagAs(false, 0);
    EXPECT_TRUE(a.IsSpecialFalse(0));
    a.FlagNormalTrue(1);
    a.FlagSpecial(1);
    EXPECT_TRUE(a.IsSpecialTrue(1));
    a.FlagSpecialFalse(2);
    a.FlagSpecialAs(false, 2);
    EXPECT_TRUE(a.IsNormalFalse(2));
}

TEST(QuadedMultiArray, ShapesAddressTheSameEntry) {
    ArrayUtils::QuadedMultiArray<int> a(std::vector<int>{3, 2});
    // The first dimension runs fastest, so (2, 1) in a 3 by 2 array is 2 + 1 * 3 = 5.
    a.FlagSpecialTrue(MakePair(2, 1));
    EXPECT_TRUE(a.IsSpecialTrue(5));
    EXPECT_TRUE(a.IsSpecialTrue(std::vector<int>{2, 1}));
    EXPECT_TRUE(a.IsSpecialTrue(MakePair(2, 1)));
    a.FlagNormalTrue(std::vector<int>{4});
    EXPECT_TRUE(a.IsNormalTrue(4));
    a[MakePair(1, 1)] = 9;
    EXPECT_EQ(9, a[4].Value());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(9, (a[std::vector<int>{1, 1}].Value()));
    EXPECT_EQ(9, a[MakePair(1, 1)].Value());
}

TEST(FlagMultiArrays, RefusedIndicesByTable) {
    LogOn on;
    ArrayUtils::TrinitiedMultiArray<int> tri(std::vector<int>{3, 2});
    ArrayUtils::QuadedMultiArray<int> quad(std::vector<int>{3, 2});
    {
        engine::LogCapture capture;
        // Index 6 is one past the end. The read falls back to a false, normal entry, so IsFalse is
        // true and one message is logged.
        EXPECT_TRUE(tri.IsFalse(6));
        EXPECT_EQ(1u, capture.Entries().size());
        EXPECT_EQ(0u, capture.Entries()[0].message.find("SMCL: attempt to get value from Smart Collection"));
    }
    {
        engine::LogCapture capture;
        EXPECT_FALSE(quad.HasTrue(6));
        EXPECT_TRUE(quad.HasFalse(6));
        // The two reads above log as well, so they are dropped to let the count below cover Flag
        // alone.
        capture.Clear();
        quad.Flag(6);
        EXPECT_EQ(2u, capture.Entries().size());  // the read of the kept part, then the write
    }
    // Three indices cannot address a two-dimensional array. The answers are fixed per method and
    // do not follow from one another: the Tri IsFalse is false here though it was true for index
    // 6, and the Quad IsFalse and HasTrue are both true.
    const std::vector<int> wrong{0, 0, 0};
    EXPECT_FALSE(tri.IsFalse(wrong));
    EXPECT_FALSE(tri.IsNormal(wrong));
    EXPECT_TRUE(quad.IsFalse(wrong));
    EXPECT_TRUE(quad.HasTrue(wrong));
    EXPECT_FALSE(quad.IsNormalFalse(wrong));
    tri.Flag(wrong);
    quad.FlagSpecialTrue(wrong);
    for (int s = 0; s < 6; ++s) {
        EXPECT_TRUE(tri.IsFalse(s));
        EXPECT_TRUE(quad.IsNormalFalse(s));
    }
}

}  // namespace
