/*
 * Backs typed values that live in SafePrefs under a text key and are read on first use, not when
 * constructed. A constructor configures the value and registers its key; the first read goes
 * through TryLoadValue down to the type's ReadValueFromStore, and a write goes through SaveValue
 * to its WriteToStore. Two flags in the base tell a value not yet read from one found absent and
 * one present.
 */
#include "persistence/Persistant.h"

#include <cmath>
#include <string>

#include "collections/SmartDict.h"
#include "engine/runtime/Numeric.h"

namespace game {

namespace {

// Falls back to the key when no variable name is given. Key "hp" with owner "Player" gives
// "Player's hp"; with the variable name "Health" as well it gives "Player's Health".
std::string DisplayName(std::string_view key, std::string_view variableName, std::string_view ownerName) {
    std::string name(variableName.empty() ? key : variableName);
    if (!ownerName.empty()) {
        name = std::string(ownerName) + "'s " + name;
    }
    return name;
}

// Key to the display name of the first value configured with it; nothing reads it back.
ArrayUtils::SmartDict<std::string, std::string>& AllKeys() {
    static ArrayUtils::SmartDict<std::string, std::string> allKeys(false);
    return allKeys;
}

// The key as a text for the registry's look-up, in a buffer kept between calls so that values
// made while a run plays allocate nothing here.
const std::string& LookUpText(std::string_view key) {
    static std::string text;
    text.assign(key);
    return text;
}

}  // namespace

// --- ClassTypePersistant ---

bool ClassTypePersistant::HasValue() {
    // A false hasValue has two meanings, told apart by hasNoLocalValue: while that is true the
    // store has not been asked and is read now; once false, the store had nothing and is not asked
    // again.
    if (hasValue) {
        return true;
    }
    if (hasNoLocalValue) {
        TryLoadValue();
        return hasValue;
    }
    return false;
}

void ClassTypePersistant::ConfigurePersistant(std::string_view key, std::string_view variableName,
                                              std::string_view ownerName) {
    name_ = DisplayName(key, variableName, ownerName);
    storeKey_ = std::string(key);
    hasNoLocalValue = true;
    Persistant::RegisterKey(key, name_);
}

// Marked loaded before the read, so a write made by the read itself does not read again.
bool ClassTypePersistant::TryLoadValue() {
    if (!hasNoLocalValue) {
        return true;
    }
    hasNoLocalValue = false;
    hasValue = ReadFromStore();
    return false;
}

// The flags change only after WriteToStore returns, so a throw leaves them as they were. Clearing
// hasNoLocalValue keeps a later load from reading over the new value, and OnValueChanged runs
// last, with the state settled.
void ClassTypePersistant::SaveValue() {
    WriteToStore();
    hasValue = true;
    hasNoLocalValue = false;
    OnValueChanged();
}

std::string ClassTypePersistant::GetDebugWritingString(std::string_view valueText) const {
    return engine::Format("Writing {0} for {1} under the key '{2}'", valueText, name_, storeKey_);
}

std::string ClassTypePersistant::GetDebugReadingString(std::string_view valueText) const {
    return engine::Format("Read {0} for {1} under the key '{2}'", valueText, name_, storeKey_);
}

// --- Persistant ---

void Persistant::RegisterKey(std::string_view key, std::string_view displayName) {
    auto& allKeys = AllKeys();
    // Refers to the shared buffer, so no other LookUpText call may come before its last use below.
    const std::string& text = LookUpText(key);
    if (allKeys.ContainsNotKey(text)) {
        allKeys.Add(text, std::string(displayName));
    }
}

// Tells whether the key was registered during this run, not whether the store holds a value for
// it.
bool Persistant::IsKeyRegistered(std::string_view key) {
    return AllKeys().ContainsKey(LookUpText(key));
}

void Persistant::OnApplicationPause(bool /*paused*/) {
    SafePrefs::Save();
}

void Persistant::OnApplicationQuit() {
    SafePrefs::Save();
}

void Persistant::OnLevelLoad() {
    SafePrefs::Save();
}

// --- Persistant::Bool ---

Persistant::Bool::Bool(std::string_view key, std::string_view variableName, std::string_view ownerName) {
    ConfigurePersistantBasic(key, variableName, ownerName);
}

void Persistant::Bool::WriteToStore() {
    SafePrefs::SetInt(storeKey(), localValue ? 1 : 0);
}

// A stored number other than 1, such as 2 or -1, reads as false. No default is passed, because
// this runs only when the key exists.
void Persistant::Bool::ReadValueFromStore() {
    localValue = SafePrefs::GetInt(storeKey()) == 1;
}

// --- Persistant::Int ---

Persistant::Int::Int(std::string_view key, std::string_view variableName, std::string_view ownerName) {
    ConfigurePersistantBasic(key, variableName, ownerName);
}

Persistant::Int::Int(std::string_view key, std::string_view variableName, std::string_view ownerName,
                     int32_t startingValueIn) {
    ConfigurePersistantBasic(key, variableName, ownerName, startingValueIn);
}

std::string Persistant::Int::ToString() {
    return engine::ToString(Get());
}

std::string Persistant::Int::ToString(bool& requiredLoading) {
    return engine::ToString(Get(requiredLoading));
}

std::string Persistant::Int::ToString(std::string_view format) {
    return engine::ToString(Get(), format);
}

std::string Persistant::Int::ToString(std::string_view format, bool& requiredLoading) {
    return engine::ToString(Get(requiredLoading), format);
}

void Persistant::Int::WriteToStore() {
    SafePrefs::SetInt(storeKey(), localValue);
}

void Persistant::Int::ReadValueFromStore() {
    localValue = SafePrefs::GetInt(storeKey());
}

// Only computes: localValue must already be loaded and stays unchanged. The engine helpers replace
// plain + and -, whose overflow on int32_t is undefined in C++.
int32_t Persistant::Int::GetSummedWith(int32_t valueToAdd, bool additionOrSubtraction) const {
    return additionOrSubtraction ? engine::WrapAdd(localValue, valueToAdd)
                                 : engine::WrapSub(localValue, valueToAdd);
}

// --- Persistant::Float ---

Persistant::Float::Float(std::string_view key, std::string_view variableName, std::string_view ownerName) {
    ConfigurePersistantBasic(key, variableName, ownerName);
}

Persistant::Float::Float(std::string_view key, std::string_view variableName, std::string_view ownerName,
                         float startingValueIn) {
    ConfigurePersistantBasic(key, variableName, ownerName, startingValueIn);
}

int32_t Persistant::Float::GetAsInt() {
    return engine::FloatToInt(Get());
}

int32_t Persistant::Float::GetAsInt(bool& requiredLoading) {
    return engine::FloatToInt(Get(requiredLoading));
}

std::string Persistant::Float::GetAsString() {
    return engine::ToString(Get());
}

std::string Persistant::Float::GetAsString(bool& requiredLoading) {
    return engine::ToString(Get(requiredLoading));
}

std::string Persistant::Float::GetAsString(std::string_view format) {
    return engine::ToString(Get(), format);
}

std::string Persistant::Float::GetAsString(std::string_view format, bool& requiredLoading) {
    return engine::ToString(Get(requiredLoading), format);
}

// The tolerance grows with the larger magnitude: near 1000 it is about 0.001, so 1000.0005 counts
// as equal and 1000.002 does not. The comparison is strict, so without the epsilon term two zeros
// would test 0 < 0 and differ. IsEqualTo relies on this, so a Set within the tolerance counts as
// no change. NaN equals nothing, itself included.
bool Persistant::Float::ApproximatelyEqual(float a, float b) {
    float bound = std::fmax(0.000001f * std::fmax(std::fabs(a), std::fabs(b)), engine::FloatEpsilon * 8.0f);
    return std::fabs(b - a) < bound;
}

void Persistant::Float::WriteToStore() {
    SafePrefs::SetFloat(storeKey(), localValue);
}

void Persistant::Float::ReadValueFromStore() {
    localValue = SafePrefs::GetFloat(storeKey());
}

float Persistant::Float::GetSummedWith(float valueToAdd, bool additionOrSubtraction) const {
    return additionOrSubtraction ? localValue + valueToAdd : localValue - valueToAdd;
}

// --- Persistant::String ---

Persistant::String::String(std::string_view key, std::string_view variableName, std::string_view ownerName) {
    ConfigurePersistantBasic(key, variableName, ownerName);
}

void Persistant::String::WriteToStore() {
    SafePrefs::SetString(storeKey(), localValue);
}

// A stored empty text leaves localValue the same as GetInvalidValue does, so only HasValue tells
// it from an absent key.
void Persistant::String::ReadValueFromStore() {
    localValue = SafePrefs::GetString(storeKey());
}

}  // namespace game
