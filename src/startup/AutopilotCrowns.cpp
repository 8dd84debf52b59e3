#include "level/tiles/Tile.h"
#include "startup/Autopilot.h"

namespace game {
namespace {

constexpr float kGemGain = 0.3f;
// A player aims for a crown: it is worth two lanes of steering, not three, and never a risk (a
// danger or an unknown cell costs far more). Keener, the pilot swerves two lanes a row into
// crowns at full speed and slips off beside them.
constexpr float kCrownGain = 2.5f;

}  // namespace

bool Autopilot::SeesCrown(const Tile* tile) {
    return tile != nullptr && tile->HasPickup && tile->HasStar && tile->IsNotScored();
}

float Autopilot::PickupGain(const Sight& sight) {
    return sight.crown ? kCrownGain : sight.gem ? kGemGain : 0.0f;
}

}  // namespace game
