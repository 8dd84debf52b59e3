// Template members of the persisted values; included by Persistant.h only.
#pragma once
#include "engine/runtime/Format.h"
#include "foundation/GameLog.h"
#include "persistence/SafePrefs.h"

namespace game {

template <>
struct NullableTraits<int32_t> {
    static constexpr std::string_view Name = "Int32";
    static std::string Text(int32_t value) { return engine::ToString(value); }
};

template <>
struct NullableTraits<float> {
    static constexpr std::string_view Name = "Single";
    static std::string Text(float value) { return engine::ToString(value); }
};

template <>
struct NullableTraits<bool> {
    static constexpr std::string_view Name = "Boolean";
    static std::string Text(bool value) { return value ? "True" : "False"; }
};

template <>
struct NullableTraits<std::string> {
    static constexpr std::string_view Name = "String";
    static std::string Text(const std::string& value) { return value; }
};

template <class T>
T PersistantNullable<T>::Value() const {
    if (HasValue) {
        return localValue;
    }
    GameLog::Log("PSNL: Attempt to get Nullable<" + std::string(NullableTraits<T>::Name) +
                 ">'s value before any value was defined!  Returning " + NullableTraits<T>::Text(T{}) +
                 " instead");
    return T{};
}

template <class T>
std::string PersistantNullable<T>::ToString() const {
    return HasValue ? NullableTraits<T>::Text(localValue) : std::string("Null");
}

template <class T>
T ClassTypePersistantBasic<T>::Get() {
    TryLoadValue();
    return localValue;
}

template <class T>
T ClassTypePersistantBasic<T>::Get(bool& requiredLoading) {
    requiredLoading = TryLoadValue();
    return localValue;
}

// The store is read first, so a set made before any read is compared with the stored value and
// never lost.
template <class T>
void ClassTypePersistantBasic<T>::Set(const T& newValue) {
    TryLoadValue();
    if (IsEqualTo(newValue)) {
        return;
    }
    localValue = newValue;
    SaveValue();
}

// An absent key is written with the starting (or invalid) value, yet counts as not found.
template <class T>
bool ClassTypePersistantBasic<T>::ReadFromStore() {
    if (SafePrefs::HasKey(storeKey())) {
        ReadValueFromStore();
        return true;
    }
    Reset();
    return false;
}

template <class T>
void ClassTypePersistantBasic<T>::ConfigurePersistantBasic(std::string_view key,
                                                           std::string_view variableName,
                                                           std::string_view ownerName) {
    ConfigurePersistant(key, variableName, ownerName);
    startingValue = PersistantNullable<T>();
    localValue = GetInvalidValue();
}

template <class T>
void ClassTypePersistantBasic<T>::ConfigurePersistantBasic(std::string_view key,
                                                           std::string_view variableName,
                                                           std::string_view ownerName, T startingValueIn) {
    ConfigurePersistant(key, variableName, ownerName);
    startingValue = PersistantNullable<T>(startingValueIn);
    localValue = startingValueIn;
}

template <class T>
void ClassTypePersistantBasic<T>::Reset() {
    localValue = startingValue.HasValue ? startingValue.Value() : GetInvalidValue();
    SaveValue();
}

template <class T>
T ClassTypePersistantNumeric<T>::Append(T by) {
    this->TryLoadValue();
    this->Set(GetSummedWith(by, true));
    return this->localValue;
}

template <class T>
T ClassTypePersistantNumeric<T>::Descend(T by) {
    this->TryLoadValue();
    this->Set(GetSummedWith(by, false));
    return this->localValue;
}

}  // namespace game
