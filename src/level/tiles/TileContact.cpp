/*
 * Decides what a tile does to the ball that touches it: kill it, give it a gem, make it jump, or
 * set off a laser trigger, bean or teleporter. CheckTileUnderBall asks ShouldKillBall, which finds
 * the kill rule of the danger type in a table, runs it through KillTest and then corrects the
 * answer for the ball's depth and state. These tests also change the tile: they advance its beam
 * and write IsFallen or secondDangerType. Gems go through TryPickup, and requests to the ball
 * through TileBallLink hooks, which may be unset.
 */
#include "level/tiles/TileContact.h"

#include <array>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <stdexcept>

#include "engine/runtime/Format.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameLog.h"
#include "level/GameManagerState.h"
#include "level/TileVal.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Beans.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileBallLink.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileFrameSwitch.h"
#include "level/tiles/TileTrackLink.h"

namespace game {

namespace {

using D = TileDangerType;
using V = TileVal;
using R = KillRule;

// Bind indexes the arrays without a range check, so this must stay above the highest danger type
// listed below. RuleOf and BindingsOf check the range themselves.
constexpr size_t kRuled = 451;  // Danger 0 to Enemy_669_Level52_Nanguaguai_Forword 450

// Holds one rule per danger type, and beside it how often the type was listed, so that gaps and
// doubles in the long lists can be found through BindingsOf.
struct KillTable {
    std::array<R, kRuled> rules{};
    std::array<uint8_t, kRuled> bindings{};

