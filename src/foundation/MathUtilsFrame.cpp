/*
 * Keeps a shared minimum frame rate and turns raw numbers into text, positions or indices: elapsed
 * time since a date, durations, prices, ranges, grid cells, camera distances and parameter tables.
 * The minimum frame rate is the only state here that changes at run time; the table of time units
 * is constant. Elapsed times are measured against the UTC clock, and a missing or unreadable date
 * comes back as -1. Many overloads are thin wrappers around one worker, so the argument types at a
 * call decide which path it takes.
 */
#include <cmath>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/Time.h"
#include "foundation/MathUtils.h"

namespace game {

using mathutils::Approximately;

namespace mathutils {

// Goes through SetValue so that the rate and its frame time agree from the start.
FrameRate::FrameRate(float value) {
    SetValue(value);
}

// Stores the frame time as the reciprocal of the rate, so 50 gives 0.02 seconds per frame.
// Changing value_ on its own would leave the old delta time behind. The value must not be zero,
// since it is the divisor.
void FrameRate::SetValue(float value) {
    value_ = value;
    SetDeltaTime(1.0f / value);
}

// "0.0" plus one more "0" for each decimal place beyond the first.
TimeUnit::TimeUnit(int32_t level, std::string_view name, float inNext, int32_t decimalPlaces)
    : level(level), name(name), inNext(inNext), decimalFormat("0.0") {
    for (int32_t place = 1; place < decimalPlaces; ++place) {
        decimalFormat += "0";
    }
}

// The amount plays no part in choosing the plural. A final y becomes "ies", as in century to
// centuries, and other names gain an s. A one-character name is left alone.
std::string TimeUnit::ToString(float ammount) const {
    std::string plural = name;
    if (name.size() > 1) {
        if (name.back() == 'y') {
            plural = name.substr(0, name.size() - 1) + "ie" + "s";
        } else {
            plural = name + "s";
        }
    }
    return engine::ToString(ammount, decimalFormat) + " " + plural;
}

}  // namespace mathutils

// Until SetFrameRateMin replaces it, this caps SmoothedDeltaTime at 1/30 of a second, about 0.033.
MathUtils::FrameRate MathUtils::frameRateMinimum(30.0f);

// Ordered from shortest to longest, because CanParseToTime walks it from the front and divides by
// inNext, the number of this unit that make up the next. Inserting a unit also means changing
// inNext in the entry before it. Seconds print with two decimals, the others with one.
const std::vector<MathUtils::TimeUnit> MathUtils::timeUnits = {
    TimeUnit(1, "second", 60.0f, 2),    TimeUnit(1, "minute", 60.0f, 1),
    TimeUnit(1, "hour", 24.0f, 1),      TimeUnit(1, "day", 7.0f, 1),
    TimeUnit(1, "week", 52.0f, 1),      TimeUnit(1, "year", 10.0f, 1),
    TimeUnit(1, "decade", 10.0f, 1),    TimeUnit(1, "century", 10.0f, 1),
    TimeUnit(1, "millenium", 10.0f, 1), TimeUnit(1, "eternity", 2147483648.0f, 1)};

float MathUtils::frameRateMin() {
    return frameRateMinimum.value();
}

void MathUtils::SetFrameRateMin(float value) {
    frameRateMinimum.SetValue(value);
}

// A frame that ran long is reported as the frame time of the minimum rate at most, so motion
// scaled by it slows down instead of jumping. With a minimum of 30, a step of 0.05 comes back as
// about 0.033, while 0.02 passes unchanged.
float MathUtils::SmoothedDeltaTime() {
    float smoothed = engine::Time::smoothDeltaTime();
    float cap = frameRateMinimum.deltaTime();
    return smoothed > cap ? cap : smoothed;
}

// The current time is taken in UTC, so givenDateTime has to be UTC as well; a local time would
// shift the difference by its offset.
int32_t MathUtils::MinutesSince(engine::DateTime givenDateTime) {
    return (engine::Clock::UtcNow() - givenDateTime).Minutes();
}

int32_t MathUtils::SecondsSince(engine::DateTime givenDateTime) {
    return (engine::Clock::UtcNow() - givenDateTime).Seconds();
}

// totalSince is written on both paths, so the caller need not initialise it.
bool MathUtils::TryGetTimeSince(std::optional<engine::DateTime> givenDateTime, bool getInMinutes,
                                int32_t& totalSince) {
    if (!givenDateTime.has_value()) {
        totalSince = -1;
        return false;
    }
    // Dereferencing selects the overloads that take a plain DateTime and do the subtraction.
    // Passing the optional itself would select the optional overloads below, which call back into
    // this method and would recurse without end.
    totalSince = getInMinutes ? MinutesSince(*givenDateTime) : SecondsSince(*givenDateTime);
    return true;
}

bool MathUtils::TryGetTimeSince(std::string_view givenDateTimeString, bool getInMinutes,
                                int32_t& totalSince) {
    engine::DateTime parsed;
    // Text that does not parse in the "s" format is handled like an absent date.
    if (!engine::DateTime::TryParseExact(givenDateTimeString, "s", parsed)) {
        totalSince = -1;
        return false;
    }
    return TryGetTimeSince(std::optional<engine::DateTime>(parsed), getInMinutes, totalSince);
}

bool MathUtils::TryGetMinutesSince(std::optional<engine::DateTime> givenDateTime, int32_t& minutesSince) {
    return TryGetTimeSince(givenDateTime, true, minutesSince);
}
bool MathUtils::TryGetMinutesSince(std::string_view givenDateTimeString, int32_t& minutesSince) {
    return TryGetTimeSince(givenDateTimeString, true, minutesSince);
}
bool MathUtils::TryGetSecondsSince(std::optional<engine::DateTime> givenDateTime, int32_t& secondsSince) {
    return TryGetTimeSince(givenDateTime, false, secondsSince);
}
bool MathUtils::TryGetSecondsSince(std::string_view givenDateTimeString, int32_t& secondsSince) {
    return TryGetTimeSince(givenDateTimeString, false, secondsSince);
}
// Drops the success flag, so an absent date shows only as -1. TryGetMinutesSince keeps the two
// outcomes apart.
int32_t MathUtils::MinutesSince(std::optional<engine::DateTime> givenDateTime) {
    int32_t total = -1;
    TryGetMinutesSince(givenDateTime, total);
    return total;
}
int32_t MathUtils::MinutesSince(std::string_view givenDateTimeString) {
    int32_t total = -1;
    TryGetMinutesSince(givenDateTimeString, total);
    return total;
}
int32_t MathUtils::SecondsSince(std::optional<engine::DateTime> givenDateTime) {
    int32_t total = -1;
    TryGetSecondsSince(givenDateTime, total);
    return total;
}
int32_t MathUtils::SecondsSince(std::string_view givenDateTimeString) {
    int32_t total = -1;
    TryGetSecondsSince(givenDateTimeString, total);
    return total;
}

// Divides the amount up through timeUnits until it is smaller than one of the next unit. For 5400
// seconds, 5400 / 60 gives 90 minutes, 90 / 60 gives 1.5 hours, and 1.5 is below 24, so hours are
// used. A negative amount is below the first limit and stays in seconds.
bool MathUtils::CanParseToTime(float seconds, std::string& timeString) {
    float amount = seconds;
    for (size_t i = 0; i < timeUnits.size(); ++i) {
        const TimeUnit& unit = timeUnits[i];
        // The last unit takes whatever is left, so false is returned only if the table is empty.
        if (amount < unit.inNext || i + 1 == timeUnits.size()) {
            timeString = unit.ToString(amount);
            return true;
        }
        amount /= unit.inNext;
    }
    return false;
}

// Runs the whole conversion, so timeString receives its text even though the result is then false.
bool MathUtils::CannotParseToTime(float seconds, std::string& timeString) {
    return !CanParseToTime(seconds, timeString);
}

std::string MathUtils::ToPriceString(float price, bool cents, bool spaced) {
    // Compared with a tolerance, so a price a rounding error away from zero also reads as free.
    if (Approximately(price, 0.0f)) {
        return "FREE";
    }
    float a = Abs(price);
    std::string text;
    // Cents are used only below one whole unit: 0.25 gives "25c", or "$0.25" when cents is false.
    if (cents && a < 1.0f) {
        text = std::to_string(engine::FloatToInt(a * 100.0f)) + (spaced ? " c" : "c");
    } else {
        text = (spaced ? "$ " : "$") + engine::ToString(a, "0.00");
    }
    // The sign goes on last, in front of either style, because the text was built from the
    // absolute value. A price of -2.5 with spaced set becomes "- $ 2.50".
    if (price < 0.0f) {
        text = (spaced ? "- " : "-") + text;
    }
    return text;
}

std::string MathUtils::ToRangeString(float rangeMin, float rangeMax, float length) {
    std::string text = "range: " + engine::ToString(rangeMin) + " to " + engine::ToString(rangeMax);
    // A length of -1 means that no length was given, so it is left out of the text.
    if (!Approximately(length, -1.0f)) {
        text += ", length: " + engine::ToString(length);
    }
    return text;
}

std::string MathUtils::ToRangeString(float rangeMax) {
    return ToRangeString(0.0f, rangeMax);
}

float MathUtils::FromNullable(std::optional<float> nullableFloat, float valueIfNull) {
    return nullableFloat.value_or(valueIfNull);
}

int32_t MathUtils::FromNullableInt(std::optional<int32_t> nullableInt, int32_t valueIfNull) {
    return nullableInt.value_or(valueIfNull);
}

std::string MathUtils::StringFromNullable(std::optional<float> nullableFloat, std::string_view valueIfNull,
                                          std::string_view stringFormat) {
    return nullableFloat.has_value() ? engine::ToString(*nullableFloat, stringFormat)
                                     : std::string(valueIfNull);
}

std::string MathUtils::StringFromNullableInt(std::optional<int32_t> nullableInt,
                                             std::string_view valueIfNull) {
    return nullableInt.has_value() ? std::to_string(*nullableInt) : std::string(valueIfNull);
}

// Normalized, the result is the share of the way from median to minOrMax: value 15, median 10 and
// limit 20 give 5 / 10 = 0.5. The sign still tells the side of the median. The limit must differ
// from the median then, since their distance is the divisor.
float MathUtils::ToDeviation(float value, float minOrMax, float median, bool normalized) {
    if (!normalized) {
        return value - median;
    }
    return (value - median) / Abs(median - minOrMax);
}

namespace {
template <class T>
T ElementAt(const std::vector<T>& array, int32_t index) {
    // The negative test has to come first, because a negative index cast to size_t becomes a huge
    // number.
    if (index < 0 || static_cast<size_t>(index) >= array.size()) {
        throw engine::IndexOutOfRangeException();
    }
    return array[static_cast<size_t>(index)];
}
}  // namespace

// Both indices are checked before any blending, so a bad one throws even when the weight would
// give it no influence.
int32_t MathUtils::Lerp(const std::vector<int32_t>& array, int32_t firstIndex, int32_t secondIndex,
                        float weight) {
    return Lerp(ElementAt(array, firstIndex), ElementAt(array, secondIndex), weight);
}

float MathUtils::Lerp(const std::vector<float>& array, int32_t firstIndex, int32_t secondIndex,
                      float weight) {
    return Lerp(ElementAt(array, firstIndex), ElementAt(array, secondIndex), weight);
}

// Same answer as stepping a row at a time; a row width below 1 leaves the number in row 1.
void MathUtils::ToGrid(int32_t number, int32_t rowWidth, bool startAtZero, int32_t& rowPos, int32_t& colPos) {
    rowPos = number;
    colPos = 1;
    if (rowWidth >= 1 && number > rowWidth) {
        // Numbers count from 1, and subtracting 1 keeps the last cell of a row in that row. With a
        // width of 3, 6 gives 5 / 3 = 1 full row before it, so rowPos 3 and colPos 2, while 7
        // gives rowPos 1 and colPos 3. rowPos is thus the place along the row and colPos the row's
        // number.
        int32_t rowsBefore = (number - 1) / rowWidth;
        rowPos = number - rowsBefore * rowWidth;
        colPos = 1 + rowsBefore;
    }
    if (startAtZero) {
        // rowPos can be any int32_t when number was not above rowWidth, so the subtraction must
        // cope with the smallest value. colPos is at least 1 here and needs no such care.
        rowPos = engine::WrapSub(rowPos, 1);
        colPos -= 1;
    }
}

void MathUtils::ToGrid(int32_t number, int32_t rowWidth, int32_t& rowPos, int32_t& colPos) {
    ToGrid(number, rowWidth, false, rowPos, colPos);
}

void MathUtils::ToGrid(int32_t number, int32_t rowWidth, float& rowPos, float& colPos) {
    ToGrid(number, rowWidth, false, rowPos, colPos);
}

void MathUtils::ToGrid(int32_t number, int32_t rowWidth, bool startAtZero, float& rowPos, float& colPos) {
    int32_t row = 0;
    int32_t col = 0;
    // The int32_t locals select the integer worker; passing the float references on would call
    // this same overload again.
    ToGrid(number, rowWidth, startAtZero, row, col);
    rowPos = static_cast<float>(row);
    colPos = static_cast<float>(col);
}

void MathUtils::ToGrid(int32_t number, int32_t rowWidth, engine::Vector2& gridPos) {
    ToGrid(number, rowWidth, false, gridPos);
}

void MathUtils::ToGrid(int32_t number, int32_t rowWidth, bool startAtZero, engine::Vector2& gridPos) {
    gridPos = ToGridVector(number, rowWidth, startAtZero);
}

MathUtils::IntPair MathUtils::ToGridPair(int32_t number, int32_t rowWidth, bool startAtZero) {
    int32_t row = 0;
    int32_t col = 0;
    ToGrid(number, rowWidth, startAtZero, row, col);
    return IntPair(row, col);
}

// The place along the row goes into x and the row's number into y.
engine::Vector2 MathUtils::ToGridVector(int32_t number, int32_t rowWidth, bool startAtZero) {
    float row = 0.0f;
    float col = 0.0f;
    ToGrid(number, rowWidth, startAtZero, row, col);
    return engine::Vector2(row, col);
}

// Distance at which an object of height 1 exactly fills the given vertical angle: 90 degrees gives
// 0.5 / tan(45) = 0.5. The angle must lie above 0 and below 180 degrees.
float MathUtils::ToZollyDistance(float fieldOfView) {
    return 0.5f / TanFromDegrees(fieldOfView * 0.5f);
}

// Distance to move so that the object keeps its size on screen. Widening from 60 to 90 degrees
// gives 0.5 - 0.866, about -0.366, so negative means closer.
float MathUtils::ToZollyDistance(float fieldOfView, float startingFieldOfView) {
    return ToZollyDistance(fieldOfView) - ToZollyDistance(startingFieldOfView);
}

float MathUtils::ToZollyDistance(float fieldOfView, float startingFieldOfView, float multIfLesserThanStarting,
                                 float multIfGreaterThanStarting) {
    float distance = ToZollyDistance(fieldOfView, startingFieldOfView);
    return fieldOfView < startingFieldOfView ? distance * multIfLesserThanStarting
                                             : distance * multIfGreaterThanStarting;
}

// Sorts a signed distance into four cases. rangeNeg holds magnitudes, so the distance is negated
// before it is tested there. With 2 to 10 as rangePos and 3 to 8 as rangeNeg, 12 and -9 give
// Quad(0), 6 gives Quad(1), -5 gives Quad(2), and 0 lies in the gap between them and gives Quad(3)
// with a percent of 1.
MathUtils::Quad MathUtils::WithinRanges(float distanceSigned, const Range& rangePos, const Range& rangeNeg,
                                        float& distancePercent) {
    distancePercent = 0.0f;
    if (distanceSigned > rangePos.Max || distanceSigned < -rangeNeg.Max) {
        return Quad(0);
    }
    // Tested first, so a distance that both ranges contain counts as positive.
    if (rangePos.Contains(distanceSigned)) {
        distancePercent = rangePos.ToPercent(distanceSigned);
        return Quad(1);
    }
    if (rangeNeg.Contains(-distanceSigned)) {
        distancePercent = rangeNeg.ToPercent(-distanceSigned);
        return Quad(2);
    }
    distancePercent = 1.0f;
    return Quad(3);
}

// Builds one row of indices per entry into a flat parameter list. Leading parts get a separate
// index for each entry, and the rest share one. With 3 entries, 2 parts and 4 parameters, the rows
// are {0, 3}, {1, 3} and {2, 3}; with 6 parameters they are {0, 3}, {1, 4} and {2, 5}.
std::vector<std::vector<int32_t>> MathUtils::ToParamsIndices(int32_t paramsLength, int32_t entriesNeeded,
                                                             int32_t partsPerEntry) {
    if (partsPerEntry <= 0 || entriesNeeded <= 0) {
        return std::vector<std::vector<int32_t>>(static_cast<size_t>(entriesNeeded < 0 ? 0 : entriesNeeded));
    }
    int32_t perEntryParts = 0;
    // Widened to 64 bits so that the product cannot overflow.
    if (paramsLength >= static_cast<int64_t>(entriesNeeded) * partsPerEntry) {
        perEntryParts = partsPerEntry;
    } else if (paramsLength > partsPerEntry) {
        // Sharing all parts costs partsPerEntry parameters, and making one part separate costs
        // entriesNeeded - 1 more. For the 4 parameters above that is (4 - 2) / 2 = 1 separate
        // part. A single entry cannot get here, so the divisor is at least 1.
        perEntryParts = (paramsLength - partsPerEntry) / (entriesNeeded - 1);
    }
    std::vector<std::vector<int32_t>> table(static_cast<size_t>(entriesNeeded),
                                            std::vector<int32_t>(static_cast<size_t>(partsPerEntry)));
    int32_t start = 0;
    for (int32_t part = 0; part < partsPerEntry; ++part) {
        bool perEntry = part < perEntryParts;
        for (int32_t entry = 0; entry < entriesNeeded; ++entry) {
            table[static_cast<size_t>(entry)][static_cast<size_t>(part)] = perEntry ? start + entry : start;
        }
        // A separate part uses up a block of entriesNeeded indices, a shared one just a single
        // index.
        start += perEntry ? entriesNeeded : 1;
    }
    return table;
}

}  // namespace game
