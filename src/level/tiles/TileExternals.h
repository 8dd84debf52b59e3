#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Transform.h"
#include "foundation/IntPair.h"
#include "level/pools/PrefabID.h"
#include "level/tiles/TileEnums.h"
#include "render/materials/MaterialName.h"

namespace engine {
class AudioClip;
class Material;
}  // namespace engine

namespace game {

class Tile;

// What tiles and the tile animation engine ask of the ball, the camera, the run, the track grid,
// the designer and the pools. Each owner sets its hooks at start-up; an unset hook answers as an
// absent owner would: no tile, no geometry, no clip, theme 0, every design switch off.
struct TileExternals {
    // The game manager's own run flags; it reads and writes them here.
    static inline bool DisableSounds = false;
    static inline bool DisableMaterialSwitching = false;
    static inline bool restoreAnimInSitu = false;  // lasts exactly one animation step
    static inline bool debugBallKilled = false;

    static inline std::function<bool()> GameStarted;  // true after the first press
    static inline std::function<std::shared_ptr<engine::AudioClip>(AudioName)> GetSound;  // the run's Sounds
    static inline std::function<void(TilePickupType, int32_t crownIndex)> ApplyScoreFor;
    static inline std::function<bool()> BallIsSecondFloorRolling;  // the ball state SecondFloorRolling
    static inline std::function<void(float strength, bool withEffect)> ShakeCamera;

    // The track grid and the segment record.
    static inline std::function<Tile*(mathutils::IntTrio index)> GetTile;  // none outside held segments
    static inline std::function<float(int32_t segment)> GetSegmentOffset;

    // The designer's view of the current world.
    static inline std::function<int32_t()> CurrentWorldThemeNumber;
    static inline std::function<bool()> GenerateTrees;
    static inline std::function<bool()> GeneratePyramids;
    static inline std::function<bool()> GenerateHammers;
    static inline std::function<bool()> GenerateSlashers;
    static inline std::function<bool()> GenerateHammersAndSlashers;
    static inline std::function<bool()> GenerateTowers;
    static inline std::function<bool()> GenerateTeslas;
    static inline std::function<bool()> GenerateBuildings;
    static inline std::function<bool()> GenerateFloodLights;

    // The geometry pools.
    static inline std::function<engine::Transform*(const PrefabID& id)> GetGeo;
    static inline std::function<void(engine::Transform* instance, bool hidden)> HoldGeo;
    static inline std::function<void(engine::Transform* instance, const PrefabID& id, bool hidden)> GiveGeo;

    static bool IsGameStarted() { return GameStarted && GameStarted(); }
    static bool IsBallSecondFloorRolling() { return BallIsSecondFloorRolling && BallIsSecondFloorRolling(); }
    static Tile* TileAt(mathutils::IntTrio index) { return GetTile ? GetTile(index) : nullptr; }
    static float SegmentOffset(int32_t segment) {
        return GetSegmentOffset ? GetSegmentOffset(segment) : 0.0f;
    }
    static int32_t ThemeNumber() { return CurrentWorldThemeNumber ? CurrentWorldThemeNumber() : 0; }
    static bool Switch(const std::function<bool()>& designSwitch) { return designSwitch && designSwitch(); }

    static std::shared_ptr<engine::Material> Material(MaterialName name);  // the shared one; none when absent
    static void ResetForTests();  // every hook unset, every flag false
};

}  // namespace game
