/*
 * Runs a table of cases through DecideChanceGift, which decides whether a ball gets its gift. Each
 * case seeds the stored outcome and, where a draw is expected, queues forced random values, then
 * checks the answer, the storage and the number of draws. A trial count of "0" grants at once;
 * after that a stored "2" grants, "0" or nothing stored leads to a draw, and the other stored
 * values tried here refuse.
 */
#include <gtest/gtest.h>

#include "../BallFixture.h"

namespace game {
namespace {

struct GiftCase {
    const char* name;
    const char* trialCount;
    const char* pending;  // nullptr: nothing stored
    int32_t percent;
    int32_t draw;  // -1: no draw expected
    bool granted;
    const char* storedAfter;  // nullptr: nothing stored
};

class ChanceGiftTest : public BallFixture, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(ChanceGiftTest, DecidesByTrialCountPendingOutcomeAndDraw) {
    const GiftCase& c = GetParam();
    constexpr auto key = EncodeConfig::Key::KEY_FLOATBALL_PROBABILITY;
    if (c.pending != nullptr) {
        EncodeConfig::SetConfigUnecode(key, c.pending);
    }
    if (c.draw >= 0) {
        variant::BallRandom::ForceNext({c.draw, 999});  // a second draw would grant nothing
    }
    variant::BallRandom random;
    EXPECT_EQ(variant::DecideChanceGift(c.trialCount, key, c.percent, random), c.granted);
    const std::string_view name = EncodeConfig::NameOf(key);
    if (c.storedAfter == nullptr) {
        // The decision must leave storage as it was: NoTrialYet grants and still keeps its seeded
        // "1".
        EXPECT_EQ(engine::PlayerPrefs::HasKey(name), c.pending != nullptr);
        if (c.pending != nullptr) {
            EXPECT_EQ(EncodeConfig::GetConfigUnecode(key, ""), c.pending);
        }
    } else {
        EXPECT_EQ(EncodeConfig::GetConfigUnecode(key, ""), c.storedAfter);
    }
    if (c.draw >= 0) {
        EXPECT_EQ(random.Next(0, 101), 999);  // exactly one draw was taken
    }
}

// The draw is compared inclusively: with 30 percent, 30 grants and stores "2", while 31 refuses
// and stores "1". The refusals without a draw use 100 percent, so that a stray draw would tend to
// show as a grant.
INSTANTIATE_TEST_SUITE_P(
    Rule, ChanceGiftTest,
    ::testing::Values(GiftCase{"NoTrialYet", "0", "1", 0, -1, true, nullptr},
                      GiftCase{"PendingGranted", "1", "2", 0, -1, true, nullptr},
                      GiftCase{"PendingRefused", "1", "1", 100, -1, false, nullptr},
                      GiftCase{"DrawAtThePercentGrants", "2", "0", 30, 30, true, "2"},
                      GiftCase{"DrawAboveThePercentRefuses", "2", "0", 30, 31, false, "1"},
                      GiftCase{"NothingPendingDraws", "3", nullptr, 100, 100, true, "2"},
                      GiftCase{"ZeroPercentGrantsOnlyZero", "1", "0", 0, 0, true, "2"},
                      GiftCase{"NegativePercentNeverGrants", "1", "0", -1, 0, false, "1"},
                      GiftCase{"OtherPendingValue", "1", "7", 100, -1, false, nullptr},
                      GiftCase{"PendingNotANumber", "1", "x", 100, -1, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
