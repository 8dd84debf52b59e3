#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/EnumNames.h"

namespace game {

// Built-in translations of a few dozen terms, lines and the numbers 1 to 20, found by their
// English text. Keeps its own copy of the stored language, read once per run.
class Localizer {
public:
    enum class Language : int32_t {
        English = 0,
        Spanish = 1,
        ChineseSimplified = 2,
        ChineseTraditional = 3,
        Japanese = 4,
        French = 5,
        German = 6,
        Italian = 7,
        Dutch = 8,
        Russian = 9,
        Arabic = 10,
        Korean = 11,
    };

    // One entry: text 0 is the English text and the key; languages past its count read text 0.
    class Translatable {
    public:
        explicit Translatable(std::vector<std::string> texts) : translations(std::move(texts)) {}
        const std::string& GetInEnglish() const { return GetDefault(); }
        const std::string& Get() const;  // in the language index
        const std::string& GetDefault() const { return translations.at(0); }

        std::vector<std::string> translations;
    };

    static constexpr Language defaultLanguage = Language::English;

    static std::string GetTerm(std::string_view englishTerm);
    static std::string GetLine(std::string_view englishLine);
    static std::string GetNumber(int32_t englishNumber);
    static std::string GetTermCapitalized(std::string_view englishTerm);  // "" stays ""
    static std::string GetLineCapitalized(std::string_view englishLine);
    // "" for an empty text outside English; the text itself when no entry has it.
    static std::string GetTranslated(std::string_view englishTranslatable,
                                     const std::vector<Translatable>& searchTranslatables, bool& couldTranslate);
    static std::string GetCurrentLanguage();  // the member name, or the number
    static Language GetCurrentLanguageEnum();
    static std::string GetCurrentLanguageCapitalized();
    static const std::vector<std::string>& GetLanguages();
    static std::vector<std::string> GetLanguagesCapitalized();
    static void SetLanguageTo(Language chosenLanguage);
    static void SetLanguageTo(int32_t chosenLanguageIndex);  // stored at once when it changes
    static void NextLanguage();                              // after Korean comes English
    static std::string GetJaneByLanguage(Language language);  // the language code, "en" for others
    static Language DeviceSystemLanguageToLanguage();
    static void SetDefaultSystemLanguageFirstLaunch();  // first launch only; posts nothing

    // Case changes of the whole Unicode range in the invariant culture; scripts without case
    // stay as they are.
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);

    static const std::vector<Translatable>& terms();
    static const std::vector<Translatable>& lines();
    static const std::vector<Translatable>& numbers();

    static void ResetForTests();  // the stored language is read again on the next lookup

private:
    static int32_t LanguageIndex();
};

}  // namespace game

ENGINE_ENUM_NAMES(game::Localizer::Language, English, Spanish, ChineseSimplified, ChineseTraditional, Japanese, French,
                  German, Italian, Dutch, Russian, Arabic, Korean)
