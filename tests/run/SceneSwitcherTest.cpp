/*
 * Checks in which order SceneSwitcher does its work when entering, leaving and reloading the main
 * scene. Part of a switch happens inside the call and the rest at a frame end, so the tests look
 * at the state once before and once after stepping a frame. The hooks write their names into one
 * shared list, which makes the order across pools, launcher and views comparable.
 */
#include "run/SceneSwitcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderSettings.h"
#include "run/RunExternals.h"
#include "BuildPaths.h"

namespace {

using game::SceneSwitcher;

// One switcher with named menu and main objects; the pool moves and the launcher's hand-over
// are recorded in order.
class SceneSwitcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        engine::Resources::AddRoot(std::filesystem::path(GAME_SOURCE_DIR) / "tests/run/data");
        SceneSwitcher::ResetForTests();
        game::RunExternals::ResetForTests();
        // The hooks capture this fixture, so TearDown resets their owners before the fixture is
        // gone.
        SceneSwitcher::mergeBuffers = [this] { calls.push_back("merge"); };
        SceneSwitcher::splitBuffers = [this] { calls.push_back("split"); };
        SceneSwitcher::launcherSwitchToSceneMenu = [this](engine::GameObject*) { calls.push_back("menu state"); };
        game::RunExternals::CloseViewHook = [this](std::string_view name) { calls.push_back("close " + std::string(name)); };
        switcher = engine::GameObject::Create("SceneSwitcher")->AddComponent<SceneSwitcher>();
        switcher->menuSceneAmbientColor = {0.1f, 0.2f, 0.3f, 1.0f};
        switcher->mainSceneAmbientColor = {0.7f, 0.6f, 0.5f, 1.0f};
        // "Home" stands here twice and "Missing" has no object, so the list covers a repeated and
        // an absent name. Entering must leave one hidden object from these three names.
        switcher->menuSceneNameListToHide = {"Home", "Missing", "Home"};
        switcher->menuSceneNameListToDestroy = {"Splash"};
        switcher->mainSceneNameListToLoad = {"Prefabs/MainPart", "Prefabs/Nothing"};
        switcher->mainSceneNameListToDestroy = {"MainPart"};
        switcher->mainSceneNameListToHide = {"Hud"};
        engine::GameObject::Create("Home");
        engine::GameObject::Create("Splash");
        engine::GameObject::Create("Hud");
    }
    void TearDown() override {
        SceneSwitcher::ResetForTests();
        game::RunExternals::ResetForTests();
        engine::Resources::ResetForTests();
        engine::Engine::Reset();
    }
    // Steps the engine by one frame of 1/60 second, which also runs the work a switch has put off
    // to the frame end.
    static void Frame() { engine::Engine::Step(1.0f / 60.0f); }

    SceneSwitcher* switcher = nullptr;
    std::vector<std::string> calls;
};

TEST_F(SceneSwitcherTest, EnteringTheMainSceneHidesDestroysThenMergesAndLoadsAtTheFrameEnd) {
    engine::GameObject* home = engine::GameObject::Find("Home");
    switcher->SwitchToSceneMain();
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight.r, 0.7f);
    EXPECT_FALSE(home->activeSelf());
    ASSERT_EQ(switcher->menuSceneObjListToHide.size(), 1u);  // the repeated name is hidden already
    // Inside the call, the ambient colour has changed and Home is hidden, but merging the pools
    // and changing currentScene wait for the frame end.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(SceneSwitcher::currentScene, SceneSwitcher::SceneEnum::Menu);
    Frame();
    EXPECT_EQ(engine::GameObject::Find("Splash"), nullptr);
    EXPECT_EQ(SceneSwitcher::currentScene, SceneSwitcher::SceneEnum::Main);
    EXPECT_EQ(calls, std::vector<std::string>{"merge"});
    EXPECT_NE(engine::GameObject::Find("MainPart"), nullptr);  // every "(Clone)" is gone
}

TEST_F(SceneSwitcherTest, LeavingSplitsAtOnceAndHandsOverToTheLauncherAtTheFrameEnd) {
    // The hand-over to the launcher is expected in this test, and it is the one that creates this
    // object.
    engine::GameObject::Create("GameLaunger");
    switcher->SwitchToSceneMain();
    Frame();
    // Drops the "merge" from entering, so the comparisons below see the calls made while leaving.
    calls.clear();
    engine::GameObject* hud = engine::GameObject::Find("Hud");
    switcher->SwitchToSceneMenu();
    // The split is recorded before a frame has passed; the launcher's and the view's entries
    // follow at the frame end.
    EXPECT_EQ(calls, std::vector<std::string>{"split"});
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientLight.r, 0.1f);
    Frame();
    EXPECT_EQ(engine::GameObject::Find("MainPart"), nullptr);
    EXPECT_TRUE(engine::GameObject::Find("Home") != nullptr);  // shown again
    EXPECT_EQ(SceneSwitcher::currentScene, SceneSwitcher::SceneEnum::Menu);
    EXPECT_EQ(calls, (std::vector<std::string>{"split", "menu state", "close TopViewModule"}));
}

TEST_F(SceneSwitcherTest, ReloadSplitsAndDestroysOnOneFrameEndThenMergesShowsAndLoadsOnTheNext) {
    // Going in and out again leaves Hud hidden and listed in mainSceneObjListToHide, with Menu as
    // the current scene. The reload starts from there.
    switcher->SwitchToSceneMain();
    Frame();
    switcher->SwitchToSceneMenu();
    Frame();
    calls.clear();
    // Hud is inactive by now, so it is taken from the switcher's own list of hidden objects.
    engine::GameObject* hud = switcher->mainSceneObjListToHide.front().Get();
    ASSERT_NE(hud, nullptr);
    switcher->ReLoadSceneMain();
    EXPECT_TRUE(calls.empty());
    // The first frame end only splits, and Hud stays hidden; the merge and the showing need a
    // second frame.
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"split"});
    EXPECT_FALSE(hud->activeSelf());
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"split", "merge"}));
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_NE(engine::GameObject::Find("MainPart"), nullptr);
    EXPECT_EQ(SceneSwitcher::currentScene, SceneSwitcher::SceneEnum::Menu);  // a reload keeps it
}

}  // namespace
