#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <random>

namespace game {

// Deals out, per run of a crown level, a shuffled sequence of ten slots for the level's crown
// places: three crowns, two boxes, five empty. One instance lives for the whole process.
class CrownBoxManager {
public:
    enum class CrownType : int32_t { NOTHING = 0, BOX = 1, CROWN = 2 };
    enum class RewardType : int32_t { BALL = 0, SHIELD = 1 };

    static constexpr int32_t kSlots = 10;
    static constexpr int32_t BonusOdds = 5;  // a box gives a shield one time in five
    static constexpr int32_t RewardIcons = 3;

    CrownBoxManager() = default;

    static bool IsCrownLevel();
    void Initialize();
    void PrepareRun();
    CrownType NextSlot(int32_t& index);
    CrownType GetSlot(int32_t index) const;
    bool RollBonus();
    void ResetState();
    void Shuffle(std::array<CrownType, kSlots>& slots, int32_t count);
    void MoveBonusCrown();

    static inline bool s_enabled = true;
    // The level table's kind column of a level (2: crown level); unset, the game's level table.
    static inline std::function<int32_t(int32_t level)> LevelKindOf;
    // The HUD's three moving reward icons (0 crown, 1 ball, 2 shield), set back by PrepareRun.
    static inline std::function<void(int32_t icon)> ResetMoveIcon;

    std::array<CrownType, kSlots> m_slots{};
    int32_t m_nextSlot = 0;
    bool m_firstTime = true;

private:
    int32_t RandomBelow(int32_t bound);  // [0, bound)

    std::mt19937 m_random;  // the generator's default seed
};

}  // namespace game
