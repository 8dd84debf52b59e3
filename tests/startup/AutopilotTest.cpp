#include "startup/Autopilot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/TileVal.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileReading.h"
#include "run/GameInput.h"
#include "startup/AutopilotClone.h"
#include "startup/AutopilotJumps.h"
#include "startup/AutopilotLifts.h"
#include "startup/AutopilotShots.h"

namespace {

using game::Autopilot;
using Cell = Autopilot::Cell;

// Rows written as the pilot sees them, the ball's row first: '.' floor, 'J' jump pad (4 rows),
// 'S' super pad (8 rows), 'X' danger, ' ' hole, '?' something else, 'g' floor with a gem, 'c' floor
// with a crown, 'a' an air crown (one only a jumping ball takes), 'P' pad with a crown.
Autopilot::Rows Sight(const std::vector<std::string>& rows) {
    Autopilot::Rows seen(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t l = 0; l < Autopilot::kLanes; ++l) {
            Autopilot::Sight& s = seen[r][l];
            switch (rows[r][l]) {
                case '.': s.cell = Cell::Floor; break;
                case 'g': s.cell = Cell::Floor; s.gem = true; break;
                case 'c': s.cell = Cell::Floor; s.gem = true; s.crown = true; break;
                case 'a': s.cell = Cell::Floor; s.gem = true; s.crown = true; s.aloft = true; break;
                case 'J': s.cell = Cell::Jump; s.jumpRows = 4; break;
                case 'P': s.cell = Cell::Jump; s.jumpRows = 4; s.crown = true; break;
                case 'S': s.cell = Cell::Jump; s.jumpRows = 8; break;
                case 'X': s.cell = Cell::Danger; break;
                case '?': s.cell = Cell::Other; break;
                default: s.cell = Cell::Hole; break;
            }
        }
    }
    return seen;
}

TEST(AutopilotPlan, SteersOntoThePathThatGetsThrough) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int32_t lane;
        bool landing;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"open floor: keeps its lane", {".....", ".....", "....."}, 2, false, 2},
        {"danger on the next row: one lane aside", {".....", " .X..", "....."}, 2, false, 1},
        {"the near side is a dead end: the far way round",
         {".....", "..X..", ".X X.", ".X X.", "XX..."}, 2, false, 3},
        {"a gap only a pad clears: onto the pad", {".....", ".J...", "     ", "     ", "     ", "....."}, 2, false, 1},
        {"the unknown only when nothing plain is left", {".....", "..?..", "..?.."}, 2, false, 1},
        {"a gem a lane aside is worth no detour", {".....", ".g...", "....."}, 2, false, 2},
        {"a crown a lane aside is worth the detour", {".....", ".c...", "....."}, 2, false, 1},
        {"a crown two lanes aside is worth them", {".....", "c....", "....."}, 2, false, 0},
        {"a crown three lanes aside is not", {".....", ".....", ".c...", "....."}, 4, false, 4},
        {"a crown on a pad a lane aside: onto that pad", {".....", "JJJPJ", "     ", "     ", "     ", "....."}, 2, false, 3},
        {"a crown in the air over a lane's arc: takes off on that lane",
         {".....", "JJJJJ", "     ", "   a ", "     ", "....."}, 2, false, 3},
        {"a crown in the air that no arc comes over is worth no detour", {".....", ".a...", "....."}, 2, false, 2},
        {"a star on the ground under an arc is not taken in the air",
         {".....", "JJJJJ", ".....", "...c.", ".....", "....."}, 2, false, 2},
        {"landing: the lane that goes on, not the nearest", {"..X..", "..X..", "XXX.."}, 2, true, 3},
        {"the super pad clears eight rows",
         {".....", "..S..", "     ", "     ", "     ", "     ", "     ", "     ", "     ", "....."}, 2, false, 2},
        {"about to take off: holds the pad's lane", {"..J..", ".....", "....."}, 2, false, 2},
        {"the track's end in sight, no way through: still off the danger on the next row",
         {".....", "...X.", ".....", "     "}, 3, false, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Autopilot::Plan(Sight(c.rows), c.lane, c.landing), c.expected) << c.what;
    }
}

