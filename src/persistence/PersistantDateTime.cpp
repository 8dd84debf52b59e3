/*
 * Implements a moment in time that is kept in memory and saved as text in the preferences store.
 * Reads go through Get, which loads the stored value first and then answers from localValue; the
 * calendar parts and elapsed times are all derived from that one result. Set loads as well,
 * compares, and saves only a different moment. ReadFromStore and WriteToStore translate between
 * localValue and the text, using the same format string in both directions. The overloads with
 * requiredLoading return the same value and also pass on whether the call had to load.
 */
#include "persistence/PersistantDateTime.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Numeric.h"
#include "persistence/SafePrefs.h"

namespace game {

// The empty braces make a nullable without a value, which means there is no starting value.
Persistant::DateTime::DateTime(std::string_view key, std::string_view variableName,
                               std::string_view ownerName) {
    ConfigureDateTime(key, variableName, ownerName, {});
}

// Wraps the moment in a nullable that has a value, so even a default-constructed DateTime counts
// as a starting value when it is passed explicitly.
Persistant::DateTime::DateTime(std::string_view key, std::string_view variableName,
                               std::string_view ownerName, engine::DateTime startingValueIn) {
    ConfigureDateTime(key, variableName, ownerName, PersistantNullable<engine::DateTime>(startingValueIn));
}

// Shared by both constructors. It touches only memory; the store is first consulted by a later Get
// or Set.
void Persistant::DateTime::ConfigureDateTime(std::string_view key, std::string_view variableName,
                                             std::string_view ownerName,
                                             PersistantNullable<engine::DateTime> startingValueIn) {
    ConfigurePersistant(key, variableName, ownerName);
    startingValue = startingValueIn;
    // This is what Get returns when the store has no usable text and there is no starting value,
    // because ReadFromStore then leaves localValue alone.
    localValue = startingValue.HasValue ? startingValue.localValue : engine::DateTime();
}

// The store is read first, so a set made before any read is compared with the stored moment.
void Persistant::DateTime::Set(engine::DateTime newValue) {
    TryLoadValue();
    // The comparison uses the full moment, including any fraction of a second. After 12:00:00.750
    // has been saved and read back as 12:00:00, setting 12:00:00.750 again counts as a change and
    // is written.
    if (newValue == localValue) {
        return;
    }
    // Must come before SaveValue, since WriteToStore formats whatever localValue holds.
    localValue = newValue;
    SaveValue();
}

void Persistant::DateTime::SetAsNow() {
    Set(engine::Clock::UtcNow());
}

engine::DateTime Persistant::DateTime::Get() {
    // Must run before localValue is returned; otherwise the first caller would get the configured
    // value in place of the stored one.
    TryLoadValue();
    return localValue;
}

engine::DateTime Persistant::DateTime::Get(bool& requiredLoading) {
    // The flag takes the result of TryLoadValue, and localValue is read only after that call.
    requiredLoading = TryLoadValue();
    return localValue;
}

int64_t Persistant::DateTime::GetTicks() {
    return Get().Ticks();
}

int64_t Persistant::DateTime::GetTicks(bool& requiredLoading) {
    return Get(requiredLoading).Ticks();
}

int32_t Persistant::DateTime::GetTicksAsInt() {
    // Going through uint32_t keeps the ticks modulo 2^32, and the outer cast reads those bits as
    // signed. 4294967301 ticks give 5, and 2147483648 ticks give -2147483648, so the results do
    // not keep the order of the moments.
    return static_cast<int32_t>(static_cast<uint32_t>(GetTicks()));
}

int32_t Persistant::DateTime::GetTicksAsInt(bool& requiredLoading) {
    return static_cast<int32_t>(static_cast<uint32_t>(GetTicks(requiredLoading)));
}

// This and the getters down to GetYear return one calendar part of the stored moment, in UTC, and
// not an elapsed time. The millisecond part is 0 for a moment that was read from the store, as the
// saved text ends at whole seconds.
int32_t Persistant::DateTime::GetMillisecond() {
    return Get().Millisecond();
}
int32_t Persistant::DateTime::GetMillisecond(bool& requiredLoading) {
    return Get(requiredLoading).Millisecond();
}
int32_t Persistant::DateTime::GetSecond() {
    return Get().Second();
}
int32_t Persistant::DateTime::GetSecond(bool& requiredLoading) {
    return Get(requiredLoading).Second();
}
int32_t Persistant::DateTime::GetMinute() {
    return Get().Minute();
}
int32_t Persistant::DateTime::GetMinute(bool& requiredLoading) {
    return Get(requiredLoading).Minute();
}
int32_t Persistant::DateTime::GetHour() {
    return Get().Hour();
}
int32_t Persistant::DateTime::GetHour(bool& requiredLoading) {
    return Get(requiredLoading).Hour();
}
int32_t Persistant::DateTime::GetDay() {
    return Get().Day();
}
int32_t Persistant::DateTime::GetDay(bool& requiredLoading) {
    return Get(requiredLoading).Day();
}
int32_t Persistant::DateTime::GetDayOfYear() {
    return Get().DayOfYear();
}
int32_t Persistant::DateTime::GetDayOfYear(bool& requiredLoading) {
    return Get(requiredLoading).DayOfYear();
}
int32_t Persistant::DateTime::GetMonth() {
    return Get().Month();
}
int32_t Persistant::DateTime::GetMonth(bool& requiredLoading) {
    return Get(requiredLoading).Month();
}
int32_t Persistant::DateTime::GetYear() {
    return Get().Year();
}
int32_t Persistant::DateTime::GetYear(bool& requiredLoading) {
    return Get(requiredLoading).Year();
}

engine::TimeSpan Persistant::DateTime::GetSince(engine::DateTime sinceTime) {
    return sinceTime - Get();
}

engine::TimeSpan Persistant::DateTime::GetSince(engine::DateTime sinceTime, bool& requiredLoading) {
    return sinceTime - Get(requiredLoading);
}

// The clock is read anew on each call, so two calls in a row can differ. Code that needs matching
// figures should take one time and pass it to GetSince.
engine::TimeSpan Persistant::DateTime::GetSinceNow() {
    return GetSince(engine::Clock::UtcNow());
}

engine::TimeSpan Persistant::DateTime::GetSinceNow(bool& requiredLoading) {
    return GetSince(engine::Clock::UtcNow(), requiredLoading);
}

float Persistant::DateTime::GetMillisecondsSince(engine::DateTime sinceTime) {
    return static_cast<float>(GetSince(sinceTime).TotalMilliseconds());
}
float Persistant::DateTime::GetMillisecondsSince(engine::DateTime sinceTime, bool& requiredLoading) {
    return static_cast<float>(GetSince(sinceTime, requiredLoading).TotalMilliseconds());
}
// Converts the total directly, without the narrowing to float that GetMillisecondsSince does. An
// int32_t can hold about 24.8 days of milliseconds, so use a larger unit for longer spans.
int32_t Persistant::DateTime::GetMillisecondsSinceAsInt(engine::DateTime sinceTime) {
    return engine::FloatToInt(GetSince(sinceTime).TotalMilliseconds());
}
int32_t Persistant::DateTime::GetMillisecondsSinceAsInt(engine::DateTime sinceTime, bool& requiredLoading) {
    return engine::FloatToInt(GetSince(sinceTime, requiredLoading).TotalMilliseconds());
}
float Persistant::DateTime::GetMillisecondsSinceNow() {
    return static_cast<float>(GetSinceNow().TotalMilliseconds());
}
float Persistant::DateTime::GetMillisecondsSinceNow(bool& requiredLoading) {
    return static_cast<float>(GetSinceNow(requiredLoading).TotalMilliseconds());
}
int32_t Persistant::DateTime::GetMillisecondsSinceNowAsInt() {
    return engine::FloatToInt(GetSinceNow().TotalMilliseconds());
}
int32_t Persistant::DateTime::GetMillisecondsSinceNowAsInt(bool& requiredLoading) {
    return engine::FloatToInt(GetSinceNow(requiredLoading).TotalMilliseconds());
}
// Whole seconds stay exact in a float up to 16777216, roughly 194 days.
float Persistant::DateTime::GetSecondsSince(engine::DateTime sinceTime) {
    return static_cast<float>(GetSince(sinceTime).TotalSeconds());
}
float Persistant::DateTime::GetSecondsSince(engine::DateTime sinceTime, bool& requiredLoading) {
    return static_cast<float>(GetSince(sinceTime, requiredLoading).TotalSeconds());
}
// An int32_t has room for about 68 years of seconds.
int32_t Persistant::DateTime::GetSecondsSinceAsInt(engine::DateTime sinceTime) {
    return engine::FloatToInt(GetSince(sinceTime).TotalSeconds());
}
int32_t Persistant::DateTime::GetSecondsSinceAsInt(engine::DateTime sinceTime, bool& requiredLoading) {
    return engine::FloatToInt(GetSince(sinceTime, requiredLoading).TotalSeconds());
}
float Persistant::DateTime::GetSecondsSinceNow() {
    return static_cast<float>(GetSinceNow().TotalSeconds());
}
float Persistant::DateTime::GetSecondsSinceNow(bool& requiredLoading) {
    return static_cast<float>(GetSinceNow(requiredLoading).TotalSeconds());
}
int32_t Persistant::DateTime::GetSecondsSinceNowAsInt() {
    return engine::FloatToInt(GetSinceNow().TotalSeconds());
}
int32_t Persistant::DateTime::GetSecondsSinceNowAsInt(bool& requiredLoading) {
    return engine::FloatToInt(GetSinceNow(requiredLoading).TotalSeconds());
}
// With 10:00 stored and 12:30 passed in, the result is 150.
float Persistant::DateTime::GetMinutesSince(engine::DateTime sinceTime) {
    return static_cast<float>(GetSince(sinceTime).TotalMinutes());
}
float Persistant::DateTime::GetMinutesSince(engine::DateTime sinceTime, bool& requiredLoading) {
    return static_cast<float>(GetSince(sinceTime, requiredLoading).TotalMinutes());
}
int32_t Persistant::DateTime::GetMinutesSinceAsInt(engine::DateTime sinceTime) {
    return engine::FloatToInt(GetSince(sinceTime).TotalMinutes());
}
int32_t Persistant::DateTime::GetMinutesSinceAsInt(engine::DateTime sinceTime, bool& requiredLoading) {
    return engine::FloatToInt(GetSince(sinceTime, requiredLoading).TotalMinutes());
}
float Persistant::DateTime::GetMinutesSinceNow() {
    return static_cast<float>(GetSinceNow().TotalMinutes());
}
float Persistant::DateTime::GetMinutesSinceNow(bool& requiredLoading) {
    return static_cast<float>(GetSinceNow(requiredLoading).TotalMinutes());
}
int32_t Persistant::DateTime::GetMinutesSinceNowAsInt() {
    return engine::FloatToInt(GetSinceNow().TotalMinutes());
}
int32_t Persistant::DateTime::GetMinutesSinceNowAsInt(bool& requiredLoading) {
    return engine::FloatToInt(GetSinceNow(requiredLoading).TotalMinutes());
}
// Fractions are kept: with 10:00 stored and 12:30 passed in, the result is 2.5.
float Persistant::DateTime::GetHoursSince(engine::DateTime sinceTime) {
    return static_cast<float>(GetSince(sinceTime).TotalHours());
}
float Persistant::DateTime::GetHoursSince(engine::DateTime sinceTime, bool& requiredLoading) {
    return static_cast<float>(GetSince(sinceTime, requiredLoading).TotalHours());
}
int32_t Persistant::DateTime::GetHoursSinceAsInt(engine::DateTime sinceTime) {
    return engine::FloatToInt(GetSince(sinceTime).TotalHours());
}
int32_t Persistant::DateTime::GetHoursSinceAsInt(engine::DateTime sinceTime, bool& requiredLoading) {
    return engine::FloatToInt(GetSince(sinceTime, requiredLoading).TotalHours());
}
float Persistant::DateTime::GetHoursSinceNow() {
    return static_cast<float>(GetSinceNow().TotalHours());
}
float Persistant::DateTime::GetHoursSinceNow(bool& requiredLoading) {
    return static_cast<float>(GetSinceNow(requiredLoading).TotalHours());
}
int32_t Persistant::DateTime::GetHoursSinceNowAsInt() {
    return engine::FloatToInt(GetSinceNow().TotalHours());
}
// The counterpart of GetHoursSinceNowAsInt that also reports loading; the header declares it under
// this same spelling.
int32_t Persistant::DateTime::GetHourSincesNowAsInt(bool& requiredLoading) {
    return engine::FloatToInt(GetSinceNow(requiredLoading).TotalHours());
}
// Measures elapsed time, not calendar dates: from 23:00 to 01:00 the next day is about 0.083 days,
// although the date has changed.
float Persistant::DateTime::GetDaysSince(engine::DateTime sinceTime) {
    return static_cast<float>(GetSince(sinceTime).TotalDays());
}
float Persistant::DateTime::GetDaysSince(engine::DateTime sinceTime, bool& requiredLoading) {
    return static_cast<float>(GetSince(sinceTime, requiredLoading).TotalDays());
}
int32_t Persistant::DateTime::GetDaysSinceAsInt(engine::DateTime sinceTime) {
    return engine::FloatToInt(GetSince(sinceTime).TotalDays());
}
int32_t Persistant::DateTime::GetDaysSinceAsInt(engine::DateTime sinceTime, bool& requiredLoading) {
    return engine::FloatToInt(GetSince(sinceTime, requiredLoading).TotalDays());
}
float Persistant::DateTime::GetDaysSinceNow() {
    return static_cast<float>(GetSinceNow().TotalDays());
}
float Persistant::DateTime::GetDaysSinceNow(bool& requiredLoading) {
    return static_cast<float>(GetSinceNow(requiredLoading).TotalDays());
}
int32_t Persistant::DateTime::GetDaysSinceNowAsInt() {
    return engine::FloatToInt(GetSinceNow().TotalDays());
}
// The counterpart of GetDaysSinceNowAsInt that also reports loading, declared in the header under
// this same spelling.
int32_t Persistant::DateTime::GetDaySincesNowAsInt(bool& requiredLoading) {
    return engine::FloatToInt(GetSinceNow(requiredLoading).TotalDays());
}

// The format has no fraction and no time zone. Fractions of a second stay in localValue but are
// missing from the text, and ReadFromStore has to put the UTC kind back.
void Persistant::DateTime::WriteToStore() {
    SafePrefs::SetString(storeKey(), localValue.ToString(stringFormat));
}

// An absent key is not written. A text that does not parse counts as absent.
bool Persistant::DateTime::ReadFromStore() {
    if (SafePrefs::HasKey(storeKey())) {
        // A separate variable, so that a failed parse cannot disturb localValue.
        engine::DateTime parsed;
        // The text has to match the format that WriteToStore uses. If stringFormat changes, values
        // already saved in the old form stop parsing and fall through to the starting value.
        if (engine::DateTime::TryParseExact(SafePrefs::GetString(storeKey()), stringFormat, parsed)) {
            // The text carries no zone, so the parsed value is marked as UTC. This sets only the
            // kind and does not shift the time: 12:00 stays 12:00.
            localValue = engine::DateTime::SpecifyKind(parsed, engine::DateTimeKind::Utc);
            return true;
        }
    }
    // Reached both when the key is absent and when its text does not parse. The result is true
    // here too, so true does not prove that the moment came from the store.
    if (startingValue.HasValue) {
        localValue = startingValue.localValue;
        return true;
    }
    // localValue keeps what it held before the call.
    return false;
}

}  // namespace game
