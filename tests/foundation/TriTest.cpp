/*
 * Checks two small flag types and a three-float value under one logging fixture. Tri and Quad both
 * hold a boolean and a special flag, but Tri prints three states where Quad prints four, and their
 * setters treat the second flag differently. floatTriBool holds three floats, with -1 marking an
 * absent one, plus a boolean of its own. Unexpected integers and out-of-range indexes write a log
 * line and still give a usable result, so those tests read the fixture's capture as well as the
 * returned value.
 */
#include <gtest/gtest.h>

#include "engine/scene/Debug.h"
#include "foundation/MathUtils.h"
#include "foundation/GameLog.h"

namespace {
using game::MathUtils;

// GoogleTest builds a new fixture for each test, so the counts taken from capture start afresh.
// The capture exists before SetUp turns logging on and is destroyed after TearDown turns it off.
class TriTest : public ::testing::Test {
protected:
    // m_enabled is static and outlives the fixture, which is why TearDown has to put it back to
    // false for the tests that follow.
    void SetUp() override { game::GameLog::m_enabled = true; }
    void TearDown() override { game::GameLog::m_enabled = false; }
    engine::LogCapture capture;
};

TEST_F(TriTest, UnexpectedIntegersAreLoggedAndMappedBySign) {
    // Tri knows the codes 0, 1 and 2. Outside them a positive number becomes false and a negative
    // one true, so 5 reads "False" and -2 reads "True".
    MathUtils::Tri high(5);
    MathUtils::Tri low(-2);
    EXPECT_EQ(
        2, capture.CountContaining("MTUT: ERROR: Tri struct recieved unexpected input INTEGER value of: "));
    EXPECT_TRUE(capture.Contains("value of: -2"));
    EXPECT_EQ("False", high.ToString());
    EXPECT_EQ("True", low.ToString());
    EXPECT_EQ("Special", MathUtils::Tri(2).ToString());
    // Quad also accepts 3, so a number such as 9 is needed to reach its error path; the sign rule
    // is the same as Tri's.
    MathUtils::Quad quad(9);
    EXPECT_TRUE(capture.Contains("MTUT: ERROR: Quad struct recieved unexpected input INTEGER value of: 9"));
    EXPECT_EQ("False", quad.ToString());
}

TEST_F(TriTest, TriSettersRewriteBothFlags) {
    MathUtils::Tri tri(2);
    // Clearing special also clears the boolean, so the result is plain "False" and never "True".
    tri.SetSpecial(false);
    EXPECT_EQ("False", tri.ToString());
    tri = MathUtils::Tri(true);
    tri.SetIsFalse(true);
    EXPECT_EQ("False", tri.ToString());
    tri = MathUtils::Tri(2);
    // SetIsNormal(true) acts like SetSpecial(false): both flags end up false.
    tri.SetIsNormal(true);
    EXPECT_EQ("False", tri.ToString());
    EXPECT_EQ("Special", MathUtils::Tri(false, true).ToString());
}

TEST_F(TriTest, QuadReadsFourStates) {
    // Code 3 is the pair boolean false, special true. HasTrue and HasFalse look at both flags as
    // values, so this mixed pair satisfies both.
    MathUtils::Quad quad(3);
    EXPECT_EQ("Special False", quad.ToString());
    EXPECT_TRUE(quad.HasTrue());
    EXPECT_TRUE(quad.HasFalse());
    quad.SetIsSpecialTrue(true);
    EXPECT_TRUE(quad.IsSpecialTrue());
    EXPECT_EQ("Special True", quad.ToString());
    MathUtils::Quad other(0);
    // Denying "normal false" flips both flags, taking (false, false) to (true, true), hence
    // "Special True".
    other.SetIsNormalFalse(false);
    EXPECT_EQ("Special True", other.ToString());
    other.SetBoolean(false);
    EXPECT_TRUE(other.IsSpecial());  // one flag's setter leaves the other alone
}

TEST_F(TriTest, FloatTriBoolMarksAbsentComponents) {
    // One float fills only the first component and leaves the others at -1, so hasNull holds while
    // isNull, which needs all three absent, does not.
    game::floatTriBool value(0.5f, true);
    EXPECT_TRUE(value.hasNull());
    EXPECT_FALSE(value.isNull());
    // Nullify resets the floats only; the boolean given to the constructor stays true.
    value.Nullify();
    EXPECT_TRUE(value.isNull());
    EXPECT_TRUE(value.boolean);
    EXPECT_EQ(-1.0f, value.Get(3));
    EXPECT_TRUE(capture.Contains(
        "Error OOR - recieved an 'index' index with an invalid value of 3(outside range of 0 to 2)"));
    game::floatTriBool kept(1.0f, 2.0f, 3.0f, false);
    // A bad index makes Set log and drop the write. With the earlier Get(3) that gives two "Error
    // OOR" lines.
    kept.Set(-1, 9.0f);
    EXPECT_EQ(1.0f, kept.i);
    EXPECT_EQ(2, capture.CountContaining("Error OOR"));
    // An index outside 0 to 2 counts as not null, so a true answer here doesn't prove that the
    // component exists.
    EXPECT_TRUE(kept.NotNull(7));
    EXPECT_FALSE(game::floatTriBool(-1.0f, false).NotNull(1));
}

// Every getter over every flag pair, and every setter from the opposite state.
TEST_F(TriTest, EveryTriAndQuadGetterAndSetter) {
    for (bool b : {false, true}) {
        for (bool sp : {false, true}) {
            // Message prints bools as words, so a failure for b = false, sp = true is traced as
            // "falsetrue".
            SCOPED_TRACE(::testing::Message() << b << sp);
            const MathUtils::Tri tri(b, sp);
            EXPECT_EQ(b, tri.Value());
            EXPECT_EQ(b, tri.IsTrue());
            EXPECT_EQ(b, tri.Boolean());
            EXPECT_EQ(!b, tri.IsFalse());
            EXPECT_EQ(sp, tri.Special());
            EXPECT_EQ(sp, tri.IsSpecialTrue());
            EXPECT_EQ(!sp, tri.IsNormal());
            EXPECT_EQ(b && !sp, tri.IsNormalTrue());
            EXPECT_EQ(!sp, tri.IsNotSpecialTrue());
            // The exact opposite of IsNormalTrue: only the pair (true, false) makes it false.
            EXPECT_EQ(!b || sp, tri.IsNotNormalTrue());

            const MathUtils::Quad quad(b, sp);
            EXPECT_EQ(b, quad.Value());
            EXPECT_EQ(b, quad.IsTrue());
            EXPECT_EQ(b, quad.Boolean());
            EXPECT_EQ(!b, quad.IsFalse());
            EXPECT_EQ(sp, quad.Special());
            EXPECT_EQ(sp, quad.IsSpecial());
            EXPECT_EQ(!sp, quad.IsNormal());
            EXPECT_EQ(b && !sp, quad.IsNormalTrue());
            EXPECT_EQ(!b && !sp, quad.IsNormalFalse());
            EXPECT_EQ(b && sp, quad.IsSpecialTrue());
            EXPECT_EQ(!b && sp, quad.IsSpecialFalse());
            EXPECT_EQ(b || sp, quad.HasTrue());
            // False only for (true, true), just as HasTrue is false only for (false, false).
            EXPECT_EQ(!b || !sp, quad.HasFalse());
        }
    }
    EXPECT_EQ("False", MathUtils::Tri(0).ToString());
    EXPECT_EQ("True", MathUtils::Tri(1).ToString());
    EXPECT_EQ("True", MathUtils::Quad(1).ToString());
    EXPECT_EQ("Special True", MathUtils::Quad(2).ToString());
    EXPECT_EQ("False", MathUtils::Quad(0).ToString());
    EXPECT_EQ("True", MathUtils::Quad(-4).ToString());
    EXPECT_EQ("Special False", MathUtils::Quad(false, true).ToString());
    EXPECT_EQ("True", MathUtils::Quad(true).ToString());
    EXPECT_EQ("False", MathUtils::Tri(false).ToString());

    // One row per setter call: v is the argument passed, b and sp are the flags expected
    // afterwards. The lambdas capture nothing, so they convert to the plain function pointer in
    // apply.
    struct TriSet {
        const char* name;
        void (*apply)(MathUtils::Tri&, bool);
        bool v, b, sp;
    };
    const TriSet triSets[] = {
        {"SetValue", [](MathUtils::Tri& t, bool v) { t.SetValue(v); }, true, true, false},
        {"SetIsTrue", [](MathUtils::Tri& t, bool v) { t.SetIsTrue(v); }, false, false, false},
        {"SetBoolean", [](MathUtils::Tri& t, bool v) { t.SetBoolean(v); }, true, true, false},
        {"SetIsFalse", [](MathUtils::Tri& t, bool v) { t.SetIsFalse(v); }, false, true, false},
        {"SetSpecial", [](MathUtils::Tri& t, bool v) { t.SetSpecial(v); }, true, true, true},
        {"SetIsSpecialTrue", [](MathUtils::Tri& t, bool v) { t.SetIsSpecialTrue(v); }, true, true, true},
        {"SetIsNormal false", [](MathUtils::Tri& t, bool v) { t.SetIsNormal(v); }, false, true, true},
        {"SetIsNormalTrue", [](MathUtils::Tri& t, bool v) { t.SetIsNormalTrue(v); }, true, true, false},
        {"SetIsNormalTrue false", [](MathUtils::Tri& t, bool v) { t.SetIsNormalTrue(v); }, false, false, true},
    };
    for (const TriSet& c : triSets) {
        // Each row gets a new (false, true) object, so rows can be reordered or added freely.
        // SetValue(true) gives (true, false) from here, showing that Tri's value setters also drop
        // special.
        MathUtils::Tri tri(false, true);
        c.apply(tri, c.v);
        EXPECT_EQ(c.b, tri.boolean) << c.name;
        EXPECT_EQ(c.sp, tri.special) << c.name;
    }
    struct QuadSet {
        const char* name;
        void (*apply)(MathUtils::Quad&, bool);
        bool v, b, sp;
    };
    // Same layout and starting pair as the Tri table, with different results: SetValue(true) now
    // gives (true, true) because Quad leaves special alone. Setters naming a combined state change
    // both flags when given true, and some do when given false: SetIsSpecialFalse(false) turns
    // (false, true) into (true, false).
    const QuadSet quadSets[] = {
        {"SetValue", [](MathUtils::Quad& q, bool v) { q.SetValue(v); }, true, true, true},
        {"SetIsTrue", [](MathUtils::Quad& q, bool v) { q.SetIsTrue(v); }, true, true, true},
        {"SetIsFalse", [](MathUtils::Quad& q, bool v) { q.SetIsFalse(v); }, false, true, true},
        {"SetSpecial", [](MathUtils::Quad& q, bool v) { q.SetSpecial(v); }, false, false, false},
        {"SetIsSpecial", [](MathUtils::Quad& q, bool v) { q.SetIsSpecial(v); }, false, false, false},
        {"SetIsNormal", [](MathUtils::Quad& q, bool v) { q.SetIsNormal(v); }, true, false, false},
        {"SetIsNormalTrue", [](MathUtils::Quad& q, bool v) { q.SetIsNormalTrue(v); }, true, true, false},
        {"SetIsNormalFalse", [](MathUtils::Quad& q, bool v) { q.SetIsNormalFalse(v); }, true, false, false},
        {"SetIsSpecialFalse", [](MathUtils::Quad& q, bool v) { q.SetIsSpecialFalse(v); }, false, true, false},
        {"SetIsSpecialTrue false", [](MathUtils::Quad& q, bool v) { q.SetIsSpecialTrue(v); }, false, false, false},
    };
    for (const QuadSet& c : quadSets) {
        MathUtils::Quad quad(false, true);
        c.apply(quad, c.v);
        EXPECT_EQ(c.b, quad.boolean) << c.name;
        EXPECT_EQ(c.sp, quad.special) << c.name;
    }
}

TEST_F(TriTest, FloatTriBoolReadsAndWritesItsThreeComponents) {
    game::floatTriBool value(1.0f, 2.0f, false);
    EXPECT_EQ(-1.0f, value.k);
    EXPECT_TRUE(value.hasNull());
    for (int32_t index : {0, 1, 2}) {
        // Writes 10, 11 and 12, a different number per slot, so a write landing in the wrong
        // component would show up. Filling slot 2 replaces the -1 left by the two-float
        // constructor.
        value.Set(index, 10.0f + static_cast<float>(index));
        EXPECT_EQ(10.0f + static_cast<float>(index), value.Get(index));
        EXPECT_TRUE(value.NotNull(index));
    }
    EXPECT_FALSE(value.hasNull());
    // Storing -1 through Set makes the component absent again, so -1 can't be kept as an ordinary
    // value.
    value.Set(2, -1.0f);
    EXPECT_FALSE(value.NotNull(2));
    EXPECT_FALSE(value.isNull());
    EXPECT_FALSE(capture.Contains("Error OOR"));
}

}  // namespace
