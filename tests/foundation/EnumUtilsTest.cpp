/*
 * Checks the enum helpers on four small enums, covering counting, stepping to the next value,
 * parsing from numbers or text, and turning names into display text. The enums differ in how their
 * values lie around zero, because counting and wrapping both start there. Their names are
 * registered at global scope, after the enum namespace closes, and the tests then reach them
 * through using directives. Outcomes come back through return values, reference parameters and,
 * for rejected text, the captured log.
 */
#include <gtest/gtest.h>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Debug.h"
#include "foundation/EnumUtils.h"

namespace enum_utils_test {
enum class LoadingStage { Reading, Loading, Configuring, Creating, Spooling, Extending, Grooving };
enum class SegmentType { Start = 0, End = 1, Level = 2 };
// Values are 0, 1, 47 and 49, declared out of order. The unbroken run from zero therefore ends at
// 1, and 48 is an undefined number between two defined ones.
enum class TileVal { GroundTileLeft = 47, Lv10Roadup = 49, Empty = 0, Flat = 1 };
enum class NoZero { One = 1, Two = 2 };
}  // namespace enum_utils_test
ENGINE_ENUM_NAMES(enum_utils_test::LoadingStage, Reading, Loading, Configuring, Creating, Spooling, Extending,
                  Grooving)
ENGINE_ENUM_NAMES(enum_utils_test::SegmentType, Start, End, Level)
ENGINE_ENUM_NAMES(enum_utils_test::TileVal, GroundTileLeft, Lv10Roadup, Empty, Flat)
ENGINE_ENUM_NAMES(enum_utils_test::NoZero, One, Two)

namespace {
using game::EnumUtils;
using namespace enum_utils_test;

TEST(EnumUtilsTest, CountsStopAtTheFirstGapFromZero) {
    EXPECT_EQ(6, EnumUtils::MaxEnumAsInt<LoadingStage>());
    EXPECT_EQ(2, EnumUtils::MaxEnumAsInt<SegmentType>());
    // The total is the highest counted value plus one: 6 + 1 = 7.
    EXPECT_EQ(7.0f, EnumUtils::TotalEnumsAsFloat<LoadingStage>());
    EXPECT_EQ(1, EnumUtils::MaxEnumAsInt<TileVal>());
    // With nothing at 0 the run is empty, which gives -1 instead of 2.
    EXPECT_EQ(-1, EnumUtils::MaxEnumAsInt<NoZero>());
    EXPECT_EQ(SegmentType::Level, EnumUtils::MaxEnum<SegmentType>());
}

TEST(EnumUtilsTest, NextEnumWrapsToZero) {
    bool wrapped = false;
    EXPECT_EQ(LoadingStage::Reading, EnumUtils::NextEnum(LoadingStage::Grooving, wrapped));
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(LoadingStage::Loading, EnumUtils::NextEnum(LoadingStage::Reading, wrapped));
    EXPECT_FALSE(wrapped);
    // Wrapping lands on 0 even where no enumerator has that value, so the result is compared as an
    // int.
    EXPECT_EQ(0, static_cast<int>(EnumUtils::NextEnum(NoZero::Two)));
    LoadingStage stage = LoadingStage::Spooling;
    // The std::ref form advances the variable itself.
    EnumUtils::NextEnum(std::ref(stage));
    EXPECT_EQ(LoadingStage::Extending, stage);
}

TEST(EnumUtilsTest, IntParseNeedsADefinedValue) {
    EXPECT_FALSE(EnumUtils::CanParseToEnum<TileVal>(48));
    EXPECT_TRUE(EnumUtils::CanParseToEnum<TileVal>(49));
    TileVal result = TileVal::Flat;
    // A failed parse still writes the result: Flat is replaced by value 0, which is Empty.
    EXPECT_TRUE(EnumUtils::CannotParseToEnum<TileVal>(48, result));
    EXPECT_EQ(TileVal::Empty, result);
}

TEST(EnumUtilsTest, TextParseIgnoresCaseAndLogsRejections) {
    engine::LogCapture capture;
    SegmentType result{};
    EXPECT_TRUE(EnumUtils::CanParseToEnum<SegmentType>("level", result));
    EXPECT_EQ(SegmentType::Level, result);
    // Empty text is rejected without a log entry, while unknown text adds exactly one.
    EXPECT_FALSE(EnumUtils::CanParseToEnum<SegmentType>(""));
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_FALSE(EnumUtils::CanParseToEnum<SegmentType>("nothing"));
    EXPECT_EQ(1u, capture.Entries().size());

    bool asNumber = false;
    EXPECT_TRUE(EnumUtils::CanParseToEnum<SegmentType>("2", result, true, asNumber));
    EXPECT_TRUE(asNumber);
    // An undefined number in text is still accepted here: the result holds 7, but asNumber comes
    // back false.
    EXPECT_TRUE(EnumUtils::CanParseToEnum<SegmentType>("7", result, true, asNumber));
    EXPECT_FALSE(asNumber);
    EXPECT_EQ(7, static_cast<int>(result));
    bool parsed = true;
    // Rejected text yields value 0, here Start, so only the flag tells it from a real "Start".
    EXPECT_EQ(SegmentType::Start, EnumUtils::ParseToEnum<SegmentType>("bogus", parsed));
    EXPECT_FALSE(parsed);
}

TEST(EnumUtilsTest, NamesSplitBeforeCaselessCharacters) {
    EXPECT_EQ("Start", EnumUtils::ToString(SegmentType::Start));
    EXPECT_EQ("Ground Tile Left", EnumUtils::ToString(TileVal::GroundTileLeft));
    EXPECT_EQ("GroundTileLeft", EnumUtils::ToString(TileVal::GroundTileLeft, false));
    // Digits have no case, so each one gets its own space.
    EXPECT_EQ("Lv 1 0 Roadup", EnumUtils::ToString(TileVal::Lv10Roadup));
    EXPECT_EQ("SegmentType", EnumUtils::TypeName<SegmentType>());
}

}  // namespace