// A hole three rows ahead: a pilot that reacts at once may change lanes on the last row before
// it, one that reacts late changes on the first row it can, so that its lag does not carry it in.
TEST(AutopilotPlan, APilotSlowToReactSteersAsideOnTheFirstRowItCan) {
    const Autopilot::Rows rows = Sight({".....", ".....", ".....", ".. ..", "....."});
    EXPECT_EQ(Autopilot::Plan(rows, 2, false), 2);
    EXPECT_EQ(Autopilot::Plan(rows, 2, false, 0.12f), 1);
    // Nothing to steer round: it keeps its lane however late it reacts.
    EXPECT_EQ(Autopilot::Plan(Sight({".....", ".....", ".....", "....."}), 2, false, 0.12f), 2);
}

// The sweeps come from the enemies' kinds as shown on their tiles.
class AutopilotSweepTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Engine::Reset(); }
    game::Tile* Enemy(game::TileDangerType kind, game::Direction direction = game::Direction::Right) {
        game::Tile* tile = engine::GameObject::Create("tile")->AddComponent<game::Tile>();
        tile->IsInUse = true;
        tile->type = game::TileType::Enemy;
        tile->dangerType = kind;
        tile->direction = direction;
        return tile;
    }
    static std::string Row(const Autopilot::Rows& rows, size_t row) {
        std::string text;
        for (const Autopilot::Sight& s : rows[row]) {
            text += s.cell == Cell::Danger ? 'X' : s.cell == Cell::Hole ? ' ' : '.';
        }
        return text;
    }
};

TEST_F(AutopilotSweepTest, EachKindEndangersTheCellsItReaches) {
    struct Case {
        const char* what;
        game::TileDangerType kind;
        game::Direction direction;
        std::string rowBefore;  // the row before the enemy's, nearer the ball
        std::string row;        // the enemy's row after the sweeps: the enemy on lane 2, a hole on lane 0
        std::string rowAfter;   // the row after it
    };
    using D = game::TileDangerType;
    const std::vector<Case> cases = {
        {"a hammer strikes two lanes to its side", D::Binary, game::Direction::Left, ".....", " XX..", "....."},
        {"a small hammer one lane", D::BinaryMini, game::Direction::Right, ".....", " .XX.", "....."},
        {"a turret's beam crosses the row to its side", D::Turret, game::Direction::Right, ".....", " .XXX", "....."},
        {"a roller runs its row up to a hole", D::Roller, game::Direction::Null, ".....", " XXXX", "....."},
        {"a standing palm holds its cell", D::PalmTree, game::Direction::Null, ".....", " .X..", "....."},
        {"a laser burns its lane towards the ball", D::Laser, game::Direction::Null, "..X..", " .X..", "....."},
        {"a switcher swings over the lane it faces", D::Switcher, game::Direction::Left, ".....", " XX..", "....."},
        {"a trigger's laser holds its cell", D::EnemyGreenLaserH, game::Direction::Null, ".....", " .X..", "....."},
        {"another kind is kept clear of all round", D::Wyrm, game::Direction::Null, ".XXX.", " XXX.", ".XXX."},
        {"a sliding laser sweeps its row and burns its lane", D::LaserSlider, game::Direction::Left, "..X..", " XXXX", "....."},
        {"a sliding tree as well", D::TallTreeSlider, game::Direction::Right, "..X..", " XXXX", "....."},
        {"an offset small hammer one lane", D::BinaryMiniOffset, game::Direction::Right, ".....", " .XX.", "....."},
        {"an offset turret's beam crosses the row", D::TurretOffset, game::Direction::Left, ".....", " XX..", "....."},
        {"a heat pillar burns its lane towards the ball", D::PillarLaser, game::Direction::Null, "..X..", " .X..", "....."},
        {"an air floater holds its cell", D::FloaterAir, game::Direction::Null, ".....", " .X..", "....."},
    };
    for (const Case& c : cases) {
        Autopilot::Rows rows = Sight({".....", " ....", "....."});
        std::vector<std::array<const game::Tile*, Autopilot::kLanes>> tiles(3);
        tiles[1][2] = Enemy(c.kind, c.direction);
        rows[1][2] = Autopilot::See(tiles[1][2]);
        Autopilot::AddSweeps(tiles, rows);
        EXPECT_EQ(Row(rows, 0), c.rowBefore) << c.what;
        EXPECT_EQ(Row(rows, 1), c.row) << c.what;
        EXPECT_EQ(Row(rows, 2), c.rowAfter) << c.what;
    }
}

