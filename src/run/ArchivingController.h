#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "run/ArchivingData.h"

namespace game {

// The checkpoints of one run: which one was reached last, a copy of the next one, the walls that
// mark them on the track, and the in-place snapshot.
class ArchivingController {
public:
    // The run's figures that a reached checkpoint records; the game manager provides them.
    struct RunFigures {
        float musicTime = 0.0f;
        float progress = 0.0f;  // 0..1
        int32_t worldLength = 0;
        int32_t themeIndexCurrent = 0;
        int32_t themeIndexGenerating = 0;
        float ballX = 0.0f;
        bool effectSoundsOn = false;  // sound setting on, sounds not disabled, the run started
    };
    static inline std::function<RunFigures()> figures;
    // The scale tween of a wall's line marker: back at its start, or from its start forward.
    static inline std::function<void(engine::Transform* line, bool play)> ScaleTween;

    ArchivingController(int32_t levelNumber, const std::vector<int32_t>* ignoreLevelNumbers = nullptr);

    std::optional<ArchivingData> GetNextArchiving() const;  // a copy of the entry after the last reached
    void SetNextArchivingData() { m_nextArchivingData = GetNextArchiving(); }
    bool IsArchiving(engine::Vector3 position) const;  // the next checkpoint's row holds the position
    void ReachBefore();  // the ball is 8 rows away: the wall's markers animate
    void Reach();        // the ball is on it: the run's state is recorded
    void CreateArchivingObjects();
    void DestroyArchivingObjects();
    void CloseArchiving();  // hides the wall of the checkpoint a resumed run starts at

    const ArchivingData* m_currentArchivingData() const {
        return m_currentArchivingData_ ? &*m_currentArchivingData_ : nullptr;
    }
    ArchivingInSituData* m_archivingInSituData() const {
        return m_archivingInSituData_ ? &*m_archivingInSituData_ : nullptr;
    }
    ArchivingInSituData& CreateInSituData();  // a new snapshot when there is none
    int32_t CheckpointCount() const { return m_archivingDatas != nullptr ? static_cast<int32_t>(m_archivingDatas->size()) : 0; }

    int32_t m_currentArchivingIndex = -1;
    int32_t m_levelNumber = 0;
    const std::vector<ArchivingData>* m_archivingDatas = nullptr;  // the table's list, never modified
    std::optional<ArchivingData> m_nextArchivingData;

    static inline std::vector<engine::Ref<engine::GameObject>> m_objects;  // the walls, one per checkpoint

private:
    engine::GameObject* WallAt(int32_t index) const;

    std::optional<ArchivingData> m_currentArchivingData_;
    // Held in place, not on the heap: the snapshot is first made during play. Mutable as the
    // pointer it hands out always was writable.
    mutable std::optional<ArchivingInSituData> m_archivingInSituData_;
};

}  // namespace game
