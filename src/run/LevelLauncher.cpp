/*
 * Turns the choice of a level into event posts, opened views and calls to the optional services.
 * EnterLevel routes by lock state, and its direct starts go through StartLevel. Inside a run,
 * DownloadOrEnterLevel either returns home or calls SwitchLevelInRun, which opens the top view,
 * shows the loading bar and loads the music. The bar's callback then ends the current game at the
 * new level and closes the top view at the end of the frame.
 */
#include "run/LevelLauncher.h"

#include "engine/runtime/EnumNames.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Parse.h"
#include "foundation/FoundationHooks.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "tables/PropTables.h"
#include "persistence/EncodeConfig.h"
#include "render/materials/MaterialManager.h"
#include "run/GameManager.h"
#include "run/GameManagerLeave.h"
#include "run/GameMusicPlayer.h"
#include "run/MenuController.h"
#include "run/MenuViewOptions.h"
#include "run/RunExternals.h"
#include "run/ViewCalls.h"

namespace game {
namespace {

using LockState = UnlockDataModule::eLockState;

// T is deduced from the argument and becomes the payload's type, so changing an argument's type at
// a call changes what listeners have to ask for.
template <class T>
void Post(LocalMessageType id, T payload) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id, payload));
}

void Post(LocalMessageType id) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id));
}

bool IsReadQtx() {
    const MaterialManager* materials = MaterialManager::m_materialManager();
    return materials != nullptr && materials->IsReadQtx();
}

bool ContentMarked(int32_t level) {
    const auto* login = Singleton<DataModuleManager>::GetInstance().GetModule<LoginDataModule>("LoginDataModule");
    // Without the login module no level counts as marked, which sends DownloadOrEnterLevel home.
    return login != nullptr && login->IsLevelFlagSet(level);
}

void ConsumeFreeEntry(int32_t level) {
    // Each level has its own entry: the key's name with the number appended, ending in 12 for
    // level 12. The flag and the recommended level's free play are cleared independently, as one
    // level may hold both.
    const std::string key = std::string(EncodeConfig::NameOf(EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_)) +
                            std::to_string(level);
    if (EncodeConfig::GetConfigUnecode(key, "0") == "1") {
        EncodeConfig::SetConfigUnecode(key, "0");
    }
    int32_t recommended = 0;
    engine::TryParseInt(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, "0"), recommended);
    if (level == recommended && LevelLauncher::services.ClearRecommendFreePlay) {
        LevelLauncher::services.ClearRecommendFreePlay();
    }
}

void ShowPrerequisiteDialog(int32_t level) {
    const auto* row = UnlockDataModule::GetUnlockRow(level);
    if (row == nullptr || !LevelLauncher::services.ShowDialog) {
        return;
    }
    const std::string message = engine::Format(FoundationHooks::Text(161), row->GetCol9(),
                                               std::to_string(row->GetCol8()) + "%");
    // The level is captured by value because the answer comes after this function has returned.
    // The percentage is plain text: a GetCol8 of 50 is shown as 50%.
    LevelLauncher::services.ShowDialog(message, FoundationHooks::Text(162), FoundationHooks::Text(92),
                                       [level] { LevelLauncher::ShowLevelOnHome(level); });
}

}  // namespace

void LevelLauncher::StartLevel(int32_t level) {
    // The transition is posted ahead of the level; keep this order for listeners that handle both.
    // No lock state is checked here, so callers must have done that.
    Post(LocalMessageType::CC_REFRESH_GAMETYPE, MenuController::GameType::Transitioning);
    Post(LocalMessageType::CC_REFRESH_COMEONWORLD, level);
}

