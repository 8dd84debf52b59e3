#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Range.h"

// Sliding windows, running extremes and a stepped float (MathUtils::Buffer and friends).
namespace game::mathutils {

// A window of the last LengthMax values: fills from slot 0, then slides (slot 0 oldest).
class ClasstypeBuffers {
public:
    virtual ~ClasstypeBuffers() = default;

    void InitializeBuffer(int32_t length, bool clearCurrentValues);  // a length below 1 becomes 1
    void AppendTotalsAndFlags();
    void Clear();  // keeps the storage
    int32_t LastIndex() const { return NextFreeIndex - 1; }

    int32_t NextFreeIndex = 0;
    bool isFilled = false;
    bool hasMultipleValues = false;
    int32_t LengthMax = 0;
    int32_t TotalStored = 0;
    bool IsEmpty = true;

protected:
    static int32_t CorrectedLength(int32_t length) { return length < 1 ? 1 : length; }
    void KeepCountersWithinStorage();
};

class Buffer : public ClasstypeBuffers {
public:
    enum class Operation { Minimum = 0, Maximum = 1, Smallest = 2, Largest = 3, Average = 4 };

    explicit Buffer(int32_t length);
    void SetNew(int32_t newLength, bool clearCurrentValues);  // new zeroed storage; values dropped
    void Add(float value);
    float Get(Operation goal) const;  // -1 when empty
    float GetMinimum() const { return Get(Operation::Minimum); }
    float GetMaximum() const { return Get(Operation::Maximum); }
    float GetSmallest() const { return Get(Operation::Smallest); }  // the stored value, sign kept
    float GetLargest() const { return Get(Operation::Largest); }
    float GetAverage() const { return Get(Operation::Average); }  // over the slots in use
    float AddAndGetMinimum(float value);
    float AddAndGetMaximum(float value);
    float AddAndGetSmallest(float value);
    float AddAndGetLargest(float value);
    float AddAndGetAverage(float value);
    float GetLast() const;
    bool Contains(int32_t queryValue) const;  // approximately equal
    virtual std::string ToString() const;

    std::vector<float> array;
};

class BufferInt : public ClasstypeBuffers {
public:
    enum class Operation { Minimum = 0, Maximum = 1, Smallest = 2, Largest = 3 };

    explicit BufferInt(int32_t length);
    void SetNewLength(int32_t newLength, bool clearCurrentValues);
    void Add(int32_t value);
    int32_t Get(Operation goal) const;  // -1 when empty
    int32_t GetMinimum() const { return Get(Operation::Minimum); }
    int32_t GetMaximum() const { return Get(Operation::Maximum); }
    int32_t GetSmallest() const { return Get(Operation::Smallest); }
    int32_t GetLargest() const { return Get(Operation::Largest); }
    float GetAverage() const;
    int32_t AddAndGetMinimum(int32_t value);
    int32_t AddAndGetMaximum(int32_t value);
    int32_t AddAndGetSmallest(int32_t value);
    int32_t AddAndGetLargest(int32_t value);
    float AddAndGetAverage(int32_t value);
    int32_t GetLast() const;
    bool Contains(int32_t queryValue) const;
    virtual std::string ToString() const;

    std::vector<int32_t> array;
};

class RunningFloat {
public:
    explicit RunningFloat(bool minMode);
    bool CheckAgainst(float checkValue);  // true when it became the new result
    void Add(float newValue);

    bool minMode = false;
    bool firstValue = true;
    float result = -1.0f;
};

class RunningInt {
public:
    explicit RunningInt(bool minMode);
    bool CheckAgainst(int32_t checkValue);
    void Add(int32_t newValue);

    bool minMode = false;
    bool firstValue = true;
    int32_t result = -1;
};

// A float that advances by a fixed step inside a range, wrapping or bouncing at the ends.
class SteppedFloat {
public:
    static constexpr float defaultStepSize = 0.25f;

    SteppedFloat(float stepSize, float minValue, float maxValue);
    SteppedFloat(float stepSize, float minValue, float maxValue, bool reboundOffMax);
    void InitializeSteppedFloat(float stepSize, float minValue, float maxValue, bool reboundOffMax);
    float GetNext();

    float value = 0.0f;
    Range range{0.0f};
    float step = defaultStepSize;
    bool rebound = false;
};

}  // namespace game::mathutils
