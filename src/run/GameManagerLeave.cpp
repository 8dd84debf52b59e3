/*
 * Leaves a run by cleaning up and then either setting it up again in place, reloading the main
 * scene or switching to the menu. EndGame and EndGameAt tear down first, store the level to play
 * and hand over to Restart, which picks the way back in. ExitGame shares the clean-up but skips
 * Restart.
 */
#include "run/GameManagerLeave.h"

#include "content/ServerConfigs.h"
#include "level/animation/TileAnimator.h"
#include "level/pools/BufferManager.h"
#include "level/tiles/TileExternals.h"
#include "render/CameraControl.h"
#include "run/GameManager.h"
#include "run/RunExternals.h"
#include "run/SceneSwitcher.h"
#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"

namespace game {

void GameManagerLeave::TearDown() {
    GameManager::worldNeedsClear = true;
    TileAnimator::Clear();
    CameraControl::Clear();
    // Pools that were redirected must be reclaimed by their own owner, so the hook replaces
    // BufferManager here.
    if (GameManager::reclaimPools) {
        GameManager::reclaimPools(false);
    } else {
        BufferManager::Reclaim(false);
    }
}

void GameManagerLeave::SetEndGame(bool flag) {
    GameManager::pendingEndGame = flag;
}

void GameManagerLeave::EndGame(bool nextLevel) {
    TearDown();
    // The next level is worked out from the stored one, so storing twice would skip a level.
    if (nextLevel) {
        GameManager::StoreWorldNum(GameManager::GetNextWorldNum());
    }
    Restart(nextLevel);
}

void GameManagerLeave::EndGameAt(int32_t level) {
    TearDown();
    GameManager::StoreWorldNum(level);
    Restart(true);
}

void GameManagerLeave::Restart(bool reloadScene) {
    GameManager::mOutTileDanger.clear();
    TileExternals::debugBallKilled = false;
    ServerConfigs::Refresh();
    GameManager::runReady = false;
    // PausedStart wins over a requested reload: even EndGameAt, which passes true, then restarts
    // in place. The flag restartInPlace is set before SetUpRun so that the set-up can see it.
    if (GameManager::PausedStart || !reloadScene) {
        GameManager::restartInPlace = true;
        if (GameManager* manager = GameManager::thisScript.Get()) {
            manager->SetUpRun();
        }
        return;
    }
    GameLog::Log("GMMN: DBEUG: Resetting using Restart method");
    GameManager::restartInPlace = false;
    if (SceneSwitcher* switcher = SceneSwitcher::Find()) {
        switcher->ReLoadSceneMain();
    }
}

void GameManagerLeave::ExitGame() {
    TearDown();
    GameManager::mOutTileDanger.clear();
    if (SceneSwitcher* switcher = SceneSwitcher::Find()) {
        switcher->SwitchToSceneMenu();
    }
}

void GameManagerLeave::DestroyArchivingObjects() {
    if (GameManager::m_archivingController) {
        GameManager::m_archivingController->DestroyArchivingObjects();
    }
    if (DestroyCollectItems) {
        DestroyCollectItems();
    }
}

void GameManagerLeave::DestroyLevelFragWall() {
    if (DestroyLevelFragWalls) {
        DestroyLevelFragWalls();
    }
}

void GameManagerLeave::DestroyClimbingTowerWall() {
    if (RunExternals::DestroyTowerWalls) {
        RunExternals::DestroyTowerWalls();
    }
}

void GameManagerLeave::InstallHooks() {
    GameManager::endGame = [](bool nextLevel) { EndGame(nextLevel); };
}

}  // namespace game
