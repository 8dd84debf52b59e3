/*
 * Turns floats, vectors and optional parts into small integer tuples, compares and prints them,
 * and keeps a list of floats sorted while remembering the order they came in. Float and vector
 * constructors pass each component through MathUtils::Floored, while comparison with a vector goes
 * the other way and tests the integers as floats, approximately. The static Equals forms forward
 * to the member forms. In IntFloatSort, lastIndex_ marks the last slot in use: Add moves it up,
 * Clear puts it back to -1, and the readers stop at it, so slots beyond it can hold old entries.
 */
#include "foundation/IntPair.h"

#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "foundation/FloatCompare.h"
#include "foundation/MathUtils.h"

namespace game::mathutils {

namespace {
// Upper-case NULL stands for one absent component; the nullable ToString methods answer Null only
// when no component is present.
std::string NullableText(const std::optional<int32_t>& value) {
    return value.has_value() ? std::to_string(*value) : std::string("NULL");
}
}  // namespace

// ---- IntPair ----

IntPair::IntPair(int32_t x) : x(x), y(0) {}
IntPair::IntPair(int32_t x, int32_t y) : x(x), y(y) {}
// Floored is not std::floor on whole negatives: by the rule in MathUtils.h (2.0f, -2.0f) becomes
// (2, -3).
IntPair::IntPair(float x, float y) : x(MathUtils::Floored(x)), y(MathUtils::Floored(y)) {}

IntPair::IntPair(engine::Vector2 xy) : IntPair(xy.x, xy.y) {}
IntPair::IntPair(engine::Vector3 xy) : IntPair(xy.x, xy.y) {}
engine::Vector2 IntPair::ToVector() const {
    return engine::Vector2(static_cast<float>(x), static_cast<float>(y));
}
bool IntPair::Equals(engine::Vector2 xy) const {
    // A float holds every whole number exactly only up to 16777216, so beyond that neighbouring
    // coordinates can turn into the same float and compare equal.
    return Approximately(static_cast<float>(x), xy.x) && Approximately(static_cast<float>(y), xy.y);
}
bool IntPair::Equals(IntPair intPair, engine::Vector2 xy) {
    return intPair.Equals(xy);
}
bool IntPair::Equals(IntPair intPair, engine::Vector3 xyz) {
    return intPair.Equals(engine::Vector2(xyz.x, xyz.y));
}

int32_t IntPair::Product() const {
    return engine::WrapMul(x, y);
}
IntPair IntPair::Zero() {
    return IntPair(0, 0);
}
IntPair IntPair::One() {
    return IntPair(1, 1);
}

bool IntPair::Equals(IntPair otherIntPair) const {
    return x == otherIntPair.x && y == otherIntPair.y;
}
bool IntPair::Equals(int32_t x) const {
    return this->x == x;
}
bool IntPair::Equals(int32_t x, int32_t y) const {
    return this->x == x && this->y == y;
}
std::vector<int32_t> IntPair::ToArray() const {
    return {x, y};
}

bool IntPair::AreEqual(IntPair first, IntPair second) {
    return first.Equals(second);
}
bool IntPair::AreNotEqual(IntPair first, IntPair second) {
    return first.x != second.x || first.y != second.y;
}
bool IntPair::Equals(IntPair intPair, int32_t x) {
    return intPair.Equals(x);
}
bool IntPair::Equals(IntPair intPair, int32_t x, int32_t y) {
    return intPair.Equals(x, y);
}

std::string IntPair::ToString() const {
    return std::to_string(x) + ", " + std::to_string(y);
}

// ---- IntTrio ----

IntTrio::IntTrio(int32_t x) : x(x) {}
IntTrio::IntTrio(int32_t x, int32_t y) : x(x), y(y) {}
IntTrio::IntTrio(int32_t x, int32_t y, int32_t z) : x(x), y(y), z(z) {}
IntTrio::IntTrio(const std::vector<int32_t>& xyz) {
    // Checked before the reads because operator[] does no bounds check. Elements after the third
    // are ignored.
    if (xyz.size() < 3) {
        throw engine::IndexOutOfRangeException();
    }
    x = xyz[0];
    y = xyz[1];
    z = xyz[2];
}
IntTrio::IntTrio(float x, float y, float z)
    : x(MathUtils::Floored(x)), y(MathUtils::Floored(y)), z(MathUtils::Floored(z)) {}

IntTrio::IntTrio(engine::Vector3 xyz) : IntTrio(xyz.x, xyz.y, xyz.z) {}
engine::Vector3 IntTrio::ToVector() const {
    return engine::Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}
bool IntTrio::Equals(engine::Vector2 xy) const {
    return Approximately(static_cast<float>(x), xy.x) && Approximately(static_cast<float>(y), xy.y);
}
bool IntTrio::Equals(engine::Vector3 xyz) const {
    return Approximately(static_cast<float>(x), xyz.x) && Approximately(static_cast<float>(y), xyz.y) &&
           Approximately(static_cast<float>(z), xyz.z);
}
bool IntTrio::Equals(IntTrio intTrio, engine::Vector2 xy) {
    return intTrio.Equals(xy);
}
bool IntTrio::Equals(IntTrio intTrio, engine::Vector3 xyz) {
    return intTrio.Equals(xyz);
}

IntTrio IntTrio::One() {
    return IntTrio(1, 1, 1);
}
IntTrio IntTrio::Zero() {
    return IntTrio(0, 0, 0);
}
int32_t IntTrio::Product() const {
    // The wrap happens after the first product: with x and y at 65536 that is already 0, and z no
    // longer matters.
    return engine::WrapMul(engine::WrapMul(x, y), z);
}

bool IntTrio::Equals(IntTrio otherIntTrio) const {
    return Equals(otherIntTrio.x, otherIntTrio.y, otherIntTrio.z);
}
bool IntTrio::Equals(int32_t x) const {
    return this->x == x;
}
bool IntTrio::Equals(int32_t x, int32_t y) const {
    return this->x == x && this->y == y;
}
bool IntTrio::Equals(int32_t x, int32_t y, int32_t z) const {
    return this->x == x && this->y == y && this->z == z;
}
std::vector<int32_t> IntTrio::ToArray() const {
    return {x, y, z};
}

bool IntTrio::AreEqual(IntTrio first, IntTrio second) {
    return first.Equals(second);
}
bool IntTrio::AreNotEqual(IntTrio first, IntTrio second) {
    return !first.Equals(second);
}
bool IntTrio::Equals(IntTrio intTrio, int32_t x) {
    return intTrio.Equals(x);
}
bool IntTrio::Equals(IntTrio intTrio, int32_t x, int32_t y) {
    return intTrio.Equals(x, y);
}
bool IntTrio::Equals(IntTrio intTrio, int32_t x, int32_t y, int32_t z) {
    return intTrio.Equals(x, y, z);
}

std::string IntTrio::ToString() const {
    return std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z);
}

