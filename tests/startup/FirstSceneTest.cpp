// A loading bar placed in the started game loads the first scene again: the kept objects stay
// as they are, the launcher stays the one that started the game, and play goes on.
#include "HeadlessRunFixture.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "engine/assets/TemplateFields.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "meta/shop/ZynPurchaseUtils.h"
#include "run/LoadingBar.h"

namespace startup_tests {
namespace {

TEST_F(HeadlessRunTest, AFullLoadingBarLoadsTheFirstSceneAndPlayGoesOn) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    const engine::Ref<game::GameLaunger> launcher = game::GameLaunger::m_gameLaunger;
    const engine::Ref<game::ZynPurchaseUtils> bridge = engine::FindObjectOfType<game::ZynPurchaseUtils>(true);
    ASSERT_TRUE(bridge);
    engine::LogCapture log;

    // As a scene's template places it: the registered type with its time.
    engine::GameObject* holder = engine::GameObject::Create("Bar");
    engine::GameObject* fill = engine::GameObject::Create("Fill");
    fill->transform()->SetParent(holder->transform());
    fill->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("bar", nullptr));
    auto* bar = static_cast<game::LoadingBar*>(engine::AddComponentByName(holder, "LoadingBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(engine::TemplateFields::Apply(*bar, "LoadingBar", nlohmann::json{{"EstimatedLoadingTime", 0.5}}), 1);
    const engine::Ref<engine::GameObject> placed = holder;
    run->StepUntil([&placed] { return !placed; }, 120);

    EXPECT_FALSE(placed) << "the first scene was not loaded";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, engine::SceneManager::firstSceneName);
    EXPECT_TRUE(bridge);  // kept, and not built twice
    EXPECT_EQ(engine::FindObjectsOfType<game::ZynPurchaseUtils>(true).size(), 1u);
    EXPECT_EQ(game::GameLaunger::m_gameLaunger.Get(), launcher.Get());
    run->StepFrame();
    EXPECT_EQ(engine::FindObjectsOfType<game::GameLaunger>(true).size(), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);

    PlayLevel(1);
    EXPECT_TRUE(GameManager::GameStarted);
    LeaveLevel();
    EXPECT_TRUE(InMenu());
}

}  // namespace
}  // namespace startup_tests
