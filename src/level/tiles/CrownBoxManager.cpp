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
    m_random = std::make_unique<std::mt19937>();
    ResetState();
    m_firstTime = false;
}

void CrownBoxManager::ResetState() {
    for (int32_t i = 0; i < SlotCount; ++i) {
        m_slots[static_cast<size_t>(i)] = i < 3 ? CrownType::CROWN : i < 5 ? CrownType::BOX : CrownType::NOTHING;
    }
}

void CrownBoxManager::PrepareRun() {
    if (!IsCrownLevel()) {
        return;
    }
    if (!m_random) {  // a crown level prepared before any initialisation
        Initialize();
    }
    m_nextSlot = 0;
    Shuffle(m_slots, SlotCount);
    if (ResetRewardIcons) {
        ResetRewardIcons();
    }
    MoveBonusCrown();
}

void CrownBoxManager::Shuffle(std::array<CrownType, SlotCount>& slots, int32_t count) {
    for (int32_t k = count; k >= 2; --k) {
        int32_t j = RandomBelow(k);
        std::swap(slots[static_cast<size_t>(k - 1)], slots[static_cast<size_t>(j)]);
    }
}

void CrownBoxManager::MoveBonusCrown() {
    int32_t a = 1 + RandomBelow(3);
    int32_t b = RandomBelow(5);
    size_t target = b == 0 ? 8 : 9;
    int32_t seen = 0;
    for (size_t i = 0; i < static_cast<size_t>(SlotCount); ++i) {
        if (m_slots[i] == CrownType::CROWN && ++seen == a) {
            std::swap(m_slots[i], m_slots[target]);
            return;
        }
    }
}

CrownBoxManager::CrownType CrownBoxManager::NextSlot(int32_t& index) {
    index = m_nextSlot;
    if (m_nextSlot >= SlotCount) {
        return CrownType::NOTHING;
    }
    return m_slots[static_cast<size_t>(m_nextSlot++)];
}

CrownBoxManager::CrownType CrownBoxManager::GetSlot(int32_t index) const {
    if (index < 0 || index >= SlotCount) {
        return CrownType::NOTHING;
    }
    return m_slots[static_cast<size_t>(index)];
}

bool CrownBoxManager::RollBonus() {
    return RandomBelow(BonusOdds) == 0;
}

int32_t CrownBoxManager::RandomBelow(int32_t bound) {
    if (!m_random) {
        m_random = std::make_unique<std::mt19937>();
    }
    return std::uniform_int_distribution<int32_t>(0, bound - 1)(*m_random);
}

}  // namespace game