    // A type listed twice keeps the rule bound last, so for such a type the order of the Bind
    // calls decides.
    void Bind(R rule, std::initializer_list<D> types) {
        for (D type : types) {
            auto i = static_cast<size_t>(type);
            rules[i] = rule;
            bindings[i] = static_cast<uint8_t>(bindings[i] + 1);
        }
    }
};

// Sorts the danger types by the rule that KillTest::Run applies to them. A new type belongs in
// exactly one list; a new rule needs a Bind here and a case in Run, since a rule without a case
// ends there as no hit.
KillTable MakeKillTable() {
    KillTable t;
    t.Bind(R::StrikeUnlessJumping,
           {D::Riser, D::RiserSlider, D::Binary, D::BinaryMini, D::Wyrm, D::Spotlight, D::SpotlightSlider, D::Laser,
            D::LaserSlider, D::Turbine, D::TurbineSlider, D::Turret, D::TurretOffset, D::Switcher, D::OneBlockInToOffD,
            D::OneBlockOffToInD, D::EnemyRedLaserH, D::EnemyRedLaserV, D::EnemyGreenLaserH, D::EnemyGreenLaserV,
            D::EnemeyLaserBlock, D::EnemyRetroSnaker02, D::EnemySnakerFrontMove, D::EnemyVerticalCannon,
            D::EnemyJumpFromR1, D::EnemyJumpFromL1, D::EnemyJumpFromL2, D::EnemyJumpFromR2, D::EnemyLeaningRiser,
            D::EnemyLeaningTower, D::EnemyCollapseTower, D::EnemyTower, D::EnemyFallHammerL, D::EnemyFallHammerR,
            D::EnemyTombstone, D::EnemyGhost, D::EnemyGhostL, D::EnemyGhostR, D::EnemyWitchSoup,
            D::EnemySkeletonHand, D::EnemyPumpkinLantern, D::EnemyChrisCard_Reindeer, D::ChristmasTreeTo3D,
            D::SnowManTo3D, D::CakeManTo3D, D::JingleDoorSafe, D::SnowMan3D, D::CakeManToLeft, D::CakeManToRight,
            D::EnemyPanda, D::EnemyPendulumL, D::EnemyPendulumR, D::EnemyStakesL, D::EnemyStakesR, D::EnemyCube1,
            D::EnemyPoker1, D::EnemyPoker2Left, D::EnemyPoker2Right, D::EnemyPoker3Left, D::EnemyPoker3Right,
            D::EnemyPoker1Lean, D::EnemyUmbrellaLeft, D::EnemyUmbrellaRight, D::EnemySoldierLeft,
            D::EnemySoldierRight, D::EnemyLv25Tape, D::EnemyLv25MoveDici, D::EnemyLv26Dici, D::EnemyLv26DaDiShuDie,
            D::EnemyLv28BlackPlayer, D::EnemyLv28PlayerLeft, D::EnemyLv28PlayerRight, D::EnemyLv28Tyre,
            D::EnemyLv30SpiderDie, D::EnemyLv30Pumpkin, D::EnemyLv30Pumpkin2, D::EnemyLv30Vampire2,
            D::EnemyLv32VerticalLever, D::EnemyLv32HorizontalLever, D::EnemyLv34AirStart, D::EnemyLv34AirPaintball,
            D::EnemyLv34AirBell, D::EnemyLv34AirSocks, D::EnemyLv34BigCane, D::EnemyLv34Lollipop, D::EnemyLv34Tree1,
            D::EnemyLv34SmallCane, D::EnemyLv34Door2, D::EnemyLv34GiftBox2, D::EnemyLv34LollipopRight,
            D::EnemyLv34LollipopLeft, D::EnemyLv37Frisbee, D::EnemyLv37RobotLeft, D::EnemyLv37RobotRight,
            D::EnemyLv37KeyboardRight, D::EnemyLv37Gear, D::EnemyLv37KeyboardLeft, D::EnemyLv40Bug,
            D::EnemyLv40Column1, D::EnemyLv40_CrossLeft, D::EnemyLv40_CrossRight, D::EnemyLv42Column,
            D::EnemyLv42Rise, D::EnemyLv42FieryRings, D::EnemyLv44AD, D::EnemyLv44Flag, D::EnemyLv44Triangular,
            D::EnemyLv44Red, D::EnemyLv46Light1, D::EnemyLv46fan, D::EnemyLv46Triangle, D::EnemyLv46Column1,
            D::EnemyLv46Column2, D::EnemyLv46JiguanAnimation, D::EnemyLv46JiguanNotAnimation,
            D::EnemyLv46ClubMoveLeft, D::EnemyLv46ClubMoveRight, D::EnemyLv46ClubMoveForword,
            D::EnemyLv46ClubMoveBack, D::Enemy_551_Level48DoorDie, D::Enemy_560_Level48ClubForward,
            D::Enemy_560_Level48ClubLeft, D::Enemy_560_Level48ClubRight, D::Enemy_566_Level48dunzi,
            D::Enemy_567_Level48dunzi, D::Enemy_568_Level48dunzi, D::Enemy_578_Level48ClockLeft,
            D::Enemy_579_Level48ClockRight, D::Enemy_580_Level48baizhong, D::Enemy_601_Level50_DoorDie,
            D::Enemy_607_Level50_String_E, D::Enemy_609_Level50_String_R});
    t.Bind(R::Strike,
           {D::ShintoSafe, D::ShintoUnsafe, D::TetrisDownOneLine01, D::TetrisDownOneLine02, D::TetrisDownOneLine03,
            D::TetrisDownOneLine04, D::TetrisDownOneLine05, D::TetrisDownOneLine06, D::TetrisDownOneLine07,
            D::TetrisDownOneLine08, D::EnemySnakerWallRight, D::EnemySnakerWallLeft, D::EnemyMiracle,
            D::EnemySkeleton1, D::EnemySkeleton2, D::EnemyUFO, D::EnemyChrisCard_Tree, D::EnemyChrisCard_Snowman,
            D::EnemyChrisCard_Environmental, D::EnemyChrisCard_SantaClaus, D::ChristmasManTo3D, D::ChristmasMan3D,
            D::GiftBallnoon, D::RotateChristmasTree, D::EnemyGamePad, D::EnemyPlane, D::EnemyCube3Pillar,
            D::EnemyCube4, D::EnemyCubeHob, D::EnemyCubeTurn, D::EnemyMagicDove, D::EnemyTileBlack, D::EnemyBigJoker,
            D::EnemySmallJoker, D::EnemyLv25Sound, D::EnemyLv25XiaoBianLeft, D::EnemyLv25XiaoBianRight,
            D::EnemyLv25Sound3, D::EnemyLv25CocountTree, D::EnemyLv25DownLightning, D::EnemyLv25Gyroscope,
            D::EnemyLv25Spring, D::BackwardQueryLv26shangpoLeft, D::BackwardQueryLv26shangpoRight,
            D::EnemyLv26Pillars1, D::EnemyLv26God1, D::EnemyLv26FirePlace, D::EnemyLv26Pillars2, D::EnemyLv26God2,
            D::EnemyLv26Tree, D::EnemyLv28Wall, D::EnemyLv28Doors2, D::EnemyLv28NetDie, D::EnemyLv30Frankenstein,
            D::EnemyLv30Corpse, D::EnemyLv30Tombstone, D::EnemyLv30Vampire, D::EnemyLv32LightLeft,
            D::EnemyLv32LightRight, D::EnemyLv32Cannon, D::EnemyLv34Lutou, D::EnemyLv34FirePlace,
            D::EnemyLv34FatherChristmas, D::EnemyLv37Sound, D::EnemyLv40Column2, D::EnemyLv40Eye,
            D::EnemyLv40BackTriangle, D::EnemyLv40Triangle, D::EnemyLv40Snake, D::EnemyLv42PendulumLeft,
            D::EnemyLv42PendulumRight, D::EnemyLv42ClownUp, D::EnemyLv42TrojanLeft, D::EnemyLv42TrojanRight,
            D::EnemyLv44SlowPlayer, D::EnemyLv44QuicklyPlayer, D::EnemyLv44Trophy, D::EnemyLv46Light2,
            D::EnemyLv46DoubleTriangle, D::EnemyLv46Column3, D::EnemyLv46Column4, D::EnemyLv46Circle,
            D::EnemyLv46ColumnLeft, D::EnemyLv46ColumnRight, D::EnemyLv46Club1, D::EnemyLv46Club2,
            D::Enemy_554_Level48zhuzi, D::Enemy_556_Level48clockLeft, D::Enemy_557_Level48clockRight,
            D::Enemy_558_Level48sanjiao, D::Enemy_559_Level48sanjiaoLeft, D::Enemy_569_Level48dunzi,
            D::Enemy_570_Level48dunzi, D::Enemy_571_Level48Downxing, D::Enemy_572_Level48lowDunLeft,
            D::Enemy_573_Level48lowDunRight, D::Enemy_574_Level48hightDunLeft, D::Enemy_575_Level48hightDunRight,
            D::Enemy_576_Level48zhuziLeft, D::Enemy_577_Level48zhuziRight, D::Enemy_581_Level48sanjiaoRight,
            D::Enemy_602_Level50_Cake, D::Enemy_611_Level50_3Years});
    // Contact with these types is expected and gives no hit, silently. NotEnemy below gives the
    // same answer but also writes to the log while it is enabled.
    t.Bind(R::Never,
           {D::OneBlockInToOff, D::EnemyRotateFourBlock, D::EnemyLv9TakeBack, D::EnemyRetroSnaker01,
            D::EnemySnakerCoiled01, D::EnemySnakerLeftMove, D::EnemySnakerRightMove, D::RoadUp, D::EnemySkeletonL,
            D::EnemySkeletonR, D::EnemyGhostFormation1, D::EnemyGhostFormation2, D::EnemyBatSwarm, D::EnemyDoorOpen,
            D::EnemyDoorClose, D::EnemyChrisCard_Spirit, D::EnemyChrisCard_GingerbreadMan, D::Fireworks,
            D::SuperJumper, D::PickDownLv25Cube, D::PickDownLv25Cube1, D::SimulationJumpTitle, D::EnemyLv25CubeLive,
            D::SuperJumperFictitious, D::EnemyLv26DaDiShuLife, D::EnemyLv34Snow, D::EnemyLv28HatPlayer,
            D::BeanLv28Button, D::EnemyLv30Door, D::EnemyLv30MoveAfterTile, D::EnemyLv30MoveBeforeTile,
            D::BeanLv32StartReverse, D::BeanLv32EndReverse, D::BeanLv34Jump1Tile, D::BeanLv34GiftBox,
            D::BeanLv34FatherChristmaShow, D::BeanLv34FatherChristmaHide, D::EnemyLv37Pan, D::EnemyLv37Door,
            D::EnemyLv40PyramidBack, D::EnemyLv40PyramidRight, D::EnemyLv40PyramidLeft, D::EnemyLv40LeftWall,
            D::EnemyLv40RightWall, D::EnemyLv40_5TileLeft, D::EnemyLv40_5TileRight, D::EnemyLv40_4TileLeft,
            D::EnemyLv40_4TileRight, D::EnemyLv40_3TileLeft, D::EnemyLv40_3TileRight, D::EnemyLv40_2TileLeft,
            D::EnemyLv40_2TileRight, D::BeanLv40ShowButton, D::BeanLv40HideButton, D::EnemyLv42ThreeGlass,
            D::EnemyLv42MonocycleRight, D::EnemyLv42MonocycleLeft, D::BeanLv42ClownDown, D::EnemyLv42Circle,
            D::SimulationAirKillBall, D::BeanLv44_Net, D::BeanLv44_Hand, D::EnemyLv44TriangularLeft,
            D::EnemyLv44TriangularRight, D::EnemyLv44Yellow, D::EnemyLv44_RightBottom, D::EnemyLv44_LeftBottom,
            D::EnemyLv44_RightTop, D::EnemyLv44_LeftTop, D::BeanLv44ShootBall, D::ParticlesLv44Lihua,
            D::Enemy_555_Level48door, D::Enemy_563_Level48Left, D::Enemy_564_Level48Right,
            D::Enemy_565_Level48CenterLeft, D::Enemy_582_Level48CenterRight, D::SecondGroundTile,
            D::Bean_603_Level50_PipeIn, D::Bean_604_Level50_PipeOut, D::Enemy_612_Level50_star,
            D::Enemy_661_Level52_Door3});
    t.Bind(R::NotEnemy,
           {D::EnemyExtendTile1, D::EnemyExtendTile2, D::EnemyExtendTile3, D::EnemyExtendTile4,
            D::EnemyExtendFictitious, D::EnemyCube3, D::EnemyCube6, D::EnemyCube9, D::EnemyLevel23TileDown,
            D::EnemyHalfround, D::TurnTile, D::EnemyLv20RollerLeft, D::EnemyLv20Rollerright, D::EnemySuccessiveJump,
            D::EnemyTileWhite, D::EnemyPokerDoor, D::BeanLv25Accelerate, D::BeanLv25Deceleration,
            D::EnemyLv25SoundRight, D::BackwardQueryLv26shunyiStart, D::BackwardQueryLv26shunyiEnd,
            D::BeanLv28BasketballStandsLeft, D::BeanLv28BasketballStandsRight, D::BeanLv28BasketballStandsCenter,
            D::BeanLv28BouncePlate, D::EnemySimulationDie, D::BeanJump10Tile, D::BeanBack6Tile, D::BeanLv30Cobweb,
            D::BeanLv32Button, D::EnemyLv37GunLun, D::SimulationGoal, D::EnemyLv46TileMoveLeft,
            D::EnemyLv46TileMoveRight, D::EnemyLv46TileMoveForword, D::EnemyLv46TileMoveBack, D::BeanLv48Fly,
            D::BeanDouableJumpTile, D::SecondFloor_589_Level50_Dunzi, D::SecondFloor_590_Level50_Monster,
            D::SecondFloor_591_Level50_ShanziRight, D::SecondFloor_592_Level50_ShanziLeft,
            D::SecondFloor_593_Level50_sanjiao});
    // The mirror of StrikeUnlessJumping: a ball in the air is hit and a rolling one passes.
    t.Bind(R::StrikeWhenJumping,
           {D::EnemyBee, D::EnemyLv25SoundLeft, D::EnemyLv25AirEye, D::EnemyLv26Door, D::EnemyLv26Castle,
            D::EnemyLv26Owl, D::EnemyLv28Doors, D::EnemyLv30WitchRight, D::EnemyLv30SpiderLife, D::EnemyLv30WitchLeft,
            D::EnemyLv32AirWheel, D::EnemyLv34Door1, D::EnemyLv40Door, D::EnemyLv42Door, D::EnemyLv44Scoreboard,
            D::EnemyLv46door, D::EnemyLv46door2, D::Enemy_550_Level48DoorLife, D::Enemy_552_Level48sanjiao,
            D::Enemy_553_Level48xingxing, D::Enemy_600_Level50_Door, D::Enemy_605_Level50_String_3,
            D::Enemy_606_Level50_String_Y, D::Enemy_608_Level50_String_A, D::Enemy_610_Level50_String_S});
    t.Bind(R::HitMargin, {D::Danger, D::Heat, D::BinaryOffset, D::BinaryMiniOffset});
    t.Bind(R::SecondFloorHeat,
           {D::SecondHeat, D::Enemy_596_Level50_Monster, D::Enemy_597_Level50_Dunzi, D::Enemy_598_Level50_ShanziRight,
            D::Enemy_599_Level50_ShanziLeft, D::Enemy_633_Level52_Guiwawa_Right, D::Enemy_635_Level52_Guiwawa_Left,
            D::Enemy_645_Level52_YanjinrenLeft, D::Enemy_649_Level52_Hand_Left, D::Enemy_651_Level52_Hand_Right,
            D::Enemy_653_Level52_Dianju_Left, D::Enemy_655_Level52_Dianju_Right,
            D::Enemy_669_Level52_Nanguaguai_Forword});
    t.Bind(R::Crusher, {D::Crusher, D::CrusherSafe});
    t.Bind(R::Floater, {D::FloaterGround, D::FloaterAir});
    t.Bind(R::Roller, {D::Roller});
    t.Bind(R::TallTree, {D::TallTree, D::TallTreeSlider, D::PalmTree, D::PalmTreeSlider, D::RadioTower, D::EnemyCube5,
                         D::EnemyPokerTree, D::EnemyPokerTreeSlider});
    t.Bind(R::Pillar, {D::Pillar, D::PillarSlider, D::PillarSafe, D::PillarSafeSlider, D::PillarLaser,
                       D::EnemyLeaningGeneralCube3});
    t.Bind(R::FloaterAirFallGround, {D::EnemyFloaterAirFallGround});
    t.Bind(R::ChristmasManRoller, {D::ChristmasManRoller});
    t.Bind(R::Destroy, {D::EnemyDestroy1Left, D::EnemyDestroy1Right, D::EnemyDestroy2Left, D::EnemyDestroy2Right});
    t.Bind(R::Destroy3, {D::EnemyDestroy3});
    t.Bind(R::Bridge, {D::EnemyLv25Brigde});
    t.Bind(R::FallAway, {D::EnemyLv25CubeDie, D::EnemyLv37Forward1Tile, D::EnemyLv37Forward2Tile,
                         D::EnemyLv37Forward3Tile, D::EnemyLv37Forward4Tile, D::EnemyLv37Forward5Tile,
                         D::EnemyLv44FlyLeft, D::EnemyLv44FlyRight});
    t.Bind(R::Wall2, {D::EnemyLv28Wall2});
    t.Bind(R::Lv32Door, {D::EnemyLv32Door});
    t.Bind(R::SecondFloorRollOn,
           {D::Enemy_595_Level50_sanjiao, D::Enemy_629_Level52_Dapao, D::Enemy_631_Level52_Bianfu,
            D::Enemy_637_Level52_Nanguaren_Left, D::Enemy_639_Level52_Nanguaren_Right, D::Enemy_643_Level52_Kulou2,
            D::Enemy_647_Level52_lazhu, D::Enemy_659_Level52_Door2, D::Enemy_663_Level52_Nanguatang,
            D::Enemy_665_Level52_Nanguaguai_Left, D::Enemy_667_Level52_Nanguaguai_Right});
    t.Bind(R::SecondFloorJumpTo, {D::Enemy_641_Level52_Kulou1, D::Enemy_657_Level52_Door1});
    return t;
}

// Built on the first lookup and kept from then on, so a contact check costs an array access and
// not a rebuild of the lists.
const KillTable& Kills() {
    static const KillTable table = MakeKillTable();
    return table;
}

bool TypeValIs(const Tile& tile, V value) {
    return tile.TypeVal == static_cast<int32_t>(value);
}

// Dereferences without a check, so callers test the reference first.
float WorldX(const engine::Ref<engine::Transform>& t) {
    return t->position().x;
}

// Step markers of the failure report.
enum Step : int32_t { PerType = 0, BeamSwitch = 1, SliderTest = 2, FloorTest = 3 };

// One contact check in progress. J tells whether the ball is jumping. step refers to a local of
// ShouldKillBall, so that after an exception the report can still tell how far the test came; the
// object must not outlive that call.
struct KillTest {
    Tile& tile;
    bool J;
    engine::Vector3 ballPos;
    int32_t& step;