// A laser that fired laid its beam's heat on its own cell too, up on the second floor as below:
// it still burns its lane only, and leaves the lanes beside it to roll past on.
TEST_F(AutopilotSweepTest, AFiredLaserStillSweepsAsALaser) {
    for (auto [value, heat] : {std::pair{game::TileVal::SecondFloor_594_Laser, game::TileDangerType::SecondHeat},
                               std::pair{game::TileVal::EnemyLaser, game::TileDangerType::Heat}}) {
        Autopilot::Rows rows = Sight({".....", " ....", "....."});
        std::vector<std::array<const game::Tile*, Autopilot::kLanes>> tiles(3);
        game::Tile* laser = Enemy(heat);
        laser->TypeVal = static_cast<int32_t>(value);
        tiles[1][2] = laser;
        rows[1][2] = Autopilot::See(tiles[1][2]);
        Autopilot::AddSweeps(tiles, rows);
        EXPECT_EQ(Row(rows, 0), "..X..") << engine::EnumToString(value);
        EXPECT_EQ(Row(rows, 1), " .X..") << engine::EnumToString(value);
        EXPECT_EQ(Row(rows, 2), ".....") << engine::EnumToString(value);
    }
}

TEST_F(AutopilotSweepTest, SeesWhatIsShownOnATile) {
    game::Tile* tile = Enemy(game::TileDangerType::Riser);
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Danger);
    tile->type = game::TileType::SuperJump;
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Jump);
    EXPECT_EQ(Autopilot::See(tile).jumpRows, 8);
    tile->type = game::TileType::Jump;
    EXPECT_EQ(Autopilot::See(tile).jumpRows, 4);
    tile->type = game::TileType::Ground;
    tile->HasPickup = true;
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Floor);
    EXPECT_TRUE(Autopilot::See(tile).gem);
    EXPECT_FALSE(Autopilot::See(tile).crown);
    tile->HasStar = true;  // a crown, or a crown level's box
    EXPECT_TRUE(Autopilot::See(tile).crown);
    EXPECT_FALSE(Autopilot::See(tile).aloft);
    const game::TileAnimType shown = tile->animType;
    tile->animType = game::TileAnimType::PickupAirBig;  // an air crown: taken only by a jumping ball
    EXPECT_TRUE(Autopilot::See(tile).crown);
    EXPECT_TRUE(Autopilot::See(tile).aloft);
    tile->animType = shown;
    tile->HasStar = false;
    tile->type = game::TileType::LaserTrigger;
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Floor);  // a button in the floor
    tile->type = game::TileType::Mover;
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Other);
    tile->type = game::TileType::Ground;
    tile->IsMoverAuto = true;  // ground a mover drags along
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Other);
    tile->IsMoved = true;  // where the section came to rest
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Floor);
    tile->SetAsFallen();
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Hole);  // gone from under the ball
    EXPECT_EQ(Autopilot::See(nullptr).cell, Cell::Hole);
}

// World 40's hidden tiles are seen as the player sees them: nothing until shown, then what they show.
TEST_F(AutopilotSweepTest, SeesAHiddenTileAsAHoleUntilItIsShown) {
    using V = game::TileVal;
    struct Case {
        V value;
        game::TileType type;
        game::TileDangerType danger;
        Cell shown;
    };
    for (const Case& c : {Case{V::EnemyLv40DownTile, game::TileType::Ground, game::TileDangerType::Null, Cell::Floor},
                          Case{V::EnemyLv40DownPillar1, game::TileType::Enemy, game::TileDangerType::Pillar, Cell::Danger},
                          Case{V::EnemyLv40DownPickupJump, game::TileType::Jump, game::TileDangerType::Null, Cell::Jump}}) {
        game::Tile* tile = Enemy(c.danger);
        tile->type = c.type;
        tile->TypeVal = static_cast<int32_t>(c.value);
        tile->HideRoot(true);
        EXPECT_EQ(Autopilot::See(tile).cell, Cell::Hole) << engine::EnumToString(c.value);
        tile->HideRoot(false);
        EXPECT_EQ(Autopilot::See(tile).cell, c.shown) << engine::EnumToString(c.value);
    }
}

