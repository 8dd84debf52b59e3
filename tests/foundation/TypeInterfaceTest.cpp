/*
 * Pins down the per-type arithmetic of TypeInterface and the conversions of TypeUtils::Convert.
 * TypeInterface offers the same operations for integers, pairs, floats, strings and bools, and
 * answers with defaults where a type has no rule. Convert either yields a value or throws an
 * exception whose type tells bad text, overflow and an unsupported pairing apart.
 */
#include "foundation/TypeInterface.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Exceptions.h"
#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"
#include "foundation/MathUtils.h"

namespace {
using game::MathUtils;
using game::TypeUtils;
using IntPair = MathUtils::IntPair;

TEST(TypeInterfaceTest, IntegersWrapTruncateAndRoundHalvesToEven) {
    TypeUtils::TypeInterface<int32_t> ints;
    EXPECT_EQ(0, ints.GetZeroValue());
    EXPECT_EQ(1, ints.GetOneValue());
    EXPECT_EQ(-1, ints.GetSentinalValue());
    EXPECT_EQ(7, ints.AbsOf(-7));
    // The sum wraps around to the lowest value instead of throwing; only the division by zero
    // below throws.
    EXPECT_EQ(INT32_MIN, ints.SumOf(INT32_MAX, 1));
    EXPECT_EQ(-3, ints.Divide(-7, 2));
    EXPECT_THROW(ints.Divide(1, 0), engine::Exception);
    EXPECT_EQ(3.5f, ints.DivideByIntAsFloat(7, 2));
    // Divide truncates, while DivideByInt rounds the float quotient with halves going to the even
    // neighbour: 7 / 2 = 3.5 gives 4 and 5 / 2 = 2.5 gives 2.
    EXPECT_EQ(4, ints.DivideByInt(7, 2));
    EXPECT_EQ(2, ints.DivideByInt(5, 2));
    EXPECT_TRUE(ints.IsSmaller(-3, 2));
    EXPECT_FALSE(ints.IsLarger(-3, 2));
    EXPECT_FALSE(ints.IsAbsSmaller(-3, 2));
    EXPECT_TRUE(ints.IsAbsLarger(-3, 2));
}

TEST(TypeInterfaceTest, PairsWorkPerComponentAndCompareTheirSums) {
    TypeUtils::TypeInterface<IntPair> pairs;
    EXPECT_EQ(IntPair(0, 0), pairs.GetZeroValue());
    EXPECT_EQ(IntPair(1, 1), pairs.GetOneValue());
    EXPECT_EQ(IntPair(-1, -1), pairs.GetSentinalValue());
    EXPECT_EQ(IntPair(2, 3), pairs.AbsOf(IntPair(-2, 3)));
    EXPECT_EQ(IntPair(4, -1), pairs.SumOf(IntPair(1, 2), IntPair(3, -3)));
    // Each component is divided and truncated separately: -7 / 2 gives -3 and 9 / 4 gives 2.
    EXPECT_EQ(IntPair(-3, 2), pairs.Divide(IntPair(-7, 9), IntPair(2, 4)));
    // The components are added first, (3 + 4) / 2 = 3.5, so a pair yields a single float.
    EXPECT_EQ(3.5f, pairs.DivideByIntAsFloat(IntPair(3, 4), 2));
    // Compares 5 - 5 = 0 with 0 + 1 = 1. The Abs variants below take absolute values before
    // adding, which reverses the answer.
    EXPECT_TRUE(pairs.IsSmaller(IntPair(5, -5), IntPair(0, 1)));
    EXPECT_FALSE(pairs.IsLarger(IntPair(5, -5), IntPair(0, 1)));
    EXPECT_FALSE(pairs.IsAbsSmaller(IntPair(5, -5), IntPair(0, 1)));  // 10 against 1
    EXPECT_TRUE(pairs.IsAbsLarger(IntPair(5, -5), IntPair(0, 1)));
}

TEST(TypeInterfaceTest, FloatsTextsAndFlags) {
    TypeUtils::TypeInterface<float> floats;
    EXPECT_EQ(-1.0f, floats.GetSentinalValue());
    EXPECT_EQ(1.0f, floats.GetOneValue());
    EXPECT_EQ(2.5f, floats.AbsOf(-2.5f));
    // The operands and results here are exact in binary, so comparing floats with EXPECT_EQ is
    // reliable.
    EXPECT_EQ(0.75f, floats.Divide(1.5f, 2.0f));
    EXPECT_EQ(0.75f, floats.DivideByIntAsFloat(1.5f, 2));
    EXPECT_TRUE(floats.IsAbsSmaller(-0.5f, 0.75f));
    EXPECT_FALSE(floats.IsAbsLarger(-0.5f, 0.75f));
    EXPECT_TRUE(floats.IsSmaller(-2.0f, 1.0f));
    EXPECT_TRUE(floats.IsAbsLarger(-2.0f, 1.0f));

    TypeUtils::TypeInterface<std::string> texts;
    EXPECT_EQ("ab", texts.SumOf("a", "b"));
    EXPECT_EQ("", texts.AbsOf("x"));
    EXPECT_EQ("", texts.Divide("x", "y"));
    // Length counts only in comparisons: "abc" divided by 2 is 0, not 1.5.
    EXPECT_EQ(0.0f, texts.DivideByIntAsFloat("abc", 2));
    EXPECT_FALSE(texts.IsLarger("a", "b"));  // lengths only
    // Alphabetical order would put "ab" before "b"; lengths 2 and 1 make it the larger one.
    EXPECT_TRUE(texts.IsLarger("ab", "b"));
    EXPECT_TRUE(texts.IsSmaller("a", "bc"));
    EXPECT_TRUE(texts.IsAbsSmaller("a", "bc"));
    EXPECT_FALSE(texts.IsAbsLarger("a", "bc"));

    TypeUtils::TypeInterface<bool> flags;
    EXPECT_FALSE(flags.GetZeroValue());
    EXPECT_TRUE(flags.GetOneValue());
    EXPECT_FALSE(flags.GetSentinalValue());
    // For bools SumOf needs both operands true, so adding true to false stays false. The
    // comparisons below give false even where true and false differ.
    EXPECT_FALSE(flags.SumOf(true, false));
    EXPECT_TRUE(flags.SumOf(true, true));
    EXPECT_FALSE(flags.IsSmaller(false, true));
    EXPECT_FALSE(flags.IsLarger(true, false));
    EXPECT_FALSE(flags.IsAbsSmaller(false, true));
    EXPECT_FALSE(flags.IsAbsLarger(true, false));
    EXPECT_FALSE(flags.DivideByInt(true, 2));
}

TEST(TypeInterfaceTest, AnUnknownTypeIsReportedAndAnswersDefaults) {
    struct Unknown {
        int value = 0;
    };
    // The capture has to exist before the interface is constructed, because the constructor writes
    // the message.
    engine::LogCapture capture;
    game::GameLog::m_enabled = true;
    TypeUtils::TypeInterface<Unknown> unknown;
    // Switched off before the assertions, so an early return from ASSERT_EQ can't leave logging on
    // for later tests.
    game::GameLog::m_enabled = false;
    EXPECT_EQ(TypeUtils::TypeInterface<Unknown>::StoredType::Null, unknown.GetStoredType());
    ASSERT_EQ(1u, capture.Entries().size());
    // The match stops at the opening quote, leaving the printed type name unchecked.
    EXPECT_TRUE(capture.Contains("PCPM: ERROR: Attempt to create a NumericInterface of type '"));
    EXPECT_EQ(0, unknown.GetOneValue().value);
    // The operands are ignored: 2 and 3 give a default Unknown with value 0, not 5.
    EXPECT_EQ(0, unknown.SumOf(Unknown{2}, Unknown{3}).value);
    EXPECT_FALSE(unknown.IsLarger(Unknown{2}, Unknown{1}));
    EXPECT_EQ(0.0f, unknown.DivideByIntAsFloat(Unknown{4}, 2));
}

}  // namespace

