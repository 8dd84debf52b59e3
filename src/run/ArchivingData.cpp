/*
 * Copies and prints checkpoint records and keeps the ball states that an in-place resume replays.
 * That list is static, so all snapshots share it. The tile overloads translate a tile into a state
 * and hand it to the state overloads.
 */
#include "run/ArchivingData.h"

#include <algorithm>

#include "engine/runtime/Format.h"
#include "run/GameInput.h"

namespace game {
namespace {

// One decimal each, as in "(2.0, 100.5, 0.0)".
std::string VectorText(engine::Vector3 v) {
    return std::string("(").append(engine::ToString(v.x, "F1")).append(", ").append(engine::ToString(v.y, "F1"))
        .append(", ").append(engine::ToString(v.z, "F1")).append(")");
}

bool Listed(EBallState state) {
    const auto& list = ArchivingInSituData::stateList;
    return std::find(list.begin(), list.end(), state) != list.end();
}

}  // namespace

void ArchivingData::CopyTo(ArchivingData* target) const {
    if (target == nullptr) {
        return;
    }
    *target = *this;
}

std::string ArchivingData::ToString() const {
    return std::string("ArchivingData{ m_position=").append(VectorText(m_position)) +
           ",m_rowNumber=" + engine::ToString(m_rowNumber) + ",m_time=" + engine::ToString(m_time) +
           ",m_progress=" + engine::ToString(m_progress) +
           ",m_startingDistance=" + engine::ToString(m_startingDistance) +
           ",m_speed=" + engine::ToString(m_speed) +
           ",m_themeIndexCurrent=" + engine::ToString(m_themeIndexCurrent) +
           ",m_themeIndexGenerating=" + engine::ToString(m_themeIndexGenerating) + " }";
}

void ArchivingInSituData::AddState(EBallState state) {
    if (!Listed(state)) {
        stateList.push_back(state);
    }
}

void ArchivingInSituData::AddState(TileVal value) {
    if (value == TileVal::BeanLv32StartReverse) {
        AddState(EBallState::reverse);
    }
}

void ArchivingInSituData::RemoveState(EBallState state) {
    // AddState admits no duplicates, so erasing the first match is enough.
    auto found = std::find(stateList.begin(), stateList.end(), state);
    if (found != stateList.end()) {
        stateList.erase(found);
    }
}

void ArchivingInSituData::RemoveState(TileVal value) {
    if (value == TileVal::BeanLv32StartReverse) {
        RemoveState(EBallState::reverse);
    }
}

EBallState ArchivingInSituData::GetBallState(TileVal value) {
    return value == TileVal::BeanLv32StartReverse ? EBallState::reverse : EBallState::None;
}

// Toggles the steering instead of setting it, and leaves the list as it is, so a second call would
// turn the steering back. With reverse listed and steering normal, except None reverses it and
// except reverse changes nothing.
void ArchivingInSituData::EatBean(EBallState except) {
    for (EBallState state : stateList) {
        if (state == EBallState::reverse && state != except) {
            GameInput::m_IsReverse = !GameInput::m_IsReverse;
            // The effect is told the new value, so it must come after the toggle.
            if (showReverseEffect) {
                showReverseEffect(GameInput::m_IsReverse);
            }
        }
    }
}

}  // namespace game