// A theme's own enemy is kept off on its cell and the cells its set-up marks, read by its value; ground
// marked deadly is kept off wherever the enemy that marked it stands.
TEST_F(AutopilotSweepTest, KeepsOffAThemesOwnEnemyAndTheGroundItsSetUpMarked) {
    Autopilot::Rows rows = Sight({".....", " ....", ".....", "....."});
    std::vector<std::array<const game::Tile*, Autopilot::kLanes>> tiles(4);
    game::Tile* glass = Enemy(game::TileDangerType::EnemyLv42ThreeGlass);
    glass->TypeVal = static_cast<int32_t>(game::TileVal::EnemyLv42ThreeGlass);
    tiles[1][3] = glass;
    rows[1][3] = Autopilot::See(glass);
    Autopilot::AddSweeps(tiles, rows);
    EXPECT_EQ(Row(rows, 0), ".....");
    EXPECT_EQ(Row(rows, 1), " .XXX");  // beside it both ways
    EXPECT_EQ(Row(rows, 2), ".....");
    EXPECT_EQ(Row(rows, 3), "...X.");  // two rows on

    game::Tile* ground = Enemy(game::TileDangerType::Null);
    ground->type = game::TileType::Ground;
    EXPECT_EQ(Autopilot::See(ground).cell, Cell::Floor);
    ground->dangerType = game::TileDangerType::Danger;
    ground->IsDangerous = true;
    EXPECT_EQ(Autopilot::See(ground).cell, Cell::Danger);
    ground->dangerType = game::TileDangerType::Null;
    ground->IsDangerous = false;
    ground->IsSecondFloor = true;
    ground->secondDangerType = game::TileSecondDangerType::RollOnDeath;
    EXPECT_EQ(Autopilot::See(ground, true).cell, Cell::Danger);  // up there it kills by its second-floor danger
    ground->secondDangerType = game::TileSecondDangerType::Null;
    EXPECT_EQ(Autopilot::See(ground, true).cell, Cell::Floor);
}

// A door is rolled through on its own cell while its marks close the lanes beside it.
TEST_F(AutopilotSweepTest, RollsThroughADoorBetweenTheLanesItCloses) {
    for (game::TileVal value : {game::TileVal::EnemyLv37Door, game::TileVal::EnemyLv42Door, game::TileVal::EnemyLv30Door}) {
        Autopilot::Rows rows = Sight({".....", ".....", "....."});
        std::vector<std::array<const game::Tile*, Autopilot::kLanes>> tiles(3);
        game::Tile* door = Enemy(game::TileReading::Of(static_cast<int32_t>(value)).danger);
        door->TypeVal = static_cast<int32_t>(value);
        tiles[1][2] = door;
        rows[1][2] = Autopilot::See(door);
        EXPECT_EQ(rows[1][2].cell, Cell::Floor) << engine::EnumToString(value);
        Autopilot::AddSweeps(tiles, rows);
        EXPECT_EQ(Row(rows, 0), ".....") << engine::EnumToString(value);
        EXPECT_EQ(Row(rows, 1), value == game::TileVal::EnemyLv30Door ? "X...X" : "XX.XX") << engine::EnumToString(value);
        EXPECT_EQ(Row(rows, 2), ".....") << engine::EnumToString(value);
    }
}

