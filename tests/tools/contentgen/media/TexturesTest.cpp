/*
 * Checks the textures and the sprite atlas the build generated, loaded through the engine, against
 * the lists they were made from, and then the refusals of the list readers. Colours are read from
 * the JSON text behind a texture, so that pictures swapped for one another can be told apart. The
 * expected world colours are derived again from the colour lists, so these tests need both the
 * build's output and the content folder. Each test that loads resources resets them first.
 */
#include "contentgen/media/Textures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "contentgen/ContentError.h"
#include "contentgen/media/ColourSets.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "tables/BallTables.h"
#include "BuildPaths.h"

namespace contentgen::media {
namespace {

std::filesystem::path ContentDir() {
    const char* root = std::getenv("GAME_DATA_ROOT");
    return (root != nullptr ? std::filesystem::path(root) : std::filesystem::path(GAME_SOURCE_DIR) / "data") /
           "content/media";
}

// The world colour sets as the generator derives them.
std::vector<ColourValues> WorldSets() {
    // The colour lists lie beside the media folder: parent_path turns content/media into content.
    const auto dir = ContentDir().parent_path() / "colours";
    ColourInputs inputs;
    ReadGivenSets(*DataFile::Load(dir / "given.csv"), inputs);
    ReadDerivation(*DataFile::Load(dir / "derivation.csv"), inputs);
    ReadCopies(*DataFile::Load(dir / "copies.csv"), inputs);
    ReadTails(*DataFile::Load(dir / "tails.csv"), inputs);
    return DeriveColourSets(inputs);
}

// The colour the build gave a generated texture.
std::string GeneratedColour(const std::string& path) {
    // A texture's resource also loads as text, which is the JSON it was generated as. A path that
    // does not load gives "no " and the path, a different string for each path, so missing
    // textures do not look like pictures of one colour.
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    return asset == nullptr ? "no " + path : nlohmann::json::parse(asset->text()).value("color", "none");
}

// Every texture of the list, as the build generated it, read through the engine.
TEST(GeneratedTexturesTest, EveryListedTextureLoadsWithItsSize) {
    engine::Resources::ResetForTests();
    const std::vector<ColourValues> sets = WorldSets();
    // The sets are passed along because a row may name a part of the colour set instead of a
    // colour, which then gives each number of its range the colour of its own set.
    const auto textures = ReadTextures(*DataFile::Load(ContentDir() / "textures.csv"), &sets);
    // Eight world lists of 75 are 600 textures; more than that must be listed, so a nearly empty
    // list cannot pass the loop unseen.
    ASSERT_GT(textures.size(), 75u * 8u);
    for (const SolidTexture& texture : textures) {
        const auto loaded = engine::Resources::Load<engine::Texture2D>(texture.path);
        ASSERT_NE(loaded, nullptr) << texture.path;
        EXPECT_EQ(loaded->width(), texture.width) << texture.path;
        EXPECT_EQ(loaded->height(), texture.height) << texture.path;
    }
}

// The paths the code loads by name, and the ends of each numbered family.
TEST(GeneratedTexturesTest, TheNamesTheCodeLoadsResolve) {
    engine::Resources::ResetForTests();
    for (const char* path :
         {"Base/Texture/default_world", "Base/Texture/halloween_world", "Base/Texture/Fragile1",
          "Base/Texture/Background1", "Base/Role/shengjiachong01", "Base/Role/shengjiachong02",
          "Base/Role/jueseqiu_yinxiang2", "Icon/newlevel", "Icon/red_box_close", "Icon/red_box_open",
          "Icon/green_box_close", "Icon/green_box_open", "Icon/blue_box_close", "Icon/blue_box_open", "Icon/frag",
          "Icon/climb_tower", "Leaderboard/default", "Pack/Texture/RewardLevelGuide/RewardGuide1",
          "Pack/Texture/RewardLevelGuide/RewardGuide53", "Base/Texture/World/General0",
          "Base/Texture/World/Background74", "Base/Texture/WorldShow/WorldShow1",
          "Base/Texture/WorldThumbnail/WorldThumbnail53", "UI/Atlas/GameAtlasTexture"}) {
        EXPECT_NE(engine::Resources::Load<engine::Texture2D>(path), nullptr) << path;
    }
}

// The pictures a step swaps to change a look differ: the float ball's theme 58 and 59 bodies, and
// the ball quad's world textures, which the lowest quality shows: each in its world's ball colour,
// so that the cushion's blink through the sets 0 to 6 changes the ball every time.
TEST(GeneratedTexturesTest, TheTexturesAStepSwapsDiffer) {
    engine::Resources::ResetForTests();
    EXPECT_NE(GeneratedColour("Base/Role/shengjiachong01"), GeneratedColour("Base/Role/shengjiachong02"));
    const std::vector<ColourValues> sets = WorldSets();
    ASSERT_EQ(sets.size(), 75u);
    std::set<std::string> blink;
    for (size_t n = 0; n < sets.size(); ++n) {
        const std::string colour = GeneratedColour("Base/Texture/World/BallQuad" + std::to_string(n));
        const auto ball = *PartColour(sets[n], "BallDiffuseColor");
        // Eight hex digits and the closing zero.
        char expected[9];
        // Whole channels from 0 to 255 take two digits each: 255, 128, 0 gives FF8000FF, the last
        // FF being full alpha.
        std::snprintf(expected, sizeof expected, "%02X%02X%02XFF", static_cast<unsigned>(std::lround(ball[0])),
                      static_cast<unsigned>(std::lround(ball[1])), static_cast<unsigned>(std::lround(ball[2])));
        EXPECT_EQ(colour, expected) << "BallQuad" << n;
        // Sets 0 to 6 alone go into the set of colours, which keeps one of each, so seven entries
        // mean that no two of them are equal.
        if (n < 7) {
            blink.insert(colour);
        }
    }
    EXPECT_EQ(blink.size(), 7u);
}

// The families a step chooses one of: the world pictures and thumbnails (or the default picture
// where a world has none), the reward guides of the levels, the backdrops a swipe blends from one
// theme to the next (the midground on the fragile slot), and the recommendation icons.
TEST(GeneratedTexturesTest, EachPictureAStepChoosesBetweenHasItsOwnColour) {
    engine::Resources::ResetForTests();
    // A group of textures that must differ among themselves. A last below first gives no numbered
    // paths, as in the row that lists its icons by name.
    struct Family {
        const char* pattern;  // "{n}" for the number
        int first, last;
        std::vector<std::string> also;
    };
    const std::vector<Family> families = {
        {"Base/Texture/WorldShow/WorldShow{n}", 1, 53, {"Base/Texture/default_world"}},
        {"Base/Texture/WorldThumbnail/WorldThumbnail{n}", 1, 53, {"Base/Texture/default_world"}},
        {"Pack/Texture/RewardLevelGuide/RewardGuide{n}", 1, 53, {}},
        {"Base/Texture/World/Background{n}", 0, 74, {}},
        {"Base/Texture/World/Fragile{n}", 0, 74, {}},
        {"", 0, -1, {"Icon/newlevel", "Icon/red_box_close", "Icon/red_box_open", "Icon/frag", "Icon/climb_tower"}},
    };
    for (const Family& family : families) {
        std::vector<std::string> paths = family.also;
        const std::string pattern = family.pattern;
        for (int n = family.first; n <= family.last; ++n) {
            // The 3 is the length of "{n}": with n = 1, WorldShow{n} becomes WorldShow1. A family
            // without numbers does not get here, so its pattern is not searched.
            paths.push_back(pattern.substr(0, pattern.find("{n}")) + std::to_string(n) +
                            pattern.substr(pattern.find("{n}") + 3));
        }
        // A new map for each family, so a colour may come back in another family.
        std::map<std::string, std::string> byColour;
        for (const std::string& path : paths) {
            // emplace leaves an entry that is already there, so at points to the first path of
            // that colour and the message can name both.
            const auto [at, added] = byColour.emplace(GeneratedColour(path), path);
            EXPECT_TRUE(added) << path << " shows the colour of " << at->second;
        }
    }
    // The sound ball's body texture goes onto a material that is plain white without it.
    EXPECT_NE(GeneratedColour("Base/Role/jueseqiu_yinxiang2"), "FFFFFFFF");
}

TEST(OwnColourTest, IsOpaqueTheSameForANameAndDiffersBetweenNames) {
    EXPECT_EQ(OwnColour("WorldTitle1"), OwnColour("WorldTitle1"));
    std::set<std::string> colours;
    for (const char* name : {"WorldTitle1", "WorldTitle2", "ball_1", "shield_1", "fuhuo", ""}) {
        const std::string colour = OwnColour(name);
        // Two digits each for red, green, blue and alpha; the last two are FF, and the first six
        // may not be plain white.
        EXPECT_EQ(colour.size(), 8u);
        EXPECT_TRUE(colour.ends_with("FF")) << colour;
        EXPECT_NE(colour.substr(0, 6), "FFFFFF");
        colours.insert(colour);
    }
    // Six names, six colours: a shared one would make the set smaller.
    EXPECT_EQ(colours.size(), 6u);
}

TEST(GeneratedTexturesTest, TheAtlasHoldsEverySpriteNameInItsOwnCell) {
    engine::Resources::ResetForTests();
    const auto asset = engine::Resources::Load<engine::TextAsset>(kAtlasPath);
    ASSERT_NE(asset, nullptr);
    const nlohmann::json atlas = nlohmann::json::parse(asset->text());
    EXPECT_EQ(atlas.at("type"), "SpriteAtlas");
    const auto picture = engine::Resources::Load<engine::Texture2D>(atlas.at("texture").get<std::string>());
    ASSERT_NE(picture, nullptr);
    // The picture's cells, each sprite's of a colour of its own.
    const nlohmann::json texture =
        nlohmann::json::parse(engine::Resources::Load<engine::TextAsset>(atlas.at("texture").get<std::string>())->text());
    // The same path that gave the picture also gives its JSON, which holds the side of a square
    // cell and the list of cell colours.
    const int cell = texture.at("cells").at("size");
    const auto& colours = texture.at("cells").at("colors");
    const int perRow = picture->width() / cell;
    std::set<std::string> names;
    std::set<std::pair<int, int>> cells;
    std::map<std::string, std::string> byColour;
    for (const auto& sprite : atlas.at("sprites")) {
        const std::string name = sprite.at("name").get<std::string>();
        names.insert(name);
        const int x = sprite.at("x"), y = sprite.at("y"), w = sprite.at("width"), h = sprite.at("height");
        EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= picture->width() && y + h <= picture->height()) << sprite.dump();
        EXPECT_TRUE(cells.insert({x, y}).second) << sprite.dump();
        // Asserted before the index is worked out below, which holds just for a sprite that fills
        // one cell of the grid.
        ASSERT_TRUE(w == cell && h == cell && x % cell == 0 && y % cell == 0) << sprite.dump();
        // Cells are numbered row by row. With cells of 16 in a picture 64 wide there are 4 to a
        // row, so a sprite at x 32, y 16 has the index 1 * 4 + 2 = 6.
        const size_t index = static_cast<size_t>((y / cell) * perRow + x / cell);
        ASSERT_LT(index, colours.size()) << name;
        const auto [at, added] = byColour.emplace(colours[index].get<std::string>(), name);
        EXPECT_TRUE(added) << name << " shows the colour of " << at->second;
    }
    // Equal sizes mean that no name is in the atlas twice.
    EXPECT_EQ(names.size(), atlas.at("sprites").size());
    // The names looked for come from three places: the sprite list, the ball message table's rows
    // and the names written out here.
    std::vector<std::string> wanted = ReadSpriteNames(*DataFile::Load(ContentDir() / "sprites.csv"));
    const game::BallMessageTable balls;
    for (const game::BallMessageRow* row : balls.GetRows()) {
        wanted.push_back(row->GetCol6());
    }
    for (const char* name : {"WorldTitle1", "WorldTitle53", "ball_1", "shield_1", "fuhuo", "录像01",
                                    "shezhi02_1", "pg_normal_arrive"}) {
        wanted.push_back(name);
    }
    for (const std::string& name : wanted) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
}

TEST(AtlasTest, ANameTwiceIsRefused) {
    EXPECT_THROW(BuildAtlas({"a", "b", "a"}), ContentError);
}

struct BadTextureRow {
    const char* what;
    const char* text;
    bool sprites;
    int32_t line;
    const char* reason;
};

class MalformedTextureRowTest : public ::testing::TestWithParam<BadTextureRow> {};

TEST_P(MalformedTextureRowTest, IsRefusedWithFileLineAndReason) {
    const BadTextureRow& c = GetParam();
    try {
        // Parsing is inside the try as well, so an error raised there is held to the same file,
        // line and reason.
        const auto file = DataFile::Parse(c.text, "textures.csv");
        if (c.sprites) {
            ReadSpriteNames(*file);
        } else {
            ReadTextures(*file);
        }
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "textures.csv");
        EXPECT_EQ(error.line(), c.line);
        EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.reason();
    }
}

