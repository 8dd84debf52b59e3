#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace engine {
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace engine

namespace game {

// The menu's settings page: music and sound switches, the language page, the rendering quality,
// the privacy policy and, inside a consent region, refusing data collection. It owns no data:
// it reads and flips the switches of their owners and applies the side effects. Built from its
// template on every open after a close.
class SettingsViewModule : public PageBase {
public:
    std::string GetName() const override { return "SettingsViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override { OnLanguageChange(); }
    void OnLanguageChange();  // every text and icon again; nothing while not built

    static std::string QualityName(DeviceQuality quality);  // "" and an error line when out of range

    static constexpr const char* kTemplatePath = "Prefab/UI/SettingUI";
    static constexpr const char* kPrivacyPopupPath = "base/popup/PrivacyPopUp";
    static constexpr int32_t kMenuMusicLevel = 53;
    // The maker's privacy-policy page, opened in the system browser.
    static inline std::string privacyPolicyUrl = "https://support.ulmecgames.com/privacy/oskelt.html";

private:
    void RefreshMusicRow();
    void RefreshSoundRow();
    void OnMusicClick();
    void OnSoundClick();
    void OnLanguageClick();
    void OnQualityClick();
    void OnPrivacyClick();
    void OnNotCollectDataClick();

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::UILabel> m_musicLabel;
    engine::Ref<engine::UISprite> m_musicIcon;
    engine::Ref<engine::UILabel> m_soundLabel;
    engine::Ref<engine::UISprite> m_soundIcon;
    engine::Ref<engine::UILabel> m_languageLabel;
    engine::Ref<engine::UILabel> m_qualityLabel;
    engine::Ref<engine::UILabel> m_socialLabel;
    engine::Ref<engine::UILabel> m_privacyLabel;
    engine::Ref<engine::GameObject> m_notCollectDataRow;
    engine::Ref<engine::UIScrollView> m_scrollView;

    // The consent dialog's two buttons, made once for the process.
    static inline std::function<void()> s_keepConsent;
    static inline std::function<void()> s_refuseConsent;
};

}  // namespace game
