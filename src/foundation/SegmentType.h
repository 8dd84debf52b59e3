#pragma once
#include <cstdint>

#include "engine/runtime/EnumNames.h"

namespace game {

// The kinds of track segment. The track builds them; the player profile counts them, so the
// type sits low enough for both.
enum class SegmentType : int32_t { Start = 0, End = 1, Level = 2 };

}  // namespace game

ENGINE_ENUM_NAMES(game::SegmentType, Start, End, Level)
