#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "foundation/Directions.h"
#include "foundation/IntPair.h"
#include "foundation/Tri.h"
#include "level/pools/PrefabID.h"
#include "level/tiles/AnimType.h"
#include "level/tiles/DangerType.h"
#include "level/tiles/TileEnums.h"
#include "render/materials/MaterialName.h"

namespace engine {
class Animation;
class AudioSource;
class Material;
class ParticleSystem;
}  // namespace engine

namespace game {

class AdditionPartCache;
class TileFrameSwitch;

// One cell of the track: a column of a row of a buffered segment, on a pooled root object. It is
// configured as data by SetAttributes, shown when its row comes into view, animated by the tile
// animation engine and reset when the pools take its root back.
class Tile : public engine::ComponentOf<Tile> {
public:
    using Type = TileType;
    using GroundType = TileGroundType;
    using PickupType = TilePickupType;
    using SecondDangerType = TileSecondDangerType;
    using DangerType = TileDangerType;
    using AnimType = TileAnimType;
    using Edge = TileEdge;
    using DangerSpreadType = TileDangerSpreadType;
    using IntTrio = mathutils::IntTrio;
    using IntPair = mathutils::IntPair;
    using Tri = mathutils::Tri;
    using TransformRef = engine::Ref<engine::Transform>;

    // What the enemy table sets up for a danger type the same in every theme: its AnimType (none
    // where the row keeps the tile's own) and its danger spread. Nothing for a type the table has
    // no row for.
    struct NamedEnemyLook {
        std::optional<TileAnimType> anim;
        DangerSpreadType spread = DangerSpreadType::Null;
        int32_t spreadLength = 0;
    };
    static std::optional<NamedEnemyLook> NamedEnemyOf(TileDangerType danger);

    // The substitute kinds of a moved section.
    struct IndexedType {
        IntTrio Index;
        TileType Type = TileType::Ground;
        TileDangerType DangerType = TileDangerType::Danger;
        bool HasPickup = false;
    };

    // A ground object carried by an anim parent or a moving section.
    struct IndexedTransform {
        IntTrio Index;
        TransformRef Transform;

        IndexedTransform() = default;
        IndexedTransform(int32_t segment, int32_t row, int32_t column, engine::Transform* transform)
            : Index(segment, row, column), Transform(transform) {}
    };

    // ---- constants ----
    static constexpr bool debugsEnabled = true;
    static constexpr bool debugFalling = false;
    static constexpr bool debugReceivingBall = true;
    static constexpr bool debugEdging = false;
    static constexpr bool debugMoverChanging = false;
    static constexpr bool showRecycled = false;
    static constexpr int32_t max_times_played = 2;  // plays of one danger type's sound in a burst
    static constexpr float max_time_between_plays = 0.15f;
    static constexpr int32_t max_mover_time_played = 5;
    static constexpr float max_mover_time_between_plays = 0.1f;
    static constexpr float EnemyHitMarginDepth = 0.2f;
    static constexpr float EnemyRollerHitMargin = 0.5f;

    // ---- shared by all tiles ----
    static inline bool isFilmGrain = false;  // post effects of the run, set at every run set-up
    static inline bool isRetroEffect = false;
    static inline bool isGreenEffect = false;
    static inline bool isColorEffect = false;
    static inline bool isAudioLimitInitialised = false;
    static inline std::vector<int32_t> currentPlayingAudioSources;  // per DangerType, once initialised
    static inline std::vector<float> timePlayLasts;                 // per DangerType, real seconds
    static inline int32_t currentMoverPlayingAudioSources = 0;
    static inline float currentMoverPlayLast = 0.0f;

    Tile();