// An enemy of any name whose routines only show it is kept off on its own cell, its footprint and
// its set-up's marks, read by its value; a door among them is rolled through.
TEST_F(AutopilotSweepTest, KeepsOffAnEnemyOfAnyNameOnItsFootprintAndMarks) {
    struct Case {
        game::TileVal value;
        std::vector<std::string> rows;  // rows 0..4 after the sweeps, the enemy on row 2, lane 2
    };
    using V = game::TileVal;
    for (const Case& c : {Case{V::LV10FallHammerL, {".....", ".....", ".XX..", ".....", "....."}},  // and the cell it faces
                          Case{V::EnemyCube6, {"..X..", "..X..", ".XXX.", ".....", "....."}},
                          Case{V::EnemyCube4, {".....", ".....", ".XX..", ".X...", "....."}},
                          Case{V::EnemyDoorOpen, {".....", ".....", "X...X", ".X.X.", "....."}}}) {
        const std::string name = engine::EnumToString(c.value);
        Autopilot::Rows rows = Sight({".....", ".....", ".....", ".....", "....."});
        std::vector<std::array<const game::Tile*, Autopilot::kLanes>> tiles(5);
        game::Tile* enemy = Enemy(game::TileReading::Of(static_cast<int32_t>(c.value)).danger);
        enemy->TypeVal = static_cast<int32_t>(c.value);
        tiles[2][2] = enemy;
        rows[2][2] = Autopilot::See(enemy);
        Autopilot::AddSweeps(tiles, rows);
        for (size_t row = 0; row < c.rows.size(); ++row) {
            EXPECT_EQ(Row(rows, row), c.rows[row]) << name << " row " << row;
        }
    }
}

// Enemies and queries that are rolled over are read by their value, as the level generator reads them.
TEST_F(AutopilotSweepTest, ReadsTurnsAndTeleportsByTheirValue) {
    struct Case {
        game::TileType type;
        game::TileVal value;
        Cell cell;
    };
    using V = game::TileVal;
    for (const Case& c : {Case{game::TileType::Enemy, V::TurnTileLeft1, Cell::Floor},
                          Case{game::TileType::Enemy, V::TurnTileCenter, Cell::Floor},
                          Case{game::TileType::Enemy, V::EnemyRiser, Cell::Danger},
                          Case{game::TileType::BackwardQuery, V::BackwardQueryLv26shunyiStart, Cell::Floor},
                          Case{game::TileType::BackwardQuery, V::BackwardQueryLv26shunyiEnd, Cell::Danger}}) {
        game::Tile* tile = Enemy(game::TileDangerType::TurnTile);
        tile->type = c.type;
        tile->TypeVal = static_cast<int32_t>(c.value);
        EXPECT_EQ(Autopilot::See(tile).cell, c.cell) << engine::EnumToString(c.value);
    }
}

// The jumps borne by enemy tiles are pads of their own distance to the pilot, not dangers.
TEST_F(AutopilotSweepTest, SeesTheLongJumpsAsPadsOfTheirOwnRows) {
    using V = game::TileVal;
    struct Case {
        V value;
        game::TileDangerType danger;
        int32_t rows;
    };
    for (const Case& c : {Case{V::EnemySuperJumper, game::TileDangerType::SuperJumper, 8},
                          Case{V::EnemySuperJumperFictitious, game::TileDangerType::SuperJumperFictitious, 6},
                          Case{V::EnemySuccessiveJump, game::TileDangerType::EnemySuccessiveJump, 18}}) {
        game::Tile* tile = Enemy(c.danger);
        tile->TypeVal = static_cast<int32_t>(c.value);
        tile->IsJump = true;
        EXPECT_EQ(Autopilot::See(tile).cell, Cell::Jump) << engine::EnumToString(c.value);
        EXPECT_EQ(Autopilot::See(tile).jumpRows, c.rows) << engine::EnumToString(c.value);
    }
}

