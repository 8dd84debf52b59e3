#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "content/DownloadWindowState.h"
#include "framework/IEventHandler.h"

namespace game {

// The download window's behaviour for one level, the one of the home screen's current page: it
// starts the level's download, shows its progress, pauses behind a confirmation, retries and
// cancels. The page ("DownLoadViewModule") binds its panels, labels and buttons to it through
// View and forwards its clicks and event 40 here.
class DownloadWindow : public IEventHandler {
public:
    struct View {
        std::function<bool()> IsOpen;                   // the page is open
        std::function<void(WindowState)> ShowState;     // panels, icons, texts and bindings of a state
        std::function<void(float fill, const std::string& text)> ShowProgress;  // bar 0..1, "42.50%"
        std::function<void()> Close;                    // closes the page
    };
    struct Home {
        std::function<std::optional<int32_t>()> CurrentLevel;  // the current page's level; none without a node
        std::function<int32_t()> CurrentPageIndex;
        std::function<void(int32_t pageIndex, int32_t level)> EnterLevel;  // event 1, then the world selector enters
    };

    static DownloadWindow& Get();

    void SetWindowActive(WindowState state);  // nothing unless the page is open
    void SetPausesLoadProgress(float progress);
    void OnClickLoadButton();
    void OnClickPausesloadbutton();
    void OnClickPausesWaitButton();
    void OnClickPausesLoadConfirmCancelButton();
    void OnClickCancelButton();
    void OnClickRetryButton() { OnClickLoadButton(); }
    void OnClickFiledamageButton() { OnClickLoadButton(); }
    void OnClickContinueloadButton() { OnClickLoadButton(); }
    void HandleEvent(const EventMessage& message) override;  // 40: show the payload's state

    WindowState state() const { return m_windowState; }
    float progressFill() const { return fill_; }
    const std::string& progressText() const { return text_; }

    View view;
    Home home;
    void ResetForTests();

private:
    WindowState m_windowState = WindowState::PERFECT;
    float fill_ = 0.0f;
    std::string text_;
};

}  // namespace game