    // ---- configuration ----
    void SetAttributes(engine::GameObject* assetObject, float segmentOffset, int32_t segmentNum,
                       int32_t rowNum, int32_t tileNum, float posX, float posY, float posZ, int32_t typeVal,
                       bool tileFlipped, Type type, GroundType groundType, PickupType pickupType,
                       DangerType enemyType, AnimType animType, Direction direction, Edge edge,
                       std::optional<float> animValue);
    void ConfigureType();
    void ConfigureEdge();
    // The sides an edge cuts off; none for an edge that names no sides (All, or an unknown value).
    struct EdgeSides {
        bool top = false;
        bool bottom = false;
        bool left = false;
        bool right = false;
    };
    static std::optional<EdgeSides> EdgeSidesOf(TileEdge edge);
    static bool IsFragileGround(TileGroundType ground);  // a ground that breaks under the ball
    void ConfigureEnemy();
    void ConfigureMover();
    void ConfigureLaserTrigger();
    void ConfigureBean();
    void ConfigureBackwardQuery();
    void ConfigurePickup();
    void ConfigureFragile();
    void ConfigureJump();
    void ConfigureSlider();
    void ConfigureRotation();
    void ConfigureSpeeder();
    void ConfigureFinish();
    void ConfigureSecondFloor() {}
    void ConfigureSave() {}

    void SetFakeType(Type newType, DangerType newDangerType);
    void SetAsDangerous(std::optional<float> hitMarginX, std::optional<float> hitMarginY,
                        DangerType dangerType);
    void Activate(bool on);
    void ActivateFragile();
    void SwitchAddition(bool animSwitch);
    void SetAsIsolated(bool on) { IsIsolated = on; }
    void SetAsMover() { IsMover = true; }
    void SetAsMoverAuto() { IsMoverAuto = true; }
    void SetAsMoved(IntPair movedOffset, bool hasFakePickup);
    void SetAsFallen();
    void SetAsAirbourne() { IsAirbourne = true; }
    void SetAsFragile();
    void SetAsCannotHaveMiniPickup() { CanHaveMiniPickup = false; }
    void MakeSuperRiser(int32_t superRiserSize);
    void HideRiser();
    void HideRoot(bool isHide);  // switches the tile's object off (on)

    // ---- geometry choice (the display itself comes with the pools' row display) ----
    void CreateTile(PrefabType prefabType, PrefabName prefabName, game::MaterialName materialName,
                    float prefabRotations);
    void SetupTilePrefab(PrefabType prefabType, PrefabName prefabName, game::MaterialName materialName);
    void CreateEmptyTile();
    void ChangePrefabTypeTo(PrefabType newPrefabType);
    void ChangePrefabTypeTo(PrefabType newPrefabType, game::MaterialName newMaterialName);
    void AddToTile(PrefabType prefabType, PrefabName prefabName);
    void AddAdditionPrefabToTile();
    void Display();
    void ApplyRotationParent();

    // ---- links between tiles that move as one ----
    void ConfigureAnimChild(int32_t animParentTileNum);
    void ConfigureAnimParent(int32_t animChildTileNum);
    void ConfigureMovementLimits(std::optional<int32_t> leftLimit, std::optional<int32_t> rightLimit,
                                 std::optional<int32_t> leftQueue, std::optional<int32_t> rightQueue);

    // ---- ball contact ----
    void ScorePickup();  // once only: scores the pickup and hands its geometry back

    // ---- sounds and reset ----
    void PlaySound();
    void PlayAltSound();
    void PlayNewSound(AudioName soundName);
    static void InitialiseAudioLimiterLists();
    bool ResetTile();  // false, and nothing changes, for a tile not in use
    void ResetVariables();

    // ---- queries ----
    bool IsType(Type queryType) const { return type == queryType; }
    bool IsType(const std::vector<Type>& queryTypes) const;
    engine::Vector3 GetPosition() const { return position; }
    std::string ToString() const;  // "{PrefabID} @ (row, column)"

