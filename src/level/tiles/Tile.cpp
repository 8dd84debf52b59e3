/*
 * Turns the raw attributes of one level tile into the flags, edge sides and addition prefab that
 * the rest of the game reads. SetAttributes is the entry point: it stores the values, moves the
 * root transform, then runs ConfigureType and ConfigureEdge. ConfigureType picks a handler by tile
 * type and then runs the pickup, fragile, slider and rotation steps, which read fields the handler
 * may have rewritten. Bean tiles take their set-up from a table keyed by raw value. The remaining
 * methods change a configured tile during play, such as activating, moving, dropping or hiding it.
 */
#include "level/tiles/Tile.h"

#include <array>

#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameLog.h"
#include "level/TileVal.h"
#include "level/tiles/TileDisplay.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileFrameSwitch.h"

namespace game {

namespace {

bool IsVal(int32_t typeVal, TileVal value) {
    return typeVal == static_cast<int32_t>(value);
}

// Whether the theme number is one of those listed; an empty list gives false.
bool IsTheme(int32_t theme, std::initializer_list<int32_t> themes) {
    for (int32_t t : themes) {
        if (t == theme) {
            return true;
        }
    }
    return false;
}

// Swaps left and right for a flipped tile, so applying it twice gives the first edge back. Edges
// that look the same mirrored, such as Top, LeftRight or TopLeftRight, fall to the default and
// stay as they are.
Tile::Edge MirroredEdge(Tile::Edge edge) {
    switch (edge) {
        case TileEdge::Left:
            return TileEdge::Right;
        case TileEdge::Right:
            return TileEdge::Left;
        case TileEdge::TopLeft:
            return TileEdge::TopRight;
        case TileEdge::TopRight:
            return TileEdge::TopLeft;
        case TileEdge::BottomLeft:
            return TileEdge::BottomRight;
        case TileEdge::BottomRight:
            return TileEdge::BottomLeft;
        case TileEdge::TopBottomRight:
            return TileEdge::TopBottomLeft;
        case TileEdge::TopBottomLeft:
            return TileEdge::TopBottomRight;
        default:
            return edge;
    }
}

enum class Sounds : uint8_t { Off, Main, MainAndAlt };
// Bits that a row joins with |: kJump | kSuperJump | kNotDangerous is 1 + 2 + 8 = 11. A new flag
// needs the next free power of two, and the field in BeanRow has room for eight bits.
enum BeanFlag : uint8_t {
    kNone = 0,
    kJump = 1,
    kSuperJump = 2,
    kGeoHidden = 4,
    kNotDangerous = 8,
    kNoAddition = 16,
};

// One raw value of a bean-like tile. `keep` leaves the animation SetAttributes stored;
// `switchable` is -1 where the addition's switchability stays as it was.
struct BeanRow {
    TileVal value;
    PrefabType kind;
    PrefabName name;
    bool keep;
    TileAnimType anim;
    Sounds sounds;
    int8_t switchable;
    uint8_t flags;
};

// Builds a row whose animation replaces the one SetAttributes stored. Leaving out the last two
// arguments keeps the switchability as it was and sets no flags.
constexpr BeanRow Bean(TileVal value, PrefabType kind, PrefabName name, TileAnimType anim, Sounds sounds,
                       int8_t switchable = -1, uint8_t flags = kNone) {
    return BeanRow{value, kind, name, false, anim, sounds, switchable, flags};
}
// Builds a row that keeps the stored animation. The Null animation here only fills the field:
// ConfigureBean doesn't read it while keep is true.
constexpr BeanRow Kept(TileVal value, PrefabType kind, PrefabName name, Sounds sounds, int8_t switchable = -1,
                       uint8_t flags = kNone) {
    return BeanRow{value, kind, name, true, TileAnimType::Null, sounds, switchable, flags};
}

using TV = TileVal;
using PT = PrefabType;
using PN = PrefabName;
using AT = TileAnimType;

// Theme-dependent templates (BeanLv28BouncePlate, BeanLv28Button) are swapped after the lookup.
constexpr auto kBeanRows = std::to_array<BeanRow>({
    Kept(TV::EnemySmallBean, PT::Bean, PN::EnemySmallBean, Sounds::Main, 1),
    Bean(TV::EnemyBigBean, PT::Bean, PN::EnemyBigBean, AT::BigBean, Sounds::Main, 1),
    Bean(TV::BeanLv25Accelerate, PT::Bean, PN::BeanLv25Accelerate, AT::BigBean, Sounds::Off, 0),
    Bean(TV::BeanLv25Deceleration, PT::Bean, PN::BeanLv25Deceleration, AT::BigBean, Sounds::Off, 0),
    Bean(TV::BeanLv25BrigdeUp, PT::Bean, PN::BeanLv25BrigdeUp, AT::BeanLv25BrigdeUp, Sounds::Off, 0),
    Bean(TV::BeanLv25BrigdeDown, PT::Bean, PN::BeanLv25BrigdeDown, AT::BeanLv25BrigdeDown, Sounds::Off, 0),
    Bean(TV::BackwardQueryLv26shangpoLeft, PT::Enemy, PN::BackwardQueryLv26shangpoLeft,
         AT::BackwardQueryLv26shangpoLeft, Sounds::Off, 0),
    Bean(TV::BackwardQueryLv26shangpoRight, PT::Enemy, PN::BackwardQueryLv26shangpoRight,
         AT::BackwardQueryLv26shangpoRight, Sounds::Off, 0),
    Bean(TV::EnemyLv26FirePlace, PT::Bean, PN::EnemyLv26FirePlace, AT::EnemyLv26FirePlace, Sounds::Off, 0),
    Bean(TV::EnemyLv34Snow, PT::Bean, PN::EnemyLv34Snow, AT::EnemyLv34Snow, Sounds::Off),
    Bean(TV::BeanLv28BouncePlate, PT::Bean, PN::BeanLv28BouncePlate, AT::BeanLv28BouncePlate, Sounds::Off, 0,
         kJump | kSuperJump | kNotDangerous),
    Bean(TV::BeanLv28BasketballStandsLeft, PT::Enemy, PN::BeanLv28BasketballStandsLeft,
         AT::BeanLv28BasketballStandsLeft, Sounds::Off),
    Bean(TV::BeanLv28BasketballStandsRight, PT::Enemy, PN::BeanLv28BasketballStandsRight,
         AT::BeanLv28BasketballStandsRight, Sounds::Off),
    Bean(TV::BeanLv28BasketballStandsCenter, PT::Enemy, PN::BeanLv28BasketballStandsCenter,
         AT::BeanLv28BasketballStandsCenter, Sounds::Off),
    Bean(TV::BeanLv28Net, PT::Bean, PN::BeanLv28Net, AT::BigBean, Sounds::Off, 0),
    Kept(TV::BeanSimulationNet, PT::Bean, PN::BeanSimulationNet, Sounds::Off, 0),
    Kept(TV::EnemySimulationDie, PT::Null, PN::Null, Sounds::Off, -1, kGeoHidden | kNoAddition),
    Bean(TV::BeanLv28Button, PT::Bean, PN::BeanLv28Button, AT::BeanLv28Button, Sounds::Off),
    Bean(TV::BeanJump10Tile, PT::Bean, PN::BeanJump10Tile, AT::BeanJump10Tile, Sounds::Off),
    Bean(TV::BeanBack6Tile, PT::Bean, PN::BeanBack6Tile, AT::BeanBack6Tile, Sounds::Off, -1, kGeoHidden),
    Bean(TV::BeanLv30Cobweb, PT::Bean, PN::BeanLv30Cobweb, AT::BeanLv30Cobweb, Sounds::Off),
    Kept(TV::BeanSimulationDeceleration, PT::Bean, PN::BeanSimulationDeceleration, Sounds::Off),
    Kept(TV::BeanLv32StartReverse, PT::Bean, PN::BeanLv32StartReverse, Sounds::Off),
    Kept(TV::BeanLv32EndReverse, PT::Bean, PN::BeanLv32EndReverse, Sounds::Off),
    Bean(TV::BeanLv34GiftBox, PT::Bean, PN::BeanLv34GiftBox, AT::BeanLv34GiftBox, Sounds::MainAndAlt),
    Kept(TV::BeanLv34FatherChristmaShow, PT::Bean, PN::BeanLv34FatherChristmaShow, Sounds::Off),
    Kept(TV::BeanLv34FatherChristmaHide, PT::Bean, PN::BeanLv34FatherChristmaHide, Sounds::Off),
    Bean(TV::BeanLv40ShowButton, PT::Bean, PN::BeanLv40ShowButton, AT::BeanLv40ShowButton, Sounds::Off, -1,
         kJump),
    Kept(TV::BeanLv40HideButton, PT::Bean, PN::BeanLv40HideButton, Sounds::Off),
    Bean(TV::BeanLv42ClownDown, PT::Bean, PN::BeanLv42ClownDown, AT::BeanLv42ClownDown, Sounds::Main, -1,
         kJump | kGeoHidden),
    Kept(TV::SimulationAirKillBall, PT::Bean, PN::SimulationAirKillBall, Sounds::Main),
    Bean(TV::BeanLv44_Net, PT::Bean, PN::BeanLv44_Net, AT::BeanLv44_Net, Sounds::Off),
    Bean(TV::BeanLv44_Hand, PT::Bean, PN::BeanLv44_Hand, AT::BeanLv44_Hand, Sounds::Off),
    Kept(TV::SimulationGoal, PT::Bean, PN::SimulationAirKillBall, Sounds::Main),
    Bean(TV::BeanLv44ShootBall, PT::Bean, PN::BeanLv44ShootBall, AT::BeanLv44ShootBall, Sounds::Off, -1,
         kJump | kSuperJump),
    Bean(TV::EnemyLv46door2, PT::Bean, PN::EnemyLv46door2, AT::EnemyLv46door2, Sounds::Off),
    Bean(TV::EnemyLv46door2MergeBall, PT::Bean, PN::EnemyLv46door2, AT::EnemyLv46door2, Sounds::Off),
    Bean(TV::BeanLv48Fly, PT::Bean, PN::BeanLv48Fly, AT::BeanLv48Fly, Sounds::Off),
    Kept(TV::BeanDouableJumpTile, PT::Bean, PN::BeanDouableJumpTile, Sounds::Off, 1, kGeoHidden),
    Bean(TV::Bean_603_Level50_PipeIn, PT::Bean, PN::Bean_603_Level50_PipeIn, AT::Bean_603_Level50_PipeIn,
         Sounds::Off),
    Bean(TV::Second_Bean_626_Level50_PipeIn, PT::Bean, PN::Bean_603_Level50_PipeIn,
         AT::Bean_603_Level50_PipeIn, Sounds::Off),
    Bean(TV::Bean_604_Level50_PipeOut, PT::Bean, PN::Bean_604_Level50_PipeOut, AT::Bean_604_Level50_PipeOut,
         Sounds::Off),
    Bean(TV::Second_Bean_627_Level50_PipeOut, PT::Bean, PN::Bean_604_Level50_PipeOut,
         AT::Bean_604_Level50_PipeOut, Sounds::Off),
});

}  // namespace

Tile::Tile() : alternateAnim(false, false), SecondFloorVector3(0.0f, 0.0f, -6.0f) {}

// Fields are stored first because ConfigureType and ConfigureEdge work from the members, not from
// the arguments. Values such as animType, groundType and direction may therefore differ afterwards
// from what was passed in.
void Tile::SetAttributes(engine::GameObject* assetObject, float segmentOffset, int32_t segmentNum,
                         int32_t rowNum, int32_t tileNum, float posX, float posY, float posZ, int32_t typeVal,
                         bool tileFlipped, Type type_, GroundType groundType_, PickupType pickupType_,
                         DangerType enemyType, AnimType animType_, Direction direction_, Edge edge_,
                         std::optional<float> animValue_) {
    // A tile still marked in use is reset before any new value is stored. The warning is built
    // before the reset, so it names the tile by its old Index.
    if (IsInUse) {
        GameLog::LogWarning(engine::Format(
            "TILE: ERROR: Attempting to reuse Tile script that had not been reset!  Resetting now: {0}",
            ToString()));
        ResetTile();
    }
    TypeVal = typeVal;
    SegmentOffset = segmentOffset;
    Index = IntTrio(segmentNum, rowNum, tileNum);
    // A null asset is logged but doesn't stop the set-up: position and all the flags are still
    // filled in, and only the transform is left unmoved.
    RootTransform = assetObject != nullptr ? assetObject->transform() : nullptr;
    if (!RootTransform) {
        engine::Debug::LogError("TILE: ERROR: Received NULL RootTransform for tile" + ToString());
    }
    IsFlipped = tileFlipped;
    type = type_;
    groundType = groundType_;
    pickupType = pickupType_;
    animType = animType_;
    direction = direction_;
    edge = edge_;
    animValue = animValue_;
    dangerType = enemyType;
    position = engine::Vector3(posX, posY, posZ);
    if (RootTransform) {
        RootTransform->SetPosition(position);
    }
    ConfigureType();
    ConfigureEdge();
    // Marks the tile as taken, so another SetAttributes call without a reset in between goes
    // through the warning and reset above.
    IsInUse = true;
    if (!isAudioLimitInitialised) {
        InitialiseAudioLimiterLists();
    }
}

// The order matters. The type's handler goes first since it can change groundType, animType and
// IsDangerous; the pickup step may then replace animType, and the slider and rotation steps look
// at the result. A Jump tile that arrives with fragile ground, for example, has groundType Jump by
// the time ConfigureFragile runs, so it isn't fragile.
void Tile::ConfigureType() {
    switch (type) {
        case TileType::Ground:
            CanHaveMiniPickup = true;
            break;
        case TileType::Air:
        case TileType::Rotation:
            break;
        case TileType::Jump:
        case TileType::SuperJump:
            ConfigureJump();
            break;
        case TileType::Enemy:
            ConfigureEnemy();
            break;
        case TileType::Mover:
        case TileType::MoverAuto:
            ConfigureMover();
            break;
        case TileType::LaserTrigger:
            ConfigureLaserTrigger();
            break;
        case TileType::Bean:
            ConfigureBean();
            break;
        case TileType::BackwardQuery:
            ConfigureBackwardQuery();
            break;
    }
    // A dangerous tile gets no pickup. The check comes after the switch because a bean row with
    // kNotDangerous clears IsDangerous there, which lets the pickup through.
    if (pickupType != TilePickupType::Null && !IsDangerous) {
        ConfigurePickup();
    }
    ConfigureFragile();
    ConfigureSlider();
    ConfigureRotation();
    // Direction is mirrored last, so the handlers above see it as the level gives it, whereas
    // ConfigureEdge mirrors the edge itself.
    if (IsFlipped && direction != Direction::Null) {
        direction = Directions::GetFlippedHorizontal(direction);
    }
}

// Clears the four sides first, so none is left over from an earlier edge, then sets them from the
// edge as it looks after flipping.
void Tile::ConfigureEdge() {
    HasEdge = edge != TileEdge::Null;
    HasTopEdge = false;
    HasBottomEdge = false;
    HasLeftEdge = false;
    HasRightEdge = false;
    if (edge == TileEdge::Null) {
        return;
    }
    // An edge on every side is treated as an isolated tile, not an edged one: HasEdge goes back to
    // false and no side flag is set.
    if (edge == TileEdge::All) {
        IsIsolated = true;
        HasEdge = false;
        return;
    }
    if (IsFlipped) {
        // The mirrored edge is written back to the member. A flipped TopLeft becomes TopRight, so
        // the tile ends with HasTopEdge and HasRightEdge.
        edge = MirroredEdge(edge);
    }
    const std::optional<EdgeSides> sides = EdgeSidesOf(edge);
    if (!sides) {
        GameLog::Log(
            engine::Format("TILE: ERROR: Tile.ConfigureEdge() encountered unhandled Tile.Edge type of "
                           "{0} (Flipped: {1}, "
                           "Tile: {2}).  Check logic",
                           engine::EnumToString(edge), IsFlipped, ToString()));
        // For an edge the table doesn't cover, HasEdge remains true while the four side flags
        // remain false.
        return;
    }
    HasTopEdge = sides->top;
    HasBottomEdge = sides->bottom;
    HasLeftEdge = sides->left;
    HasRightEdge = sides->right;
}

// The values in each EdgeSides are top, bottom, left, right: BottomLeft is {false, true, true,
// false}. Null gives four false sides, while a value with no case, All among them, gives nullopt
// so the caller can tell "no edge" from "not handled".
std::optional<Tile::EdgeSides> Tile::EdgeSidesOf(TileEdge edge) {
    using E = TileEdge;
    switch (edge) {
        case E::Null:
            return EdgeSides{};
        case E::Top:
            return EdgeSides{true, false, false, false};
        case E::Bottom:
            return EdgeSides{false, true, false, false};
        case E::Left:
            return EdgeSides{false, false, true, false};
        case E::Right:
            return EdgeSides{false, false, false, true};
        case E::TopLeft:
            return EdgeSides{true, false, true, false};
        case E::TopRight:
            return EdgeSides{true, false, false, true};
        case E::BottomLeft:
            return EdgeSides{false, true, true, false};
        case E::BottomRight:
            return EdgeSides{false, true, false, true};
        case E::BottomLeftRight:
            return EdgeSides{false, true, true, true};
        case E::TopLeftRight:
            return EdgeSides{true, false, true, true};
        case E::TopBottomRight:
            return EdgeSides{true, true, false, true};
        case E::TopBottomLeft:
            return EdgeSides{true, true, true, false};
        case E::TopBottom:
            return EdgeSides{true, true, false, false};
        case E::LeftRight:
            return EdgeSides{false, false, true, true};
        default:
            return std::nullopt;
    }
}

// Both mover types differ only in their flag and arrow prefab. IsMobileTrigger, set for both, is
// one of the conditions Activate checks before it steps the addition.
void Tile::ConfigureMover() {
    if (type == TileType::Mover) {
        IsMover = true;
        SetAddition(PrefabType::Arrow, PrefabName::ArrowMover);
    } else {
        IsMoverAuto = true;
        SetAddition(PrefabType::Arrow, PrefabName::ArrowMoverAuto);
    }
    IsMobileTrigger = true;
    HasAudio = true;
    hasLimitedAudioPlay = true;
    HasAddition = true;
}

void Tile::ConfigureLaserTrigger() {
    HasAddition = true;
    if (IsVal(TypeVal, TileVal::TriggerRedLaser)) {
        SetAddition(PrefabType::LaserTrigger, PrefabName::TrrigerRedLaser);
    } else if (IsVal(TypeVal, TileVal::TriggerGreenLaser)) {
        SetAddition(PrefabType::LaserTrigger, PrefabName::TrrigerGreenLaser);
    }
    SoundsMainOnly();
    // Lets Activate and SwitchAddition step the trigger's addition; both leave it alone while this
    // flag is false.
    IsAdditionSwitchable = true;
}

// Start and end tiles get different prefabs but share one animation. Any other raw value returns
// early with HasAddition set and its animation, sounds and switchability unchanged.
void Tile::ConfigureBackwardQuery() {
    HasAddition = true;
    if (IsVal(TypeVal, TileVal::BackwardQueryLv26shunyiStart)) {
        SetAddition(PrefabType::BackwardQuery, PrefabName::BackwardQueryLv26shunyiStart);
    } else if (IsVal(TypeVal, TileVal::BackwardQueryLv26shunyiEnd)) {
        SetAddition(PrefabType::BackwardQuery, PrefabName::BackwardQueryLv26shunyiEnd);
    } else {
        return;
    }
    animType = TileAnimType::BackwardQueryLv26shunyiStart;
    IsAdditionSwitchable = false;
    SoundsOff();
}

void Tile::ConfigurePickup() {
    HasPickup = true;
    CanHaveMiniPickup = false;
    Value = 1;
    ExtraValuePercent = 0.0f;
    // Begins with the present HasStar so that the default case, which doesn't choose, keeps it.
    // The listed pickup types overwrite it, so a tile used before doesn't pass its star on to
    // them.
    bool star = HasStar;
    switch (pickupType) {
        case TilePickupType::Big:
            animType = TileAnimType::Pickup;
            star = false;
            break;
        case TilePickupType::BigFloater:
            animType = TileAnimType::PickupFloater;
            star = false;
            break;
        case TilePickupType::BigSlider:
            animType = TileAnimType::PickupSlider;
            star = false;
            // Has to be set here: animType is now PickupSlider, and the later ConfigureSlider
            // recognises only the plain Slider animation.
            IsSlider = true;
            break;
        case TilePickupType::Star:
            animType = TileAnimType::Star;
            star = true;
            break;
        case TilePickupType::StarFloater:
            animType = TileAnimType::StarFloater;
            star = true;
            break;
        case TilePickupType::StarSlider:
            animType = TileAnimType::StarSlider;
            star = true;
            IsSlider = true;
            break;
        case TilePickupType::AirBig:
            animType = TileAnimType::PickupAirBig;
            star = false;
            break;
        case TilePickupType::AirCrown:
            // Plays the same animation as AirBig; only the star flag differs, and it makes the
            // addition below pickupCrown instead of PickupBig.
            animType = TileAnimType::PickupAirBig;
            star = true;
            break;
        default:
            GameLog::Log(engine::Format(
                "TILE: ERROR: Encountered unhandled pickup type of {0} in Tile.ConfigurePickup()'s case "
                "statement.  Check logic",
                engine::EnumToString(pickupType)));
            animType = TileAnimType::Pickup;
            break;
    }
    HasStar = star;
    HasAddition = true;
    SetAddition(PrefabType::Pickup, HasStar ? PrefabName::pickupCrown : PrefabName::PickupBig);
    if (IsVal(TypeVal, TileVal::PickupStarJumpLeft) || IsVal(TypeVal, TileVal::PickupStarJumpRight)) {
        IsStarJumpSlider = true;
    }
}

bool Tile::IsFragileGround(TileGroundType ground) {
    switch (ground) {
        case TileGroundType::Fragile0:
        case TileGroundType::Fragile1:
        case TileGroundType::Fragile2:
        case TileGroundType::FragileChecker:
        case TileGroundType::FragileRow:
        case TileGroundType::FragileColumn:
            return true;
        default:
            return false;
    }
}

// Assigns IsFragile both ways, so ground that isn't fragile clears an earlier true. Fragile ground
// can be recoloured, and unless the tile is isolated it loses its mini pickup.
void Tile::ConfigureFragile() {
    IsFragile = IsFragileGround(groundType);
    if (!IsFragile) {
        return;
    }
    IsGroundRecolorable = true;
    if (!IsIsolated) {
        CanHaveMiniPickup = false;
    }
}

// Serves Jump and SuperJump tiles alike and replaces whatever ground type was passed in; type
// itself still tells the two apart.
void Tile::ConfigureJump() {
    groundType = TileGroundType::Jump;
    IsJump = true;
    IsGroundSwitchable = true;
    IsSimulationJump = false;
}

// Only ever turns IsSlider on, so the value the pickup step set for its slider kinds survives. The
// child count is zeroed for every tile, slider or not.
void Tile::ConfigureSlider() {
    if (animType == TileAnimType::Slider) {
        IsSlider = true;
    }
    animChildrenTotal = 0;
}

// Tests animType after the type and pickup steps have had their say, so an animation they replaced
// no longer counts. It sets the flag but doesn't clear it for other animations.
void Tile::ConfigureRotation() {
    switch (animType) {
        case TileAnimType::Rotation:
        case TileAnimType::EnemyJumpFromL1:
        case TileAnimType::EnemyJumpFromR1:
        case TileAnimType::LeaningGeneralCube3:
        case TileAnimType::EnemyLeaningRiser:
        case TileAnimType::EnemyLeaningTower:
            IsNeedRotation = true;
            break;
        default:
            break;
    }
}

// Replaces both the ground and the animation. SetAttributes stores those two fields again from its
// arguments, so a call to this has to come after it to last.
void Tile::ConfigureSpeeder() {
    groundType = TileGroundType::Speed;
    animType = TileAnimType::Speeder;
    IsSpeeder = true;
    IsGroundSwitchable = true;
}

void Tile::ConfigureFinish() {
    groundType = TileGroundType::Finish;
}

// Looks TypeVal up in kBeanRows from the top and applies the first match, so a second row with the
// same value would have no effect. With no match the tile keeps its other fields and only
// HasAddition is set.
void Tile::ConfigureBean() {
    HasAddition = true;
    const BeanRow* row = nullptr;
    for (const BeanRow& candidate : kBeanRows) {
        if (IsVal(TypeVal, candidate.value)) {
            row = &candidate;
            break;
        }
    }
    if (row == nullptr) {
        return;
    }
    // This flag leaves the tile without an addition and also leaves AdditionPrefabID untouched;
    // the row's kind and name are then not read.
    if ((row->flags & kNoAddition) != 0) {
        HasAddition = false;
    } else {
        PrefabName name = row->name;
        // The theme is read when the tile is configured, and the swap changes only the template
        // name. A BeanLv28BouncePlate in theme 62 shows BeanLv44BouncePlate but keeps the
        // animation, sounds and flags of its own row.
        int32_t theme = TileExternals::ThemeNumber();
        if (row->value == TileVal::BeanLv28BouncePlate && IsTheme(theme, {62, 63})) {
            name = PrefabName::BeanLv44BouncePlate;
        } else if (row->value == TileVal::BeanLv28Button && IsTheme(theme, {50, 51})) {
            name = PrefabName::BeanLv32Button;
        }
        SetAddition(row->kind, name);
    }
    if (!row->keep) {
        animType = row->anim;
    }
    switch (row->sounds) {
        case Sounds::Off:
            SoundsOff();
            break;
        case Sounds::Main:
            SoundsMainOnly();
            break;
        case Sounds::MainAndAlt:
            SoundsMainAndAlternative();
            break;
    }
    // Three-way: 1 makes the addition switchable, 0 makes it fixed, and -1 skips the assignment.
    if (row->switchable >= 0) {
        IsAdditionSwitchable = row->switchable == 1;
    }
    // A missing flag changes nothing: these tests turn IsJump, IsSuperJump and IsGeoHidden on but
    // don't turn them off. kNotDangerous works the other way and clears IsDangerous.
    if ((row->flags & kJump) != 0) {
        IsJump = true;
    }
    if ((row->flags & kSuperJump) != 0) {
        IsSuperJump = true;
    }
    if ((row->flags & kGeoHidden) != 0) {
        IsGeoHidden = true;
    }
    if ((row->flags & kNotDangerous) != 0) {
        IsDangerous = false;
    }
}

// Stores the pretended type and danger beside the real ones; type and dangerType don't change, so
// code reading those sees the tile as before.
void Tile::SetFakeType(Type newType, DangerType newDangerType) {
    fakeType = newType;
    fakeDangerType = newDangerType;
}

// The margins are stored just as they come, so an empty one wipes a margin set by an earlier call.
void Tile::SetAsDangerous(std::optional<float> hitMarginX_, std::optional<float> hitMarginY_,
                          DangerType dangerType_) {
    IsDangerous = true;
    dangerType = dangerType_;
    CanHaveMiniPickup = false;
    hitMarginX = hitMarginX_;
    hitMarginY = hitMarginY_;
}

// Steps the addition only when its frame doesn't match the request yet: turning on needs it at the
// first frame, turning off needs it at any other. A repeated Activate(true) therefore finds
// IsAtFirst false and doesn't step again. IsActivated is updated in every case.
void Tile::Activate(bool on) {
    IsActivated = on;
    if (IsMobileTrigger && tileAdditionSwitch && IsAdditionSwitchable &&
        on == tileAdditionSwitch->IsAtFirst()) {
        tileAdditionSwitch->Next();
    }
}

// The activated flag is set before the early return, so the tile counts as activated even when
// material switching is disabled or there is no geometry to recolour.
void Tile::ActivateFragile() {
    IsActivated = true;
    if (TileExternals::DisableMaterialSwitching || !m_GeoTransform) {
        return;
    }
    TileDisplay::SetGroundMaterial(m_GeoTransform.Get(), game::MaterialName::FragileActive);
}

// Unlike Activate, this steps on every call whatever frame is showing. The second test doesn't ask
// for IsAdditionSwitchable, so animSwitch hides the other frames of a fixed addition too.
void Tile::SwitchAddition(bool animSwitch) {
    if (IsAdditionSwitchable && tileAdditionSwitch) {
        tileAdditionSwitch->Next();
    }
    if (animSwitch && tileAdditionSwitch) {
        tileAdditionSwitch->HideOthers();
    }
}

void Tile::SetAsMoved(IntPair movedOffset_, bool hasFakePickup) {
    IsMoved = true;
    HasFakePickup = hasFakePickup;
    // Offsets add up over repeated moves: (1, 0) followed by (0, 2) leaves (1, 2). Passing the
    // total instead of the latest step would count the earlier moves twice.
    movedOffset = IntPair(movedOffset.x + movedOffset_.x, movedOffset.y + movedOffset_.y);
    // A fake pickup takes the place of the real one. Moving the tile again with hasFakePickup
    // false clears the fake flag but doesn't bring HasPickup back.
    if (HasPickup && HasFakePickup) {
        HasPickup = false;
    }
    IsMoveReplaced = true;
}

// Clears only the fake danger; dangerType and IsDangerous keep their values, so code that must
// ignore a fallen tile has to look at IsFallen.
void Tile::SetAsFallen() {
    IsFallen = true;
    fakeDangerType = TileDangerType::Null;
}

// Makes fragile a tile that is already configured. It sets the flag itself because
// ConfigureFragile, which derives it from groundType, runs only as part of ConfigureType.
void Tile::SetAsFragile() {
    IsFragile = true;
    groundType = TileGroundType::Fragile0;
    IsGroundSwitchable = true;
}

// Sizes 2 and 3 choose the middle and big pyramid and return at once. Any other size logs both
// messages and falls back to a riser picked by theme, for example Lv15Riser in theme 27, leaving
// alternateAnim unchanged.
void Tile::MakeSuperRiser(int32_t superRiserSize) {
    if (superRiserSize == 2) {
        alternateAnim = Tri(true, false);
        SetAddition(PrefabType::Enemy, PrefabName::PyramidMid);
        return;
    }
    if (superRiserSize == 3) {
        alternateAnim.SetIsSpecialTrue(true);
        SetAddition(PrefabType::Enemy, PrefabName::PyramidBig);
        return;
    }
    GameLog::Log(
        engine::Format("TILE: ERROR: Received unhandled superRiserSize of {0} for altRiser - this type "
                       "has not yet been configure in Tile.MakeSuperRiser()",
                       superRiserSize));
    GameLog::Log(
        engine::Format("TILE: ERROR: Received unhandled superRiserSize of {0} for normal Riser - this "
                       "type has not yet been configured in Tile.MakeSuperRiser()",
                       superRiserSize));
    int32_t theme = TileExternals::ThemeNumber();
    if (IsTheme(theme, {18, 19, 20, 21, 29})) {
        SetAddition(PrefabType::Enemy, PrefabName::Lv10Riser);
    } else if (IsTheme(theme, {27, 28})) {
        SetAddition(PrefabType::Enemy, PrefabName::Lv15Riser);
    } else {
        SetAddition(PrefabType::Enemy, PrefabName::Riser);
    }
}

// Takes away the riser's animation and addition but sets the danger type to Danger, so hiding the
// riser doesn't make the tile harmless by type.
void Tile::HideRiser() {
    animType = TileAnimType::Null;
    HasAddition = false;
    IsAdditionSwitchable = false;
    dangerType = TileDangerType::Danger;
}

// IsHidden is recorded even when there is no game object to switch. SetActive takes the opposite
// sense, hence the negation.
void Tile::HideRoot(bool isHide) {
    IsHidden = isHide;
    if (gameObject() != nullptr) {
        gameObject()->SetActive(!isHide);
    }
}

bool Tile::IsType(const std::vector<Type>& queryTypes) const {
    for (Type queryType : queryTypes) {
        if (queryType == type) {
            return true;
        }
    }
    return false;
}

std::string Tile::ToString() const {
    return engine::Format("{0} @ ({1}, {2})", PrefabID.ToString(), Index.y, Index.z);
}

// Records only which prefab to use. HasAddition is a separate flag that callers set themselves,
// and MakeSuperRiser relies on it being set already. The game:: prefix is needed because Tile has
// a member that is also called PrefabID.
void Tile::SetAddition(PrefabType prefabType, PrefabName prefabName) {
    AdditionPrefabID = game::PrefabID(prefabType, prefabName);
}

// Like the two methods below, it writes both audio flags, so the last call decides and nothing of
// an earlier choice is left.
void Tile::SoundsOff() {
    HasAudio = false;
    HasAltAudio = false;
}

void Tile::SoundsMainOnly() {
    HasAudio = true;
    HasAltAudio = false;
}

void Tile::SoundsMainAndAlternative() {
    HasAudio = true;
    HasAltAudio = true;
}

}  // namespace game