// A reversed stretch's beans, world 40's buttons, world 30's webs and world 34's gift beans are rolled
// over (a gift steered for), a flight's bean lifts the ball as a pad of its own
// rows does, and while the steering is reversed the finger goes to the mirror of where the game
// should read it.
TEST_F(AutopilotSweepTest, ReadsTheBeansOfReversingAndFlightAndSteersReversedBetween) {
    game::Tile* tile = Enemy(game::TileDangerType::BeanLv32StartReverse);
    tile->type = game::TileType::Bean;
    tile->TypeVal = static_cast<int32_t>(game::TileVal::BeanLv32StartReverse);
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Floor);
    tile->TypeVal = static_cast<int32_t>(game::TileVal::BeanLv40ShowButton);  // a button is rolled over too
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Floor);
    tile->TypeVal = static_cast<int32_t>(game::TileVal::BeanLv30Cobweb);  // a web only slows the ball
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Floor);
    tile->TypeVal = static_cast<int32_t>(game::TileVal::BeanLv34GiftBox);  // a gift is steered for until taken
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Floor);
    EXPECT_TRUE(Autopilot::See(tile).gem);
    tile->isEat = true;
    EXPECT_FALSE(Autopilot::See(tile).gem);
    tile->isEat = false;
    tile->TypeVal = static_cast<int32_t>(game::TileVal::BeanLv34FatherChristmaShow);
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Floor);
    EXPECT_FALSE(Autopilot::See(tile).gem);
    for (game::TileVal rolled : {game::TileVal::BeanLv25Accelerate, game::TileVal::BeanLv25BrigdeUp}) {
        tile->TypeVal = static_cast<int32_t>(rolled);  // world 25's strips and bridge ends
        EXPECT_EQ(Autopilot::See(tile).cell, Cell::Floor);
    }
    tile->TypeVal = static_cast<int32_t>(game::TileVal::BeanBack6Tile);  // a back jump lands on floor
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Floor);
    EXPECT_TRUE(Autopilot::See(tile).gem);
    tile->isEat = true;  // and its cell holds no ground when the ball comes again
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Hole);
    EXPECT_FALSE(Autopilot::See(tile).gem);
    tile->isEat = false;
    tile->TypeVal = static_cast<int32_t>(game::TileVal::BeanJump10Tile);  // a bean's jump: a pad of its own rows
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Jump);
    EXPECT_EQ(Autopilot::See(tile).jumpRows, 10);
    tile->TypeVal = static_cast<int32_t>(game::TileVal::BeanLv48Fly);  // a flight: a pad of its own rows
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Jump);
    EXPECT_EQ(Autopilot::See(tile).jumpRows, 20);
    tile->TypeVal = static_cast<int32_t>(game::TileVal::BeanLv42ClownDown);  // world 42's clown throws it 6 rows
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Jump);
    EXPECT_EQ(Autopilot::See(tile).jumpRows, 6);
    tile->TypeVal = static_cast<int32_t>(game::TileVal::BeanLv44ShootBall);  // world 44's shot: a super jump
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Jump);
    EXPECT_EQ(Autopilot::See(tile).jumpRows, 8);
    tile->TypeVal = static_cast<int32_t>(game::TileVal::BeanLv44_Net);  // its goal's net is rolled into
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Floor);
    tile->TypeVal = static_cast<int32_t>(game::TileVal::BeanLv28BouncePlate);  // world 28's plate: at the hoop
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Jump);
    EXPECT_EQ(Autopilot::See(tile).jumpRows, 5);
    tile->TypeVal = static_cast<int32_t>(game::TileVal::BeanLv28BasketballStandsCenter);
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Floor);
    tile->TypeVal = static_cast<int32_t>(game::TileVal::BeanLv28Net);  // a net is kept off
    EXPECT_EQ(Autopilot::See(tile).cell, Cell::Other);
    const float width = game::GameInput::screenWidth;
    game::GameInput::m_IsReverse = false;
    EXPECT_FLOAT_EQ(game::Steered(width * 0.25f), width * 0.25f);
    game::GameInput::m_IsReverse = true;
    EXPECT_FLOAT_EQ(game::Steered(width * 0.25f), width * 0.75f);
    game::GameInput::m_IsReverse = false;
}