    bool IsMobile() const { return IsMover || IsMoverAuto; }
    bool IsNotJump() const { return !IsJump; }
    bool IsNotSuperJump() const { return !IsSuperJump; }
    bool IsNotFragile() const { return !IsFragile; }
    bool IsNotDangerous() const { return !IsDangerous; }
    bool IsNotSlider() const { return !IsSlider; }
    bool IsNotIsolated() const { return !IsIsolated; }
    bool IsNotGeoHidden() const { return !IsGeoHidden; }
    bool IsNotAirbourne() const { return !IsAirbourne; }
    bool IsNotFallen() const { return !IsFallen; }
    bool IsAnimNotSkipped() const { return !IsAnimSkipped; }
    bool IsNotActivated() const { return !IsActivated; }
    bool IsNotMoved() const { return !IsMoved; }
    bool IsNotMoveReplaced() const { return !IsMoveReplaced; }
    bool IsNotScored() const { return !IsScored; }
    bool IsReset() const { return !IsInUse; }
    bool IsGeoNotDisplayed() const { return !IsGeoDisplayed; }
    bool IsAdditionNotDisplayed() const { return !IsAdditionDisplayed; }
    Tile* thisTile() { return this; }

    engine::Transform* GeoTransform() const { return m_GeoTransform.Get(); }
    void SetGeoTransform(engine::Transform* value) { m_GeoTransform = value; }
    engine::Transform* AdditionTransform() const { return m_AdditionTransform.Get(); }
    void SetAdditionTransform(engine::Transform* value) { m_AdditionTransform = value; }
    int32_t SegmentIndex() const { return Index.x; }
    void SetSegmentIndex(int32_t value) { Index.x = value; }
    int32_t RowIndex() const { return Index.y; }
    void SetRowIndex(int32_t value) { Index.y = value; }
    int32_t TileIndex() const { return Index.z; }
    void SetTileIndex(int32_t value) { Index.z = value; }

    // ---- identity, sound limiting and hazard kind ----
    bool hasLimitedAudioPlay = false;
    int32_t TypeVal = 0;  // the cell's raw level value (a TileVal)
    IntTrio Index;        // segment slot, row within the segment, column 0 to 4
    DangerType dangerType = TileDangerType::Danger;
    bool IsSecondFloor = false;

    // ---- transforms, sounds and effects of the shown geometry ----
    TransformRef RootTransform;
    TransformRef m_GeoTransform;
    TransformRef m_AdditionTransform;
    TransformRef AnimTransform;
    engine::Ref<engine::Animation> newAnimTrasFromAnimation;  // the addition's clip player
    TransformRef AltAnimTransform;
    std::vector<TransformRef> AnimPartTransforms;
    TransformRef ShadowTransform;
    TransformRef ShadowAltTransform;
    TransformRef SliderTransform;
    TransformRef PickupTransform;
    engine::Ref<engine::AudioSource> AudioPlayer;
    engine::Ref<engine::AudioSource> AltAudioPlayer;
    engine::Ref<engine::ParticleSystem> TileParticle;
    engine::Ref<engine::ParticleSystem> AnimParticleSystem;

    // ---- sections, placement and animation parameters ----
    std::optional<std::vector<IntTrio>> tileSection;
    std::optional<std::vector<IndexedTransform>> childrenTileGeos;
    float geoRotations = 0.0f;  // quarter turns of the ground about the vertical axis
    float turret_laser_z_scale = 0.0f;
    engine::Vector3 position;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Material> additionalMaterial;
    bool assignMaterial = false;
    Tri alternateAnim;  // left or right hand, second model, special form
    std::optional<int32_t> leftAnimLimit;
    std::optional<int32_t> rightAnimLimit;
    std::optional<int32_t> leftAnimQueue;
    std::optional<int32_t> rightAnimQueue;
    int32_t animChildrenTotal = 0;
    std::optional<float> hitMarginX;
    std::optional<float> hitMarginY;
    std::optional<float> animValue;
    std::shared_ptr<TileFrameSwitch> tileGroundSwitch;
    std::shared_ptr<TileFrameSwitch> tileAdditionSwitch;
    std::shared_ptr<TileFrameSwitch> tileBeamSwitch;
    IntPair movedOffset;  // columns, rows
    engine::Vector3 SecondFloorVector3;
    bool isTrigger = false;
    std::optional<float> yAngle;
    bool yAngleIsInit = false;
    bool isEat = false;
    bool isBroken = false;
    bool isQuery = false;
    std::span<engine::Transform* const> extendPartices;  // the pool cache's, which outlives the tile's use
    TransformRef m_target;
    TransformRef m_target2;
    std::vector<TransformRef> m_targets;
    engine::RoutineHandle m_targetIEnumerator;
    engine::RoutineHandle m_target2IEnumerator;
    engine::RoutineHandle m_targetsIEnumerator;
    AdditionPartCache* m_tilePool = nullptr;  // owned by the run's addition dictionary
    int32_t rangeRow = 4;

