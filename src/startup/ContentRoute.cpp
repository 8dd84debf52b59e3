#include "startup/ContentRoute.h"

#include <chrono>
#include <thread>

#include "content/DownloadWindow.h"
#include "content/LevelDataUpdater.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "ui/framework/DownLoadViewModule.h"
#include "startup/HeadlessRun.h"

namespace game {

bool ContentRoute::FetchLevel(HeadlessRun& run, int32_t level, std::string& problem, int32_t& filesFetched) {
    filesFetched = 0;
    LevelDataUpdater& updater = Singleton<LevelDataUpdater>::GetInstance();
    updater.LoadLocalRepository();
    DownloadWindow& window = DownloadWindow::Get();
    bool done = false;
    // The home page's part of the window: the level of its current page, entered when it is there.
    window.home.CurrentLevel = [level] { return std::optional<int32_t>(level); };
    window.home.CurrentPageIndex = [] { return 0; };
    // The window's request to enter the level is the success signal; no level is started here.
    window.home.EnterLevel = [&done](int32_t, int32_t) { done = true; };
    // As the home page opens it for a level without its content: the page, its load state, the load.
    Singleton<ViewModuleManager>::GetInstance().OpenView("DownLoadViewModule");
    DownLoadViewModule::SetWindowActive(WindowState::LOAD);
    DownLoadViewModule::OnClickLoadButton();
    // The limit is 60 seconds of real time, however much game time the stepped frames cover.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done && window.state() != WindowState::RETRY && std::chrono::steady_clock::now() < end) {
        run.StepFrame();
        // Gives work outside the frame loop some real time between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Singleton<ViewModuleManager>::GetInstance().CloseView("DownLoadViewModule");
    // EnterLevel refers to the local done flag, so the callbacks must be gone before this function
    // returns.
    window.home = DownloadWindow::Home{};
    if (!done) {
        problem = window.state() == WindowState::RETRY ? "the download failed" : "the download did not end in time";
        updater.StopLevelLoads(level);
        return false;
    }
    bool intact = false;
    updater.CheckLevelFiles(level, [&intact](bool ok) { intact = ok; });
    if (!intact) {
        problem = "the level's files are not all present after the download";
        return false;
    }
    if (updater.m_localData) {
        // Counts the files both manifests list for the level: 3 and 2 give 5, including those
        // already there before the call. Without local data it stays 0.
        filesFetched = static_cast<int32_t>(updater.m_localData->themeManifest.GetLevelFiles(level).size() +
                                            updater.m_localData->packManifest.GetLevelFiles(level).size());
    }
    return true;
}

}  // namespace game
