/*
 * Handles what the ball collects and several services around it: scoring and pickup text, the
 * portals, the fly texture, screen scaling, level order and tile queries. ApplyScoreFor is the
 * entry for pickups; on crown levels it asks m_CrownRandom what a slot holds, and the results go
 * to the run's counters, the HUD, the particles and the ball's sounds. Geometry comes from GetGeo,
 * and tile questions go to track_, which must be set for them to find anything.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "ball/Ball.h"
#include "ball/BallBase.h"
#include "ball/props/PropsShield.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "foundation/GameLog.h"
#include "foundation/TransformUtils.h"
#include "level/LoginDataModule.h"
#include "level/objects/CrownBoxManager.h"
#include "level/objects/FinishManager.h"
#include "level/objects/PortalAnim.h"
#include "level/tiles/Tile.h"
#include "persistence/UserSettings.h"
#include "render/CollectionTextAnimator.h"
#include "render/ParticleManager.h"
#include "render/RendererUtilities.h"
#include "run/GameManager.h"
#include "run/LivesManager.h"
#include "run/RunExternals.h"
#include "run/RunTrack.h"
#include "run/ScoreManager.h"

namespace game {
namespace {

// The search covers distances 3 to 20 with both ends included, which makes 18 rows.
constexpr int32_t kLookAheadStart = 3;
constexpr int32_t kLookAheadMax = 20;

bool IsCrownKind(TilePickupType type) {
    return type == TilePickupType::Star || type == TilePickupType::StarFloater ||
           type == TilePickupType::StarSlider || type == TilePickupType::AirCrown;
}

bool SoundsOn() {
    return UserSettings::IsSoundOn() && !RunState::DisableSounds;
}

// A null source is accepted, so callers can pass null when there is no ball; the score still
// counts and only the sound is left out.
void PlaySound(engine::AudioSource* sound) {
    if (sound != nullptr && SoundsOn()) {
        sound->Play();
    }
}

}  // namespace

void GameManager::ApplyScoreFor(TilePickupType pickupType, int32_t crownIndex) {
    Ball* ball = theBall_.Get();
    // Everything that is not a crown kind counts as one gem, so a new crown-like pickup type must
    // be added to IsCrownKind. crownIndex is not used on this path.
    if (!IsCrownKind(pickupType)) {
        GemsManager::AddGem();
        ScoreManager::AddVita(1);
        ++GemsThisGame;
        ParticleManager::Detonate(PrefabName::Particles_PickupBig);
        PlaySound(ball != nullptr ? ball->pickupSound : nullptr);
        ShowScoreFor(1);
        return;
    }
    // On ordinary levels a crown is simply a crown; the slots and crownIndex matter only on crown
    // levels.
    if (!CrownBoxManager::IsCrownLevel()) {
        ++CrownsThisGame;
        ParticleManager::Detonate(PrefabName::Particles_PickupBig);
        PlaySound(ball != nullptr ? ball->crownSound : nullptr);
        return;
    }
    switch (m_CrownRandom.GetSlot(crownIndex)) {
        case CrownBoxManager::CrownType::CROWN:
            ++CrownsThisGame;
            RunExternals::Hud().DisplayCrowns(CrownsThisGame);
            ParticleManager::Detonate(PrefabName::Particles_PickupCrown);
            PlaySound(ball != nullptr ? ball->crownSound : nullptr);
            break;
        case CrownBoxManager::CrownType::BOX:
            ParticleManager::Detonate(PrefabName::Particles_PickupBox);
            PlaySound(ball != nullptr ? ball->boxSound : nullptr);
            // A box gives a shield or a ball. With a won roll, the first shield is used at once;
            // if one is already in use, the new one is counted instead, so ShieldThisGame going
            // from 0 to 1 means one in reserve.
            if (m_CrownRandom.RollBonus()) {
                if (!PropsShield::IsUseingShield()) {
                    PropsShield::UseShieldFree();
                } else {
                    ++ShieldThisGame;
                    RunExternals::Hud().DisplayShields(ShieldThisGame);
                }
            } else {
                ++BallThisGame;
                RunExternals::Hud().DisplayBalls(BallThisGame);
            }
            break;
        case CrownBoxManager::CrownType::NOTHING:
            break;
    }
}

void GameManager::ShowScoreFor(int32_t value) {
    engine::Transform* text = GetGeo(PickupTextId);
    if (text == nullptr) {
        return;
    }
    auto* animator = text->gameObject()->GetComponent<CollectionTextAnimator>();
    // The component is added only the first time an instance is used, so text that comes back from
    // a pool does not collect several animators.
    if (animator == nullptr) {
        animator = text->gameObject()->AddComponent<CollectionTextAnimator>();
    }
    animator->Initialize(theBall_ ? theBall_->transform() : nullptr, static_cast<int32_t>(PickupTextId.prefabType),
                         static_cast<int32_t>(PickupTextId.prefabName), value, 0.0f);
}

void GameManager::SetWorldEnd(int32_t endLength, int32_t endRow) {
    WorldEndLength = endLength;
    // The portal stands one row before the end: an endRow of 101 puts it at y = 100.
    PlacePortal(true, endRow - 1);
}

void GameManager::PlacePortal(bool isEnd, int32_t row) {
    // One portal object is kept and moved, so placing the end portal reuses the object that served
    // as the start portal.
    if (!portalObject) {
        portalObject = GetGeo(PortalId);
    }
    engine::Transform* portal = portalObject.Get();
    if (portal == nullptr) {
        return;
    }
    portal->SetPosition({2.5f, static_cast<float>(row), 0.0f});
    if (!portalComponent) {
        portalComponent = TransformUtils::Component<PortalAnim>(portal);
    }
    if (PortalAnim* anim = portalComponent.Get()) {
        anim->Initialize(isEnd, true);
        // Only a start portal is activated here, and only if the player has a life; the end portal
        // is just initialized.
        if (!isEnd && LivesManager::HasALife()) {
            anim->TryActivate();
        }
    }
    portalPlaced = true;
}

void GameManager::OpenOrCloseBallFlyTx(bool hide) {
    if (!DeviceQualityChecker::QualityIsHigh()) {
        return;
    }
    // The size is worked out before the texture is shown, so that it fits the current view from
    // its first frame.
    if (!hide) {
        ChangeWindowTxSize();
    }
    if (engine::Transform* fly = mBallFlyTx.Get()) {
        fly->gameObject()->SetActive(!hide);
    }
}

void GameManager::BallFlyTxAlpha(float alpha) {
    if (!DeviceQualityChecker::QualityIsHigh()) {
        return;
    }
    if (engine::Renderer* renderer = ballFlyRenderer.Get()) {
        MaterialBlockUtils::SetFloat(*renderer, "_AlPha", alpha);
    }
}

// The texture spans the camera's view 2.5 units in front of it.
void GameManager::ChangeWindowTxSize() {
    engine::Camera* camera = m_mainCamera.Get();
    engine::Transform* fly = mBallFlyTx.Get();
    if (camera == nullptr || fly == nullptr) {
        return;
    }
    engine::Transform* view = camera->transform();
    const engine::Vector3 point = view->position() + view->forward() * 2.5f;
    // The corner points need the depth of the texture's plane, so it is taken from the point
    // itself. The corners are then brought into the camera's own space, where their difference is
    // the width and height whichever way the camera faces. Corners at x -2 and 2 and y -1.5 and
    // 1.5 give a scale of 4.1 by 3.2; the extra 0.1 and 0.2 let the texture overlap the edges.
    const float depth = camera->WorldToViewportPoint(point).z;
    const engine::Vector3 low = view->InverseTransformPoint(camera->ViewportToWorldPoint({0.0f, 0.0f, depth}));
    const engine::Vector3 high = view->InverseTransformPoint(camera->ViewportToWorldPoint({1.0f, 1.0f, depth}));
    // Parenting comes first because the rotation and scale below are relative to the camera.
    fly->SetParent(view, true);
    fly->SetPosition(point);
    fly->SetLocalRotation(engine::Quaternion::identity());
    fly->SetLocalScale({high.x - low.x + 0.1f, high.y - low.y + 0.2f, 1.0f});
}

// A wider screen than the design width is set one pixel narrower or wider at every call, which
// makes the platform rebuild its surface at the design size.
void GameManager::setDesignContentScale() {
    // The design size is worked out once and then kept. It starts from 1280 by 720 and only the
    // longer side grows: a 2000 by 1000 screen has ratio 2 and gives 1440 by 720, while 1600 by
    // 1280 has ratio 1.25 and gives 1280 by 1024.
    if (designWidth == 0 || designHeight == 0) {
        const int32_t width = engine::Screen::width();
        const int32_t height = engine::Screen::height();
        if (height <= 0) {
            return;
        }
        const float ratio = static_cast<float>(width) / static_cast<float>(height);
        int32_t w = 1280;
        int32_t h = 720;
        if (ratio > 1.7777778f) {
            w = engine::FloatToInt(std::floor(ratio * 720.0f));
        } else if (ratio < 1.7777778f) {
            h = ratio != 0.0f ? engine::FloatToInt(std::floor(1280.0f / ratio)) : 0;
        }
        // A screen no wider than the design is left alone. Nothing is stored, so the next call
        // measures again.
        if (w >= width) {
            return;
        }
        designWidth = w;
        designHeight = h;
    }
    if (designWidth < 1 || designHeight < 1) {
        return;
    }
    // An even width goes up and an odd one down, so calls alternate between two values such as
    // 1441 and 1440 and never drift away.
    designWidth += designWidth % 2 == 0 ? 1 : -1;
    engine::Screen::SetResolution(designWidth, designHeight);
}

int32_t GameManager::GetNextWorldNum() {
    const std::vector<int32_t> levels = LoginDataModule::GetVisibleLevelNumbers(false);
    if (levels.empty()) {
        return WorldNum();
    }
    const auto at = std::find(levels.begin(), levels.end(), WorldNum());
    // The list wraps around: with levels 1, 2 and 5, level 2 leads to 5 and level 5 to 1. A
    // current level that is not in the list also leads to the first.
    if (at == levels.end() || at + 1 == levels.end()) {
        return levels.front();
    }
    return *(at + 1);
}

bool GameManager::TileIsSolid(int32_t row, int32_t lane) {
    if (track_ == nullptr) {
        return false;
    }
    // The index is tested before TileAt is asked, so a place outside the track counts as not
    // solid.
    Tile* tile = track_->IsValidIndex(row, lane) ? track_->TileAt(row, lane) : nullptr;
    if (tile == nullptr) {
        return false;
    }
    const Ball* ball = theBall_.Get();
    // Solidity depends on whether the ball is rolling on the second floor, so the same tile can
    // give different answers during a run.
    return track_->IsSolid(*tile, ball != nullptr && ball->state == Ball::State::SecondFloorRolling);
}

bool GameManager::IsValidMapIndex(int32_t row, int32_t lane) {
    return track_ != nullptr && track_->IsValidIndex(row, lane);
}

bool GameManager::HasTileAt(int32_t row, int32_t lane) {
    return track_ != nullptr && track_->HasTileAt(row, lane);
}

std::string GameManager::IntToChar(int32_t n) {
    if (n < 0) {
        return "MIN";
    }
    if (n >= static_cast<int32_t>(AlphaCharacters.size())) {
        return "MAX";
    }
    return std::string(1, AlphaCharacters[static_cast<size_t>(n)]);
}

bool GameManager::HasInternet() {
    // Without a hook to ask, a connection is assumed.
    return RunExternals::NetworkReachable ? RunExternals::NetworkReachable() : true;
}

int32_t GameManager::GetDistanceToNextSafeTile() {
    int32_t maybe = -1;  // the first distance of a run of maybe-safe rows, -1 when none
    const int32_t row = BallRowNum();
    for (int32_t distance = kLookAheadStart; distance <= kLookAheadMax && track_ != nullptr; ++distance) {
        bool safe = false;
        bool maybeSafe = false;
        for (int32_t lane = 0; lane < track_->LaneCount(); ++lane) {
            Tile* tile = track_->IsValidIndex(row + distance, lane) ? track_->TileAt(row + distance, lane) : nullptr;
            if (tile == nullptr) {
                continue;
            }
            safe = safe || track_->IsSafe(*tile);
            maybeSafe = maybeSafe || track_->IsMaybeSafe(*tile);
        }
        // A safe row wins at once, even over a nearer row that is only maybe safe.
        if (safe) {
            return distance;
        }
        if (maybeSafe) {
            if (maybe < 0) {
                maybe = distance;
            }
        } else {
            // A row with neither kind breaks the run, so a maybe-safe distance counts only if such
            // rows continue to the end of the search. Maybe-safe rows at 5 and 6 and from 18 to 20
            // give 18; if row 20 had neither, the result would be JumpDistance.
            maybe = -1;
        }
    }
    GameLog::Log(engine::Format(
        "GMMN: ERROR: GameManager.GetDistanceToNextSafeTile() was unable to find any safe tiles within the maximum "
        "distance of {0} tiles - default to normal jumping distance of {1} tiles.  Sorry :S",
        kLookAheadMax, JumpDistance));
    return maybe >= 0 ? maybe : JumpDistance;
}

void GameManager::HandleProp(std::string_view propName, int32_t state) {
    if (Ball* ball = theBall_.Get()) {
        if (BallBase* behaviour = ball->Behaviour()) {
            behaviour->HandleProp(propName, static_cast<PropState>(state));
        }
    }
}

void GameManager::RewardForVideo(bool result) {
    RunExternals::Hud().RewardForVideo(result);
}

void GameManager::SetSpeed(float speed) {
    if (Ball* ball = theBall_.Get()) {
        // Speed and margin scale together: a speed of 2 gives a slide speed of 8 and a margin of
        // 0.4. Without a ball the value is lost, so this must be called after the ball exists.
        ball->slideSpeed = speed * 4.0f;
        ball->slideMargin = speed * 0.2f;
    }
}

}  // namespace game
