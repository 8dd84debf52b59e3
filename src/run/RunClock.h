#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/DateTime.h"

namespace game {

// The times the run stores for windows that must never run backwards (paid benefits, the
// launch record, the clock watch) are UTC, written in the stored form "yyyy-MM-dd HH:mm:ss":
// a daylight-saving change or a change of time zone moves no window.
class RunClock {
public:
    static engine::DateTime Now();                                 // UTC
    static std::string NowText();                                  // UTC in the stored form
    // The stored form written into out, reusing its storage.
    static void WriteText(const engine::DateTime& time, std::string& out);
    static std::optional<engine::DateTime> Parse(std::string_view text);  // none when empty or malformed
    // The start of a stored window; a malformed one is logged with the key it came from, and
    // its window counts as over.
    static std::optional<engine::DateTime> ParseWindowStart(std::string_view text, std::string_view key);
    static constexpr const char* kFormat = "yyyy-MM-dd HH:mm:ss";
};

}  // namespace game
