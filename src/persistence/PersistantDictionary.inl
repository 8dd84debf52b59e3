// Template members of the persisted dictionary; included by PersistantDictionary.h only.
#pragma once
#include <utility>

#include "engine/runtime/Format.h"
#include "foundation/GameLog.h"

namespace game {

template <class TKey, class TValue>
int32_t PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::Count() {
    TryLoadValue();
    return KeysLength();
}

template <class TKey, class TValue>
TValue PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::GetValue(const TKey& key) {
    bool found = false;
    return GetValue(key, found);
}

// A damaged store may hold fewer values than keys: such a key answers the default.
template <class TKey, class TValue>
TValue PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::GetValue(const TKey& key,
                                                                                   bool& found) {
    int32_t index = -1;
    found = Find(key, index) && index < ValuesLength();
    return found ? GetValuesArray()[static_cast<size_t>(index)] : defaultValue;
}

template <class TKey, class TValue>
void PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::Set(const TKey& key,
                                                                            const TValue& value) {
    int32_t index = -1;
    if (!Find(key, index)) {
        Insert(key, value);
        return;
    }
    if (index < ValuesLength() && !AreEqual(GetValuesArray()[static_cast<size_t>(index)], value)) {
        SetValueAt(index, value);
    }
}

template <class TKey, class TValue>
void PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::Add(const TKey& key,
                                                                            const TValue& value) {
    if (!TryAdd(key, value)) {
        GameLog::Log(
            engine::Format("PSID: ERROR: Attempted to add duplicate key of {0} to Persistant.IntDict {1}\n"
                           "Current values are: {2}",
                           key, Name(), ToString()));
    }
}

template <class TKey, class TValue>
bool PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::TryAdd(const TKey& key,
                                                                               const TValue& value) {
    int32_t index = -1;
    if (Find(key, index)) {
        return false;
    }
    Insert(key, value);
    return true;
}

template <class TKey, class TValue>
TValue PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::Increment(const TKey& key,
                                                                                    const TValue& amount) {
    int32_t index = -1;
    if (Find(key, index)) {
        return AddToValueAt(index, amount);
    }
    Insert(key, amount);
    return amount;
}

template <class TKey, class TValue>
bool PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::ContainsKey(const TKey& key) {
    int32_t index = -1;
    return Find(key, index);
}

template <class TKey, class TValue>
bool PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::ContainsKey(const TKey& key,
                                                                                    int32_t& index) {
    return Find(key, index);
}

template <class TKey, class TValue>
bool PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::ContainsValue(const TValue& value) {
    int32_t index = -1;
    return ContainsValue(value, index);
}

template <class TKey, class TValue>
bool PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::ContainsValue(const TValue& value,
                                                                                      int32_t& index) {
    TryLoadValue();
    return FindValue(value, index);
}

template <class TKey, class TValue>
TKey PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::GetKeyAt(int32_t index) {
    if (!IsValidIndex(index)) {
        return TKey{};
    }
    return GetKeysArray()[static_cast<size_t>(index)];
}

template <class TKey, class TValue>
TValue PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::GetValueAt(int32_t index) {
    if (!IsValidIndex(index) || index >= ValuesLength()) {
        return defaultValue;
    }
    return GetValuesArray()[static_cast<size_t>(index)];
}

template <class TKey, class TValue>
std::vector<TKey> PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::Keys() {
    TryLoadValue();
    return GetKeysArray();
}

template <class TKey, class TValue>
std::vector<TValue> PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::Values() {
    TryLoadValue();
    return GetValuesArray();
}

// Sorts copies of both parts together and stores both, so keys and values never fall out of step.
template <class TKey, class TValue>
void PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::Sort(bool ascending) {
    int32_t count = Count();
    if (isSorted || count < 2 || ValuesLength() != count) {
        return;
    }
    std::vector<TKey> keys = GetKeysArray();
    std::vector<TValue> values = GetValuesArray();
    for (int32_t i = 0; i < count - 1; ++i) {
        for (int32_t j = 0; j < count - 1; ++j) {
            auto a = static_cast<size_t>(j);
            if (IsLess(keys[a], keys[a + 1]) != ascending) {
                std::swap(keys[a], keys[a + 1]);
                std::swap(values[a], values[a + 1]);
            }
        }
    }
    isSorted = true;
    SetKeysArray(keys);
    SetValuesArray(values);
}

template <class TKey, class TValue>
std::string PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::ToString() {
    int32_t count = Count();
    if (count == 0) {
        return "Empty";
    }
    std::string text;
    for (int32_t i = 0; i < count; ++i) {
        text += (i > 0 ? ", " : "") + GetEntryText(i);
    }
    return text;
}

template <class TKey, class TValue>
std::string PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::GetEntryText(int32_t index) {
    if (!IsValidIndex(index)) {
        return "Invalid";
    }
    return EntryText(GetKeyAt(index), GetValueAt(index));
}

template <class TKey, class TValue>
void PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::ConfigurePersistantDictionary(
    std::string_view key, std::string_view name, std::string_view ownerName, bool autoSortIn,
    TValue defaultValueIn, TValue incrementStepIn) {
    std::string displayName(name.empty() ? key : name);
    ConfigurePersistant(key, displayName, ownerName);
    std::string keyText(key);
    CreateArrays(keyText + std::string(keysSuffix), displayName + "'s Keys",
                 keyText + std::string(valuesSuffix), displayName + "'s Values");
    autoSort = autoSortIn;
    defaultValue = defaultValueIn;
    incrementStep = incrementStepIn;
}

template <class TKey, class TValue>
bool PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::Find(const TKey& key,
                                                                             int32_t& index) {
    TryLoadValue();
    return FindKey(key, index);
}

template <class TKey, class TValue>
void PersistantCollection::ClassTypePersistantDictionary<TKey, TValue>::Insert(const TKey& key,
                                                                               const TValue& value) {
    AppendEntry(key, value);
    isSorted = false;
    if (autoSort) {
        Sort();
    }
}

}  // namespace game
