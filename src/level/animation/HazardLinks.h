#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Math3D.h"
#include "foundation/IntPair.h"

namespace engine {
class Animation;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class Tile;
class AnimatedRow;

// What the hazard routines read of the ball, the camera and the resumed run, set by the higher
// areas at start-up; and the one guard they share for parts a tile's template did not give it.
class HazardLinks {
public:
    static inline int32_t restoreAnimDistance = 6;           // rows: nearer resumed clips keep their pose
    static inline std::function<int32_t()> BallLane;         // the ball's column
    static inline std::function<void()> ShowShockWave;       // on the run's ball
    static inline std::function<engine::Vector3()> CameraGroupPosition;  // the camera group, world
    static inline std::function<void(engine::GameObject*)> PlayScaleTween;  // the object's tween, forward
    // A plain ground tile at newIndex made from the tile at oldIndex (offset and flip), stored in the grid.
    static inline std::function<Tile*(mathutils::IntTrio oldIndex, mathutils::IntTrio newIndex)> CreateFakeGroundTile;

    static int32_t Lane() { return BallLane ? BallLane() : -1; }

    // The part, or none after one log line per tile and part: a routine then does nothing.
    static engine::Animation* Clip(const Tile& tile, const char* routine);
    static engine::ParticleSystem* Particles(engine::ParticleSystem* system, const Tile& tile, const char* what,
                                             const char* routine);
    static engine::Transform* Part(engine::Transform* part, const Tile& tile, const char* what, const char* routine);
    static void ReportMissing(const Tile& tile, const char* what, const char* routine);
    static int32_t MissingReports() { return missingReports_; }
    // Forgets the tiles and parts reported: each run reports its own misses, its pooled tiles
    // carrying other templates than in the last run.
    static void ClearReports();

    // Sets the engine's working values for the routine that is about to act and answers d.
    static float Enter(int32_t rowIndex, const Tile& tile);

    static void SetActive(engine::Animation* animation, bool active);
    static void SetActive(engine::ParticleSystem* system, bool active);
    static void SetActive(engine::Transform* part, bool active);
    static bool IsActive(engine::ParticleSystem* system);
    // Play and stop that walk child systems only when there are children to walk.
    static void Play(engine::ParticleSystem* system);
    static void Stop(engine::ParticleSystem* system);

    static void ResetForTests();

private:
    static inline int32_t missingReports_ = 0;
};

}  // namespace game
