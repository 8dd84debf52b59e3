#pragma once
#include <array>
#include <cstdint>

#include "engine/scene/Math3D.h"

namespace game {

// The run's shield: armed (1) from the in-game overlay or a box, absorbing (2) for half a second
// after it took a deadly contact, then gone (0). One shield of the player's count goes with the
// contact it absorbs, unless the shield was free. While it absorbs, the ball blinks.
class PropsShield {
public:
    static bool IsUseingShield() { return m_state == 1 || m_state == 2; }
    static void UseShield();      // armed; shown on the ball only on the level of the attribute table's row 1
    static void UseShieldFree();  // armed for free, shown
    static void TriggerShield();  // only from armed: absorbs the contact
    static void UpdateProps();    // every frame while in use
    static void resetShield();    // nothing armed, half a second, not triggered, not free, the ball's own look
    static int32_t ShieldLeft();  // the player's shields
    static bool OutOfShield() { return ShieldLeft() == 0; }
    static void AddShield(int32_t count);  // the count grows (event 19), then event 18
    static void ShieldVideoCallback(bool earned);

    static inline int32_t m_state = 0;
    static inline float m_time = 0.0f;
    static inline float m_duration = 0.5f;
    static inline bool m_isTrigger = false;
    static inline bool m_isFree = false;
    // The blink: every fourth frame of the absorbing the next colour (on the lowest quality the
    // next world's ball texture), from the first on; then the ball's own look again.
    static inline int32_t m_colorIndex = 0;
    static inline int32_t m_interval = 0;
    static inline bool m_blinked = false;  // the ball shows a blink, not its own look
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
    static void Blink();
    static void RestoreBallLook();
};

}  // namespace game