    // Closing stage of the rules that hit. It advances the tile's beam, so callers put it last in
    // their && chains: a condition that fails earlier leaves the beam alone. The beam moves on
    // even when the slider test below then misses.
    bool Strike() {
        step = BeamSwitch;
        TileContact::SwitchBeam(tile);
        step = SliderTest;
        // A slider hits where its moving part is, not across its whole cell: with the part at x
        // 2.0, a ball at 2.4 is struck and one at 2.6 is missed. Without an AnimTransform there is
        // nothing to compare, and the tile hits outright.
        if (tile.IsSlider && tile.AnimTransform) {
            return std::fabs(WorldX(tile.AnimTransform) - ballPos.x) <= 0.5f;
        }
        return true;
    }

    // For types that can stand on either floor. On the second floor it answers no hit and leaves
    // the verdict in secondDangerType, which ShouldKillBall reads right after Run; on the ground
    // the caller's condition decides and Strike follows. The stored value stays on the tile, so
    // CanKillBall looks at it in later checks.
    bool SecondFloorOr(TileSecondDangerType onSecondFloor, bool otherwise) {
        if (tile.IsSecondFloor) {
            tile.secondDangerType = onSecondFloor;
            return false;
        }
        return otherwise && Strike();
    }

    // Turns the rule of the used danger type into hit or miss. The type passed in may be the
    // tile's fake one, while the Crusher and Pillar cases also compare tile.dangerType itself.
    bool Run(TileDangerType used) {
        switch (TileContact::RuleOf(used)) {
            case R::StrikeUnlessJumping:
                return !J && Strike();
            case R::Strike:
                return Strike();
            case R::Never:
                return false;
            case R::Unset:
            case R::NotEnemy:
                // Asked every frame the ball rolls over such a tile (a turn's parts): the text is
                // made only for a log that shows it.
                if (GameLog::m_enabled) {
                    GameLog::Log(engine::Format(
                        "Error CEH_UAT - attempt to check enemy hit against non-enemy tile {0} of type {1} and "
                        "anim/enemyType {2}",
                        tile.gameObject() != nullptr ? tile.gameObject()->name : std::string(),
                        tile.PrefabID.ToString(), engine::EnumToString(tile.animType)));
                }
                return false;
            case R::StrikeWhenJumping:
                return J && Strike();
            case R::HitMargin:
                return HitMargin() && Strike();
            case R::SecondFloorHeat:
                return SecondFloorOr(TileSecondDangerType::NotJumpToDeath, !J);
            case R::Crusher:
                // CrusherSafe shares the rule but fails this comparison, so a tile whose own type
                // is CrusherSafe gives no hit.
                return !J && tile.dangerType == D::Crusher && Strike();
            case R::Floater:
                // Hits a jumping ball that is close to the geometry in y: with the geometry at y
                // 10.0, a ball at 10.15 is hit and one at 10.3 is not.
                return J && tile.m_GeoTransform && std::fabs(tile.m_GeoTransform->position().y - ballPos.y) <= 0.2f &&
                       Strike();
            case R::Roller:
                // Strike compares x for sliders alone; here the 0.5 is asked of every roller on
                // the ground floor, and one without an AnimTransform misses.
                return SecondFloorOr(TileSecondDangerType::NotJumpToDeath,
                                     !J && tile.AnimTransform &&
                                         std::fabs(WorldX(tile.AnimTransform) - ballPos.x) <= 0.5f);
            case R::TallTree:
                // A rolling ball goes straight to Strike; a jumping one has to be within 0.2 of
                // the geometry in y as well, so it can clear the rest of the cell.
                if (!J) {
                    return Strike();
                }
                return tile.m_GeoTransform && std::fabs(tile.m_GeoTransform->position().y - ballPos.y) <= 0.2f &&
                       Strike();
            case R::Pillar:
                return Pillar();
            case R::FloaterAirFallGround:
                // Contact gives no hit but changes the tile: one TypeVal is marked as fallen, the
                // others stop being airborne.
                if (TypeValIs(tile, V::EnemyFloaterAirFallGround)) {
                    tile.IsFallen = true;
                } else {
                    tile.IsAirbourne = false;
                }
                return false;
            case R::ChristmasManRoller:
                return !J && tile.AnimTransform && std::fabs(WorldX(tile.AnimTransform) - ballPos.x) <= 0.5f &&
                       Strike();
            case R::Destroy:
                return !J && !TileBallLink::breakEnable && Strike();
            case R::Destroy3:
                // breakEnable spares the ball on the ground floor. On the second floor the flag
                // has no say, and the stored NotJumpToDeath applies.
                return SecondFloorOr(TileSecondDangerType::NotJumpToDeath, !J && !TileBallLink::breakEnable);
            case R::Bridge:
                // Works the other way round from the sliders: close to the root's x is the way
                // across. With the root at x 2.0, a ball at 2.2 passes and one at 2.4 is struck.
                return tile.RootTransform && std::fabs(ballPos.x - tile.RootTransform->localPosition().x) >= 0.3f &&
                       Strike();
            case R::FallAway:
                // No hit comes from here. The tile is marked as fallen, which also makes TryPickup
                // refuse a gem that is not yet scored.
                tile.IsFallen = true;
                return false;
            case R::Wall2:
                // The QueryBackTile that plays a clip sets IsShootBall, so this wall, like the
                // door below, stops being deadly once it has been opened that way.
                return !tile.IsShootBall && Strike();
            case R::Lv32Door:
                return !tile.IsShootBall && !J && Strike();
            case R::SecondFloorRollOn:
                // On the ground this hits rolling and jumping balls alike; on the second floor
                // RollOnDeath likewise asks nothing about jumping.
                return SecondFloorOr(TileSecondDangerType::RollOnDeath, true);
            case R::SecondFloorJumpTo:
                // Jumping is what kills on both floors: J on the ground, the SecondJumping state
                // on the second floor.
                return SecondFloorOr(TileSecondDangerType::JumpToDeath, J);
        }
        return false;
    }

