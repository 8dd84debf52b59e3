/*
 * Decides what one press of Escape does, by walking a fixed list of rules until one of them takes
 * the press. HandleBackKey filters for the key and the enable flag, then Apply asks ClosePopups,
 * ReviveOffers, the running game and finally the pages after a run. The order of the checks is the
 * priority between pages that are open together, since nothing here knows which one is drawn on
 * top. Effects go out as view calls through RunExternals, as dispatched messages or through the
 * optional hooks of BackKey.
 */
#include "run/BackKey.h"

#include <array>
#include <string_view>

#include "ball/props/PropUtil.h"
#include "engine/scene/Input.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/LevelExternals.h"
#include "level/objects/FinishManager.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "run/GameManager.h"
#include "run/InSituResurrectionDataModule.h"
#include "run/RunExternals.h"

namespace game {
namespace {

bool Open(std::string_view name) {
    return RunExternals::IsViewOpen(name);
}

// Messages without a payload; the overload below carries one, such as the pause flag or the
// ClimbTowerOpenType.
void Post(LocalMessageType id) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id));
}

template <class T>
void Post(LocalMessageType id, T payload) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id, payload));
}

// Closes the first open page of the list; false when none is open.
template <size_t N>
bool CloseFirstOpen(const std::array<std::string_view, N>& names) {
    // The array order is the priority, and one press closes at most one page.
    for (std::string_view name : names) {
        if (Open(name)) {
            RunExternals::CloseView(name);
            return true;
        }
    }
    return false;
}

// True means the press is used up, not that a page was closed: some pages swallow the key and stay
// open. Apply stops on true, so a page that must block the later rules has to return true here
// even when it does nothing.
bool ClosePopups() {
    // These three pages hold the key back: they stay open and no later rule runs.
    if (Open("TopViewModule") || Open("ProcessingViewModule") || Open("ResultLevelViewModule")) {
        return true;
    }
    if (CloseFirstOpen(std::array<std::string_view, 4>{"FirstCollectFragUI", "RoleFragCollectViewModule",
                                                       "ShoppingViewModule", "ClimbTowerViewModule"})) {
        return true;
    }
    if (Open("PlayPackageViewModule")) {
        Post(LocalMessageType::CC_OPEN_RETAIN_VIEW, BackKey::ClimbTowerOpenType::PlayPackage);
        return true;
    }
    // Backing out of this page leads to the checkpoint revive offer, which is opened only if it is
    // not already there.
    if (Open("ArchivingPopViewModule")) {
        RunExternals::CloseView("ArchivingPopViewModule");
        if (!Open("ArchivePointResurrectionViewModule")) {
            RunExternals::OpenView("ArchivePointResurrectionViewModule");
        }
        return true;
    }
    // The press is used up even with the hook unset, so it cannot fall through to the running
    // game's rules.
    if (Open("PurchaseSuperHeartViewModule")) {
        if (BackKey::PurchaseSuperHeartCloseAndContinue) {
            BackKey::PurchaseSuperHeartCloseAndContinue();
        }
        return true;
    }
    return CloseFirstOpen(std::array<std::string_view, 4>{"DialogYesViewModule", "DialogViewModule",
                                                          "BuyDiamondViewModule", "BuyDiamondSuccessViewModule"});
}