// ---- IntPairNullable ----

IntPairNullable::IntPairNullable(int32_t x) : nullableX(x) {}
IntPairNullable::IntPairNullable(int32_t x, int32_t y) : nullableX(x), nullableY(y) {}
IntPairNullable::IntPairNullable(std::optional<int32_t> x) : nullableX(x) {}
IntPairNullable::IntPairNullable(std::optional<int32_t> x, std::optional<int32_t> y)
    : nullableX(x), nullableY(y) {}

int32_t IntPairNullable::x() const {
    return nullableX.value_or(0);
}
int32_t IntPairNullable::y() const {
    return nullableY.value_or(0);
}
void IntPairNullable::SetX(int32_t value) {
    nullableX = value;
}
void IntPairNullable::SetY(int32_t value) {
    nullableY = value;
}

std::string IntPairNullable::ToString() const {
    if (HasNoValues()) {
        return "Null";
    }
    return NullableText(nullableX) + ", " + NullableText(nullableY);
}

// ---- NIntTrio ----

NIntTrio::NIntTrio(int32_t x) : nullableX(x) {}
NIntTrio::NIntTrio(int32_t x, int32_t y) : nullableX(x), nullableY(y) {}
NIntTrio::NIntTrio(int32_t x, int32_t y, int32_t z) : nullableX(x), nullableY(y), nullableZ(z) {}

int32_t NIntTrio::x() const {
    return nullableX.value_or(0);
}
int32_t NIntTrio::y() const {
    return nullableY.value_or(0);
}
int32_t NIntTrio::z() const {
    return nullableZ.value_or(0);
}
void NIntTrio::SetX(int32_t value) {
    nullableX = value;
}
void NIntTrio::SetY(int32_t value) {
    nullableY = value;
}
void NIntTrio::SetZ(int32_t value) {
    nullableZ = value;
}

