/*
 * Builds the download window and acts as the display side of DownloadWindow, which decides the
 * state. OnCreate instantiates the template, collects its widgets by name and installs four hooks
 * on DownloadWindow's view. State and progress arrive through those hooks, and ShowState shows the
 * matching panel, sets its texts and binds its buttons. Clicks return to DownloadWindow through
 * the bound handlers, and event 40 is forwarded to it as well. OnClose removes the two hooks that
 * point into this object and releases the instance.
 */
#include "ui/framework/DownLoadViewModule.h"

#include "engine/runtime/Boxed.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "framework/UIHelper.h"

namespace game {

namespace {

constexpr int32_t kWindowStateEvent = 40;

void Show(engine::GameObject* go, bool shown) {
    if (go != nullptr && go->activeSelf() != shown) {
        UIHelper::SetActive(go, shown);
    }
}

void SetLabel(engine::UILabel* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

engine::GameObject* ObjectOf(engine::Component* component) {
    return component == nullptr ? nullptr : component->gameObject();
}

}  // namespace

void DownLoadViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(kWindowStateEvent, this);
}

void DownLoadViewModule::HandleEvent(const EventMessage& message) {
    // The listener is not tied to the window's lifetime, so the event is passed on only while an
    // instance exists.
    if (message.id == kWindowStateEvent && m_windowRoot) {
        DownloadWindow::Get().HandleEvent(message);
    }
}

engine::GameObject* DownLoadViewModule::OnCreate() {
    m_windowRoot = InstantiateRequired(kTemplatePath);
    const UIHelper::NameMap map = UIHelper::MapChildrenByName(m_windowRoot.Get());
    m_load = map.Get("load");
    m_loadButton = map.Component<engine::UIButton>("loadbutton");
    m_loadButtonLabel = map.Component<engine::UILabel>("loadbuttonLabel");
    m_pausesload = map.Get("Pausesload");
    m_pausesloadbutton = map.Component<engine::UIButton>("Pausesloadbutton");
    m_pausesloadbuttonLabel = map.Component<engine::UILabel>("PausesloadbuttonLabel");
    m_pausesloadSliderTop = map.Component<engine::UISprite>("PausesloadSliderTop");
    m_pausesloadSliderLabel = map.Component<engine::UILabel>("PausesloadSliderLabel");
    m_pausesloadLoadTipLabel = map.Component<engine::UILabel>("PausesloadLoadTipLabel");
    m_pausesCancelButton = map.Component<engine::UIButton>("pauseCancelButton");
    m_pausesCancelLabel = map.Component<engine::UILabel>("pauseCancelLabel");
    m_pausesWaitButton = map.Component<engine::UIButton>("pauseWaitButton");
    m_pausesWaitLabel = map.Component<engine::UILabel>("pauseWaitLabel");
    m_retry = map.Get("Retry");
    m_Network_icon = map.Get("Network_icon");
    m_Warrning_icon = map.Get("Warrning_icon");
    m_retryButton = map.Component<engine::UIButton>("RetryButton");
    m_retryButtonLabel = map.Component<engine::UILabel>("RetryLabel");
    m_retryTipLabel = map.Component<engine::UILabel>("RetryTipLabel");
    m_retryloadTipLabel = map.Component<engine::UILabel>("RetryloadTipLabel");
    m_retryCancelButton = map.Component<engine::UIButton>("RetryCancelButton");
    m_retryCancelLabel = map.Component<engine::UILabel>("RetryCancelLabel");
    // Every panel starts hidden: the opener chooses the state.
    Show(m_load.Get(), false);
    Show(m_pausesload.Get(), false);
    Show(m_retry.Get(), false);

    DownloadWindow& window = DownloadWindow::Get();
    // IsOpen and Close capture nothing and work by view name, so they can stay installed after the
    // window closes. ShowState and ShowProgress capture this page and write to its widgets, so
    // OnClose has to clear them.
    window.view.IsOpen = [] { return Singleton<ViewModuleManager>::GetInstance().IsViewOpen("DownLoadViewModule"); };
    window.view.ShowState = [this](WindowState state) { ShowState(state); };
    window.view.ShowProgress = [this](float fill, const std::string& text) { ShowProgress(fill, text); };
    window.view.Close = [] { Singleton<ViewModuleManager>::GetInstance().CloseView("DownLoadViewModule"); };
    return m_windowRoot.Get();
}

// A binding replaces the button's previous click handler.
void DownLoadViewModule::Bind(engine::UIButton* button, void (DownloadWindow::*handler)()) {
    if (button == nullptr) {
        return;
    }
    // ShowState binds again whenever a state is shown. Without the clear, handlers would pile up:
    // the retry button, shared by RETRY and FILEDAMAGE, could run both handlers on one click.
    button->onClick.clear();
    // The lambda keeps only the member pointer and fetches the DownloadWindow at click time, so it
    // holds nothing of this page.
    button->onClick.push_back([handler] { (DownloadWindow::Get().*handler)(); });
}

void DownLoadViewModule::ShowState(WindowState state) {
    // Hiding all three panels first means at most one is visible afterwards, whichever state came
    // before.
    Show(m_load.Get(), false);
    Show(m_pausesload.Get(), false);
    Show(m_retry.Get(), false);
    switch (state) {
        case WindowState::LOAD:
            Show(m_load.Get(), true);
            SetLabel(m_loadButtonLabel.Get(), Text(125));
            Bind(m_loadButton.Get(), &DownloadWindow::OnClickLoadButton);
            break;
        case WindowState::WAITLOAD:
            // Only the panel and two texts change here; the visibility and handlers of its buttons
            // stay as they were.
            Show(m_pausesload.Get(), true);
            SetLabel(m_pausesloadbuttonLabel.Get(), Text(126));
            SetLabel(m_pausesloadLoadTipLabel.Get(), Text(157));
            break;
        case WindowState::PAUSESLOAD:
            Show(m_pausesload.Get(), true);
            // One panel serves both pause states: PAUSESLOAD shows the single button,
            // PAUSESLOADCONFIRM the cancel and wait pair. Each of the two sets all three buttons,
            // so moving between them leaves no button of the other state behind.
            Show(ObjectOf(m_pausesloadbutton.Get()), true);
            Show(ObjectOf(m_pausesCancelButton.Get()), false);
            Show(ObjectOf(m_pausesWaitButton.Get()), false);
            SetLabel(m_pausesloadbuttonLabel.Get(), Text(110));
            SetLabel(m_pausesloadLoadTipLabel.Get(), Text(124) + "\n" + Text(133));
            Bind(m_pausesloadbutton.Get(), &DownloadWindow::OnClickPausesloadbutton);
            break;
        case WindowState::PAUSESLOADCONFIRM:
            Show(m_pausesload.Get(), true);
            Show(ObjectOf(m_pausesCancelButton.Get()), true);
            Show(ObjectOf(m_pausesWaitButton.Get()), true);
            Show(ObjectOf(m_pausesloadbutton.Get()), false);
            SetLabel(m_pausesCancelLabel.Get(), Text(110));
            SetLabel(m_pausesWaitLabel.Get(), Text(92));
            SetLabel(m_pausesloadLoadTipLabel.Get(), Text(223));
            Bind(m_pausesCancelButton.Get(), &DownloadWindow::OnClickPausesLoadConfirmCancelButton);
            Bind(m_pausesWaitButton.Get(), &DownloadWindow::OnClickPausesWaitButton);
            break;
        case WindowState::FILEDAMAGE:
        case WindowState::RETRY: {
            // Both failures share the retry panel. A damaged file gives the warning icon, texts
            // 131 and 130 and OnClickFiledamageButton; RETRY gives the network icon, texts 128 and
            // 129 and OnClickRetryButton. The cancel button and the remaining texts are the same
            // for both.
            const bool damaged = state == WindowState::FILEDAMAGE;
            Show(m_retry.Get(), true);
            Show(m_Warrning_icon.Get(), damaged);
            Show(m_Network_icon.Get(), !damaged);
            SetLabel(m_retryButtonLabel.Get(), Text(damaged ? 131 : 128));
            SetLabel(m_retryCancelLabel.Get(), Text(110));
            SetLabel(m_retryTipLabel.Get(), Text(damaged ? 130 : 129));
            SetLabel(m_retryloadTipLabel.Get(), Text(124));
            Bind(m_retryButton.Get(),
                 damaged ? &DownloadWindow::OnClickFiledamageButton : &DownloadWindow::OnClickRetryButton);
            Bind(m_retryCancelButton.Get(), &DownloadWindow::OnClickCancelButton);
            break;
        }
        default:
            break;  // PERFECT and unknown values show no panel
    }
}

void DownLoadViewModule::ShowProgress(float fill, const std::string& text) {
    // OnClose clears this panel reference, so progress for a closed window stops here.
    if (!m_pausesload) {
        return;
    }
    if (engine::UISprite* bar = m_pausesloadSliderTop.Get()) {
        bar->SetFillAmount(fill);
    }
    SetLabel(m_pausesloadSliderLabel.Get(), text);
}

// A label of a closed window is left alone, even while its object waits for the end of the frame.
void DownLoadViewModule::SetOwnLabel(engine::UILabel* label, const std::string& text) {
    // OnClose does not clear the label references, so the root has to tell whether the window
    // still exists.
    if (m_windowRoot) {
        SetLabel(label, text);
    }
}

void DownLoadViewModule::SetLoadButtonLabel(const std::string& text) {
    SetOwnLabel(m_loadButtonLabel.Get(), text);
}

void DownLoadViewModule::SetPausesLoadButtonLabel(const std::string& text) {
    SetOwnLabel(m_pausesloadbuttonLabel.Get(), text);
}

// WAITLOAD, PAUSESLOAD and PAUSESLOADCONFIRM each write their own tip to this label, so a text set
// here lasts until ShowState next shows one of them.
void DownLoadViewModule::SetPausesLoadTipLabel(const std::string& text) {
    SetOwnLabel(m_pausesloadLoadTipLabel.Get(), text);
}

void DownLoadViewModule::SetPausesLoadCancelLabel(const std::string& text) {
    SetOwnLabel(m_pausesCancelLabel.Get(), text);
}

void DownLoadViewModule::SetPausesLoadWaitLabel(const std::string& text) {
    SetOwnLabel(m_pausesWaitLabel.Get(), text);
}

// Replaced by Text(131) or Text(128) the next time ShowState shows FILEDAMAGE or RETRY.
void DownLoadViewModule::SetRetryButtonLabel(const std::string& text) {
    SetOwnLabel(m_retryButtonLabel.Get(), text);
}

void DownLoadViewModule::SetRetryCancelLabel(const std::string& text) {
    SetOwnLabel(m_retryCancelLabel.Get(), text);
}

void DownLoadViewModule::SetRetryTipLabel(const std::string& text) {
    SetOwnLabel(m_retryTipLabel.Get(), text);
}

void DownLoadViewModule::SetRetryLoadTipLabel(const std::string& text) {
    SetOwnLabel(m_retryloadTipLabel.Get(), text);
}

// Every opening builds the window afresh.
void DownLoadViewModule::OnClose() {
    DownloadWindow& window = DownloadWindow::Get();
    // Left in place, these two would let a later state or progress report reach the widgets of a
    // released window.
    window.view.ShowState = nullptr;
    window.view.ShowProgress = nullptr;
    m_load = nullptr;
    m_pausesload = nullptr;
    m_retry = nullptr;
    Release(m_windowRoot, kTemplatePath, false);
}

}  // namespace game
