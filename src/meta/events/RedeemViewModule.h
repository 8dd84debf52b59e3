#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "meta/events/RedeemAnswer.h"
#include "ui/framework/PageBase.h"

namespace engine {
class UIInput;
}

namespace game {

// The hidden redeem popup: a typed code goes to the redeem-code service in one HTTPS GET, and
// the props of an accepted code are granted through the native bridge's prize entry. It uses
// the dialog object the view pool holds ready and never destroys it.
class RedeemViewModule : public PageBase {
public:
    static constexpr const char* protocolVersion = RedeemAnswer::kProtocolVersion;
    static constexpr int64_t kMaxAnswerBytes = 64 * 1024;
    static constexpr double kTimeoutSeconds = 15.0;
    static constexpr const char* kGrantedKey = RedeemAnswer::kGrantedKey;

    std::string GetName() const override { return "RedeemViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override {}
    bool WantsTexts() const override { return true; }  // kept while closed: texts at any time
    void RefreshTexts() override;

    void OnClickClose();
    void OnClickRedeem();

    static std::string RequestUrl(std::string_view code);  // the service address with the query
    // Grants the props of an accepted answer; answers how many prizes were handed on.
    static int32_t ApplyAnswer(const std::string& code, const std::string& json);
    static bool WasGranted(std::string_view code);

    static inline std::string serviceHost = "https://redeem.pelmarin.com";  // a setting

private:
    static engine::Routine RedeemRequestRoutine(std::string code, std::string url);

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_labelClick, m_labelTitle;
    engine::Ref<engine::UIInput> m_input;
};

}  // namespace game
