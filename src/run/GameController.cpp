/*
 * Takes a run back to the menu. CC_GAME_ESC reaches HandleEvent, which calls ExitGame to clear the
 * run's objects, open the overlay and start a fade; OnExitTweenFinished then leaves the scene and
 * closes the overlay at the end of that frame. The fade is timed either by the PlayExitFade hook
 * or by the ExitTween routine, and both end in the same method. InstallHooks must run before the
 * game state can build or destroy controllers.
 */
#include "run/GameController.h"

#include "ball/props/PropsShield.h"
#include "engine/scene/GameObject.h"
#include "framework/EventMessage.h"
#include "framework/GameState.h"
#include "framework/LocalMessageType.h"
#include "level/LevelExternals.h"
#include "level/animation/TileAnimator.h"
#include "run/GameManagerLeave.h"
#include "run/MusicPlayer.h"
#include "run/RunExternals.h"
#include "run/ViewCalls.h"

namespace game {

GameController* GameController::Builder() {
    engine::GameObject* object = engine::GameObject::Create("GameController");
    GameController* controller = object->AddComponent<GameController>();
    s_current = controller;
    return controller;
}

void GameController::DestroyLocal() {
    engine::Destroy(gameObject());
}

// Other messages are ignored. The tower flag is cleared and tile animation resumed before the
// exit, since the run may have been left from a pause.
void GameController::HandleEvent(const EventMessage& message) {
    if (message.id != static_cast<int32_t>(LocalMessageType::CC_GAME_ESC)) {
        return;
    }
    if (LevelExternals::TowerRun() && ClearTowerRun) {
        ClearTowerRun();
    }
    TileAnimator::AnimationPause(false);
    ExitGame();
}

// A second call restarts the fade and replaces its callback: only the last one finishes.
void GameController::ExitGame() {
    GameManagerLeave::DestroyArchivingObjects();
    GameManagerLeave::DestroyLevelFragWall();
    GameManagerLeave::DestroyClimbingTowerWall();
    RunExternals::Hud().OnGameplayEnd();
    MusicPlayer::mInstance().Stop();
    ViewCalls::SetUIInputEnabled(true);
    ViewCalls::CloseAllViews();
    // Opened after CloseAllViews, which would otherwise come after it and close the overlay too.
    RunExternals::OpenView("TopViewModule");
    // Ends an ExitTween left by an earlier call, which would otherwise finish the exit a second
    // time.
    StopAllRoutines();
    const engine::Ref<GameController> self(this);  // the controller may be gone by the fade's end
    const auto finished = [self] {
        if (GameController* controller = self.Get()) {
            controller->OnExitTweenFinished();
        }
    };
    // With no hook, or when it reports that no fade started, the routine waits the same 0.4 s, so
    // the exit still completes.
    if (!PlayExitFade || !PlayExitFade(finished, kExitTweenSeconds)) {
        StartRoutine(ExitTween());
    }
    PropsShield::resetShield();
}

engine::Routine GameController::ExitTween() {
    co_await engine::WaitForSeconds(kExitTweenSeconds);
    OnExitTweenFinished();
}

void GameController::OnExitTweenFinished() {
    GameManagerLeave::ExitGame();
    StartRoutine(CloseLoadingAtEndOfFrame());
}

engine::Routine GameController::CloseLoadingAtEndOfFrame() {
    // The overlay stays up for the rest of the frame in which the scene is left.
    co_await engine::WaitForEndOfFrame{};
    RunExternals::CloseView("TopViewModule");
}

void GameController::InstallHooks() {
    GameState::m_controllerBuilder = []() -> engine::Component* { return Builder(); };
    // Goes through the Ref because the controller may already be destroyed; s_current is cleared
    // in either case.
    GameState::m_controllerDestroyer = [] {
        if (GameController* controller = s_current.Get()) {
            controller->DestroyLocal();
        }
        s_current = nullptr;
    };
}

}  // namespace game
