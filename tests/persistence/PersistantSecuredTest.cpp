#include "persistence/PersistantSecured.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/StoreFixture.h"

namespace game {
namespace {

using engine::PlayerPrefs;

class PersistantSecuredTest : public StoreFixture {
protected:
    // A stored number with a check text that encodes another value.
    void Store(const char* key, int32_t number, std::optional<int32_t> checked) {
        PlayerPrefs::SetInt(key, number);
        if (checked) {
            PlayerPrefs::SetString(SecurityString::KeyFor(key),
                                   SecurityString::CalculateSecurityStringFor(*checked));
        }
    }
};

TEST_F(PersistantSecuredTest, CheckTextLivesUnderTheReversedKey) {
    EXPECT_EQ(SecurityString::KeyFor("P12"), "S21PK");
}

TEST_F(PersistantSecuredTest, FreshValueAtZeroWritesOnlyAnEmptyCheck) {
    PersistantSecured::Int gems("gems", "Gems", 0);
    EXPECT_EQ(gems.Get(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("gems"));
    EXPECT_TRUE(PlayerPrefs::HasKey("SsmegK"));
    EXPECT_EQ(PlayerPrefs::GetString("SsmegK", "x"), "");
    EXPECT_EQ(log.CountContaining("PRST"), 0);
}

struct TamperCase {
    int32_t stored;
    std::optional<int32_t> checked;
    int32_t expected;  // the int key the check text encodes, or the start
    int32_t chosen;
    bool logsAgain;
};

TEST_F(PersistantSecuredTest, TamperedNumbersResetToTheLessExtremeCandidate) {
    const TamperCase cases[] = {
        {500, 120, 120, 120, false},
        {80, 120, 120, 80, true},
        {7, std::nullopt, 0, 0, false},
        {-30, 30, 30, 30, false},  // equal magnitudes: the check text wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::DeleteAll();
        log.Clear();
        Store("score", c.stored, c.checked);
        PersistantSecured::Int score("score", "Score", 0);
        EXPECT_EQ(score.Get(), c.chosen);
        EXPECT_TRUE(log.Contains("PRST: ERROR: Found unsecured persisted int value of " +
                                 std::to_string(c.stored) + " for Score (expected " +
                                 std::to_string(c.expected) + "). Reseting to " + std::to_string(c.chosen)));
        EXPECT_EQ(PlayerPrefs::GetInt("score"), c.chosen);
        log.Clear();
        score.Get();
        EXPECT_EQ(log.CountContaining("PRST"), c.logsAgain ? 1 : 0);
    }
}

TEST_F(PersistantSecuredTest, KeptStoredNumberLogsOnEveryReadUntilASetSecuresIt) {
    Store("score", 80, 120);
    PersistantSecured::Int score("score", "Score", 0);
    for (int read = 0; read < 3; ++read) {
        log.Clear();
        EXPECT_EQ(score.Get(), 80);
        EXPECT_EQ(log.CountContaining("PRST: ERROR"), 1);
    }
    EXPECT_TRUE(score.Set(81));
    EXPECT_EQ(PlayerPrefs::GetString(SecurityString::KeyFor("score")),
              SecurityString::CalculateSecurityStringFor(81));
    log.Clear();
    EXPECT_EQ(PersistantSecured::Int("score", "Score", 0).Get(), 81);
    EXPECT_EQ(log.CountContaining("PRST"), 0);
}

TEST_F(PersistantSecuredTest, SetSecuresAndAppendTakesTheStoredNumberWithoutQuestion) {
    Store("c", 3, 3);
    PersistantSecured::Int c("c", 0);
    EXPECT_TRUE(c.Set(5));
    EXPECT_FALSE(c.Set(5));
    EXPECT_TRUE(c.IsCurrentValueSecure());

    Store("t", 80, 120);
    PersistantSecured::Int t("t", 0);
    t.Append(2);
    EXPECT_EQ(log.CountContaining("PRST"), 0);
    PersistantSecured::Int restarted("t", 0);
    EXPECT_EQ(restarted.Get(), 82);
    EXPECT_EQ(log.CountContaining("PRST"), 0);
}

TEST_F(PersistantSecuredTest, SetBeforeAnyReadIsNeverLost) {
    PersistantSecured::Int first("v", 0);
    first.Set(500);
    PersistantSecured::Int second("v", 0);  // a new process
    second.Set(0);
    PersistantSecured::Int third("v", 0);
    EXPECT_EQ(third.Get(), 0);
    EXPECT_EQ(log.CountContaining("PRST"), 0);
}

TEST_F(PersistantSecuredTest, RangedValuesClampAndAnswerPercents) {
    PersistantSecured::IntRanged small("r", 0, 3);
    small.Set(9);
    EXPECT_EQ(PlayerPrefs::GetInt("r"), 3);
    small.Set(-2);
    EXPECT_EQ(small.Get(), 0);
    small.SetToMax();
    EXPECT_TRUE(small.IsMaximum());

    PersistantSecured::IntRanged mid("m", 10, 20, 15);
    EXPECT_FLOAT_EQ(mid.GetAsPercent(), 0.5f);
    EXPECT_EQ(mid.GetAsPercentageInt(), 50);
    PersistantSecured::IntPercentage percent("p", 37);
    EXPECT_EQ(percent.GetAsPercentageInt(), 37);
}

TEST_F(PersistantSecuredTest, CheckTextsRoundTripIncludingPowersOfTheBase) {
    const int32_t values[] = {0, 1, 25, 26, 27, 675, 676, 2147483647, -1, -2147483647 - 1};
    for (int32_t v : values) {
        std::string text = SecurityString::CalculateSecurityStringFor(v);
        EXPECT_EQ(SecurityString::ReverseSecurityString(text), v) << text;
        EXPECT_EQ(text.find(' '), std::string::npos);
    }
    EXPECT_EQ(SecurityString::CalculateSecurityStringFor(25).size(), 1u);
    EXPECT_EQ(SecurityString::CalculateSecurityStringFor(26).size(), 2u);
    EXPECT_EQ(SecurityString::ReverseSecurityString(""), 0);
    EXPECT_NO_FATAL_FAILURE(SecurityString::ReverseSecurityString(std::string(40, '~')));
}

TEST_F(PersistantSecuredTest, FloatKeysFollowTheDecimalFormAndRoundTrip) {
    EXPECT_EQ(PersistantSecured::Float::FloatToIntKey(12.5f), 12502);
    EXPECT_EQ(PersistantSecured::Float::FloatToIntKey(3.0f), 300);
    EXPECT_EQ(PersistantSecured::Float::FloatToIntKey(-1.25f), -12502);
    const float values[] = {12.5f, 3.0f,         -1.25f,        0.0f,       0.25f,     -0.05f,
                            1e-5f, 3.402823e38f, 1.401298e-45f, 1234567.0f, 0.1234567f};
    for (float v : values) {
        EXPECT_EQ(PersistantSecured::Float::FloatFromIntKey(PersistantSecured::Float::FloatToIntKey(v)), v)
            << v;
    }
    EXPECT_TRUE(std::isnan(PersistantSecured::Float::FloatFromIntKey(
        PersistantSecured::Float::FloatToIntKey(std::numeric_limits<float>::quiet_NaN()))));
}

TEST_F(PersistantSecuredTest, SecuredFloatsDetectTampering) {
    PersistantSecured::Float01 fraction("f", 0.5f);
    fraction.Set(0.25f);
    PlayerPrefs::SetFloat("f", 0.75f);
    PersistantSecured::Float01 restarted("f", 0.5f);
    EXPECT_FLOAT_EQ(restarted.Get(), 0.25f);
    EXPECT_TRUE(log.Contains("PRST: ERROR"));
}

}  // namespace
}  // namespace game