    // For a rolling ball hitMarginY is used if set, otherwise hitMarginX; a tile with neither, or
    // without a RootTransform, counts as hit. With hitMarginY at 0.3, a ball 0.2 away in y is hit
    // and one 0.4 away is missed. EnemyPillarLaser tiles and EnemyPlane additions ignore the
    // margins, and they alone hit a jumping ball.
    bool HitMargin() const {
        if (J) {
            return TypeValIs(tile, V::EnemyPillarLaser) || tile.AdditionPrefabID.prefabName == PrefabName::EnemyPlane;
        }
        bool hit = true;
        if (tile.RootTransform && tile.hitMarginY.has_value()) {
            hit = std::fabs(tile.RootTransform->position().y - ballPos.y) <= *tile.hitMarginY;
        } else if (tile.RootTransform && tile.hitMarginX.has_value()) {
            hit = std::fabs(tile.RootTransform->position().x - ballPos.x) <= *tile.hitMarginX;
        }
        return hit || TypeValIs(tile, V::EnemyPillarLaser) || tile.AdditionPrefabID.prefabName == PrefabName::EnemyPlane;
    }

    // TypeVal is tested before the danger type. EnemyPillar3Safe and EnemyPillar4 strike a jumping
    // ball; EnemyPillar3, EnemyPillar4Safe and EnemyPillarLaser strike a rolling one too; the rest
    // strike a rolling ball unless dangerType is PillarSafe or PillarSafeSlider. Go by these
    // branches rather than by the word Safe in a TypeVal.
    bool Pillar() {
        if (TypeValIs(tile, V::EnemyPillar3Safe) || TypeValIs(tile, V::EnemyPillar4)) {
            return J && Strike();
        }
        if (TypeValIs(tile, V::EnemyPillar3) || TypeValIs(tile, V::EnemyPillar4Safe) ||
            TypeValIs(tile, V::EnemyPillarLaser)) {
            return Strike();
        }
        return !J && tile.dangerType != D::PillarSafe && tile.dangerType != D::PillarSafeSlider && Strike();
    }
};

void PlayBallSound(TileBallSound sound) {
    if (TileBallLink::PlayBallSound) {
        TileBallLink::PlayBallSound(sound);
    }
}

}  // namespace

// A value outside the table, negative ones included, answers NotEnemy, so Run gives no hit for it
// instead of reading past the array.
KillRule TileContact::RuleOf(TileDangerType dangerType) {
    auto i = static_cast<int32_t>(dangerType);
    if (i < 0 || i >= static_cast<int32_t>(kRuled)) {
        return KillRule::NotEnemy;
    }
    return Kills().rules[static_cast<size_t>(i)];
}

// Answers 1 for a type listed once, 0 for one in no list or outside the table, and 2 for one
// listed twice, whose first rule was overwritten.
int32_t TileContact::BindingsOf(TileDangerType dangerType) {
    auto i = static_cast<int32_t>(dangerType);
    if (i < 0 || i >= static_cast<int32_t>(kRuled)) {
        return 0;
    }
    return Kills().bindings[static_cast<size_t>(i)];
}

// Takes the first danger type that is set, in the order fake, second-floor, own, and tests that
// one for Null. A fake type of Null therefore disarms a tile whose own dangerType is still deadly.
bool TileContact::CanKillBall(const Tile& tile) {
    if (tile.fakeDangerType.has_value()) {
        return *tile.fakeDangerType != D::Null;
    }
    if (tile.secondDangerType.has_value()) {
        return *tile.secondDangerType != TileSecondDangerType::Null;
    }
    return tile.dangerType != D::Null;
}

// Works in two stages: the kill rule answers first, then the second-floor and falling corrections
// may overrule it. The order matters, because Run may write the secondDangerType that the second
// stage reads. dangerTypeUsed is filled before the try block, so the failure report can name it.
bool TileContact::ShouldKillBall(Tile& tile, bool ballJumping, engine::Vector3 ballPos,
                                 TileDangerType& dangerTypeUsed) {
    int32_t step = PerType;
    dangerTypeUsed = tile.fakeDangerType.value_or(tile.dangerType);
    try {
        // A hidden tile cannot strike and is marked as fallen instead. CheckTileUnderBall skips
        // hidden tiles before it calls, so this branch is for direct callers.
        if (tile.IsHidden) {
            tile.IsFallen = true;
            return false;
        }
        KillTest test{tile, ballJumping, ballPos, step};
        bool result = test.Run(dangerTypeUsed);
        step = FloorTest;
        // Depth comes from the link and not from ballPos, which served the rule. With no Position
        // hook set, the default z of -0.5 keeps the check on the ground floor.
        engine::Vector3 p = TileBallLink::BallPosition();
        TileBallState state = TileBallLink::State();
        // At this depth secondDangerType replaces the rule's answer, and a tile without one cannot
        // kill. For a second-floor SecondHeat tile Run answers false but stores NotJumpToDeath; at
        // z -7 a ball in SecondFloorRolling is then killed, and one in SecondJumping is not.
        if (p.z <= -6.5f) {
            if (!tile.secondDangerType.has_value()) {
                result = false;
            } else {
                switch (*tile.secondDangerType) {
                    case TileSecondDangerType::RollOnDeath:
                        result = true;
                        break;
                    case TileSecondDangerType::JumpToDeath:
                        result = state == TileBallState::SecondJumping;
                        break;
                    case TileSecondDangerType::NotJumpToDeath:
                        result = state != TileBallState::SecondJumping;
                        break;
                    // Null is no verdict, so the rule's answer stands.
                    case TileSecondDangerType::Null:
                        break;
                }
            }
        } else if (tile.IsSecondFloor && !ballJumping) {
            // The ball is above the second floor's depth and not jumping, so a second-floor tile
            // is marked as fallen here, whatever the rule answered.
            tile.IsFallen = true;
        }
        // While the ball drops between the floors, a hit counts only above z -2.5: at z -2 it
        // stands, at z -4 it is discarded.
        if (state == TileBallState::SecondFloorFallDown) {
            result = result && TileBallLink::BallPosition().z > -2.5f;
        }
        return result;
    } catch (const std::exception& error) {
        // Rethrown with the step reached, which transforms were missing and the state of the run.
        // The type of the first error is lost, but its text closes the message. CheckTileUnderBall
        // catches the result and logs it.
        throw std::runtime_error(engine::Format(
            "===>Tile.ShouldKillBall==>{0}==>AnimTransformNull:{1}==>GeoTransformNull:{2}=>RootTransformNull{3}"
            "==>dangerType:{4}==>worldNum:{5}:percent:{6}==>ifBallKilled:{7}==>{8}",
            step, !tile.AnimTransform, !tile.m_GeoTransform, !tile.RootTransform,
            engine::EnumToString(dangerTypeUsed), GameManagerState::WorldNum,
            TileBallLink::ProgressPercent ? TileBallLink::ProgressPercent() : 0.0f, TileExternals::debugBallKilled,
            error.what()));
    }
}

// A gem vouches for its tile unless it is one of the two floater kinds, and a mobile trigger
// counts only if it is a mover as well.
bool TileContact::IsSafe(const Tile& tile) {
    return tile.type == TileType::Jump || (tile.IsMobileTrigger && tile.IsMover) ||
           (tile.HasPickup && tile.pickupType != TilePickupType::BigFloater &&
            tile.pickupType != TilePickupType::StarFloater);
}

// The first test that applies decides. A Ground tile passes before its danger is looked at, while
// a dangerous slider is judged by its danger type and never reaches the IsSlider answer.
bool TileContact::IsMaybeSafe(const Tile& tile) {
    if (tile.type == TileType::Ground) {
        return true;
    }
    if (tile.IsDangerous) {
        return tile.dangerType == D::FloaterGround || tile.dangerType == D::CrusherSafe;
    }
    if (tile.IsFragile) {
        return tile.groundType == TileGroundType::FragileChecker || tile.groundType == TileGroundType::FragileRow;
    }
    return tile.IsSlider;
}

// Collects the gem if the ball can reach it and answers whether the tile is scored. A scored tile
// answers true at once, so its gem is not taken twice; a fallen tile with an unscored gem answers
// false.
bool TileContact::TryPickup(Tile& tile, bool ballIsRolling, bool ballIsJumping) {
    if (tile.IsScored || tile.IsFallen) {
        return tile.IsScored;
    }
    if (tile.HasPickup) {
        if (CanPickup(tile, ballIsRolling, ballIsJumping)) {
            // For the AnimTypes Pickup and Star this may just start the collect animation without
            // calling ScorePickup, so IsScored can still be false on return.
            Pickup(tile);
        }
        return tile.IsScored;
    }
    if (tile.HasFakePickup) {
        // Steps back by movedOffset, whose y counts rows and x columns: Index (1, 20, 3) with
        // offset x 1 and y 2 leads to (1, 18, 2). The tile there does the collecting and its
        // answer is copied, so both read as scored. If no tile is found, the gem stays unscored.
        mathutils::IntTrio other(tile.Index.x, tile.Index.y - tile.movedOffset.y, tile.Index.z - tile.movedOffset.x);
        Tile* holder = TileExternals::TileAt(other);
        tile.IsScored = holder != nullptr && TryPickup(*holder, ballIsRolling, ballIsJumping);
        engine::Debug::Log(engine::Format("{0} {1} {2}", tile.Index.ToString(), other.ToString(), tile.IsScored));
    }
    return tile.IsScored;
}

// The order of the tests matters: a second-floor tile is settled by the ball's state alone, and a
// PickupAirBig gem by jumping alone, before the depth limit is applied to the rest.
bool TileContact::CanPickup(const Tile& tile, bool ballIsRolling, bool ballIsJumping) {
    if (tile.IsSecondFloor) {
        return TileBallLink::State() == TileBallState::SecondFloorRolling;
    }
    if (tile.animType == TileAnimType::PickupAirBig) {
        return ballIsJumping;
    }
    // Below z -1 the ball is under the ground floor, so the gems handled from here on are out of
    // its reach.
    if (TileBallLink::BallPosition().z < -1.0f) {
        return false;
    }
    if (ballIsRolling && (tile.type == TileType::Ground || tile.type == TileType::Jump)) {
        return true;
    }
    if (!ballIsJumping) {
        return false;
    }
    // A jumping ball takes the gem of an Air tile or a PickupFloater and passes over an ordinary
    // ground gem.
    return tile.type == TileType::Air || tile.animType == TileAnimType::PickupFloater;
}

void TileContact::Pickup(Tile& tile) {
    // Jump and fragile tiles score at once whatever their AnimType, so their animation is not
    // replaced by a collect animation here.
    if (tile.IsJump || tile.IsFragile) {
        tile.ScorePickup();
        return;
    }
    switch (tile.animType) {
        case TileAnimType::Pickup:
            TileAnimator::Alter(tile.Index, TileAnimType::PickupCollect);
            return;
        case TileAnimType::Star:
            TileAnimator::Alter(tile.Index, TileAnimType::StarCollect);
            return;
        case TileAnimType::PickupSlider:
        case TileAnimType::StarSlider:
        case TileAnimType::GroundTileBefore:
        case TileAnimType::GroundTileAfter:
        case TileAnimType::Jump:
        case TileAnimType::MoveJumpLeft:
        case TileAnimType::MoveJumpRight:
        case TileAnimType::GroundTileLeft:
        case TileAnimType::GroundTileRight:
        case TileAnimType::Faller:
            break;
        default:
            // The floating and air gems come here in every run: the text is made only while the
            // log is on, so that collecting one allocates nothing.
            if (GameLog::m_enabled) {
                GameLog::Log(engine::Format("TILE: ERROR: Unhandled Pickup case for tile.AnimType of {0}",
                                            engine::EnumToString(tile.animType)));
            }
            break;
    }
    // Reached by the AnimTypes that break out of the switch, the unhandled ones included, so a gem
    // is scored even when its type was only logged.
    tile.ScorePickup();
}

// Super and successive jump tiles advance their addition, set off a particle effect and play their
// sound, then return: their ground is not switched and no Jump animation is queued. Other tiles
// get just those two.
void TileContact::Jump(Tile& tile) {
    if (tile.IsSuperJump || tile.IsSuccessiveJump) {
        if (tile.IsAdditionSwitchable && tile.tileAdditionSwitch) {
            tile.tileAdditionSwitch->Next();
        }
        if (TileBallLink::Detonate) {
            TileBallLink::Detonate(PrefabName::Particles_PickupBig);
        }
        tile.PlaySound();
        return;
    }
    SwitchGround(tile);
    TileAnimator::Add(tile.Index, TileAnimType::Jump);
}

void TileContact::SwitchBeam(Tile& tile) {
    if (tile.IsBeamSwitchable && tile.tileBeamSwitch) {
        tile.tileBeamSwitch->Next();
    }
}

void TileContact::SwitchGround(Tile& tile) {
    if (tile.IsGroundSwitchable && tile.tileGroundSwitch) {
        tile.tileGroundSwitch->ShowLast();
    }
}

// Clears the lasers of the trigger's colour around and ahead of it. A trigger at row 10, column 2
// with rangeRow 3 covers rows 9 to 12 in columns 1 to 3, and then row 13 in column 2 alone.
void TileContact::HidenMatchTriggerLaser(Tile& tile) {
    if (!TypeValIs(tile, V::TriggerRedLaser) && !TypeValIs(tile, V::TriggerGreenLaser)) {
        return;
    }
    int32_t r = tile.Index.y;
    int32_t c = tile.Index.z;
    int32_t n = tile.rangeRow;
    // These two cells lie inside the loop's area once rangeRow is 1 or more; with rangeRow 0 the
    // loop stops at the row before, and these calls are what reaches them. Visiting a cell twice
    // does no harm, since the same values are written again.
    hidenLaser(tile, r, c - 1, tile.TypeVal);
    hidenLaser(tile, r, c + 1, tile.TypeVal);
    for (int32_t i = -1; i < n; ++i) {
        hidenLaser(tile, r + i, c - 1, tile.TypeVal);
        hidenLaser(tile, r + i, c, tile.TypeVal);
        hidenLaser(tile, r + i, c + 1, tile.TypeVal);
    }
    hidenLaser(tile, r + n, c, tile.TypeVal);
    // CheckTileUnderBall tests this flag, so the trigger does not fire again while the ball stays
    // on it.
    tile.isTrigger = true;
}

void TileContact::hidenLaser(Tile& tile, int32_t _row, int32_t _col, int32_t _tileval) {
    // The area can stick out of the track at its sides or past the segment's ends. Such cells are
    // dropped rather than carried over into the neighbouring segment.
    if (_row < 0 || _row >= TileTrackLink::SegmentRows() || _col < 0 || _col > 4) {
        return;
    }
    int32_t h = 0;
    int32_t v = 0;
    if (_tileval == static_cast<int32_t>(V::TriggerRedLaser)) {
        h = static_cast<int32_t>(V::EnemyRedLaserH);
        v = static_cast<int32_t>(V::EnemyRedLaserV);
    } else if (_tileval == static_cast<int32_t>(V::TriggerGreenLaser)) {
        h = static_cast<int32_t>(V::EnemyGreenLaserH);
        v = static_cast<int32_t>(V::EnemyGreenLaserV);
    } else {
        return;
    }
    Tile* laser = TileExternals::TileAt(mathutils::IntTrio(tile.Index.x, _row, _col));
    // A red trigger clears red lasers, horizontal or vertical, and a green one green lasers;
    // whatever else stands in the area is left alone.
    if (laser == nullptr || (laser->TypeVal != h && laser->TypeVal != v)) {
        return;
    }
    if (laser->m_AdditionTransform) {
        // The addition is moved far out of view instead of being switched off, so its active state
        // does not change.
        laser->m_AdditionTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 10000.0f));
    }
    // Moving the picture does not disarm the tile; this does. With dangerType Null, CanKillBall
    // answers false unless a fake or second-floor danger type is set.
    laser->dangerType = D::Null;
}

