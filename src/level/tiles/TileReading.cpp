#include "level/tiles/TileReading.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/EnumNames.h"
#include "foundation/EnumUtils.h"
#include "level/LevelBucket.h"
#include "level/TileVal.h"
#include "foundation/Directions.h"
#include "foundation/GameManagerConstants.h"
#include "level/tiles/ButtonShownTiles.h"
#include "level/tiles/ThemeEnemies.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileContact.h"
#include "level/track/LevelConstructor.h"
#include "level/track/TileDecisionTable.h"

namespace game {
namespace {

using D = TileDangerType;

// The hazards whose reach the sweeps above hold: they stand where they are built, strike their
// own cell or a fixed set around it, and take their templates from any theme.
bool StandingHazard(D danger) {
    switch (danger) {
        case D::Riser:
        case D::Crusher:
        case D::CrusherSafe:
        case D::FloaterGround:
        case D::TallTree:
        case D::PalmTree:
        case D::Spotlight:
        case D::Binary:
        case D::BinaryMini:
        case D::BinaryMiniOffset:
        case D::BinaryOffset:
        case D::Roller:
        case D::Laser:
        case D::RadioTower:
        case D::ShintoUnsafe:
        case D::Turret:
        case D::TurretOffset:
        case D::FloaterAir:
        case D::EnemyFloaterAirFallGround:
        case D::EnemeyLaserBlock:
        case D::PillarLaser:
        case D::Pillar:
        case D::EnemyPoker1:
        case D::EnemyPoker3Left:
        case D::EnemyPoker3Right:
        case D::EnemyTombstone:
        case D::ShintoSafe:
        case D::PillarSafe:
        case D::EnemyPoker2Left:
        case D::EnemyPoker2Right:
        case D::EnemyStakesL:
        case D::EnemyStakesR:
        case D::EnemyGhost:
        case D::EnemyPendulumL:
        case D::EnemyPendulumR:
        case D::CakeManTo3D:
        case D::ChristmasMan3D:
        case D::ChristmasManTo3D:
        case D::ChristmasTreeTo3D:
        case D::EnemyBigJoker:
        case D::EnemyChrisCard_Environmental:
        case D::EnemyChrisCard_Reindeer:
        case D::EnemyChrisCard_SantaClaus:
        case D::EnemyChrisCard_Snowman:
        case D::EnemyChrisCard_Tree:
        case D::EnemyCube1:
        case D::EnemyCube3Pillar:
        case D::EnemyGamePad:
        case D::EnemyGhostL:
        case D::EnemyGhostR:
        case D::EnemyMagicDove:
        case D::EnemyPanda:
        case D::EnemyPlane:
        case D::EnemyPumpkinLantern:
        case D::EnemyRetroSnaker02:
        case D::EnemySkeletonHand:
        case D::EnemySmallJoker:
        case D::EnemySnakerFrontMove:
        case D::EnemySnakerWallLeft:
        case D::EnemySnakerWallRight:
        case D::EnemySoldierLeft:
        case D::EnemySoldierRight:
        case D::EnemyTileBlack:
        case D::EnemyUFO:
        case D::EnemyUmbrellaLeft:
        case D::EnemyUmbrellaRight:
        case D::EnemyVerticalCannon:
        case D::EnemyWitchSoup:
        case D::GiftBallnoon:
        case D::OneBlockInToOffD:
        case D::OneBlockOffToInD:
        case D::RotateChristmasTree:
        case D::SnowMan3D:
        case D::SnowManTo3D:
        case D::TetrisDownOneLine01:
        case D::TetrisDownOneLine02:
        case D::TetrisDownOneLine03:
        case D::TetrisDownOneLine04:
        case D::TetrisDownOneLine05:
        case D::TetrisDownOneLine06:
        case D::TetrisDownOneLine07:
        case D::TetrisDownOneLine08:
        case D::Switcher:
        case D::EnemyRedLaserH:
        case D::EnemyRedLaserV:
        case D::EnemyGreenLaserH:
        case D::EnemyGreenLaserV:
            return true;
        default:
            return false;
    }
}

// The sliding hazards the generator stands over a gap: they keep to their row (the tree and the
// laser burning the lane of their cell too), as the sweep says.
bool SlidingHazard(D danger) {
    return danger == D::RiserSlider || danger == D::PalmTreeSlider || danger == D::SpotlightSlider ||
           danger == D::TallTreeSlider || danger == D::LaserSlider || danger == D::EnemyPokerTreeSlider;
}

// The fragile grounds that fall in sections of their own making: a checker joins none, a row only
// its row-mates, a column only its column-mates. The path check reads each section whole.
bool ApartSection(TileGroundType ground) {
    return ground == TileGroundType::FragileChecker || ground == TileGroundType::FragileRow ||
           ground == TileGroundType::FragileColumn;
}

// Ground whose geometry swings aside, bobs to and fro or leans about its cell while the cell stays
// in the grid, and stands home on it when the ball rolls onto its row (a leaning one is upright from
// four rows ahead): the ball rolls over it as floor.
bool SwingingFloor(TileAnimType anim) {
    return anim == TileAnimType::GroundTileLeft || anim == TileAnimType::GroundTileRight ||
           anim == TileAnimType::GroundTileBefore || anim == TileAnimType::GroundTileAfter ||
           anim == TileAnimType::Rotation;
}

// The rows an enemy-borne jump throws the ball: a super jump's long arc, the fictitious one's
// shorter, a successive chain's four arcs (4, 5, 4, 5) one after another; 0 for any other.
int32_t LongJumpRows(D danger) {
    switch (danger) {
        case D::SuperJumper:
            return GameManagerConstants::SuperJumpDistance;
        case D::SuperJumperFictitious:
            return GameManagerConstants::SuperJumperFictitiousDistance;
        case D::EnemySuccessiveJump:
            return 4 + 5 + 4 + 5;
        default:
            return 0;
    }
}

// The gems that float over their tile, slide along their row or wait in the air for a jumping
// ball: each stands on plain ground as any gem does.
bool MovingOrAirGem(TilePickupType pickup) {
    return pickup == TilePickupType::BigFloater || pickup == TilePickupType::BigSlider ||
           pickup == TilePickupType::AirBig;
}

bool Named(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

bool EdgedOn(TileEdge edge, Direction side) {
    const std::optional<Tile::EdgeSides> sides = Tile::EdgeSidesOf(edge);
    if (!sides) {
        return false;
    }
    switch (side) {
        case Direction::Top:
            return sides->top;
        case Direction::Bottom:
            return sides->bottom;
        case Direction::Left:
            return sides->left;
        case Direction::Right:
            return sides->right;
        default:
            return false;
    }
}

// A tile that joins no neighbour whatever it is: none, a pad, an isolated tile, a switcher.
bool StandsApart(const LevelConstructor::TileAttributes& a) {
    return a.type == TileType::Air || a.type == TileType::Jump || a.type == TileType::SuperJump ||
           a.edge == TileEdge::All || a.dangerType == D::Switcher || LongJumpRows(a.dangerType) > 0;
}

// Whether the tile decision marks the value's tile as standing on the second floor.
bool OnSecondFloor(int32_t value) {
    using Step = TileDecisionRow::Step;
    const TileDecisionRow* found = TileDecisionRow::Find(value);
    return found != nullptr && (found->step == Step::SecondFloor || found->step == Step::CrownSecondFloor);
}

// A crown place, shown from its cell's tile as a gem is: a star on ground, on a pad or a swinging
// pad (a rolling ball takes it as it rolls on, before the pad throws it), on a slider (the ball
// riding the slider takes it), on the second floor's ground, or a crown waiting in the air over
// ground for a jumping ball. The crown rule only decides whether it holds a crown, a box or nothing.
bool CrownPlace(int32_t value, const LevelConstructor::TileAttributes& a) {
    using Step = TileDecisionRow::Step;
    const TileDecisionRow* found = TileDecisionRow::Find(value);
    return found != nullptr && (found->step == Step::Crown || found->step == Step::CrownSecondFloor) &&
           (a.type == TileType::Ground || a.type == TileType::Jump) &&
           (a.pickupType == TilePickupType::Star || a.pickupType == TilePickupType::StarSlider ||
            a.pickupType == TilePickupType::AirCrown) &&
           a.animType == TileAnimType::Null && a.groundType == TileGroundType::Standard && a.dangerType == D::Null;
}

// The second floor's own hazards whose kill up there the sweeps hold: up there each kills a
// rolling ball by the second-floor rule of its type, a wall on its cell, a laser on its raised lane
// before it once it fires, and world 50's rollers along their raised row up to the gap left beside them.
bool StandingUpThere(const std::string& name, const LevelConstructor::TileAttributes& a) {
    return a.type == TileType::Enemy && ((!Named(name, "Level") && (a.dangerType == D::Laser ||
                                                                     a.dangerType == D::EnemyDestroy3)) ||
                                         (Named(name, "Level50") && a.dangerType == D::Roller));
}

// Why the generator leaves a second-floor value out, where the floor is the reason.
std::string SecondFloorReasonOf(const std::string& name, const LevelConstructor::TileAttributes& a) {
    if (StandingUpThere(name, a)) {
        return "";
    }
    if (a.type == TileType::Enemy && a.dangerType == D::EnemyFloaterAirFallGround) {
        return "second floor: a piece with no ground of its own that rises to its raised row as the ball comes and "
               "never kills: whether it carries the ball, only its rise decides, which the path check does not follow";
    }
    if (a.type == TileType::Enemy) {
        return "second floor: a hazard up there kills by its own second-floor rule, which the sweeps do not model";
    }
    return "";
}

// Why the generator leaves a value out: the first rule that holds.
std::string ReasonOf(const std::string& name, const LevelConstructor::TileAttributes& a, TileReading::Kind kind) {
    switch (a.type) {
        case TileType::Mover:
        case TileType::MoverAuto:
            if (kind == TileReading::Kind::Shifting) {
                return "";
            }
            return "a mover joined to its neighbours: it drags every tile joined to it, which needs an authored "
                   "island of its own";
        case TileType::Bean:
            if (Named(name, "BackwardQuery")) {
                return "a slope of world 26's pack: neither path list names a template for it, so no world can "
                       "show it";
            }
            [[fallthrough]];
        case TileType::BackwardQuery:
            return "an event tile: only an authored event level holds it and its partner tiles";
        case TileType::Rotation:
            return "a turning floor: it turns the track, which the straight generated segments cannot hold";
        default:
            break;
    }
    if ((a.animType == TileAnimType::Slider || SwingingFloor(a.animType)) && kind == TileReading::Kind::Floor) {
        return "";
    }
    if (a.animType != TileAnimType::Null) {
        return "a moving floor (slider or shifting tile): it needs the slider rows it moves along";
    }
    if (kind != TileReading::Kind::Floor && kind != TileReading::Kind::Hazard && ApartSection(a.groundType)) {
        return "a fragile section: it falls as one with its neighbours, ahead of the ball too";
    }
    if (MovingOrAirGem(a.pickupType) && kind == TileReading::Kind::Floor) {
        return "";
    }
    if (a.pickupType != TilePickupType::Null && a.pickupType != TilePickupType::Big) {
        return "a star, air or moving pickup: the crown box and the jump arcs decide where they stand";
    }
    // A side pad's geometry swings aside between visits, but stands on its cell as the ball comes
    // onto its row and throws it as any pad does: it is read as a jump.
    if (a.type == TileType::Jump && Named(name, "Lv")) {
        return "an event jump pad: it lands the ball on lanes the path check does not follow";
    }
    if (a.type == TileType::SuperJump) {
        return "a super jump: its long arc needs an authored landing";
    }
    if (kind == TileReading::Kind::Hazard || a.type == TileType::Enemy) {
        if (!TileReading::CanKill(a.dangerType)) {
            return "a harmless or marker enemy: it belongs to the authored scenery of its theme";
        }
        if (Named(name, "Slider")) {
            return "a sliding hazard: it slides across lanes along its slider row";
        }
        if (a.dangerType == D::Roller && Named(name, "Level48")) {
            return "world 48's clock: its danger is a roller's, which kills where its rolling part stands along the "
                   "row, while its routine is a clip window that only shows and hides it: where its clip carries "
                   "that part, and so the cells it sweeps, only the clip (an asset of its template) decides";
        }
        return "its routine moves it, or fires it over cells, in ways the sweeps do not model";
    }
    if (kind == TileReading::Kind::Other) {
        return "read as no tile the path check can follow";
    }
    return "";
}

// The lane of a turn's part in its row: the five parts stand side by side, left to right.
int32_t TurnLane(TileVal value) {
    switch (value) {
        case TileVal::TurnTileLeft2:
            return 0;
        case TileVal::TurnTileLeft1:
            return 1;
        case TileVal::TurnTileCenter:
            return 2;
        case TileVal::TurnTileRight1:
            return 3;
        case TileVal::TurnTileRight2:
            return 4;
        default:
            return -1;
    }
}

TileReading Read(int32_t value) {
    TileReading reading;
    reading.value = value;
    const std::string name = engine::EnumToString(static_cast<TileVal>(value));
    const int32_t mapped = LevelBucket::MapMark(value);
    if (mapped != value) {
        TileReading marked = Read(mapped);
        marked.value = value;
        marked.notPlaceable = "a bucket mark: the generator writes the tile it stands for";
        return marked;
    }
    if (value == static_cast<int32_t>(TileVal::Empty)) {
        reading.kind = TileReading::Kind::Hole;
        return reading;
    }
    if (const int32_t shown = ButtonShownFormOf(value); shown != 0) {
        TileReading hidden = Read(shown);
        hidden.value = value;
        hidden.shownByButton = true;
        // A hidden crown is a crown place as the star it shows is.
        if (!hidden.notPlaceable.empty()) {
            hidden.notPlaceable = "hidden until a show button shows it as another tile, which the generator leaves out: " +
                                  hidden.notPlaceable;
        }
        return hidden;
    }
    const auto attributes = LevelConstructor::AttributesOf(value);
    if (!attributes) {
        reading.notPlaceable = "no tile: the tile decision makes nothing of it (a stamp or marker)";
        return reading;
    }
    const LevelConstructor::TileAttributes& a = *attributes;
    reading.danger = a.dangerType;
    if (const int32_t lane = TurnLane(static_cast<TileVal>(value)); lane >= 0) {
        // A turn's part swings into its lane rows before the ball comes and its kill rule never
        // strikes: the ball rolls over it as floor.
        reading.kind = TileReading::Kind::Floor;
        reading.rowLane = lane;
        return reading;
    }
    // The teleport of world 26's pack, whose fixed pool list lends both: rolling onto the start
    // hides the ball and carries it on; the end kills a ball that comes to it rolling.
    if (value == static_cast<int32_t>(TileVal::BackwardQueryLv26shunyiStart)) {
        reading.kind = TileReading::Kind::Floor;
        reading.passStart = true;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BackwardQueryLv26shunyiEnd)) {
        reading.kind = TileReading::Kind::Hazard;
        return reading;
    }
    reading.secondFloor = OnSecondFloor(value);
    if (value == static_cast<int32_t>(TileVal::Second_EnemyFloaterAirFallGround) ||
        value == static_cast<int32_t>(TileVal::Second_AirFallGround)) {
        // A piece without ground of its own that comes down from the raised height (up on the second
        // floor: rises to it) two rows before the ball and carries the ball that rolls onto it: its
        // kill rule never kills and only sets it on the ground.
        reading.kind = TileReading::Kind::Floor;
        reading.ownCells = true;
        return reading;
    }
    // The pipes up to the second floor and back down, from any theme's pools.
    if (value == static_cast<int32_t>(TileVal::Bean_603_Level50_PipeIn) ||
        value == static_cast<int32_t>(TileVal::Second_Bean_626_Level50_PipeIn)) {
        reading.kind = TileReading::Kind::Floor;
        reading.carryIn = true;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::Bean_604_Level50_PipeOut) ||
        value == static_cast<int32_t>(TileVal::Second_Bean_627_Level50_PipeOut)) {
        reading.kind = TileReading::Kind::Jump;
        reading.carryOut = true;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv32StartReverse) ||
        value == static_cast<int32_t>(TileVal::BeanLv32EndReverse)) {
        // A bean in plain ground: the ball rolls over it, and its steering turns round or back.
        reading.kind = TileReading::Kind::Floor;
        reading.reverses = true;
        reading.edgesStretch = true;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv40ShowButton) ||
        value == static_cast<int32_t>(TileVal::BeanLv40HideButton)) {
        // A button in plain ground: the ball rolls over it; it shows or stops showing the hidden
        // tiles ahead.
        reading.kind = TileReading::Kind::Floor;
        reading.edgesStretch = true;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv25Accelerate)) {
        // A fast strip in plain ground: the ball rolls over it and on at twice its speed (1.6
        // times in two late themes).
        reading.kind = TileReading::Kind::Floor;
        reading.speedFactor = 2.0f;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv25BrigdeUp) ||
        value == static_cast<int32_t>(TileVal::BeanLv25BrigdeDown)) {
        // A bridge's ends in plain ground: the ball rolls up half a unit over the rows between and
        // down again, on the floor all the while (a hole under it still takes it; a jump lands it
        // back on the main floor).
        reading.kind = TileReading::Kind::Floor;
        reading.edgesStretch = true;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv30Cobweb) ||
        value == static_cast<int32_t>(TileVal::BeanLv25Deceleration) ||
        value == static_cast<int32_t>(TileVal::BeanSimulationDeceleration)) {
        // A web or a slow strip in plain ground: the ball rolls over it and is slowed to half,
        // the music's pitch lowered.
        reading.kind = TileReading::Kind::Floor;
        reading.speedFactor = 0.5f;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanJump10Tile)) {
        // Rolled onto, it throws the ball as a super jump does, ten rows on.
        reading.kind = TileReading::Kind::Jump;
        reading.jumpRows = GameManagerConstants::SuperJumper10Tile;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv34Jump1Tile)) {
        // A pad of world 34 whose hop is short: the ball comes down two rows on.
        reading.kind = TileReading::Kind::Jump;
        reading.jumpRows = GameManagerConstants::SmartJumpDistance;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv34FatherChristmaShow) ||
        value == static_cast<int32_t>(TileVal::BeanLv34FatherChristmaHide)) {
        // A bean in plain ground: the ball rolls over it, and shows its gift over it or stops.
        reading.kind = TileReading::Kind::Floor;
        reading.edgesStretch = true;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv34GiftBox)) {
        reading.kind = TileReading::Kind::Floor;
        reading.gift = true;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanBack6Tile)) {
        // Rolled onto, it throws the ball back onto floor it has passed: nothing that kills.
        reading.kind = TileReading::Kind::Floor;
        reading.backJump = true;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanDouableJumpTile)) {
        reading.kind = TileReading::Kind::Hole;
        reading.lift = true;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv48Fly)) {
        // World 48's flight: rolled onto, it lifts the ball, which flies on steering, out of reach
        // of the track, and comes down where its descent ends, as a jump's arc does.
        reading.kind = TileReading::Kind::Jump;
        reading.jumpRows = TileReading::kFlightRows;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv42ClownDown)) {
        // World 42's clown: it rises out of the gap under its row and throws the ball over its
        // own arc.
        reading.kind = TileReading::Kind::Jump;
        reading.jumpRows = TileReading::kClownRows;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::EnemyLv46door2) ||
        value == static_cast<int32_t>(TileVal::EnemyLv46door2MergeBall)) {
        // World 46's clone door and its merge, beans in plain ground: between them the mirrored
        // lane of the ball's must be safe too.
        reading.kind = TileReading::Kind::Floor;
        reading.clonesBall = value == static_cast<int32_t>(TileVal::EnemyLv46door2);
        reading.mergesBall = !reading.clonesBall;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv28BouncePlate)) {
        // World 28's bounce plate throws the ball as a pad does, at the hoop: the stands on the
        // arc's last row shoot it down onto the floor of the row after.
        reading.kind = TileReading::Kind::Jump;
        reading.jumpRows = TileReading::kHoopRows;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv28BasketballStandsLeft) ||
        value == static_cast<int32_t>(TileVal::BeanLv28BasketballStandsCenter) ||
        value == static_cast<int32_t>(TileVal::BeanLv28BasketballStandsRight)) {
        // A hoop's stands: a ball over a lane's middle is shot down onto that lane, one off it
        // falls; the outer ones mark the cell beyond them, off the track.
        reading.kind = TileReading::Kind::Floor;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv28Net) || value == static_cast<int32_t>(TileVal::BeanSimulationNet) ||
        value == static_cast<int32_t>(TileVal::SimulationGoal)) {
        // A net kills a ball that rolls or flies over it, and the goal one that stands on it almost
        // at once, but for one a bounce plate threw: each stands only under a plate's arc, read as the
        // gap that arc flies over.
        reading.kind = TileReading::Kind::Hole;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv28Button)) {
        // World 28's button in plain ground: rolled over, it opens the walls of the first row of
        // them within the ten rows from its own.
        reading.kind = TileReading::Kind::Floor;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv44ShootBall)) {
        // World 44's shot: rolled onto, it doubles the ball's speed for the rest of the run and
        // throws it as a super jump does.
        reading.kind = TileReading::Kind::Jump;
        reading.jumpRows = GameManagerConstants::SuperJumpDistance;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv44_Hand)) {
        // World 44's keeper's hand kills a ball that rolls or flies over it, but for one a super
        // jump threw, which it throws back six rows: it stands only under a shot's arc, that far
        // past the shot's row, read as the gap the arc flies over.
        reading.kind = TileReading::Kind::Hole;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::SimulationAirKillBall)) {
        // Rolled over, it is eaten and does nothing; a jumping ball over it dies on the half of its
        // cell next to a ring or scoreboard on its left, else on its other half. Kept off, as a
        // hazard of its own cell is: it stands beside those, where no arc comes over it.
        reading.kind = TileReading::Kind::Hazard;
        return reading;
    }
    if (value == static_cast<int32_t>(TileVal::BeanLv44_Net)) {
        // World 44's goal net, in plain ground: the ball rolls into it and its sparks fly.
        reading.kind = TileReading::Kind::Floor;
        return reading;
    }
    if (const int32_t rows = LongJumpRows(a.dangerType); rows > 0 && a.type == TileType::Enemy) {
        // Rolled onto, it throws the ball as a pad does, over its own distance.
        reading.kind = TileReading::Kind::Jump;
        reading.jumpRows = rows;
        return reading;
    }
    // Beans in plain ground, read by their own cell. The big one lets the ball break through the
    // destroy tiles for the rest of the run, which a checkpoint's restart ends: a path never counts
    // on it. World 34's snow does nothing to the ball; world 26's fire place's set-up makes its own
    // cell deadly to a rolling ball.
    constexpr std::pair<TileVal, TileReading::Kind> kBeans[] = {{TileVal::EnemyBigBean, TileReading::Kind::Floor},
                                                                {TileVal::EnemySmallBean, TileReading::Kind::Floor},
                                                                {TileVal::EnemyLv34Snow, TileReading::Kind::Floor},
                                                                {TileVal::EnemyLv26FirePlace, TileReading::Kind::Hazard}};
    for (const auto& [bean, kind] : kBeans) {
        if (value == static_cast<int32_t>(bean)) {
            reading.kind = kind;
            reading.themeWorld = ThemeWorldOf(name);
            reading.ownCells = true;
            return reading;
        }
    }
    if (value == static_cast<int32_t>(TileVal::EnemySimulationDie) ||
        value == static_cast<int32_t>(TileVal::SimulationJumpTitle)) {
        reading.notPlaceable = "neither path list names a template for it, so no world can show it";
        return reading;
    }
    if (a.type == TileType::Enemy && (a.dangerType == D::RoadUp || a.dangerType == D::EnemyLv9TakeBack) &&
        a.groundType == TileGroundType::Standard && a.pickupType == TilePickupType::Null) {
        // A piece of road that rises, a tile whose addition draws back: both never kill, and the
        // ball rolls over them.
        reading.kind = TileReading::Kind::Floor;
        reading.themeWorld = ThemeWorldOf(name);
        reading.ownCells = true;
        return reading;
    }
    // A theme's rollers (world 48's clocks, world 50's rollers) kill where their rolling part stands
    // along the row, as every roller does: the common rules read them.
    const bool roller = a.dangerType == D::Roller;
    // An enemy of any name whose routines drive only what it shows, too: it kills on its own cell
    // and on the cells of its footprint and its set-up's marks.
    const bool anyName = !reading.secondFloor && !StandingHazard(a.dangerType) && !SlidingHazard(a.dangerType);
    if (!roller && ReadThemeEnemy(name, a, reading, anyName)) {
        return reading;
    }
    using G = TileGroundType;
    const bool plainGround = PlainGround(a.groundType);
    if (TileReading::CanKill(a.dangerType)) {
        reading.kind = TileReading::Kind::Hazard;
        reading.sweep = HazardReach::Of(a.dangerType);
    } else if (a.type == TileType::Jump && plainGround && a.animType == TileAnimType::Null) {
        reading.kind = TileReading::Kind::Jump;
        reading.pickup = a.pickupType != TilePickupType::Null;
    } else if (a.type == TileType::Ground && (plainGround || ApartSection(a.groundType)) &&
               a.animType == TileAnimType::Null && a.dangerType == D::Null) {
        reading.kind = TileReading::Kind::Floor;
        reading.pickup = a.pickupType != TilePickupType::Null;
        // A sliding gem's tile slides along its row as a sliding floor does.
        reading.slides = a.pickupType == TilePickupType::BigSlider;
    } else if (a.type == TileType::Ground && SwingingFloor(a.animType) && a.groundType == G::Standard &&
               a.pickupType == TilePickupType::Null && a.dangerType == D::Null) {
        reading.kind = TileReading::Kind::Floor;
    } else if (a.type == TileType::Ground && a.animType == TileAnimType::Slider && a.groundType == G::Standard &&
               a.pickupType == TilePickupType::Null) {
        reading.kind = TileReading::Kind::Floor;  // the ball rides the cell it stands in
        reading.slides = true;
    } else if ((a.type == TileType::Mover || a.type == TileType::MoverAuto) && plainGround &&
               a.animType == TileAnimType::Null) {
        reading.kind = TileReading::Kind::Shifting;
        reading.drags = a.edge != TileEdge::All;
    } else if (a.type == TileType::LaserTrigger) {
        reading.kind = TileReading::Kind::Floor;  // a button in the floor: rolling over it turns the lasers off
    }
    reading.slides = reading.slides || (reading.kind == TileReading::Kind::Hazard && SlidingHazard(a.dangerType));
    const bool upThere = reading.secondFloor && StandingUpThere(name, a);
    const bool standing = reading.kind == TileReading::Kind::Hazard &&
                          (StandingHazard(a.dangerType) || SlidingHazard(a.dangerType) || upThere) &&
                          a.type == TileType::Enemy && (plainGround || ApartSection(a.groundType)) &&
                          ((!Named(name, "Lv") && !Named(name, "Level")) || upThere) &&
                          (!Named(name, "Slider") || reading.slides) && (!reading.secondFloor || upThere);
    if (reading.secondFloor && reading.notPlaceable.empty()) {
        reading.notPlaceable = SecondFloorReasonOf(name, a);
    }
    if (!reading.secondFloor && name.rfind("Second", 0) == 0) {
        reading.notPlaceable = "a main-floor tile under a second-floor name: the generator places the tile of its own name";
    }
    if (!standing && reading.notPlaceable.empty()) {
        const std::string reason = ReasonOf(name, a, reading.kind);
        reading.notPlaceable = reason.empty() || !reading.secondFloor ? reason : "second floor: " + reason;
    }
    if (reading.notPlaceable.empty() && (Named(name, "Lv") || Named(name, "Level")) && !upThere &&
        a.animType != TileAnimType::Rotation) {
        reading.notPlaceable = "a theme's own tile: it comes with the partner rows of that world's pack";
    }
    if ((reading.kind == TileReading::Kind::Floor || reading.kind == TileReading::Kind::Jump) && CrownPlace(value, a)) {
        reading.notPlaceable.clear();
        // A sliding star's tile slides along its row as a sliding floor does.
        reading.slides = a.pickupType == TilePickupType::StarSlider;
    }
    return reading;
}