void LevelLauncher::EnterLevel(int32_t level) {
    const LockState state = UnlockDataModule::GetLockState(level);
    GameLog::Log("GameTools EnterGame state =  " + engine::EnumToString(state));
    switch (state) {
        case LockState::UNLOCK:
        case LockState::VIDEO_TEMPORARY_UNLOCK:
        case LockState::REWARD_TEMPORARY_UNLOCK:
            StartLevel(level);
            break;
        case LockState::FREE_PLAY_ONCE:
            // The free entry is spent before the start is posted, so it is used up even if the run
            // is then left at once.
            ConsumeFreeEntry(level);
            StartLevel(level);
            break;
        case LockState::UNFIFISH_lEVEL_LOCK:
            ShowPrerequisiteDialog(level);
            break;
        case LockState::TICKETS:
            // Posted before the page is opened, so the level is already announced when the page
            // comes up.
            Post(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, level);
            RunExternals::OpenView("LevelInformationFlowViewModule");
            break;
        case LockState::ACCUMULATE_BUY:
            // From 6 on, level 49 starts whichever level was chosen; at 5 the view opens instead.
            if (GameManager::EnterLevelNum() >= 6) {
                StartLevel(49);
            } else {
                RunExternals::OpenView("AccumulateUnlockViewModule");
            }
            break;
        default:
            Post(LocalMessageType::CC_OPEN_UNLOCK_VIEW, level);
            break;
    }
}

// A locked level is never switched to, in files mode as well.
void LevelLauncher::DownloadOrEnterLevel(int32_t level) {
    MusicPlayer::mInstance().Stop();
    if (!ContentMarked(level)) {
        ReturnHomeToLevel(level);
        return;
    }
    if (UnlockDataModule::GetLockState(level) == LockState::LOCK) {
        ReturnHomeToLevel(level);
        return;
    }
    if (IsReadQtx()) {
        // Files that cannot be checked are treated like damaged ones: the player goes home.
        if (!services.CheckLevelFiles) {
            ReturnHomeToLevel(level);
            return;
        }
        services.CheckLevelFiles(level, [level](bool intact) {
            if (intact) {
                SwitchLevelInRun(level);
            } else {
                ReturnHomeToLevel(level);
            }
        });
        return;
    }
    SwitchLevelInRun(level);
}

namespace {

// 0 also stands for no page, which is how JumpHomeToLevel recognises a level without one.
int32_t HomePageOf(int32_t level) {
    return LevelLauncher::services.GetNodeIndexOfLevel ? LevelLauncher::services.GetNodeIndexOfLevel(level) : 0;
}

void MoveHomeToPage(int32_t page, bool resetSelectKey) {
    Post(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::DefaultIn);
    if (resetSelectKey) {
        Post(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY, 0);
    }
    Post(LocalMessageType::CC_REFRESH_LOGINKEY, ViewOpenOptions(page, false, 0.3f, false));
}

}  // namespace

void LevelLauncher::ShowLevelOnHome(int32_t level) {
    MoveHomeToPage(HomePageOf(level), false);
}

bool LevelLauncher::JumpHomeToLevel(int32_t level) {
    const int32_t page = HomePageOf(level);
    if (page == 0) {
        return false;
    }
    MoveHomeToPage(page, true);
    return true;
}

void LevelLauncher::ReturnHomeToLevel(int32_t level) {
    ViewCalls::CloseAllViews();
    // The level is handed over before CC_GAME_ESC, so it is already set when listeners react to
    // the exit.
    if (services.SetHomeLevelToShow) {
        services.SetHomeLevelToShow(level);
    }
    Post(LocalMessageType::CC_GAME_ESC);
}

void LevelLauncher::SwitchLevelInRun(int32_t level) {
    if (services.ClearCollectItems) {
        services.ClearCollectItems();
    }
    RunExternals::OpenView("TopViewModule");
    if (services.ShowLoadingBar) {
        services.ShowLoadingBar(true, level, [level] { OnLoadingBarFinished(level); });
    }
    // A load from resources has ended when this returns, while a bundle load may go on. Either way
    // the restart does not follow from here but from the bar's onFinished callback.
    GameMusicPlayer::init()->loadGameMusic(level);
}

void LevelLauncher::OnLoadingBarFinished(int32_t level) {
    GameManagerLeave::EndGameAt(level);
    // Clears a close still pending from an earlier switch, so that it cannot close the view too
    // soon for this one.
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_CLOSE_TOP_VIEW);
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_CLOSE_TOP_VIEW, CloseTopViewAfterFrame());
}

engine::Routine LevelLauncher::CloseTopViewAfterFrame() {
    co_await engine::WaitForEndOfFrame{};
    RunExternals::CloseView("TopViewModule");
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_CLOSE_TOP_VIEW);
}

}  // namespace game
