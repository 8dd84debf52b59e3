#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/runtime/Format.h"
#include "foundation/TypeInterface.h"
#include "persistence/SafePrefs.h"

namespace game {

// Keeps values of Type in the key/value store through SafePrefs under a base key, an indexed
// key (key + index as "D2") or a postfixed key. Nothing is cached: every read and write goes
// to the store. A pair lives in two entries, key + ".x" and key + ".y".
template <class Type>
class PlayerPrefsInterface : public TypeUtils::TypeInterface<Type> {
    using Base = TypeUtils::TypeInterface<Type>;
    using StoredType = typename Base::StoredType;

public:
    static constexpr const char* indexFormat = "D2";

    explicit PlayerPrefsInterface(std::string playerPrefsKey);
    PlayerPrefsInterface(std::string playerPrefsKey, Type startingValue);

    const Type& DefaultValue() const { return defaultValue_; }
    const std::string& Key() const { return key; }
    // Public so that owners and their tests can name the exact entries a value lives in.
    static std::string ToKey(const std::string& baseKey, std::string_view keyPostfix) {
        return baseKey + std::string(keyPostfix);
    }
    static std::string ToKey(const std::string& baseKey, int32_t keyIndex) {
        return baseKey + engine::ToString(keyIndex, indexFormat);
    }

    void Write(const Type& value) { WriteToValstore(key, value); }
    void Write(const Type& value, int32_t keyIndex) { WriteToValstore(ToKey(key, keyIndex), value); }
    void Write(const Type& value, std::string_view keyPostfix) {
        WriteToValstore(ToKey(key, keyPostfix), value);
    }
    void Remove() { RemoveFromValstore(key); }
    void Remove(int32_t keyIndex) { RemoveFromValstore(ToKey(key, keyIndex)); }
    void Remove(std::string_view keyPostfix) { RemoveFromValstore(ToKey(key, keyPostfix)); }
    bool CanFind() const { return CanFindInValstore(key); }
    bool CanFind(int32_t keyIndex) const { return CanFindInValstore(ToKey(key, keyIndex)); }
    bool CanFind(std::string_view keyPostfix) const { return CanFindInValstore(ToKey(key, keyPostfix)); }
    // For an int Type a bare int argument is the index; pass std::ref(value) for the found value.
    bool CanFind(Type& foundValue) const requires(!std::is_same_v<Type, int32_t>) {
        return CanFindInValstore(key, foundValue);
    }
    bool CanFind(std::reference_wrapper<Type> foundValue) const {
        return CanFindInValstore(key, foundValue.get());
    }
    bool CanFind(int32_t keyIndex, Type& foundValue) const {
        return CanFindInValstore(ToKey(key, keyIndex), foundValue);
    }
    bool CanFind(std::string_view keyPostfix, Type& foundValue) const {
        return CanFindInValstore(ToKey(key, keyPostfix), foundValue);
    }
    Type Read() const { return ReadFromValstore(key); }
    Type Read(int32_t keyIndex) const { return ReadFromValstore(ToKey(key, keyIndex)); }
    Type Read(std::string_view keyPostfix) const { return ReadFromValstore(ToKey(key, keyPostfix)); }

    void Write(const std::vector<Type>& values, int32_t firstIndex);
    void WriteNew(const Type& newValue, const std::vector<Type>& oldValues, int32_t index);
    void RemoveAll(int32_t arrayLength);
    void RemoveAll(const std::vector<Type>& values) { RemoveAll(static_cast<int32_t>(values.size())); }
    void RemoveFirst(int32_t totalToRemove) { RemoveAll(totalToRemove); }
    void RemoveLast(int32_t totalToRemove, int32_t arrayLength);
    // Stored values where present, else the starting value of that index, else the default.
    std::vector<Type>& ReadStartingValues(std::vector<Type>& array,
                                          const std::vector<Type>* startingValues) const;

protected:
    void TryDebugError(std::string_view debugAction) const override;

private:
    void ConfigurePlayerPrefsInterface(std::string playerPrefsKey, Type startingValue);
    void WriteToValstore(const std::string& playerPrefsKey, const Type& value) const;
    Type ReadFromValstore(const std::string& playerPrefsKey, bool& wasFound) const;
    Type ReadFromValstore(const std::string& playerPrefsKey) const;
    bool CanFindInValstore(const std::string& playerPrefsKey) const;
    bool CanFindInValstore(const std::string& playerPrefsKey, Type& foundValue) const;
    void RemoveFromValstore(const std::string& playerPrefsKey) const;
    template <class NewType>
    static NewType ConvertTo(const Type& value) {
        return TypeUtils::Convert<NewType>(value);
    }
    template <class OldType>
    static Type ConvertFrom(const OldType& value) {
        return TypeUtils::Convert<Type>(value);
    }

