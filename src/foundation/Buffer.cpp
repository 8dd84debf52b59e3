/*
 * Keeps the latest values in fixed-length windows and answers extremes, averages and lookups over
 * them, beside running extremes and a stepped float that hold one current value. Both window
 * classes own their array but share counters and flags through a base: adding writes a slot and
 * advances the counters until the window is full, after which the slots move and the counters
 * stand still. Queries use the counters to tell how many slots count, so LengthMax has to agree
 * with the array's size.
 */
#include "foundation/Buffer.h"

#include <cmath>

#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "foundation/FloatCompare.h"
#include "foundation/GameLog.h"

namespace game::mathutils {

namespace {

// The scan of Get: ties keep the earlier slot.
template <class T, class Op>
T Scan(const std::vector<T>& slots, int32_t used, Op goal) {
    // Needs at least one slot in use; the callers return early for an empty buffer.
    T result = slots[0];
    for (int32_t i = 1; i < used; ++i) {
        T slot = slots[static_cast<size_t>(i)];
        switch (goal) {
            case Op::Minimum:
                if (slot < result) {
                    result = slot;
                }
                break;
            case Op::Maximum:
                if (slot > result) {
                    result = slot;
                }
                break;
            // Compares magnitudes but returns the signed value: of -7, 2 and 5, Smallest is 2 and
            // Largest is -7. The cast to double also lets the lowest int32_t have a magnitude,
            // which an int could not hold.
            case Op::Smallest:
                if (std::fabs(static_cast<double>(slot)) < std::fabs(static_cast<double>(result))) {
                    result = slot;
                }
                break;
            case Op::Largest:
                if (std::fabs(static_cast<double>(slot)) > std::fabs(static_cast<double>(result))) {
                    result = slot;
                }
                break;
            // Average is not a scan goal; Buffer::Get handles it before calling here.
            default:
                return slots[0];
        }
    }
    return result;
}

// Shifts every slot down by one and overwrites the last, so the cost grows with the length. With a
// single slot the loop does nothing and the value is simply replaced.
template <class T>
void Slide(std::vector<T>& slots, T value) {
    for (size_t i = 0; i + 1 < slots.size(); ++i) {
        slots[i] = slots[i + 1];
    }
    slots.back() = value;
}

// Fills the next free slot, or slides the window once the buffer is full.
template <class T>
void Append(ClasstypeBuffers& buffer, std::vector<T>& slots, T value) {
    // NextFreeIndex is a valid slot only while isFilled is false; once full it equals LengthMax,
    // one past the end.
    if (!buffer.isFilled) {
        slots[static_cast<size_t>(buffer.NextFreeIndex)] = value;
        buffer.AppendTotalsAndFlags();
        return;
    }
    Slide(slots, value);
}

}  // namespace

// ---- ClasstypeBuffers ----

void ClasstypeBuffers::InitializeBuffer(int32_t length, bool clearCurrentValues) {
    if (length < 1) {
        GameLog::Log("MTUT: CTBF: ERROR: attempt to create a buffer of length " + std::to_string(length) +
                     " - overriding to length of 1");
        length = 1;
    }
    // Takes the corrected length, the same one the callers size their array with through
    // CorrectedLength.
    LengthMax = length;
    if (clearCurrentValues) {
        Clear();
    }
    KeepCountersWithinStorage();
}

// Called once per value written to a free slot, after the write. NextFreeIndex and TotalStored
// move together, which lets the averages sum by one and divide by the other.
void ClasstypeBuffers::AppendTotalsAndFlags() {
    NextFreeIndex += 1;
    TotalStored += 1;
    if (NextFreeIndex >= LengthMax) {
        isFilled = true;
    }
    IsEmpty = false;
    if (TotalStored > 1) {
        hasMultipleValues = true;
    }
}

void ClasstypeBuffers::Clear() {
    NextFreeIndex = 0;
    TotalStored = 0;
    IsEmpty = true;
    isFilled = false;
    hasMultipleValues = false;
}

// Kept counters may point past a shorter new storage: such a buffer counts as full. A full
// buffer given a longer storage fills again, so its new values land in the slots it reads.
void ClasstypeBuffers::KeepCountersWithinStorage() {
    // Five stored values and a new length of 3 bring both counters to 3 and mark the buffer full.
    // Three values in a full buffer of 3 given length 5 leave the counters at 3 and clear
    // isFilled, so the next value goes to slot 3.
    if (NextFreeIndex > LengthMax) {
        NextFreeIndex = LengthMax;
    }
    if (TotalStored > LengthMax) {
        TotalStored = LengthMax;
    }
    isFilled = !IsEmpty && NextFreeIndex >= LengthMax;
}

// ---- Buffer ----

Buffer::Buffer(int32_t length) : array(static_cast<size_t>(CorrectedLength(length)), 0.0f) {
    InitializeBuffer(length, true);
}

void Buffer::SetNew(int32_t newLength, bool clearCurrentValues) {
    // The storage is replaced by zeros whatever the flag says; clearCurrentValues decides only
    // whether the counters restart.
    array.assign(static_cast<size_t>(CorrectedLength(newLength)), 0.0f);
    InitializeBuffer(newLength, clearCurrentValues);
}

void Buffer::Add(float value) {
    Append(*this, array, value);
}

float Buffer::Get(Operation goal) const {
    if (IsEmpty) {
        // A stored -1 gives the same result, so callers that may hold negative values need to
        // check IsEmpty first.
        return -1.0f;
    }
    if (!hasMultipleValues) {
        // A lone value sits in slot 0 and is the answer to every operation.
        return array[0];
    }
    if (goal == Operation::Average) {
        float sum = 0.0f;
        for (int32_t i = 0; i < NextFreeIndex; ++i) {
            sum += array[static_cast<size_t>(i)];
        }
        return sum / static_cast<float>(TotalStored);
    }
    return Scan(array, NextFreeIndex, goal);
}

// The value is stored before the query, so it takes part and the oldest may already be gone: a
// full window of 1 and 5 that receives 7 has minimum 5.
float Buffer::AddAndGetMinimum(float value) {
    Add(value);
    return GetMinimum();
}
float Buffer::AddAndGetMaximum(float value) {
    Add(value);
    return GetMaximum();
}
float Buffer::AddAndGetSmallest(float value) {
    Add(value);
    return GetSmallest();
}
float Buffer::AddAndGetLargest(float value) {
    Add(value);
    return GetLargest();
}
float Buffer::AddAndGetAverage(float value) {
    Add(value);
    return GetAverage();
}

float Buffer::GetLast() const {
    // Holds for a full window too: LastIndex is then the final slot, which is where Slide puts the
    // newest value.
    return IsEmpty ? -1.0f : array[static_cast<size_t>(LastIndex())];
}

bool Buffer::Contains(int32_t queryValue) const {
    if (IsEmpty) {
        return false;
    }
    for (int32_t i = 0; i <= LastIndex(); ++i) {
        // The query is converted to float, so integers beyond 2^24 may be rounded before they are
        // compared.
        if (Approximately(array[static_cast<size_t>(i)], static_cast<float>(queryValue))) {
            return true;
        }
    }
    return false;
}

std::string Buffer::ToString() const {
    if (IsEmpty) {
        return "Buffer: [empty]";
    }
    std::string text = "Buffer: [" + engine::ToString(array[0], "0.00");
    // Runs over the whole storage, not just the slots in use, and only the first value gets the
    // two-decimal format.
    for (size_t i = 1; i < array.size(); ++i) {
        text += ", " + engine::ToString(array[i]);
    }
    return text + "]";
}

// ---- BufferInt ----

BufferInt::BufferInt(int32_t length) : array(static_cast<size_t>(CorrectedLength(length)), 0) {
    InitializeBuffer(length, true);
}

void BufferInt::SetNewLength(int32_t newLength, bool clearCurrentValues) {
    array.assign(static_cast<size_t>(CorrectedLength(newLength)), 0);
    InitializeBuffer(newLength, clearCurrentValues);
}

void BufferInt::Add(int32_t value) {
    Append(*this, array, value);
}

int32_t BufferInt::Get(Operation goal) const {
    if (IsEmpty) {
        return -1;
    }
    if (!hasMultipleValues) {
        return array[0];
    }
    return Scan(array, NextFreeIndex, goal);
}

float BufferInt::GetAverage() const {
    if (IsEmpty) {
        return -1.0f;
    }
    if (!hasMultipleValues) {
        return static_cast<float>(array[0]);
    }
    int32_t sum = 0;
    for (int32_t i = 0; i <= LastIndex(); ++i) {
        sum = engine::WrapAdd(sum, array[static_cast<size_t>(i)]);
    }
    // Both sides are cast before dividing, which keeps the fraction: 1 and 2 average to 1.5.
    return static_cast<float>(sum) / static_cast<float>(TotalStored);
}

int32_t BufferInt::AddAndGetMinimum(int32_t value) {
    Add(value);
    return GetMinimum();
}
int32_t BufferInt::AddAndGetMaximum(int32_t value) {
    Add(value);
    return GetMaximum();
}
int32_t BufferInt::AddAndGetSmallest(int32_t value) {
    Add(value);
    return GetSmallest();
}
int32_t BufferInt::AddAndGetLargest(int32_t value) {
    Add(value);
    return GetLargest();
}
float BufferInt::AddAndGetAverage(int32_t value) {
    Add(value);
    return GetAverage();
}

int32_t BufferInt::GetLast() const {
    return IsEmpty ? -1 : array[static_cast<size_t>(LastIndex())];
}

bool BufferInt::Contains(int32_t queryValue) const {
    if (IsEmpty) {
        return false;
    }
    for (int32_t i = 0; i <= LastIndex(); ++i) {
        if (array[static_cast<size_t>(i)] == queryValue) {
            return true;
        }
    }
    return false;
}

std::string BufferInt::ToString() const {
    if (IsEmpty) {
        return "IntBuffer: [empty]";
    }
    std::string text = "IntBuffer: [";
    // Unused slots are listed as well: a new buffer of length 3 that received 4 prints "IntBuffer:
    // [4, 0, 0]".
    for (size_t i = 0; i < array.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += std::to_string(array[i]);
    }
    return text + "]";
}

// ---- running values ----

RunningFloat::RunningFloat(bool minMode) : minMode(minMode) {}

bool RunningFloat::CheckAgainst(float checkValue) {
    // The first value is accepted without a comparison, so the initial result of -1 never competes
    // with real values.
    if (firstValue) {
        firstValue = false;
        result = checkValue;
        return true;
    }
    // The comparison is strict, so a tie returns false: in min mode 5, 3, 3 gives true, true,
    // false.
    bool replaces = minMode ? checkValue < result : checkValue > result;
    if (replaces) {
        result = checkValue;
    }
    return replaces;
}

void RunningFloat::Add(float newValue) {
    CheckAgainst(newValue);
}

RunningInt::RunningInt(bool minMode) : minMode(minMode) {}

bool RunningInt::CheckAgainst(int32_t checkValue) {
    if (firstValue) {
        firstValue = false;
        result = checkValue;
        return true;
    }
    bool replaces = minMode ? checkValue < result : checkValue > result;
    if (replaces) {
        result = checkValue;
    }
    return replaces;
}

void RunningInt::Add(int32_t newValue) {
    CheckAgainst(newValue);
}

// ---- SteppedFloat ----

SteppedFloat::SteppedFloat(float stepSize, float minValue, float maxValue)
    : SteppedFloat(stepSize, minValue, maxValue, false) {}

SteppedFloat::SteppedFloat(float stepSize, float minValue, float maxValue, bool reboundOffMax) {
    InitializeSteppedFloat(stepSize, minValue, maxValue, reboundOffMax);
}

void SteppedFloat::InitializeSteppedFloat(float stepSize, float minValue, float maxValue,
                                          bool reboundOffMax) {
    range = Range(minValue, maxValue);
    value = range.Min;
    // The magnitude is compared, so a negative step gets the same test as a positive one.
    if (std::fabs(stepSize) > range.Distance()) {
        stepSize = range.Indexed(stepSize);
    }
    step = stepSize;
    rebound = reboundOffMax;
}

// Steps before returning, so the starting Min is not the first result: from 0 to 1 by 0.25, the
// first call gives 0.25.
float SteppedFloat::GetNext() {
    value += step;
    if (!range.ContainsNot(value)) {
        return value;
    }
    if (rebound) {
        value = range.Rebounded(value);
        // The step stays reversed for later calls, which walk the other way until the range is
        // left again.
        step = -step;
        return value;
    }
    value = range.Indexed(value);
    if (range.DoesNotBorder(value)) {
        value -= step;
    }
    return value;
}

}  // namespace game::mathutils
