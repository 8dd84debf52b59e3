#pragma once
#include <cstdint>

#include "foundation/Buffer.h"
#include "run/ArchivingData.h"

namespace game {

// The game manager's static run flags and counters that the run's own services read (the
// input, the checkpoints, the cushion); GameManager derives from it, so they read as
// GameManager::archivingType and so on.
struct RunState {
    static constexpr int32_t InGameSmoothDeltaTimeCount = 20;
    // The last 20 frame times; the ball, the steering and the display timers count its average.
    static inline mathutils::Buffer InGameSmoothDeltaTime{InGameSmoothDeltaTimeCount};
    static float SmoothedDeltaTime();  // the average, 0 while empty

    static inline EArchivingType archivingType = EArchivingType::None;
    static inline bool GameStarted = false;
    static inline bool GameOver = false;
    static inline bool GamePaused = false;
    static inline bool DisableSounds = false;
};

}  // namespace game
