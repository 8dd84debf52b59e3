/*
 * Sets up an enemy tile from its danger type: the addition and animation it gets, its sounds, its
 * behaviour flags and how far its danger spreads. ConfigureEnemy first gives the tile a common
 * start, then tries ConfigureClassicEnemy, whose choices can depend on the world theme and the
 * designer's switches, and falls back to ConfigureNamedEnemy, which copies a row of a constant
 * table. The row is found through an index built during compilation, and NamedEnemyOf reads the
 * same table without changing a tile. Later steps overwrite or add to the common start, so their
 * order matters. A type that neither route accepts is logged and keeps that start.
 */
#include <array>
#include <initializer_list>

#include "engine/runtime/Format.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameLog.h"
#include "foundation/Randomizer.h"
#include "level/TileVal.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"

namespace game {

namespace {

using DT = TileDangerType;
using PN = PrefabName;
using AT = TileAnimType;
using ST = TileDangerSpreadType;

// Matches exact theme numbers, for worlds that do not sit next to each other; an empty list
// matches nothing.
bool InThemes(int32_t theme, std::initializer_list<int32_t> themes) {
    for (int32_t t : themes) {
        if (t == theme) {
            return true;
        }
    }
    return false;
}

// Both ends are included: InRange(theme, 18, 21) holds for 18, 19, 20 and 21.
bool InRange(int32_t theme, int32_t low, int32_t high) {
    return theme >= low && theme <= high;
}

// A row stores its sound choice as plain data; ConfigureNamedEnemy turns each value into a call of
// the matching Sounds method on the tile.
enum class Sounds : uint8_t { Off, Main, MainAndAlt };

// Left unscoped so that rows can join flags with | and no casts. For example kGeoHidden | kJump |
// kNotDangerous is 1 + 2 + 32 = 35. A new flag needs a bit of its own, with 12 to 15 still free in
// the 16-bit field, and a line in ConfigureNamedEnemy that acts on it.
enum EnemyFlag : uint16_t {
    kNone = 0,
    kGeoHidden = 1 << 0,
    kJump = 1 << 1,
    kSuperJump = 1 << 2,
    kSuccessiveJump = 1 << 3,
    kSimulationJump = 1 << 4,
    // Works in reverse of the flags above: it clears IsDangerous, which ConfigureEnemy has just
    // set.
    kNotDangerous = 1 << 5,
    kRoller = 1 << 6,
    kShadow = 1 << 7,
    // Also a clearing flag: it turns IsAirbourne off. A row without it leaves that field as it
    // was.
    kNotAirbourne = 1 << 8,
    kSlider = 1 << 9,
    // The tile gets no addition, and the row's name is then not read.
    kNoAddition = 1 << 10,
    // The tile keeps the animation type it already had, and the row's anim is then not read.
    kKeepAnim = 1 << 11,
};

// A hazard whose set-up does not depend on the world: its addition, its animation, its sounds,
// its kind flags and the footprint of its danger.
struct EnemyRow {
    // The key of the row. Two rows with the same danger type stop the build in MakeEnemyRowIndex.
    DT danger;
    // Passed to SetAddition as an enemy prefab, unless kNoAddition is set.
    PN name;
    AT anim;
    Sounds sounds;
    uint16_t flags;
    // The macros below fill the first five fields by position, so those must keep their order.
    // These last three have defaults and are filled in by Spread. With Null, ConfigureNamedEnemy
    // does not call SetSpread, and length and heat go unused.
    ST spread = ST::Null;
    // Zero is a real value here: a row with a spread type and length 0 still marks the tile as a
    // danger spreader.
    int8_t length = 0;
    bool heat = false;
};

// Takes the row by value and returns the changed copy, so it can wrap a macro's row inside the
// constant table. Spread(OWN(EnemyCube9, ...), ST::Cube9, 2, true) gives the same row with spread
// Cube9, length 2 and heat on.
constexpr EnemyRow Spread(EnemyRow row, ST spread, int8_t length, bool heat = false) {
    row.spread = spread;
    row.length = length;
    row.heat = heat;
    return row;
}

// For a hazard whose danger type, prefab and animation share one name. The name must exist in all
// three enums, or the row does not compile.
#define OWN(X, sounds, flags)              \
    EnemyRow {                             \
        DT::X, PN::X, AT::X, sounds, flags \
    }
// For a hazard that uses a prefab or an animation of another name. JingleDoorSafe, for instance,
// shows the JingleDoor prefab with the JingleDoorRing animation.
#define BORROW(X, addition, anim, sounds, flags)     \
    EnemyRow {                                       \
        DT::X, PN::addition, AT::anim, sounds, flags \
    }
// Sets a prefab but leaves the tile's animation type alone. AT::Null just fills the field, because
// kKeepAnim stops it from being copied.
#define KEEP(X, addition, sounds, flags)                           \
    EnemyRow {                                                     \
        DT::X, PN::addition, AT::Null, sounds, (flags) | kKeepAnim \
    }
// Neither prefab nor animation: both Null values are placeholders that the two added flags keep
// from being used. Such a row still sets sounds and behaviour flags.
#define BARE(X, sounds, flags)                                               \
    EnemyRow {                                                               \
        DT::X, PN::Null, AT::Null, sounds, (flags) | kKeepAnim | kNoAddition \
    }
// These four short forms carry their own trailing comma, so the table can list them side by side
// with no separator. OWN, BORROW, KEEP and BARE have none, which lets them be wrapped in Spread;
// there the comma is written by hand.
#define OFF(X) OWN(X, Sounds::Off, kNone),
#define MAIN(X) OWN(X, Sounds::Main, kNone),
#define BOTH(X) OWN(X, Sounds::MainAndAlt, kNone),
#define OFF_HIDDEN(X) OWN(X, Sounds::Off, kGeoHidden),

// clang-format off
constexpr auto kEnemyRows = std::to_array<EnemyRow>({
    // Hazards with a spread.
    Spread(OWN(EnemyFallHammerL, Sounds::Main, kNone), ST::OneSide, 1),
    Spread(OWN(EnemyFallHammerR, Sounds::Main, kNone), ST::OneSide, 1),
    Spread(OWN(EnemyStakesL, Sounds::Main, kNone), ST::OneSide, 1),
    Spread(OWN(EnemyStakesR, Sounds::Main, kNone), ST::OneSide, 1),
    Spread(OWN(TetrisDownOneLine01, Sounds::MainAndAlt, kNone), ST::OneSide, 1, true),
    Spread(OWN(TetrisDownOneLine02, Sounds::MainAndAlt, kNone), ST::OneSide, 1, true),
    Spread(OWN(TetrisDownOneLine04, Sounds::MainAndAlt, kNone), ST::OneSide, 1, true),
    Spread(OWN(TetrisDownOneLine03, Sounds::MainAndAlt, kNone), ST::OneSide, 0, true),
    Spread(OWN(TetrisDownOneLine05, Sounds::MainAndAlt, kNone), ST::OneSide, 0),
    Spread(OWN(TetrisDownOneLine06, Sounds::MainAndAlt, kNone), ST::OneSide, 0),
    Spread(OWN(TetrisDownOneLine07, Sounds::MainAndAlt, kNone), ST::OneSide, 0),
    Spread(OWN(TetrisDownOneLine08, Sounds::MainAndAlt, kNone), ST::OneSide, 1),
    Spread(OWN(OneBlockInToOffD, Sounds::Main, kNone), ST::OneSide, 0),
    Spread(OWN(OneBlockInToOff, Sounds::Main, kNone), ST::OneSide, 0),
    Spread(OWN(OneBlockOffToInD, Sounds::Main, kNone), ST::OneSide, 0),
    Spread(OWN(EnemyPoker2Left, Sounds::Off, kNone), ST::OneSide, 1),
    Spread(OWN(EnemyPoker2Right, Sounds::Off, kNone), ST::OneSide, 1),
    Spread(OWN(EnemyPoker3Left, Sounds::Off, kNone), ST::BottomLeftRight, 1),
    Spread(OWN(EnemyPoker3Right, Sounds::Off, kNone), ST::BottomLeftRight, 1),
    Spread(OWN(EnemyPokerDoor, Sounds::Off, kNone), ST::TopLeftRight, 1),
    Spread(OWN(EnemyRotateFourBlock, Sounds::Off, kNone), ST::Corners, 1),
    Spread(OWN(EnemyGamePad, Sounds::Main, kNone), ST::TopLeftRight, 1),
    Spread(BORROW(JingleDoorSafe, JingleDoor, JingleDoorRing, Sounds::Main, kNone), ST::TopLeftRight, 1),
    Spread(OWN(EnemyPlane, Sounds::Main, kNone), ST::Cross, 1, true),
    Spread(OWN(EnemyCube3, Sounds::Main, kNone), ST::Triangle, 1, true),
    Spread(OWN(EnemyCube4, Sounds::Main, kNone), ST::Cube4, 1, true),
    Spread(OWN(EnemyCube6, Sounds::Main, kNone), ST::Cube6, 1, true),
    Spread(OWN(EnemyCube9, Sounds::Main, kNone), ST::Cube9, 2, true),
    Spread(OWN(EnemyHalfround, Sounds::Main, kNone), ST::Halfround, 2, true),
    Spread(BORROW(EnemyLv20RollerLeft, EnemyLv20RollerLeft, EnemyLv20Roller, Sounds::Main, kNone), ST::Roller, 2, true),
    Spread(BORROW(EnemyLv20Rollerright, EnemyLv20Rollerright, EnemyLv20Roller, Sounds::Main, kNone), ST::Roller, 2, true),

    // Named obstacles with the addition and the animation of their own name.
    // Sounds off
    OFF(EnemyRedLaserH) OFF(EnemyGreenLaserH) OFF(EnemeyLaserBlock) OFF(EnemyVerticalCannon)
    OFF(EnemyLeaningRiser) OFF(EnemyMiracle) OFF(EnemyLeaningTower) OFF(EnemyCollapseTower)
    OFF(EnemyWitchSoup) OFF(EnemySkeletonL) OFF(EnemySkeletonR) OFF(EnemySkeleton1) OFF(EnemySkeleton2)
    OFF(EnemyGhostFormation1) OFF(EnemyGhostFormation2) OFF(EnemyChrisCard_Tree) OFF(GiftBallnoon)
    OFF(EnemyPoker1) OFF(EnemyMagicDove) OFF(EnemyPoker1Lean) OFF(EnemyPokerTree) OFF(EnemyUmbrellaLeft)
    OFF(EnemyUmbrellaRight) OFF(EnemyBigJoker) OFF(EnemySmallJoker) OFF(EnemySoldierLeft)
    OFF(EnemySoldierRight) OFF(EnemyLv25Brigde) OFF(EnemyLv25Sound) OFF(EnemyLv25SoundLeft)
    OFF(EnemyLv25SoundRight) OFF(EnemyLv25XiaoBianLeft) OFF(EnemyLv25XiaoBianRight) OFF(EnemyLv25AirEye)
    OFF(EnemyLv25Tape) OFF(EnemyLv25Sound3) OFF(EnemyLv25CocountTree) OFF(EnemyLv25DownLightning)
    OFF(EnemyLv25Gyroscope) OFF(EnemyLv25Spring) OFF(EnemyLv26Door) OFF(EnemyLv26Pillars1) OFF(EnemyLv26God1)
    OFF(EnemyLv26Castle) OFF(EnemyLv26Pillars2) OFF(EnemyLv26God2) OFF(EnemyLv26Owl) OFF(EnemyLv26Tree)
    OFF(EnemyLv28Wall) OFF(EnemyLv28Wall2) OFF(EnemyLv28BlackPlayer) OFF(EnemyLv28PlayerLeft)
    OFF(EnemyLv28PlayerRight) OFF(EnemyLv28HatPlayer) OFF(EnemyLv28Tyre) OFF(EnemyLv28Doors)
    OFF(EnemyLv28Doors2) OFF(EnemyLv28NetDie) OFF(EnemyLv30Frankenstein) OFF(EnemyLv30Corpse)
    OFF(EnemyLv30WitchRight) OFF(EnemyLv30SpiderDie) OFF(EnemyLv30SpiderLife) OFF(EnemyLv30Pumpkin)
    OFF(EnemyLv30Tombstone) OFF(EnemyLv30Vampire) OFF(EnemyLv30Pumpkin2) OFF(EnemyLv30Vampire2)
    OFF(EnemyLv30WitchLeft) OFF(EnemyLv32VerticalLever) OFF(BeanLv32Button) OFF(EnemyLv32Door)
    OFF(EnemyLv32AirWheel) OFF(EnemyLv32LightLeft) OFF(EnemyLv32LightRight) OFF(EnemyLv32HorizontalLever)
    OFF(EnemyLv37Frisbee) OFF(EnemyLv37Sound) OFF(EnemyLv37RobotLeft) OFF(EnemyLv37RobotRight)
    OFF(EnemyLv37Door) OFF(EnemyLv37KeyboardRight) OFF(EnemyLv37Gear) OFF(EnemyLv37KeyboardLeft)
    OFF(EnemyLv40PyramidBack) OFF(EnemyLv40PyramidRight) OFF(EnemyLv40PyramidLeft) OFF(EnemyLv40Bug)
    OFF(EnemyLv40Door) OFF(EnemyLv40Column1) OFF(EnemyLv40Column2) OFF(EnemyLv40Eye)
    OFF(EnemyLv40BackTriangle) OFF(EnemyLv40Triangle) OFF(EnemyLv40Snake) OFF(EnemyLv40_CrossLeft)
    OFF(EnemyLv40_CrossRight) OFF(EnemyLv42ThreeGlass) OFF(EnemyLv42Column) OFF(EnemyLv42Rise)
    OFF(EnemyLv42FieryRings) OFF(EnemyLv42PendulumLeft) OFF(EnemyLv42PendulumRight)
    OFF(EnemyLv42MonocycleRight) OFF(EnemyLv42MonocycleLeft) OFF(EnemyLv42TrojanLeft)
    OFF(EnemyLv42TrojanRight) OFF(EnemyLv42Door) OFF(EnemyLv42Circle) OFF(EnemyLv44SlowPlayer)
    OFF(EnemyLv44AD) OFF(EnemyLv44Flag) OFF(EnemyLv44Trophy) OFF(EnemyLv44Scoreboard) OFF(EnemyLv44Triangular)
    OFF(EnemyLv44TriangularLeft) OFF(EnemyLv44TriangularRight) OFF(EnemyLv44Red) OFF(ParticlesLv44Lihua)
    OFF(EnemyLv46Light1) OFF(EnemyLv46Light2) OFF(EnemyLv46door) OFF(EnemyLv46fan)
    OFF(EnemyLv46DoubleTriangle) OFF(EnemyLv46Triangle) OFF(EnemyLv46Column1) OFF(EnemyLv46Column2)
    OFF(EnemyLv46Column3) OFF(EnemyLv46Column4) OFF(EnemyLv46Circle) OFF(EnemyLv46JiguanAnimation)
    OFF(EnemyLv46ColumnLeft) OFF(EnemyLv46ColumnRight) OFF(EnemyLv46Club1) OFF(EnemyLv46Club2)
    OFF(Enemy_550_Level48DoorLife) OFF(Enemy_551_Level48DoorDie) OFF(Enemy_552_Level48sanjiao)
    OFF(Enemy_553_Level48xingxing) OFF(Enemy_554_Level48zhuzi) OFF(Enemy_555_Level48door)
    OFF(Enemy_556_Level48clockLeft) OFF(Enemy_557_Level48clockRight) OFF(Enemy_558_Level48sanjiao)
    OFF(Enemy_559_Level48sanjiaoLeft) OFF(Enemy_563_Level48Left) OFF(Enemy_564_Level48Right)
    OFF(Enemy_565_Level48CenterLeft) OFF(Enemy_566_Level48dunzi) OFF(Enemy_567_Level48dunzi)
    OFF(Enemy_568_Level48dunzi) OFF(Enemy_569_Level48dunzi) OFF(Enemy_570_Level48dunzi)
    OFF(Enemy_571_Level48Downxing) OFF(Enemy_572_Level48lowDunLeft) OFF(Enemy_573_Level48lowDunRight)
    OFF(Enemy_574_Level48hightDunLeft) OFF(Enemy_575_Level48hightDunRight) OFF(Enemy_576_Level48zhuziLeft)
    OFF(Enemy_577_Level48zhuziRight) OFF(Enemy_578_Level48ClockLeft) OFF(Enemy_579_Level48ClockRight)
    OFF(Enemy_580_Level48baizhong) OFF(Enemy_581_Level48sanjiaoRight) OFF(Enemy_582_Level48CenterRight)
    OFF(Enemy_595_Level50_sanjiao) OFF(Enemy_596_Level50_Monster) OFF(Enemy_597_Level50_Dunzi)
    OFF(Enemy_598_Level50_ShanziRight) OFF(Enemy_599_Level50_ShanziLeft) OFF(Enemy_600_Level50_Door)
    OFF(Enemy_601_Level50_DoorDie) OFF(Enemy_602_Level50_Cake) OFF(Enemy_605_Level50_String_3)
    OFF(Enemy_606_Level50_String_Y) OFF(Enemy_607_Level50_String_E) OFF(Enemy_608_Level50_String_A)
    OFF(Enemy_609_Level50_String_R) OFF(Enemy_610_Level50_String_S) OFF(Enemy_611_Level50_3Years)
    OFF(Enemy_612_Level50_star) OFF(Enemy_629_Level52_Dapao) OFF(Enemy_631_Level52_Bianfu)
    OFF(Enemy_633_Level52_Guiwawa_Right) OFF(Enemy_635_Level52_Guiwawa_Left)
    OFF(Enemy_637_Level52_Nanguaren_Left) OFF(Enemy_639_Level52_Nanguaren_Right) OFF(Enemy_641_Level52_Kulou1)
    OFF(Enemy_643_Level52_Kulou2) OFF(Enemy_645_Level52_YanjinrenLeft) OFF(Enemy_647_Level52_lazhu)
    OFF(Enemy_649_Level52_Hand_Left) OFF(Enemy_651_Level52_Hand_Right) OFF(Enemy_657_Level52_Door1)
    OFF(Enemy_659_Level52_Door2) OFF(Enemy_661_Level52_Door3) OFF(Enemy_663_Level52_Nanguatang)
    OFF(Enemy_665_Level52_Nanguaguai_Left) OFF(Enemy_667_Level52_Nanguaguai_Right)
    OFF(Enemy_669_Level52_Nanguaguai_Forword)
    // Main only
    MAIN(EnemyRetroSnaker01) MAIN(EnemyRetroSnaker02) MAIN(EnemySnakerWallRight) MAIN(EnemySnakerWallLeft)
    MAIN(EnemySnakerFrontMove) MAIN(EnemySnakerCoiled01) MAIN(EnemySnakerLeftMove) MAIN(EnemySnakerRightMove)
    MAIN(EnemyTower) MAIN(EnemyGhost) MAIN(EnemyGhostL) MAIN(EnemyGhostR) MAIN(EnemyBatSwarm)
    MAIN(EnemyPumpkinLantern) MAIN(EnemyDoorOpen) MAIN(EnemyDoorClose) MAIN(EnemyChrisCard_Snowman)
    MAIN(EnemyChrisCard_Spirit) MAIN(EnemyChrisCard_GingerbreadMan) MAIN(EnemyChrisCard_Reindeer)
    MAIN(EnemyChrisCard_Environmental) MAIN(EnemyChrisCard_SantaClaus) MAIN(ChristmasTreeTo3D)
    MAIN(SnowManTo3D) MAIN(ChristmasManTo3D) MAIN(CakeManTo3D) MAIN(ChristmasMan3D) MAIN(SnowMan3D)
    MAIN(CakeManToLeft) MAIN(CakeManToRight) MAIN(Fireworks) MAIN(RotateChristmasTree) MAIN(EnemyPanda)
    MAIN(EnemyPendulumL) MAIN(EnemyPendulumR) MAIN(EnemyCube1) MAIN(EnemyCube3Pillar) MAIN(EnemyCubeHob)
    MAIN(EnemyCubeTurn) MAIN(EnemyCube5) MAIN(EnemyLv30Door) MAIN(EnemyLv30MoveAfterTile)
    MAIN(EnemyLv30MoveBeforeTile) MAIN(Enemy_653_Level52_Dianju_Left) MAIN(Enemy_655_Level52_Dianju_Right)
    // Sounds off and IsGeoHidden true
    OFF_HIDDEN(EnemyFloaterAirFallGround) OFF_HIDDEN(EnemyTileWhite) OFF_HIDDEN(EnemyTileBlack)
    OFF_HIDDEN(PickDownLv25Cube) OFF_HIDDEN(PickDownLv25Cube1) OFF_HIDDEN(EnemyLv25CubeLive)
    OFF_HIDDEN(EnemyLv25CubeDie) OFF_HIDDEN(EnemyLv25MoveDici) OFF_HIDDEN(EnemyLv26Dici)
    OFF_HIDDEN(EnemyLv26DaDiShuDie) OFF_HIDDEN(EnemyLv37Forward1Tile) OFF_HIDDEN(EnemyLv40LeftWall)
    OFF_HIDDEN(EnemyLv40RightWall) OFF_HIDDEN(EnemyLv40_5TileLeft) OFF_HIDDEN(EnemyLv40_5TileRight)
    OFF_HIDDEN(EnemyLv40_4TileLeft) OFF_HIDDEN(EnemyLv40_4TileRight) OFF_HIDDEN(EnemyLv40_3TileLeft)
    OFF_HIDDEN(EnemyLv40_3TileRight) OFF_HIDDEN(EnemyLv40_2TileLeft) OFF_HIDDEN(EnemyLv40_2TileRight)
    OFF_HIDDEN(EnemyLv44FlyLeft) OFF_HIDDEN(EnemyLv44FlyRight) OFF_HIDDEN(EnemyLv44Yellow)
    OFF_HIDDEN(EnemyLv44_RightBottom) OFF_HIDDEN(EnemyLv44_LeftBottom) OFF_HIDDEN(EnemyLv44_RightTop)
    OFF_HIDDEN(EnemyLv44_LeftTop)
    // Main and alternative
    BOTH(EnemyLv32Cannon) BOTH(EnemyLv34AirStart) BOTH(EnemyLv34AirPaintball) BOTH(EnemyLv34AirBell)
    BOTH(EnemyLv34AirSocks) BOTH(EnemyLv34Lollipop) BOTH(EnemyLv34Tree1) BOTH(EnemyLv34SmallCane)
    BOTH(EnemyLv34Lutou) BOTH(EnemyLv34FirePlace) BOTH(EnemyLv34Door1) BOTH(EnemyLv34Door2)
    BOTH(EnemyLv34FatherChristmas) BOTH(EnemyLv34GiftBox2) BOTH(EnemyLv34LollipopRight)
    BOTH(EnemyLv34LollipopLeft) BOTH(EnemyLv42ClownUp)
    OWN(EnemyLv34BigCane, Sounds::MainAndAlt, kGeoHidden),
    OWN(EnemyLevel23TileDown, Sounds::Main, kGeoHidden),
    OWN(RoadUp, Sounds::Off, kGeoHidden | kNotAirbourne),
    OWN(ChristmasManRoller, Sounds::Main, kRoller | kShadow),
    OWN(EnemyLv26DaDiShuLife, Sounds::Off, kGeoHidden | kJump | kNotDangerous),
    OWN(EnemyLv37Pan, Sounds::Off, kJump | kSuperJump | kNotDangerous),

    // Named obstacles that borrow another addition or animation.
    BORROW(EnemyRedLaserV, EnemyRedLaserV, EnemyLaser, Sounds::Off, kNone),
    BORROW(EnemyGreenLaserV, EnemyGreenLaserV, EnemyLaser, Sounds::Off, kNone),
    BORROW(EnemyUFO, Lv14UFO, EnemyUFO, Sounds::Main, kNone),
    BORROW(EnemyExtendTile1, EnemyExtendTile1, EnemyExtendTile, Sounds::Main, kGeoHidden),
    BORROW(EnemyExtendTile2, EnemyExtendTile2, EnemyExtendTile, Sounds::Main, kGeoHidden),
    BORROW(EnemyExtendTile3, EnemyExtendTile3, EnemyExtendTile, Sounds::Main, kGeoHidden),
    BORROW(EnemyExtendTile4, EnemyExtendTile4, EnemyExtendTile, Sounds::Main, kGeoHidden),
    BARE(EnemyExtendFictitious, Sounds::Off, kGeoHidden),
    BORROW(EnemyDestroy1Left, EnemyDestroy1Left, EnemyDestroyMove, Sounds::Main, kNone),
    BORROW(EnemyDestroy1Right, EnemyDestroy1Right, EnemyDestroyMove, Sounds::Main, kNone),
    BORROW(EnemyDestroy2Left, EnemyDestroy2Left, EnemyDestroyMove, Sounds::Main, kNone),
    BORROW(EnemyDestroy2Right, EnemyDestroy2Right, EnemyDestroyMove, Sounds::Main, kNone),
    KEEP(TurnTile, TurnTile, Sounds::Main, kGeoHidden),
    KEEP(EnemySuccessiveJump, EnemySuccessiveJump, Sounds::Off, kJump | kSuccessiveJump | kNotDangerous),
    BORROW(EnemyPokerTreeSlider, EnemyPokerTree, EnemyPokerTreeSlider, Sounds::Off, kSlider),
    BARE(SimulationJumpTitle, Sounds::Off, kGeoHidden | kJump | kSimulationJump | kNotDangerous),
    BORROW(EnemyLv37Forward2Tile, EnemyLv37Forward1Tile, EnemyLv37Forward2Tile, Sounds::Off, kGeoHidden),
    BORROW(EnemyLv37Forward3Tile, EnemyLv37Forward1Tile, EnemyLv37Forward3Tile, Sounds::Off, kGeoHidden),
    BORROW(EnemyLv37Forward4Tile, EnemyLv37Forward1Tile, EnemyLv37Forward4Tile, Sounds::Off, kGeoHidden),
    BORROW(EnemyLv37Forward5Tile, EnemyLv37Forward1Tile, EnemyLv37Forward5Tile, Sounds::Off, kGeoHidden),
    BORROW(EnemyLv44QuicklyPlayer, EnemyLv44SlowPlayer, EnemyLv44QuicklyPlayer, Sounds::Off, kNone),
    BORROW(EnemyLv46JiguanNotAnimation, EnemyLv46JiguanAnimation, EnemyLv46JiguanNotAnimation, Sounds::Off, kNone),
    BORROW(EnemyLv46ClubMoveLeft, EnemyLv46Light1, EnemyLv46ClubMoveLeft, Sounds::Off, kNone),
    BORROW(EnemyLv46ClubMoveRight, EnemyLv46Light1, EnemyLv46ClubMoveRight, Sounds::Off, kNone),
    BORROW(EnemyLv46ClubMoveForword, EnemyLv46Light1, EnemyLv46ClubMoveForword, Sounds::Off, kNone),
    BORROW(EnemyLv46ClubMoveBack, EnemyLv46Light1, EnemyLv46ClubMoveBack, Sounds::Off, kNone),
    BORROW(EnemyLv46TileMoveLeft, EnemyLv37Forward1Tile, EnemyLv46TileMoveLeft, Sounds::Off, kGeoHidden),
    BORROW(EnemyLv46TileMoveRight, EnemyLv37Forward1Tile, EnemyLv46TileMoveRight, Sounds::Off, kGeoHidden),
    BORROW(EnemyLv46TileMoveForword, EnemyLv37Forward1Tile, EnemyLv46TileMoveForword, Sounds::Off, kGeoHidden),
    BORROW(EnemyLv46TileMoveBack, EnemyLv37Forward1Tile, EnemyLv46TileMoveBack, Sounds::Off, kGeoHidden),
    BORROW(Enemy_560_Level48ClubForward, Enemy_560_Level48Club, Enemy_560_Level48ClubForward, Sounds::Off, kNone),
    BORROW(Enemy_560_Level48ClubLeft, Enemy_560_Level48Club, Enemy_560_Level48ClubLeft, Sounds::Off, kNone),
    BORROW(Enemy_560_Level48ClubRight, Enemy_560_Level48Club, Enemy_560_Level48ClubRight, Sounds::Off, kNone),
    BORROW(SecondFloor_589_Level50_Dunzi, Enemy_597_Level50_Dunzi, Enemy_597_Level50_Dunzi, Sounds::Off, kNone),
    BORROW(SecondFloor_590_Level50_Monster, Enemy_596_Level50_Monster, Enemy_596_Level50_Monster, Sounds::Off, kNone),
    BORROW(SecondFloor_591_Level50_ShanziRight, Enemy_598_Level50_ShanziRight, Enemy_598_Level50_ShanziRight, Sounds::Off, kNone),
    BORROW(SecondFloor_592_Level50_ShanziLeft, Enemy_599_Level50_ShanziLeft, Enemy_599_Level50_ShanziLeft, Sounds::Off, kNone),
    BORROW(SecondFloor_593_Level50_sanjiao, Enemy_595_Level50_sanjiao, Enemy_595_Level50_sanjiao, Sounds::Off, kNone),
});
// clang-format on

#undef OWN
#undef BORROW
#undef KEEP
#undef BARE
#undef OFF
#undef MAIN
#undef BOTH
#undef OFF_HIDDEN

// Row of each danger type in kEnemyRows, -1 where the hazard is set up by the world or not at all.
constexpr std::array<int16_t, kDangerTypeCount> MakeEnemyRowIndex() {
    // The braces set every slot to 0, which is a valid row number, so the loop below must replace
    // it with -1 before rows are entered. Without that, a danger type with no row would be given
    // the first row of the table.
    std::array<int16_t, kDangerTypeCount> index{};
    for (auto& i : index) {
        i = -1;
    }
    for (size_t r = 0; r < kEnemyRows.size(); ++r) {
        // The danger type's numeric value is the position. A value outside kDangerTypeCount would
        // also stop the build, since out-of-range access is not allowed in constant evaluation.
        auto& slot = index[static_cast<size_t>(kEnemyRows[r].danger)];
        // A slot that is no longer -1 was filled by an earlier row.
        if (slot >= 0) {
            throw "a danger type has two rows";  // stops the compilation
        }
        // Stores the row number in 16 bits, which leaves room for 32767 as the highest row and -1
        // as the empty mark.
        slot = static_cast<int16_t>(r);
    }
    return index;
}
// Being constexpr forces the function to run during compilation. That is what turns its throw into
// a build error, and it leaves no set-up work or initialisation order to mind at run time.
constexpr auto kEnemyRowIndex = MakeEnemyRowIndex();

// The danger types that are no standing hazard: an enemy tile of such a type keeps the common start.
bool IsNotStandingHazard(DT danger) {
    // ConfigureEnemy and NamedEnemyOf both ask this before they use the table, so listing a type
    // here switches off its row as well as its classic set-up.
    switch (danger) {
        case DT::Danger:
        case DT::Heat:
        case DT::SecondHeat:
        case DT::Wyrm:
        case DT::Turbine:
        case DT::TurbineSlider:
        case DT::BeanLv25Accelerate:
        case DT::BeanLv25Deceleration:
        case DT::BackwardQueryLv26shunyiStart:
        case DT::BackwardQueryLv26shunyiEnd:
        case DT::BackwardQueryLv26shangpoLeft:
        case DT::BackwardQueryLv26shangpoRight:
        case DT::EnemyLv26FirePlace:
        case DT::EnemyLv34Snow:
        case DT::BeanLv28BasketballStandsLeft:
        case DT::BeanLv28BasketballStandsRight:
        case DT::BeanLv28BasketballStandsCenter:
        case DT::BeanLv28BouncePlate:
        case DT::EnemySimulationDie:
        case DT::BeanLv28Button:
        case DT::BeanJump10Tile:
        case DT::BeanBack6Tile:
        case DT::BeanLv30Cobweb:
        case DT::BeanLv32StartReverse:
        case DT::BeanLv32EndReverse:
        case DT::BeanLv34Jump1Tile:
        case DT::BeanLv34GiftBox:
        case DT::BeanLv34FatherChristmaShow:
        case DT::BeanLv34FatherChristmaHide:
        case DT::EnemyLv37GunLun:
        case DT::BeanLv40ShowButton:
        case DT::BeanLv40HideButton:
        case DT::BeanLv42ClownDown:
        case DT::SimulationAirKillBall:
        case DT::BeanLv44_Net:
        case DT::BeanLv44_Hand:
        case DT::SimulationGoal:
        case DT::BeanLv44ShootBall:
        case DT::EnemyLv46door2:
        case DT::BeanLv48Fly:
        case DT::BeanDouableJumpTile:
        case DT::SecondGroundTile:
        case DT::Bean_603_Level50_PipeIn:
        case DT::Bean_604_Level50_PipeOut:
        case DT::Null:
            return true;
        // A danger type added later counts as a standing hazard until it is listed above. It then
        // needs a classic case or a table row, or ConfigureEnemy logs it as unexpected.
        default:
            return false;
    }
}

// Mind the argument order: the animation at rest comes before the sliding one.
AT SliderOr(bool slider, AT plain, AT sliding) {
    return slider ? sliding : plain;
}

}  // namespace

// Returns nothing, so a caller does not learn of an unknown type; the sole sign is the log line at
// the end.
void Tile::ConfigureEnemy() {
    // The common start. Both set-up routes rely on it and write just what differs, so it has to
    // come before them. IsGeoHidden, IsJump, IsRoller and IsSlider are not reset here: they keep
    // what they held before unless a route turns them on.
    IsDangerous = true;
    HasAddition = true;
    IsAdditionSwitchable = true;
    HasAdditionShadow = false;
    HasAdditionBase = false;
    // The default sound choice. Cases below that make no Sounds call, such as the floaters and
    // crushers, end up with this one.
    SoundsMainOnly();
    IsSimulationJump = false;
    // Types that are not standing hazards skip both routes and fall through to the log line, with
    // the common start in place.
    if (!IsNotStandingHazard(dangerType)) {
        // The classic route goes first and the table is tried when it returns false. If either
        // returns true the tile is done.
        if (ConfigureClassicEnemy() || ConfigureNamedEnemy()) {
            return;
        }
    }
    // A tile without a root transform is reported with an empty name, so the report itself cannot
    // fail on a null pointer.
    std::string rootName = RootTransform ? RootTransform->gameObject()->name : std::string();
    // After logging, the tile stays marked dangerous and as having an addition, though no addition
    // has been set on this path.
    GameLog::Log(engine::Format("Error CEN_UET - unexpected enemyType of {0} for enemy tile {1}",
                                TileDangerTypeName(dangerType), rootName));
}

// Answers from the table what look a danger type would get, using no state of a tile. Classic
// hazards have no row and give nullopt, because their look depends on the theme, the switches or
// chance.
std::optional<Tile::NamedEnemyLook> Tile::NamedEnemyOf(TileDangerType danger) {
    const auto i = static_cast<size_t>(danger);
    // The bounds test comes first because the next one indexes with i. The last test mirrors
    // ConfigureEnemy, so a type refused there has no look here either.
    if (i >= kEnemyRowIndex.size() || kEnemyRowIndex[i] < 0 || IsNotStandingHazard(danger)) {
        return std::nullopt;
    }
    const EnemyRow& row = kEnemyRows[static_cast<size_t>(kEnemyRowIndex[i])];
    NamedEnemyLook look;
    // For a row that keeps the tile's own animation, look.anim is left as NamedEnemyLook
    // initialises it, since the table cannot know what the tile holds.
    if ((row.flags & kKeepAnim) == 0) {
        look.anim = row.anim;
    }
    // Copied even when the type is Null, unlike in ConfigureNamedEnemy, which then leaves the
    // tile's spread fields untouched.
    look.spread = row.spread;
    look.spreadLength = row.length;
    return look;
}

// Applies one table row to the tile. It returns false before changing anything if the type has no
// row, so ConfigureEnemy can still report the tile. It expects the common start to be set.
bool Tile::ConfigureNamedEnemy() {
    auto i = static_cast<size_t>(dangerType);
    // Bounds first, then -1 for no row; the reverse order could read past the end of the index.
    if (i >= kEnemyRowIndex.size() || kEnemyRowIndex[i] < 0) {
        return false;
    }
    const EnemyRow& row = kEnemyRows[static_cast<size_t>(kEnemyRowIndex[i])];
    // HasAddition is already true from the common start, so it is cleared here for a row without a
    // prefab. SetAddition is skipped because such a row holds PN::Null.
    if ((row.flags & kNoAddition) != 0) {
        HasAddition = false;
    } else {
        SetAddition(PrefabType::Enemy, row.name);
    }
    // For a TurnTile row, which has kKeepAnim, animType keeps its earlier value; copying would
    // overwrite it with Null.
    if ((row.flags & kKeepAnim) == 0) {
        animType = row.anim;
    }
    // Each value makes a full choice of sounds, so the default from ConfigureEnemy does not
    // linger.
    switch (row.sounds) {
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
    // A Null spread means that the row says nothing about it. Calling SetSpread regardless would
    // mark the tile as a danger spreader.
    if (row.spread != ST::Null) {
        SetSpread(row.spread, row.length, row.heat);
    }
    // These lines can turn a field on but not off: a value that was already true survives a row
    // without the flag. For EnemyLv37Pan, with kJump and kSuperJump, IsJump and IsSuperJump become
    // true and IsGeoHidden stays as it was.
    IsGeoHidden = IsGeoHidden || (row.flags & kGeoHidden) != 0;
    IsJump = IsJump || (row.flags & kJump) != 0;
    IsSuperJump = IsSuperJump || (row.flags & kSuperJump) != 0;
    IsSuccessiveJump = IsSuccessiveJump || (row.flags & kSuccessiveJump) != 0;
    IsSimulationJump = IsSimulationJump || (row.flags & kSimulationJump) != 0;
    IsRoller = IsRoller || (row.flags & kRoller) != 0;
    HasAdditionShadow = HasAdditionShadow || (row.flags & kShadow) != 0;
    IsSlider = IsSlider || (row.flags & kSlider) != 0;
    // Undoes the common start for things the player jumps from, such as EnemyLv37Pan. A plain copy
    // of the flag's absence is not needed, as IsDangerous is already true.
    if ((row.flags & kNotDangerous) != 0) {
        IsDangerous = false;
    }
    if ((row.flags & kNotAirbourne) != 0) {
        IsAirbourne = false;
    }
    return true;
}

// Marks the tile as spreading its danger and records the shape and reach. Heat can be turned on
// but not off: passing false leaves IsDangerHeatSpreader as it was.
void Tile::SetSpread(DangerSpreadType spreadType, int32_t length, bool heat) {
    IsDangerSpreader = true;
    dangerSpreadType = spreadType;
    dangerSpreadLength = length;
    if (heat) {
        IsDangerHeatSpreader = true;
    }
}

// The hazards whose addition or animation the world theme and the designer's switches choose.
bool Tile::ConfigureClassicEnemy() {
    // Read when the tile is configured, so a later change of theme does not alter a tile that is
    // already set up. Themes not named in a case keep that case's default prefab.
    const int32_t theme = TileExternals::ThemeNumber();
    switch (dangerType) {
        case DT::Riser:
        case DT::RiserSlider:
            ConfigureRiserChoice();
            return true;
        case DT::FloaterGround:
        case DT::FloaterAir:
            // Just the prefab follows the theme: worlds 15 and 16 get LV9_Floater, others Floater,
            // with the same animation.
            SetAddition(PrefabType::Enemy, InThemes(theme, {15, 16}) ? PN::LV9_Floater : PN::Floater);
            animType = AT::Floater;
            // The two floaters differ in what surrounds them: the ground one casts a shadow on its
            // visible tile, while the air one hides the tile's geometry and is airborne.
            if (dangerType == DT::FloaterGround) {
                HasAdditionShadow = true;
            } else {
                IsGeoHidden = true;
                IsAirbourne = true;
            }
            return true;
        case DT::Crusher:
        case DT::CrusherSafe:
            SetAddition(PrefabType::Enemy,
                        InRange(theme, 18, 21) || theme == 29 ? PN::Lv10Crusher : PN::Crusher);
            animType = AT::Crusher;
            HasAdditionShadow = true;
            hasLimitedAudioPlay = true;
            // Both crushers are built alike; this alternate animation is what sets CrusherSafe
            // apart. IsDangerous stays true for it here.
            if (dangerType == DT::CrusherSafe) {
                alternateAnim = Tri(true);
            }
            return true;
        case DT::Binary:
        case DT::BinaryOffset:
        case DT::BinaryMini:
        case DT::BinaryMiniOffset:
            ConfigureBinaryChoice();
            return true;
        case DT::Roller: {
            // The chain replaces just the prefab. Whatever the theme, the animation, shadow,
            // roller flag and silent sounds set after it are the same, so a prefab added here has
            // to work with AT::Roller.
            PN name = PN::Roller;
            if (InThemes(theme, {25, 26, 30, 31})) {
                name = PN::LV14EnemyRoller;
            } else if (InThemes(theme, {27, 28, 32, 33})) {
                name = PN::ChristmasManRoller;
            } else if (InThemes(theme, {41, 42})) {
                name = PN::EnemyLv25GunLun;
            } else if (InThemes(theme, {45, 46})) {
                name = PN::EnemyLv28GunLun;
            } else if (InThemes(theme, {50, 51})) {
                name = PN::EnemyLv32GunLun;
            } else if (InThemes(theme, {52, 53})) {
                name = PN::EnemyLv34GunLun;
            } else if (InRange(theme, 55, 57)) {
                name = PN::EnemyLv37GunLun;
            } else if (InThemes(theme, {62, 63})) {
                name = PN::EnemyLv44GunLun;
            } else if (InRange(theme, 64, 66)) {
                name = PN::EnemyLv46GunLun;
            } else if (InRange(theme, 67, 71)) {
                // Worlds 67 to 71 reuse the prefab that the table also gives to a hazard of its
                // own; here it is driven by the Roller animation instead.
                name = PN::Enemy_579_Level48ClockRight;
            } else if (InThemes(theme, {72, 73})) {
                name = PN::EnemyLv50GunLun;
            }
            SetAddition(PrefabType::Enemy, name);
            animType = AT::Roller;
            IsRoller = true;
            HasAdditionShadow = true;
            SoundsOff();
            return true;
        }
        case DT::TallTree:
        case DT::TallTreeSlider:
            // Shared by the four looks that ConfigureTallTreeChoice can pick. It is set before the
            // call, and that method adds to these fields without overwriting them.
            hasLimitedAudioPlay = true;
            HasAdditionBase = true;
            IsAdditionSwitchable = false;
            ConfigureTallTreeChoice();
            return true;
        case DT::PalmTree:
        case DT::PalmTreeSlider: {
            bool slider = dangerType == DT::PalmTreeSlider;
            SetAddition(PrefabType::Enemy, PN::TreePalm);
            animType = SliderOr(slider, AT::PalmTree, AT::PalmTreeSlider);
            HasAdditionShadow = true;
            HasAdditionBase = true;
            IsAdditionSwitchable = false;
            // Combined with the old value, so a slider mark set before this point is kept for the
            // plain type too.
            IsSlider = IsSlider || slider;
            return true;
        }
        // The safe pillars get the same look as the plain ones, and IsDangerous is not changed
        // here. Just the slider forms and EnemyLeaningGeneralCube3 differ, in animation and, in
        // some themes, in prefab.
        case DT::Pillar:
        case DT::PillarSlider:
        case DT::PillarSafe:
        case DT::PillarSafeSlider:
        case DT::EnemyLeaningGeneralCube3: {
            PN name = PN::Pillar;
            if (InRange(theme, 12, 14)) {
                name = PN::Lv8Pillar;
            } else if (InRange(theme, 15, 17) || InThemes(theme, {37, 38, 58, 59}) ||
                       InRange(theme, 64, 66)) {
                name = PN::Lv9Pillar;
            } else if (InRange(theme, 18, 21) || theme == 29) {
                // The one theme group in which the leaning type has a prefab of its own. In theme
                // 20 it gets Lv10PillarLaser and the other four get Lv10Pillar; in theme 12 all
                // five share Lv8Pillar.
                name = dangerType == DT::EnemyLeaningGeneralCube3 ? PN::Lv10PillarLaser : PN::Lv10Pillar;
            } else if (InThemes(theme, {24, 52, 53, 74, 75}) || InRange(theme, 34, 36) ||
                       InRange(theme, 47, 49) || InRange(theme, 55, 57)) {
                name = PN::Lv10Pillar;
            }
            SetAddition(PrefabType::Enemy, name);
            bool slider = dangerType == DT::PillarSlider || dangerType == DT::PillarSafeSlider;
            // The leaning type has a single animation and no sliding form, so it bypasses
            // SliderOr.
            if (dangerType == DT::EnemyLeaningGeneralCube3) {
                animType = AT::LeaningGeneralCube3;
            } else {
                animType = SliderOr(slider, AT::Pillar, AT::PillarSlider);
            }
            IsAdditionSwitchable = false;
            IsSlider = IsSlider || slider;
            return true;
        }
        case DT::PillarLaser: {
            PN name = PN::PillarLaser;
            // These ranges are not those of the plain pillar. In theme 18 a pillar is Lv10Pillar,
            // but its laser form is Lv9PillarLaser; in theme 20 the laser falls back to
            // PillarLaser.
            if (InRange(theme, 15, 19) || InRange(theme, 34, 38) || InRange(theme, 47, 49) ||
                InThemes(theme, {52, 53})) {
                name = PN::Lv9PillarLaser;
            } else if (InRange(theme, 22, 24)) {
                name = PN::Lv11EnemyPillarLaser;
            }
            SetAddition(PrefabType::Enemy, name);
            // Moves with the plain Pillar animation, and the alternateAnim value set next is what
            // tells the two apart.
            animType = AT::Pillar;
            alternateAnim.SetIsSpecialTrue(true);
            hasLimitedAudioPlay = true;
            SoundsMainAndAlternative();
            return true;
        }
        case DT::Spotlight:
        case DT::SpotlightSlider: {
            bool slider = dangerType == DT::SpotlightSlider;
            // Here the designer's switch picks the prefab, not the theme. The animation stays the
            // Spotlight one in both cases, unlike for lasers, where the switch picks it as well.
            SetAddition(PrefabType::Enemy, TileExternals::Switch(TileExternals::GenerateFloodLights)
                                               ? PN::FloodLight
                                               : PN::Spotlight);
            animType = SliderOr(slider, AT::Spotlight, AT::SpotlightSlider);
            SoundsOff();
            IsSlider = IsSlider || slider;
            return true;
        }
        case DT::Laser:
        case DT::LaserSlider: {
            bool slider = dangerType == DT::LaserSlider;
            bool flood = TileExternals::Switch(TileExternals::GenerateFloodLights);
            PN name = flood ? PN::FloodLaser : PN::Laser;
            // Themes 30 and 31 override the prefab from the switch, but not the animation. With
            // flood lights on, theme 30 gives LV17Laser with the FloodLaser animation.
            if (InThemes(theme, {30, 31})) {
                name = PN::LV17Laser;
            }
            SetAddition(PrefabType::Enemy, name);
            animType = flood ? SliderOr(slider, AT::FloodLaser, AT::FloodLaserSlider)
                             : SliderOr(slider, AT::Laser, AT::LaserSlider);
            hasLimitedAudioPlay = true;
            SoundsMainAndAlternative();
            IsSlider = IsSlider || slider;
            return true;
        }
        case DT::RadioTower: {
            PN name = PN::RadioTower;
            if (InThemes(theme, {25, 26})) {
                name = PN::LV14RadioTower;
            } else if (InThemes(theme, {27, 28})) {
                name = PN::Lv15Bigtree;
            }
            SetAddition(PrefabType::Enemy, name);
            animType = AT::RadioTower;
            // Spreads in a cross of length 1 and also spreads heat, whichever prefab the theme
            // chose.
            SetSpread(ST::Cross, 1, true);
            HasAdditionBase = true;
            return true;
        }
        case DT::ShintoSafe:
        case DT::ShintoUnsafe: {
            PN name = PN::Shinto;
            if (theme == 2 || InRange(theme, 18, 21) || theme == 29) {
                name = PN::Lv10Shinto;
            } else if (InThemes(theme, {12, 13})) {
                name = PN::Lv8Shinto;
            } else if (InThemes(theme, {14, 32, 33})) {
                name = PN::Them14Shinto;
            } else if (InThemes(theme, {25, 26})) {
                name = PN::LV14Shinto;
            } else if (InThemes(theme, {30, 31})) {
                name = PN::LV17Shinto;
            }
            SetAddition(PrefabType::Enemy, name);
            // One flag decides both parts that must agree. ShintoSafe rises and spreads to the
            // top, left and right; ShintoUnsafe falls and spreads to the bottom, left and right.
            // The prefab is the same for both.
            bool safe = dangerType == DT::ShintoSafe;
            animType = safe ? AT::ShintoRise : AT::ShintoFall;
            SetSpread(safe ? ST::TopLeftRight : ST::BottomLeftRight, 1, false);
            HasAdditionBase = true;
            SoundsMainAndAlternative();
            return true;
        }
        case DT::Turret:
        case DT::TurretOffset:
            SetAddition(PrefabType::Enemy, PN::Turret);
            animType = AT::Turret;
            // Both turret types come out the same here, including TurretOffset; this method
            // applies no offset.
            SetSpread(ST::Connected, 1, true);
            IsTurret = true;
            SoundsMainAndAlternative();
            return true;
        case DT::Switcher: {
            PN name = PN::Switcher;
            if (InRange(theme, 12, 14)) {
                name = PN::Lv8Switcher;
            } else if (InRange(theme, 15, 17) || InThemes(theme, {37, 38}) || InRange(theme, 64, 66)) {
                name = PN::Lv9Switcher;
            } else if (InRange(theme, 18, 21) || theme == 29 || InRange(theme, 34, 36) ||
                       InRange(theme, 47, 49) || InThemes(theme, {52, 53}) || InRange(theme, 55, 57)) {
                // Borrows the pillar prefab in these worlds while keeping the Switcher animation,
                // so a change to Lv10Pillar shows up in switchers too.
                name = PN::Lv10Pillar;
            }
            SetAddition(PrefabType::Enemy, name);
            animType = AT::Switcher;
            SetSpread(ST::Offset, 1, false);
            SoundsOff();
            return true;
        }
        case DT::EnemyLv9TakeBack:
            // The last range runs to 38 here, while the pillar and switcher cases stop at 36 and
            // treat 37 and 38 as a separate look.
            SetAddition(PrefabType::Enemy, InRange(theme, 18, 21) || theme == 29 || InRange(theme, 34, 38)
                                               ? PN::EnemyLv10TakeBack
                                               : PN::EnemyLv9TakeBack);
            animType = AT::EnemyLv9TakeBack;
            SoundsOff();
            return true;
        case DT::EnemyJumpFromR1:
        case DT::EnemyJumpFromL1:
        case DT::EnemyJumpFromL2:
        case DT::EnemyJumpFromR2: {
            // Themes 58 and 59 swap all four jumps to their down-jump prefabs. The animation
            // depends on the danger type alone.
            bool downJumps = InThemes(theme, {58, 59});
            PN name = PN::Null;
            switch (dangerType) {
                case DT::EnemyJumpFromR1:
                    name = downJumps ? PN::EnemyLv40DownJumpFromR1 : PN::EnemyJumpRtoL1;
                    animType = AT::EnemyJumpFromR1;
                    break;
                case DT::EnemyJumpFromL1:
                    name = downJumps ? PN::EnemyLv40DownJumpFromL1 : PN::EnemyJumpLtoR1;
                    animType = AT::EnemyJumpFromL1;
                    break;
                case DT::EnemyJumpFromL2:
                    name = downJumps ? PN::EnemyLv40DownJumpFromL2 : PN::EnemyJumpFromL2;
                    animType = AT::EnemyJumpFromL2;
                    IsDangerSpreader = true;
                    break;
                // Reached just by EnemyJumpFromR2, since the outer case lets in four types and the
                // other three are handled above.
                default:
                    name = downJumps ? PN::EnemyLv40DownJumpFromR2 : PN::EnemyJumpFromR2;
                    animType = AT::EnemyJumpFromR2;
                    break;
            }
            SetAddition(PrefabType::Enemy, name);
            SoundsOff();
            return true;
        }
        case DT::EnemyTombstone:
            SetAddition(PrefabType::Enemy,
                        Randomizer::FlipACoin() ? PN::EnemyTombstone1 : PN::EnemyTombstone2);
            animType = AT::EnemyTombstone;
            SoundsOff();
            return true;
        case DT::EnemySkeletonHand:
            SetAddition(PrefabType::Enemy,
                        InRange(theme, 47, 49) ? PN::EnemyLv30SkeletonHand : PN::EnemySkeletonHand);
            animType = AT::EnemySkeletonHand;
            SoundsOff();
            return true;
        case DT::EnemyBee:
            SetAddition(PrefabType::Enemy, InThemes(theme, {37, 38}) ? PN::EnemyLv20FlyCube : PN::EnemyBee);
            animType = AT::EnemyBee;
            SoundsOff();
            return true;
        case DT::EnemyDestroy3:
            SetAddition(PrefabType::Enemy,
                        InThemes(theme, {37, 38}) ? PN::EnemyLv20CubeDes : PN::EnemyDestroy3);
            animType = AT::EnemyDestroyUp;
            SoundsMainOnly();
            return true;
        case DT::SuperJumper:
        case DT::SuperJumperFictitious:
            SetAddition(PrefabType::Enemy,
                        TypeVal == static_cast<int32_t>(TileVal::EnemySuperJumperFictitious)
                            ? PN::SuperJumperFictitious
                            : PN::SuperJumper);
            animType = AT::SuperJumper;
            IsJump = true;
            IsSuperJump = true;
            // Reverses the common start: the super jumper is launched from, not avoided. IsJump
            // goes with IsSuperJump, as in the table's super jump row.
            IsDangerous = false;
            SoundsMainOnly();
            return true;
        // Not an error: it sends ConfigureEnemy on to the table. No field has been changed by this
        // method at that point.
        default:
            return false;
    }
}

// Picks what stands in for a riser. Trees are asked for before pyramids, so if both switches are
// on, trees win; with neither, a plain riser is used. Sounds stay as ConfigureEnemy set them.
void Tile::ConfigureRiserChoice() {
    const int32_t theme = TileExternals::ThemeNumber();
    const bool slider = dangerType == DT::RiserSlider;
    if (TileExternals::Switch(TileExternals::GenerateTrees)) {
        PN name = PN::Null;
        // Two tree shapes are mixed by chance. The prefab and alternateAnim are set together in
        // each half, because the animation variant belongs with the shape chosen.
        if (Randomizer::FlipACoin()) {
            alternateAnim = Tri(false);
            if (InThemes(theme, {12, 13})) {
                name = PN::Lv8TreeSmall1;
            } else if (theme == 14) {
                name = PN::Them14TreeSmall1;
            } else if (InRange(theme, 22, 24)) {
                name = PN::Lv11TreeSmall;
            } else {
                name = PN::TreeSmall1;
            }
        } else {
            alternateAnim.SetIsSpecialTrue(true);
            if (InThemes(theme, {12, 13})) {
                name = PN::Lv8TreeSmall2;
            } else if (theme == 14) {
                name = PN::Them14TreeSmall2;
            } else if (InRange(theme, 22, 24)) {
                // Themes 22 to 24 use one small tree for both results of the coin, so there the
                // coin changes just the animation variant.
                name = PN::Lv11TreeSmall;
            } else {
                name = PN::TreeSmall2;
            }
        }
        // Runs after the coin and replaces its result. In themes 32 and 33 the tree is
        // Lv8TreeSmall2 with its matching variant either way, so this block must stay below the
        // choice and above SetAddition.
        if (InThemes(theme, {32, 33})) {
            alternateAnim.SetIsSpecialTrue(true);
            name = PN::Lv8TreeSmall2;
        }
        SetAddition(PrefabType::Enemy, name);
        animType = SliderOr(slider, AT::Tree, AT::TreeSlider);
        IsAdditionSwitchable = false;
        HasAdditionShadow = true;
        HasAdditionBase = true;
    } else if (TileExternals::Switch(TileExternals::GeneratePyramids)) {
        SetAddition(PrefabType::Enemy, PN::PyramidSmall);
        animType = SliderOr(slider, AT::Pyramid, AT::PyramidSlider);
        IsAdditionSwitchable = false;
        HasAdditionShadow = true;
        HasAdditionBase = false;
    } else {
        // The plain riser leaves shadow off and additions switchable, as the common start has
        // them, and adds just the base.
        PN name = PN::Riser;
        if (InRange(theme, 18, 21) || theme == 29) {
            name = PN::Lv10Riser;
        } else if (InThemes(theme, {25, 26})) {
            name = PN::LV14EnemyRiser;
        } else if (InThemes(theme, {27, 28})) {
            name = PN::Lv15Riser;
        } else if (InThemes(theme, {50, 51, 67})) {
            // Theme 67 shares the column prefab of worlds 50 and 51; ConfigureTallTreeChoice
            // groups the same three.
            name = PN::EnemyLv32ColumnSlider;
        } else if (InThemes(theme, {52, 53})) {
            name = PN::EnemyLv34ColumnSlider;
        }
        SetAddition(PrefabType::Enemy, name);
        animType = SliderOr(slider, AT::Riser, AT::RiserSlider);
        HasAdditionBase = true;
    }
    // Placed after the three branches so that it holds for whichever look was chosen.
    IsSlider = IsSlider || slider;
}

// Sets up the two-sided swinging hazards: first the spread, then hammer or slasher, then the side.
// The spread fields are written directly and heat is not touched. It changes AdditionOffset and
// hitMarginY for BinaryOffset alone.
void Tile::ConfigureBinaryChoice() {
    IsDangerSpreader = true;
    dangerSpreadType = ST::OneSide;
    switch (dangerType) {
        case DT::Binary:
            // The reach by type: Binary 2, BinaryOffset and BinaryMini 1, and BinaryMiniOffset 0
            // through the default. With 0 the tile still counts as a danger spreader.
            dangerSpreadLength = 2;
            break;
        case DT::BinaryOffset:
        case DT::BinaryMini:
            dangerSpreadLength = 1;
            break;
        default:
            dangerSpreadLength = 0;
            break;
    }
    hasLimitedAudioPlay = true;
    // The mini types have one look, so they skip the switches and draw no coin.
    if (dangerType == DT::BinaryMini || dangerType == DT::BinaryMiniOffset) {
        SetAddition(PrefabType::Enemy, PN::BinaryMini);
        animType = AT::BinarySlasherMini;
    } else {
        // The default matters: if no switch is on, the error is logged and the tile is still
        // built, as a hammer.
        bool hammer = true;
        // Tested first, since it means that both kinds are wanted and the coin decides. The two
        // single switches count just when it is off.
        if (TileExternals::Switch(TileExternals::GenerateHammersAndSlashers)) {
            hammer = Randomizer::FlipACoin();
        } else if (TileExternals::Switch(TileExternals::GenerateHammers)) {
            hammer = true;
        } else if (TileExternals::Switch(TileExternals::GenerateSlashers)) {
            hammer = false;
        } else {
            GameLog::Log(
                engine::Format("TILE: ERROR: Unable to determine Binary type for Enemy Binary {0} based on "
                               "LevelDesigner values - check LevelDesigner BinaryMode type values",
                               ToString()));
        }
        if (hammer) {
            SetAddition(PrefabType::Enemy, PN::Pounder);
            animType = AT::BinaryHammer;
        } else {
            // Slashers have a themed prefab for worlds 27, 28, 32 and 33; hammers look the same in
            // each world.
            SetAddition(PrefabType::Enemy, InThemes(TileExternals::ThemeNumber(), {27, 28, 32, 33})
                                               ? PN::Lv15Slasher
                                               : PN::Slasher);
            animType = AT::BinarySlasher;
        }
    }
    // Needs direction to be set before the tile is configured. Right gives the alternate
    // animation, any other direction the normal one.
    alternateAnim = Tri(direction == Direction::Right);
    HasAdditionBase = true;
    IsAdditionSwitchable = false;
    SoundsMainOnly();
    if (dangerType == DT::BinaryOffset) {
        hitMarginY = 0.125f;
        // Shifts the addition one step against the direction: a BinaryOffset facing right gets -1,
        // otherwise 1. Together with its spread length of 1 this sets it apart from the plain
        // Binary, which has length 2 and no shift here.
        AdditionOffset = direction == Direction::Right ? -1 : 1;
    }
}

// Picks the tall obstacle by the first switch that is on, in the order towers, teslas, buildings,
// and falls back to trees. The base, the limited audio and the ban on switching additions come
// from the caller, so this method is not a full set-up by itself.
void Tile::ConfigureTallTreeChoice() {
    const bool slider = dangerType == DT::TallTreeSlider;
    if (TileExternals::Switch(TileExternals::GenerateTowers)) {
        SetAddition(PrefabType::Enemy, PN::Tower);
        animType = SliderOr(slider, AT::Tower, AT::TowerSlider);
    } else if (TileExternals::Switch(TileExternals::GenerateTeslas)) {
        SetAddition(PrefabType::Enemy, PN::TeslaTower);
        animType = SliderOr(slider, AT::Tesla, AT::TeslaSlider);
        // Teslas add the alternative sound; the other three looks keep the main-only choice from
        // the common start.
        SoundsMainAndAlternative();
    } else if (TileExternals::Switch(TileExternals::GenerateBuildings)) {
        SetAddition(PrefabType::Enemy, PN::Building);
        animType = SliderOr(slider, AT::Building, AT::BuildingSlider);
    } else {
        // The theme matters just for trees. Some themes replace the tree with another prefab, such
        // as LV14EnemyBuilding in 25 and 26, yet it still moves with the Tree animation.
        const int32_t theme = TileExternals::ThemeNumber();
        PN name = PN::TreeTall;
        if (InThemes(theme, {12, 13, 32, 33})) {
            name = PN::Lv8TreeTall;
        } else if (theme == 14) {
            name = PN::Them14TreeTall;
        } else if (InRange(theme, 22, 24)) {
            name = PN::LV11TreeTall;
        } else if (InThemes(theme, {25, 26})) {
            name = PN::LV14EnemyBuilding;
        } else if (InThemes(theme, {27, 28})) {
            name = PN::Lv15Talltree;
        } else if (InThemes(theme, {50, 51, 67})) {
            name = PN::EnemyLv32LongColumnSlider;
        } else if (InThemes(theme, {52, 53})) {
            name = PN::EnemyLv34Tree2;
        }
        SetAddition(PrefabType::Enemy, name);
        animType = SliderOr(slider, AT::Tree, AT::TreeSlider);
        // Tall trees share the Tree animations with the small trees of ConfigureRiserChoice and
        // use the value true here, where those use false or the special true.
        alternateAnim = Tri(true);
        HasAdditionShadow = true;
    }
    // Keeps a slider mark that was set earlier, and comes last so that it covers all four looks.
    IsSlider = IsSlider || slider;
}

}  // namespace game
