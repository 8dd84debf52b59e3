#pragma once
#include <cstdint>

#include "engine/runtime/EnumNames.h"

namespace game {

// The thirteen ball types; the value is also the id of the type's row in the ball table and the
// type's prop id minus 99.
enum class BallType : int32_t {
    DefaultBall = 1,
    ShieldBall = 2,
    Basketball = 3,
    MummyBall = 4,
    EyeBall = 5,
    MechanicsBall = 6,
    SnowBall = 7,
    SoundBall = 8,
    FloatBall = 9,
    ClownBall = 10,
    FootBall = 11,
    AloneBall = 12,
    NanguaBall = 13,
};

enum class BallTestType : int32_t { OWN = 1, CAN_TEST = 2, NOT_TEST = 3, NOT_TEST_MERGE = 4 };

constexpr bool IsBallType(int32_t value) {
    return value >= 1 && value <= 13;
}

constexpr int32_t BallPropId(BallType type) {
    return static_cast<int32_t>(type) + 99;
}

}  // namespace game

ENGINE_ENUM_NAMES(game::BallType, DefaultBall, ShieldBall, Basketball, MummyBall, EyeBall, MechanicsBall, SnowBall,
                  SoundBall, FloatBall, ClownBall, FootBall, AloneBall, NanguaBall)
ENGINE_ENUM_NAMES(game::BallTestType, OWN, CAN_TEST, NOT_TEST, NOT_TEST_MERGE)
