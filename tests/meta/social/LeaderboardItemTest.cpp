/*
 * Checks the two rank formatters: the global one shortens from 10000 upward, the level one caps
 * above 50000.
 */
#include "meta/social/LeaderboardItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(LeaderboardItemTest, GlobalRanksShortenToThousandsAndMillions) {
    // The unit is picked before rounding, so 999999 stays in thousands as 1000.0K; 12250 is 12.25
    // thousand and rounds up to 12.3K.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {-1, "-1"},           {0, "0"},           {1, "1"},           {9999, "9999"},
        {10000, "10.0K"},     {12250, "12.3K"},   {12349, "12.3K"},   {99999, "100.0K"},
        {999950, "1000.0K"},  {999999, "1000.0K"}, {1000000, "1.00M"}, {1234567, "1.23M"},
        {1235000, "1.24M"},   {3000000000LL, "3000.00M"},
    };
    for (const auto& [rank, text] : cases) {
        EXPECT_EQ(LeaderboardItem::RankText(rank), text) << rank;
    }
}

TEST(LeaderboardItemTest, LevelRanksStopAtFiftyThousand) {
    // 50000 is the last rank shown exactly.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {-1, "-1"}, {0, "0"}, {50000, "50000"}, {50001, "50000+"}, {9000000000LL, "50000+"}};
    for (const auto& [rank, text] : cases) {
        EXPECT_EQ(SingleLeaderboardItem::RankText(rank), text) << rank;
    }
}

}  // namespace
}  // namespace game
