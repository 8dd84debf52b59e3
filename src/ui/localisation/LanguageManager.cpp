/*
 * Looks up interface texts by id in the stored language and picks a starting language from the
 * device on first launch. Lookups read the language index from LanguageDataModule, find the row
 * through Tables() and choose one of its columns. The first-launch step doesn't store the language
 * itself: it posts an event with the index and leaves the change to the listeners. The one piece
 * of state here is the table override for tests.
 */
#include "ui/localisation/LanguageManager.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/ui/UILabel.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "persistence/LanguageDataModule.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

// Not owned: whoever sets it must keep the tables alive until it is set back to null.
ConfigTables* s_tablesOverride = nullptr;

// The module holds nothing itself, so before registration a stand-in reads the same store.
const LanguageDataModule& LanguageData() {
    if (const auto* module =
            Singleton<DataModuleManager>::GetInstance().GetModule<LanguageDataModule>("LanguageDataModule")) {
        return *module;
    }
    // Static, so the returned reference stays valid after the call.
    static const LanguageDataModule unregistered;
    return unregistered;
}

// Returns a reference into the row, so it is good only as long as the row is.
const std::string& Column(const LanguageRow& row, LanguageType language) {
    switch (language) {
        case LanguageType::Spanish: return row.Spanish();
        case LanguageType::ChineseSimplified: return row.ChineseSimplified();
        case LanguageType::ChineseTraditional: return row.ChineseTraditional();
        case LanguageType::Japanese: return row.Japanese();
        case LanguageType::French: return row.French();
        case LanguageType::German: return row.German();
        case LanguageType::Italian: return row.Italian();
        case LanguageType::Dutch: return row.Dutch();
        case LanguageType::Russian: return row.Russian();
        case LanguageType::Arabic: return row.Arabic();
        case LanguageType::Korean: return row.Korean();
        default: return row.English();  // English, Normal and every value outside 0 to 11
    }
}

// The names are matched exactly, including case. A plain "Chinese" is not among them and therefore
// ends up as English in FromSystemLanguage.
constexpr std::array<std::pair<std::string_view, LanguageType>, 12> kSystemLanguages = {{
    {"English", LanguageType::English},
    {"Spanish", LanguageType::Spanish},
    {"ChineseSimplified", LanguageType::ChineseSimplified},
    {"ChineseTraditional", LanguageType::ChineseTraditional},
    {"Japanese", LanguageType::Japanese},
    {"French", LanguageType::French},
    {"German", LanguageType::German},
    {"Italian", LanguageType::Italian},
    {"Dutch", LanguageType::Dutch},
    {"Russian", LanguageType::Russian},
    {"Arabic", LanguageType::Arabic},
    {"Korean", LanguageType::Korean},
}};

}  // namespace

// Table lookups in this class go through here, so an override takes effect at the next lookup.
ConfigTables& LanguageManager::Tables() {
    return s_tablesOverride != nullptr ? *s_tablesOverride : Singleton<ConfigTables>::GetInstance();
}

void LanguageManager::UseTablesForTests(ConfigTables* tables) {
    s_tablesOverride = tables;
}

// The stored index is cast without a range check; Column answers an unknown value with the English
// text.
std::string LanguageManager::GetText(int32_t textId) const {
    return GetText(static_cast<LanguageType>(GetLanguageIndex()), textId);
}

// A missing row ends only this lookup: the error is logged and the caller gets an empty text,
// so the page step that asked goes on.
std::string LanguageManager::GetText(LanguageType language, int32_t textId) {
    // The try block also covers the table access, so a std::exception from loading or reading the
    // sheet ends as an empty text too.
    try {
        const LanguageRow* row = Tables().GetLanguageConfig().GetById(textId);
        if (row == nullptr) {
            // Thrown only to reach the handler below, so a missing row is logged in the same form
            // as other failures.
            throw std::out_of_range("no row holds the text id");
        }
        // The text is copied into the returned string, so the caller doesn't depend on the row's
        // lifetime.
        return Column(*row, language);
    } catch (const std::exception& failure) {
        engine::Debug::LogError("LanguageManager.GetInfoByID------>\n(" + engine::EnumToString(language) + "," +
                                std::to_string(textId) + ")\n" + failure.what());
        return std::string();
    }
}

// The text is written once; a later language change doesn't reach the label unless this is called
// again.
void LanguageManager::SetLabelText(int32_t textId, engine::UILabel* label) {
    if (label == nullptr) {
        return;
    }
    label->text = Singleton<LanguageManager>::GetInstance().GetText(textId);
}

int32_t LanguageManager::GetLanguageIndex() const {
    return LanguageData().GetLanguageIndex();
}

std::string LanguageManager::GetCurrentLanguageName() const {
    return GetCurrentLanguageName(GetLanguageIndex());
}

// Scans the rows for the one whose third column equals the index and returns its fourth column.
// The first match wins if two rows share an index.
std::string LanguageManager::GetCurrentLanguageName(int32_t languageIndex) {
    for (const LogogramRow* row : Tables().GetLogogramTableHolder().GetAll()) {
        if (row->GetCol3() == languageIndex) {
            return row->GetCol4();
        }
    }
    return "en";
}

LanguageType LanguageManager::FromSystemLanguage(const std::string& systemLanguage) {
    for (const auto& [name, type] : kSystemLanguages) {
        if (systemLanguage == name) {
            return type;
        }
    }
    return LanguageType::English;
}

void LanguageManager::InitFromSystemLanguage() const {
    // The mark is tested and set in one step before anything is posted, so a second call returns
    // here and can't overwrite a language the player has chosen since.
    if (!LanguageData().TryMarkFirstLanguageInit()) {
        return;
    }
    const std::string& system = engine::Application::systemLanguage();
    const LanguageType type = FromSystemLanguage(system);
    GameLog::Log("_type --------------->" + engine::EnumToString(type) + " ,system -----------------> " + system);
    // The enum is posted as a plain int32_t, the same payload type a tap on the language page
    // sends, so one listener can read both.
    Singleton<EventDispatcher>::GetInstance().Dispatch(
        EventMessage(LocalMessageType::CC_REFRESH_LANGUAGE, static_cast<int32_t>(type)));
}

}  // namespace game