// A floor of the other floor does not carry the ball; a pipe's entry carries it to its exit, whose
// throw lands it as a pad's does.
TEST_F(AutopilotSweepTest, ReadsTheSecondFloorAndItsPipesFromTheBallsFloor) {
    using V = game::TileVal;
    const auto make = [this](V value, game::TileType type, bool upper) {
        game::Tile* tile = Enemy(game::TileDangerType::Null);
        tile->type = type;
        tile->TypeVal = static_cast<int32_t>(value);
        tile->IsSecondFloor = upper;
        return tile;
    };
    game::Tile* raised = make(V::SecondGroundTile, game::TileType::Ground, true);
    EXPECT_EQ(Autopilot::See(raised, true).cell, Cell::Floor);
    EXPECT_EQ(Autopilot::See(raised, false).cell, Cell::Other);
    EXPECT_EQ(Autopilot::See(make(V::Ground, game::TileType::Ground, false), true).cell, Cell::Other);

    std::vector<std::array<const game::Tile*, Autopilot::kLanes>> tiles(7);
    Autopilot::Rows rows(7);
    for (int32_t lane = 0; lane < Autopilot::kLanes; ++lane) {
        tiles[1][static_cast<size_t>(lane)] = make(V::Bean_603_Level50_PipeIn, game::TileType::Bean, false);
    }
    tiles[5][2] = make(V::Second_Bean_627_Level50_PipeOut, game::TileType::Bean, true);
    for (size_t row = 0; row < tiles.size(); ++row) {
        for (size_t lane = 0; lane < Autopilot::kLanes; ++lane) {
            rows[row][lane] = Autopilot::See(tiles[row][lane], row >= 5);
        }
    }
    EXPECT_EQ(rows[1][0].cell, Cell::Floor);  // until the exit is seen
    Autopilot::SeeCarries(tiles, rows);
    EXPECT_EQ(rows[1][0].cell, Cell::Jump);
    EXPECT_EQ(rows[1][4].jumpRows, 4);
    EXPECT_EQ(rows[5][2].cell, Cell::Jump);
    EXPECT_EQ(rows[5][2].jumpRows, 4);
}

// World 28's gate: the wall a button before it opens is rolled through, seen as the button's
// search finds it (the first row of walls within ten rows of the button), or once it is open; a
// wall no button opens, or a second row of walls, is kept off.
TEST_F(AutopilotSweepTest, SeesTheWallAButtonOpensAsFloor) {
    using V = game::TileVal;
    const auto make = [this](V value, game::TileType type) {
        game::Tile* tile = Enemy(value == V::EnemyLv28Wall2 ? game::TileDangerType::EnemyLv28Wall2
                                                            : game::TileDangerType::BeanLv28Button);
        tile->type = type;
        tile->TypeVal = static_cast<int32_t>(value);
        return tile;
    };
    for (bool button : {true, false}) {
        SCOPED_TRACE(button ? "a button before it" : "no button");
        std::vector<std::array<const game::Tile*, Autopilot::kLanes>> tiles(8);
        Autopilot::Rows rows(8);
        for (int32_t lane = 0; lane < Autopilot::kLanes && button; ++lane) {
            tiles[1][static_cast<size_t>(lane)] = make(V::BeanLv28Button, game::TileType::Bean);
        }
        tiles[3][2] = make(V::EnemyLv28Wall2, game::TileType::Enemy);
        tiles[6][2] = make(V::EnemyLv28Wall2, game::TileType::Enemy);  // the search stops at the first
        for (size_t row = 0; row < tiles.size(); ++row) {
            for (size_t lane = 0; lane < Autopilot::kLanes; ++lane) {
                rows[row][lane] = Autopilot::See(tiles[row][lane]);
            }
        }
        if (button) {
            EXPECT_EQ(rows[1][0].cell, Cell::Floor);
        }
        EXPECT_EQ(rows[3][2].cell, Cell::Danger);
        game::SeeWallsButtonsOpen(tiles, rows);
        EXPECT_EQ(rows[3][2].cell, button ? Cell::Floor : Cell::Danger);
        EXPECT_EQ(rows[6][2].cell, Cell::Danger);
    }
    game::Tile* open = make(V::EnemyLv28Wall2, game::TileType::Enemy);
    open->IsShootBall = true;  // the button opened it
    EXPECT_EQ(Autopilot::See(open).cell, Cell::Floor);
}

