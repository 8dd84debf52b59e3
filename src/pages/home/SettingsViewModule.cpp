/*
 * Runs a settings page whose rows flip stored switches and apply their effects at once. Building
 * it looks up labels and icons by name and binds a click handler to each row; opening it lays out
 * the scroll area, writes the texts and scrolls to the start. The click handlers change the stored
 * value first and then refresh their row from it, so what is shown follows the stored setting.
 * Closing clears the references, which turns the text refresh into a no-op until the page is built
 * again.
 */
#include "pages/home/SettingsViewModule.h"


#include "ball/Ball.h"
#include "engine/scene/Application.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "framework/ResourceCache.h"
#include "framework/ViewModuleManager.h"
#include "persistence/UserSettings.h"
#include "platform/ZynGDPRUtils.h"
#include "render/MidgroundManager.h"
#include "render/materials/MaterialManager.h"
#include "run/GameManager.h"
#include "run/GameMusicPlayer.h"
#include "ui/framework/NGUIMatchTool.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"

namespace game {
namespace {

void SetText(engine::UILabel* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

void SetSprite(engine::UISprite* sprite, const char* name) {
    if (sprite != nullptr) {
        sprite->spriteName = name;
    }
}

// Wraps a handler without arguments in the listener's one-argument form. It assigns onClick
// instead of adding to it, so one object has one handler, and the handler is moved in because the
// listener outlives this call.
void Bind(const UIHelper::NameMap& map, const char* name, std::function<void()> handler) {
    engine::UIEventListener::Get(map.Get(name))->onClick = [handler = std::move(handler)](engine::GameObject*) {
        handler();
    };
}

}  // namespace

engine::GameObject* SettingsViewModule::OnCreate() {
    engine::GameObject* root = InstantiateRequired(kTemplatePath);
    m_root = root;
    const UIHelper::NameMap map = UIHelper::MapChildrenByName(root);
    m_musicLabel = map.Component<engine::UILabel>("MusicLabel");
    m_musicIcon = map.Component<engine::UISprite>("MusicIconSprite");
    m_soundLabel = map.Component<engine::UILabel>("SoundLabel");
    m_soundIcon = map.Component<engine::UISprite>("SoundIconSprite");
    m_languageLabel = map.Component<engine::UILabel>("LanguageLabel");
    m_qualityLabel = map.Component<engine::UILabel>("QualityLabel");
    m_socialLabel = map.Component<engine::UILabel>("FBLabel");
    m_privacyLabel = map.Component<engine::UILabel>("RedeemCodeLabel");
    m_notCollectDataRow = map.Get("NotCollectDataObj");
    m_scrollView = map.Component<engine::UIScrollView>("Scroll View");

    Bind(map, "LanguageBgSprite", [this] { OnLanguageClick(); });
    Bind(map, "RedeemCodeBgSprite", [this] { OnPrivacyClick(); });
    Bind(map, "QualityBgSprite", [this] { OnQualityClick(); });
    Bind(map, "MusicBgSprite", [this] { OnMusicClick(); });
    Bind(map, "SoundBgSprite", [this] { OnSoundClick(); });
    Bind(map, "NotCollectDataBgSprite", [this] { OnNotCollectDataClick(); });

    // Whether the row shows is settled here, once per build; reopening the page without building
    // it does not ask again.
    UIHelper::SetActive(m_notCollectDataRow.Get(), ZynGDPRUtils::CheckIsGDPREnforcedCountry());
    return root;
}

void SettingsViewModule::OnOpen() {
    NGUIMatchTool::SetArrangement(m_scrollView.Get(), 0.0f, 0.0f, 0.0f, 130.0f);
    OnLanguageChange();
    // The position is reset last, after the area has been arranged and the texts are in place.
    if (engine::UIScrollView* scroll = m_scrollView.Get()) {
        scroll->ResetPosition();
    }
}

void SettingsViewModule::OnClose() {
    m_musicLabel = nullptr;
    m_musicIcon = nullptr;
    m_soundLabel = nullptr;
    m_soundIcon = nullptr;
    m_languageLabel = nullptr;
    m_qualityLabel = nullptr;
    m_socialLabel = nullptr;
    m_privacyLabel = nullptr;
    if (engine::GameObject* root = m_root.Get()) {
        engine::Destroy(root);
    }
    m_root = nullptr;
    // The unload comes after the page object has been given up for destruction and its references
    // cleared. The popup's template is released here too, though this page does not build it.
    ResourceCache::Unload({kTemplatePath, kPrivacyPopupPath});
    ResourceCache::ReleaseUnused();
}

void SettingsViewModule::OnLanguageChange() {
    // The language can change while the page is closed; the cleared references then end the
    // refresh here.
    if (!m_root || !m_musicLabel) {
        return;
    }
    RefreshMusicRow();
    RefreshSoundRow();
    SetText(m_languageLabel.Get(), Text(1));
    SetText(m_privacyLabel.Get(), Text(227));
    SetText(m_qualityLabel.Get(), QualityName(DeviceQualityUtil::DefaultQuality()));
    // Index 2 selects the Chinese caption; with any other language the row reads Facebook.
    const bool simplifiedChinese = Singleton<LanguageManager>::GetInstance().GetLanguageIndex() == 2;
    SetText(m_socialLabel.Get(), simplifiedChinese ? "脸书" : "Facebook");
}

std::string SettingsViewModule::QualityName(DeviceQuality quality) {
    switch (quality) {
        case DeviceQuality::Pour:
            return Text(189);
        case DeviceQuality::Low:
            return Text(188);
        case DeviceQuality::High:
            return Text(187);
    }
    // Reached when the value matches no case, for instance a number cast to the enum. The caller
    // then gets an empty text.
    engine::Debug::LogError("BC === Quality Enum Error.");
    return {};
}

void SettingsViewModule::RefreshMusicRow() {
    // Text and icon come from the same flag, so they cannot disagree: off gives text 5 and the
    // icon ending in _1, on gives text 4 and the plain icon.
    const bool off = UserSettings::IsMusicOff();
    SetText(m_musicLabel.Get(), Text(off ? 5 : 4));
    SetSprite(m_musicIcon.Get(), off ? "shezhi01_1" : "shezhi01");
}

void SettingsViewModule::RefreshSoundRow() {
    const bool on = UserSettings::IsSoundOn();
    SetText(m_soundLabel.Get(), Text(on ? 6 : 7));
    SetSprite(m_soundIcon.Get(), on ? "shezhi02" : "shezhi02_1");
}

void SettingsViewModule::OnMusicClick() {
    // The switch is flipped before it is read, so the test below sees the new state.
    UserSettings::ToggleMusic();
    GameMusicPlayer* music = GameMusicPlayer::init();
    if (UserSettings::IsMusicOn()) {
        // Sound is let through before the menu track is started. Switching off just mutes; no stop
        // is requested here.
        music->setMute(false);
        music->PlaySceneMenuMusic(kMenuMusicLevel);
    } else {
        music->setMute(true);
    }
    RefreshMusicRow();
}

void SettingsViewModule::OnSoundClick() {
    // Sound needs no call to a player here, unlike music: the stored switch and the row are all
    // that change.
    UserSettings::ToggleSound();
    RefreshSoundRow();
}

void SettingsViewModule::OnLanguageClick() {
    Singleton<ViewModuleManager>::GetInstance().OpenView("SelectLanguageViewModule");
}

// The scene parts that depend on the quality are rebuilt at once, so the choice shows now.
void SettingsViewModule::OnQualityClick() {
    const DeviceQuality quality = DeviceQualityUtil::NextQuality();
    // The new quality is stored before any reset below runs, so a reset that reads the default
    // finds the new choice.
    DeviceQualityUtil::SetDefaultQuality(quality);
    SetText(m_qualityLabel.Get(), QualityName(quality));
    // There may be no ball while the menu is showing; the other resets still run.
    if (Ball* ball = GameManager::theBall()) {
        ball->ResetByQuality();
    }
    MaterialManager::ResetByQuality();
    MidgroundManager::TryClear();
    const engine::Camera* camera = engine::Camera::main();
    // The midground is set up one unit above the camera: a camera at y 12 gives 13, and without a
    // main camera the value is 1.
    const float cameraY = camera == nullptr ? 0.0f : camera->transform()->position().y;
    MidgroundManager::ConfigureMidground(0, cameraY + 1.0f);
}

void SettingsViewModule::OnPrivacyClick() {
    engine::Application::OpenURL(privacyPolicyUrl);
}

// The row refuses data collection: its confirming button passes consent = no to the ad SDK.
void SettingsViewModule::OnNotCollectDataClick() {
    // Both callbacks are made on the first click, and this one stands for the pair. The empty
    // lambda still counts as set, so the test fails from the second click on. Neither captures the
    // page, so they may outlive it.
    if (!s_keepConsent) {
        s_keepConsent = [] {};
        s_refuseConsent = [] { ZynGDPRUtils::SetGDPRCensent(false); };
    }
    UIHelper::ShowDialog(Text(328), Text(79), Text(30), s_keepConsent, s_refuseConsent, 0, 1);
}

}  // namespace game
