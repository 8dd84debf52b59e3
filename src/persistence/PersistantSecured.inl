// Template members of the secured values; included by PersistantSecured.h only.
#pragma once
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "persistence/SafePrefs.h"

namespace game {

// The finding goes to the error log, which is open in every build; the repair writes the kept
// number and its check together, so the same finding is not made again.
template <class T>
T ClassTypePersistantSecured<T>::Get() {
    if (IsCurrentValueInsecure()) {
        const int32_t first = outOfRangeStoredKey_.value_or(GetAsIntKey());
        const int32_t second = GetExpectedIntKey();
        int32_t chosen = ChooseLessExtreme(first, second);
        if (!IsSoundValue(FromIntKey(chosen))) {
            chosen = GetStartingValueAsIntKey();
        }
        const T kept = ClampToRange(FromIntKey(chosen));
        engine::Debug::LogError(
            engine::Format("PRST: ERROR: Found unsecured persisted int value of {0} for {1} (expected {2}). "
                           "Reseting to {3}",
                           first, Name(), second, ToIntKey(kept)));
        Repair(kept);
    }
    return GetInsecured();
}

template <class T>
bool ClassTypePersistantSecured<T>::Set(T newValue) {
    engine::StoreTransaction transaction;  // the number and its check text are stored together
    SetInsecured(newValue);
    return SecureCurrentValue();
}

template <class T>
bool ClassTypePersistantSecured<T>::IsCurrentValueSecure() {
    int32_t key = GetAsIntKey();
    if (outOfRangeStoredKey_ || !IsSoundValue(localValue)) {
        return false;
    }
    bool securityStringWasEmpty = false;
    if (securityString->IsFor(key, securityStringWasEmpty)) {
        return true;
    }
    return securityStringWasEmpty && IsEqualTo(GetStartingValue());
}

template <class T>
float ClassTypePersistantSecured<T>::ToFloat() {
    GetInsecured();
    return GetValueAsFloat();
}

template <class T>
float ClassTypePersistantSecured<T>::ToFloat(bool& requiredLoading) {
    GetInsecured(requiredLoading);
    return GetValueAsFloat();
}

template <class T>
std::string ClassTypePersistantSecured<T>::ToString() {
    GetInsecured();
    return GetValueAsString();
}

template <class T>
std::string ClassTypePersistantSecured<T>::ToString(bool& requiredLoading) {
    GetInsecured(requiredLoading);
    return GetValueAsString();
}

template <class T>
std::string ClassTypePersistantSecured<T>::ToString(std::string_view format) {
    GetInsecured();
    return GetValueAsString(format);
}

template <class T>
std::string ClassTypePersistantSecured<T>::ToString(std::string_view format, bool& requiredLoading) {
    GetInsecured(requiredLoading);
    return GetValueAsString(format);
}

// An absent number takes the starting value (written with its check when it is not zero).
template <class T>
bool ClassTypePersistantSecured<T>::ReadFromStore() {
    if (SafePrefs::HasKey(storeKey())) {
        const T stored = ReadValueFromStore();
        localValue = ClampToRange(stored);
        if (ToIntKey(localValue) != ToIntKey(stored)) {
            outOfRangeStoredKey_ = ToIntKey(stored);
        }
    } else {
        Reset();
    }
    return !IsEqualTo(GetStartingValue());
}

// The store is read first, so a set made before any read is compared with the stored number;
// a number the read clamped is written even when the set does not change it.
template <class T>
void ClassTypePersistantSecured<T>::SetInsecured(T newValue) {
    TryLoadValue();
    if (IsEqualTo(newValue) && !outOfRangeStoredKey_) {
        return;
    }
    localValue = newValue;
    SaveValue();
}

template <class T>
void ClassTypePersistantSecured<T>::ConfigureSecured(std::string_view key, std::string_view variableName,
                                                     std::string_view ownerName) {
    ConfigurePersistant(key, variableName, ownerName);
    startingValue = PersistantNullable<T>();
    securityString = std::make_unique<SecurityString>(key, Name());
}

template <class T>
void ClassTypePersistantSecured<T>::ConfigureSecured(std::string_view key, std::string_view variableName,
                                                     std::string_view ownerName, T startingValueIn) {
    ConfigurePersistant(key, variableName, ownerName);
    startingValue = PersistantNullable<T>(startingValueIn);
    securityString = std::make_unique<SecurityString>(key, Name());
}

template <class T>
bool ClassTypePersistantSecured<T>::SecureCurrentValue() {
    if (!valueChangedSinceSecuring) {
        return false;
    }
    securityString->SetFor(GetAsIntKey());
    valueChangedSinceSecuring = false;
    return true;
}

template <class T>
T ClassTypePersistantSecured<T>::GetInsecured() {
    TryLoadValue();
    return localValue;
}

template <class T>
T ClassTypePersistantSecured<T>::GetInsecured(bool& requiredLoading) {
    requiredLoading = TryLoadValue();
    return localValue;
}

template <class T>
int32_t ClassTypePersistantSecured<T>::GetExpectedIntKey() {
    if (securityString->IsEmpty()) {
        return GetStartingValueAsIntKey();
    }
    return securityString->GetAsInt();
}

// Writes the number and its check text together, even when the number in memory is already
// the kept one (a clamped read).
template <class T>
void ClassTypePersistantSecured<T>::Repair(T value) {
    engine::StoreTransaction transaction;
    localValue = value;
    SaveValue();
    SecureCurrentValue();
}

// The number is taken as stored, without the check, and secured anew.
template <class T>
void ClassTypePersistantSecured<T>::ShiftBy(T ammount, bool ammountIsPositive) {
    Set(GetSummed(GetInsecured(), ammount, ammountIsPositive));
}

}  // namespace game