// Searches ten rows from the tile's own row onwards, row by row and from column 0, and returns the
// first match: from row 20 it looks at rows 20 to 29. The tile itself can be the answer if it
// carries the wanted value. Null means that none was found.
Tile* TileContact::QueryBackTile(const Tile& tile, int32_t tileID) {
    for (int32_t r = tile.Index.y; r < tile.Index.y + 10; ++r) {
        for (int32_t c = 0; c < 5; ++c) {
            mathutils::IntTrio index(tile.Index.x, r, c);
            if (!TileTrackLink::Valid(index)) {
                continue;
            }
            Tile* found = TileExternals::TileAt(index);
            if (found != nullptr && found->TypeVal == tileID) {
                return found;
            }
        }
    }
    return nullptr;
}

// Plays the clip on all matches of the nearest row that has one, then stops, so a door spread over
// several columns opens as a whole while one further on stays shut.
void TileContact::QueryBackTile(const Tile& tile, int32_t tileID, std::string_view animName) {
    for (int32_t r = tile.Index.y; r < tile.Index.y + 10; ++r) {
        bool matched = false;
        for (int32_t c = 0; c < 5; ++c) {
            mathutils::IntTrio index(tile.Index.x, r, c);
            if (!TileTrackLink::Valid(index)) {
                continue;
            }
            Tile* found = TileExternals::TileAt(index);
            // A tile with the right value but no animation is no match, so it does not end the
            // search.
            if (found == nullptr || found->TypeVal != tileID || !found->newAnimTrasFromAnimation) {
                continue;
            }
            found->newAnimTrasFromAnimation->Play(std::string(animName));
            // Lifts the Wall2 and Lv32Door kill rules for this tile, so the ball can pass.
            found->IsShootBall = true;
            matched = true;
        }
        if (matched) {
            return;
        }
    }
}

