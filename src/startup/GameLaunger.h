#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "content/LevelDownloadConfig.h"
#include "framework/WorldNode.h"

namespace engine {
class GameObject;
}

namespace game {

class Constants;
class ViewPool;

// The component on the first scene's object "GameLaunger": one for the app's life. Its start
// brings the game's services up in a fixed order, records the launch, enters "MenuState" and
// chooses the interface language.
class GameLaunger : public engine::ComponentOf<GameLaunger> {
public:
    static inline engine::Ref<GameLaunger> m_gameLaunger;
    engine::Ref<Constants> constants;
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<ViewPool> m_viewPool;
    bool m_debugEnable = false;
    std::string m_appVersion = "1.0.1";
    std::string versionData = LevelDownloadConfig::kBuiltInVersion;
    int32_t levelCount = 0;
    static inline bool m_Is_New_User = false;
    bool isMoreGames = false;
    bool useNewURI = false;
    bool isMenu = false;
    std::vector<std::string> localizeConfig{
        "English#English", "French#French", "German#Germany", "Spanish#Spanish",
        "Italian#Italian", "Dutch#Dutch", "Arabic#Arabic", "Russian#Russian",
        "Japanese#Japanese", "Korean#Korean", "ChineseSimplified#ChineseSimplified",
        "ChineseTraditional#ChineseTraditional"};
    std::vector<WorldNode> m_worlds;  // the world list RefreshLevelData fills

    void OnEnable() override;
    void Start() override;

    void RefreshLevelData();
    void UpdateConstants();
    void SwitchToSceneMenu();
    void ChooseLanguage();  // the toolkit's language, agreeing with the game's chosen one
    void ApplyDownloadSettings();
    void AnalysisJson();
    static void SetDrapFrameCloudFlag();  // the drop-frame step: clears the frame-drop values
    static engine::Color HexToColor(std::string_view hex);
    static std::string ColorToHex(float r, float g, float b, float a);
    static bool HasInternet();
    static std::optional<std::vector<uint8_t>> LocalizationData();
    static std::string GetResourcePathSuffix();
    // The app's package identifier, which ships enciphered; none when the block is missing or
    // damaged (anything but letters, digits, "." and "_").
    static std::optional<std::string> ReadAppIdentifier(const std::vector<uint8_t>& blob);
    void ApplyAppIdentifier();  // the identifier the native calls and the rating link pass

    bool started() const { return started_; }

    // The services of areas not built here.
    static inline std::string builtInContentUrl = "https://cdn.ulmecgames.com/oskelt/";
    // Settings of the game configuration: the XML document's https address (empty: the
    // built-in document only, as on a device without a network) and the store page of the
    // rating link, followed by the package id.
    static inline std::string configUrl;
    static inline std::string storePageUrl = "https://store.ulmecgames.com/details?id=";
    static inline std::string appIdentifierResource = "Config/Enciphered/AppIdentifier";
    struct Services {
        std::function<void()> InitCollections;
        std::function<void()> InitDiamondSpending;
        std::function<void()> InitFromSystemLanguage;
        std::function<void()> InitializeAds;
        std::function<void()> ScheduleNotifications;
        std::function<void()> HomePageData;  // the native home-page data handed to the home page
        std::function<void(const std::vector<uint8_t>&)> LoadLocalization;
    };
    static inline Services services;

    static void ResetForTests();

private:
    void ChooseToolkitLanguage();  // from the stored name or the device's language
    void FollowChosenLanguage();   // the toolkit's language follows the stored language index

    bool started_ = false;
    bool duplicate_ = false;
};

}  // namespace game
