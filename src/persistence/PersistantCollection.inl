// Template members of the persisted arrays; included by PersistantCollection.h only.
#pragma once
#include <utility>

#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "foundation/GameLog.h"
#include "persistence/SafePrefs.h"

namespace game {

template <class T>
typename PersistantCollection::ClassTypePersistantArray<T>::Values
PersistantCollection::ClassTypePersistantArray<T>::Get() {
    TryLoadValue();
    return values;
}

template <class T>
typename PersistantCollection::ClassTypePersistantArray<T>::Values
PersistantCollection::ClassTypePersistantArray<T>::Get(bool& requiredLoading) {
    requiredLoading = TryLoadValue();
    return values;
}

template <class T>
T PersistantCollection::ClassTypePersistantArray<T>::Get(int32_t index) {
    bool found = false;
    return Get(index, found);
}

template <class T>
T PersistantCollection::ClassTypePersistantArray<T>::Get(int32_t index, bool& found) {
    TryLoadValue();
    found = AdjustIndex(index);
    return found ? (*values)[static_cast<size_t>(index)] : GetInvalidValue();
}

template <class T>
bool PersistantCollection::ClassTypePersistantArray<T>::IsNull() {
    TryLoadValue();
    return values == nullptr;
}

template <class T>
bool PersistantCollection::ClassTypePersistantArray<T>::Contains(const T& value) {
    int32_t foundAtIndex = -1;
    return Contains(value, foundAtIndex);
}

template <class T>
bool PersistantCollection::ClassTypePersistantArray<T>::Contains(const T& value, int32_t& foundAtIndex) {
    TryLoadValue();
    foundAtIndex = -1;
    if (!values) {
        return false;
    }
    for (int32_t i = 0; i < length_; ++i) {
        if (IsEqualTo(value, i)) {
            foundAtIndex = i;
            return true;
        }
    }
    return false;
}

template <class T>
T PersistantCollection::ClassTypePersistantArray<T>::GetSum() {
    TryLoadValue();
    T sum = GetZeroValue();
    for (int32_t i = 0; values && i < length_; ++i) {
        sum = GetSummed(sum, i);
    }
    return sum;
}

template <class T>
float PersistantCollection::ClassTypePersistantArray<T>::GetAverage() {
    TryLoadValue();
    if (!values || length_ == 0) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (int32_t i = 0; i < length_; ++i) {
        sum += GetValueAsFloat(i);
    }
    return sum / static_cast<float>(length_);
}

template <class T>
int32_t PersistantCollection::ClassTypePersistantArray<T>::GetAverageInt() {
    return engine::FloatToInt(GetAverage());
}

template <class T>
std::string PersistantCollection::ClassTypePersistantArray<T>::ToString() {
    TryLoadValue();
    if (!values) {
        return "Null";
    }
    if (length_ == 0) {
        return "Empty";
    }
    std::string text;
    for (int32_t i = 0; i < length_; ++i) {
        text += (i > 0 ? ", " : "") + GetValueAsString(i, "");
    }
    return text;
}

template <class T>
std::string PersistantCollection::ClassTypePersistantArray<T>::ToString(int32_t index) {
    TryLoadValue();
    if (!values) {
        return "Null";
    }
    if (index < 0 || index >= length_) {
        return "Invalid";
    }
    return GetValueAsString(index, "");
}

template <class T>
void PersistantCollection::ClassTypePersistantArray<T>::Set(const std::vector<T>& newValues, bool force) {
    TryLoadValue();
    if (!force && static_cast<int32_t>(newValues.size()) == length_) {
        bool equal = true;
        for (int32_t i = 0; i < length_ && equal; ++i) {
            equal = values && IsEqualTo(newValues[static_cast<size_t>(i)], i);
        }
        if (equal) {
            return;
        }
    }
    values = std::make_shared<std::vector<T>>(newValues);
    length_ = static_cast<int32_t>(newValues.size());
    OnChanged();
}

template <class T>
bool PersistantCollection::ClassTypePersistantArray<T>::TrySet(int32_t index, const T& value) {
    TryLoadValue();
    if (!AdjustIndex(index)) {
        return false;
    }
    if (!IsEqualTo(value, index)) {
        (*values)[static_cast<size_t>(index)] = value;
        OnChanged();
    }
    return true;
}

template <class T>
T PersistantCollection::ClassTypePersistantArray<T>::Append(int32_t index, T amount) {
    T result = GetInvalidValue();
    TryAppend(index, amount, result);
    return result;
}

template <class T>
bool PersistantCollection::ClassTypePersistantArray<T>::TryAppend(int32_t index, T amount) {
    T result = GetInvalidValue();
    return TryAppend(index, amount, result);
}

template <class T>
bool PersistantCollection::ClassTypePersistantArray<T>::TryAppend(int32_t index, T amount, T& result) {
    TryLoadValue();
    if (!AdjustIndex(index)) {
        GameLog::Log("!4: " + engine::ToString(index));
        result = GetInvalidValue();
        return false;
    }
    result = AppendAt(index, amount);
    OnChanged();
    return true;
}

template <class T>
void PersistantCollection::ClassTypePersistantArray<T>::Push(const T& value) {
    TryLoadValue();
    if (!values) {
        Set(std::vector<T>{value});
        return;
    }
    int32_t n = length_ + 1;
    int32_t start = 0;
    if (maximumLength && *maximumLength < n) {
        start = n - *maximumLength;
        n = *maximumLength;
    }
    std::vector<T> next;
    next.reserve(static_cast<size_t>(n));
    for (int32_t i = start; i < length_; ++i) {
        next.push_back((*values)[static_cast<size_t>(i)]);
    }
    next.push_back(value);
    Set(next);
}

template <class T>
bool PersistantCollection::ClassTypePersistantArray<T>::TryPushNew(const T& value) {
    if (Contains(value)) {
        return false;
    }
    Push(value);
    return true;
}

template <class T>
bool PersistantCollection::ClassTypePersistantArray<T>::ContainsOrPush(const T& value) {
    int32_t foundAtIndex = -1;
    return ContainsOrPush(value, foundAtIndex);
}

template <class T>
bool PersistantCollection::ClassTypePersistantArray<T>::ContainsOrPush(const T& value,
                                                                       int32_t& foundAtIndex) {
    if (Contains(value, foundAtIndex)) {
        return true;
    }
    Push(value);
    return false;
}

// A bubble sort with a fixed number of passes, then stored.
template <class T>
void PersistantCollection::ClassTypePersistantArray<T>::Sort(bool ascending) {
    TryLoadValue();
    if (isSorted || !values || length_ < 2) {
        return;
    }
    for (int32_t pass = 0; pass < length_ - 1; ++pass) {
        for (int32_t a = 0; a < length_ - 1; ++a) {
            bool inOrder = !IsOutOfOrder(a);
            if (inOrder != ascending) {
                std::swap((*values)[static_cast<size_t>(a)], (*values)[static_cast<size_t>(a + 1)]);
            }
        }
    }
    isSorted = true;
    SaveValue();
}

template <class T>
void PersistantCollection::ClassTypePersistantArray<T>::Delete() {
    TryLoadValue();
    if (!values) {
        return;
    }
    for (int32_t i = 0; i < length_; ++i) {
        SafePrefs::DeleteKey(GetElementKey(i));
    }
    values.reset();
    length_ = 0;
    isSorted = false;
    SafePrefs::DeleteKey(storeKey());
}

// Elements first, the count last: a count never names elements that were not written.
template <class T>
void PersistantCollection::ClassTypePersistantArray<T>::WriteToStore() {
    if (!values) {
        return;
    }
    for (int32_t i = 0; i < length_; ++i) {
        WriteValueToStore(GetElementKey(i), i);
    }
    SafePrefs::SetInt(storeKey(), length_);
}

// A stored count below 1 reads as empty; one above the limit is refused before anything is allocated.
template <class T>
bool PersistantCollection::ClassTypePersistantArray<T>::ReadFromStore() {
    if (!SafePrefs::HasKey(storeKey())) {
        return false;
    }
    int32_t stored = SafePrefs::GetInt(storeKey());
    if (stored < 1) {
        length_ = values ? length_ : 0;
        return true;
    }
    if (stored > kMaximumStoredLength) {
        GameLog::Log(
            engine::Format("PSPA: ERROR: {0} holds a count of {1}, above the limit of {2}; read as empty",
                           Name(), stored, kMaximumStoredLength));
        return false;
    }
    if (!values || static_cast<int32_t>(values->size()) != stored) {
        values = std::make_shared<std::vector<T>>(static_cast<size_t>(stored));
    }
    length_ = stored;
    for (int32_t i = 0; i < length_; ++i) {
        ReadValueFromStore(GetElementKey(i), i);
    }
    return true;
}

template <class T>
void PersistantCollection::ClassTypePersistantArray<T>::ConfigurePersistantArray(
    std::string_view key, std::string_view name, std::string_view owner, bool autoSortIn,
    std::optional<int32_t> maximumLengthIn) {
    ConfigurePersistant(key, name, owner);
    if (autoSortIn && maximumLengthIn) {
        GameLog::Log(
            "PSPL: ERROR: Attempt to create an auto-sorted Persistant List WITH a maximum size - these two "
            "functions "
            "are incompatible.  Check logic that allowed the creation of this invalid listtype");
    }
    autoSort = autoSortIn;
    maximumLength = maximumLengthIn;
}

template <class T>
std::string PersistantCollection::ClassTypePersistantArray<T>::GetElementKey(int32_t index) const {
    return storeKey() + "[" + engine::ToString(index) + "]";
}

template <class T>
bool PersistantCollection::ClassTypePersistantArray<T>::AdjustIndex(int32_t& index) const {
    if (index < 0) {
        index = engine::WrapAdd(index, length_);
    }
    return values && index >= 0 && index < length_;
}

template <class T>
void PersistantCollection::ClassTypePersistantArray<T>::OnChanged() {
    isSorted = false;
    if (autoSort) {
        Sort(true);
    }
    SaveValue();
}

}  // namespace game
