/*
 * Brings the game up from a single persistent launcher object. OnEnable claims the static instance
 * and applies the settings needed early; Start then runs once, registering modules, recording the
 * launch, entering the menu state and settling the language. UpdateConstants may come in from the
 * configuration reader and reapplies the download address. Services owned by other areas are
 * reached through optional callbacks, most of them tested before use, so a launch works with some
 * left empty. The order inside Start matters, since later steps read what earlier ones set up.
 */
#include "startup/GameLaunger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/Constants.h"
#include "content/LevelDownloadConfig.h"
#include "diagnostics/DebugSettings.h"
#include "diagnostics/FPSManager.h"
#include "engine/assets/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/ColorText.h"
#include "foundation/GameLog.h"
#include "foundation/RsaBlobDecoder.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/LevelExternals.h"
#include "level/LoginDataModule.h"
#include "level/track/LevelDesigner.h"
#include "platform/NativeUtils.h"
#include "persistence/CryptoUtils.h"
#include "persistence/EncodeConfig.h"
#include "persistence/LanguageDataModule.h"
#include "persistence/SafePrefs.h"
#include "persistence/PlayerDataModule.h"
#include "run/RunClock.h"
#include "startup/ModuleRegistrar.h"
#include "tables/ConfigTables.h"
#include "ui/localisation/LanguageManager.h"
#include "ui/localisation/LanguageType.h"
#include "ui/localisation/LocalisationExternals.h"