// Carries out the two ends of a teleport. The start tile puts the ball into TeleportingStart and
// gives it a target; the end tile finishes the trip, or kills a ball that reaches it in any other
// state than Teleportinging.
void TileContact::QueryEnd(Tile& tile) {
    // Set first, so CheckTileUnderBall does not run this again for the same tile.
    tile.isQuery = true;
    if (TypeValIs(tile, V::BackwardQueryLv26shunyiEnd)) {
        if (TileBallLink::State() == TileBallState::Teleportinging) {
            if (TileBallLink::SetState) {
                TileBallLink::SetState(TileBallState::TeleportingEnd);
            }
        } else if (TileBallLink::KillBall) {
            TileBallLink::KillBall(D::BackwardQueryLv26shunyiEnd, false);
        }
        if (TileBallLink::SoundOn()) {
            PlayBallSound(TileBallSound::TeleportingSound);
        }
    } else if (TypeValIs(tile, V::BackwardQueryLv26shunyiStart)) {
        if (TileBallLink::SetState) {
            TileBallLink::SetState(TileBallState::TeleportingStart);
        }
        float localY = tile.transform() != nullptr ? tile.transform()->localPosition().y : 0.0f;
        // The target lies 5 beyond the tile's local y: a tile at 12 gives 17. A tile without a
        // transform counts as 0 and gives 5.
        TileBallLink::Set(TileBallField::mChangeBallYPostion, localY + 5.0f);
        if (TileBallLink::SoundOn()) {
            PlayBallSound(TileBallSound::TeleportingSound);
        }
    }
    // The tile's own sound comes on top of the teleport sound and is not tied to either TypeVal.
    if (tile.AudioPlayer) {
        tile.PlaySound();
    }
}

