/*
 * Checks the game::MathUtils helpers that turn numbers, dates and prices into texts, time parts,
 * grid cells and index lists, mostly by comparing a call with a fixed value. Two pieces of shared
 * state matter: the minimum frame rate and the time pinned in engine::Clock. Tests that change
 * either one put back 30 or clear the pinned time before they end. The last test goes through
 * FrameFixture, so that SmoothedDeltaTime has frame times to cap.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Exceptions.h"
#include "FrameFixture.h"
#include "engine/scene/Time.h"
#include "foundation/MathUtils.h"

namespace {
using game::MathUtils;

TEST(MathUtilsFrameTest, FrameRateMinimumCapsTheFrameTime) {
    EXPECT_EQ(30.0f, MathUtils::frameRateMin());
    // One frame at 30 per second lasts 1/30 s, which as a float is 0.033333335; EXPECT_EQ needs
    // exactly that value.
    EXPECT_EQ(0.033333335f, MathUtils::frameRateMinimum.deltaTime());
    engine::Time::ResetForTests();
    EXPECT_LE(MathUtils::SmoothedDeltaTime(), 0.033333335f);
    MathUtils::SetFrameRateMin(60.0f);
    EXPECT_EQ(1.0f / 60.0f, MathUtils::frameRateMinimum.deltaTime());
    // The minimum is static, so it must return to 30 for later tests. A failed EXPECT does not end
    // the test, so this line still runs after a mismatch.
    MathUtils::SetFrameRateMin(30.0f);
}

TEST(MathUtilsFrameTest, TimeTextsUseTheLargestFittingUnit) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds are divided by the largest unit that fits: 90 / 60 is 1.5 minutes, 7200 / 3600 is
    // 2.0 hours. A year counts as 52 weeks, and a thousand of those make the last row.
    for (Case c : {Case{30, "30.00 seconds"}, Case{90, "1.5 minutes"}, Case{7200, "2.0 hours"},
                   Case{60.0f * 60 * 24 * 7 * 52 * 10 * 10 * 10, "1.0 milleniums"}}) {
        std::string text;
        EXPECT_TRUE(MathUtils::CanParseToTime(c.seconds, text));
        EXPECT_EQ(c.text, text);
    }
    std::string text;
    // Ten thousand 52-week years make one eternity, and this product is fifty times that.
    MathUtils::CanParseToTime(60.0f * 60 * 24 * 7 * 52 * 10 * 10 * 10 * 10 * 50, text);
    EXPECT_EQ("50.0 eternities", text);
    EXPECT_EQ("1.0 centuries", MathUtils::timeUnits[7].ToString(1.0f));
}

TEST(MathUtilsFrameTest, TimeSinceParsesTheSortablePatternOnly) {
    engine::Clock::SetNowForTests(engine::DateTime::ParseExact("2024-05-01 12:00:00", "yyyy-MM-dd HH:mm:ss"));
    int32_t since = 0;
    // An empty date returns false and still overwrites the output with -1.
    EXPECT_FALSE(MathUtils::TryGetMinutesSince(std::optional<engine::DateTime>(), since));
    EXPECT_EQ(-1, since);
    // The space between date and time makes the parse fail; the T form on the next line is
    // accepted.
    EXPECT_FALSE(MathUtils::TryGetMinutesSince("2024-05-01 09:55:00", since));
    EXPECT_EQ(5, MathUtils::MinutesSince("2024-05-01T09:55:00"));  // 125 minutes: the minutes part
    EXPECT_EQ(-1, MathUtils::SecondsSince("not a date"));
    engine::Clock::SetNowForTests(std::nullopt);
}

TEST(MathUtilsFrameTest, PriceRangeAndNullableTexts) {
    EXPECT_EQ("FREE", MathUtils::ToPriceString(0.0f));
    EXPECT_EQ("$2.50", MathUtils::ToPriceString(2.5f));
    EXPECT_EQ("- $ 2.50", MathUtils::ToPriceString(-2.5f, false, true));
    // The second argument turns amounts below one into cents, while 1.25 stays in dollars. The
    // third argument adds the spaces.
    EXPECT_EQ("25c", MathUtils::ToPriceString(0.25f, true));
    EXPECT_EQ("25 c", MathUtils::ToPriceString(0.25f, true, true));
    EXPECT_EQ("$1.25", MathUtils::ToPriceString(1.25f, true));
    EXPECT_EQ("range: 0 to 5", MathUtils::ToRangeString(5.0f));
    EXPECT_EQ("range: 1 to 2, length: 3", MathUtils::ToRangeString(1.0f, 2.0f, 3.0f));
    EXPECT_EQ("NULL", MathUtils::StringFromNullable(std::nullopt));
    EXPECT_EQ("1.50", MathUtils::StringFromNullable(1.5f));
    EXPECT_EQ(7, MathUtils::FromNullableInt(std::nullopt, 7));
}

TEST(MathUtilsFrameTest, DeviationGridAndZoom) {
    // The offset from 20 is divided by the gap between 10 and 20 and keeps its sign: (15 - 20) /
    // 10 = -0.5. Passing false skips the division, so 25 gives 5.
    EXPECT_EQ(-0.5f, MathUtils::ToDeviation(15, 10, 20));
    EXPECT_EQ(0.5f, MathUtils::ToDeviation(25, 30, 20));
    EXPECT_EQ(5.0f, MathUtils::ToDeviation(25, 30, 20, false));
    struct Case {
        int32_t number, width;
        bool zero;
        int32_t row, col;
    };
    // Numbers fill a column before moving to the next. With width 3, 7 leaves remainder 1, so row
    // 1 of column 3; 6 leaves 0, which becomes row 3 of column 2. The zero flag lowers both by
    // one. Zero and negative numbers keep their value as row, in column 1.
    for (Case c : {Case{7, 3, false, 1, 3}, Case{6, 3, false, 3, 2}, Case{7, 3, true, 0, 2},
                   Case{6, 3, true, 2, 1}, Case{0, 4, false, 0, 1}, Case{-2, 4, false, -2, 1}}) {
        int32_t row = -9;
        int32_t col = -9;
        MathUtils::ToGrid(c.number, c.width, c.zero, row, col);
        EXPECT_EQ(c.row, row) << c.number;
        EXPECT_EQ(c.col, col) << c.number;
    }
    EXPECT_EQ(MathUtils::IntPair(1, 1), MathUtils::ToGridPair(1, 4));
    EXPECT_NEAR(0.5f, MathUtils::ToZollyDistance(90.0f), 1e-6f);
    EXPECT_EQ(0.0f, MathUtils::ToZollyDistance(90.0f, 90.0f));
}

TEST(MathUtilsFrameTest, WithinRangesClassifiesBothSides) {
    MathUtils::Range rangePos(0.0f, 10.0f);
    MathUtils::Range rangeNeg(2.0f, 8.0f);
    struct Case {
        float distance;
        const char* state;
        float percent;
    };
    // Negative distances are judged by size against 2..8: 5 lies halfway and gives 0.5, 1 is too
    // near and gives Special False with 1.0, 9 is too far. Positive ones use 0..10, so 4 gives
    // 0.4.
    for (Case c : {Case{-5, "Special True", 0.5f}, Case{-1, "Special False", 1.0f}, Case{-9, "False", 0.0f},
                   Case{11, "False", 0.0f}, Case{4, "True", 0.4f}}) {
        float percent = -1.0f;
        EXPECT_EQ(c.state, MathUtils::WithinRanges(c.distance, rangePos, rangeNeg, percent).ToString())
            << c.distance;
        EXPECT_FLOAT_EQ(c.percent, percent) << c.distance;
    }
}

TEST(MathUtilsFrameTest, ParamsIndicesNeverPointPastTheList) {
    using Table = std::vector<std::vector<int32_t>>;
    EXPECT_EQ((Table{{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}}), MathUtils::ToParamsIndices(4, 3, 4));
    Table full = MathUtils::ToParamsIndices(12, 3, 4);
    EXPECT_EQ((std::vector<int32_t>{0, 3, 6, 9}), full[0]);
    EXPECT_EQ((std::vector<int32_t>{2, 5, 8, 11}), full[2]);
    // Each index equals the smaller of row + 3 * column and 2 + column. Row 0 would be 0, 3, 6, 9,
    // but the last two are held at 4 and 5, so no index passes the sixth element.
    EXPECT_EQ((Table{{0, 3, 4, 5}, {1, 3, 4, 5}, {2, 3, 4, 5}}), MathUtils::ToParamsIndices(6, 3, 4));
    EXPECT_TRUE(MathUtils::ToParamsIndices(5, 2, 0)[0].empty());
}

TEST(MathUtilsFrameTest, ArrayLerpReadsTwoElements) {
    EXPECT_EQ(15.0f, MathUtils::Lerp(std::vector<float>{10.0f, 20.0f}, 0, 1, 0.5f));
    // Halfway between 0 and 3 is 1.5, and the int form drops the fraction.
    EXPECT_EQ(1, MathUtils::Lerp(std::vector<int32_t>{0, 3}, 0, 1, 0.5f));
}

TEST(MathUtilsFrameTest, TimeSinceReportsThePartsOfTheSpan) {
    const auto now = engine::DateTime::ParseExact("2024-05-01 12:00:00", "yyyy-MM-dd HH:mm:ss");
    engine::Clock::SetNowForTests(now);
    const auto earlier = engine::DateTime::ParseExact("2024-05-01 09:54:30", "yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(5, MathUtils::MinutesSince(earlier));  // 2 h 5 min 30 s
    EXPECT_EQ(30, MathUtils::SecondsSince(earlier));
    EXPECT_EQ(5, MathUtils::MinutesSince(std::optional<engine::DateTime>(earlier)));
    EXPECT_EQ(30, MathUtils::SecondsSince(std::optional<engine::DateTime>(earlier)));
    EXPECT_EQ(-1, MathUtils::MinutesSince(std::optional<engine::DateTime>()));
    EXPECT_EQ(-1, MathUtils::SecondsSince(std::optional<engine::DateTime>()));
    int32_t since = 0;
    EXPECT_TRUE(MathUtils::TryGetSecondsSince(std::optional<engine::DateTime>(earlier), since));
    EXPECT_EQ(30, since);
    EXPECT_FALSE(MathUtils::TryGetSecondsSince(std::optional<engine::DateTime>(), since));
    EXPECT_EQ(-1, since);
    EXPECT_TRUE(MathUtils::TryGetSecondsSince("2024-05-01T11:59:15", since));
    EXPECT_EQ(45, since);
    EXPECT_EQ(-30, MathUtils::SecondsSince("2024-05-01T12:00:30"));  // a later date-time: negative parts
    engine::Clock::SetNowForTests(std::nullopt);

    std::string text = "old";
    // The negated form still writes the text, replacing "old" with what CanParseToTime gives.
    EXPECT_FALSE(MathUtils::CannotParseToTime(90.0f, text));
    std::string direct;
    MathUtils::CanParseToTime(90.0f, direct);
    EXPECT_EQ(direct, text);
}

TEST(MathUtilsFrameTest, NullableTextsAndEveryGridForm) {
    EXPECT_EQ(2.5f, MathUtils::FromNullable(2.5f));
    EXPECT_EQ(0.0f, MathUtils::FromNullable(std::nullopt));
    EXPECT_EQ(4.0f, MathUtils::FromNullable(std::nullopt, 4.0f));
    EXPECT_EQ("-3", MathUtils::StringFromNullableInt(-3));
    EXPECT_EQ("NULL", MathUtils::StringFromNullableInt(std::nullopt));
    EXPECT_EQ("none", MathUtils::StringFromNullableInt(std::nullopt, "none"));

    int32_t intRow = 0;
    int32_t intCol = 0;
    MathUtils::ToGrid(6, 3, intRow, intCol);
    EXPECT_EQ(3, intRow);
    EXPECT_EQ(2, intCol);
    float row = 0.0f;
    float col = 0.0f;
    MathUtils::ToGrid(7, 3, row, col);
    EXPECT_EQ(1.0f, row);
    EXPECT_EQ(3.0f, col);
    MathUtils::ToGrid(6, 3, true, row, col);
    EXPECT_EQ(2.0f, row);
    EXPECT_EQ(1.0f, col);
    engine::Vector2 grid;
    MathUtils::ToGrid(6, 3, grid);
    EXPECT_EQ(engine::Vector2(3, 2), grid);
    MathUtils::ToGrid(7, 3, true, grid);
    EXPECT_EQ(engine::Vector2(0, 2), grid);
    EXPECT_EQ(engine::Vector2(2, 4), MathUtils::ToGridVector(11, 3, false));
    EXPECT_EQ(MathUtils::IntPair(1, 3), MathUtils::ToGridPair(11, 3, true));

    const float closer = MathUtils::ToZollyDistance(60.0f, 90.0f);
    EXPECT_GT(closer, 0.0f);
    // A positive result is scaled by the third argument, a negative one by the fourth.
    EXPECT_FLOAT_EQ(closer * 2.0f, MathUtils::ToZollyDistance(60.0f, 90.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(MathUtils::ToZollyDistance(120.0f, 90.0f) * 3.0f,
                    MathUtils::ToZollyDistance(120.0f, 90.0f, 2.0f, 3.0f));
    EXPECT_THROW(MathUtils::Lerp(std::vector<float>{1.0f}, 0, 1, 0.5f), engine::IndexOutOfRangeException);
}

class SmoothedFrameTest : public FrameFixture {};

TEST_F(SmoothedFrameTest, TheSmoothedFrameTimeIsCappedAtTheMinimumFrameRate) {
    Frame(0.01f);
    EXPECT_FLOAT_EQ(0.01f, MathUtils::SmoothedDeltaTime());  // below the cap: as the engine reports it
    engine::Engine::Reset();
    // Raised far above the 0.1 frame, so the cap seen below comes from the minimum frame rate.
    engine::Time::maximumDeltaTime = 100.0f;
    Frame(0.1f);
    EXPECT_EQ(0.033333335f, MathUtils::SmoothedDeltaTime());
    MathUtils::SetFrameRateMin(60.0f);
    // No new frame is run: the cap is applied when the value is read.
    EXPECT_EQ(1.0f / 60.0f, MathUtils::SmoothedDeltaTime());
    MathUtils::SetFrameRateMin(30.0f);
}

}  // namespace
