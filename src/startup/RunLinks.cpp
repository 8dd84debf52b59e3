/*
 * Supplies the scale tweens of hazard parts and wall markers and sets the hooks through which
 * level animations reach the ball, the camera and the track. InstallRunLinks does the assigning;
 * UnsetRunLinks then names the hooks that are still empty.
 */
#include "startup/RunLinks.h"

#include "ball/Ball.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UITweener.h"
#include "foundation/TransformUtils.h"
#include "level/animation/HazardLinks.h"
#include "level/tiles/LevelFragWalls.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileTrackLink.h"
#include "level/track/LevelConstructor.h"
#include "render/CameraControl.h"
#include "run/ArchivingController.h"

namespace game {

// Climbs from the part towards the root and, at each node, looks for an animation in that node or
// below it. The first one whose last played clip has a state gives the length. A node with a Tile
// is still searched before the climb ends there, and a null part or a fruitless climb gives the
// default.
float ScaleTweenSeconds(engine::Transform* part) {
    for (engine::Transform* node = part; node != nullptr; node = node->parent()) {
        if (auto* clips = node->gameObject()->GetComponentInChildren<engine::Animation>(true)) {
            if (const engine::AnimationState* state = clips->GetState(clips->lastPlayed());
                state != nullptr) {
                return state->length();
            }
        }
        if (node->gameObject()->GetComponent<Tile>() != nullptr) {
            break;  // the tile's own parts only
        }
    }
    return kDefaultScaleSeconds;
}

// The seconds matter only when the tween is first created; a part that already has one keeps its
// own length and end values.
void PlayScaleTween(engine::Transform* part, float seconds) {
    if (part == nullptr) {
        return;
    }
    auto* tween = TransformUtils::Component<engine::TweenScale>(part);
    if (tween == nullptr) {
        // The scale the part has now becomes the tween's end value, so it is read before the tween
        // can change it: a part at scale 2 grows from 0 to 2.
        const engine::Vector3 scale = part->localScale();
        tween = engine::UITweener::Begin<engine::TweenScale>(part->gameObject(), seconds);
        tween->from = engine::Vector3::zero();
        tween->to = scale;
    }
    // Rewinding first makes a repeated call play from the start again, not from where the last one
    // stopped.
    tween->ResetToBeginning();
    tween->PlayForward();
}

void ResetScaleTween(engine::Transform* part) {
    auto* tween = TransformUtils::Component<engine::TweenScale>(part);
    if (tween != nullptr) {
        tween->ResetToBeginning();
        // Switched off after the rewind so that the part stays at the tween's start until it is
        // played again.
        tween->SetEnabled(false);
    }
}

namespace {

// A wall's line marker: the fragment walls' and the checkpoint walls' alike.
void WallLineTween(engine::Transform* line, bool play) {
    // Markers use the fixed default length and do not search for an animation.
    if (play) {
        PlayScaleTween(line, kDefaultScaleSeconds);
    } else {
        ResetScaleTween(line);
    }
}

}  // namespace

void InstallRunLinks() {
    HazardLinks::BallLane = [] {
        const Ball* ball = Ball::Current();
        // -1 stands for no ball, so it cannot be mistaken for lane 0.
        return ball != nullptr ? ball->TileNum() : -1;
    };
    HazardLinks::ShowShockWave = [] {
        if (Ball* ball = Ball::Current(); ball != nullptr) {
            ball->ShowShockWave();
        }
    };
    // The group the camera rig moves; without a rig, the camera itself.
    HazardLinks::CameraGroupPosition = [] {
        if (CameraControl::mainCamGroup) {
            return CameraControl::mainCamGroup->position();
        }
        engine::Camera* camera = CameraControl::MainCamera();
        return camera != nullptr ? camera->transform()->position() : engine::Vector3{};
    };
    // The length comes from the part's own animation, so the scaling lasts as long as the clip it
    // belongs to.
    HazardLinks::PlayScaleTween = [](engine::GameObject* part) {
        if (part != nullptr) {
            PlayScaleTween(part->transform(), ScaleTweenSeconds(part->transform()));
        }
    };
    HazardLinks::CreateFakeGroundTile = [](mathutils::IntTrio oldIndex, mathutils::IntTrio newIndex) {
        return LevelConstructor::CreateFakeGroundTile(oldIndex, newIndex);
    };
    LevelFragWalls::WallSetOf = [](int32_t level) { return LevelFragWalls::TableWallSet(level); };
    LevelFragWalls::ScaleTween = WallLineTween;
    ArchivingController::ScaleTween = WallLineTween;
}

// Tests whether each hook holds a function without calling it. An empty result means that all the
// listed hooks are set. The TileTrackLink hooks are not assigned by InstallRunLinks, so call this
// after the track's hooks are installed, or their names will appear.
std::vector<std::string> UnsetRunLinks() {
    std::vector<std::string> unset;
    const auto check = [&unset](bool set, const char* name) {
        if (!set) {
            unset.emplace_back(name);
        }
    };
    check(static_cast<bool>(HazardLinks::BallLane), "HazardLinks::BallLane");
    check(static_cast<bool>(HazardLinks::ShowShockWave), "HazardLinks::ShowShockWave");
    check(static_cast<bool>(HazardLinks::CameraGroupPosition), "HazardLinks::CameraGroupPosition");
    check(static_cast<bool>(HazardLinks::PlayScaleTween), "HazardLinks::PlayScaleTween");
    check(static_cast<bool>(HazardLinks::CreateFakeGroundTile), "HazardLinks::CreateFakeGroundTile");
    check(static_cast<bool>(LevelFragWalls::WallSetOf), "LevelFragWalls::WallSetOf");
    check(static_cast<bool>(LevelFragWalls::ScaleTween), "LevelFragWalls::ScaleTween");
    check(static_cast<bool>(ArchivingController::ScaleTween), "ArchivingController::ScaleTween");
    // The track's own services to the moving tiles, set with the track's hooks.
    check(static_cast<bool>(TileTrackLink::IsValidIndex), "TileTrackLink::IsValidIndex");
    check(static_cast<bool>(TileTrackLink::SetTile), "TileTrackLink::SetTile");
    check(static_cast<bool>(TileTrackLink::FillTileSection), "TileTrackLink::FillTileSection");
    check(static_cast<bool>(TileTrackLink::CreateFakeTile), "TileTrackLink::CreateFakeTile");
    check(static_cast<bool>(TileTrackLink::CurrentSegmentRowCount), "TileTrackLink::CurrentSegmentRowCount");
    return unset;
}

}  // namespace game
