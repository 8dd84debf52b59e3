#pragma once
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// The ball's snowman mode: a look and a shield prop that takes one deadly contact.
class SnowManModeChanger {
public:
    enum class Mode : int32_t { Default = 0, SnowMan = 1 };

    static constexpr float ShieldDuration = 0.5f;  // seconds the snowman shield stays triggered

    void EnterSnowManMode();  // the look, and "PropSnowManShield" when absent or spent
    void ReturnToDefault(bool vibrate = true);
    bool IsSnowManMode() const { return mode == Mode::SnowMan; }

    Mode mode = Mode::Default;
    engine::Ref<engine::GameObject> look;  // shown in snowman mode
};

}  // namespace game
