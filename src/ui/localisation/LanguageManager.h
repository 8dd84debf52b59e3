#pragma once
#include <cstdint>
#include <string>

#include "ui/localisation/LanguageType.h"

namespace engine {
class UILabel;
}

namespace game {

class ConfigTables;

// Texts by text id in the stored language, reached through Singleton<LanguageManager>. Holds no
// state: the language is read from the store on every call, the texts from the language sheet.
class LanguageManager {
public:
    std::string GetText(int32_t textId) const;  // in the stored language; "" (and an error logged) without a row
    static std::string GetText(LanguageType language, int32_t textId);
    static void SetLabelText(int32_t textId, engine::UILabel* label);  // no label: no lookup
    int32_t GetLanguageIndex() const;                                 // a LanguageType value; 0 when unset
    std::string GetCurrentLanguageName() const;                       // the stored language's code
    static std::string GetCurrentLanguageName(int32_t languageIndex);  // "en" without a row
    void InitFromSystemLanguage() const;  // first launch only: the device language, posted as event 0

    static LanguageType FromSystemLanguage(const std::string& systemLanguage);  // English when unknown

    static ConfigTables& Tables();                        // the game's one table registry
    static void UseTablesForTests(ConfigTables* tables);  // null: back to the game's own
};

}  // namespace game
