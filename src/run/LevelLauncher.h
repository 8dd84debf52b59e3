#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Routine.h"

namespace game {

// The one place through which a chosen level becomes a run: routes by the level's lock state
// (and, inside a run, by its downloaded content) to a start, a page, a dialog or back home.
class LevelLauncher {
public:
    static void StartLevel(int32_t level);
    static void EnterLevel(int32_t level);
    static void DownloadOrEnterLevel(int32_t level);
    static void ShowLevelOnHome(int32_t level);
    // A jump from outside the menu (the native side, a notification): the home page moves to the
    // level's page as ShowLevelOnHome moves it, with its selection key reset. False, and nothing
    // posted, when no page holds the level.
    static bool JumpHomeToLevel(int32_t level);
    static void ReturnHomeToLevel(int32_t level);
    static void SwitchLevelInRun(int32_t level);
    static void OnLoadingBarFinished(int32_t level);  // the run restarts on the level
    static engine::Routine CloseTopViewAfterFrame();

    // What the launcher asks of pages and services above the run; unset, each is skipped (the
    // file check answers false, the node index 0).
    struct Services {
        std::function<void(bool show, int32_t level, std::function<void()> onFinished)> ShowLoadingBar;
        std::function<void(int32_t level, std::function<void(bool)>)> CheckLevelFiles;
        std::function<void()> ClearRecommendFreePlay;
        std::function<void()> ClearCollectItems;
        std::function<void(int32_t)> SetHomeLevelToShow;
        std::function<int32_t(int32_t)> GetNodeIndexOfLevel;
        std::function<void(const std::string& message, const std::string& yes, const std::string& no,
                           std::function<void()> onYes)>
            ShowDialog;
    };
    static inline Services services;
};

}  // namespace game
