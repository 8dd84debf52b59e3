#pragma once
#include <cstdint>

namespace game {

// The kinds of loading routine hosts; only Resources and AssetBundle are used.
enum class LoadRoutineKind : int32_t {
    UI = 1,
    WWW = 2,
    Resources = 3,
    AssetBundle = 4,
};

}  // namespace game
