// The shared materials of the shipped content: the materials object holds the very material
// objects the generated templates' renderers name, so its shader choice, the world colour sets,
// the menu's blend of two worlds and a fragile tile's active look reach what the run shows.
#include "HeadlessRunFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "ball/Ball.h"
#include "ball/BallBase.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Shader.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Transform.h"
#include "level/GameManagerState.h"
#include "level/tiles/Tile.h"
#include "level/track/LevelDesigner.h"
#include "render/materials/MaterialManagerFields.h"

namespace startup_tests {
namespace {

using game::MaterialManager;
using MN = game::MaterialName;

std::shared_ptr<engine::Material> Entry(MN name) {
    return MaterialManager::Materials().ContainsKey(name) ? MaterialManager::Materials()[name].Value() : nullptr;
}

std::string ShaderOf(MN name) {
    const auto material = Entry(name);
    return material != nullptr && material->shader != nullptr ? material->shader->name() : std::string("(none)");
}

// Each shown tile of the grid from a few rows behind the ball on.
void ForEachShownTile(const std::function<void(const game::Tile&)>& visit) {
    const game::TileGrid& grid = game::GameManagerState::TileBoard;
    for (int32_t row = std::max(grid.FirstRow(), GameManager::BallRowNum() - 3); row < grid.GetEndRow(); ++row) {
        for (int32_t lane = 0; lane < 5; ++lane) {
            const game::Tile* tile = grid.Get(row, lane);
            if (tile != nullptr && tile->IsInUse && tile->IsGeoDisplayed && tile->m_GeoTransform) {
                visit(*tile);
            }
        }
    }
}

const engine::Renderer* GroundRenderer(const game::Tile& tile) {
    return tile.m_GeoTransform->gameObject()->GetComponent<engine::Renderer>();
}

// Renderers below the shown tiles' roots that show the material.
int32_t TileRenderersShowing(const std::shared_ptr<engine::Material>& material) {
    int32_t count = 0;
    ForEachShownTile([&](const game::Tile& tile) {
        if (!tile.RootTransform) {
            return;
        }
        for (engine::Transform* node : tile.RootTransform->Walk(true)) {
            for (const engine::Renderer* renderer : node->gameObject()->GetComponents<engine::Renderer>()) {
                count += renderer->sharedMaterial() == material ? 1 : 0;
            }
        }
    });
    return count;
}

// Renderers of the shown one of the two scenes (the menu's, the run's) that show the material,
// hidden parts included: the scene switcher hides the whole menu scene for a run.
int32_t SceneRenderersShowing(const std::shared_ptr<engine::Material>& material) {
    int32_t count = 0;
    for (const engine::Renderer* renderer : engine::FindObjectsOfType<engine::Renderer>(true)) {
        const engine::GameObject* root = renderer->transform()->root()->gameObject();
        const bool scene = root->name == "MenuScene" || root->name == "MainScene";
        count += scene && root->activeSelf() && renderer->sharedMaterial() == material ? 1 : 0;
    }
    return count;
}

}  // namespace

// The menu shows its backdrop, the world's overlay tint and the reveal band; a run its own
// backdrop, the HUD's progress text, its plate, its press frames and the ball-fly picture, with
// the menu scene hidden.
TEST_F(HeadlessRunTest, TheMenuAndTheRunEachShowTheirBackdropOverlayAndHudMaterials) {
    ASSERT_TRUE(InMenu());
    struct Case {
        MN name;
        int32_t menu;  // renderers in the menu
        int32_t run;   // in a run of a level without crowns
    };
    // The crown-level icons fade on copies of the HUD material of their own, so in a run the
    // progress text alone shares it; the foreground is the pause button's two frames and the
    // ball-fly picture.
    const Case cases[] = {
        {MN::Background, 1, 1},      {MN::MenuOverlay, 1, 0},   {MN::NextWorldReveal, 1, 0},
        {MN::InGameHud, 0, 1},       {MN::HudBackground, 0, 1}, {MN::HudForeground, 0, 3},
    };
    const auto check = [&cases](bool inRun) {
        for (const Case& c : cases) {
            EXPECT_EQ(SceneRenderersShowing(Entry(c.name)), inRun ? c.run : c.menu)
                << engine::EnumToString(c.name) << (inRun ? " in a run" : " in the menu");
        }
    };
    check(false);
    PlayLevel(2);
    ASSERT_TRUE(GameManager::GameStarted);
    check(true);
    LeaveLevel();
    check(false);
}

// Set-up fills every dictionary entry but LaserSafe with the material its asset path loads, and
// a run's ground tiles show the very object of their entry.
TEST_F(HeadlessRunTest, TheMaterialsObjectHoldsTheMaterialsTheTilesShow) {
    ASSERT_TRUE(InMenu());
    ASSERT_TRUE(MaterialManager::isSetup);
    for (int32_t n = 0; n <= static_cast<int32_t>(MN::DisplayDefaultBall); ++n) {
        const auto name = static_cast<MN>(n);
        SCOPED_TRACE(engine::EnumToString(name));
        if (name == MN::LaserSafe) {
            EXPECT_FALSE(MaterialManager::Materials().ContainsKey(name));
            continue;
        }
        ASSERT_NE(Entry(name), nullptr);
        EXPECT_EQ(Entry(name),
                  engine::Resources::Load<engine::Material>(game::MaterialManagerFields::MaterialPath(name)));
    }
    EXPECT_EQ(MaterialManager::backgroundShader.Normal, engine::Shader::Find("Track/BackgroundNormal"));
    EXPECT_EQ(MaterialManager::midgroundShader.Alternate, engine::Shader::Find("Track/MidgroundLerped"));

    PlayLevel(2);
    ASSERT_TRUE(GameManager::GameStarted);
    run->StepUntil([] { return false; }, 30);
    int32_t shown = 0;
    ForEachShownTile([&](const game::Tile& tile) {
        const engine::Renderer* renderer = GroundRenderer(tile);
        if (renderer == nullptr || tile.IsActivated) {
            return;
        }
        ++shown;
        EXPECT_EQ(renderer->sharedMaterial(), Entry(tile.MaterialName)) << tile.ToString();
    });
    EXPECT_GT(shown, 20);
    LeaveLevel();
}

// The shader table by quality, on the shared materials, as a quality change sets it.
TEST_F(HeadlessRunTest, AQualityChangeSetsTheShadersOfItsQualityOnTheSharedMaterials) {
    ASSERT_TRUE(InMenu());
    const game::DeviceQuality before = game::DeviceQualityChecker::GetDeviceQuality();
    struct Case {
        game::DeviceQuality quality;
        std::vector<std::pair<MN, std::string>> shaders;
    };
    const Case cases[] = {
        {game::DeviceQuality::Pour,
         {{MN::Pickup, "Track/Unlit"},
          {MN::Enemy, "Track/Unlit"},
          {MN::Fragile, "Track/Unlit"},
          {MN::FragileActive, "Track/Unlit"},
          {MN::Finish, "Track/Unlit"},
          {MN::BallInner, "Track/BasicBallInner"},
          {MN::BallQuad, "Track/UnlitBallQuad"},
          {MN::Ball, game::MaterialManagerFields::kLitBallGeoShader},  // left as the last lit quality set it
          {MN::General, "Track/General"}}},
        {game::DeviceQuality::Low,
         {{MN::Enemy, "Track/LitEnemy"},
          {MN::Pickup, "Track/LitPickup"},
          {MN::Fragile, "Track/Transparent"},
          {MN::FragileActive, "Track/Unlit"},
          {MN::Finish, "Track/Transparent"},
          {MN::BallInner, "Track/BasicBallInner"},
          {MN::Ball, game::MaterialManagerFields::kLitBallGeoShader},
          {MN::BallQuad, "Track/UnlitBallQuad"}}},
        {game::DeviceQuality::High,
         {{MN::Enemy, "Track/LitEnemy"},
          {MN::Fragile, "Track/Transparent"},
          {MN::FragileActive, "Track/Unlit"},
          {MN::Finish, "Track/Transparent"},
          {MN::BallInner, "Track/FullBallInner"},
          {MN::Pickup, "Track/FullPickup"},
          {MN::Ball, game::MaterialManagerFields::kLitBallGeoShader}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.quality));
        game::DeviceQualityUtil::SetDefaultQuality(c.quality);
        ASSERT_EQ(game::DeviceQualityChecker::GetDeviceQuality(), c.quality);
        MaterialManager::ResetByQuality();
        for (const auto& [name, shader] : c.shaders) {
            EXPECT_EQ(ShaderOf(name), shader) << engine::EnumToString(name);
        }
    }
    EXPECT_FLOAT_EQ(Entry(MN::Pickup)->GetFloat(MaterialManager::kGloss), MaterialManager::pickupGloss);
    game::DeviceQualityUtil::SetDefaultQuality(before);
    MaterialManager::ResetByQuality();
}

// A run of a later world shows that world's colours and textures on its tiles, its ball, its
// backdrop, its sky and its HUD.
TEST_F(HeadlessRunTest, AWorldsColourSetReachesTheTilesAndTheBallOfItsRun) {
    ASSERT_TRUE(InMenu());
    ASSERT_FALSE(game::DeviceQualityChecker::QualityIsPour());
    constexpr int32_t kLevel = 6;
    PlayLevel(kLevel);
    ASSERT_TRUE(GameManager::GameStarted);
    run->StepUntil([] { return false; }, 10);
    const int32_t theme = game::LevelDesigner::CurrentWorldThemeIndex();
    ASSERT_EQ(theme, game::LevelDesigner::GetStartingThemeIndexFor(kLevel - 1));
    ASSERT_NE(theme, 0);
    const game::WorldColorSet& set = MaterialManager::colorSets()[static_cast<size_t>(theme)];
    const auto enemy = Entry(MN::Enemy);
    EXPECT_EQ(enemy->GetColor(MaterialManager::kColor), set.EnemyColor->color);
    EXPECT_FLOAT_EQ(enemy->GetFloat(MaterialManager::kGloss), set.Gloss);
    EXPECT_GT(TileRenderersShowing(enemy), 0);
    const auto general = Entry(MN::General);
    ASSERT_NE(general->mainTexture(), nullptr);
    EXPECT_EQ(general->mainTexture(), MaterialManager::WorldTextureSet(theme).Get(MN::General));
    EXPECT_NE(general->mainTexture(), MaterialManager::WorldTextureSet(0).Get(MN::General));
    EXPECT_GT(TileRenderersShowing(general), 0);

    // The run's camera is the main one: the set's sky is on it. Its backdrop shows the world's
    // picture, and the HUD's text and material the set's score colour.
    GameManager* manager = GameManager::thisScript.Get();
    ASSERT_NE(manager, nullptr);
    engine::Camera* camera = manager->m_mainCamera.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(engine::Camera::main(), camera);
    EXPECT_EQ(camera->backgroundColor, set.BackgroundColor->color);
    const engine::Renderer* backdrop = manager->background->gameObject()->GetComponent<engine::Renderer>();
    ASSERT_NE(backdrop, nullptr);
    ASSERT_EQ(backdrop->sharedMaterial(), Entry(MN::Background));
    EXPECT_EQ(backdrop->sharedMaterial()->mainTexture(), MaterialManager::WorldTextureSet(theme).Get(MN::Background));
    EXPECT_EQ(manager->scoreText->gameObject()->GetComponent<engine::TextMesh>()->color, set.ScoreColor->color);
    EXPECT_EQ(Entry(MN::InGameHud)->GetColor(MaterialManager::kColor), set.ScoreColor->color);

    // The ball's shown geometry shares the ball material: the set's colour and the shield's blink
    // show on it, and the clone ball takes its translucent look from a copy.
    game::Ball* ball = GameManager::theBall();
    ASSERT_NE(ball, nullptr);
    engine::GameObject* poly = ball->Behaviour()->Poly();
    ASSERT_NE(poly, nullptr);
    const engine::Renderer* renderer = poly->GetComponent<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    const auto shared = Entry(MN::Ball);
    ASSERT_EQ(renderer->sharedMaterial(), shared);
    EXPECT_EQ(shared->GetColor(MaterialManager::kColorD), set.BallDiffuseColor->color);

    const engine::Color blink(0.25f, 0.5f, 0.75f, 1.0f);
    MaterialManager::setBallColor(blink);
    EXPECT_EQ(renderer->sharedMaterial()->GetColor(MaterialManager::kColorD), blink);
    MaterialManager::setBallColor(MaterialManager::GetCurrentBallColor());

    ball->ShowCloneBall();
    engine::GameObject* clone = ball->Behaviour()->m_CloneBall.Get();
    ASSERT_NE(clone, nullptr);
    const auto copy = clone->GetComponent<engine::Renderer>()->sharedMaterial();
    ASSERT_NE(copy, shared);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Alpha"), 0.3f);
    EXPECT_TRUE(copy->IsKeywordEnabled("_ALPHAANIM_ON"));
    EXPECT_FALSE(shared->IsKeywordEnabled("_ALPHAANIM_ON"));
    ball->DestroyCloneBall();
    LeaveLevel();
}

// The ball rolling onto a fragile tile turns its ground to the shared active look.
TEST_F(HeadlessRunTest, AFragileTileTheBallActivatesShowsTheActiveMaterial) {
    ASSERT_TRUE(InMenu());
    PlayLevel(1);  // its row 10 is a fragile row across the track
    ASSERT_TRUE(GameManager::GameStarted);
    int32_t idleFragile = 0;
    int32_t activeFragile = 0;
    for (int32_t frame = 0; frame < 3000 && activeFragile == 0 && !GameManager::GameOver; ++frame) {
        run->StepFrame();
        ForEachShownTile([&](const game::Tile& tile) {
            const engine::Renderer* renderer = GroundRenderer(tile);
            if (renderer == nullptr || tile.MaterialName != MN::Fragile) {
                return;
            }
            if (tile.IsActivated) {
                ++activeFragile;
                EXPECT_EQ(renderer->sharedMaterial(), Entry(MN::FragileActive)) << tile.ToString();
            } else {
                ++idleFragile;
                EXPECT_EQ(renderer->sharedMaterial(), Entry(MN::Fragile)) << tile.ToString();
            }
        });
    }
    EXPECT_GT(idleFragile, 0);
    EXPECT_GT(activeFragile, 0);
    LeaveLevel();
}

}  // namespace startup_tests