// Handles the pages shown after a death, with the same meaning of the result as ClosePopups.
// Declining the in-place revive leads to the checkpoint offer if that may still be made, otherwise
// to the normal result page; declining the checkpoint offer leads to the result page.
bool ReviveOffers() {
    if (Open("InSituResurrectionViewModule")) {
        // Until the page accepts input the press is swallowed, so the offer cannot be skipped
        // early.
        if (!InSituResurrectionDataModule::m_isInteractive) {
            return true;
        }
        // In a tower run the in-place offer is not closed here; the tower page is opened as well.
        if (LevelExternals::TowerRun()) {
            Post(LocalMessageType::CC_OPEN_RETAIN_VIEW, BackKey::ClimbTowerOpenType::ClimbTower);
            RunExternals::OpenView("ClimbTowerViewModule");
            return true;
        }
        RunExternals::CloseView("InSituResurrectionViewModule");
        if (ArchivePointResurrectionDataModule::MayOfferAfterInSitu()) {
            RunExternals::OpenView("ArchivePointResurrectionViewModule");
        } else {
            FinishManager::SaveProgress(false);
            RunExternals::OpenView("ResultNormalViewModule");
        }
        return true;
    }
    if (Open("ArchivePointResurrectionViewModule")) {
        if (!ArchivePointResurrectionDataModule::m_isInteractive) {
            return true;
        }
        // The death saved the run's percent already; a second save would take the new best as
        // the level's old one, and the result page would not show it.
        RunExternals::CloseView("ArchivePointResurrectionViewModule");
        // Runs before the result page opens, as in the in-place branch above.
        FinishManager::SaveProgress(false);
        RunExternals::OpenView("ResultNormalViewModule");
        return true;
    }
    if (CloseFirstOpen(std::array<std::string_view, 2>{"ReceiveCollectionRewardViewModule", "PresentGiftViewModule"})) {
        return true;
    }
    if (Open("ShareViewModule")) {
        return true;
    }
    return CloseFirstOpen(std::array<std::string_view, 1>{"StartWelfareViewModule"});
}

}  // namespace

void BackKey::HandleBackKey() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || !GameManager::backKeyEnabled) {
        return;
    }
    Apply();
}

void BackKey::Apply() {
    if (ClosePopups() || ReviveOffers()) {
        return;
    }
    // In a live run the first press pauses. A press while paused leaves the run, at the cost of
    // one health in a tower run, but during the resume countdown it does nothing. Every path
    // returns, so the pages below are handled only before a start or after game over.
    if (GameManager::GameStarted && !GameManager::GameOver) {
        if (!GameManager::GamePaused) {
            Post(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true);
        } else if (!RunExternals::Hud().isCountdown()) {
            if (LevelExternals::TowerRun()) {
                PropUtil::Set_health(PropUtil::health() - 1);
            }
            Post(LocalMessageType::CC_GAME_ESC);
        }
        return;
    }
    // Between the death and the end-of-run step the press is dropped, so the level cannot be left
    // half finished.
    if (GameManager::GameOver && !GameManager::endOfRunDone) {
        return;
    }
    if (CloseFirstOpen(std::array<std::string_view, 9>{
            "ExperienceRuleViewModule", "CorvaneSaleViewModule", "FillHealthViewModule", "FragPopUpViewModule",
            "SpringSaleViewModule", "RedeemPresentViewModule", "LevelRewardViewModule", "RoleFragCollectViewModule",
            "PurchaseInfiniteBallViewModule"})) {
        return;
    }
    if (Open("TicketsUseUpViewModule")) {
        return;
    }
    if (CloseFirstOpen(
            std::array<std::string_view, 2>{"ReceiveUnlockLevelFragViewModule", "LevelInformationFlowViewModule"})) {
        return;
    }
    if (Open("ClimbingTowerViewModule")) {
        if (ClimbingTowerOnGameEnd) {
            ClimbingTowerOnGameEnd();
        }
        return;
    }
    GameLog::Log("----->end game esc!!");
    // No return from here on: a pending double reward is granted and an open result page is told
    // to close before the message that leaves the level is posted.
    if (Open("ResultDoubleRewardViewModule") && GrantDoubleReward) {
        GrantDoubleReward();
    }
    if (ResultViewOpen && ResultViewOpen()) {
        Post(LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN);
    }
    Post(LocalMessageType::CC_GAME_ESC);
}

// Until this has run, the game manager's handleBackKey hook does not lead here.
void BackKey::InstallHooks() {
    GameManager::handleBackKey = [] { HandleBackKey(); };
}

}  // namespace game
