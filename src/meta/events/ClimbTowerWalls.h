#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// The wall across the track at half a tower floor's level, while the floor's 50 % reward is
// still to be earned. Eight rows ahead its two lines play their scale tween; at the wall's row
// its marker moves over the ball's lane with a burst and a sound, and it counts as passed. The
// wall objects come from the tower-wall pool and go back to it.
class ClimbTowerWalls {
public:
    struct WallEntry {
        WallEntry(float h, engine::GameObject* object) : height(h), wallObject(object) {}
        float height = 0.0f;  // the centre line's y: its row + 0.5
        engine::Ref<engine::GameObject> wallObject;
        bool passed = false;
    };

    void PlaceWalls();                                     // the walls of this run, earlier ones back to the pool
    bool IsBallAtNextWall(engine::Vector3 position) const;  // the position lies in the next wall's row
    void ReachBefore();                                    // the approach: the line tweens
    void Reach();                                          // the crossing: marker, burst, sound, passed
    static void HidePassedWalls();
    static void Clear();  // every wall back to the pool; the next index stays

    int32_t NextWallIndex() const { return nextWallIndex; }

    static inline const std::vector<float> WallFractions{0.5f};
    static const std::vector<WallEntry>& PlacedWalls() { return placedWalls; }

    // The scale tween of a wall's line: reset, or reset and play. Set at start-up.
    static inline std::function<void(engine::Transform* line, bool play)> ScaleTween;
    static void ResetForTests();

private:
    static inline std::vector<WallEntry> placedWalls;
    int32_t nextWallIndex = 0;
};

}  // namespace game
