#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "framework/IEventHandler.h"

namespace game {

// Lives on the object "GameController" while the game state is current; leaves a run for the
// menu when CC_GAME_ESC arrives: the run's objects are cleared, the loading overlay fades in
// over 0.4 s and then the scene goes back to the menu.
class GameController : public engine::ComponentOf<GameController>, public IEventHandler {
public:
    static GameController* Builder();
    void DestroyLocal();
    void HandleEvent(const EventMessage& message) override;
    void ExitGame();
    void OnExitTweenFinished();

    static void InstallHooks();  // the game state builds and destroys controllers through here
    static GameController* Current() { return s_current.Get(); }

    static constexpr float kExitTweenSeconds = 0.4f;
    static inline std::function<void()> ClearTowerRun;  // the tower data module's run flag
    // The open cover's fade from 0 to 1 over the seconds, then `finished`; false when no fade
    // started (no cover, or a cover without its fade), and then the controller times the exit.
    static inline std::function<bool(std::function<void()> finished, float seconds)> PlayExitFade;

private:
    engine::Routine ExitTween();
    engine::Routine CloseLoadingAtEndOfFrame();
    static inline engine::Ref<GameController> s_current;
};

}  // namespace game
