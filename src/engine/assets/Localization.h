#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The UI toolkit's own localisation: a table of keys with one text per language, read from
// comma-separated text (first row "KEY" and the language names; fields may be quoted, with ""
// for a quote and line breaks inside quotes), and a current language chosen by name.
class Localization {
public:
    static bool LoadCSV(std::span<const uint8_t> bytes);  // replaces the table; false (table empty) without a header
    static const std::vector<std::string>& knownLanguages();  // in the header's order
    static const std::string& language();                     // "" until chosen
    static void SetLanguage(std::string_view name);
    static bool Exists(std::string_view key);
    static std::string Get(std::string_view key);  // the key itself when the key or the language is unknown

    static void ResetForTests();
};

}  // namespace engine
