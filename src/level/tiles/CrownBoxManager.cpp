/*
 * Deals the crown, box and empty slots of a run. Initialize fills the slots once, PrepareRun
 * reorders them and rewinds the cursor at each run, and NextSlot hands them out in turn. Every
 * reordering is a swap, so the counts set by ResetState hold from run to run. Without Initialize
 * all slots are NOTHING.
 */
#include "level/tiles/CrownBoxManager.h"

#include <utility>

#include "level/GameManagerState.h"
#include "level/LevelExternals.h"
#include "tables/ConfigTables.h"

namespace game {

bool CrownBoxManager::IsCrownLevel() {
    if (!s_enabled) {
        return false;
    }
    int32_t level = GameManagerState::WorldNum;
    if (LevelKindOf) {
        return LevelKindOf(level) == 2;
    }
    const LevelTableRow* row = LevelExternals::Tables().GetLevelConfig().GetRow(level);
    return row != nullptr && row->GetCol7() == 2;
}

void CrownBoxManager::Initialize() {
    if (!IsCrownLevel() || !m_firstTime) {
        return;
    }
    ResetState();
    m_firstTime = false;
}

void CrownBoxManager::ResetState() {
    for (int32_t i = 0; i < kSlots; ++i) {
        m_slots[static_cast<size_t>(i)] = i < 3 ? CrownType::CROWN : i < 5 ? CrownType::BOX : CrownType::NOTHING;
    }
}

void CrownBoxManager::PrepareRun() {
    if (!IsCrownLevel()) {
        return;
    }
    m_nextSlot = 0;
    Shuffle(m_slots, kSlots);
    if (ResetMoveIcon) {
        for (int32_t icon = 0; icon < RewardIcons; ++icon) {
            ResetMoveIcon(icon);
        }
    }
    MoveBonusCrown();
}

// Fisher-Yates from the back: each step swaps the last open slot with a random one up to and
// including itself. The count must not exceed kSlots.
void CrownBoxManager::Shuffle(std::array<CrownType, kSlots>& slots, int32_t count) {
    for (int32_t k = count; k >= 2; --k) {
        int32_t j = RandomBelow(k);
        std::swap(slots[static_cast<size_t>(k - 1)], slots[static_cast<size_t>(j)]);
    }
}

// Puts a crown near the end of the run, at index 8 one time in five and at 9 otherwise. With
// crowns at 1, 4 and 7 and a at 2, slot 4 is swapped with the target.
void CrownBoxManager::MoveBonusCrown() {
    int32_t a = 1 + RandomBelow(3);
    int32_t b = RandomBelow(5);
    size_t target = b == 0 ? 8 : 9;
    int32_t seen = 0;
    for (size_t i = 0; i < static_cast<size_t>(kSlots); ++i) {
        if (m_slots[i] == CrownType::CROWN && ++seen == a) {
            std::swap(m_slots[i], m_slots[target]);
            return;
        }
    }
}

CrownBoxManager::CrownType CrownBoxManager::NextSlot(int32_t& index) {
    // After the tenth slot the index stays at 10 and the result is NOTHING.
    index = m_nextSlot;
    if (m_nextSlot >= kSlots) {
        return CrownType::NOTHING;
    }
    return m_slots[static_cast<size_t>(m_nextSlot++)];
}

CrownBoxManager::CrownType CrownBoxManager::GetSlot(int32_t index) const {
    if (index < 0 || index >= kSlots) {
        return CrownType::NOTHING;
    }
    return m_slots[static_cast<size_t>(index)];
}

bool CrownBoxManager::RollBonus() {
    return RandomBelow(BonusOdds) == 0;
}

int32_t CrownBoxManager::RandomBelow(int32_t bound) {
    return std::uniform_int_distribution<int32_t>(0, bound - 1)(m_random);
}

}  // namespace game
