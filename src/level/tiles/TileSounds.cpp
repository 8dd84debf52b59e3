#include "engine/assets/AudioClip.h"
#include "engine/runtime/Format.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "foundation/GameLog.h"
#include "foundation/TransformUtils.h"
#include "level/TileVal.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileFrameSwitch.h"
#include "persistence/UserSettings.h"

namespace game {

namespace {

// Counts a play in the burst of its kind: at most `limit` start together, and after that one
// more once `gap` seconds have passed since the last counted play.
bool CountPlay(int32_t& playing, float& lastPlay, int32_t limit, float gap, float now) {
    if (playing < limit) {
        lastPlay = now;
        playing += 1;
        return true;
    }
    if (now - lastPlay > gap) {
        playing = 1;
        lastPlay = now;
        return true;
    }
    return false;
}

}  // namespace

bool Tile::SoundsMayPlay() const {
    return UserSettings::IsSoundOn() && !TileExternals::DisableSounds;
}

void Tile::PlaySound() {
    if (!SoundsMayPlay() || !TileExternals::IsGameStarted()) {
        return;
    }
    if (!HasAudio) {
        if (GameLog::m_enabled) {  // the text is built only for a log that shows it
            GameLog::Log("TILE: ERROR: Attempt to PlaySound() on a tile WITHOUT a predefined sound effect: " +
                         ToString());
        }
        return;
    }
    if (!AudioPlayer) {
        engine::Debug::LogError(
            "Tile: No Audio Player attached when Has Audio Set to true with danger type: " +
            engine::EnumToString(dangerType));
        return;
    }
    float volume = 0.5f;
    if (hasLimitedAudioPlay) {
        if (!isAudioLimitInitialised) {
            InitialiseAudioLimiterLists();
        }
        float now = engine::Time::realtimeSinceStartup();
        bool plays = false;
        if (IsMover) {
            plays = CountPlay(currentMoverPlayingAudioSources, currentMoverPlayLast, max_mover_time_played,
                              max_mover_time_between_plays, now);
        } else {
            auto k = static_cast<size_t>(dangerType);
            if (k >= currentPlayingAudioSources.size()) {
                return;
            }
            plays = CountPlay(currentPlayingAudioSources[k], timePlayLasts[k], max_times_played,
                              max_time_between_plays, now);
        }
        if (!plays) {
            return;
        }
    } else if (TypeVal == static_cast<int32_t>(TileVal::TriggerRedLaser) ||
               TypeVal == static_cast<int32_t>(TileVal::TriggerGreenLaser)) {
        volume = 1.0f;
    }
    AudioPlayer->volume = volume;
    AudioPlayer->Play();
}

void Tile::PlayAltSound() {
    if (!SoundsMayPlay()) {
        return;
    }
    if (!HasAltAudio) {
        if (GameLog::m_enabled) {
            GameLog::Log("TILE: ERROR: Attempt to PlayAltSound() on a tile WITHOUT a predefined sound effect: " +
                         ToString());
        }
        return;
    }
    if (!AltAudioPlayer) {
        return;
    }
    AltAudioPlayer->volume = 0.5f;
    AltAudioPlayer->Play();
}

void Tile::PlayNewSound(AudioName soundName) {
    if (!SoundsMayPlay() || !TileExternals::GetGeo) {
        return;
    }
    engine::Transform* sound = TileExternals::GetGeo(game::PrefabID(PrefabType::General, PrefabName::Sound));
    if (sound == nullptr) {
        return;
    }
    if (RootTransform) {
        sound->SetParent(RootTransform.Get());
    }
    sound->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    auto* source = TransformUtils::Component<engine::AudioSource>(sound);
    if (source == nullptr) {
        return;
    }
    source->clip = TileExternals::GetSound ? TileExternals::GetSound(soundName) : nullptr;
    if (soundName == AudioName::Jump) {
        source->volume = TypeVal == static_cast<int32_t>(TileVal::BeanLv34Jump1Tile) ? 0.25f : 0.6f;
    }
    source->Play();
}

void Tile::InitialiseAudioLimiterLists() {
    isAudioLimitInitialised = true;
    GameLog::Log("TILE Initialising Audio Playing Buffers");
    currentPlayingAudioSources.assign(static_cast<size_t>(kDangerTypeCount), 0);
    timePlayLasts.assign(static_cast<size_t>(kDangerTypeCount), 0.0f);
}

bool Tile::ResetTile() {
    if (!IsInUse) {
        return false;
    }
    if (IsGroundSwitchable && tileGroundSwitch) {
        tileGroundSwitch->Clear();
    }
    if (IsAdditionSwitchable && tileAdditionSwitch) {
        tileAdditionSwitch->Clear();
    }
    if (IsBeamSwitchable && tileBeamSwitch) {
        tileBeamSwitch->Clear();
    }
    // Let go of the lists, so that the next display of the same instance rebuilds one of them
    // instead of making a new one.
    tileGroundSwitch.reset();
    tileAdditionSwitch.reset();
    tileBeamSwitch.reset();
    TileAnimator::TryRemove(Index);
    ResetVariables();
    IsInUse = false;
    return true;
}

void Tile::ResetVariables() {
    IsJump = false;
    IsSuperJump = false;
    IsSuccessiveJump = false;
    IsDangerous = false;
    IsAnimSkipped = false;
    IsGeoDisplayed = false;
    IsAdditionDisplayed = false;
    assignMaterial = false;
    HasEdge = false;
    HasTopEdge = false;
    HasBottomEdge = false;
    HasLeftEdge = false;
    HasRightEdge = false;
    HasPickup = false;
    HasFakePickup = false;
    HasStar = false;
    HasAddition = false;
    HasAdditionShadow = false;
    HasAdditionBase = false;
    HasAudio = false;
    HasAltAudio = false;
    IsGroundSwitchable = false;
    IsGroundRecolorable = false;
    IsAdditionSwitchable = false;
    IsBeamSwitchable = false;
    IsAnimated = false;
    IsAnimChild = false;
    IsSlider = false;
    IsRoller = false;
    IsFragile = false;
    IsFallen = false;
    IsMover = false;
    IsMoverAuto = false;
    IsMobileTrigger = false;
    IsSpeeder = false;
    CanHaveMiniPickup = false;
    IsIsolated = false;
    IsGeoHidden = false;
    IsAirbourne = false;
    IsFlipped = false;
    IsActivated = false;
    IsMoved = false;
    IsMoveReplaced = false;
    IsScored = false;
    IsDangerSpreader = false;
    IsDangerHeatSpreader = false;
    isTrigger = false;
    IsNeedRotation = false;
    IsStarJumpSlider = false;
    IsShootBall = false;
    IsHidden = false;
    IsSecondFloor = false;
    yAngleIsInit = false;
    isEat = false;
    isBroken = false;
    isQuery = false;
    alternateAnim = Tri(false);
    edge = TileEdge::Null;
    direction = Direction::Null;
    dangerSpreadType = TileDangerSpreadType::Null;
    dangerSpreadLength = 0;
    movedOffset = IntPair(0, 0);
    AdditionOffset.reset();
    fakeType.reset();
    leftAnimLimit.reset();
    rightAnimLimit.reset();
    leftAnimQueue.reset();
    rightAnimQueue.reset();
    hitMarginX.reset();
    hitMarginY.reset();
    secondDangerType.reset();
    fakeDangerType.reset();
    // What configuration and construction set but a new SetAttributes would not overwrite: left
    // over, the next use would inherit it (a limited sound, a simulated jump, a turret, a parent
    // link, the old addition and its part cache, a pickup value).
    hasLimitedAudioPlay = false;
    IsSimulationJump = false;
    IsTurret = false;
    IsAnimParent = false;
    AdditionPrefabID = game::PrefabID();
    m_tilePool = nullptr;
    Value = 0;
    ExtraValuePercent = 0.0f;
    // The pieces shown in the last use went back to the pools, which lend them to other tiles:
    // held on to, an addition would hang under another tile's ground, an animator pose another
    // tile's part, a rotation group move another tile's ground. The lists keep their room.
    m_GeoTransform = nullptr;
    m_AdditionTransform = nullptr;
    AnimTransform = nullptr;
    newAnimTrasFromAnimation = nullptr;
    AltAnimTransform = nullptr;
    AnimPartTransforms.clear();
    ShadowTransform = nullptr;
    ShadowAltTransform = nullptr;
    SliderTransform = nullptr;
    PickupTransform = nullptr;
    AudioPlayer = nullptr;
    AltAudioPlayer = nullptr;
    TileParticle = nullptr;
    AnimParticleSystem = nullptr;
    if (childrenTileGeos) {
        childrenTileGeos->clear();
    }
    HasChildGeosDisplayed = false;
    extendPartices = {};
    m_target = nullptr;
    m_target2 = nullptr;
    m_targets.clear();
    if (gameObject() != nullptr) {
        gameObject()->SetActive(true);
    }
}

}  // namespace game
