/*
 * Checks how a number from a level file becomes a tile: which numbers give none, which attributes
 * the others carry, and what the tile stores about its cell. One test runs through a data file of
 * expected outcomes; the rest take single values through Decide or DecideType. Tiles stand on
 * roots lent from a pool, so several tests compare the pool's active count before and after. For
 * crown levels, MakeCrownLevel swaps in a small level table and a list of slots that star and air
 * crown tiles use up in order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "level/LevelExternals.h"
#include "level/tiles/TileDisplay.h"
#include "level/track/ConstructionFixture.h"
#include "tables/ConfigTables.h"
#include "sheetc/SheetCompiler.h"
#include "tables/SheetSource.h"
#include "BuildPaths.h"

namespace game {
namespace {

using testing::ConstructionFixture;

class TileDecisionTest : public ConstructionFixture {
protected:
    // LevelExternals holds a plain pointer to the tables this fixture owns, so it is reset here,
    // before the fixture's members are destroyed.
    void TearDown() override {
        LevelExternals::ResetForTests();
        SheetSource::SetLoader({});
        ConstructionFixture::TearDown();
    }

    // Makes world 1 a crown level (kind 2 in the level table) whose slots the test deals.
    void MakeCrownLevel(std::vector<CrownBoxManager::CrownType> slots) {
        // Answers for the level table alone; any other name gets nullopt. The row is compiled from
        // tab-separated text, and its seventh value, 2, is the kind that makes world 1 a crown
        // level.
        SheetSource::SetLoader([](std::string_view name) -> std::optional<std::vector<uint8_t>> {
            if (name != "Levels_levelTable") {
                return std::nullopt;
            }
            return SheetCompiler::Compile(
                "id:int\tlevel:int\tmusic:int\tlistKind:int\tgems:int\tcrowns:int\tkind:int\tboard:int\n"
                "1\t1\t1\t0\t3\t3\t2\t0\n",
                "Levels_levelTable.txt");
        });
        // Built after the loader is set, so the tables are made with the replacement level table
        // in place.
        tables = std::make_unique<ConfigTables>();
        LevelExternals::SetTablesForTests(tables.get());
        dealt = std::move(slots);
        // Deals the slots in order. The index is set before next moves on, so it names the slot
        // just dealt: with CROWN, NOTHING, BOX the calls give 0, 1 and 2. Once the list is used
        // up, the answer is NOTHING and next stays at the list's size.
        GameManagerState::NextCrownSlot = [this](int32_t& index) {
            index = next;
            return next < static_cast<int32_t>(dealt.size()) ? dealt[static_cast<size_t>(next++)]
                                                             : CrownBoxManager::CrownType::NOTHING;
        };
    }

    // Writes attributes as eight fields separated by spaces, in the column order of the data file.
    // A dash stands for a default, which is Standard for the ground type and Null for the other
    // names, or for a missing animValue. The first field, the type, is written out in full.
    static std::string Text(const LevelConstructor::TileAttributes& a) {
        auto field = [](const std::string& name, const std::string& fallback) {
            return name == fallback ? "-" : name;
        };
        std::ostringstream out;
        out << engine::EnumToString(a.type) << ' ' << field(engine::EnumToString(a.groundType), "Standard")
            << ' ' << field(engine::EnumToString(a.pickupType), "Null") << ' '
            << field(engine::EnumToString(a.dangerType), "Null") << ' '
            << field(engine::EnumToString(a.animType), "Null") << ' '
            << field(engine::EnumToString(a.direction), "Null") << ' '
            << field(engine::EnumToString(a.edge), "Null") << ' '
            << (a.animValue ? std::to_string(static_cast<int32_t>(*a.animValue)) : "-");
        return out.str();
    }

    // Owned here and lent to LevelExternals as a plain pointer, so it has to stay alive until
    // TearDown resets that.
    std::unique_ptr<ConfigTables> tables;
    std::vector<CrownBoxManager::CrownType> dealt;
    // Position of the next slot to deal, and so also the number of slots taken so far.
    int32_t next = 0;
};

// Every number from -1 to 672 against the decision data of the level files' vocabulary.
TEST_F(TileDecisionTest, EveryTileValueHasExactlyOneOutcome) {
    std::ifstream file(std::filesystem::path(GAME_SOURCE_DIR) / "tests/level/track/data/tileDecisions.txt");
    ASSERT_TRUE(file.good());
    std::string line;
    int32_t checked = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        int32_t value = 0;
        std::string kind;
        fields >> value >> kind;
        SCOPED_TRACE(line);
        // Cleared for each value, so a message logged for an earlier number cannot satisfy the
        // check for this one.
        log.Clear();
        const int32_t activeBefore = roots->TotalActive;
        Tile* tile = LevelConstructor::DecideType(value, 0.0f, 0, 0, 0, false);
        ++checked;
        if (kind == "none" || kind == "unfound") {
            EXPECT_EQ(nullptr, tile);
            EXPECT_FALSE(LevelConstructor::AttributesOf(value).has_value());
            // Compares two booleans, so it works both ways: an unfound value must log the error,
            // and a value listed as none must not.
            EXPECT_EQ(kind == "unfound", log.Contains("Error DTY_UFK - unable to find TileVal number '" +
                                                      std::to_string(value) + "'"));
            EXPECT_EQ(activeBefore, roots->TotalActive);  // no root lent for nothing
            continue;
        }
        ASSERT_NE(nullptr, tile);
        std::string rest;
        std::getline(fields, rest);
        std::istringstream parts(rest);
        // Seven fields follow the kind, and an eighth, step, may be absent. Reading past the end
        // of the line leaves step empty, which then means neither hidden nor on the second floor.
        std::string a[7];
        std::string step;
        for (std::string& part : a) {
            parts >> part;
        }
        parts >> step;
        const std::string expected =
            kind + ' ' + a[0] + ' ' + a[1] + ' ' + a[2] + ' ' + a[3] + ' ' + a[4] + ' ' + a[5] + ' ' + a[6];
        EXPECT_EQ(expected, Text(*LevelConstructor::AttributesOf(value)));
        EXPECT_EQ(value, tile->TypeVal);
        EXPECT_EQ(kind, engine::EnumToString(tile->type));
        // The crown variants of a step set the same flag as the plain ones, and a tile with any
        // other step must have the flag off.
        EXPECT_EQ(step == "Hidden" || step == "CrownHidden", tile->IsHidden);
        EXPECT_EQ(step == "SecondFloor" || step == "CrownSecondFloor", tile->IsSecondFloor);
        tile->ResetTile();
    }
    // From -1 to 672 inclusive is 672 + 2 = 674 values, so a line missing from the data file fails
    // the test.
    EXPECT_EQ(674, checked);
}

TEST_F(TileDecisionTest, TheDecisionStoresTheCellsPositionAndTheValuesAttributes) {
    // The arguments after the value are the segment's start, the segment number, the row, the
    // column and the mirror flag. Row 2 from start 40 puts the tile at y 42.5, and column 4 at x
    // 4.5.
    Tile* tile =
        LevelConstructor::DecideType(static_cast<int32_t>(TileVal::SliderLeft), 40.0f, 3, 2, 4, true);
    ASSERT_NE(nullptr, tile);
    EXPECT_EQ(mathutils::IntTrio(3, 2, 4), tile->Index);
    EXPECT_FLOAT_EQ(4.5f, tile->GetPosition().x);
    EXPECT_FLOAT_EQ(42.5f, tile->GetPosition().y);
    EXPECT_EQ(Direction::Left,
              LevelConstructor::AttributesOf(static_cast<int32_t>(TileVal::SliderLeft))->direction);
    EXPECT_TRUE(tile->IsFlipped);  // the mirror flag only reaches the tile
    EXPECT_EQ(LevelConstructor::worldParent.Get(), tile->transform()->parent());
    Tile* red = Decide(TileVal::TriggerRedLaser);
    Tile* green = Decide(TileVal::TriggerGreenLaser);
    // The two laser triggers have equal attributes, so TypeVal is what tells them apart once the
    // tiles are made.
    EXPECT_EQ(Text(*LevelConstructor::AttributesOf(static_cast<int32_t>(TileVal::TriggerRedLaser))),
              Text(*LevelConstructor::AttributesOf(static_cast<int32_t>(TileVal::TriggerGreenLaser))));
    EXPECT_NE(red->TypeVal, green->TypeVal);
}

TEST_F(TileDecisionTest, OuterWallsRecordTheirPositionsOncePerCell) {
    Decide(TileVal::EnemyLv40LeftWall, 5, 0);
    Decide(TileVal::Ground, 5, 1);
    Decide(TileVal::EnemyLv40RightWall, 6, 4);
    // Two walls give two entries; the Ground between them adds none. The first is checked by its
    // column, 0 + 0.5, and the second by its row, 6 + 0.5.
    ASSERT_EQ(2u, GameManagerState::mOutTileDanger.size());
    EXPECT_FLOAT_EQ(0.5f, GameManagerState::mOutTileDanger[0].x);
    EXPECT_FLOAT_EQ(6.5f, GameManagerState::mOutTileDanger[1].y);
}

// A hidden tile is set up in sight, so that its set-up finds its parts, and switched off once
// displayed; a root taken again for a hidden tile is switched on for its set-up too.
TEST_F(TileDecisionTest, AHiddenTileIsSwitchedOffOnceDisplayed) {
    // The first pass ends with the root switched off, so the second covers taking a root that
    // starts out inactive.
    for (int32_t pass = 0; pass < 2; ++pass) {
        Tile* hidden = Decide(TileVal::EnemyLv40DownPillar1, 5, 1);
        ASSERT_NE(nullptr, hidden);
        EXPECT_TRUE(hidden->IsHidden);
        EXPECT_TRUE(hidden->gameObject()->activeSelf()) << "pass " << pass;
        TileDisplay::Display(*hidden);
        EXPECT_TRUE(hidden->IsHidden);
        EXPECT_FALSE(hidden->gameObject()->activeSelf()) << "pass " << pass;
        hidden->IsGeoDisplayed = false;  // the root is taken again for the next pass
    }
}

TEST_F(TileDecisionTest, CrownStarsTakeTheRunsSlotsOnACrownLevel) {
    // Not a crown level: the star tile, no slot taken.
    Tile* plain = Decide(TileVal::PickupStarSliderLeft);
    EXPECT_EQ(TilePickupType::StarSlider, plain->pickupType);
    using C = CrownBoxManager::CrownType;
    // One slot for each of the next five tiles. NOTHING slots count toward the index as well,
    // which is why the crown below has index 3.
    MakeCrownLevel({C::NOTHING, C::NOTHING, C::NOTHING, C::CROWN, C::BOX});
    Tile* slider = Decide(TileVal::PickupStarSliderLeft);
    // An empty slot takes away the pickup alone; the tile still slides, and still to the left.
    EXPECT_EQ(TilePickupType::Null, slider->pickupType);
    EXPECT_EQ(TileAnimType::Slider, slider->animType);
    EXPECT_EQ(Direction::Left, slider->direction);
    Tile* jump = Decide(TileVal::PickupStarJumpLeft);
    EXPECT_EQ(TileType::Jump, jump->type);
    // The jump tile carries no direction, although its value is named for the left.
    EXPECT_EQ(Direction::Null, jump->direction);
    Tile* hidden = Decide(TileVal::EnemyLv40DownPickupStarJump);  // the crown-rule tile is hidden too
    EXPECT_TRUE(hidden->IsHidden);
    Tile* crown = Decide(TileVal::PickupStarGround);
    EXPECT_EQ(TilePickupType::Star, crown->pickupType);
    EXPECT_EQ(3, crown->CrownIndex);
    Tile* secondFloor = Decide(TileVal::Second_Crown);
    // A BOX slot gives the tile its index just as a CROWN slot does.
    EXPECT_EQ(4, secondFloor->CrownIndex);
    EXPECT_TRUE(secondFloor->IsSecondFloor);
    EXPECT_EQ(TilePickupType::Null, Decide(TileVal::PickupStarGround)->pickupType);  // the slots are used up
}

// An air crown on a crown level holds the slot it is dealt, as a star does, and so does not
// score the first star's slot again; elsewhere it is always a crown.
TEST_F(TileDecisionTest, AnAirCrownTakesTheRunsNextSlotOnACrownLevel) {
    EXPECT_EQ(TilePickupType::AirCrown, Decide(TileVal::PickupCrownAirBig)->pickupType);
    using C = CrownBoxManager::CrownType;
    MakeCrownLevel({C::CROWN, C::NOTHING, C::BOX});
    // Star and air crown tiles draw from the same list, so this star takes slot 0 and the two air
    // crowns after it take 1 and 2.
    EXPECT_EQ(0, Decide(TileVal::PickupStarGround)->CrownIndex);
    Tile* empty = Decide(TileVal::PickupCrownAirBig);
    EXPECT_EQ(TilePickupType::Null, empty->pickupType);
    EXPECT_FALSE(empty->HasPickup);
    Tile* box = Decide(TileVal::PickupCrownAirBig);
    EXPECT_EQ(TilePickupType::AirCrown, box->pickupType);
    EXPECT_EQ(2, box->CrownIndex);
    // Three tiles, three slots: the empty one is used up too, and no tile takes more than one.
    EXPECT_EQ(3, next);
}

TEST_F(TileDecisionTest, ACellThatFailsGivesItsRootBackAndTheNextCellIsDecided) {
    // Makes the theme lookup throw while the riser is being set up, after a root has been lent for
    // it.
    TileExternals::CurrentWorldThemeNumber = []() -> int32_t {
        throw engine::InvalidOperationException("theme lookup broken");
    };
    const int32_t activeBefore = roots->TotalActive;
    // The exception does not reach the caller. The cell comes back as null, and the log names the
    // value, the cell and the cause.
    EXPECT_EQ(nullptr, Decide(TileVal::EnemyRiser, 7, 3));
    EXPECT_TRUE(
        log.Contains("Error DTY_UFK - unable to find TileVal number '21' (segment 0, row 7, column 3: theme "
                     "lookup broken)"));
    // Put back before the last Decide, so the Ground tile is decided with the normal lookup.
    TileExternals::CurrentWorldThemeNumber = nullptr;
    EXPECT_EQ(activeBefore, roots->TotalActive);
    // The active count alone could match while a tile still claimed its root, so each slot's tile
    // is checked as well. No other tile has been decided in this test, so none may be in use.
    for (int32_t slot = 0; slot < roots->Size; ++slot) {
        EXPECT_FALSE(roots->Slot(slot)->gameObject()->GetComponent<Tile>()->IsInUse);
    }
    EXPECT_NE(nullptr, Decide(TileVal::Ground));
}

}  // namespace
}  // namespace game
