#pragma once
#include <array>
#include <cstdint>
#include <functional>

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
    static constexpr std::array<engine::Color, 7> m_colors = {{
        {0.0f, 0.0f, 1.0f, 1.0f},                  // blue
        {1.0f, 0.92156863f, 0.015686275f, 1.0f},  // yellow
        {0.0f, 0.0f, 0.0f, 1.0f},                  // black
        {0.5f, 0.5f, 0.5f, 1.0f},                  // gray
        {0.0f, 1.0f, 0.0f, 1.0f},                  // green
        {0.5f, 0.5f, 0.5f, 1.0f},                  // grey
        {1.0f, 0.0f, 0.0f, 1.0f},                  // red
    }};

private:
    static void SetColor(engine::Color color);
    static void SetIndex(int32_t index);

    bool isOpen_ = false;
};

}  // namespace game