    // ---- stored properties ----
    game::PrefabID PrefabID;
    game::PrefabID AdditionPrefabID;
    game::MaterialName MaterialName = game::MaterialName::General;
    std::optional<int32_t> TileSectionKey;
    float SegmentOffset = 0.0f;
    std::optional<int32_t> AdditionOffset;  // columns: -1 or 1 for offset kinds
    Direction direction = Direction::Null;
    Edge edge = TileEdge::Null;
    bool HasEdge = false;
    bool HasTopEdge = false;
    bool HasBottomEdge = false;
    bool HasLeftEdge = false;
    bool HasRightEdge = false;
    int32_t Value = 0;
    float ExtraValuePercent = 0.0f;
    Type type = TileType::Ground;
    std::optional<Type> fakeType;
    GroundType groundType = TileGroundType::Standard;
    PickupType pickupType = TilePickupType::Big;
    std::optional<SecondDangerType> secondDangerType;
    std::optional<DangerType> fakeDangerType;
    AnimType animType = TileAnimType::SuperJumper;
    DangerSpreadType dangerSpreadType = TileDangerSpreadType::Null;
    int32_t dangerSpreadLength = 0;
    bool IsJump = false;
    bool IsSuperJump = false;
    bool IsSuccessiveJump = false;
    bool IsSimulationJump = false;
    bool HasPickup = false;
    bool HasFakePickup = false;
    bool HasStar = false;
    bool HasAddition = false;
    bool HasAdditionShadow = false;
    bool HasAdditionBase = false;
    bool HasAudio = false;
    bool HasAltAudio = false;
    bool IsGroundSwitchable = false;
    bool IsGroundRecolorable = false;
    bool IsAdditionSwitchable = false;
    bool IsBeamSwitchable = false;
    bool IsAnimated = false;
    bool IsAnimChild = false;
    bool IsAnimParent = false;
    bool IsAnimSkipped = false;
    bool IsDangerous = false;
    bool IsDangerSpreader = false;
    bool IsDangerHeatSpreader = false;
    bool IsSlider = false;
    bool IsRoller = false;
    bool IsFragile = false;
    bool IsFallen = false;
    bool IsMover = false;
    bool IsMoverAuto = false;
    bool IsMobileTrigger = false;
    bool IsSpeeder = false;
    bool CanHaveMiniPickup = false;
    bool IsIsolated = false;
    bool IsGeoHidden = false;
    bool IsAirbourne = false;
    bool IsFlipped = false;  // the level is mirrored left-right
    bool IsTurret = false;
    bool IsNeedRotation = false;
    bool IsStarJumpSlider = false;
    bool IsShootBall = false;
    bool IsActivated = false;
    bool IsMoved = false;
    bool IsMoveReplaced = false;
    bool IsScored = false;
    bool IsInUse = false;
    bool IsGeoDisplayed = false;
    bool IsAdditionDisplayed = false;
    bool HasChildGeosDisplayed = false;
    int32_t CrownIndex = 0;
    bool IsHidden = false;
    float Height = 0.0f;
    int32_t AnimParentTileNum = 0;

private:
    void SetAddition(PrefabType prefabType, PrefabName prefabName);
    void SoundsOff();
    void SoundsMainOnly();
    void SoundsMainAndAlternative();
    void SetSpread(DangerSpreadType spreadType, int32_t length, bool heat);
    bool ConfigureClassicEnemy();
    bool ConfigureNamedEnemy();
    void ConfigureRiserChoice();
    void ConfigureBinaryChoice();
    void ConfigureTallTreeChoice();
    bool SoundsMayPlay() const;
};

}  // namespace game