namespace {

TEST(TypeUtilsTest, ConvertFollowsTheConversionTable) {
    EXPECT_EQ(3.0f, TypeUtils::Convert<float>(int32_t{3}));
    EXPECT_TRUE(TypeUtils::Convert<bool>(int32_t{-2}));
    EXPECT_FALSE(TypeUtils::Convert<bool>(int32_t{0}));
    EXPECT_EQ("-12", TypeUtils::Convert<std::string>(int32_t{-12}));
    // The same half-to-even rule as DivideByInt, also for negatives: 2.5 gives 2, 3.5 gives 4,
    // -2.5 gives -2.
    EXPECT_EQ(2, TypeUtils::Convert<int32_t>(2.5f));  // halves to the even neighbour
    EXPECT_EQ(4, TypeUtils::Convert<int32_t>(3.5f));
    EXPECT_EQ(-2, TypeUtils::Convert<int32_t>(-2.5f));
    // 3e10 lies beyond the int32_t limit of about 2.1e9, and the conversion throws rather than
    // wrapping as SumOf does.
    EXPECT_THROW(TypeUtils::Convert<int32_t>(3e10f), engine::OverflowException);
    // Tests for non-zero without rounding first; 0.5 rounded to an integer would be 0 and so
    // false.
    EXPECT_TRUE(TypeUtils::Convert<bool>(0.5f));
    EXPECT_EQ("0.25", TypeUtils::Convert<std::string>(0.25f));
    EXPECT_EQ(1, TypeUtils::Convert<int32_t>(true));
    EXPECT_EQ(0.0f, TypeUtils::Convert<float>(false));
    EXPECT_EQ("True", TypeUtils::Convert<std::string>(true));
    EXPECT_EQ(-7, TypeUtils::Convert<int32_t>(std::string(" -7 ")));
    EXPECT_EQ(1.5f, TypeUtils::Convert<float>(std::string("1.5")));
    // Surrounding spaces and letter case don't matter, but the word does: "yes" is rejected as
    // badly formed.
    EXPECT_TRUE(TypeUtils::Convert<bool>(std::string(" tRuE ")));
    EXPECT_THROW(TypeUtils::Convert<bool>(std::string("yes")), engine::FormatException);
    // Pairs don't convert to or from int32_t; converting one to its own type returns an equal
    // pair.
    EXPECT_THROW(TypeUtils::Convert<int32_t>(IntPair(1, 2)), engine::InvalidCastException);
    EXPECT_THROW(TypeUtils::Convert<IntPair>(int32_t{1}), engine::InvalidCastException);
    EXPECT_EQ(IntPair(1, 2), TypeUtils::Convert<IntPair>(IntPair(1, 2)));
}

}  // namespace
