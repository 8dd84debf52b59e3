/*
 * Runs a popup with a name input and a country code. OnCreate builds it from the template and
 * wires the buttons, OnOpen shows the stored code, and OnClickConfirm writes the settings and then
 * calls LeaderboardManager. The country picker reports back through SetCountryCode, which changes
 * only this popup, so closing without a confirm leaves the stored code as it was.
 */
#include "meta/social/DialogChangeNameViewModule.h"

#include "engine/ui/UIControls.h"
#include "framework/LocalMessageType.h"
#include "framework/ViewModuleManager.h"
#include "meta/social/LeaderboardItem.h"
#include "meta/social/LeaderboardManager.h"
#include "persistence/EncodeConfig.h"
#include "framework/UIHelper.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

}  // namespace

engine::GameObject* DialogChangeNameViewModule::OnCreate() {
    m_root = Instantiate(kTemplate);
    if (!m_root) {
        return nullptr;
    }
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
    m_labelPic = names.Get("Label_pic");
    m_labelCode = names.Get("Label_country_code");
    m_icon = names.Get("icon");
    m_labelName = names.Get("Label_name");
    m_yesLabel = names.Get("yesLabel");
    engine::GameObject* input = names.Get("Input");
    m_input = input->GetComponent<engine::UIInput>();
    // An input component already on the object is reused, and one is added only if there is none,
    // so the limit below can be set in both cases.
    if (!m_input) {
        m_input = input->AddComponent<engine::UIInput>();
    }
    m_input->characterLimit = static_cast<int32_t>(LeaderboardManager::kMaxNameLength);
    engine::UIEventListener::Get(names.Get("yesButton"))->onClick = [this](engine::GameObject*) { OnClickConfirm(); };
    engine::UIEventListener::Get(names.Get("pic_drop_sprite"))->onClick = [this](engine::GameObject*) {
        OnClickPickCountry();
    };
    engine::UIEventListener::Get(names.Get("All_close"))->onClick = [this](engine::GameObject*) { OnClickClose(); };
    return m_root.Get();
}

void DialogChangeNameViewModule::OnOpen() {
    SetCountryCode(EncodeConfig::GetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, ""));
    RefreshTexts();
}

void DialogChangeNameViewModule::SetCountryCode(const std::string& code) {
    // An empty code, as read when nothing is stored yet, becomes the explicit "Default", so
    // countryCode_ is never empty after this call.
    if (code.empty() || code == "Default") {
        countryCode_ = "Default";
        SetLabel(m_labelCode.Get(), "Default");
        ShowCountryPicture(m_icon.Get(), m_labelCode.Get(), "Default");
        return;
    }
    ShowCountryPicture(m_icon.Get(), m_labelCode.Get(), code);
    countryCode_ = code;
    SetLabel(m_labelCode.Get(), code);
}

void DialogChangeNameViewModule::RefreshTexts() {
    // Without a root there are no labels to fill, so a refresh before OnCreate or after a failed
    // one does nothing.
    if (!m_root) {
        return;
    }
    SetLabel(m_labelPic.Get(), Text(193) + ":");
    SetLabel(m_labelName.Get(), Text(194) + ":");
    SetLabel(m_yesLabel.Get(), Text(195));
}

void DialogChangeNameViewModule::OnClickPickCountry() {
    Views().OpenView("DialogChoiceCountryViewModule");
}

void DialogChangeNameViewModule::OnClickConfirm() {
    const std::string name = m_input ? m_input->value() : std::string();
    // The popup stays open after this message, and nothing has been stored yet.
    if (name.empty()) {
        UIHelper::ShowDialogYes(Text(207), Text(30), nullptr, 0);
        return;
    }
    // Matters only if SetCountryCode has not run before the confirm.
    if (countryCode_.empty()) {
        countryCode_ = "Default";
    }
    // The settings are written before the leaderboard call, so they already hold the new name and
    // code while it runs.
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, countryCode_);
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, name);
    EncodeConfig::SetConfigUnecode(Key::KEY_CHANGE_USERNAME_SUCCESS, "0");
    LeaderboardManager::Instance().ChangeUserData(name, countryCode_);
    Close();
}

void DialogChangeNameViewModule::OnClickClose() {
    Close();
}

void DialogChangeNameViewModule::OnClose() {
    m_icon = nullptr;
    m_labelCode = nullptr;
    Release(m_root, kTemplate, true);
}

}  // namespace game