namespace game {
namespace {

constexpr std::string_view kSuffixBase64 = "VWxtZWNHYW1lcy9Wb3N0cmVsLw==";

// "true" or "false" in any case, blanks around ignored; a missing text is false; anything
// else is no boolean.
std::optional<bool> ReadBool(const std::optional<std::string>& text) {
    // Missing text counts as a readable false, whereas nullopt means unreadable and tells the
    // caller to keep its old value.
    if (!text) {
        return false;
    }
    bool value = false;
    if (!engine::TryParseBool(*text, value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void GameLaunger::OnEnable() {
    if (m_gameLaunger && m_gameLaunger.Get() != this) {
        // Start checks this flag, so a second launcher does not repeat the launch if it is still
        // called before its object goes.
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    // The living launcher enabled again has nothing left to do.
    if (m_gameLaunger.Get() == this) {
        return;
    }
    m_gameLaunger = this;
    engine::DontDestroyOnLoad(gameObject());
    GameLog::m_enabled = m_debugEnable;
    DebugSettings::IsRelease = true;
    ApplyAppIdentifier();
    // In the first scene the configuration is attached only after the component is added, so
    // constants is still empty here and the built-in address is taken. UpdateConstants applies the
    // settings again later.
    ApplyDownloadSettings();
}

std::optional<std::string> GameLaunger::ReadAppIdentifier(const std::vector<uint8_t>& blob) {
    constexpr size_t kLongest = 255;
    std::string identifier = RsaBlobDecoder::DecodeBlob(blob, true);
    const bool plain = std::all_of(identifier.begin(), identifier.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    });
    // The whole text is rejected for a single bad character: "a.b_1" passes, "a-b" does not. A
    // length of 255 is still accepted, 256 is not.
    if (identifier.empty() || identifier.size() > kLongest || !plain) {
        return std::nullopt;
    }
    return identifier;
}

// Without a readable identifier the built-in one stays.
void GameLaunger::ApplyAppIdentifier() {
    const auto asset = engine::Resources::Load<engine::TextAsset>(appIdentifierResource);
    // A missing asset becomes an empty block, so both failures end in the same error path below.
    const auto identifier = ReadAppIdentifier(asset ? asset->bytes() : std::vector<uint8_t>{});
    if (!identifier) {
        engine::Debug::LogError("LNCH: ERROR: the application identifier cannot be read; the built-in one stays");
        return;
    }
    NativeUtils::packageIdentifier = *identifier;
}

std::string GameLaunger::GetResourcePathSuffix() {
    const auto bytes = CryptoUtils::FromBase64(kSuffixBase64);
    // Text that does not decode gives an empty suffix, which leaves the configured address as it
    // is.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The content address from the configuration only when it is an https address.
void GameLaunger::ApplyDownloadSettings() {
    LevelDownloadConfig::DataVersion = versionData;
    const Constants* config = constants.Get();
    const std::string dataUrl = config != nullptr ? config->dataURL : "";
    if (useNewURI && dataUrl.rfind("https://", 0) == 0) {
        // The two parts are joined as they are, with no separator added. The built-in address
        // below gets no suffix.
        LevelDownloadConfig::BaseUrl = dataUrl + GetResourcePathSuffix();
        return;
    }
    if (useNewURI) {
        GameLog::LogWarning("LNCH: WARNING: the configured data address is not https; the built-in one stays");
    }
    LevelDownloadConfig::BaseUrl = builtInContentUrl;
}

// A field that is no boolean keeps its value; the fields after it are still read.
void GameLaunger::UpdateConstants() {
    const Constants* config = constants.Get();
    const std::optional<std::string> none;
    // Without a configuration both fields read as false and overwrite the current values; only
    // unreadable text keeps them.
    if (const auto more = ReadBool(config != nullptr ? std::optional<std::string>(config->MoreGames) : none)) {
        isMoreGames = *more;
    } else {
        GameLog::LogWarning("LNCH: WARNING: MoreGames is not a boolean; kept");
    }
    if (const auto uri = ReadBool(config != nullptr ? std::optional<std::string>(config->UseNewURI) : none)) {
        useNewURI = *uri;
    } else {
        GameLog::LogWarning("LNCH: WARNING: UseNewURI is not a boolean; kept");
    }
    // Must follow the reading of UseNewURI, which decides between the configured and the built-in
    // address.
    ApplyDownloadSettings();
}

void GameLaunger::Start() {
    // Makes the launch run once per object, even if Start is called again.
    if (duplicate_ || started_) {
        return;
    }
    started_ = true;
    if (services.InitCollections) {
        services.InitCollections();
    }
    if (services.InitDiamondSpending) {
        services.InitDiamondSpending();
    }
    LoginDataModule::LoadExclusionList();
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    views.SetRoot(m_root.Get());
    // Fills the pool's world list before the pool is handed to the view manager.
    RefreshLevelData();
    views.SetViewPool(m_viewPool.Get());
    ModuleRegistrar& registrar = Singleton<ModuleRegistrar>::GetInstance();
    // Comes before the module lookups and events further down, which rely on the registered
    // modules.
    registrar.RegisterAll();
    if (services.InitFromSystemLanguage) {
        services.InitFromSystemLanguage();
    }
    if (services.InitializeAds) {
        services.InitializeAds();
    }
    if (LocalisationExternals::ChangeGameLanguage) {
        // Read after InitFromSystemLanguage, so that a language set there is the one passed on.
        LocalisationExternals::ChangeGameLanguage(Singleton<LanguageManager>::GetInstance().GetCurrentLanguageName());
    }
    DataModuleManager& modules = Singleton<DataModuleManager>::GetInstance();
    if (auto* players = modules.GetModule<PlayerDataModule>("PlayerDataModule")) {
        players->RefreshSameDay();
        const std::string version = players->GetAppVersion();
        // An empty stored version marks the first launch. The flag is static and is not cleared
        // here on later launches.
        if (version.empty()) {
            m_Is_New_User = true;
            engine::PlayerPrefs::SetInt("result_play_times", 0);
        }
        // Runs on a first launch and after a version change: a stored "1.0.0" against "1.0.1"
        // stores the new version and the time, while an equal one leaves both alone.
        if (version.empty() || version != m_appVersion) {
            players->SetAppVersion(m_appVersion);
            EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, RunClock::NowText());
        }
        // Counts every launch that finds the player module, whatever the version: a counter of 4
        // becomes 5.
        players->SetLoginTimes(players->ReadCounter() + 1);
    }
    EventDispatcher& events = Singleton<EventDispatcher>::GetInstance();
    events.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_PROPSDATAMODULE));
    events.Dispatch(EventMessage(LocalMessageType::CC_GAME_START_INIT));
    AnalysisJson();
    SetDrapFrameCloudFlag();
    registrar.ChangeState(AppStateNames::MenuState);
    LevelDesigner::InitWorldRhythms();
    if (const auto bytes = LocalizationData(); bytes && services.LoadLocalization) {
        services.LoadLocalization(*bytes);
    }
    // Follows the loading of the localization data, so the language is chosen once the texts are
    // in.
    ChooseLanguage();
    engine::Screen::sleepTimeout = engine::SleepTimeout::NeverSleep;
}

void GameLaunger::RefreshLevelData() {
    // Rebuilds the list from the table, so calling this again does not add the worlds twice.
    m_worlds.clear();
    for (const LevelAttributeRow* row : LevelExternals::Tables().GetLevelAttributeConfig().GetAllRows()) {
        WorldNode node;
        node.m_levelNumber = row->GetLevelNumber();
        node.m_skinColors = SkinColors{HexToColor(row->GetCol3()), HexToColor(row->GetCol4()), HexToColor(row->GetCol5()),
                                       HexToColor(row->GetCol6()), HexToColor(row->GetCol7())};
        node.m_skinFonts = SkinFonts{row->GetCol8(), row->GetCol9()};
        node.m_levelType = row->GetCol10();
        node.m_LevelDifficulty = row->GetCol11();
        node.m_HideLanguage = row->GetCol12();
        m_worlds.push_back(node);
    }
    // During Start the pool comes from m_viewPool, as the view manager has not received it yet. A
    // pool assigned later stays without the list until the next call.
    if (ViewPool* pool = m_viewPool.Get()) {
        pool->m_worlds = m_worlds;
    }
}

void GameLaunger::SwitchToSceneMenu() {
    Singleton<ModuleRegistrar>::GetInstance().ChangeState(AppStateNames::MenuState);
}

void GameLaunger::ChooseLanguage() {
    // The order decides who wins: the toolkit's name is picked first, then the stored language
    // index may override it.
    ChooseToolkitLanguage();
    FollowChosenLanguage();
}

void GameLaunger::ChooseToolkitLanguage() {
    std::string name = engine::Application::systemLanguage();
    const std::string cached = engine::PlayerPrefs::GetString("cache_language", "");
    // A name cached by an earlier choice takes precedence over the device's language.
    if (!cached.empty()) {
        name = cached;
    }
    for (const std::string& entry : localizeConfig) {
        // Matches any part of an entry, so "German" is found in "German#Germany". An empty name
        // would be found in every entry and is therefore excluded.
        if (!name.empty() && entry.find(name) != std::string::npos) {
            engine::Localization::SetLanguage(name);
            engine::PlayerPrefs::SetString("cache_language", name);
            return;
        }
    }
    // Reached when no entry matches, as for "Polish". The fallback is not cached here, so it does
    // not pass for a stored choice.
    engine::Localization::SetLanguage("English");
    if (services.ScheduleNotifications) {
        services.ScheduleNotifications();
    }
}

// The stored language index is the player's choice: the language page writes it first, and
// every text of the game's own sheets is looked up in it. The toolkit's name only mirrors it, so
// where the two disagree (a store edited or carried over from elsewhere) the toolkit follows the
// index, and the pages never mix words of two languages.
void GameLaunger::FollowChosenLanguage() {
    if (!SafePrefs::HasKey(LanguageDataModule::kLanguageKey)) {
        return;  // nothing chosen yet: the launcher's own choice stands
    }
    const int32_t index = LanguageDataModule().GetLanguageIndex();
    // Checked before the cast, so a stored index outside the enum's range, such as -1, turns into
    // English instead of an invalid value.
    const bool known = index >= static_cast<int32_t>(LanguageType::English) &&
                       index <= static_cast<int32_t>(LanguageType::Korean);
    // Outside the twelve the game's lookups show English.
    const std::string name = engine::EnumToString(known ? static_cast<LanguageType>(index) : LanguageType::English);
    // When both already agree, the cached name is not written again.
    if (engine::Localization::language() == name) {
        return;
    }
    engine::Localization::SetLanguage(name);
    engine::PlayerPrefs::SetString("cache_language", name);
}

void GameLaunger::AnalysisJson() {
    GameLog::Log("homePage GetHomePageData start!!!");
    if (services.HomePageData) {
        services.HomePageData();
    }
}

void GameLaunger::SetDrapFrameCloudFlag() {
    VSyncSettings::ClearFlags();
}

engine::Color GameLaunger::HexToColor(std::string_view hex) {
    return ColorText::FromHex(hex);
}

std::string GameLaunger::ColorToHex(float r, float g, float b, float a) {
    return ColorText::ToHex(r, g, b, a);
}

bool GameLaunger::HasInternet() {
    // Tells only whether the device reports a network; no server is contacted.
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

std::optional<std::vector<uint8_t>> GameLaunger::LocalizationData() {
    const auto text = engine::Resources::Load<engine::TextAsset>("Localization");
    if (!text) {
        return std::nullopt;
    }
    // The view points into the loaded asset's text, so the bytes are copied out before the asset
    // reference goes.
    const std::string_view bytes = text->text();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void GameLaunger::ResetForTests() {
    m_gameLaunger = nullptr;
    m_Is_New_User = false;
    engine::Localization::ResetForTests();
    // Drops all callbacks, so wiring must be installed again before the next launch. The static
    // addresses and the resource name keep their values.
    services = Services{};
}

}  // namespace game
