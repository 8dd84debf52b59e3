#include "level/animation/HazardLinks.h"

#include <array>
#include <cstring>

#include "engine/runtime/Format.h"
#include "engine/scene/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "foundation/GameLog.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"

namespace game {

namespace {

// The tiles and parts already reported; a ring, so nothing is allocated on the way.
struct Reported {
    const Tile* tile = nullptr;
    const char* what = nullptr;
};
std::array<Reported, 64> reported_{};
size_t nextReported_ = 0;

}  // namespace

void HazardLinks::ReportMissing(const Tile& tile, const char* what, const char* routine) {
    for (const Reported& r : reported_) {
        if (r.tile == &tile && r.what != nullptr && std::strcmp(r.what, what) == 0) {
            return;
        }
    }
    reported_[nextReported_] = Reported{&tile, what};
    nextReported_ = (nextReported_ + 1) % reported_.size();
    missingReports_ += 1;
    GameLog::LogWarning(engine::Format("TLAN: ERROR: {0} of tile {1} has no {2}; it is not animated",
                                       routine, tile.ToString(), what));
}

engine::Animation* HazardLinks::Clip(const Tile& tile, const char* routine) {
    engine::Animation* animation = tile.newAnimTrasFromAnimation.Get();
    if (animation == nullptr) {
        ReportMissing(tile, "clip player", routine);
    }
    return animation;
}

engine::ParticleSystem* HazardLinks::Particles(engine::ParticleSystem* system, const Tile& tile, const char* what,
                                               const char* routine) {
    if (system == nullptr) {
        ReportMissing(tile, what, routine);
    }
    return system;
}

engine::Transform* HazardLinks::Part(engine::Transform* part, const Tile& tile, const char* what,
                                     const char* routine) {
    if (part == nullptr) {
        ReportMissing(tile, what, routine);
    }
    return part;
}

float HazardLinks::Enter(int32_t rowIndex, const Tile& tile) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    TileAnimator::currentRow = &row;
    TileAnimator::rowDistance = row.GetDistance();
    TileAnimator::currentAnimation = tile.newAnimTrasFromAnimation.Get();
    return TileAnimator::rowDistance;
}

void HazardLinks::SetActive(engine::Animation* animation, bool active) {
    if (animation != nullptr) {
        animation->gameObject()->SetActive(active);
    }
}

void HazardLinks::SetActive(engine::ParticleSystem* system, bool active) {
    if (system != nullptr) {
        system->gameObject()->SetActive(active);
    }
}

void HazardLinks::SetActive(engine::Transform* part, bool active) {
    if (part != nullptr) {
        part->gameObject()->SetActive(active);
    }
}

bool HazardLinks::IsActive(engine::ParticleSystem* system) {
    return system != nullptr && system->gameObject()->activeSelf();
}

void HazardLinks::ResetForTests() {
    restoreAnimDistance = 6;
    BallLane = nullptr;
    ShowShockWave = nullptr;
    CameraGroupPosition = nullptr;
    PlayScaleTween = nullptr;
    CreateFakeGroundTile = nullptr;
    reported_.fill(Reported{});
    nextReported_ = 0;
    missingReports_ = 0;
}

}  // namespace game
