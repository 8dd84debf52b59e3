/*
 * Follows a run through its level's checkpoint list. m_currentArchivingIndex starts at -1 and
 * names the last checkpoint reached; the next one, its data and its wall are found at that index
 * plus one. For each checkpoint IsArchiving tests the ball's row, ReachBefore starts the wall's
 * animation, and Reach records the run's figures and moves the index on. The walls come from a
 * pool and sit in a static list shared by all controllers, so they outlast a single controller
 * until they are handed back.
 */
#include "run/ArchivingController.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/runtime/Numeric.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/ParticleSystem.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/PoolRegistry.h"
#include "level/LevelExternals.h"
#include "run/ArchivingManager.h"

namespace game {
namespace {

// The descendant of that name; of several, the last one in depth-first order, as a name map
// built over the wall would keep it.
engine::Transform* LastNamedBelow(engine::Transform* root, std::string_view name) {
    engine::Transform* found = nullptr;
    for (int32_t i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (child->gameObject()->name == name) {
            found = child;
        }
        // Runs after the child's own test, so a match deeper in the same branch replaces the
        // child, and a later sibling replaces both. The root itself is not tested.
        if (engine::Transform* below = LastNamedBelow(child, name)) {
            found = below;
        }
    }
    return found;
}

// The same, a miss told to the lookup hook: the wall's template carries every name asked for.
engine::Transform* LastNamed(engine::Transform* root, std::string_view name) {
    engine::Transform* found = LastNamedBelow(root, name);
    if (found == nullptr && TransformUtils::LookupMissed) {
        TransformUtils::LookupMissed(TransformUtils::LookupKind::ChildName, name, root);
    }
    return found;
}

// The wall's two line markers: back at their start, or from there forward.
void TweenLines(engine::GameObject* wall, bool play) {
    // Without the tween hook the names are not looked up, so no misses are reported either.
    if (wall == nullptr || !ArchivingController::ScaleTween) {
        return;
    }
    for (const char* name : {"line (1)", "line (2)"}) {
        if (engine::Transform* line = LastNamed(wall->transform(), name)) {
            ArchivingController::ScaleTween(line, play);
        }
    }
}

PoolItem* WallPool() {
    return Singleton<PoolRegistry>::GetInstance().GetPool(EPoolName::ArchiveWall);
}

}  // namespace

// An ignored level or a tower run leaves the list null, which the other methods treat as a level
// without checkpoints. The list is borrowed from ArchivingManager's table and must not be read
// after that table is rebuilt or unloaded.
ArchivingController::ArchivingController(int32_t levelNumber, const std::vector<int32_t>* ignoreLevelNumbers)
    : m_levelNumber(levelNumber) {
    const bool ignored = ignoreLevelNumbers != nullptr &&
                         std::find(ignoreLevelNumbers->begin(), ignoreLevelNumbers->end(), levelNumber) !=
                             ignoreLevelNumbers->end();
    if (!ignored && !LevelExternals::TowerRun()) {
        m_archivingDatas = ArchivingManager::GetArchivingDatasByLevelNumber(levelNumber);
    }
    // Must follow the choice of the list, because GetNextArchiving reads it.
    m_nextArchivingData = GetNextArchiving();
}

std::optional<ArchivingData> ArchivingController::GetNextArchiving() const {
    // Before the first checkpoint this is -1 + 1 = 0. With three entries and the last one reached
    // it is 3, which is past the end and gives none.
    const int32_t next = m_currentArchivingIndex + 1;
    if (m_archivingDatas == nullptr || next < 0 || next >= static_cast<int32_t>(m_archivingDatas->size())) {
        return std::nullopt;
    }
    return (*m_archivingDatas)[static_cast<size_t>(next)];
}

// The row is half-open, so a position on the border belongs to one row only. A checkpoint at y
// 100.5 holds positions from 100.0 up to, but not including, 101.0.
bool ArchivingController::IsArchiving(engine::Vector3 position) const {
    if (!m_nextArchivingData) {
        return false;
    }
    const float y = position.y + 0.5f;
    return m_nextArchivingData->m_position.y <= y && y < m_nextArchivingData->m_position.y + 1.0f;
}

engine::GameObject* ArchivingController::WallAt(int32_t index) const {
    // Index -1 is a normal request before the first checkpoint, as is one past the end after the
    // last.
    if (index < 0 || index >= static_cast<int32_t>(m_objects.size())) {
        return nullptr;
    }
    return m_objects[static_cast<size_t>(index)].Get();
}

void ArchivingController::ReachBefore() {
    if (!m_nextArchivingData) {
        return;
    }
    GameLog::Log("ReachBefore");
    // The index is not advanced here; that is left to Reach.
    TweenLines(WallAt(m_currentArchivingIndex + 1), true);
}

// Call it once for each checkpoint: the index moves on even when no next checkpoint or wall
// exists. In that case the last recorded checkpoint stays as it was.
void ArchivingController::Reach() {
    // Without the hook the figures are all zero and the sound stays off.
    const RunFigures run = figures ? figures() : RunFigures{};
    if (m_nextArchivingData) {
        // This is the controller's own copy, so the shared table keeps its authored values.
        ArchivingData& next = *m_nextArchivingData;
        next.m_time = run.musicTime;
        next.m_rowNumber = engine::FloatToInt(std::floor(next.m_position.y));
        next.m_progress = run.progress;
        next.m_startingDistance = static_cast<float>(run.worldLength);
        next.m_themeIndexCurrent = run.themeIndexCurrent;
        next.m_themeIndexGenerating = run.themeIndexGenerating;
        m_currentArchivingData_ = next;
    }
    if (engine::GameObject* wall = WallAt(m_currentArchivingIndex + 1)) {
        if (engine::Transform* after = LastNamed(wall->transform(), "tx_chenkpoint_after")) {
            // The text is placed in whole steps, two to the left of the ball's x: a ball at 3.0
            // gives 1.
            const float x = static_cast<float>(engine::FloatToInt(run.ballX) - 2);
            after->SetLocalPosition({x, 0.0f, 0.0f});
        }
        if (engine::Transform* sparks = LastNamed(wall->transform(), "lizi")) {
            if (auto* particles = TransformUtils::Component<engine::ParticleSystem>(sparks)) {
                particles->Play();
            }
        }
        if (run.effectSoundsOn) {
            if (engine::Transform* sound = LastNamed(wall->transform(), "sound")) {
                if (auto* source = TransformUtils::Component<engine::AudioSource>(sound)) {
                    source->Play();
                }
            }
        }
    }
    // Comes after the wall effects, which still look up the reached wall at index plus one.
    m_currentArchivingIndex = engine::WrapAdd(m_currentArchivingIndex, 1);
    m_nextArchivingData = GetNextArchiving();
}

void ArchivingController::CreateArchivingObjects() {
    GameLog::Log("CreateArchivingObjects");
    PoolItem* pool = WallPool();
    // The static list may still hold walls of an earlier controller, so these go back to the pool
    // before new ones are taken. A wall whose object is gone is skipped.
    for (const auto& wall : m_objects) {
        if (wall && pool != nullptr) {
            pool->In(wall.Get());
        }
    }
    m_objects.clear();
    if (m_archivingDatas == nullptr || pool == nullptr) {
        return;
    }
    for (const ArchivingData& checkpoint : *m_archivingDatas) {
        engine::GameObject* wall = pool->Out();
        if (wall == nullptr) {
            continue;
        }
        // The wall stands one above the checkpoint's y, so 100.5 puts it at 101.5.
        wall->transform()->SetPosition({2.5f, checkpoint.m_position.y + 1.0f, 0.0f});
        wall->transform()->SetLocalScale(engine::Vector3::one());
        // A pooled wall may come back with its lines already run forward by ReachBefore.
        TweenLines(wall, false);
        m_objects.emplace_back(wall);
    }
}

void ArchivingController::DestroyArchivingObjects() {
    GameLog::Log("DestroyArchivingObjects");
    PoolItem* pool = WallPool();
    for (const auto& wall : m_objects) {
        if (wall && pool != nullptr) {
            pool->In(wall.Get());
        }
    }
    // The list is emptied even without a pool; the references are then simply dropped.
    m_objects.clear();
}

void ArchivingController::CloseArchiving() {
    // Uses the current index, not the next, so the index must already name the checkpoint resumed
    // from. At -1 nothing is hidden.
    if (engine::GameObject* wall = WallAt(m_currentArchivingIndex)) {
        wall->SetActive(false);
    }
}

ArchivingInSituData& ArchivingController::CreateInSituData() {
    // An existing snapshot is handed out with its old values, so the caller must overwrite each
    // field it relies on.
    if (!m_archivingInSituData_) {
        m_archivingInSituData_.emplace();
    }
    return *m_archivingInSituData_;
}

}  // namespace game
