#pragma once
#include <string>

#include "content/DownloadWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/PageBase.h"

namespace game {

// The download window of one level: an instance of "Prefab/UI/DownLoadUI" that lives while the
// page is open. It shows what the content's DownloadWindow decides (the panel of each state,
// the progress bar) and hands it the player's clicks and event 40.
class DownLoadViewModule : public PageBase {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/DownLoadUI";

    std::string GetName() const override { return "DownLoadViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    void HandleEvent(const EventMessage& message) override;  // 40, while the window exists
    engine::GameObject* OnCreate() override;
    void OnOpen() override {}
    void OnClose() override;

    // What openers call: the state to show, then (for a missing level) the download's start.
    static void SetWindowActive(WindowState state) { DownloadWindow::Get().SetWindowActive(state); }
    static void OnClickLoadButton() { DownloadWindow::Get().OnClickLoadButton(); }

    // Each replaces the text of one label of the open window; closed, they change nothing.
    void SetLoadButtonLabel(const std::string& text);
    void SetPausesLoadButtonLabel(const std::string& text);
    void SetPausesLoadTipLabel(const std::string& text);
    void SetPausesLoadCancelLabel(const std::string& text);
    void SetPausesLoadWaitLabel(const std::string& text);
    void SetRetryButtonLabel(const std::string& text);
    void SetRetryCancelLabel(const std::string& text);
    void SetRetryTipLabel(const std::string& text);
    void SetRetryLoadTipLabel(const std::string& text);

private:
    void ShowState(WindowState state);
    void ShowProgress(float fill, const std::string& text);
    void Bind(engine::UIButton* button, void (DownloadWindow::*handler)());
    void SetOwnLabel(engine::UILabel* label, const std::string& text);

    engine::Ref<engine::GameObject> m_windowRoot;
    engine::Ref<engine::GameObject> m_load;
    engine::Ref<engine::UIButton> m_loadButton;
    engine::Ref<engine::UILabel> m_loadButtonLabel;
    engine::Ref<engine::GameObject> m_pausesload;
    engine::Ref<engine::UIButton> m_pausesloadbutton;
    engine::Ref<engine::UILabel> m_pausesloadbuttonLabel;
    engine::Ref<engine::UISprite> m_pausesloadSliderTop;
    engine::Ref<engine::UILabel> m_pausesloadSliderLabel;
    engine::Ref<engine::UILabel> m_pausesloadLoadTipLabel;
    engine::Ref<engine::UIButton> m_pausesCancelButton;
    engine::Ref<engine::UILabel> m_pausesCancelLabel;
    engine::Ref<engine::UIButton> m_pausesWaitButton;
    engine::Ref<engine::UILabel> m_pausesWaitLabel;
    engine::Ref<engine::GameObject> m_retry;
    engine::Ref<engine::GameObject> m_Network_icon;
    engine::Ref<engine::GameObject> m_Warrning_icon;
    engine::Ref<engine::UIButton> m_retryButton;
    engine::Ref<engine::UILabel> m_retryButtonLabel;
    engine::Ref<engine::UILabel> m_retryTipLabel;
    engine::Ref<engine::UILabel> m_retryloadTipLabel;
    engine::Ref<engine::UIButton> m_retryCancelButton;
    engine::Ref<engine::UILabel> m_retryCancelLabel;
};

}  // namespace game
