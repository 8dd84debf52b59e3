/*
 * Keeps a fixed set of crowns and boxes in slots, reorders it for each run and hands it out one
 * slot at a time. Initialize must fill the slots before PrepareRun, which only swaps them, so the
 * counts stay the same from run to run. NextSlot then walks the order through m_nextSlot, while
 * GetSlot reads without advancing.
 */
#include "level/objects/CrownBoxManager.h"

#include <utility>

#include "level/GameManagerState.h"
#include "level/LevelExternals.h"
#include "tables/ConfigTables.h"
#include "tables/LevelTables.h"

namespace game {

bool CrownBoxManager::IsCrownLevel() {
    if (!s_enabled) {
        return false;
    }
    const LevelTableRow* row = LevelExternals::Tables().GetLevelConfig().GetRow(GameManagerState::WorldNum);
    // A world without a table row counts as no crown level.
    return row != nullptr && row->GetCol7() == 2;
}

void CrownBoxManager::Initialize() {
    // The first-time flag is cleared only on a crown level, so earlier calls on other levels don't
    // use it up.
    if (!IsCrownLevel() || !m_firstTime) {
        return;
    }
    ResetState();
    m_firstTime = false;
}

void CrownBoxManager::ResetState() {
    for (int32_t i = 0; i < kSlots; ++i) {
        m_slots[static_cast<size_t>(i)] = i < 3 ? CrownType::CROWN : (i < 5 ? CrownType::BOX : CrownType::NOTHING);
    }
}

void CrownBoxManager::PrepareRun() {
    if (!IsCrownLevel()) {
        return;
    }
    m_nextSlot = 0;
    Shuffle(m_slots, kSlots);
    if (ResetMoveIcon) {
        for (int32_t icon = 0; icon < 3; ++icon) {
            ResetMoveIcon(icon);
        }
    }
    // This has to follow the shuffle, which would otherwise scatter the crown again.
    MoveBonusCrown();
}

void CrownBoxManager::Shuffle(std::array<CrownType, kSlots>& slots, int32_t count) {
    // Fisher-Yates from the end: position k - 1 swaps with one of 0 to k - 1, itself included, and
    // is then final.
    for (int32_t k = count; k >= 2; --k) {
        const int32_t j = RandomBelow(k);
        std::swap(slots[static_cast<size_t>(k - 1)], slots[static_cast<size_t>(j)]);
    }
}

void CrownBoxManager::MoveBonusCrown() {
    const int32_t nth = RandomBetween(1, 4);
    // One time in five the chosen crown goes to slot 8, otherwise to slot 9; whatever stood there
    // takes the crown's old place.
    const int32_t target = RandomBelow(5) == 0 ? 8 : 9;
    int32_t seen = 0;
    for (int32_t i = 0; i < kSlots; ++i) {
        if (m_slots[static_cast<size_t>(i)] == CrownType::CROWN && ++seen == nth) {
            std::swap(m_slots[static_cast<size_t>(i)], m_slots[static_cast<size_t>(target)]);
            return;
        }
    }
}

CrownBoxManager::CrownType CrownBoxManager::NextSlot(int32_t& index) {
    index = m_nextSlot;
    // Once the slots run out, index stays at kSlots and the position no longer advances.
    if (m_nextSlot >= kSlots) {
        return CrownType::NOTHING;
    }
    return m_slots[static_cast<size_t>(m_nextSlot++)];
}

CrownBoxManager::CrownType CrownBoxManager::GetSlot(int32_t index) const {
    if (index < 0 || index > kSlots - 1) {
        return CrownType::NOTHING;
    }
    return m_slots[static_cast<size_t>(index)];
}

bool CrownBoxManager::RollBonus() {
    return RandomBelow(5) == 0;
}

int32_t CrownBoxManager::RandomBelow(int32_t bound) {
    // Also keeps a zero bound away from the modulo below.
    if (bound <= 1) {
        return 0;
    }
    return static_cast<int32_t>(m_random() % static_cast<uint32_t>(bound));
}

}  // namespace game