std::string NIntTrio::ToString() const {
    if (IsNull()) {
        return "Null";
    }
    return NullableText(nullableX) + ", " + NullableText(nullableY) + ", " + NullableText(nullableZ);
}

// ---- IntFloat ----

IntFloat::IntFloat(int32_t intValue) : intValue(intValue) {}
IntFloat::IntFloat(int32_t intValue, float floatValue) : intValue(intValue), floatValue(floatValue) {}

std::string IntFloat::ToString() const {
    return engine::Format("{0}, {1}", intValue, floatValue);
}

// ---- IntFloatSort ----

IntFloatSort::IntFloatSort(int32_t length)
    : Length(length), sortedArray(static_cast<size_t>(length < 0 ? 0 : length)) {}

// Sizes the list to the input, so it is full afterwards and a further Add throws until Clear. The
// input needs no order: {3, 1, 2} leaves the tags 1, 2, 0, the positions of the values from
// smallest to largest.
IntFloatSort::IntFloatSort(const std::vector<float>& orderedFloatValues)
    : IntFloatSort(static_cast<int32_t>(orderedFloatValues.size())) {
    for (float value : orderedFloatValues) {
        Add(value);
    }
    IsEmpty = false;
}

// Appends, then one backward pass of neighbour swaps places the new entry; equal floats never
// pass each other, so ties keep their insertion order.
void IntFloatSort::Add(float nextFloat) {
    int32_t next = lastIndex_ + 1;
    // SetLastIndex takes any int, so next can be negative; a cast to size_t would turn that into a
    // huge index.
    if (next < 0 || static_cast<size_t>(next) >= sortedArray.size()) {
        throw engine::IndexOutOfRangeException();
    }
    lastIndex_ = next;
    // The slot number before sorting becomes the tag, which makes it the entry's insertion number
    // counted from 0.
    sortedArray[static_cast<size_t>(next)] = IntFloat(next, nextFloat);
    // Runs down to the front even after the entry has settled: the part below is already sorted,
    // so the remaining comparisons swap nothing. A NaN never compares as larger or smaller, so no
    // swap moves past one.
    for (int32_t k = lastIndex_; k >= 1; --k) {
        IntFloat& before = sortedArray[static_cast<size_t>(k - 1)];
        IntFloat& after = sortedArray[static_cast<size_t>(k)];
        if (before.floatValue > after.floatValue) {
            std::swap(before, after);
        }
    }
    IsEmpty = false;
}

// index is a rank, not an insertion number: [0] gives the tag of the smallest float. Tags start at
// 0, so -1 cannot be mistaken for one.
int32_t IntFloatSort::operator[](int32_t index) const {
    if (!ContainsIndex(index)) {
        return -1;
    }
    return sortedArray[static_cast<size_t>(index)].intValue;
}

bool IntFloatSort::ContainsIndex(int32_t queryIndex) const {
    // lastIndex_ can be set past the array through SetLastIndex, hence the further test against
    // the real size.
    return queryIndex >= 0 && queryIndex <= lastIndex_ &&
           static_cast<size_t>(queryIndex) < sortedArray.size();
}

void IntFloatSort::Clear() {
    // The old entries stay in the array and the capacity is unchanged; the next Add overwrites
    // slot 0 and its tag starts from 0 again.
    lastIndex_ = -1;
    IsEmpty = true;
}

std::vector<int32_t> IntFloatSort::GetAsArray() const {
    std::vector<int32_t> result;
    for (int32_t i = 0; ContainsIndex(i); ++i) {
        result.push_back(sortedArray[static_cast<size_t>(i)].intValue);
    }
    return result;
}

std::string IntFloatSort::ToString() const {
    // An entry's own text also contains a comma and a space, so the default spacer gives one flat
    // run; pass another spacer to tell the entries apart.
    return ToString(", ");
}

std::string IntFloatSort::ToString(std::string_view elementSpacer) const {
    // With slot 0 out of reach the loop below would add nothing and the answer would be an empty
    // string.
    if (!ContainsIndex(0)) {
        return "Null";
    }
    std::string text;
    for (int32_t i = 0; ContainsIndex(i); ++i) {
        if (i > 0) {
            text += elementSpacer;
        }
        text += sortedArray[static_cast<size_t>(i)].ToString();
    }
    return text;
}

}  // namespace game::mathutils
