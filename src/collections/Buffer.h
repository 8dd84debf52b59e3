#pragma once
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>

#include "collections/List.h"
#include "engine/runtime/Numeric.h"
#include "foundation/IntPair.h"
#include "framework/GameLog.h"

namespace game {

namespace collections_detail {

// The numeric interface of an element type: what the numeric collections need of it, by the
// kind of the type. Types of no supported kind answer neutral values.
template <class T>
class TypeInterface {
public:
    enum class StoredType : int32_t {
        Integer = 0,
        IntegerPair = 1,
        Float = 2,
        String = 3,
        Bool = 4,
        Null = 5
    };

    TypeInterface() {
        if constexpr (std::is_same_v<T, bool>) {
            storedType = StoredType::Bool;
        } else if constexpr (std::is_integral_v<T>) {
            storedType = StoredType::Integer;
        } else if constexpr (std::is_same_v<T, mathutils::IntPair>) {
            storedType = StoredType::IntegerPair;
        } else if constexpr (std::is_floating_point_v<T>) {
            storedType = StoredType::Float;
        } else if constexpr (std::is_same_v<T, std::string>) {
            storedType = StoredType::String;
        } else {
            storedType = StoredType::Null;
            GameLog::Log(
                "PCPM: ERROR: Attempt to create a NumericInterface of type '" + entry::TypeName<T>() +
                "'.   However, this specific type of NmericInterface which has not yet been configured");
        }
    }

    StoredType storedType = StoredType::Null;

    T GetZeroValue() const {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            return T{};
        } else if constexpr (std::is_arithmetic_v<T>) {
            return T(0);
        } else {
            return T{};
        }
    }
    T GetSentinalValue() const {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            return T{};
        } else if constexpr (std::is_arithmetic_v<T>) {
            return T(-1);
        } else if constexpr (std::is_same_v<T, mathutils::IntPair>) {
            return Pair(-1, -1);
        } else {
            return T{};
        }
    }
    T SumOf(const T& firstValue, const T& secondValue) const {
        if constexpr (std::is_same_v<T, bool>) {
            return firstValue && secondValue;
        } else if constexpr (std::is_integral_v<T>) {
            using U = std::make_unsigned_t<T>;
            return static_cast<T>(static_cast<U>(firstValue) + static_cast<U>(secondValue));
        } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, std::string>) {
            return firstValue + secondValue;
        } else if constexpr (std::is_same_v<T, mathutils::IntPair>) {
            return Pair(Wrap(firstValue.x, secondValue.x), Wrap(firstValue.y, secondValue.y));
        } else {
            return T{};
        }
    }
    float DivideByIntAsFloat(const T& dividee, int32_t divider) const {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            return 0.0f;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<float>(dividee) / static_cast<float>(divider);
        } else if constexpr (std::is_same_v<T, mathutils::IntPair>) {
            return (static_cast<float>(dividee.x) + static_cast<float>(dividee.y)) /
                   static_cast<float>(divider);
        } else {
            return 0.0f;
        }
    }
    bool IsSmaller(const T& a, const T& b) const { return Compare(a, b, false) < 0; }
    bool IsLarger(const T& a, const T& b) const { return Compare(a, b, false) > 0; }
    bool IsAbsSmaller(const T& a, const T& b) const { return Compare(a, b, true) < 0; }
    bool IsAbsLarger(const T& a, const T& b) const { return Compare(a, b, true) > 0; }

private:
    static int32_t Wrap(int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    }
    static T Pair(int32_t x, int32_t y) {
        T pair;
        pair.x = x;
        pair.y = y;
        return pair;
    }
    // -1, 0 or 1 by the kind's ordering; 0 for kinds without one (and for NaN).
    static int Compare(const T& a, const T& b, bool byMagnitude) {
        if constexpr (std::is_same_v<T, bool>) {
            return 0;
        } else if constexpr (std::is_arithmetic_v<T>) {
            const double x = byMagnitude ? std::fabs(static_cast<double>(a)) : static_cast<double>(a);
            const double y = byMagnitude ? std::fabs(static_cast<double>(b)) : static_cast<double>(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        } else if constexpr (std::is_same_v<T, mathutils::IntPair>) {
            const int64_t x = byMagnitude ? std::llabs(a.x) + std::llabs(a.y) : int64_t{a.x} + a.y;
            const int64_t y = byMagnitude ? std::llabs(b.x) + std::llabs(b.y) : int64_t{b.x} + b.y;
            return x < y ? -1 : (x > y ? 1 : 0);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
        } else {
            return 0;
        }
    }
};

}  // namespace collections_detail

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

    T AddAndGetMinimum(const T& valueToAdd) { return (this->Add(valueToAdd), GetMinimum()); }
    T AddAndGetMaximum(const T& valueToAdd) { return (this->Add(valueToAdd), GetMaximum()); }
    T AddAndGetSmallest(const T& valueToAdd) { return (this->Add(valueToAdd), GetSmallest()); }
    T AddAndGetLargest(const T& valueToAdd) { return (this->Add(valueToAdd), GetLargest()); }
    T AddAndGetSum(const T& valueToAdd) { return (this->Add(valueToAdd), GetSum()); }
    float AddAndGetAverage(const T& valueToAdd) { return (this->Add(valueToAdd), GetAverage()); }

protected:
    ClassTypeSmartCollectionNumeric() = default;
    void PreInitialize() override {
        typeInterface = std::make_unique<collections_detail::TypeInterface<T>>();
    }

    std::unique_ptr<collections_detail::TypeInterface<T>> typeInterface;

private:
    enum class Operation : int32_t { Minimum = 0, Maximum = 1, Smallest = 2, Largest = 3 };
    T Get(Operation goal);
    collections_detail::TypeInterface<T>& Interface() {
        if (!typeInterface) {
            typeInterface = std::make_unique<collections_detail::TypeInterface<T>>();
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

protected:
    Buffer() = default;  // for kinds that create what their hooks need before the set-up
    void InitializeBuffer(int32_t startingSize) {
        this->InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    // Moves every value one slot toward the front and refuses growth, so the add lands in the last slot.
    bool ShouldExtend() override {
        auto& storage = *this->values;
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
    if (this->IsEmpty()) {
        return numeric.GetSentinalValue();
    }
    T result = this->SlotOrDefault(0);
    for (int32_t i = 1; i <= this->LastIndex(); ++i) {
        const T candidate = this->SlotOrDefault(i);
        bool better = false;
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
        total = numeric.SumOf(total, this->SlotOrDefault(i));
    }
    return total;
}

template <class T>
float ArrayUtils::ClassTypeSmartCollectionNumeric<T>::GetAverage() {
    if (this->IsEmpty()) {
        return 0.0f;
    }
    const T total = GetSum();
    return Interface().DivideByIntAsFloat(total, this->Length());
}

template <class T>
int32_t ArrayUtils::ClassTypeSmartCollectionNumeric<T>::GetAverageAsInt() {
    return engine::FloatToInt(GetAverage());
}

}  // namespace game
