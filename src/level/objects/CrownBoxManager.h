#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <random>

namespace game {

// In a crown level the crown places of the track do not all hold crowns: each run deals out a
// shuffled sequence of ten slots, three crowns, two boxes and five empty. A box gives a shield
// about one time in five, else an extra ball. One object for the whole process.
class CrownBoxManager {
public:
    enum class CrownType : int32_t { NOTHING = 0, BOX = 1, CROWN = 2 };
    enum class RewardType : int32_t { BALL = 0, SHIELD = 1 };

    static constexpr int32_t kSlots = 10;
    static inline bool s_enabled = true;

    static bool IsCrownLevel();  // the level table's kind of the current level is 2
    void Initialize();           // the first crown-level run only: the ordered slots
    void PrepareRun();           // every run: a new shuffle, the bonus crown moved to the end
    CrownType NextSlot(int32_t& index);
    CrownType GetSlot(int32_t index) const;  // NOTHING above 9
    bool RollBonus();                        // one in five
    void ResetState();
    void Shuffle(std::array<CrownType, kSlots>& slots, int32_t count);
    void MoveBonusCrown();

    // The HUD's three flying reward icons (0 crown, 1 ball, 2 shield), set back by PrepareRun.
    static inline std::function<void(int32_t icon)> ResetMoveIcon;

    std::array<CrownType, kSlots> m_slots{};
    int32_t m_nextSlot = 0;
    bool m_firstTime = true;

private:
    int32_t RandomBelow(int32_t bound);  // 0..bound-1
    int32_t RandomBetween(int32_t low, int32_t high) { return low + RandomBelow(high - low); }

    // A generator of its own with a fixed seed, so that the same run deals the same slots
    // on every machine.
    std::mt19937 m_random{5489u};
};

}  // namespace game
