/*
 * Checks numbers that are stored together with a check text, which encodes the same number under a
 * key derived from the number's own. A checked read compares the two; when they disagree it keeps
 * one candidate, reports the finding and writes a matching pair back, so later reads and objects
 * find nothing. Many tests make a pair by hand, read it through a new object and then look at the
 * answer, the store and the log. The ranged forms add clamping and percent queries, and floats are
 * turned into an int key before they are encoded.
 */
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
        // Both halves go in directly, past the secured type. Passing no checked number writes no
        // check text, but it does not delete one that is already there.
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
    // The first read writes the check while the number itself stays absent. A value built without
    // a start differs: its -1 is written along with the check.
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
};

// The kept number is written with its check, so neither this object nor the next process
// finds it again.
TEST_F(PersistantSecuredTest, TamperedNumbersAreRepairedToTheLessExtremeCandidate) {
    // Candidates are compared by magnitude: 500 against 120 keeps 120, and 80 against 120 keeps
    // 80. With no check text the start, 0, is the second candidate and beats 7.
    const TamperCase cases[] = {
        {500, 120, 120, 120},
        {80, 120, 120, 80},
        {7, std::nullopt, 0, 0},
        {-30, 30, 30, 30},  // equal magnitudes: the check text wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The cases share one key. Without the wipe the third case would find the check text of 80
        // left by the second, since Store writes none for it.
        PlayerPrefs::DeleteAll();
        log.Clear();
        Store("score", c.stored, c.checked);
        PersistantSecured::Int score("score", "Score", 0);
        EXPECT_EQ(score.Get(), c.chosen);
        EXPECT_TRUE(log.Contains("PRST: ERROR: Found unsecured persisted int value of " +
                                 std::to_string(c.stored) + " for Score (expected " +
                                 std::to_string(c.expected) + "). Reseting to " + std::to_string(c.chosen)));
        EXPECT_EQ(PlayerPrefs::GetInt("score"), c.chosen);
        EXPECT_EQ(PlayerPrefs::GetString(SecurityString::KeyFor("score")),
                  SecurityString::CalculateSecurityStringFor(c.chosen));
        log.Clear();
        EXPECT_EQ(score.Get(), c.chosen);
        EXPECT_EQ(PersistantSecured::Int("score", "Score", 0).Get(), c.chosen);
        EXPECT_EQ(log.CountContaining("PRST"), 0);
    }
}

