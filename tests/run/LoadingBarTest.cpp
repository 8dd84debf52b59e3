/*
 * Steps the engine frame by frame to check that the loading bar fills its renderers' material
 * value from 0 to 1 and only then has the first scene loaded. Scene builders registered by the
 * fixture count the loads, and a log capture counts the messages. The bar works on renderers below
 * its own object, so the tests parent them before the bar starts.
 */
#include "run/LoadingBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "foundation/GameLog.h"

namespace {

class LoadingBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // Game logging is switched on for these tests because one of them expects an exact error
        // line; TearDown switches it off again.
        game::GameLog::m_enabled = true;
        // The first scene at build index 0, a later one after it: the bar asks for the first.
        engine::SceneManager::RegisterScene("Later", [this](engine::Scene&) { ++laterLoads; });
        engine::SceneManager::RegisterScene(engine::SceneManager::firstSceneName, [this](engine::Scene&) { ++loads; });
    }
    void TearDown() override {
        game::GameLog::m_enabled = false;
        engine::Engine::Reset();
    }
    static void Frame(float dt) { engine::Engine::Step(dt); }

    int loads = 0;
    int laterLoads = 0;
    engine::LogCapture log;
};

TEST_F(LoadingBarTest, FillsOverItsTimeAndAsksForTheFirstSceneFromTheFrameAfterItIsFull) {
    auto* object = engine::GameObject::Create("Bar");
    auto* child = engine::GameObject::Create("Fill");
    child->transform()->SetParent(object->transform());
    auto* renderer = child->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<engine::Material>("bar", nullptr));
    auto* bar = object->AddComponent<game::LoadingBar>();
    bar->Start();  // as the engine's start does: the bar at 0
    EXPECT_TRUE(bar->active());
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_Ammount"), 0.0f);
    for (int i = 0; i < 10; ++i) {  // 1 s of smoothed frame time
        Frame(0.1f);
    }
    // Half full after 1 s means a full bar takes about 2 s. The tolerance leaves room for the
    // smoothed frame time.
    EXPECT_NEAR(renderer->material()->GetFloat("_Ammount"), 0.5f, 0.01f);
    // The loop ends on the frame that fills the bar, when the request is flagged but no scene has
    // been built. The one extra frame after it performs the load.
    while (!bar->loadRequested()) {
        Frame(0.1f);
    }
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_Ammount"), 1.0f);
    EXPECT_EQ(loads, 0);  // the full frame asks for nothing yet
    Frame(0.1f);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(laterLoads, 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, engine::SceneManager::firstSceneName);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// A renderer destroyed while the bar fills is left out; the others go on filling.
TEST_F(LoadingBarTest, ARendererDestroyedDuringTheFillIsSkipped) {
    auto* object = engine::GameObject::Create("Bar");
    std::vector<engine::MeshRenderer*> renderers;
    for (const char* name : {"Fill", "Glow"}) {
        auto* child = engine::GameObject::Create(name);
        child->transform()->SetParent(object->transform());
        renderers.push_back(child->AddComponent<engine::MeshRenderer>());
        renderers.back()->SetSharedMaterial(std::make_shared<engine::Material>(name, nullptr));
    }
    auto* bar = object->AddComponent<game::LoadingBar>();
    bar->Start();
    // Destroyed after Start, when the bar has already begun with both renderers. From here on
    // renderers[1] dangles, so the checks read only renderers[0].
    engine::DestroyImmediate(renderers[1]->gameObject());
    for (int i = 0; i < 10; ++i) {
        Frame(0.1f);
    }
    EXPECT_NEAR(renderers[0]->material()->GetFloat("_Ammount"), 0.5f, 0.01f);
    while (!bar->loadRequested()) {
        Frame(0.1f);
    }
    Frame(0.1f);
    EXPECT_EQ(loads, 1);
}

TEST_F(LoadingBarTest, AnObjectWithoutRenderersLogsOnceAndNeverLoads) {
    engine::GameObject::Create("Empty")->AddComponent<game::LoadingBar>();
    // These 40 frames make 4 s, about twice the time a bar with renderers needs to fill, so a load
    // would have shown by now. They also show that the error is not repeated on every frame.
    for (int i = 0; i < 40; ++i) {
        Frame(0.1f);
    }
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(log.CountContaining("LDBR: ERROR: LoadingBar was unable to find any renderers on Empty or it's children"), 1);
}

}  // namespace
