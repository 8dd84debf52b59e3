/*
 * Gives the hazard routines null-tolerant access to a tile's parts and sets the animator's working
 * values before they act. A missing part passes through a table of tile and part pairs, so only
 * its first miss is counted, offered to the lookup hook and, with logging on, logged; the caller
 * still gets null and decides what to skip. The table and counter are shared by all routines.
 */
#include "level/animation/HazardLinks.h"

#include <array>
#include <cstdint>

#include "engine/runtime/Format.h"
#include "engine/scene/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "foundation/GameLog.h"
#include "foundation/TransformUtils.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"

namespace game {

namespace {

// The tiles and parts already reported: a fixed open-addressed table, so that neither a report
// nor a repeated miss allocates inside the frame step.
struct Reported {
    // Null marks a free slot, which ends a probe.
    const Tile* tile = nullptr;
    // Compared by address and kept after the call, so pass string literals; equal text at another
    // address counts as another part.
    const char* what = nullptr;
};
constexpr size_t kReportSlots = 1024;
std::array<Reported, kReportSlots> reported_{};

// True the first time the pair is met (and remembered); false once known or the table is full.
bool Remember(const Tile* tile, const char* what) {
    // Slots are never freed one by one, so linear probing can stop at the first free slot without
    // missing a later match.
    auto h = (reinterpret_cast<uintptr_t>(tile) >> 4) ^ (reinterpret_cast<uintptr_t>(what) * 31u);
    for (size_t probe = 0; probe < kReportSlots; ++probe) {
        Reported& slot = reported_[(h + probe) % kReportSlots];
        if (slot.tile == nullptr) {
            slot = Reported{tile, what};
            return true;
        }
        if (slot.tile == tile && slot.what == what) {
            return false;
        }
    }
    // With all 1024 slots taken, new misses are no longer reported.
    return false;
}

}  // namespace

// The routine's name is not part of the key: if two routines miss the same part of a tile, only
// the first is named.
void HazardLinks::ReportMissing(const Tile& tile, const char* what, const char* routine) {
    if (!Remember(&tile, what)) {
        return;
    }
    // Counted before the log switch is tested, so the count holds with logging off.
    missingReports_ += 1;
    if (TransformUtils::LookupMissed) {
        TransformUtils::LookupMissed(TransformUtils::LookupKind::ChildName, what, tile.transform());
    }
    if (GameLog::m_enabled) {
        GameLog::LogWarning(engine::Format("TLAN: ERROR: {0} of tile {1} has no {2}; it is not animated", routine,
                                           tile.ToString(), what),
                            &tile);
    }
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

// Call before code that reads the animator's current row, distance or animation. The animation may
// be null and is not reported here; Clip does that.
float HazardLinks::Enter(int32_t rowIndex, const Tile& tile) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    TileAnimator::currentRow = &row;
    TileAnimator::rowDistance = row.GetDistance();
    TileAnimator::currentAnimation = tile.newAnimTrasFromAnimation.Get();
    return TileAnimator::rowDistance;
}

// Null is ignored in these overloads, so a routine may pass on a part already reported as missing.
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

void HazardLinks::Play(engine::ParticleSystem* system) {
    if (system != nullptr) {
        system->Play(system->transform()->childCount() > 0);
    }
}

void HazardLinks::Stop(engine::ParticleSystem* system) {
    if (system != nullptr) {
        system->Stop(system->transform()->childCount() > 0);
    }
}

// Leaves the missing-part counter running; only ResetForTests sets it back.
void HazardLinks::ClearReports() {
    reported_.fill(Reported{});
}

// Each hook is dropped by name, so one added to the class needs a line here too. Without BallLane,
// Lane() answers -1.
void HazardLinks::ResetForTests() {
    restoreAnimDistance = 6;
    BallLane = nullptr;
    ShowShockWave = nullptr;
    CameraGroupPosition = nullptr;
    PlayScaleTween = nullptr;
    CreateFakeGroundTile = nullptr;
    ClearReports();
    missingReports_ = 0;
}

}  // namespace game