#define TEXTURE_HEADER "path,first,last,width,height,colour\n"
INSTANTIATE_TEST_SUITE_P(
    Rows, MalformedTextureRowTest,
    ::testing::Values(
        BadTextureRow{"BadColour", TEXTURE_HEADER "Icon/frag,,,8,8,FFFFFF\n", false, 2, "RRGGBBAA"},
        BadTextureRow{"UnknownSetColour", TEXTURE_HEADER "I/f{n},0,3,8,8,BallColour\n", false, 2, "RRGGBBAA"},
        BadTextureRow{"SetColourWithoutRange", TEXTURE_HEADER "Icon/frag,,,8,8,BallDiffuseColor\n", false, 2,
                      "needs a range"},
        BadTextureRow{"ZeroWidth", TEXTURE_HEADER "Icon/frag,,,0,8,FFFFFFFF\n", false, 2, "pixels"},
        BadTextureRow{"RangeWithoutPlaceholder", TEXTURE_HEADER "Icon/frag,1,3,8,8,FFFFFFFF\n", false, 2, "{n}"},
        BadTextureRow{"PlaceholderWithoutRange", TEXTURE_HEADER "Icon/f{n},,,8,8,FFFFFFFF\n", false, 2, "{n}"},
        BadTextureRow{"BackwardRange", TEXTURE_HEADER "Icon/f{n},3,1,8,8,FFFFFFFF\n", false, 2, "first <= last"},
        BadTextureRow{"OutsideTheFolder", TEXTURE_HEADER "../f,,,8,8,FFFFFFFF\n", false, 2, "resource path"},
        BadTextureRow{"OverlappingRanges", TEXTURE_HEADER "I/f{n},1,3,8,8,FFFFFFFF\nI/f2,,,8,8,FFFFFFFF\n", false,
                      3, "twice"},
        BadTextureRow{"SpriteTwice", "name,first,last\nWorldTitle{n},1,3\nWorldTitle3,,\n", true, 3, "twice"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace contentgen::media
