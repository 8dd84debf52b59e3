#pragma once
#include <cstdint>

namespace game {

// Constants of the game run that lower layers need without pulling in the game manager.
struct GameManagerConstants {
    static constexpr int32_t RandomSeed = 35;  // seeds the shared random source at every run set-up
};

}  // namespace game
