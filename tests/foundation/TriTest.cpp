#include <gtest/gtest.h>

#include "engine/scene/Debug.h"
#include "foundation/MathUtils.h"
#include "foundation/GameLog.h"

namespace {
using game::MathUtils;

class TriTest : public ::testing::Test {
protected:
    void SetUp() override { game::GameLog::m_enabled = true; }
    void TearDown() override { game::GameLog::m_enabled = false; }
    engine::LogCapture capture;
};

TEST_F(TriTest, UnexpectedIntegersAreLoggedAndMappedBySign) {
    MathUtils::Tri high(5);
    MathUtils::Tri low(-2);
    EXPECT_EQ(
        2, capture.CountContaining("MTUT: ERROR: Tri struct recieved unexpected input INTEGER value of: "));
    EXPECT_TRUE(capture.Contains("value of: -2"));
    EXPECT_EQ("False", high.ToString());
    EXPECT_EQ("True", low.ToString());
    EXPECT_EQ("Special", MathUtils::Tri(2).ToString());
    MathUtils::Quad quad(9);
    EXPECT_TRUE(capture.Contains("MTUT: ERROR: Quad struct recieved unexpected input INTEGER value of: 9"));
    EXPECT_EQ("False", quad.ToString());
}

TEST_F(TriTest, TriSettersRewriteBothFlags) {
    MathUtils::Tri tri(2);
    tri.SetSpecial(false);
    EXPECT_EQ("False", tri.ToString());
    tri = MathUtils::Tri(true);
    tri.SetIsFalse(true);
    EXPECT_EQ("False", tri.ToString());
    tri = MathUtils::Tri(2);
    tri.SetIsNormal(true);
    EXPECT_EQ("False", tri.ToString());
    EXPECT_EQ("Special", MathUtils::Tri(false, true).ToString());
}

TEST_F(TriTest, QuadReadsFourStates) {
    MathUtils::Quad quad(3);
    EXPECT_EQ("Special False", quad.ToString());
    EXPECT_TRUE(quad.HasTrue());
    EXPECT_TRUE(quad.HasFalse());
    quad.SetIsSpecialTrue(true);
    EXPECT_TRUE(quad.IsSpecialTrue());
    EXPECT_EQ("Special True", quad.ToString());
    MathUtils::Quad other(0);
    other.SetIsNormalFalse(false);
    EXPECT_EQ("Special True", other.ToString());
    other.SetBoolean(false);
    EXPECT_TRUE(other.IsSpecial());  // one flag's setter leaves the other alone
}

TEST_F(TriTest, FloatTriBoolMarksAbsentComponents) {
    game::floatTriBool value(0.5f, true);
    EXPECT_TRUE(value.hasNull());
    EXPECT_FALSE(value.isNull());
    value.Nullify();
    EXPECT_TRUE(value.isNull());
    EXPECT_TRUE(value.boolean);
    EXPECT_EQ(-1.0f, value.Get(3));
    EXPECT_TRUE(capture.Contains(
        "Error OOR - recieved an 'index' index with an invalid value of 3(outside range of 0 to 2)"));
    game::floatTriBool kept(1.0f, 2.0f, 3.0f, false);
    kept.Set(-1, 9.0f);
    EXPECT_EQ(1.0f, kept.i);
    EXPECT_EQ(2, capture.CountContaining("Error OOR"));
    EXPECT_TRUE(kept.NotNull(7));
    EXPECT_FALSE(game::floatTriBool(-1.0f, false).NotNull(1));
}

}  // namespace
