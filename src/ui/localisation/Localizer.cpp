/*
 * Translates by English text instead of by id: the English wording is the key into tables of
 * terms, lines and numbers, and the saved language index picks the translation. GetTranslated does
 * the searching for all three tables and falls back to the English input when nothing matches. The
 * index lives in a persistent slot that is created on first use, so code that touches the slot
 * directly must call LanguageIndex first. On first launch the index is set once from the device
 * language.
 */
#include "ui/localisation/Localizer.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

#include "engine/scene/Application.h"
#include "foundation/EnumUtils.h"
#include "foundation/GameLog.h"
#include "persistence/Persistant.h"
#include "persistence/SafePrefs.h"
#include "ui/localisation/LocalisationExternals.h"
#include "ui/localisation/LocalizerTables.h"

namespace game {
namespace {

constexpr const char* kFirstLaunchKey = "l_idlc";

// Returns the pointer itself by reference, so callers can create, use or reset the one shared
// slot.
std::unique_ptr<Persistant::Int>& LanguageIndexSlot() {
    static std::unique_ptr<Persistant::Int> slot;
    return slot;
}

std::string Replace(std::string text, std::string_view what, std::string_view with) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not expanded again and the loop ends. The searched text must not be empty.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace

// The first call creates the slot with 0 as its default; later calls read through the same object.
int32_t Localizer::LanguageIndex() {
    std::unique_ptr<Persistant::Int>& slot = LanguageIndexSlot();
    if (!slot) {
        slot = std::make_unique<Persistant::Int>("Chosen Language", "Chosen Language (index)", 0);
    }
    return slot->Get();
}

// A negative index (a store that answers -1) reads text 0 as an index past the count does.
const std::string& Localizer::Translatable::Get() const {
    const int32_t index = LanguageIndex();
    // The sign is tested before the cast, since -1 as size_t would be a huge number. An entry with
    // fewer texts than there are languages falls back in the same way.
    if (index >= 0 && static_cast<size_t>(index) < translations.size()) {
        return translations[static_cast<size_t>(index)];
    }
    return GetDefault();
}

// Built on the first call and kept, so references to its entries stay valid.
const std::vector<Localizer::Translatable>& Localizer::terms() {
    static const std::vector<Translatable> table = LocalizerTables::Terms();
    return table;
}

const std::vector<Localizer::Translatable>& Localizer::lines() {
    static const std::vector<Translatable> table = LocalizerTables::Lines();
    return table;
}

const std::vector<Localizer::Translatable>& Localizer::numbers() {
    static const std::vector<Translatable> table = [] {
        std::vector<Translatable> made;
        // Entries "1" to "20" hold a single text each, so with language index 3 the entry for 7
        // falls back to its default, "7".
        for (int32_t n = 1; n <= 20; ++n) {
            made.emplace_back(std::vector<std::string>{std::to_string(n)});
        }
        return made;
    }();
    return table;
}

// The success flag is dropped here; a caller can't tell an untranslated term from one whose
// translation equals the English.
std::string Localizer::GetTerm(std::string_view englishTerm) {
    bool couldTranslate = false;
    return GetTranslated(englishTerm, terms(), couldTranslate);
}

std::string Localizer::GetLine(std::string_view englishLine) {
    bool couldTranslate = false;
    return GetTranslated(englishLine, lines(), couldTranslate);
}

// The number is looked up by its decimal text. Outside English, 25 has no entry, so a warning is
// logged and "25" comes back.
std::string Localizer::GetNumber(int32_t englishNumber) {
    bool couldTranslate = false;
    return GetTranslated(std::to_string(englishNumber), numbers(), couldTranslate);
}

std::string Localizer::GetTermCapitalized(std::string_view englishTerm) {
    return ToUpper(GetTerm(englishTerm));
}

std::string Localizer::GetLineCapitalized(std::string_view englishLine) {
    return ToUpper(GetLine(englishLine));
}

// An exact match anywhere wins over an earlier one that differs only in case.
std::string Localizer::GetTranslated(std::string_view englishTranslatable,
                                     const std::vector<Translatable>& searchTranslatables, bool& couldTranslate) {
    // English needs no table, so the input is returned untouched and counts as translated even if
    // it is empty or has no entry.
    if (LanguageIndex() == static_cast<int32_t>(Language::English)) {
        couldTranslate = true;
        return std::string(englishTranslatable);
    }
    if (englishTranslatable.empty()) {
        GameLog::Log("Localizer: ERROR: Parsed NULL string for Get() - unable to translate");
        couldTranslate = false;
        return std::string();
    }
    couldTranslate = false;
    for (const Translatable& entry : searchTranslatables) {
        if (entry.GetInEnglish() == englishTranslatable) {
            couldTranslate = true;
            return entry.Get();
        }
    }
    // The lowered input is computed once, but each entry is lowered during the scan, so a text
    // that misses the exact pass costs much more.
    const std::string lowered = ToLower(englishTranslatable);
    for (const Translatable& entry : searchTranslatables) {
        if (ToLower(entry.GetInEnglish()) == lowered) {
            couldTranslate = true;
            return entry.Get();
        }
    }
    // Both "{0}" marks are filled with the missing text, so the warning names it twice.
    GameLog::LogWarning(Replace("Localizer: Warning: Was not able to find the english Translatable: '{0}' in "
                                "Localizer's stored Translatables. Please add '{0}' to Translatables",
                                "{0}", englishTranslatable));
    return std::string(englishTranslatable);
}

std::string Localizer::GetCurrentLanguage() {
    return engine::EnumToString(GetCurrentLanguageEnum());
}

// The stored index is cast as it is, so a value outside the enum passes through.
Localizer::Language Localizer::GetCurrentLanguageEnum() {
    return static_cast<Language>(LanguageIndex());
}

std::string Localizer::GetCurrentLanguageCapitalized() {
    return ToUpper(GetCurrentLanguage());
}

const std::vector<std::string>& Localizer::GetLanguages() {
    static const std::vector<std::string> names = LocalizerTables::LanguageNames();
    return names;
}

// Builds a new list on each call, in the same order as GetLanguages, so positions in the two lists
// match.
std::vector<std::string> Localizer::GetLanguagesCapitalized() {
    std::vector<std::string> upper;
    for (const std::string& name : GetLanguages()) {
        upper.push_back(ToUpper(name));
    }
    return upper;
}

void Localizer::SetLanguageTo(Language chosenLanguage) {
    SetLanguageTo(static_cast<int32_t>(chosenLanguage));
}

void Localizer::SetLanguageTo(int32_t chosenLanguageIndex) {
    // Called only to make sure the slot exists; without it, setting a language before the first
    // read would dereference null.
    LanguageIndex();
    LanguageIndexSlot()->Set(chosenLanguageIndex);
}

void Localizer::NextLanguage() {
    // This read also creates the slot that is written below.
    int32_t next = LanguageIndex() + 1;
    // Past the highest enum value the choice wraps to 0, so repeated calls cycle through the
    // languages.
    if (next > EnumUtils::MaxEnumAsInt<Language>()) {
        next = 0;
    }
    LanguageIndexSlot()->Set(next);
}

std::string Localizer::GetJaneByLanguage(Language language) {
    switch (language) {
        case Language::English: return "en";
        case Language::Spanish: return "es";
        case Language::ChineseSimplified: return "zh_cn";
        case Language::ChineseTraditional: return "zh_tw";
        case Language::Japanese: return "ja";
        case Language::French: return "fr";
        case Language::German: return "de";
        case Language::Italian: return "it";
        case Language::Dutch: return "nl";
        case Language::Russian: return "ru";
        case Language::Arabic: return "ar";
        case Language::Korean: return "ko";
    }
    // Reached only by a value outside the enum, for example a stored index cast without a check.
    return "en";
}

// Unlike the first-launch choice of the text lookup, the script-specific Chinese values give
// English here and the generic one asks the native SDK.
Localizer::Language Localizer::DeviceSystemLanguageToLanguage() {
    const std::string& system = engine::Application::systemLanguage();
    GameLog::Log("DeviceSystemLanguageToLanguage-----------------------" + system);
    if (system == "Chinese") {
        // An unset hook gives an empty code, which differs from "cn", so Traditional is chosen
        // without a bridge.
        const std::string code = LocalisationExternals::GetSystemLanguage ? LocalisationExternals::GetSystemLanguage() : "";
        return code == "cn" ? Language::ChineseSimplified : Language::ChineseTraditional;
    }
    static constexpr std::pair<std::string_view, Language> kMapped[] = {
        {"Spanish", Language::Spanish}, {"Japanese", Language::Japanese}, {"French", Language::French},
        {"German", Language::German},   {"Italian", Language::Italian},   {"Dutch", Language::Dutch},
        {"Russian", Language::Russian}, {"Arabic", Language::Arabic},     {"Korean", Language::Korean},
    };
    for (const auto& [name, language] : kMapped) {
        if (system == name) {
            return language;
        }
    }
    // English itself, the script-specific Chinese names and unknown names end here.
    return Language::English;
}

void Localizer::SetDefaultSystemLanguageFirstLaunch() {
    if (SafePrefs::HasKey(kFirstLaunchKey)) {
        return;
    }
    // The key is written and saved before the language is set, so a later launch returns early and
    // keeps whatever the player has picked by then.
    SafePrefs::SetInt(kFirstLaunchKey, 1);
    SafePrefs::Save();
    SetLanguageTo(DeviceSystemLanguageToLanguage());
}

// Goes through ICU because the texts are UTF-8: bytewise conversion would miss letters such as
// "é". The root locale makes the result independent of the device, so "i" becomes "I" even on a
// Turkish one. The length may change, as "ß" becomes "SS".
std::string Localizer::ToUpper(std::string_view text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string out;
    unicode.toUpper(icu::Locale::getRoot()).toUTF8String(out);
    return out;
}

// Both sides of the case-insensitive search pass through here, so they are lowered by the same
// rules.
std::string Localizer::ToLower(std::string_view text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string out;
    unicode.toLower(icu::Locale::getRoot()).toUTF8String(out);
    return out;
}

// Drops the slot object, so the next LanguageIndex call builds a new one.
void Localizer::ResetForTests() {
    LanguageIndexSlot().reset();
}

}  // namespace game
