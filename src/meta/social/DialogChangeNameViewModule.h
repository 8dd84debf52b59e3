#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace engine {
class UIInput;
}

namespace game {

// The popup in which the player sets the leaderboard name and country: confirming stores both,
// marks the change as not yet confirmed and hands it to the leaderboard client.
class DialogChangeNameViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/DialogChangeName";

    std::string GetName() const override { return "DialogChangeNameViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override;

    void SetCountryCode(const std::string& code);  // shows the code; a confirm stores it
    const std::string& countryCode() const { return countryCode_; }

    void OnClickConfirm();
    void OnClickPickCountry();
    void OnClickClose();

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_labelPic, m_labelCode, m_icon, m_labelName, m_yesLabel;
    engine::Ref<engine::UIInput> m_input;
    std::string countryCode_;
};

}  // namespace game