void TileContact::AnimateSaveTile() {
    TileAnimator::AddSpecial(TileAnimType::Save);
}

// Handles one contact in two parts, danger first and then the tile's own action. The second part
// runs even if the ball was just killed or the danger test failed. clone is handed on to KillBall
// to tell which ball was hit.
void TileContact::CheckTileUnderBall(Tile* tile, bool clone) {
    if (tile == nullptr) {
        return;
    }
    if (CanKillBall(*tile) && !tile->IsHidden) {
        try {
            TileDangerType used = D::Null;
            if (ShouldKillBall(*tile, TileBallLink::Jumping(), TileBallLink::BallPosition(), used)) {
                // Set before the hook is called, so a later failure report shows that a kill was
                // already decided, even with no KillBall hook in place.
                TileExternals::debugBallKilled = true;
                if (TileBallLink::KillBall) {
                    TileBallLink::KillBall(used, clone);
                }
            }
        } catch (const std::exception& error) {
            // The failure is logged and goes no further, so one broken tile does not stop the
            // caller, and the ball survives this contact.
            engine::Debug::LogError(error.what());
        }
    }
    // The flags isTrigger, isEat and isQuery keep these actions from repeating on later checks of
    // the same tile.
    if (tile->type == TileType::LaserTrigger && !tile->isTrigger) {
        HidenMatchTriggerLaser(*tile);
        tile->SwitchAddition(false);
        if (tile->AudioPlayer) {
            tile->PlaySound();
        }
    } else if (tile->type == TileType::Bean && !tile->isEat) {
        Beans::EatBean(*tile);
    } else if (tile->type == TileType::BackwardQuery && !tile->isQuery) {
        QueryEnd(*tile);
    }
}

}  // namespace game