std::vector<TileReading> BuildAll() {
    std::vector<TileReading> all;
    for (int32_t value = 0; value <= static_cast<int32_t>(TileVal::Second_Jump); ++value) {
        if (EnumUtils::CanParseToEnum<TileVal>(value)) {
            all.push_back(Read(value));
        }
    }
    return all;
}

}  // namespace

bool TileReading::CanKill(TileDangerType danger) {
    if (danger == D::Null) {
        return false;
    }
    switch (TileContact::RuleOf(danger)) {
        case KillRule::Unset:
        case KillRule::Never:
        case KillRule::NotEnemy:
            return false;
        default:
            return true;
    }
}

bool TileReading::Joins(int32_t value, int32_t neighbour, Direction side) {
    const int32_t empty = static_cast<int32_t>(TileVal::Empty);
    value = LevelBucket::MapMark(value);
    neighbour = LevelBucket::MapMark(neighbour);
    if (value == empty || neighbour == empty) {
        return false;
    }
    const auto a = LevelConstructor::AttributesOf(value);
    const auto b = LevelConstructor::AttributesOf(neighbour);
    if (!a || !b || StandsApart(*a) || StandsApart(*b) || OnSecondFloor(value) != OnSecondFloor(neighbour)) {
        return false;
    }
    const bool sameRow = side == Direction::Left || side == Direction::Right;
    if (Tile::IsFragileGround(a->groundType) || Tile::IsFragileGround(b->groundType)) {
        return Tile::IsFragileGround(a->groundType) && Tile::IsFragileGround(b->groundType) &&
               LevelConstructor::FragileGroundsJoin(a->groundType, b->groundType, sameRow, !sameRow);
    }
    // A sliding pickup's tile is a slider as well.
    const bool sliderA = a->animType == TileAnimType::Slider || a->pickupType == TilePickupType::BigSlider ||
                         a->pickupType == TilePickupType::StarSlider;
    const bool sliderB = b->animType == TileAnimType::Slider || b->pickupType == TilePickupType::BigSlider ||
                         b->pickupType == TilePickupType::StarSlider;
    if (sliderA || sliderB) {
        return sliderA && sliderB && sameRow;
    }
    return !EdgedOn(a->edge, side) && !EdgedOn(b->edge, Directions::GetFlipped(side));
}

const std::vector<TileReading>& TileReading::All() {
    static const std::vector<TileReading> all = BuildAll();
    return all;
}

const TileReading& TileReading::Of(int32_t value) {
    static const TileReading none = [] {
        TileReading reading;
        reading.value = -1;
        reading.notPlaceable = "no tile value";
        return reading;
    }();
    const std::vector<TileReading>& all = All();
    auto found = std::lower_bound(all.begin(), all.end(), value,
                                  [](const TileReading& r, int32_t v) { return r.value < v; });
    return found != all.end() && found->value == value ? *found : none;
}

}  // namespace game
