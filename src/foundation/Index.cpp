/*
 * Keeps an integer position inside Min..Max and wraps it round at either end. The constructors
 * lead into InitializeIndex, which sets the range, the validity flag and the start; the stepping
 * methods lead into Move, which refuses to act while IsValid is false. Set and Reset do not look
 * at that flag and fold a target outside the range back in.
 */
#include "foundation/Index.h"

#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Numeric.h"
#include "foundation/MathUtils.h"

namespace game::mathutils {

Index::Index(int32_t arrayLength) : Index(0, engine::WrapSub(arrayLength, 1), 0) {}
Index::Index(int32_t arrayLength, int32_t startAt) : Index(0, engine::WrapSub(arrayLength, 1), startAt) {}
Index::Index(int32_t minIndex, int32_t maxIndex, int32_t startAt) {
    InitializeIndex(minIndex, maxIndex, startAt);
}

void Index::InitializeIndex(int32_t min, int32_t max, int32_t startAt) {
    InitializeIntRange(min, max, true);
    // An array length of 1 gives max 0 and a length of 0 gives max -1, so both fail the max >= 1
    // test and Move then refuses.
    IsValid = max >= min && max >= 1 && min >= 0;
    startingValue = startAt;
    Value = HasWithin(startAt) ? startAt : Indexed(startAt);
}

bool Index::Move(int32_t by) {
    if (!IsValid) {
        return false;
    }
    Value = Indexed(engine::WrapAdd(Value, by));
    return true;
}

bool Index::Append() {
    return Move(1);
}
bool Index::Descend() {
    return Move(-1);
}
bool Index::Append(int32_t by) {
    return Move(by);
}
bool Index::Descend(int32_t by) {
    return Move(engine::WrapNeg(by));
}
bool Index::ShiftIndex(int32_t by) {
    return Append(by);
}
// Moves first and then reads Value, so two calls advance two positions.
int32_t Index::GetAppended() {
    return Append() ? Value : -1;
}
int32_t Index::GetNext() {
    return GetAppended();
}
int32_t Index::GetDescended() {
    return Descend() ? Value : -1;
}
int32_t Index::GetPrevious() {
    return GetDescended();
}
int32_t Index::GetAppended(int32_t by) {
    return Append(by) ? Value : -1;
}
int32_t Index::ShiftedIndex(int32_t by) {
    return GetAppended(by);
}
int32_t Index::GetDescended(int32_t by) {
    return Descend(by) ? Value : -1;
}

bool Index::Set(const Index& to) {
    return Set(to.Value);
}

bool Index::Set(int32_t to) {
    if (HasWithin(to)) {
        Value = to;
        return true;
    }
    Value = Indexed(to);
    return false;
}

bool Index::Set(std::optional<int32_t> to) {
    if (!to.has_value()) {
        throw engine::InvalidOperationException("Nullable object must have a value.");
    }
    return Set(*to);
}

void Index::Reset() {
    // The kept start and the bounds are both read now, so a startingValue assigned after
    // construction counts.
    Value = HasWithin(startingValue) ? startingValue : Indexed(startingValue);
}

int32_t Index::Indexed(int32_t value) const {
    return MathUtils::Indexed(value, Min, Max);
}

std::string Index::ToString() const {
    return std::to_string(Value);
}

}  // namespace game::mathutils