    std::string key;
    Type defaultValue_{};
};

template <class Type>
PlayerPrefsInterface<Type>::PlayerPrefsInterface(std::string playerPrefsKey)
    : Base(typename Base::Deferred{}) {
    this->StoreType();  // before the key is set, so a failure names an empty key
    ConfigurePlayerPrefsInterface(std::move(playerPrefsKey), Type{});
}

template <class Type>
PlayerPrefsInterface<Type>::PlayerPrefsInterface(std::string playerPrefsKey, Type startingValue)
    : Base(typename Base::Deferred{}) {
    this->StoreType();
    ConfigurePlayerPrefsInterface(std::move(playerPrefsKey), std::move(startingValue));
}

template <class Type>
void PlayerPrefsInterface<Type>::ConfigurePlayerPrefsInterface(std::string playerPrefsKey,
                                                               Type startingValue) {
    key = std::move(playerPrefsKey);
    defaultValue_ = std::move(startingValue);
}

template <class Type>
void PlayerPrefsInterface<Type>::TryDebugError(std::string_view debugAction) const {
    GameLog::Log(
        engine::Format("PCPM: ERROR: Attempt to {0} a PlayerPrefsInterface of type '{1}' for Persistant "
                       "variable with a Valstore "
                       "key of '{2}'.   However, this specific type of PlayerPrefsInterface which has not "
                       "yet been configured",
                       debugAction, TypeUtils::TypeName(typeid(Type)), key));
}

template <class Type>
void PlayerPrefsInterface<Type>::WriteToValstore(const std::string& playerPrefsKey, const Type& value) const {
    if constexpr (!typeutils::IsKnownKind<Type>) {
        (void)playerPrefsKey;
        (void)value;
        TryDebugError("write to");
    } else {
        switch (this->storedType) {
            case StoredType::Integer:
                SafePrefs::SetInt(playerPrefsKey, ConvertTo<int32_t>(value));
                break;
            case StoredType::IntegerPair: {
                auto p = ConvertTo<MathUtils::IntPair>(value);
                SafePrefs::SetInt(playerPrefsKey + ".x", p.x);
                SafePrefs::SetInt(playerPrefsKey + ".y", p.y);
                break;
            }
            case StoredType::Float:
                SafePrefs::SetFloat(playerPrefsKey, ConvertTo<float>(value));
                break;
            case StoredType::String:
                SafePrefs::SetString(playerPrefsKey, ConvertTo<std::string>(value));
                break;
            case StoredType::Bool:
                SafePrefs::SetInt(playerPrefsKey, ConvertTo<bool>(value) ? 1 : 0);
                break;
            case StoredType::Null:
                TryDebugError("write to");
                break;
        }
    }
}

template <class Type>
Type PlayerPrefsInterface<Type>::ReadFromValstore(const std::string& playerPrefsKey, bool& wasFound) const {
    wasFound = CanFindInValstore(playerPrefsKey);
    if (!wasFound) {
        return defaultValue_;
    }
    if constexpr (typeutils::IsKnownKind<Type>) {
        switch (this->storedType) {
            case StoredType::Integer:
                return ConvertFrom(SafePrefs::GetInt(playerPrefsKey));
            case StoredType::IntegerPair:
                return ConvertFrom(MathUtils::IntPair(SafePrefs::GetInt(playerPrefsKey + ".x"),
                                                      SafePrefs::GetInt(playerPrefsKey + ".y")));
            case StoredType::Float:
                return ConvertFrom(SafePrefs::GetFloat(playerPrefsKey));
            case StoredType::String:
                return ConvertFrom(SafePrefs::GetString(playerPrefsKey));
            case StoredType::Bool:
                return ConvertFrom(SafePrefs::GetInt(playerPrefsKey) == 1);
            case StoredType::Null:
                break;
        }
    }
    TryDebugError("read from");
    return Type{};
}

template <class Type>
Type PlayerPrefsInterface<Type>::ReadFromValstore(const std::string& playerPrefsKey) const {
    bool wasFound = false;
    return ReadFromValstore(playerPrefsKey, wasFound);
}

// A pair is present when both of its entries are.
template <class Type>
bool PlayerPrefsInterface<Type>::CanFindInValstore(const std::string& playerPrefsKey) const {
    if (this->storedType == StoredType::IntegerPair) {
        return SafePrefs::HasKey(playerPrefsKey + ".x") && SafePrefs::HasKey(playerPrefsKey + ".y");
    }
    return SafePrefs::HasKey(playerPrefsKey);
}

template <class Type>
bool PlayerPrefsInterface<Type>::CanFindInValstore(const std::string& playerPrefsKey,
                                                   Type& foundValue) const {
    bool wasFound = false;
    foundValue = ReadFromValstore(playerPrefsKey, wasFound);
    return wasFound;
}

template <class Type>
void PlayerPrefsInterface<Type>::RemoveFromValstore(const std::string& playerPrefsKey) const {
    if (this->storedType == StoredType::IntegerPair) {
        SafePrefs::DeleteKey(playerPrefsKey + ".x");
        SafePrefs::DeleteKey(playerPrefsKey + ".y");
        return;
    }
    if (CanFindInValstore(playerPrefsKey)) {
        SafePrefs::DeleteKey(playerPrefsKey);
    }
}

template <class Type>
void PlayerPrefsInterface<Type>::Write(const std::vector<Type>& values, int32_t firstIndex) {
    for (int32_t i = firstIndex < 0 ? 0 : firstIndex; i < static_cast<int32_t>(values.size()); ++i) {
        Write(values[static_cast<size_t>(i)], i);
    }
}

template <class Type>
void PlayerPrefsInterface<Type>::WriteNew(const Type& newValue, const std::vector<Type>& oldValues,
                                          int32_t index) {
    bool hasOld = index >= 0 && index < static_cast<int32_t>(oldValues.size());
    if (hasOld && oldValues[static_cast<size_t>(index)] == newValue) {
        return;
    }
    Write(newValue, index);
}

template <class Type>
void PlayerPrefsInterface<Type>::RemoveAll(int32_t arrayLength) {
    for (int32_t i = 0; i < arrayLength; ++i) {
        Remove(i);
    }
}

template <class Type>
void PlayerPrefsInterface<Type>::RemoveLast(int32_t totalToRemove, int32_t arrayLength) {
    if (totalToRemove <= 0) {
        return;
    }
    for (int32_t i = arrayLength - totalToRemove; i < arrayLength; ++i) {
        Remove(i);
    }
}

template <class Type>
std::vector<Type>& PlayerPrefsInterface<Type>::ReadStartingValues(
    std::vector<Type>& array, const std::vector<Type>* startingValues) const {
    for (size_t i = 0; i < array.size(); ++i) {
        int32_t index = static_cast<int32_t>(i);
        if (startingValues == nullptr) {
            array[i] = Read(index);
            continue;
        }
        Type found{};
        if (CanFind(index, found)) {
            array[i] = found;
        } else if (i < startingValues->size()) {
            array[i] = (*startingValues)[i];
        } else {
            array[i] = defaultValue_;
        }
    }
    return array;
}

}  // namespace game
