#include "level/tiles/Tile.h"
#include "startup/Autopilot.h"

namespace game {
namespace {

constexpr float kGemGain = 0.3f;
// A player aims for a crown: it is worth a detour over the whole track, never a risk (a danger
// or an unknown cell costs far more).
constexpr float kCrownGain = 2.5f;

}  // namespace

bool Autopilot::SeesCrown(const Tile* tile) {
    return tile != nullptr && tile->HasPickup && tile->HasStar && tile->IsNotScored();
}

float Autopilot::PickupGain(const Sight& sight) {
    return sight.crown ? kCrownGain : sight.gem ? kGemGain : 0.0f;
}

}  // namespace game
