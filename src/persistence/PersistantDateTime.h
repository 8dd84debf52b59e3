/*
 * Declares a UTC moment that persists under a key, with getters for its calendar parts and for the
 * time elapsed from it to another moment. The class adds only the value, an optional starting
 * value and the text conversion; the key and the loading and saving steps come from
 * ClassTypePersistant, which reaches the conversion through two overrides. Almost every getter
 * exists twice, the second form also reporting whether the call had to load. A specialisation of
 * NullableTraits lets a DateTime be used where those traits are needed.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"
#include "persistence/Persistant.h"

namespace game {

// Stands ahead of the class because an explicit specialisation has to be declared before the first
// use that would instantiate the general template.
template <>
struct NullableTraits<engine::DateTime> {
    static constexpr std::string_view Name = "DateTime";
    // Uses ToString without a format, so this text need not match the form kept in the store.
    static std::string Text(engine::DateTime value) { return value.ToString(); }
};

// A persisted UTC moment, stored as "yyyy-MM-dd HH:mm:ss" text in the invariant culture.
class Persistant::DateTime : public ClassTypePersistant {
public:
    explicit DateTime(std::string_view key) : DateTime(key, "", "") {}
    // A DateTime in second place is a starting value, while a string there is the variable name,
    // so the argument type selects the overload.
    DateTime(std::string_view key, engine::DateTime startingValue) : DateTime(key, "", "", startingValue) {}
    DateTime(std::string_view key, std::string_view variableName) : DateTime(key, variableName, "") {}
    DateTime(std::string_view key, std::string_view variableName, engine::DateTime startingValue)
        : DateTime(key, variableName, "", startingValue) {}
    DateTime(std::string_view key, std::string_view variableName, std::string_view ownerName);
    // The starting value applies when the store has no text under the key or the text cannot be
    // parsed; a valid stored moment takes precedence.
    DateTime(std::string_view key, std::string_view variableName, std::string_view ownerName,
             engine::DateTime startingValue);

    void Set(engine::DateTime newValue);  // writes only when the moment changes
    void SetAsNow();                      // the current UTC time

    // Not const, like the getters below, because any of them may be the call that loads the value.
    engine::DateTime Get();
    engine::DateTime Get(bool& requiredLoading);
    // Full 64-bit tick count; use this one for comparing or subtracting moments.
    int64_t GetTicks();
    int64_t GetTicks(bool& requiredLoading);
    int32_t GetTicksAsInt();  // the low 32 bits
    int32_t GetTicksAsInt(bool& requiredLoading);
    // Part of the moment, from here to GetYear. For the time that has passed, use the Since
    // methods.
    int32_t GetMillisecond();
    int32_t GetMillisecond(bool& requiredLoading);
    int32_t GetSecond();
    int32_t GetSecond(bool& requiredLoading);
    int32_t GetMinute();
    int32_t GetMinute(bool& requiredLoading);
    int32_t GetHour();
    int32_t GetHour(bool& requiredLoading);
    int32_t GetDay();
    int32_t GetDay(bool& requiredLoading);
    int32_t GetDayOfYear();
    int32_t GetDayOfYear(bool& requiredLoading);
    int32_t GetMonth();
    int32_t GetMonth(bool& requiredLoading);
    int32_t GetYear();
    int32_t GetYear(bool& requiredLoading);
    engine::TimeSpan GetSince(engine::DateTime sinceTime);  // sinceTime minus the moment
    engine::TimeSpan GetSince(engine::DateTime sinceTime, bool& requiredLoading);
    // Positive when the stored moment is in the past and negative when it lies ahead, which suits
    // a countdown with the sign reversed.
    engine::TimeSpan GetSinceNow();
    engine::TimeSpan GetSinceNow(bool& requiredLoading);

    // Totals in a single unit from here on, with the sign of GetSince. The float forms keep
    // fractions and the AsInt forms give whole numbers.
    float GetMillisecondsSince(engine::DateTime sinceTime);
    float GetMillisecondsSince(engine::DateTime sinceTime, bool& requiredLoading);
    int32_t GetMillisecondsSinceAsInt(engine::DateTime sinceTime);
    int32_t GetMillisecondsSinceAsInt(engine::DateTime sinceTime, bool& requiredLoading);
    float GetMillisecondsSinceNow();
    float GetMillisecondsSinceNow(bool& requiredLoading);
    int32_t GetMillisecondsSinceNowAsInt();
    int32_t GetMillisecondsSinceNowAsInt(bool& requiredLoading);
    float GetSecondsSince(engine::DateTime sinceTime);
    float GetSecondsSince(engine::DateTime sinceTime, bool& requiredLoading);
    int32_t GetSecondsSinceAsInt(engine::DateTime sinceTime);
    int32_t GetSecondsSinceAsInt(engine::DateTime sinceTime, bool& requiredLoading);
    float GetSecondsSinceNow();
    float GetSecondsSinceNow(bool& requiredLoading);
    int32_t GetSecondsSinceNowAsInt();
    int32_t GetSecondsSinceNowAsInt(bool& requiredLoading);
    float GetMinutesSince(engine::DateTime sinceTime);
    float GetMinutesSince(engine::DateTime sinceTime, bool& requiredLoading);
    int32_t GetMinutesSinceAsInt(engine::DateTime sinceTime);
    int32_t GetMinutesSinceAsInt(engine::DateTime sinceTime, bool& requiredLoading);
    float GetMinutesSinceNow();
    float GetMinutesSinceNow(bool& requiredLoading);
    int32_t GetMinutesSinceNowAsInt();
    int32_t GetMinutesSinceNowAsInt(bool& requiredLoading);
    float GetHoursSince(engine::DateTime sinceTime);
    float GetHoursSince(engine::DateTime sinceTime, bool& requiredLoading);
    int32_t GetHoursSinceAsInt(engine::DateTime sinceTime);
    int32_t GetHoursSinceAsInt(engine::DateTime sinceTime, bool& requiredLoading);
    float GetHoursSinceNow();
    float GetHoursSinceNow(bool& requiredLoading);
    int32_t GetHoursSinceNowAsInt();
    int32_t GetHourSincesNowAsInt(bool& requiredLoading);
    float GetDaysSince(engine::DateTime sinceTime);
    float GetDaysSince(engine::DateTime sinceTime, bool& requiredLoading);
    int32_t GetDaysSinceAsInt(engine::DateTime sinceTime);
    int32_t GetDaysSinceAsInt(engine::DateTime sinceTime, bool& requiredLoading);
    float GetDaysSinceNow();
    float GetDaysSinceNow(bool& requiredLoading);
    int32_t GetDaysSinceNowAsInt();
    int32_t GetDaySincesNowAsInt(bool& requiredLoading);

    // Used for both writing and parsing, so the two always agree. Its smallest unit is the second.
    static constexpr std::string_view stringFormat = "yyyy-MM-dd HH:mm:ss";

protected:
    void WriteToStore() override;
    bool ReadFromStore() override;

private:
    // The nullable keeps "no starting value" apart from a starting value that happens to equal the
    // default DateTime.
    void ConfigureDateTime(std::string_view key, std::string_view variableName, std::string_view ownerName,
                           PersistantNullable<engine::DateTime> startingValueIn);

    // The moment that all getters answer from. It may carry fractions of a second that the stored
    // text lacks.
    engine::DateTime localValue;
    // Kept after construction because ReadFromStore falls back on it.
    PersistantNullable<engine::DateTime> startingValue;
};

}  // namespace game
