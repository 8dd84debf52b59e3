/*
 * Pins the exact answers of the MathUtils rounding, remainder, power, wrap and index helpers, with
 * inputs such as NaN, zero divisors and INT_MIN beside ordinary ones. Many tests walk a table of
 * inputs and expected results and stream the input into the failure message, so a broken row can
 * be told from its neighbours. Out parameters are often preset to a value the helper should not
 * produce, which shows whether they were written. The tests share one piece of global state, the
 * GameLog::m_enabled flag: those that expect a log line create a LogCapture first, switch the flag
 * on for the call and switch it off again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/scene/Debug.h"
#include "foundation/MathUtils.h"
#include "foundation/GameLog.h"

namespace {
using game::MathUtils;

// The whole-number rows set these helpers apart from std::floor and std::ceil. Flooring a negative
// whole number still steps down (-2.0 gives -3), and ceiling zero or a positive one still steps up
// (2.0 gives 3, 0.0 gives 1). In the other direction whole numbers stay put: 2.0 floors to 2 and
// -2.0 ceils to -2. Replacing the helpers with the standard functions would fail these rows.
TEST(MathUtilsRoundingTest, WholeNumbersStepAwayFromZeroInTheAskedDirection) {
    struct Case {
        float value;
        int32_t floored, ceiled;
    };
    for (Case c : {Case{2.5f, 2, 3}, Case{-2.5f, -3, -2}, Case{2.0f, 2, 3}, Case{-2.0f, -3, -2},
                   Case{0.0f, 0, 1}, Case{3.7f, 3, 4}, Case{-3.7f, -4, -3}}) {
        EXPECT_EQ(c.floored, MathUtils::Floored(c.value)) << c.value;
        EXPECT_EQ(c.ceiled, MathUtils::Ceiled(c.value)) << c.value;
    }
    float remainder = 0.0f;
    // The remainder is the size of the fraction cut off by truncation, not the distance to the
    // result: -3.7 floors to -4, which is 0.3 away, yet 0.7 is reported. 3.7 has no exact float
    // form, hence the tolerance here and the exact comparison for 2.5 below.
    EXPECT_EQ(-4, MathUtils::Floored(-3.7f, remainder));
    EXPECT_NEAR(0.7f, remainder, 1e-6f);
    EXPECT_EQ(-2, MathUtils::Ceiled(-2.5f, remainder));
    EXPECT_EQ(0.5f, remainder);
}

TEST(MathUtilsRoundingTest, NanAndOverflowGoThroughTheSaturatingConversion) {
    // A plain cast of NaN or of an out-of-range float to int is undefined in C++, so these answers
    // have to come from an explicit conversion rule.
    EXPECT_EQ(0, MathUtils::Floored(std::nanf("")));
    // 3e10 is above INT_MAX and saturates there. The expectation is cast as well, because INT_MAX
    // has no exact float form and becomes 2147483648.
    EXPECT_EQ(static_cast<float>(INT_MAX), MathUtils::FlooredAsFloat(3e10f));
    // A zero divisor answers 0 in both integer-returning divisions, while the float reciprocal
    // below answers infinity.
    EXPECT_EQ(0, MathUtils::CeiledDivision(5.0f, 0.0f));
    EXPECT_EQ(0, MathUtils::FlooredIntDivision(5, 0));
    EXPECT_EQ(INFINITY, MathUtils::IntDivisionOf1(0));
}

TEST(MathUtilsRoundingTest, HalvingForms) {
    EXPECT_EQ(3, MathUtils::HalfCeiled(5.0f));
    EXPECT_EQ(2, MathUtils::HalfFloored(5.0f));
    // Half of 4 is the whole number 2.0, and the float ceiling steps whole numbers up, so 3 is
    // expected. HalfIntRounded on the next line leaves an even input at its exact half, 2, but
    // HalfIntCeiled(4) again gives 3.
    EXPECT_EQ(3, MathUtils::HalfCeiled(4.0f));
    EXPECT_EQ(2, MathUtils::HalfIntRounded(4, false));
    EXPECT_EQ(3, MathUtils::HalfIntRounded(5, false));
    EXPECT_EQ(-3, MathUtils::HalfIntRounded(-5, true));
    EXPECT_EQ(3, MathUtils::HalfIntCeiled(4));
}

TEST(MathUtilsRoundingTest, DivisionsMultiplicationsAndRemainders) {
    // 120/60 is exactly 2 and still steps up to 3, the same answer as 121/60, which is about 2.02.
    EXPECT_EQ(3, MathUtils::CeiledDivision(120, 60));
    EXPECT_EQ(3, MathUtils::CeiledDivision(121, 60));
    EXPECT_EQ(1, MathUtils::FlooredDivision(119, 60));
    // With the flag set, the factor is replaced by its complement: 10 * (1 - 0.25) = 7.5. The
    // integer form then drops the fraction, giving 7, and without the flag -10 * 0.25 = -2.5
    // becomes -2, so the cut is toward zero.
    EXPECT_EQ(7.5f, MathUtils::IntMultiplication(10, 0.25f, true));
    EXPECT_EQ(7, MathUtils::IntMultiplicationAsInt(10, 0.25f, true));
    EXPECT_EQ(-2, MathUtils::IntMultiplicationAsInt(-10, 0.25f));
    int32_t sans = 0;
    // The remainder follows the truncating % operator (-7 % 2 is -1), but the count written to the
    // third argument is floored (-3.5 gives -4). For negative input the two therefore do not
    // recombine: -4 * 2 - 1 is -9, not -7. For 7 they do, as 3 * 2 + 1.
    EXPECT_EQ(-1, MathUtils::RemainderInt(-7, 2, sans));
    EXPECT_EQ(-4, sans);
    EXPECT_EQ(1, MathUtils::RemainderInt(7, 2, sans));
    EXPECT_EQ(3, sans);
    // The quotient INT_MIN / -1 does not fit in an int, which makes the bare % expression
    // undefined, so this pair needs its own handling to reach 0.
    EXPECT_EQ(0, MathUtils::RemainderInt(INT_MIN, -1));
}

TEST(MathUtilsRoundingTest, RemainderByZeroIsLoggedAndAnswersZero) {
    // The capture must exist before the call so that it sees the line. EXPECT macros do not leave
    // the test on failure, so the flag is reset even when the answer is wrong.
    engine::LogCapture capture;
    game::GameLog::m_enabled = true;
    EXPECT_EQ(0, MathUtils::RemainderInt(7, 0));
    game::GameLog::m_enabled = false;
    EXPECT_EQ(1, capture.CountContaining("MTUT: ERROR: EXV:"));
}

TEST(MathUtilsRoundingTest, MultiplesCountWholeFits) {
    struct Case {
        int32_t smaller, larger, result, remainder;
    };
    // The count takes its sign from the two inputs while the remainder stays non-negative: 23 = 3
    // * 7 + 2 gives 3 or -3, with remainder 2 in all four sign combinations. When the first number
    // is the bigger one nothing fits, and the remainder is the whole second number. A zero size
    // answers 0 and 0 instead of dividing, and INT_MIN comes back unchanged because its magnitude
    // has no int form.
    for (Case c : {Case{7, 23, 3, 2}, Case{-7, 23, -3, 2}, Case{7, -23, -3, 2}, Case{-7, -23, 3, 2},
                   Case{23, 7, 0, 7}, Case{0, 5, 0, 0}, Case{1, INT_MIN, INT_MIN, 0}}) {
        int32_t remainder = -1;
        EXPECT_EQ(c.result, MathUtils::MultiplesInt(c.smaller, c.larger, remainder))
            << c.smaller << "," << c.larger;
        EXPECT_EQ(c.remainder, remainder);
    }
    float remainder = -1.0f;
    EXPECT_EQ(2.0f, MathUtils::MultiplesAsFloat(2.5f, 7.0f, remainder));
    EXPECT_EQ(2.0f, remainder);
    EXPECT_EQ(0.0f, MathUtils::MultiplesAsFloat(0.0f, 5.0f, remainder));
    EXPECT_EQ(0.0f, remainder);
    // Parity is that of the whole fits, not of the inputs: 2 fits into 9 four times, 3 fits three
    // times.
    EXPECT_TRUE(MathUtils::HasEvenMultiples(2.0f, 9.0f));
    EXPECT_TRUE(MathUtils::HasOddMultiples(3.0f, 9.0f));
}

TEST(MathUtilsRoundingTest, FractionTexts) {
    struct Case {
        int32_t value, divider;
        const char* text;
    };
    // Fractions are not reduced (6/4 stays "1 2/4"), a zero fraction part is dropped (4/2 is "2"),
    // and a whole part of zero is left out (1/3). A single minus sign goes to the front whichever
    // operand carried it, and two cancel. A zero divider gives "infinity" without a sign, except
    // that 0/0 gives "0".
    for (Case c : {Case{7, 2, "3 1/2"}, Case{1, 3, "1/3"}, Case{6, 4, "1 2/4"}, Case{-7, 2, "-3 1/2"},
                   Case{1, -3, "-1/3"}, Case{-4, -2, "2"}, Case{4, 2, "2"}, Case{5, 0, "infinity"},
                   Case{-5, 0, "infinity"}, Case{0, 0, "0"}}) {
        EXPECT_EQ(c.text, MathUtils::FractionStringInt(c.value, c.divider)) << c.value << "/" << c.divider;
    }
}

TEST(MathUtilsRoundingTest, ModulusKeepsOrDropsTheSign) {
    bool wasNegative = false;
    // The result takes the sign of the value: -7.5 is -3 * 2 - 1.5. The sign of the divisor has no
    // effect, as the 7.5 and -2.0 case below shows.
    EXPECT_EQ(-1.5f, MathUtils::Modulus(-7.5f, 2.0f, wasNegative));
    EXPECT_TRUE(wasNegative);
    EXPECT_EQ(1.5f, MathUtils::ModulusAbs(-7.5f, 2.0f));
    EXPECT_EQ(-0.25f, MathUtils::Modulus1(-0.25f));
    EXPECT_EQ(0.25f, MathUtils::Modulus1Abs(-3.25f));
    EXPECT_EQ(1.5f, MathUtils::Modulus(7.5f, -2.0f));
    EXPECT_TRUE(std::isnan(MathUtils::Modulus(3.0f, 0.0f)));
    float v = -7.5f;
    // std::ref selects the overload that writes its result back into v; passing v itself would
    // pick the one that returns it.
    MathUtils::ModulusAbs(std::ref(v), 2.0f);
    EXPECT_EQ(1.5f, v);
}

TEST(MathUtilsRoundingTest, PowersWrapInIntegers) {
    EXPECT_EQ(1024.0f, MathUtils::PowerInt(2, 10));
    EXPECT_EQ(-7.0f, MathUtils::PowerInt(-7, 1));
    EXPECT_EQ(0.25f, MathUtils::PowerInt(2, -2));
    EXPECT_EQ(1.0f, MathUtils::PowerInt(5, 0));
    EXPECT_EQ(0.125f, MathUtils::Power(0.5f, 3));
    EXPECT_EQ(INFINITY, MathUtils::Power(0.0f, -1));
    // 65536 squared is 2^32, whose low 32 bits are all zero, so the product wraps to 0 before it
    // is turned into a float.
    EXPECT_EQ(0.0f, MathUtils::PowerInt(65536, 2));
    EXPECT_EQ(9.0f, MathUtils::SquaredInt(-3));
}

// Exponents far beyond any loop's patience answer at once, and as the products would.
TEST(MathUtilsRoundingTest, HugeExponentsAnswerWithoutStalling) {
    // kMin is even and kMax is odd, which decides the sign for a base of -1: Power(-1, kMin) is 1
    // and Power(-1, kMax) is -1. kMin also has no positive counterpart in int32_t, so an
    // implementation cannot simply negate a negative exponent.
    constexpr int32_t kMin = INT32_MIN;
    constexpr int32_t kMax = INT32_MAX;
    EXPECT_EQ(1.0f, MathUtils::PowerInt(1, kMax));
    EXPECT_EQ(-1.0f, MathUtils::PowerInt(-1, kMax));
    EXPECT_EQ(0.0f, MathUtils::PowerInt(2, kMax));  // wraps to 0 after 32 factors
    EXPECT_EQ(0.0f, MathUtils::PowerInt(2, kMin + 1));
    EXPECT_EQ(1.0f, MathUtils::Power(1.0f, kMin));
    EXPECT_EQ(1.0f, MathUtils::Power(-1.0f, kMin));
    EXPECT_EQ(-1.0f, MathUtils::Power(-1.0f, kMax));
    EXPECT_EQ(0.0f, MathUtils::Power(2.0f, kMin));
    EXPECT_EQ(INFINITY, MathUtils::Power(2.0f, kMax));
    EXPECT_EQ(INFINITY, MathUtils::Power(0.5f, kMin));
    // Powers of two are exact in float, so the comparison can be exact. Both exponents go past
    // what a 64-bit integer holds, and the odd 65 keeps the minus sign of the base.
    EXPECT_EQ(std::ldexp(1.0f, 100), MathUtils::Power(2.0f, 100));
    EXPECT_EQ(-std::ldexp(1.0f, 65), MathUtils::Power(-2.0f, 65));
}

TEST(MathUtilsRoundingTest, IndexTestsAndArrayHelpers) {
    EXPECT_FALSE(MathUtils::IndexIsWithin(0, 0));
    EXPECT_TRUE(MathUtils::IndexIsWithin(2, 3));
    EXPECT_FALSE(MathUtils::IndexIsWithin(3, 3));
    const std::vector<int>* none = nullptr;
    // For a null array both questions answer false, so IndexIsNotWithin is not simply the negation
    // of IndexIsWithin, and neither may be rewritten in terms of the other without a null check.
    EXPECT_FALSE(MathUtils::IndexIsWithin(0, none));
    EXPECT_FALSE(MathUtils::IndexIsNotWithin(0, none));
    // Index 0 of 5 mirrors to 5 - 1 - 0 = 4.
    EXPECT_EQ(4, MathUtils::Reversed(0, 5));
    EXPECT_EQ((std::vector<int32_t>{3, 2, 1}), MathUtils::Flipped({1, 2, 3}));
    std::vector<MathUtils::IntPair> pairs{{1, 5}, {2, 6}, {1, 7}};
    int32_t j = 0;
    // The key 1 occurs twice, and the first pair wins: j becomes 5, not 7. A failed search
    // overwrites j with -1 instead of leaving the old value.
    EXPECT_TRUE(MathUtils::ArrayContains(pairs, 1, j));
    EXPECT_EQ(5, j);
    EXPECT_FALSE(MathUtils::ArrayContains(pairs, 3, j));
    EXPECT_EQ(-1, j);
    EXPECT_TRUE(MathUtils::ArrayContains(std::vector<int>{4, 5}, 5));
    EXPECT_FALSE(MathUtils::ArrayContains(std::vector<int>{4, 5}, 6));
    EXPECT_TRUE(MathUtils::ArrayContainsNot(std::vector<int>{4, 5}, 6));
    const std::vector<int> three{7, 8, 9};
    EXPECT_TRUE(MathUtils::IndexIsWithin(2, &three));
    EXPECT_FALSE(MathUtils::IndexIsWithin(3, &three));
    EXPECT_FALSE(MathUtils::IndexIsWithin(-1, &three));
    EXPECT_TRUE(MathUtils::IndexIsNotWithin(3, &three));
    EXPECT_FALSE(MathUtils::IndexIsNotWithin(0, &three));
}

TEST(MathUtilsRoundingTest, ToWithinWrapsAndLogsAnEmptyLength) {
    // The bare % operator would leave -1 here; the wrap brings it to 3, a usable index for length
    // 4.
    EXPECT_EQ(3, MathUtils::ToWithin(-1, 4));
    EXPECT_EQ(1, MathUtils::ToWithin(9, 4));
    EXPECT_EQ(0, MathUtils::ToWithin(INT_MIN, 1));
    engine::LogCapture capture;
    game::GameLog::m_enabled = true;
    EXPECT_EQ(0, MathUtils::ToWithin(3, 0));
    game::GameLog::m_enabled = false;
    // The logged text is matched verbatim, so any change to its wording or to the quoted value
    // breaks this test.
    EXPECT_TRUE(capture.Contains("MTUT: ERROR: EXV: recieved unexpected value for 'arrayLength' of '0'"));
}

TEST(MathUtilsRoundingTest, IndexedWrapsIntoClosedRanges) {
    struct Case {
        int32_t value, length, result;
    };
    // Negative values wrap from the top (-9 + 16 = 7). A length of zero has nothing to wrap into
    // and returns the value untouched.
    for (Case c : {Case{9, 8, 1}, Case{-1, 8, 7}, Case{-8, 8, 0}, Case{-9, 8, 7}, Case{17, 8, 1},
                   Case{5, 0, 5}, Case{-5, 0, -5}}) {
        EXPECT_EQ(c.result, MathUtils::Indexed(c.value, c.length)) << c.value << " in " << c.length;
    }
    // Both bounds belong to the range and may come in either order. 2..5 holds four values, so 6
    // wraps to 2 and 1 wraps to 5, and a range of one value always answers that value.
    EXPECT_EQ(2, MathUtils::Indexed(6, 5, 2));
    EXPECT_EQ(5, MathUtils::Indexed(5, 2, 5));
    EXPECT_EQ(5, MathUtils::Indexed(1, 2, 5));
    EXPECT_EQ(3, MathUtils::Indexed(7, 3, 3));
    // With text the wrap length is the character count, so 3 goes back to index 0 of "abc".
    EXPECT_EQ(2, MathUtils::Indexed(2, "abc"));
    EXPECT_EQ(0, MathUtils::Indexed(3, "abc"));
}

TEST(MathUtilsRoundingTest, IndexedFloatKeepsBothEnds) {
    struct Case {
        float value, min, max, result;
    };
    // Unlike the integer wrap, the period here is max - min: 12 in 5..10 moves back by 5 to 7. A
    // value on a bound is kept, while whole periods outside land on the far end: 4 in 0..2 gives 0
    // and -2 gives 2. Swapped bounds give the same answer, and equal bounds give the bound.
    for (Case c :
         {Case{2, 0, 2, 2}, Case{4, 0, 2, 0}, Case{-2, 0, 2, 2}, Case{5, 0, 2, 1}, Case{-0.5f, 0, 2, 1.5f},
          Case{12, 5, 10, 7}, Case{12, 10, 5, 7}, Case{4, 5, 10, 9}, Case{3, 4, 4, 4}}) {
        EXPECT_FLOAT_EQ(c.result, MathUtils::IndexedFloat(c.value, c.min, c.max)) << c.value;
    }
}

TEST(MathUtilsRoundingTest, ReboundedReflectsAtTheBounds) {
    struct Case {
        int32_t value, min, max, result;
    };
    // The overshoot is folded back from the bound that was crossed, and bounces as often as
    // needed. 13 passes 10 by 3 and gives 7. 35 passes it by 25: down 10, up 10, then 5 down from
    // 10 gives 5.
    for (Case c : {Case{13, 0, 10, 7}, Case{-4, 0, 10, 4}, Case{20, 0, 10, 0}, Case{9, 3, 3, 3},
                   Case{25, 0, 10, 5}, Case{-14, 0, 10, 6}, Case{35, 0, 10, 5},
                   Case{5, 0, 10, 0}, Case{5, 10, 0, 10}}) {  // inside: the first bound as given
        int32_t result = MathUtils::Rebounded(c.value, c.min, c.max);
        EXPECT_EQ(c.result, result) << c.value;
    }
    EXPECT_FLOAT_EQ(9.5f, MathUtils::ReboundedFloat(10.5f, 0.0f, 10.0f));
    EXPECT_FLOAT_EQ(0.5f, MathUtils::ReboundedFloat(-0.5f, 0.0f, 10.0f));
    EXPECT_FLOAT_EQ(5.0f, MathUtils::ReboundedFloat(25.0f, 0.0f, 10.0f));
    EXPECT_EQ(10.0f, MathUtils::ReboundedFloat(5.0f, 10.0f, 0.0f));  // inside: the first bound as given
    // 2.0000001f rounds to the float 2.0, so this is a range of zero width, where there is no span
    // to divide by.
    EXPECT_EQ(2.0f, MathUtils::ReboundedFloat(7.0f, 2.0f, 2.0000001f));
}

TEST(MathUtilsRoundingTest, BoolsBecomeNumbers) {
    EXPECT_EQ(1, MathUtils::BoolTo01Int(true));
    EXPECT_EQ(0, MathUtils::BoolTo01Int(false));
    EXPECT_EQ(1, MathUtils::BoolTo11Int(true));
    EXPECT_EQ(-1, MathUtils::BoolTo11Int(false));
    EXPECT_EQ(1.0f, MathUtils::BoolTo01(true));
    EXPECT_EQ(0.0f, MathUtils::BoolTo01(false));
    EXPECT_EQ(1.0f, MathUtils::BoolTo11(true));
    EXPECT_EQ(-1.0f, MathUtils::BoolTo11(false));
}

TEST(MathUtilsRoundingTest, EveryHalvingAndRoundedArithmeticForm) {
    struct Case {
        const char* name;
        float actual, expected;
    };
    // Each output starts at -1, which none of the calls below should leave behind. They are filled
    // while the table is built, so they can only be checked after it.
    float remainder = -1.0f;
    float difference = -1.0f;
    float differenceDown = -1.0f;
    // Integer results are cast so that one float column can hold every form; the numbers are small
    // enough to convert exactly, which keeps EXPECT_EQ valid.
    const Case cases[] = {
        {"CeiledAsFloat", MathUtils::CeiledAsFloat(2.5f), 3.0f},
        {"CeiledAsFloat whole", MathUtils::CeiledAsFloat(2.0f), 3.0f},
        {"CeiledAsFloat negative whole", MathUtils::CeiledAsFloat(-2.0f), -2.0f},
        {"HalfRounded down", static_cast<float>(MathUtils::HalfRounded(5.0f, true)), 2.0f},
        {"HalfRounded up", static_cast<float>(MathUtils::HalfRounded(5.0f, false)), 3.0f},
        {"HalfFloored remainder", static_cast<float>(MathUtils::HalfFloored(-5.0f, remainder)), -3.0f},
        {"HalfCeiled difference", static_cast<float>(MathUtils::HalfCeiled(5.0f, difference)), 3.0f},
        {"HalfCeiled roundDown", static_cast<float>(MathUtils::HalfCeiled(5.0f, true, differenceDown)), 2.0f},
        {"HalfFlooredAsFloat", MathUtils::HalfFlooredAsFloat(5.0f), 2.0f},
        {"HalfCeiledAsFloat", MathUtils::HalfCeiledAsFloat(5.0f), 3.0f},
        {"HalfCeiledAsFloat whole", MathUtils::HalfCeiledAsFloat(4.0f), 3.0f},
        {"HalfCeiledAsFloat roundDown", MathUtils::HalfCeiledAsFloat(5.0f, true), 2.0f},
        {"HalfIntFloored even", static_cast<float>(MathUtils::HalfIntFloored(4)), 2.0f},
        {"HalfIntFloored odd", static_cast<float>(MathUtils::HalfIntFloored(-5)), -3.0f},
        {"CeiledMultiplication", static_cast<float>(MathUtils::CeiledMultiplication(2.5f, 3.0f)), 8.0f},
        {"CeiledMultiplication whole", static_cast<float>(MathUtils::CeiledMultiplication(2.0f, 3.0f)), 7.0f},
        {"RoundedIntDivision down", static_cast<float>(MathUtils::RoundedIntDivision(7, 2, true)), 3.0f},
        {"RoundedIntDivision up", static_cast<float>(MathUtils::RoundedIntDivision(7, 2, false)), 4.0f},
        {"FlooredIntDivision", static_cast<float>(MathUtils::FlooredIntDivision(7, 2)), 3.0f},
        {"FlooredIntDivision negative", static_cast<float>(MathUtils::FlooredIntDivision(-7, 2)), -4.0f},
        {"CeiledIntDivision", static_cast<float>(MathUtils::CeiledIntDivision(7, 2)), 4.0f},
        {"CeiledIntDivision whole", static_cast<float>(MathUtils::CeiledIntDivision(6, 2)), 4.0f},
        {"CeiledIntDivision by zero", static_cast<float>(MathUtils::CeiledIntDivision(5, 0)), 0.0f},
        {"Squared", MathUtils::Squared(-1.5f), 2.25f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.actual) << c.name;
    }
    EXPECT_EQ(0.5f, remainder);
    EXPECT_EQ(0.5f, difference);
    EXPECT_EQ(0.5f, differenceDown);
}

TEST(MathUtilsRoundingTest, EveryMultiplesForm) {
    int32_t intRemainder = -1;
    float floatRemainder = -1.0f;
    EXPECT_EQ(3.0f, MathUtils::MultiplesIntAsFloat(7, 23));
    // The type of the third argument selects the overload, so the int and float remainder
    // variables are not interchangeable.
    EXPECT_EQ(-3.0f, MathUtils::MultiplesIntAsFloat(-7, 23, intRemainder));
    EXPECT_EQ(2, intRemainder);
    EXPECT_EQ(3.0f, MathUtils::MultiplesIntAsFloat(-7, -23, floatRemainder));
    EXPECT_EQ(2.0f, floatRemainder);
    EXPECT_EQ(2, MathUtils::Multiples(2.5f, 7.0f));
    EXPECT_EQ(-2, MathUtils::Multiples(-2.5f, 7.0f));
    // The variable already holds 2, the value expected next, so without this reset a call that
    // wrote nothing would still pass.
    intRemainder = -1;
    EXPECT_EQ(2, MathUtils::Multiples(3.0f, 8.5f, intRemainder));
    EXPECT_EQ(2, intRemainder);  // 2.5 truncated
    EXPECT_TRUE(MathUtils::HasEvenMultiples(2.0f, 9.0f, floatRemainder));
    EXPECT_EQ(1.0f, floatRemainder);
    EXPECT_FALSE(MathUtils::HasEvenMultiples(3.0f, 9.0f));
    EXPECT_TRUE(MathUtils::HasOddMultiples(3.0f, 10.0f, floatRemainder));
    EXPECT_EQ(1.0f, floatRemainder);
    EXPECT_FALSE(MathUtils::HasOddMultiples(2.0f, 9.0f));
}

// The four forms of each modulus name (value, in place, each with or without the sign report)
// answer alike.
TEST(MathUtilsRoundingTest, EveryModulusFormAgrees) {
    // Lambdas without captures convert to plain function pointers, which lets the loop below drive
    // differently named overloads through four uniform signatures.
    struct Family {
        const char* name;
        float (*value)(float);
        void (*inPlace)(float&);
        float (*valueSigned)(float, bool&);
        void (*inPlaceSigned)(float&, bool&);
        float input, expected;
    };
    const Family families[] = {
        {"CalculateModulus", [](float v) { return MathUtils::CalculateModulus(v, 2.0f); },
         [](float& v) { MathUtils::CalculateModulus(std::ref(v), 2.0f); },
         [](float v, bool& n) { return MathUtils::CalculateModulus(v, 2.0f, n); },
         [](float& v, bool& n) { MathUtils::CalculateModulus(std::ref(v), 2.0f, n); }, -7.5f, -1.5f},
        {"CalculateModulusAbs", [](float v) { return MathUtils::CalculateModulusAbs(v, 2.0f); },
         [](float& v) { MathUtils::CalculateModulusAbs(std::ref(v), 2.0f); },
         [](float v, bool& n) { return MathUtils::CalculateModulusAbs(v, 2.0f, n); },
         [](float& v, bool& n) { MathUtils::CalculateModulusAbs(std::ref(v), 2.0f, n); }, -7.5f, 1.5f},
        {"Modulus", [](float v) { return MathUtils::Modulus(v, 2.0f); },
         [](float& v) { MathUtils::Modulus(std::ref(v), 2.0f); },
         [](float v, bool& n) { return MathUtils::Modulus(v, 2.0f, n); },
         [](float& v, bool& n) { MathUtils::Modulus(std::ref(v), 2.0f, n); }, -7.5f, -1.5f},
        {"ModulusAbs", [](float v) { return MathUtils::ModulusAbs(v, 2.0f); },
         [](float& v) { MathUtils::ModulusAbs(std::ref(v), 2.0f); },
         [](float v, bool& n) { return MathUtils::ModulusAbs(v, 2.0f, n); },
         [](float& v, bool& n) { MathUtils::ModulusAbs(std::ref(v), 2.0f, n); }, -7.5f, 1.5f},
        {"Modulus1", [](float v) { return MathUtils::Modulus1(v); },
         [](float& v) { MathUtils::Modulus1(std::ref(v)); },
         [](float v, bool& n) { return MathUtils::Modulus1(v, n); },
         [](float& v, bool& n) { MathUtils::Modulus1(std::ref(v), n); }, -3.25f, -0.25f},
        {"Modulus1Abs", [](float v) { return MathUtils::Modulus1Abs(v); },
         [](float& v) { MathUtils::Modulus1Abs(std::ref(v)); },
         [](float v, bool& n) { return MathUtils::Modulus1Abs(v, n); },
         [](float& v, bool& n) { MathUtils::Modulus1Abs(std::ref(v), n); }, -3.25f, 0.25f},
    };
    for (const Family& f : families) {
        for (float sign : {1.0f, -1.0f}) {
            const float input = sign * f.input;
            // The table lists the answer for a negative input. A signed family flips with the
            // input, so 7.5 expects 1.5 where -7.5 expects -1.5, while an Abs family expects 1.5
            // for both.
            const float expected = (f.expected < 0.0f ? sign : 1.0f) * f.expected;
            SCOPED_TRACE(::testing::Message() << f.name << " " << input);
            EXPECT_EQ(expected, f.value(input));
            float v = input;
            f.inPlace(v);
            EXPECT_EQ(expected, v);
            // The flag starts at the opposite of the expected report, so a form that never writes
            // it fails for either sign.
            bool negative = input >= 0.0f;
            EXPECT_EQ(expected, f.valueSigned(input, negative));
            EXPECT_EQ(input < 0.0f, negative);
            v = input;
            negative = input >= 0.0f;
            f.inPlaceSigned(v, negative);
            EXPECT_EQ(expected, v);
            EXPECT_EQ(input < 0.0f, negative);
        }
    }
}

TEST(MathUtilsRoundingTest, RangeFormsOfTheWrapsAndPairSearches) {
    EXPECT_EQ(2, MathUtils::Indexed(6, MathUtils::RangeInt(2, 5)));
    EXPECT_EQ(5, MathUtils::Indexed(1, MathUtils::RangeInt(5, 2)));
    EXPECT_FLOAT_EQ(7.0f, MathUtils::IndexedFloat(12.0f, MathUtils::Range(5.0f, 10.0f)));
    EXPECT_EQ(2, MathUtils::Rebounded(6, 5));  // 0..4, overshoot 2 from the top
    EXPECT_EQ(1, MathUtils::Rebounded(-1, 5));
    EXPECT_EQ(7, MathUtils::Rebounded(13, MathUtils::RangeInt(0, 10)));
    EXPECT_FLOAT_EQ(9.5f, MathUtils::ReboundedFloat(10.5f, MathUtils::Range(0.0f, 10.0f)));

    EXPECT_TRUE(MathUtils::IndexIsNotWithin(3, 3));
    EXPECT_TRUE(MathUtils::IndexIsNotWithin(-1, 3));
    EXPECT_FALSE(MathUtils::IndexIsNotWithin(0, 3));

    const std::vector<MathUtils::IntPair> pairs{{1, 5}, {2, 6}, {1, 7}};
    EXPECT_TRUE(MathUtils::ArrayContains(pairs, 2));
    EXPECT_FALSE(MathUtils::ArrayContains(pairs, 6));  // only x is searched
    EXPECT_TRUE(MathUtils::ArrayContainsNot(pairs, 3));
    EXPECT_FALSE(MathUtils::ArrayContainsNot(pairs, 1));
    int32_t j = 0;
    // The pair's second number is still reported when the answer is false, because false here
    // means that the key was found.
    EXPECT_FALSE(MathUtils::ArrayContainsNot(pairs, 2, j));
    EXPECT_EQ(6, j);
    EXPECT_TRUE(MathUtils::ArrayContainsNot(pairs, 9, j));
    EXPECT_EQ(-1, j);
}

}  // namespace
