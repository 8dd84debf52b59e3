/*
 * Decides which page follows a finished run. ShowResult saves the progress, counts the play and
 * branches on whether the level was completed. A completion leads to the tower dialog, the
 * first-completion reward page or the normal page; a failure is checked for a checkpoint revive,
 * then a revive on the spot, then falls to the normal page. Pages are opened by name, so the names
 * have to match the view modules.
 */
#include "pages/result/ResultFlow.h"

#include <cstdint>
#include <exception>

#include "ball/props/PropUtil.h"
#include "content/CloudConfig.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "level/LevelSetDataModule.h"
#include "level/UnlockDataModule.h"
#include "level/tiles/FinishManager.h"
#include "platform/ADUtils.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "run/ArchivingController.h"
#include "run/GameManager.h"
#include "run/InSituResurrectionDataModule.h"
#include "run/RunExternals.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"
#include "pages/result/ResultDataModule.h"
#include "pages/result/ResultNeighbours.h"
#include "pages/result/ResultNormalViewModule.h"

namespace game {
namespace {

constexpr const char* kPlayTimesKey = "result_play_times";
// Equal to the "6" handed to the cloud lookup; this one covers a value that arrives but does not
// parse.
constexpr int32_t kDefaultCheckpointLimit = 6;

std::string Text(int32_t id) {
    return Singleton<LanguageManager>::GetInstance().GetText(id);
}

}  // namespace

void ResultFlow::ShowResult() {
    ResultNormalViewModule::OnRunHandedOver();
    FinishManager::SaveProgress(false);
    const int32_t played = engine::PlayerPrefs::GetInt(kPlayTimesKey, 0);
    // The count stops at kMaxResultPlayTimes + 1, because a stored value equal to the limit is
    // still raised once.
    if (played <= kMaxResultPlayTimes) {
        engine::PlayerPrefs::SetInt(kPlayTimesKey, played + 1);
    }
    if (ResultDataModule::IsWorldJustCompleted()) {
        ShowCompleted();
    } else {
        ShowFailed();
    }
    ADUtils::ShowInterstitial();
}

void ResultFlow::OpenTowerPage() {
    RunExternals::OpenView("ClimbingTowerViewModule");
}

void ResultFlow::ShowCompleted() {
    // A tower run returns before the unlock and the pass key are looked at, so it neither changes
    // a lock state nor opens the double reward page.
    if (ResultNeighbours::TowerRun()) {
        RunExternals::OpenView("ResultNormalViewModule");
        if (!towerDialogCallback_) {
            towerDialogCallback_ = [] { OpenTowerPage(); };
        }
        UIHelper::ShowDialogYes(Text(ResultNeighbours::TowerIdle() ? 377 : 381), Text(349), towerDialogCallback_, 0);
        return;
    }
    const int32_t level = GameManager::WorldNum();
    const auto* levelSet = Singleton<DataModuleManager>::GetInstance().GetModule<LevelSetDataModule>("LevelSetDataModule");
    if (levelSet != nullptr && levelSet->ContainsLevel(level)) {
        UnlockDataModule::SetLockState(level, 2);
    }
    // A missing key reads as 0 and means a first completion. The reward page writes 1 when it
    // opens, so the key is read before any page is opened.
    if (engine::PlayerPrefs::GetInt(ResultDataModule::PassLevelKey(level), 0) != 0) {
        RunExternals::OpenView("ResultNormalViewModule");
    } else {
        RunExternals::OpenView("ResultDoubleRewardViewModule");
    }
}

void ResultFlow::ShowFailed() {
    const int32_t limit = CheckpointLimit();
    const ArchivingController* controller = GameManager::m_archivingController.get();
    const ArchivingData* checkpoint = controller != nullptr ? controller->m_currentArchivingData() : nullptr;
    const bool inSitu = controller != nullptr && controller->m_archivingInSituData() != nullptr;
    // The run must have ended less than 10 points past the checkpoint: at 47 % a checkpoint at 0.4
    // gives 7 and is offered, one at 0.35 gives 12 and is not. Not_Archiving lifts the count limit
    // but not the other conditions.
    if (checkpoint != nullptr && (GameManager::m_Archiving_Time < limit || GameManager::Not_Archiving) &&
        ArchivePointResurrectionDataModule::CanOfferCheckpointRevive() &&
        static_cast<float>(FinishManager::ProgressPercentage()) - 100.0f * checkpoint->m_progress < 10.0f &&
        !ResultNeighbours::TowerRun()) {
        RunExternals::OpenView("ArchivePointResurrectionViewModule");
        return;
    }
    if (inSitu) {
        // Enough hearts or the privilege leads to the revive; otherwise the player is sent to buy
        // hearts.
        if (PropUtil::Super_Heart() >= InSituResurrectionDataModule::GetPriceMultiplier() ||
            InSituResurrectionDataModule::CheckRevivePrivilege()) {
            RunExternals::OpenView("InSituResurrectionViewModule");
        } else {
            RunExternals::OpenView("PurchaseSuperHeartViewModule");
        }
        return;
    }
    RunExternals::OpenView("ResultNormalViewModule");
    if (ResultNeighbours::TowerRun() && PropUtil::health() == 0) {
        RunExternals::OpenView("ClimbingTowerViewModule");
    }
}

int32_t ResultFlow::CheckpointLimit() {
    // A set CloudValue takes the place of CloudConfig. Text that is no number, such as "abc", is
    // logged and gives 6.
    const std::string text = CloudValue ? CloudValue("key_archiving_count", "6") : CloudConfig::GetValue("key_archiving_count", "6");
    try {
        return engine::ParseInt(text);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("archiving cloud parse Error = ") + error.what());
        return kDefaultCheckpointLimit;
    }
}

void ResultFlow::ResetForTests() {
    CloudValue = nullptr;
    towerDialogCallback_ = nullptr;
    ResultNormalViewModule::OnRunHandedOver();
}

}  // namespace game
