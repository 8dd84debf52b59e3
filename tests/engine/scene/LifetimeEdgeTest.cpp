// Callbacks and routines that tear down what is running them: none of this may touch freed
// memory or leak a coroutine frame (the suite runs under AddressSanitizer).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Debug.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using LifetimeEdgeTest = EngineTest;

// Destroys its own object in the middle of Update and then goes on using its members.
class SelfDestroyer : public ComponentOf<SelfDestroyer> {
public:
    bool throwAfter = false;
    void Update() override {
        DestroyImmediate(gameObject());
        afterDestroy = name;  // the component's memory stays valid until the frame ends
        if (throwAfter) {
            throw std::runtime_error("after self destruction");
        }
    }
    // Static, so the test can read it after the component is gone.
    static inline std::string afterDestroy;
};

// Asks for another destroy while its own is being carried out, which makes the list of pending
// destroys grow during processing.
class Chain : public ComponentOf<Chain> {
public:
    Ref<GameObject> next;
    void OnDestroy() override { Destroy(next); }
};

class RoutineHost : public ComponentOf<RoutineHost> {
public:
    // Ends its host, or all of the host's routines, from inside a running step. The log is held by
    // pointer and must outlive the routine.
    Routine KillHostObject(bool immediate, std::vector<std::string>* log) {
        log->push_back("step 1");
        co_yield nullptr;
        if (immediate) {
            DestroyImmediate(gameObject());
        } else {
            // Stops this very routine while it runs. The code up to the next co_yield still
            // executes, and after that it is not resumed.
            StopAllRoutines();
        }
        log->push_back("rest of step 2");
        co_yield nullptr;
        log->push_back("never");
    }
};

TEST_F(LifetimeEdgeTest, AComponentMayDestroyItsOwnObjectImmediatelyAndEvenThrowAfterwards) {
    LogCapture log;
    GameObject* go = GameObject::Create("Self");
    go->AddComponent<SelfDestroyer>()->throwAfter = true;
    Ref<GameObject> ref = go;
    // Created second, so the name "Other" in afterDestroy proves that the exception from the first
    // Update did not keep the next component from updating.
    GameObject::Create("Other")->AddComponent<SelfDestroyer>();
    Engine::Step(0.02f);
    EXPECT_FALSE(ref);
    EXPECT_EQ("Other", SelfDestroyer::afterDestroy);
    // The exception is caught and logged by the frame instead of leaving Step.
    EXPECT_TRUE(log.Contains("after self destruction"));
    EXPECT_EQ(0, SceneManager::GetActiveScene().rootCount());
}

// Destroying a requests b, and destroying b requests c. A single Step must work through the whole
// chain, not one link per frame.
TEST_F(LifetimeEdgeTest, DestroysRequestedByOnDestroyHappenInTheSameFrame) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    a->AddComponent<Chain>()->next = b;
    b->AddComponent<Chain>()->next = c;
    Ref<GameObject> last = c;
    Destroy(a);
    Engine::Step(0.02f);
    EXPECT_FALSE(last);
}

TEST_F(LifetimeEdgeTest, ARoutineThatEndsItsOwnHostFinishesItsStepAndNeverResumes) {
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "StopAllRoutines");
        // Removes the previous round's objects before the second way of stopping is tried.
        Engine::Reset();
        std::vector<std::string> log;
        RoutineHost* host = GameObject::Create("Host")->AddComponent<RoutineHost>();
        host->StartRoutine(host->KillHostObject(immediate, &log));
        // More frames than the routine has steps, so a wrongly resumed routine would have time to
        // log "never".
        StepFrames(3);
        EXPECT_EQ((std::vector<std::string>{"step 1", "rest of step 2"}), log);
    }
}

TEST_F(LifetimeEdgeTest, ResetEndsRoutinesThatStillWait) {
    std::vector<std::string> log;
    RoutineHost* host = GameObject::Create("Host")->AddComponent<RoutineHost>();
    // StartRoutine runs the body up to its first co_yield at once, so "step 1" is logged before
    // any frame.
    host->StartRoutine(host->KillHostObject(false, &log));
    // The routine is suspended at this point. The frames that follow must not wake it.
    Engine::Reset();
    StepFrames(2);
    EXPECT_EQ((std::vector<std::string>{"step 1"}), log);
}

// Requests each destroy twice in a frame, for its own object and for a component elsewhere. The
// static count is shared with Plain.
class CountsDestroys : public ComponentOf<CountsDestroys> {
public:
    void Update() override {
        Destroy(gameObject());
        Destroy(gameObject());  // twice in one frame
        Destroy(other);
        Destroy(other);
    }
    void OnDestroy() override { ++destroyed; }
    Ref<Component> other;
    static inline int destroyed = 0;
};

class Plain : public ComponentOf<Plain> {
public:
    void OnDestroy() override { ++CountsDestroys::destroyed; }
};

TEST_F(LifetimeEdgeTest, AnObjectOrComponentDestroyedTwiceInAFrameIsDestroyedOnce) {
    // Static, so a value from an earlier run has to be cleared.
    CountsDestroys::destroyed = 0;
    GameObject* go = GameObject::Create("twice");
    auto* counter = go->AddComponent<CountsDestroys>();
    GameObject* holder = GameObject::Create("holder");
    counter->other = holder->AddComponent<Plain>();
    Ref<GameObject> goRef = go;
    StepFrames(1);
    EXPECT_FALSE(goRef);
    // One for the object's own component and one for Plain. A repeated OnDestroy would push the
    // count past 2.
    EXPECT_EQ(2, CountsDestroys::destroyed);
    EXPECT_EQ(nullptr, holder->GetComponent<Plain>());
    // Destroying null does nothing.
    Destroy(static_cast<Object*>(nullptr));
    LogCapture log;
    Destroy(holder->transform());  // a transform goes only with its object
    EXPECT_EQ(1, log.Count(LogType::Error));
    StepFrames(1);
    EXPECT_EQ(holder, GameObject::Find("holder"));
}

// The exception ends the builder but not the load: the scene becomes active and keeps what was
// built before the throw.
TEST_F(LifetimeEdgeTest, ASceneWhoseBuilderThrowsIsLoggedAndStillLoads) {
    SceneManager::RegisterScene("Broken", [](Scene&) {
        GameObject::Create("BuiltFirst");
        throw std::runtime_error("builder broke");
    });
    LogCapture log;
    SceneManager::LoadScene("Broken");
    EXPECT_EQ(1, log.CountContaining("builder broke"));
    EXPECT_EQ("Broken", SceneManager::GetActiveScene().name);
    EXPECT_NE(nullptr, GameObject::Find("BuiltFirst"));
    StepFrames(1);  // the frame goes on
}

}  // namespace
}  // namespace engine
