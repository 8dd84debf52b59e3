#pragma once
#include <cstdint>

namespace game {

// The run's shield: armed (1) from the in-game overlay or a box, absorbing (2) for half a second
// after it took a deadly contact, then gone (0). One shield of the player's count goes with the
// contact it absorbs, unless the shield was free.
class PropsShield {
public:
    static bool IsUseingShield() { return m_state == 1 || m_state == 2; }
    static void UseShield();      // armed; shown on the ball only on the level of the attribute table's row 1
    static void UseShieldFree();  // armed for free, shown
    static void TriggerShield();  // only from armed: absorbs the contact
    static void UpdateProps();    // every frame while in use
    static void resetShield();    // nothing armed, half a second, not triggered, not free
    static int32_t ShieldLeft();  // the player's shields
    static bool OutOfShield() { return ShieldLeft() == 0; }
    static void AddShield(int32_t count);  // the count grows (event 19), then event 18
    static void ShieldVideoCallback(bool earned);

    static inline int32_t m_state = 0;
    static inline float m_time = 0.0f;
    static inline float m_duration = 0.5f;
    static inline bool m_isTrigger = false;
    static inline bool m_isFree = false;
};

}  // namespace game
