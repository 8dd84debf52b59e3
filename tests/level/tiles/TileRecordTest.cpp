/*
 * Tests the tile record itself: the values it is constructed with, the properties derived from its
 * flags and index, its printed text, and the name tables of its two large enums. NewTile gives a
 * tile as constructed, while Make also sets it up from a Cell, and that first set-up fills the
 * static audio limiter. The last two tests build objects by component name and from JSON, so they
 * register the tile components before asking for them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TileFixture.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/scene/ComponentFactory.h"
#include "level/tiles/AnimType.h"
#include "level/tiles/DangerType.h"
#include "level/tiles/GemSpawner.h"
#include "level/tiles/TileComponents.h"

namespace game {
namespace {

class TileRecordTest : public TileFixture {};

TEST_F(TileRecordTest, FreshTileIsResetWithItsConstructedDefaults) {
    Tile* tile = NewTile();
    EXPECT_TRUE(tile->IsReset());
    EXPECT_EQ(tile->rangeRow, 4);
    EXPECT_EQ(tile->SecondFloorVector3, engine::Vector3(0.0f, 0.0f, -6.0f));
    EXPECT_FALSE(tile->alternateAnim.IsTrue());
    EXPECT_FALSE(tile->alternateAnim.IsSpecialTrue());
    EXPECT_EQ(tile->dangerType, TileDangerType::Danger);
    EXPECT_TRUE(tile->IsGeoNotDisplayed());
}

TEST_F(TileRecordTest, DerivedPropertiesFollowTheirFlags) {
    Tile* tile = NewTile();
    // IsMobile is derived from the mover flag at the time of asking, so clearing the flag must
    // clear the property as well.
    tile->IsMoverAuto = true;
    EXPECT_TRUE(tile->IsMobile());
    tile->IsMoverAuto = false;
    EXPECT_FALSE(tile->IsMobile());

    // The row lands in Index.y and the tile index in Index.z, while x is written directly and read
    // back as the segment: 7, 3 and 11 give (11, 7, 3).
    tile->SetRowIndex(7);
    tile->SetTileIndex(3);
    tile->Index.x = 11;
    EXPECT_EQ(tile->Index, mathutils::IntTrio(11, 7, 3));
    EXPECT_EQ(tile->SegmentIndex(), 11);
}

// The printed and parsed names are the members in order: a slip in the long lists shows here.
TEST_F(TileRecordTest, DangerAndAnimNamesAreDenseAndInOrder) {
    const auto& danger = engine::EnumNames<TileDangerType>::entries;
    // Value i must sit at position i, so 452 entries run from 0 to 451 and Null comes last. A
    // member added to the enum changes this count and the value of Null below.
    ASSERT_EQ(danger.size(), 452u);
    for (size_t i = 0; i < danger.size(); ++i) {
        ASSERT_EQ(static_cast<size_t>(danger[i].first), i) << danger[i].second;
    }
    EXPECT_EQ(TileDangerTypeName(TileDangerType::Null), "Null");
    EXPECT_EQ(static_cast<int32_t>(TileDangerType::Null), 451);
    EXPECT_EQ(TileDangerTypeName(TileDangerType::EnemyLv20Rollerright), "EnemyLv20Rollerright");

    const auto& anim = engine::EnumNames<TileAnimType>::entries;
    ASSERT_EQ(anim.size(), 467u);
    for (size_t i = 0; i < anim.size(); ++i) {
        ASSERT_EQ(static_cast<size_t>(anim[i].first), i) << anim[i].second;
    }
    EXPECT_EQ(static_cast<int32_t>(TileAnimType::Enemy_669_Level52_Nanguaguai_Forword), 465);
    // 500 lies beyond the 467 named members, and such a value prints as its digits.
    EXPECT_EQ(TileAnimTypeName(static_cast<TileAnimType>(500)), "500");
    EXPECT_EQ(engine::ParseEnum<TileAnimType>("EnemyCubeTurn"), TileAnimType::EnemyCubeTurn);
}

TEST_F(TileRecordTest, FirstSetUpCreatesOneLimiterSlotPerDangerType) {
    // The flag is static and outlives a single tile, so this holds only while no earlier set-up in
    // the process has left it on.
    EXPECT_FALSE(Tile::isAudioLimitInitialised);
    Make(Cell{});
    EXPECT_TRUE(Tile::isAudioLimitInitialised);
    EXPECT_EQ(Tile::currentPlayingAudioSources.size(), 452u);
    EXPECT_EQ(Tile::timePlayLasts.size(), 452u);
    EXPECT_TRUE(log.Contains("TILE Initialising Audio Playing Buffers"));
}

TEST_F(TileRecordTest, TextNamesTemplateRowAndColumn) {
    Cell cell;
    // The three numbers differ so that a mix-up shows: the text takes row 5 and column 3, and the
    // 2 in x must not appear.
    cell.index = mathutils::IntTrio(2, 5, 3);
    Tile* tile = Make(cell);
    tile->CreateTile(PrefabType::Ground, PrefabName::TileX, MaterialName::General, 0.0f);
    EXPECT_EQ(tile->ToString(), "Ground.TileX @ (5, 3)");
    tile->CreateEmptyTile();
    EXPECT_EQ(tile->ToString(), "Null @ (5, 3)");
}

// Pooled roots are built from a template that names the tile, and copied.
TEST_F(TileRecordTest, TemplatesCanCarryATileByName) {
    // Registering twice must do no harm, since more than one test in the same process does it.
    RegisterTileComponents();
    RegisterTileComponents();
    auto* root = engine::GameObject::Create("Root");
    ASSERT_NE(engine::AddComponentByName(root, "Tile"), nullptr);
    // 7 differs from the constructed 4, so the copy can show it only if the field value was
    // carried over.
    root->GetComponent<Tile>()->rangeRow = 7;
    engine::GameObject* copy = engine::Instantiate(root);
    ASSERT_NE(copy->GetComponent<Tile>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Tile>()->rangeRow, 7);
}

// A gem group in object data: the spread from its fields, the four gems linked to objects of
// its own; without a spread field it keeps its default of 5.
TEST_F(TileRecordTest, TemplatesCanCarryAGemSpawnerWithItsGemsAndSpread) {
    RegisterTileComponents();
    struct Case {
        nlohmann::json spawner;
        float spread;
    };
    // Each link names the component, its field and the child object to put there. With four
    // strings to a row, the JSON library keeps the rows as arrays and does not turn them into key
    // and value pairs.
    const nlohmann::json links = {{"", "GemSpawner", "gem1", "a"},
                                  {"", "GemSpawner", "gem2", "b"},
                                  {"", "GemSpawner", "gem3", "c"},
                                  {"", "GemSpawner", "gem4", "d"}};
    const Case cases[] = {{{{"type", "GemSpawner"}, {"fields", {{"spread", 2.5}}}}, 2.5f},
                          {{{"type", "GemSpawner"}}, 5.0f}};
    for (const Case& c : cases) {
        const nlohmann::json json = {
            {"name", "Gems"},
            {"components", {c.spawner, {{"type", "TemplateLinks"}, {"fields", {{"links", links}}}}}},
            {"children", {{{"name", "a"}}, {{"name", "b"}}, {{"name", "c"}}, {{"name", "d"}}}}};
        std::string error;
        const auto node = engine::GameObjectTemplate::ParseNode(json, error);
        // This must stop the test on a parse error, because the node is dereferenced on the next
        // line.
        ASSERT_TRUE(node.has_value()) << error;
        engine::GameObject* gems = engine::GameObjectTemplate("Gems", *node).Instantiate();
        const auto* spawner = gems->GetComponent<GemSpawner>();
        ASSERT_NE(spawner, nullptr);
        EXPECT_FLOAT_EQ(spawner->spread, c.spread);
        engine::Transform* root = gems->transform();
        // The links must resolve to the children of this very instance, so each is compared with
        // what its own root finds by name.
        EXPECT_EQ(spawner->gem1.Get(), root->Find("a"));
        EXPECT_EQ(spawner->gem2.Get(), root->Find("b"));
        EXPECT_EQ(spawner->gem3.Get(), root->Find("c"));
        EXPECT_EQ(spawner->gem4.Get(), root->Find("d"));
    }
}

}  // namespace
}  // namespace game
