/*
 * Exercises groups of two to six springs that move as one vector. Constructor arguments,
 * group-wide setters and per-axis setters are each traced to the members they should reach.
 * Movement depends on the frame time set through Frame, and a group counts as moving while one of
 * its members still is.
 */
#include "foundation/SpringGroup.h"

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "engine/runtime/Format.h"

using game::SpringUtils;

class SpringGroupTest : public FrameFixture {};

TEST_F(SpringGroupTest, ParameterListsSpreadSettingsPerMemberThenShared) {
    // The argument order is one tension per member, then the shared start value, friction and
    // margin. The 0.01 margin appears in the text, while the 0.001 used further down is left out.
    SpringUtils::SpringPair pair(2, 3, 0.5f, 0, 0.01f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pair.MemberValue(i), 0.5f);
        EXPECT_EQ(pair.DescribeMemberTension(i),
                  i == 0 ? "Tension: 2.00, Margin 0.0100" : "Tension: 3.00, Margin 0.0100");
    }
    SpringUtils::SpringTrio shared(1, 2, 3, 0.25f, 0, 0.001f);
    // With eight arguments the start values are per member too: tensions 1, 2, 3, then starts 4,
    // 5, 6.
    SpringUtils::SpringTrio starts(1, 2, 3, 4, 5, 6, 0, 0.001f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shared.MemberValue(i), 0.25f);
        EXPECT_EQ(starts.MemberValue(i), 4.0f + static_cast<float>(i));
        EXPECT_EQ(starts.DescribeMemberTension(i), "Tension: " + std::string(i == 0   ? "1.00"
                                                                             : i == 1 ? "2.00"
                                                                                      : "3.00"));
    }
    SpringUtils::SpringQuad same(2, 1, 0, 0.001f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(same.MemberValue(i), 1.0f);
        EXPECT_EQ(same.DescribeMemberTension(i), "Tension: 2.00");
    }
}

TEST_F(SpringGroupTest, MovesUntilEveryMemberSettles) {
    Frame(0.5f);
    // Tension 1 over 0.5 s halves the distance at each step. From 2, eleven steps leave about
    // 0.00098, which is within the margin, so the twelfth snaps; the limit of 40 only stops a
    // spring that fails to settle.
    SpringUtils::SpringTrio trio(1, 0, 0, 0.001f);
    EXPECT_TRUE(trio.IsAtStart());
    trio.SetTargets(engine::Vector3(0, 2, 0));
    EXPECT_TRUE(trio.IsMoving());
    EXPECT_FALSE(trio.IsSettled());
    EXPECT_TRUE(trio.IsNotAtStart());
    for (int i = 0; i < 40 && trio.IsMoving(); ++i) {
        trio.Advance();
    }
    EXPECT_TRUE(trio.IsSettled());
    EXPECT_EQ(trio.Values().y, 2.0f);
}

TEST_F(SpringGroupTest, PerAxisOperationsReachTheirMember) {
    SpringUtils::SpringHex hex(1, 0, 0, 0.001f);
    hex.SetTargetU(4.0f);
    EXPECT_TRUE(hex.IsMovingU());
    EXPECT_FALSE(hex.IsMovingX());
    EXPECT_TRUE(hex.IsNotAtStartU());
    hex.SetImmediatelyV(3.0f);
    EXPECT_EQ(hex.ValueV(), 3.0f);
    // V is the fifth component and U the sixth. V's target is 3 as well, because setting a value
    // immediately moves the target with it.
    EXPECT_EQ(hex.Targets(), game::Vector6(0, 0, 0, 0, 3, 4));
    SpringUtils::SpringQuint quint(1, 0, 0, 0.001f);
    quint.SetValuesImmediately(1, 2, 3, 4, 5);
    EXPECT_EQ(quint.Values(), game::Vector5(1, 2, 3, 4, 5));
    SpringUtils::SpringQuad quad(1, 0, 0, 0.001f);
    quad.SetValuesImmediately(engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(quad.TargetW(), 4.0f);
    EXPECT_EQ(quad.Values(), engine::Vector4(1, 2, 3, 4));
}

TEST_F(SpringGroupTest, DescribesTargetsValuesAndAttributes) {
    SpringUtils::SpringPair pair(1, 0, 0, 0.001f);
    pair.SetTargets(2, 3);
    // The spelling of the labels is part of the expected text. Describe(0) stops before the
    // attributes that ToString adds.
    EXPECT_EQ(pair.Describe(0), "Elastic Pair - TargetValues (2.00, 3.00), SmooothValues (0.00, 0.00)");
    EXPECT_EQ(
        pair.ToString(),
        "Elastic Pair - TargetValues (2.00, 3.00), SmooothValues (0.00, 0.00), Attributes (Tension: 1.00, "
        "Tension: 1.00)");
}

TEST_F(SpringGroupTest, GroupWideSettersReachEveryMember) {
    Frame(0.1f);
    SpringUtils::SpringTrio trio(1, 0, 0, 0.001f);
    trio.SetImmediately(2.0f);
    EXPECT_EQ(trio.Values(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(trio.Targets(), engine::Vector3(2, 2, 2));
    trio.SetTarget(5.0f);
    EXPECT_EQ(trio.Targets(), engine::Vector3(5, 5, 5));
    EXPECT_TRUE(trio.IsMovingX() && trio.IsMovingY() && trio.IsMovingZ());
    trio.SetTension(3.0f);
    trio.SetMargin(0.5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(trio.DescribeMemberTension(i), "Tension: 3.00, Margin 0.5000");
    }
    // The values still stand at 2, as no step has run since SetImmediately. Tension 3 over 0.1 s
    // closes 30% of the distance to 4, giving about 2.6; the distance of 2 exceeds the 0.5 margin,
    // so nothing snaps.
    trio.SetTargetAndAdvance(4.0f);
    const engine::Vector3 moved = trio.Values();
    EXPECT_EQ(trio.Targets(), engine::Vector3(4, 4, 4));
    EXPECT_GT(moved.x, 2.0f);  // one step toward the new target
    EXPECT_EQ(moved.x, moved.y);
    EXPECT_EQ(moved.y, moved.z);
    EXPECT_EQ(trio.MemberTargetText(1), "4.00");
    EXPECT_EQ(trio.MemberValueText(2), engine::ToString(moved.z, "0.00"));
}
