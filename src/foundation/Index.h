#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Range.h"

// A cyclic position over Min..Max, both ends included (MathUtils::Index).
namespace game::mathutils {

// An index over a single position (Index(1)) is not valid: it never moves and its movers
// answer false or -1. Callers must not index an array with that -1.
class Index : public RangeInt {
public:
    explicit Index(int32_t arrayLength);
    Index(int32_t arrayLength, int32_t startAt);
    Index(int32_t minIndex, int32_t maxIndex, int32_t startAt);
    template <class T>
    explicit Index(const std::vector<T>* array, int32_t startAt = 0)
        : Index(array == nullptr ? 0 : static_cast<int32_t>(array->size()), startAt) {}

    void InitializeIndex(int32_t min, int32_t max, int32_t startAt);

    bool Append();
    bool Descend();
    bool Append(int32_t by);
    bool Descend(int32_t by);
    bool ShiftIndex(int32_t by);
    int32_t GetAppended();  // the new Value, or -1 when not valid
    int32_t GetNext();
    int32_t GetDescended();
    int32_t GetPrevious();
    int32_t GetAppended(int32_t by);
    int32_t ShiftedIndex(int32_t by);
    int32_t GetDescended(int32_t by);
    bool Set(const Index& to);  // true when the target lay within; else it is wrapped in
    bool Set(int32_t to);
    bool Set(std::optional<int32_t> to);  // an absent target throws InvalidOperationException
    void Reset();
    int32_t Indexed(int32_t value) const override;
    bool IsntValid() const { return !IsValid; }
    std::string ToString() const override;

    int32_t startingValue = 0;
    int32_t Value = 0;  // assigning it directly does not wrap
    bool IsValid = false;

private:
    bool Move(int32_t by);
};

}  // namespace game::mathutils
