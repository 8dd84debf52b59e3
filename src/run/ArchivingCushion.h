#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "ball/props/PropsShield.h"
#include "engine/scene/Math3D.h"

namespace game {

// The few seconds after a resume in which deaths are ignored: the ball's colour cycles and its
// invincibility effect breathes, then the ball's own colour returns.
class ArchivingCushion {
public:
    // The ball's look as the cushion changes it: the game manager points the effects at its
    // ball; the colours go to the shared materials unless a test looks at them.
    struct BallLook {
        std::function<void(float time)> showInvincibleBreathe;
        std::function<void(bool on)> showInvincibleEffect;
        std::function<void(engine::Color)> setBallColor;
        std::function<void(int32_t)> setBallIndex;
    };
    static inline BallLook ballLook;

    void OnStart(float duration);
    void Refresh();   // closes at once; the colour is not restored
    void OnUpdate();  // once per frame of a running run
    bool IsOpen() const { return isOpen_; }
    void SetIsOpen(bool value) { isOpen_ = value; }

    float m_time = 0.0f;
    float m_duration = 0.0f;
    bool m_isRun = false;
    int32_t m_colorIndex = 0;
    int32_t m_interval = 0;  // running frames, never reset
    // The blink steps through the colours the shield blinks the ball with.
    static constexpr const auto& m_colors = PropsShield::m_colors;

private:
    static void SetColor(engine::Color color);
    static void SetIndex(int32_t index);

    bool isOpen_ = false;
};

}  // namespace game
