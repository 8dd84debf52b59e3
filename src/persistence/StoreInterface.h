/*
 * Maps values of five types onto the entries SafePrefs can hold, one entry per index, or two for a
 * pair. The public methods build the exact key with ToKey and pass it to the private Valstore
 * methods, which choose their branch at compile time from storedType. Reading tests for presence
 * first, so an absent entry gives DefaultValue. The interface holds no copy of the stored values,
 * so callers pass in their own arrays where old values or lengths matter.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "collections/EntryTraits.h"
#include "engine/runtime/Format.h"
#include "foundation/IntPair.h"
#include "framework/GameLog.h"
#include "persistence/PersistantCollection.h"
#include "persistence/SafePrefs.h"

namespace game {

// Typed access to the store under one base key and under indexed keys (the key followed by the
// index with at least two digits: K00, K07, K100). Keeps nothing in memory but DefaultValue.
template <class T>
class PersistantCollection::StoreInterface {
public:
    // Used only to choose a branch at compile time; the number itself is not written to the store.
    // Null marks a type without a stored form.
    enum class StoredType : int32_t {
        Integer = 0,
        IntegerPair = 1,
        Float = 2,
        String = 3,
        Bool = 4,
        Null = 5
    };

    explicit StoreInterface(std::string_view storeKey) : key(storeKey) {}

    // Key and index are joined without a separator, so base keys must not differ only by trailing
    // digits: "K" at 100 and "K1" at 0 both give K100.
    static std::string ToKey(std::string_view baseKey, int32_t keyIndex) {
        return std::string(baseKey) + engine::ToString(keyIndex, indexFormat);
    }

    void Write(const T& value, int32_t keyIndex) const { WriteToValstore(ToKey(key, keyIndex), value); }
    T Read(int32_t keyIndex) const;  // DefaultValue when absent
    bool CanFind(int32_t keyIndex) const { return CanFindInValstore(ToKey(key, keyIndex)); }
    bool CanFind(int32_t keyIndex, T& foundValue) const;
    void Remove(int32_t keyIndex) const { RemoveFromValstore(ToKey(key, keyIndex)); }

    void WriteNew(const T& newValue, const std::vector<T>& oldValues, int32_t index) const;
    void RemoveAll(const std::vector<T>& values) const;
    void RemoveLast(int32_t totalToRemove, int32_t arrayLength) const;
    // Every slot takes the stored value, else the starting value of its index, else DefaultValue.
    std::vector<T>& ReadStartingValues(std::vector<T>& array, const std::vector<T>* startingValues) const;

    static constexpr std::string_view indexFormat = "D2";
    // The match is exact and nothing is converted: int64_t or double ends at Null, where reads and
    // writes only log an error. A new type needs a case here and a branch in both WriteToValstore
    // and ReadFromValstore.
    static constexpr StoredType storedType = std::is_same_v<T, int32_t>              ? StoredType::Integer
                                             : std::is_same_v<T, mathutils::IntPair> ? StoredType::IntegerPair
                                             : std::is_same_v<T, float>              ? StoredType::Float
                                             : std::is_same_v<T, std::string>        ? StoredType::String
                                             : std::is_same_v<T, bool>               ? StoredType::Bool
                                                                                     : StoredType::Null;

    // The two const members allow copies to be constructed but rule out assignment, so an
    // interface keeps its base key for life.
    const std::string key;
    const T DefaultValue{};

private:
    void WriteToValstore(const std::string& exactKey, const T& value) const;
    T ReadFromValstore(const std::string& exactKey, bool& wasFound) const;
    // A pair lives only under ".x" and ".y", so those entries decide its presence.
    bool CanFindInValstore(const std::string& exactKey) const;
    void RemoveFromValstore(const std::string& exactKey) const;
    void TryDebugError(std::string_view debugAction) const;
};

// ---------------------------------------------------------------------------------------------

template <class T>
T PersistantCollection::StoreInterface<T>::Read(int32_t keyIndex) const {
    bool wasFound = false;
    return ReadFromValstore(ToKey(key, keyIndex), wasFound);
}

// foundValue is overwritten in either case: when nothing is stored it receives DefaultValue, so a
// value the caller put there beforehand is lost.
template <class T>
bool PersistantCollection::StoreInterface<T>::CanFind(int32_t keyIndex, T& foundValue) const {
    bool wasFound = false;
    foundValue = ReadFromValstore(ToKey(key, keyIndex), wasFound);
    return wasFound;
}

// Compares with the caller's old array and not with the store, so oldValues must mirror what is
// stored. With {5, 7}, writing 7 at index 1 does nothing, while 7 at index 2 has no old value and
// is written.
template <class T>
void PersistantCollection::StoreInterface<T>::WriteNew(const T& newValue, const std::vector<T>& oldValues,
                                                       int32_t index) const {
    const bool hasOld = index >= 0 && static_cast<size_t>(index) < oldValues.size();
    if (hasOld && entry::Equals(oldValues[static_cast<size_t>(index)], newValue)) {
        return;
    }
    Write(newValue, index);
}

// Only the size of the array counts; its values are not looked at. Entries stored at or beyond
// that size stay.
template <class T>
void PersistantCollection::StoreInterface<T>::RemoveAll(const std::vector<T>& values) const {
    for (size_t k = 0; k < values.size(); ++k) {
        Remove(static_cast<int32_t>(k));
    }
}

// arrayLength is the length before the removal: 2 of 5 removes the indexes 3 and 4. totalToRemove
// must not exceed arrayLength, or k would start below zero.
template <class T>
void PersistantCollection::StoreInterface<T>::RemoveLast(int32_t totalToRemove, int32_t arrayLength) const {
    if (totalToRemove <= 0) {
        return;
    }
    for (int32_t k = arrayLength - totalToRemove; k < arrayLength; ++k) {
        Remove(k);
    }
}

// The caller sizes the array beforehand, and that size alone decides how many slots are read. With
// three slots, starting values {10, 20} and only 99 stored at index 1, the result is 10, 99 and
// DefaultValue.
template <class T>
std::vector<T>& PersistantCollection::StoreInterface<T>::ReadStartingValues(
    std::vector<T>& array, const std::vector<T>* startingValues) const {
    for (size_t k = 0; k < array.size(); ++k) {
        const int32_t index = static_cast<int32_t>(k);
        if (startingValues == nullptr) {
            array[k] = Read(index);
            continue;
        }
        T found{};
        // CanFind is needed here because Read answers DefaultValue both for an absent entry and
        // for a stored value equal to it, and only the first may take the starting value.
        if (CanFind(index, found)) {
            array[k] = found;
        } else if (k < startingValues->size()) {
            array[k] = (*startingValues)[k];
        } else {
            array[k] = DefaultValue;
        }
    }
    return array;
}

template <class T>
void PersistantCollection::StoreInterface<T>::WriteToValstore(const std::string& exactKey,
                                                              const T& value) const {
    // The branches must be if constexpr: those not chosen are dropped for this T, and value.x, for
    // one, would not compile for an int32_t.
    if constexpr (storedType == StoredType::Integer) {
        SafePrefs::SetInt(exactKey, value);
    } else if constexpr (storedType == StoredType::IntegerPair) {
        // A pair is two separate writes and this method does not group them; a caller that needs
        // them stored together opens an engine::StoreTransaction around the call.
        SafePrefs::SetInt(exactKey + ".x", value.x);
        SafePrefs::SetInt(exactKey + ".y", value.y);
    } else if constexpr (storedType == StoredType::Float) {
        SafePrefs::SetFloat(exactKey, value);
    } else if constexpr (storedType == StoredType::String) {
        SafePrefs::SetString(exactKey, value);
    } else if constexpr (storedType == StoredType::Bool) {
        SafePrefs::SetInt(exactKey, value ? 1 : 0);
    } else {
        (void)exactKey;
        (void)value;
        TryDebugError("write to");
    }
}

template <class T>
T PersistantCollection::StoreInterface<T>::ReadFromValstore(const std::string& exactKey,
                                                            bool& wasFound) const {
    wasFound = CanFindInValstore(exactKey);
    // Returning here keeps an absent entry apart from the getters' own fallbacks of 0 and empty
    // text, and wasFound tells the caller which case it was.
    if (!wasFound) {
        return DefaultValue;
    }
    if constexpr (storedType == StoredType::Integer) {
        return SafePrefs::GetInt(exactKey);
    } else if constexpr (storedType == StoredType::IntegerPair) {
        return mathutils::IntPair(SafePrefs::GetInt(exactKey + ".x"), SafePrefs::GetInt(exactKey + ".y"));
    } else if constexpr (storedType == StoredType::Float) {
        return SafePrefs::GetFloat(exactKey);
    } else if constexpr (storedType == StoredType::String) {
        return SafePrefs::GetString(exactKey);
    } else if constexpr (storedType == StoredType::Bool) {
        // Mirrors the 1 or 0 of WriteToValstore. Only 1 reads as true, so an entry holding 2 gives
        // false.
        return SafePrefs::GetInt(exactKey) == 1;
    } else {
        TryDebugError("read from");
        return T{};
    }
}

template <class T>
bool PersistantCollection::StoreInterface<T>::CanFindInValstore(const std::string& exactKey) const {
    if constexpr (storedType == StoredType::IntegerPair) {
        return SafePrefs::HasKey(exactKey + ".x");
    } else {
        return SafePrefs::HasKey(exactKey);
    }
}

template <class T>
void PersistantCollection::StoreInterface<T>::RemoveFromValstore(const std::string& exactKey) const {
    // Both halves are deleted without asking first, so that a lone ".x" or ".y" does not stay
    // behind.
    if constexpr (storedType == StoredType::IntegerPair) {
        SafePrefs::DeleteKey(exactKey + ".x");
        SafePrefs::DeleteKey(exactKey + ".y");
    } else if (CanFindInValstore(exactKey)) {
        SafePrefs::DeleteKey(exactKey);
    }
}

// Logs and returns, so a type without a stored form does not stop the program. The message names
// the base key, without the index.
template <class T>
void PersistantCollection::StoreInterface<T>::TryDebugError(std::string_view debugAction) const {
    GameLog::Log(engine::Format(
        "PCPM: ERROR: Attempt to {0} a PlayerPrefsInterface of type '{1}' for Persistant variable with a "
        "Valstore key of '{2}'.   However, this specific type of PlayerPrefsInterface which has not yet "
        "been configured",
        debugAction, entry::TypeName<T>(), key));
}

}  // namespace game
