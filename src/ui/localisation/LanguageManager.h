#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace game {

// The text manager, reached through Singleton<LanguageManager>: texts of the language table
// by id in the current language. The localisation subsystem fills the table.
class LanguageManager {
public:
    std::string GetText(int32_t textId) const;  // empty for an id the table lacks
    void SetText(int32_t textId, std::string_view text);

private:
    std::map<int32_t, std::string> texts_;
};

}  // namespace game
