#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Thin walls across the track at fixed fractions of the level's length; each one the ball passes
// posts the fragment event. The walls come from the level-fragment wall pool.
class LevelFragWalls {
public:
    struct FragWallEntry {
        float m_row = 0.0f;
        bool m_passed = false;
    };

    explicit LevelFragWalls(int32_t levelId);

    void Build();
    bool IsCrossingNextWall(engine::Vector3 position) const;
    void PlayApproachEffect();
    void OnWallPassed();
    static void HidePassedWalls();
    static void Clear();

    static int32_t WallSetOfLevel(int32_t levelId);  // 1 when the level has none or an unknown one
    static std::optional<int32_t> TableWallSet(int32_t levelId);  // the level-attribute table's; none without a row

    static const std::map<int32_t, std::vector<float>> s_wallSets;
    static inline std::vector<engine::Ref<engine::GameObject>> s_wallObjects;
    static inline std::vector<FragWallEntry> s_entries;

    int32_t m_levelId = 0;
    int32_t m_wallSet = 1;
    std::vector<float> m_fractions;
    int32_t m_nextWall = 0;

    // The level-attribute table's wall set of a level (column 11; nothing when the level has no
    // row); unset, the game's table. The scale tween of a wall's line: reset, or reset and play.
    static inline std::function<std::optional<int32_t>(int32_t level)> WallSetOf;
    static inline std::function<void(engine::Transform* line, bool play)> ScaleTween;

    static void ResetForTests();
};

}  // namespace game
