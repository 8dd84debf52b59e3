/*
 * Checks the built-in world table and the calculations each world makes from it: velocity at a
 * row, time to a row, row after a time, and difficulty. The table test compares every world with
 * an expected row; the others pick one world, or create their own, and follow a few values
 * through. Velocity and difficulty latch once they pass or reach their maximum, so the order of
 * calls inside a test matters. The built-in worlds are shared and changed in place, and the
 * fixture's reset keeps a latch from reaching the next test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "level/track/TrackFixture.h"
#include "level/track/WorldData.h"

namespace game {
namespace {

using WorldData = LevelDesigner::WorldData;

class WorldDataTest : public testing::TrackFixture {};

struct WorldRow {
    int32_t world;
    int32_t length;
    float velocityMin;
    float velocityMax;
    // At most the length: world 5 is at full speed from row 585 of 1170. A static world can have
    // an earlier row as well, such as 977 of 1150 in world 25, although its velocity does not
    // change there.
    int32_t rowOfMaxVelocity;
    // True in exactly those rows of the table where the minimum and maximum velocity are equal.
    bool isStatic;
    float beatLength;
};

// The derived columns of the built-in table, computed in single precision.
constexpr WorldRow kWorlds[] = {
    {1, 500, 5.98125f, 5.98125f, 500, true, 6.0f},    {2, 650, 6.40625f, 6.40625f, 650, true, 7.0f},
    {3, 805, 6.83125f, 7.15f, 805, false, 5.0f},      {4, 970, 7.15f, 8.0f, 970, false, 6.0f},
    {5, 1170, 7.3625f, 8.0f, 585, false, 6.0f},       {6, 1095, 7.3625f, 7.575f, 985, false, 6.0f},
    {7, 1150, 7.3625f, 7.575f, 1035, false, 6.0f},    {8, 914, 7.55375f, 7.575f, 776, false, 6.0f},
    {9, 1118, 7.4475f, 7.575f, 1006, false, 6.0f},    {10, 1112, 7.15f, 7.575f, 1112, false, 6.0f},
    {11, 1136, 7.3625f, 8.0f, 1136, false, 6.0f},     {12, 1100, 7.15f, 7.575f, 1100, false, 6.0f},
    {13, 650, 6.40625f, 6.40625f, 650, true, 7.0f},   {14, 1043, 7.3625f, 7.3625f, 1043, true, 6.0f},
    {15, 1042, 7.46875f, 7.46875f, 1042, true, 7.0f}, {16, 1035, 6.83125f, 7.15f, 1035, false, 5.0f},
    {17, 1079, 7.46875f, 7.46875f, 1079, true, 7.0f}, {18, 780, 6.5125f, 6.5125f, 780, true, 7.0f},
    {19, 1022, 7.3625f, 8.0f, 1022, false, 7.0f},     {20, 946, 6.725f, 6.9375f, 946, false, 7.0f},
    {21, 1188, 7.3625f, 7.46875f, 1188, false, 7.0f}, {22, 1070, 6.83125f, 7.15f, 1070, false, 7.0f},
    {23, 1150, 7.3625f, 7.575f, 1035, false, 6.0f},   {24, 1040, 6.83125f, 7.15f, 1040, false, 7.0f},
    {25, 1150, 7.3625f, 7.3625f, 977, true, 6.0f},    {26, 1150, 7.3625f, 7.3625f, 977, true, 6.0f},
    {27, 1130, 7.15f, 7.15f, 960, true, 6.0f},        {28, 1142, 7.4475f, 8.0f, 1142, false, 7.0f},
    {29, 1050, 6.83125f, 7.15f, 892, false, 6.0f},    {30, 1142, 7.4475f, 8.0f, 1142, false, 7.0f},
    {31, 969, 6.5125f, 7.15f, 969, false, 7.0f},      {32, 1105, 7.3625f, 7.575f, 1105, false, 7.0f},
    {33, 712, 6.3f, 6.725f, 712, false, 7.0f},        {34, 1130, 7.3625f, 7.575f, 1130, false, 7.0f},
    {35, 728, 6.40625f, 6.725f, 728, false, 7.0f},    {36, 456, 5.6625f, 6.40625f, 456, false, 7.0f},
    {37, 1118, 7.4475f, 7.575f, 1006, false, 6.0f},   {38, 944, 6.40625f, 6.40625f, 944, true, 7.0f},
    {39, 764, 6.83125f, 7.15f, 687, false, 6.0f},     {40, 1100, 7.15f, 8.0f, 1100, false, 7.0f},
    {41, 845, 5.98125f, 6.725f, 845, false, 7.0f},    {42, 1180, 7.4475f, 7.575f, 1062, false, 6.0f},
    {43, 485, 6.40625f, 6.40625f, 485, true, 7.0f},   {44, 1154, 7.4475f, 7.575f, 1038, false, 6.0f},
    {45, 511, 6.83125f, 7.15f, 459, false, 6.0f},     {46, 1355, 6.83125f, 7.15f, 1219, false, 6.0f},
    {47, 1145, 6.83125f, 7.15f, 1030, false, 6.0f},   {48, 1660, 6.3f, 6.725f, 1660, false, 7.0f},
    {49, 1021, 6.3f, 6.725f, 1021, false, 7.0f},      {50, 1108, 7.575f, 8.425f, 1108, false, 7.0f},
    {51, 836, 6.83125f, 7.575f, 836, false, 7.0f},    {52, 1100, 7.15f, 7.575f, 1100, false, 7.0f},
    {53, 840, 6.83125f, 7.15f, 840, false, 7.0f},
};

// Within one unit in the last place of the decimal value.
void ExpectUlp(float expected, float actual, int32_t world) {
    // The step to the next float above the expected value is the tolerance, about 0.0000005 for
    // values from 4 up to 8. Stepping towards 100 goes upwards because every velocity in the table
    // is below that.
    EXPECT_LE(std::fabs(expected - actual), std::nextafter(expected, 100.0f) - expected) << "world " << world;
}

TEST_F(WorldDataTest, EveryBuiltInWorldHasTheTablesParameters) {
    // Fatal on purpose: the loop indexes the list by world number minus one, which needs all 53
    // entries.
    ASSERT_EQ(53u, LevelDesigner::worldData().size());
    for (const WorldRow& row : kWorlds) {
        const WorldData& world = LevelDesigner::worldData()[static_cast<size_t>(row.world - 1)];
        SCOPED_TRACE(row.world);
        EXPECT_EQ(std::to_string(row.world), world.Name);
        EXPECT_EQ(row.length, world.Length);
        EXPECT_EQ(static_cast<float>(row.length), world.LengthAsFloat);
        EXPECT_TRUE(world.IsNotEndless && !world.IsEndless && !world.HasRandomStart);
        EXPECT_EQ(row.rowOfMaxVelocity, world.RowOfMaxVelocity);
        EXPECT_EQ(row.isStatic, world.VelocityIsStatic);
        EXPECT_EQ(row.beatLength, world.BeatLength);
        ExpectUlp(row.velocityMin, world.VelocityMin(), row.world);
        ExpectUlp(row.velocityMax, world.VelocityMax(), row.world);
        // The built-in worlds store no difficulty of their own; GetDifficulty then answers from
        // the current world.
        EXPECT_TRUE(world.FixedDifficulty && world.DifficultyIsMaxed && !world.difficulty.has_value());
    }
}

TEST_F(WorldDataTest, StaticWorldConvertsRowsAndSecondsAtOneVelocity) {
    WorldData& world = LevelDesigner::worldData()[0];
    EXPECT_FLOAT_EQ(5.98125f, world.GetVelocity(0));
    // Row 10000 is far beyond the 500 rows of this world, yet a static velocity neither changes
    // nor sets the latch.
    EXPECT_FLOAT_EQ(5.98125f, world.GetVelocity(10000));
    EXPECT_FALSE(world.VelocityIsMaxed);
    EXPECT_NEAR(83.59f, world.TimeOf(500), 0.01f);
    // Rows from seconds start at 3, not 0. After 60 seconds the distance is 358.875 rows, cut to
    // 358 before the 3 is added, which gives 361.
    EXPECT_EQ(3, world.RowOf(0));
    EXPECT_EQ(static_cast<int32_t>(5.98125f * 60.0f) + 3, world.RowOf(60));
}

TEST_F(WorldDataTest, DynamicVelocityGrowsWithTheRowAndLatchesOnlyPastItsMaximum) {
    WorldData& world = LevelDesigner::worldData()[2];  // world 3: 6.83125 .. 7.15 over 805 rows
    EXPECT_FLOAT_EQ(6.83125f, world.GetVelocity(0));
    // The velocity grows in proportion to the row: 6.83125 + 0.31875 * 402 / 805 is about 6.9904.
    EXPECT_NEAR(6.9904f, world.GetVelocity(402), 0.0001f);
    EXPECT_FLOAT_EQ(6.83125f, world.GetVelocity(-20));
    // Row 805 already gives the full velocity, but only a row beyond it sets the latch, so the
    // check of the flag has to come before row 806 is asked for.
    EXPECT_FLOAT_EQ(7.15f, world.GetVelocity(805));
    EXPECT_FALSE(world.VelocityIsMaxed);
    EXPECT_FLOAT_EQ(7.15f, world.GetVelocity(806));
    EXPECT_TRUE(world.VelocityIsMaxed);
    EXPECT_FLOAT_EQ(7.15f, world.GetVelocity(0));  // held until the next reset
    world.Reset();
    EXPECT_FLOAT_EQ(6.83125f, world.GetVelocity(0));
}

TEST_F(WorldDataTest, TimeOfRowUnderAccelerationIsZeroAtAndBeforeTheStart) {
    WorldData& world = LevelDesigner::worldData()[2];
    EXPECT_EQ(0.0f, world.TimeOf(0));
    EXPECT_EQ(0.0f, world.TimeOf(-5));
    // Time is the distance over the mean of the velocity at the start and at the row: 2 * 805 /
    // (6.83125 + 7.15) is about 115.15 seconds.
    EXPECT_NEAR(115.15f, world.TimeOf(805), 0.01f);
    EXPECT_FLOAT_EQ(2.0f * 1000.0f / (7.15f + 6.83125f), world.TimeOf(1000));  // past the maximum
}

TEST_F(WorldDataTest, RowOfSecondsFollowsTheProfileWithoutLatchingTheVelocity) {
    WorldData& world = LevelDesigner::worldData()[2];
    // Turning the time formula round gives about 414.8 rows after 60 seconds, cut to 414 and moved
    // on by 3. In the same way 115 seconds give about 803.9 rows and so 806.
    EXPECT_EQ(417, world.RowOf(60));
    EXPECT_EQ(806, world.RowOf(115));
    WorldData& early = LevelDesigner::worldData()[4];  // world 5 reaches its maximum at row 585 of 1170
    // Even at the minimum of 7.3625 this is over 736 rows, well past row 585, so a latch would
    // show here.
    early.RowOf(100);
    EXPECT_FALSE(early.VelocityIsMaxed);
    early.TimeOf(1170);  // the segment choice's path does latch
    EXPECT_TRUE(early.VelocityIsMaxed);
}

TEST_F(WorldDataTest, VariableDifficultyRisesToItsMaximumAndLatches) {
    // The last argument puts the maximum at half the length, row 500. Before it the difficulty is
    // 2 + 8 * row / 500, cut to a whole number: 6 at row 250, and 9.98 and so 9 at row 499. The
    // final case asks for row 0 again and still gets 10.
    WorldData world("variable", 1000, 0.5f, 0.5f, 1.0f, 6.0f, 2, 10, 0.5f);
    EXPECT_TRUE(world.VariableDifficulty && !world.RandomDifficulty && !world.FixedDifficulty);
    struct Case {
        int32_t row;
        int32_t difficulty;
    };
    for (const Case& c : {Case{0, 2}, Case{250, 6}, Case{499, 9}, Case{500, 10}, Case{0, 10}}) {
        EXPECT_EQ(c.difficulty, world.GetDifficulty(c.row)) << c.row;
    }
    world.Reset();
    EXPECT_EQ(2, world.GetDifficulty(0));
}

TEST_F(WorldDataTest, FixedAndRandomDifficultyForms) {
    GameManagerState::WorldNum = 12;
    // World 1 is asked while world 12 is current, and the answer is index 11: neither the world
    // asked nor the row counts.
    EXPECT_EQ(11, LevelDesigner::worldData()[0].GetDifficulty(5000));  // the current world index
    // Without the ninth argument the same two bounds give a random difficulty instead of a rising
    // one. The forced draws 0 and 1 show that both bounds, 3 and 6, can come up.
    WorldData random("random", 1000, 0.5f, 0.5f, 1.0f, 6.0f, 3, 6);
    EXPECT_TRUE(random.RandomDifficulty && !random.DifficultyIsMaxed);
    Force({0.0f, 1.0f});
    EXPECT_EQ(3, random.GetDifficulty(0));
    EXPECT_EQ(6, random.GetDifficulty(0));
}

TEST_F(WorldDataTest, CreationFormsForEndlessAndUnclampedWorlds) {
    WorldData endless("E");
    EXPECT_TRUE(endless.IsEndless && endless.HasRandomStart);
    EXPECT_EQ(-1, endless.Length);
    EXPECT_FLOAT_EQ(8.0f, endless.VelocityMax());
    EXPECT_TRUE(endless.VelocityIsStatic);
    // A velocity argument above 1 is not cut back: 1.1 gives 8.425, more than the 8.0 of the
    // endless world.
    WorldData fast("F", 100, 1.1f, 1.1f, 1.0f, 6.0f);
    EXPECT_FLOAT_EQ(8.425f, fast.VelocityMin());
}

}  // namespace
}  // namespace game
