#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "level/pools/PrefabName.h"
#include "render/materials/MaterialName.h"

namespace engine {
class Transform;
}

namespace game {

class Tile;
class TileFrameSwitch;

// A tile's geometry shown when its row comes into view: the ground and its addition from the
// pools, their materials, their switchable frames, the audio sources, then the animator set-up.
class TileDisplay {
public:
    // Raises a new error naming the step reached when anything inside fails; the geometry
    // stays marked displayed.
    static void Display(Tile& tile);
    static void DisplayAddition(Tile& tile);
    static void ApplyRotationParent(Tile& tile);
    static void RecolorGround(Tile& tile);
    // The ground's renderer and those of its frames (its children named "state...") that wear
    // the ground's colour, so that the frame it shows is recoloured with it; a frame with a look
    // of its own (a pressed jump pad) keeps it.
    static void SetGroundMaterial(engine::Transform* ground, MaterialName name);
    static bool IsAdditionSwitched(const Tile& tile);
    static bool IsAdditionNotSwitched(const Tile& tile) { return !IsAdditionSwitched(tile); }
    static void HideBeam(Tile& tile);

    // The pools' row display: every tile of a row in column order, then each tile that turns
    // with a parent tile of the row is handed to it. A tile that fails to show is logged and the
    // rest of the row is still shown.
    static void DisplayRow(Tile* const* tiles, int count);

    static bool IsFreeStanding(PrefabName additionName);

    // The frames over the descendants of `root` whose names begin with `prefix`; unset, the
    // renderer's child frame list.
    static inline std::function<std::shared_ptr<TileFrameSwitch>(engine::Transform* root, std::string_view prefix)>
        MakeFrames;
    static inline std::function<float()> ProgressPercent;  // the run's progress, for the failure report
};

}  // namespace game
