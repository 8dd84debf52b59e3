/*
 * Supplies the int storage behind the dictionary and the arithmetic of the running average. An
 * entry is the pair of elements at one position in two separate arrays, so whatever changes the
 * length of one array must do the same to the other. The running value likewise keeps its state in
 * two stored ints, which exist only once ConfigureRunningValue has made them; reaching either part
 * before that throws. The average itself is not stored but worked out from the two parts on
 * request.
 */
#include "persistence/PersistantDictionary.h"

#include <limits>

#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Numeric.h"

namespace game {

// --- IntDictionary ---

void PersistantCollection::IntDictionary::CreateArrays(const std::string& keysKey,
                                                       const std::string& /*keysName*/,
                                                       const std::string& valuesKey,
                                                       const std::string& /*valuesName*/) {
    keyArray = std::make_unique<IntArray>(keysKey);
    valueArray = std::make_unique<IntArray>(valuesKey);
}

std::vector<int32_t> PersistantCollection::IntDictionary::GetKeysArray() {
    auto values = keyArray->Get();
    // The copy runs to Length() and not to the end of the storage, so elements beyond the length
    // stay out. A null result becomes an empty vector.
    return values ? std::vector<int32_t>(values->begin(), values->begin() + keyArray->Length())
                  : std::vector<int32_t>();
}

std::vector<int32_t> PersistantCollection::IntDictionary::GetValuesArray() {
    auto values = valueArray->Get();
    return values ? std::vector<int32_t>(values->begin(), values->begin() + valueArray->Length())
                  : std::vector<int32_t>();
}

void PersistantCollection::IntDictionary::AppendEntry(const int32_t& key, const int32_t& value) {
    // Both pushes belong together: a key without its value would put later pairs out of step.
    keyArray->Push(key);
    valueArray->Push(value);
}

void PersistantCollection::IntDictionary::ClearArrays() {
    keyArray->Delete();
    valueArray->Delete();
}

int32_t PersistantCollection::IntDictionary::KeysLength() {
    // The answer is dropped; without this call Length() could describe an array not yet read from
    // the store.
    keyArray->IsNull();  // loads
    return keyArray->Length();
}

int32_t PersistantCollection::IntDictionary::ValuesLength() {
    valueArray->IsNull();
    return valueArray->Length();
}

std::string PersistantCollection::IntDictionary::EntryText(const int32_t& key, const int32_t& value) const {
    return engine::Format(entryFormat, key, value);
}

// --- RunningValue ---

void PersistantCollection::RunningValue::ConfigureRunningValue(std::string_view key, std::string_view name,
                                                               std::string_view ownerName,
                                                               std::optional<int32_t> startingSum,
                                                               std::optional<int32_t> startingCount) {
    // An empty name falls back to the key. Key "Score" with no name stores its parts under
    // "ScoreSum" and "ScoreCount" and shows them as "Score's Sum" and "Score's Count".
    std::string displayName(name.empty() ? key : name);
    ConfigurePersistant(key, displayName, ownerName);
    std::string keyText(key);
    // Configuring again replaces both parts, so no reference to an old part may be kept across
    // this call.
    sum = std::make_unique<Persistant::Int>(keyText + std::string(sumSuffix), displayName + "'s Sum",
                                            ownerName, startingSum.value_or(0));
    count = std::make_unique<Persistant::Int>(keyText + std::string(countSuffix), displayName + "'s Count",
                                              ownerName, startingCount.value_or(0));
}

// The value is not multiplied by the weight: starting from zero, Add(10, 2) leaves sum 10 and
// count 2, an average of 5.
void PersistantCollection::RunningValue::Add(int32_t value, int32_t weight) {
    Sum().Append(value);
    CountPart().Append(weight);
}

void PersistantCollection::RunningValue::SetSumAndCount(int32_t sumIn, int32_t countIn) {
    Sum().Set(sumIn);
    CountPart().Set(countIn);
}

float PersistantCollection::RunningValue::GetAverage() {
    return AverageOf(Sum().Get(), CountPart().Get());
}

float PersistantCollection::RunningValue::GetAverage(bool& requiredLoading) {
    // Separate flags keep the count's answer from overwriting the sum's; a load by either part is
    // enough to report one.
    bool sumLoaded = false;
    bool countLoaded = false;
    int32_t sumValue = Sum().Get(sumLoaded);
    int32_t countValue = CountPart().Get(countLoaded);
    requiredLoading = sumLoaded || countLoaded;
    return AverageOf(sumValue, countValue);
}

int32_t PersistantCollection::RunningValue::GetAverageInt() {
    return engine::FloatToInt(GetAverage());
}

std::string PersistantCollection::RunningValue::GetAverageAsString(std::string_view format) {
    return engine::ToString(GetAverage(), format);
}

Persistant::Int& PersistantCollection::RunningValue::Sum() {
    if (!sum) {
        throw engine::NullReferenceException("The running value was never configured");
    }
    return *sum;
}

Persistant::Int& PersistantCollection::RunningValue::CountPart() {
    if (!count) {
        throw engine::NullReferenceException("The running value was never configured");
    }
    return *count;
}

float PersistantCollection::RunningValue::AverageOf(int32_t sumValue, int32_t countValue) {
    if (countValue != 0) {
        // The casts avoid integer division: 7 over 2 gives 3.5, not 3.
        return static_cast<float>(sumValue) / static_cast<float>(countValue);
    }
    // Zero over zero is the normal state before anything is added and averages 0. A sum without a
    // count is logged instead.
    if (sumValue == 0) {
        return 0.0f;
    }
    GameLog::Log(
        engine::Format("PSRV: ERROR: Error in Persistant.RunningValue.GetAverage - somehow count had a value "
                       "of 0, while sum had a "
                       "value of {0}.  Recheck logic to see how this could have happened.  Returning "
                       "max-float-value average",
                       sumValue));
    return std::numeric_limits<float>::max();
}

}  // namespace game
