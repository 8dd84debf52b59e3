/*
 * Adds numeric summaries to a growable collection and builds on them a window that keeps only the
 * newest values. The four extreme-value queries share one scan in Get, while the averages are
 * built on GetSum. Comparison and arithmetic are left to a TypeInterface object, so the loops here
 * are the same for every element type. Results are worked out from the stored values on each call,
 * with no cache to keep in step. The window changes one decision only, ShouldExtend, where it
 * makes room instead of letting the storage grow.
 */
#pragma once
#include <memory>

#include "collections/List.h"
#include "engine/runtime/Numeric.h"
#include "foundation/TypeInterface.h"

namespace game {

// A growable collection that summarises its values through the element type's numeric interface.
template <class T>
class ArrayUtils::ClassTypeSmartCollectionNumeric : public ArrayUtils::ClassTypeSmartCollection<T> {
public:
    T GetMinimum() { return Get(Operation::Minimum); }
    T GetMaximum() { return Get(Operation::Maximum); }
    T GetSmallest() { return Get(Operation::Smallest); }  // smallest magnitude
    T GetLargest() { return Get(Operation::Largest); }    // largest magnitude
    T GetSum();
    float GetAverage();
    int32_t GetAverageAsInt();  // truncated toward zero

    // The comma operator finishes the add before the query runs, so the answer takes the new value
    // into account.
    T AddAndGetMinimum(const T& valueToAdd) { return (this->Add(valueToAdd), GetMinimum()); }
    T AddAndGetMaximum(const T& valueToAdd) { return (this->Add(valueToAdd), GetMaximum()); }
    T AddAndGetSmallest(const T& valueToAdd) { return (this->Add(valueToAdd), GetSmallest()); }
    T AddAndGetLargest(const T& valueToAdd) { return (this->Add(valueToAdd), GetLargest()); }
    T AddAndGetSum(const T& valueToAdd) { return (this->Add(valueToAdd), GetSum()); }
    float AddAndGetAverage(const T& valueToAdd) { return (this->Add(valueToAdd), GetAverage()); }

protected:
    ClassTypeSmartCollectionNumeric() = default;
    void PreInitialize() override { typeInterface = std::make_unique<TypeUtils::TypeInterface<T>>(); }

    std::unique_ptr<TypeUtils::TypeInterface<T>> typeInterface;

private:
    enum class Operation : int32_t { Minimum = 0, Maximum = 1, Smallest = 2, Largest = 3 };
    T Get(Operation goal);
    // Creates the interface on first use, so a summary also works where PreInitialize has not run
    // or a derived kind has replaced it.
    TypeUtils::TypeInterface<T>& Interface() {
        if (!typeInterface) {
            typeInterface = std::make_unique<TypeUtils::TypeInterface<T>>();
        }
        return *typeInterface;
    }
};

// A sliding window of fixed capacity (its starting size, at least 1): once full, every add
// pushes the oldest value out. Index 0 holds the oldest value.
template <class T>
class ArrayUtils::Buffer : public ArrayUtils::ClassTypeSmartCollectionNumeric<T> {
public:
    static constexpr const char* classCode = "BUFF";
    static constexpr const char* className = "Buffer";
    static constexpr bool startFull = false;

    explicit Buffer(int32_t startingSize) { InitializeBuffer(startingSize); }
    void Prepare() { this->TryInitialize(); }  // the window's storage now: the first adds allocate nothing

protected:
    Buffer() = default;  // for kinds that create what their hooks need before the set-up
    void InitializeBuffer(int32_t startingSize) {
        this->InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    // Moves every value one slot toward the front and refuses growth, so the add lands in the last slot.
    bool ShouldExtend() override {
        auto& storage = *this->values;
        // Front to back is the order that works, since each slot must be read before it is
        // overwritten: 4, 7, 9 becomes 7, 9, 9, and the add then replaces the last 9. Writing i +
        // 1 < size() rather than subtracting from the unsigned size also copes with empty storage.
        for (size_t i = 0; i + 1 < storage.size(); ++i) {
            storage[i] = storage[i + 1];
        }
        return false;
    }
};

// ---------------------------------------------------------------------------------------------

template <class T>
T ArrayUtils::ClassTypeSmartCollectionNumeric<T>::Get(Operation goal) {
    auto& numeric = Interface();
    // With no value to start from, the interface's sentinel is the answer. Callers that could
    // store that same value need IsEmpty to tell the two apart.
    if (this->IsEmpty()) {
        return numeric.GetSentinalValue();
    }
    T result = this->SlotOrDefault(0);
    for (int32_t i = 1; i <= this->LastIndex(); ++i) {
        const T candidate = this->SlotOrDefault(i);
        bool better = false;
        // For 3, -5, 2 the goals give minimum -5, maximum 3, smallest 2 and largest -5.
        switch (goal) {
            case Operation::Minimum:
                better = numeric.IsSmaller(candidate, result);
                break;
            case Operation::Maximum:
                better = numeric.IsLarger(candidate, result);
                break;
            case Operation::Smallest:
                better = numeric.IsAbsSmaller(candidate, result);
                break;
            case Operation::Largest:
                better = numeric.IsAbsLarger(candidate, result);
                break;
        }
        if (better) {
            result = candidate;
        }
    }
    return result;
}

template <class T>
T ArrayUtils::ClassTypeSmartCollectionNumeric<T>::GetSum() {
    auto& numeric = Interface();
    if (this->IsEmpty()) {
        return numeric.GetZeroValue();
    }
    T total = this->SlotOrDefault(0);
    for (int32_t i = 1; i <= this->LastIndex(); ++i) {
        // The running total stays in T, so the range and rounding of the element type apply to it
        // and to the average made from it.
        total = numeric.SumOf(total, this->SlotOrDefault(i));
    }
    return total;
}

template <class T>
float ArrayUtils::ClassTypeSmartCollectionNumeric<T>::GetAverage() {
    // Leaves before the division, whose divisor would be 0.
    if (this->IsEmpty()) {
        return 0.0f;
    }
    const T total = GetSum();
    return Interface().DivideByIntAsFloat(total, this->Length());
}

template <class T>
int32_t ArrayUtils::ClassTypeSmartCollectionNumeric<T>::GetAverageAsInt() {
    // Values -1, -2, -2 average about -1.67 and give -1.
    return engine::FloatToInt(GetAverage());
}

}  // namespace game
