/*
 * Coroutines filed under a kind and a key are created, destroyed and stepped here, and a counter
 * per coroutine shows how often its body has run. CreateRoutine runs a body up to its first
 * co_yield, so a counter reads 1 before a frame passes and then grows by one per Engine::Step
 * while the routine lives. The manager and the engine hold static state, which is why the fixture
 * clears both around a test. The closing test uses the same frame loop to check the order of the
 * callbacks UpdateDelegate forwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "framework/LoadRoutineManager.h"

namespace {

using game::LoadRoutineManager;

// The loop has no end of its own, so a counter that stops rising means the routine was destroyed.
// It writes through steps on each resume, so the counter must stay in scope while frames are
// stepped.
engine::Routine CountFrames(int* steps) {
    while (true) {
        ++*steps;
        co_yield nullptr;
    }
}

class LoadRoutineManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override {
        // Parent() is static and has to answer null again for the test that destroys before
        // creating, whichever test ran earlier.
        LoadRoutineManager::DestroyAllRoutines();
        engine::Engine::Reset();
    }
};

TEST_F(LoadRoutineManagerTest, FirstRoutineBuildsParentGroupAndHostObjects) {
    int steps = 0;
    LoadRoutineManager::CreateRoutine(3, 17, CountFrames(&steps));
    // No frame has been stepped yet, so this 1 comes from the run inside CreateRoutine.
    EXPECT_EQ(1, steps);
    engine::GameObject* parent = LoadRoutineManager::Parent();
    ASSERT_NE(nullptr, parent);
    EXPECT_EQ("CoroutinesParent", parent->name);
    // The path is the kind's group, then kind and key joined: 3 and 17 give
    // Coroutine_3/Coroutine_3_17.
    engine::Transform* host = parent->transform()->Find("Coroutine_3/Coroutine_3_17");
    ASSERT_NE(nullptr, host);
    EXPECT_NE(nullptr, host->gameObject()->GetComponent<game::LoadRoutineHost>());
    // A negative key is accepted and keeps its sign in the object name.
    LoadRoutineManager::CreateRoutine(3, -2, CountFrames(&steps));
    EXPECT_NE(nullptr, parent->transform()->Find("Coroutine_3/Coroutine_3_-2"));
}

TEST_F(LoadRoutineManagerTest, DestroyingOneKeyLeavesOtherKindsRunning) {
    int resources = 0;
    int bundles = 0;
    LoadRoutineManager::CreateRoutine(game::LoadRoutineKind::Resources, 17, CountFrames(&resources));
    LoadRoutineManager::CreateRoutine(game::LoadRoutineKind::AssetBundle, 17, CountFrames(&bundles));
    // The number 3 reaches the same routine as LoadRoutineKind::Resources: resources stays at 1
    // while bundles, with the same key 17 under another kind, goes 1, 2, 3.
    LoadRoutineManager::DestroyRoutine(3, 17);
    LoadRoutineManager::DestroyRoutine(3, 99);  // never used: nothing happens
    LoadRoutineManager::DestroyRoutine(7, 17);
    engine::Engine::Step(0.02f);
    engine::Engine::Step(0.02f);
    EXPECT_EQ(1, resources);
    EXPECT_EQ(3, bundles);
}

TEST_F(LoadRoutineManagerTest, DestroyedKeyNeverResumesAndAFreshHostTakesItsName) {
    int stopped = 0;
    int fresh = 0;
    LoadRoutineManager::CreateRoutine(3, 17, CountFrames(&stopped));
    LoadRoutineManager::DestroyRoutine(3, 17);
    engine::Engine::Step(0.02f);
    LoadRoutineManager::CreateRoutine(3, 17, CountFrames(&fresh));
    engine::Engine::Step(0.02f);
    // The stopped routine had its first run only. The fresh one ran once in CreateRoutine and once
    // in the second Step, which makes 2.
    EXPECT_EQ(1, stopped);
    EXPECT_EQ(2, fresh);
    EXPECT_NE(nullptr, LoadRoutineManager::Parent()->transform()->Find("Coroutine_3/Coroutine_3_17"));
}

TEST_F(LoadRoutineManagerTest, RoutinesOfOneKeyRunSideBySideAndAKindGoesAsAWhole) {
    int first = 0;
    int second = 0;
    int otherKey = 0;
    int otherKind = 0;
    LoadRoutineManager::CreateRoutine(3, 1, CountFrames(&first));
    LoadRoutineManager::CreateRoutine(3, 1, CountFrames(&second));  // does not stop the first
    LoadRoutineManager::CreateRoutine(3, 2, CountFrames(&otherKey));
    LoadRoutineManager::CreateRoutine(4, 1, CountFrames(&otherKind));
    engine::Engine::Step(0.02f);
    EXPECT_EQ(2, first);
    EXPECT_EQ(2, second);
    // Without a key the call takes the whole kind, here keys 1 and 2 of kind 3, and leaves kind 4
    // running: otherKind counts 1 at creation plus two steps.
    LoadRoutineManager::DestroyRoutine(3);
    engine::Engine::Step(0.02f);
    EXPECT_EQ(2, first);
    EXPECT_EQ(2, otherKey);
    EXPECT_EQ(3, otherKind);
    EXPECT_EQ(nullptr, LoadRoutineManager::Parent()->transform()->Find("Coroutine_3"));
    LoadRoutineManager::CreateRoutine(3, 1, CountFrames(&first));  // the kind's group is made anew
    EXPECT_NE(nullptr, LoadRoutineManager::Parent()->transform()->Find("Coroutine_3/Coroutine_3_1"));
}

TEST_F(LoadRoutineManagerTest, DestroyBeforeAnythingWasCreatedDoesNothing) {
    LoadRoutineManager::DestroyRoutine(3, 1);
    LoadRoutineManager::DestroyRoutine(3);
    // A destroy call does not build the parent object as a side effect.
    EXPECT_EQ(nullptr, LoadRoutineManager::Parent());
}

// Records its own per-frame call, to order it against the forwarder's callbacks.
class FrameRecorder : public engine::ComponentOf<FrameRecorder> {
public:
    void Update() override { log->push_back("other.frame"); }
    // Must be set before the first Step, because Update writes through it unchecked.
    std::vector<std::string>* log = nullptr;
};

TEST_F(LoadRoutineManagerTest, AfterFrameCallbackRunsAfterEveryPerFrameCall) {
    std::vector<std::string> log;
    engine::GameObject* object = engine::GameObject::Create("Page");
    game::UpdateDelegate* forwarder = game::UpdateDelegate::Get(object);
    // A second Get finds the component added by the first, so callbacks set through either pointer
    // land on one object.
    EXPECT_EQ(forwarder, game::UpdateDelegate::Get(object));
    object->AddComponent<FrameRecorder>()->log = &log;
    engine::Engine::Step(0.02f);  // neither callback set: nothing
    // The recorder has already logged its own call in that frame, so the log is emptied before the
    // order is measured.
    log.clear();
    forwarder->m_onFrame = [&log] { log.push_back("frame"); };
    forwarder->m_onAfterFrame = [&log] { log.push_back("after.old"); };
    engine::Engine::Step(0.02f);
    // Assigning replaces the earlier callback, so after.old appears for one frame and after.new
    // for the next.
    forwarder->m_onAfterFrame = [&log] { log.push_back("after.new"); };
    engine::Engine::Step(0.02f);
    EXPECT_EQ(
        (std::vector<std::string>{"frame", "other.frame", "after.old", "frame", "other.frame", "after.new"}),
        log);
}

}  // namespace