// A double-jump bean is a hole to a rolling ball; a pad whose arc flies over one on its lane comes
// down on the second floor, the bean's eight lift rows past the bean's row.
TEST_F(AutopilotSweepTest, SeesAPadOverADoubleJumpBeanLandOnTheSecondFloor) {
    using V = game::TileVal;
    const auto make = [this](V value, game::TileType type) {
        game::Tile* tile = Enemy(game::TileDangerType::Null);
        tile->type = type;
        tile->TypeVal = static_cast<int32_t>(value);
        return tile;
    };
    std::vector<std::array<const game::Tile*, Autopilot::kLanes>> tiles(12);
    Autopilot::Rows rows(12);
    for (int32_t lane = 0; lane < Autopilot::kLanes; ++lane) {
        tiles[1][static_cast<size_t>(lane)] = make(V::Jump, game::TileType::Jump);
    }
    tiles[2][1] = make(V::BeanDouableJumpTile, game::TileType::Bean);
    tiles[3][3] = make(V::BeanDouableJumpTile, game::TileType::Bean);
    for (size_t row = 0; row < tiles.size(); ++row) {
        for (size_t lane = 0; lane < Autopilot::kLanes; ++lane) {
            rows[row][lane] = Autopilot::See(tiles[row][lane]);
        }
    }
    EXPECT_EQ(rows[2][1].cell, Cell::Hole);
    game::SeeLifts(tiles, rows);
    EXPECT_EQ(rows[1][1].jumpRows, 9);  // lifted over row 2
    EXPECT_EQ(rows[1][3].jumpRows, 10);  // lifted over row 3
    EXPECT_EQ(rows[1][2].jumpRows, 4);  // no bean under its arc
    const_cast<game::Tile*>(tiles[2][1])->isEat = true;  // taken: nothing lifts the ball there again
    rows[1][1].jumpRows = 4;
    game::SeeLifts(tiles, rows);
    EXPECT_EQ(rows[1][1].jumpRows, 4);
}

// World 46's clone door: from a door seen ahead (or now, in clone mode) to its merge, the second
// ball rolls on the mirrored lane, so the pilot keeps off a cell whose mirror is a hole or a
// danger, and steers a lane that is safe for both.
TEST_F(AutopilotSweepTest, SteersSoThatTheMirroredBallsLaneIsSafeToo) {
    using V = game::TileVal;
    const auto bean = [this](V value) {
        game::Tile* tile = Enemy(game::TileDangerType::EnemyLv46door2);
        tile->type = game::TileType::Bean;
        tile->TypeVal = static_cast<int32_t>(value);
        return tile;
    };
    struct Case {
        const char* what;
        bool cloneNow;
        int32_t doorRow;   // -1: none
        int32_t mergeRow;  // -1: none
        bool kept;         // the ball's lane 3 is kept off on the next row, whose lane 1 is a hole
    };
    for (const Case& c : {Case{"no clone ball", false, -1, -1, false}, Case{"in clone mode", true, -1, -1, true},
                          Case{"a door under the ball", false, 0, -1, true},
                          Case{"merged on the hole's row", true, -1, 1, false}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::array<const game::Tile*, Autopilot::kLanes>> tiles(6);
        Autopilot::Rows rows = Sight({".....", ". ...", ".....", ".....", ".....", "....."});
        for (size_t lane = 0; lane < Autopilot::kLanes; ++lane) {
            if (c.doorRow >= 0) {
                tiles[static_cast<size_t>(c.doorRow)][lane] = bean(V::EnemyLv46door2);
                EXPECT_EQ(Autopilot::See(tiles[static_cast<size_t>(c.doorRow)][lane]).cell, Cell::Floor);
            }
            if (c.mergeRow >= 0) {
                tiles[static_cast<size_t>(c.mergeRow)][lane] = bean(V::EnemyLv46door2MergeBall);
            }
        }
        game::SeeCloneLanes(tiles, rows, c.cloneNow);
        EXPECT_EQ(Row(rows, 1), c.kept ? ". .X." : ". ...");
        const int32_t to = Autopilot::Plan(rows, 3);
        EXPECT_EQ(to == 3, !c.kept) << "steered to lane " << to;
    }
}

}  // namespace
