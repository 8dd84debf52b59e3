/*
 * Turns the download window's clicks into calls on LevelDataUpdater and shows the outcome through
 * the view hooks. A load click fixes the level and page, switches to PAUSESLOAD and starts a
 * download whose callbacks report progress, enter the level or show RETRY. The pause click only
 * swaps the panel for a confirmation while the transfer goes on; cancelling stops that level's
 * loads and closes the page. Hooks may be unset, so they are tested before each call.
 */
#include "content/DownloadWindow.h"

#include "content/ContentHooks.h"
#include "content/LevelDataUpdater.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"

namespace game {

DownloadWindow& DownloadWindow::Get() {
    static DownloadWindow window;
    return window;
}

void DownloadWindow::SetWindowActive(WindowState state) {
    // With the page closed the stored state stays untouched too, so state() tells the last state
    // set while the page was open.
    if (!view.IsOpen || !view.IsOpen()) {
        return;
    }
    if (view.ShowState) {
        view.ShowState(state);
    }
    m_windowState = state;
}

void DownloadWindow::SetPausesLoadProgress(float progress) {
    // A progress of 42.5 gives the fill 0.425 and the text "42.50%". Both are stored even with the
    // page closed.
    fill_ = progress / 100.0f;
    text_ = engine::ToString(progress, "F2") + "%";
    if (view.IsOpen && view.IsOpen() && view.ShowProgress) {
        view.ShowProgress(fill_, text_);
    }
}

// A completion that arrives after the page closed still marks the level and enters it.
void DownloadWindow::OnClickLoadButton() {
    engine::Debug::Log("OnClickLoadButton");
    const std::optional<int32_t> current = home.CurrentLevel ? home.CurrentLevel() : std::nullopt;
    if (!current) {
        return;
    }
    // The callbacks hold copies of these two values, so turning the home page during the transfer
    // does not change which level is marked and entered.
    const int32_t level = *current;
    const int32_t page = home.CurrentPageIndex ? home.CurrentPageIndex() : 0;
    GameLog::Log("OnClickLoadButton --->" + std::to_string(page) + "," + std::to_string(level));
    SetWindowActive(WindowState::PAUSESLOAD);
    Singleton<LevelDataUpdater>::GetInstance().DownLoad(
        level, nullptr,
        [this, level, page] {
            if (ContentHooks::SetLevelFlag) {
                ContentHooks::SetLevelFlag(level, 1);
            }
            SetPausesLoadProgress(100.0f);
            GameLog::Log("下载完成 ---->");
            if (view.Close) {
                view.Close();
            }
            if (home.EnterLevel) {
                home.EnterLevel(page, level);
            }
        },
        [this](const std::optional<std::string>&) { SetWindowActive(WindowState::RETRY); },
        [this](float percent) { SetPausesLoadProgress(percent); });
}

void DownloadWindow::OnClickPausesloadbutton() {
    if (!home.CurrentLevel || !home.CurrentLevel()) {
        return;
    }
    SetWindowActive(WindowState::PAUSESLOADCONFIRM);
    engine::Debug::Log("OnClickPausesloadbutton");
}

void DownloadWindow::OnClickPausesWaitButton() {
    if (!home.CurrentLevel || !home.CurrentLevel()) {
        return;
    }
    SetWindowActive(WindowState::PAUSESLOAD);
}

void DownloadWindow::OnClickPausesLoadConfirmCancelButton() {
    OnClickCancelButton();
}

void DownloadWindow::OnClickCancelButton() {
    const std::optional<int32_t> current = home.CurrentLevel ? home.CurrentLevel() : std::nullopt;
    if (!current) {
        return;
    }
    Singleton<LevelDataUpdater>::GetInstance().StopLevelLoads(*current);
    if (view.Close) {
        view.Close();
    }
}

void DownloadWindow::HandleEvent(const EventMessage& message) {
    // The id is tested before the payload is read, because only this event is known here to carry
    // a WindowState.
    if (message.id != static_cast<int32_t>(LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE)) {
        return;
    }
    SetWindowActive(message.PayloadAs<WindowState>());
}

void DownloadWindow::ResetForTests() {
    view = View{};
    home = Home{};
    m_windowState = WindowState::PERFECT;
    fill_ = 0.0f;
    text_.clear();
}

}  // namespace game