// The shipped game keeps its own log off; a finding still reaches the error log, once.
TEST_F(PersistantSecuredTest, AFindingIsReportedOnceOnTheErrorLogWithTheGameLogOff) {
    GameLog::m_enabled = false;
    Store("score", 80, 120);
    PersistantSecured::Int score("score", "Score", 0);
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(score.Get(), 80);
    }
    // The first read already repaired the pair, so the other reads and this query find nothing and
    // the error count stays at one.
    EXPECT_TRUE(score.IsCurrentValueSecure());
    ASSERT_EQ(log.CountContaining("PRST: ERROR"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(PersistantSecuredTest, SetSecuresAndAppendTakesTheStoredNumberWithoutQuestion) {
    Store("c", 3, 3);
    PersistantSecured::Int c("c", 0);
    EXPECT_TRUE(c.Set(5));
    EXPECT_FALSE(c.Set(5));
    EXPECT_TRUE(c.IsCurrentValueSecure());

    Store("t", 80, 120);
    PersistantSecured::Int t("t", 0);
    // Append works on the number as stored, 80 + 2 = 82, without comparing it with the 120, and
    // writes a check for the result. The next object therefore reads 82 as a matching pair.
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
    // The new value equals this object's own start, but the store still holds 500. Set has to go
    // by the stored number: comparing with the start alone would skip the write, and the third
    // object would read 500.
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

    // The percent is the position within the range, not the number itself: (15 - 10) / (20 - 10) =
    // 0.5.
    PersistantSecured::IntRanged mid("m", 10, 20, 15);
    EXPECT_FLOAT_EQ(mid.GetAsPercent(), 0.5f);
    EXPECT_EQ(mid.GetAsPercentageInt(), 50);
    PersistantSecured::IntPercentage percent("p", 37);
    EXPECT_EQ(percent.GetAsPercentageInt(), 37);
}

// Every ranged value here sits at half of its range: 0.5 and 50 are the boundaries.
template <class Ranged>
void ExpectHalfwayComparisons(Ranged& value) {
    // The boundary checks below need a percent of exactly 0.5, so callers must choose values for
    // which the division is exact in binary, such as 2 / 4.
    EXPECT_FLOAT_EQ(value.GetAsPercent(), 0.5f);
    EXPECT_EQ(value.GetAsPercentageInt(), 50);
    EXPECT_FALSE(value.IsBelowPercent(0.5f));
    // The second argument is the exclusiveness, and leaving it out acts like true: at the limit
    // itself the answer is false. Passing false lets the limit count. Away from the limit it
    // changes nothing, as 0.6 and 0.4 show.
    EXPECT_FALSE(value.IsBelowPercent(0.5f, true));
    EXPECT_TRUE(value.IsBelowPercent(0.5f, false));
    EXPECT_TRUE(value.IsBelowPercent(0.6f));
    EXPECT_FALSE(value.IsBelowPercent(0.4f, false));
    EXPECT_FALSE(value.IsAbovePercent(0.5f));
    EXPECT_TRUE(value.IsAbovePercent(0.5f, false));
    EXPECT_TRUE(value.IsAbovePercent(0.4f));
    EXPECT_FALSE(value.IsAbovePercent(0.6f, false));
    EXPECT_FALSE(value.IsBelowPercentageInt(50));
    EXPECT_TRUE(value.IsBelowPercentageInt(50, false));
    EXPECT_TRUE(value.IsBelowPercentageInt(51));
    EXPECT_FALSE(value.IsBelowPercentageInt(49, false));
    EXPECT_FALSE(value.IsAbovePercentageInt(50));
    EXPECT_TRUE(value.IsAbovePercentageInt(50, false));
    EXPECT_TRUE(value.IsAbovePercentageInt(49));
    EXPECT_FALSE(value.IsAbovePercentageInt(51, false));
    EXPECT_FALSE(value.IsMinimum());
    EXPECT_FALSE(value.IsMaximum());
}

TEST_F(PersistantSecuredTest, RangedPercentComparisonsHonourExclusiveness) {
    {
        // Failures inside the helper point at the same shared lines for all four types, so the
        // trace tells which type was running.
        SCOPED_TRACE("int");
        PersistantSecured::IntRanged value("i", 0, 4, "Half", 2);
        ExpectHalfwayComparisons(value);
        EXPECT_TRUE(value.IsNotMinimum());
        EXPECT_TRUE(value.IsNotMaximum());
        value.SetToMin();
        EXPECT_TRUE(value.IsMinimum());
        EXPECT_FALSE(value.IsNotMinimum());
        EXPECT_EQ(PlayerPrefs::GetInt("i"), 0);
    }
    {
        SCOPED_TRACE("float");
        // Zero is the middle of this range: (0 + 2) / 4 = 0.5.
        PersistantSecured::FloatRanged value("f", -2.0f, 2.0f, 0.0f);
        ExpectHalfwayComparisons(value);
        value.Set(5.0f);
        EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.0f);
        EXPECT_TRUE(value.IsMaximum());
        value.Set(-5.0f);
        EXPECT_TRUE(value.IsMinimum());
        EXPECT_EQ(value.GetAsPercentageInt(), 0);
    }
    {
        SCOPED_TRACE("fraction");
        PersistantSecured::Float01 value("f01", 0.5);
        ExpectHalfwayComparisons(value);
        value.Set(0.3f);
        EXPECT_FLOAT_EQ(value.GetAsPercent(), 0.3f);  // the fraction is its own percent
        value.Append();
        EXPECT_FLOAT_EQ(value.Get(), 0.31f);  // the step of a fraction is a hundredth
    }
    {
        SCOPED_TRACE("signed fraction");
        // The range is -1 to 1, so 0 is halfway, and -3 clamps to the minimum, which is 0 percent.
        PersistantSecured::Float11 value("f11", 0.0f);
        ExpectHalfwayComparisons(value);
        value.Descend();
        EXPECT_FLOAT_EQ(value.Get(), -0.01f);
        value.Set(-3.0f);
        EXPECT_TRUE(value.IsMinimum());
        EXPECT_FLOAT_EQ(value.GetAsPercent(), 0.0f);
    }
}

TEST_F(PersistantSecuredTest, TextFormsShowTheNumberWithoutTheCheck) {
    Store("n", 7, 7);
    PersistantSecured::Int number("n", 0);
    EXPECT_EQ(number.ToString("D3"), "007");
    EXPECT_EQ(number.ToString(), "7");
    // No check text is stored for x, so a checked read would have a mismatch to report. The text
    // forms and ToFloat skip the comparison, and the log stays empty.
    PlayerPrefs::SetFloat("x", 0.25f);
    PersistantSecured::Float fraction("x", 0.0f);
    bool requiredLoading = true;
    // 0.25 shown with one decimal gives 0.3: the half is rounded away from zero.
    EXPECT_EQ(fraction.ToString("0.0", requiredLoading), "0.3");
    EXPECT_FALSE(requiredLoading);
    EXPECT_EQ(fraction.ToString(), "0.25");
    EXPECT_FLOAT_EQ(fraction.ToFloat(), 0.25f);
    EXPECT_EQ(log.CountContaining("PRST"), 0);  // the text forms read without the check
}

TEST_F(PersistantSecuredTest, StepsAreOneAndAValueWithoutAStartStartsAtMinusOne) {
    PersistantSecured::Int count("c", 10);
    count.Append();
    count.Append();
    count.Descend();
    EXPECT_EQ(count.Get(), 11);
    EXPECT_EQ(PersistantSecured::Int("c", 10).Get(), 11);  // secured anew by each step

    PersistantSecured::Int bare("bare");
    EXPECT_EQ(bare.Get(), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("bare", 0), -1);  // written with its check
    EXPECT_FALSE(bare.HasValue());                  // still at its start
    EXPECT_EQ(PersistantSecured::Int("bare").Get(), -1);
    EXPECT_EQ(log.CountContaining("PRST"), 0);

    PersistantSecured::Float amount("a", 2.5f);
    amount.Append();
    // The default step is 1 for floats too, so the result is 2.5 + 1 - 0.25 = 3.25.
    amount.Descend(0.25f);
    EXPECT_FLOAT_EQ(amount.Get(), 3.25f);
    PersistantSecured::Float bareFloat("bf");
    EXPECT_FLOAT_EQ(bareFloat.Get(), -1.0f);
    EXPECT_EQ(log.CountContaining("PRST"), 0);
}

TEST_F(PersistantSecuredTest, CheckTextsRoundTripIncludingPowersOfTheBase) {
    // The values sit on both sides of the powers of 26: 25 needs one digit and 26 two, 675 is the
    // largest with two and 676 the first with three. The lowest int is included because its
    // magnitude, 2147483648, does not fit an int32_t, so plain negation would overflow.
    const int32_t values[] = {0, 1, 25, 26, 27, 675, 676, 2147483647, -1, -2147483647 - 1};
    for (int32_t v : values) {
        std::string text = SecurityString::CalculateSecurityStringFor(v);
        EXPECT_EQ(SecurityString::ReverseSecurityString(text), v) << text;
        EXPECT_EQ(text.find(' '), std::string::npos);
    }
    EXPECT_EQ(SecurityString::CalculateSecurityStringFor(25).size(), 1u);
    EXPECT_EQ(SecurityString::CalculateSecurityStringFor(26).size(), 2u);
    EXPECT_EQ(SecurityString::ReverseSecurityString(""), 0);
    // Forty characters are far more than an int32_t needs, since 26 to the seventh power already
    // passes its range. Only a normal return is required; the result is not checked.
    EXPECT_NO_FATAL_FAILURE(SecurityString::ReverseSecurityString(std::string(40, '~')));
}

TEST_F(PersistantSecuredTest, FloatKeysFollowTheDecimalFormAndRoundTrip) {
    // These three keys fit one pattern: the decimal digits without the point, then two digits for
    // where the point stands in the text, the minus sign counted. 12.5 gives 125 and 02, -1.25
    // gives -125 and 02, and 3 has no point and gives 3 and 00.
    EXPECT_EQ(PersistantSecured::Float::FloatToIntKey(12.5f), 12502);
    EXPECT_EQ(PersistantSecured::Float::FloatToIntKey(3.0f), 300);
    EXPECT_EQ(PersistantSecured::Float::FloatToIntKey(-1.25f), -12502);
    const float values[] = {12.5f, 3.0f,         -1.25f,        0.0f,       0.25f,     -0.05f,
                            1e-5f, 3.402823e38f, 1.401298e-45f, 1234567.0f, 0.1234567f};
    for (float v : values) {
        EXPECT_EQ(PersistantSecured::Float::FloatFromIntKey(PersistantSecured::Float::FloatToIntKey(v)), v)
            << v;
    }
    // NaN does not equal itself, so it cannot join the loop above and is tested with isnan.
    EXPECT_TRUE(std::isnan(PersistantSecured::Float::FloatFromIntKey(
        PersistantSecured::Float::FloatToIntKey(std::numeric_limits<float>::quiet_NaN()))));
}

TEST_F(PersistantSecuredTest, SecuredFloatsDetectTampering) {
    PersistantSecured::Float01 fraction("f", 0.5f);
    fraction.Set(0.25f);
    // Only the number is replaced. The check still encodes 0.25, which is smaller than 0.75 and is
    // therefore kept.
    PlayerPrefs::SetFloat("f", 0.75f);
    PersistantSecured::Float01 restarted("f", 0.5f);
    EXPECT_FLOAT_EQ(restarted.Get(), 0.25f);
    EXPECT_TRUE(log.Contains("PRST: ERROR"));
}

struct FloatTamper {
    const char* name;
    float stored;
    float checked;
    float kept;
};

// Float int keys do not order by size, and a number that is not finite is never kept, even
// with a check text that matches it.
TEST_F(PersistantSecuredTest, TamperedFloatsKeepTheSmallerFiniteCandidateByValue) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // Magnitude decides between finite candidates, so -2.5 beats 3.402823e38. When one side is
    // infinite or NaN the other is kept, as with 0.75 against an infinite check; when both are,
    // the start of 0.5 is used.
    const FloatTamper cases[] = {
        {"huge", 3e38f, 0.25f, 0.25f},
        {"huge check", 0.25f, 3e38f, 0.25f},
        {"largest", 3.402823e38f, -2.5f, -2.5f},
        {"infinite", kInf, 0.25f, 0.25f},
        {"minus infinite", -kInf, 12.5f, 12.5f},
        {"NaN", kNaN, 0.25f, 0.25f},
        {"infinite check", 0.75f, kInf, 0.75f},
        {"infinite with its check", kInf, kInf, 0.5f},  // back to the start
        {"NaN with its check", kNaN, kNaN, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        log.Clear();
        PlayerPrefs::SetFloat("f", c.stored);
        PlayerPrefs::SetString(SecurityString::KeyFor("f"), SecurityString::CalculateSecurityStringFor(
                                                                PersistantSecured::Float::FloatToIntKey(c.checked)));
        PersistantSecured::Float value("f", 0.5f);
        EXPECT_EQ(value.Get(), c.kept);
        EXPECT_EQ(log.CountContaining("PRST: ERROR"), 1);
        EXPECT_EQ(PlayerPrefs::GetFloat("f"), c.kept);
        log.Clear();
        EXPECT_EQ(PersistantSecured::Float("f", 0.5f).Get(), c.kept);
        EXPECT_EQ(log.CountContaining("PRST"), 0);
    }
}

struct RangeForgery {
    int32_t stored;
    int32_t checked;
    int32_t clamped;  // what a read without the check answers
    int32_t kept;
};

// A number outside the range was never written by a set: it is clamped as it is read, even by
// the reads without the check, and the pair is repaired.
TEST_F(PersistantSecuredTest, RangedValuesForgedOutOfRangeAreClampedOnReadAndRepaired) {
    // In the range 0 to 5 a stored 1000 is read as 5. Against a check of 3 the smaller 3 is kept;
    // against 1000 or 5 the result is 5. The -7 ends at 0.
    const RangeForgery cases[] = {
        {1000, 1000, 5, 5},
        {1000, 3, 5, 3},
        {1000, 5, 5, 5},  // the check matches the clamped number, yet the stored one was forged
        {-7, -7, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::DeleteAll();
        log.Clear();
        Store("lives", c.stored, c.checked);
        // This read must come before Get, because it leaves the stored pair as it is while Get
        // repairs it. In the second case the text is 5 here, but after the repair it would be 3.
        EXPECT_EQ(PersistantSecured::IntRanged("lives", 0, 5).ToString(), std::to_string(c.clamped));
        PersistantSecured::IntRanged lives("lives", 0, 5);
        EXPECT_EQ(lives.Get(), c.kept);
        // The message carries the numbers as found, such as 1000 and 3, not the clamped ones. No
        // name was given, so the key is used as the name.
        EXPECT_TRUE(log.Contains("value of " + std::to_string(c.stored) + " for lives (expected " +
                                 std::to_string(c.checked) + ")"));
        EXPECT_EQ(PlayerPrefs::GetInt("lives"), c.kept);
        log.Clear();
        EXPECT_EQ(PersistantSecured::IntRanged("lives", 0, 5).Get(), c.kept);
        EXPECT_EQ(log.CountContaining("PRST"), 0);
    }

    Store("lives", 1000, 1000);
    PersistantSecured::IntRanged setToTheClamp("lives", 0, 5);
    // The clamped number is already 5, yet SetToMax has to answer true and write, because the
    // store still holds 1000.
    EXPECT_TRUE(setToTheClamp.SetToMax());
    EXPECT_EQ(PlayerPrefs::GetInt("lives"), 5);
    EXPECT_TRUE(PersistantSecured::IntRanged("lives", 0, 5).IsCurrentValueSecure());

    PlayerPrefs::SetFloat("share", 3e38f);
    PlayerPrefs::SetString(SecurityString::KeyFor("share"), SecurityString::CalculateSecurityStringFor(
                                                                PersistantSecured::Float::FloatToIntKey(3e38f)));
    // 3e38 is finite and matches its check, so the value does not fall back to the start of 0.5;
    // the range brings it down to 1.
    EXPECT_EQ(PersistantSecured::Float01("share", 0.5f).Get(), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("share"), 1.0f);
}

}  // namespace
}  // namespace game
