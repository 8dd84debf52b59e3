#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Routine.h"
#include "framework/IEventHandler.h"

namespace game {

// The home page's way into a level, the least the level launcher relies on: on
// CC_REFRESH_COMEONWORLD the loading bar runs while the level's music loads, then the level is
// set on the game manager and the scene switches to the main scene.
class WorldSelectPanel : public IEventHandler {
public:
    void HandleEvent(const EventMessage& message) override;  // CC_REFRESH_COMEONWORLD
    static void LoadLevelAndEnter(int32_t level);

    static void Subscribe();  // the one listener on the game's dispatcher
    static inline int32_t lastEnteredLevel = 0;

private:
    static void OnLoadingFinished(int32_t level);
    static engine::Routine ClosePagesAfterFrame();
};

}  // namespace game
