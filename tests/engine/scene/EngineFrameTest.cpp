/*
 * Drives Engine::Step by hand and checks what a frame does: the order of its phases, how time
 * advances, how input edges last one frame, and how errors, pausing and quitting are handled. Most
 * tests attach small components that write each callback into a shared journal, step the engine,
 * and compare the journal's text with the expected sequence. Reading that text also empties it, so
 * each comparison covers only what happened since the last read. Components are called in listing
 * order within a phase, which the expected strings rely on.
 */
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

#include "engine/runtime/Exceptions.h"

#include <functional>

#include "engine/scene/Debug.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/Input.h"
#include "engine/scene/Recorder.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using testing_support::Journal;
using testing_support::JournalText;
using testing_support::Recorder;

class EngineFrameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Called for its side effect: it empties the journal, which is shared between tests, so
        // lines left by an earlier one cannot show up here.
        JournalText();
    }
};

// Writes what each phase of the frame does into the journal.
class Phases : public ComponentOf<Phases> {
public:
    // The routine runs at once up to its first co_yield, so "first step" is journaled before the
    // first Update.
    void Start() override { StartRoutine(Run()); }
    void Update() override {
        Journal().push_back("Update");
        if (Input::GetKeyDown(KeyCode::Space)) {
            Journal().push_back("SpaceDown");
        }
    }
    void LateUpdate() override { Journal().push_back("LateUpdate"); }

private:
    Routine Run() {
        Journal().push_back("first step");
        while (true) {
            // Waits for the next frame, where the routine resumes after Update and before
            // LateUpdate.
            co_yield nullptr;
            Journal().push_back("routine");
            // Resumes in the same frame, once the LateUpdate calls are done. The loop then goes
            // back to the co_yield, so each later frame journals "routine" and "end of frame"
            // once.
            co_await WaitForEndOfFrame();
            Journal().push_back("end of frame");
        }
    }
};

// Shows that Destroy is deferred: the component is still alive right after the call, and its
// OnDestroy comes at the end of the frame.
class DestroyInLateUpdate : public ComponentOf<DestroyInLateUpdate> {
public:
    void LateUpdate() override {
        Destroy(gameObject());
        Journal().push_back(std::string("alive after Destroy: ") + (IsAlive() ? "yes" : "no"));
    }
    void OnDestroy() override { Journal().push_back("OnDestroy"); }
};

TEST_F(EngineFrameTest, OneFrameRunsInputUpdateRoutinesLateUpdateEndOfFrameAndDestroysInOrder) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Phases>();
    go->AddComponent<DestroyInLateUpdate>();
    Engine::SetInputHook([] { Journal().push_back("input"); });
    Input::SetKey(KeyCode::Space, true);
    Engine::Step(0.02f);
    EXPECT_EQ("input first step Update SpaceDown LateUpdate alive after Destroy: yes OnDestroy",
              JournalText());

    GameObject* other = GameObject::Create("other");
    other->AddComponent<Phases>();
    // Two frames are needed because the routine only reaches its first co_yield in the first one.
    // Space is never released, so it is still held here, but SpaceDown must not be journaled
    // again.
    Engine::Step(0.02f);
    Engine::Step(0.02f);
    EXPECT_EQ("input first step Update LateUpdate input Update routine LateUpdate end of frame",
              JournalText())
        << "the key is down for one frame only";
}

TEST_F(EngineFrameTest, StartRunsBeforeTheFirstUpdateAndComponentsAddedInUpdateStartNextFrame) {
    class Spawner : public ComponentOf<Spawner> {
    public:
        void Update() override {
            if (!spawned) {
                spawned = true;
                // Awake and OnEnable run inside AddComponent, before the label is set, so they are
                // journaled under the default "r" and only the later callbacks under "new".
                gameObject()->AddComponent<Recorder>()->label = "new";
            }
        }
        bool spawned = false;
    };
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Recorder>();
    go->AddComponent<Spawner>();
    Time::fixedDeltaTime = 1.0f;  // no fixed steps here
    Engine::Step(0.02f);
    EXPECT_EQ("r.Awake r.OnEnable r.Start r.Update r.Awake r.OnEnable r.LateUpdate", JournalText());
    Engine::Step(0.02f);
    // The newcomer got neither Update nor LateUpdate in the frame that added it. Its Start now
    // comes before every Update of this frame, and after that it takes its turn behind the older
    // recorder.
    EXPECT_EQ("new.Start r.Update new.Update r.LateUpdate new.LateUpdate", JournalText());
}

TEST_F(EngineFrameTest, AThrowingCallbackIsLoggedWithItsObjectAndTheOthersStillRun) {
    LogCapture log;
    GameObject* first = GameObject::Create("First");
    first->AddComponent<Recorder>()->label = "a";
    GameObject* bad = GameObject::Create("Broken");
    Recorder* thrower = bad->AddComponent<Recorder>();
    thrower->label = "b";
    // The recorder journals the callback before it throws, which is why b.Update still appears in
    // the sequence below.
    thrower->throwIn = "Update";
    GameObject* last = GameObject::Create("Last");
    last->AddComponent<Recorder>()->label = "c";
    Time::fixedDeltaTime = 1.0f;
    JournalText();
    Engine::Step(0.02f);
    EXPECT_EQ("a.Start b.Start c.Start a.Update b.Update c.Update a.LateUpdate b.LateUpdate c.LateUpdate",
              JournalText());
    ASSERT_EQ(1, log.Count(LogType::Error));
    // The message must name the callback, the object and the exception's own text, and the entry's
    // context must point to the object itself.
    EXPECT_NE(std::string::npos, log.Entries()[0].message.find("Update"));
    EXPECT_NE(std::string::npos, log.Entries()[0].message.find("Broken"));
    EXPECT_NE(std::string::npos, log.Entries()[0].message.find("b failed in Update"));
    EXPECT_EQ(bad, log.Entries()[0].context);
    Engine::Step(0.02f);
    EXPECT_EQ(2, log.Count(LogType::Error)) << "it goes on being called";
}

TEST_F(EngineFrameTest, TimeIsScaledClampedAndSmoothed) {
    Engine::Step(0.1f);
    EXPECT_EQ(1, Time::frameCount());
    EXPECT_FLOAT_EQ(0.1f, Time::deltaTime());
    EXPECT_FLOAT_EQ(0.1f, Time::smoothDeltaTime());
    // Scaling halves the step to 0.05, so scaled time is 0.1 + 0.05 = 0.15 while unscaled time is
    // 0.2. The smoothed step moves only part of the way from 0.1 to 0.05, so it is checked as a
    // range.
    Time::timeScale = 0.5f;
    Engine::Step(0.1f);
    EXPECT_FLOAT_EQ(0.05f, Time::deltaTime());
    EXPECT_FLOAT_EQ(0.1f, Time::unscaledDeltaTime());
    EXPECT_FLOAT_EQ(0.15f, Time::time());
    EXPECT_FLOAT_EQ(0.2f, Time::unscaledTime());
    EXPECT_FLOAT_EQ(0.2f, Time::realtimeSinceStartup());
    EXPECT_GT(Time::smoothDeltaTime(), 0.05f);
    EXPECT_LT(Time::smoothDeltaTime(), 0.1f);
    Time::timeScale = 1.0f;
    Time::maximumDeltaTime = 1.0f / 18.0f;
    Engine::Step(1.0f);
    EXPECT_FLOAT_EQ(1.0f / 18.0f, Time::deltaTime()) << "a long step is clamped for scaled time";
    EXPECT_FLOAT_EQ(1.0f, Time::unscaledDeltaTime());
    // A negative step counts as zero, so time never runs backwards.
    Engine::Step(-1.0f);
    EXPECT_EQ(0.0f, Time::deltaTime());
}

TEST_F(EngineFrameTest, FixedStepsRunAtTheFixedRateBeforeUpdate) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Recorder>();
    JournalText();
    struct Case {
        float dt;
        const char* expected;
    };
    // Time adds up across the cases to 0.02, 0.03, 0.08 and 0.08, with a fixed step due at each
    // multiple of 0.02. The second case stops short of 0.04 and runs none; the third catches up
    // with three. A step due exactly at the time reached must run, as at 0.02 and 0.08. The order
    // of the cases therefore matters.
    const Case cases[] = {
        {0.02f, "r.Start r.FixedUpdate r.Update r.LateUpdate"},
        {0.01f, "r.Update r.LateUpdate"},
        {0.05f, "r.FixedUpdate r.FixedUpdate r.FixedUpdate r.Update r.LateUpdate"},  // to 0.04, 0.06, 0.08
        {0.0f, "r.Update r.LateUpdate"},
    };
    for (const Case& c : cases) {
        Engine::Step(c.dt);
        EXPECT_EQ(c.expected, JournalText()) << "dt " << c.dt;
    }
}

class StepsInside : public ComponentOf<StepsInside> {
public:
    void Update() override {
        // Kept in a static so that the test can read it through the class, without a pointer to
        // the component.
        sawFrame = Engine::inFrame();
        Engine::Step(0.02f);  // a nested frame is refused
    }
    static inline bool sawFrame = false;
};

TEST_F(EngineFrameTest, AThrowingInputHookOrANestedStepIsLoggedAndTheFrameGoesOn) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent<StepsInside>();
    int hookRuns = 0;
    // The hook throws on every call and captures a local by reference, so it is removed again
    // before the test ends.
    Engine::SetInputHook([&hookRuns] {
        ++hookRuns;
        throw std::runtime_error("hook broke");
    });
    LogCapture log;
    EXPECT_FALSE(Engine::inFrame());
    Engine::Step(0.02f);
    EXPECT_TRUE(StepsInside::sawFrame);
    EXPECT_FALSE(Engine::inFrame());
    // One run of the hook also shows that the refused nested step did not get as far as reading
    // input.
    EXPECT_EQ(1, hookRuns);
    EXPECT_EQ(1, Time::frameCount()) << "the nested step ran no frame";
    EXPECT_EQ(1, log.CountContaining("hook broke"));
    EXPECT_EQ(1, log.CountContaining("called from inside a frame"));
    Engine::SetInputHook(nullptr);
    Engine::Step(0.02f);
    EXPECT_EQ(1, hookRuns);
    EXPECT_EQ(2, Time::frameCount());
}

TEST_F(EngineFrameTest, PauseFocusAndQuitReachActiveComponents) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Recorder>();
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Recorder>()->label = "off";
    off->SetActive(false);
    JournalText();
    Engine::Pause(true);
    Engine::Pause(false);
    Engine::Focus(false);
    Engine::Focus(true);
    // The inactive object hears none of these four. On quitting it gets only its OnDestroy, with
    // no Quit and no OnDisable, because it was already disabled.
    EXPECT_EQ("r.Pause r.Resume r.Blur r.Focus", JournalText());
    Ref<GameObject> ref = go;
    Engine::Quit();
    EXPECT_TRUE(Engine::quitting());
    EXPECT_EQ("r.Quit r.OnDisable r.OnDestroy off.OnDestroy", JournalText());
    // The reference turns false by itself once its object has been destroyed.
    EXPECT_FALSE(ref);
    Engine::Quit();  // once only
    EXPECT_EQ("", JournalText());
}

TEST_F(EngineFrameTest, ScriptedInputReportsDownAndUpForOneFrame) {
    // Input is scripted before a step and read after it. The down edge lasts for that one frame,
    // while the held state stays until the button is released.
    Input::SetMouseButton(0, true);
    Input::SetMousePosition({10, 20, 0});
    Touch touch;
    touch.position = {5, 6};
    Input::SetTouches({touch});
    Engine::Step(0.02f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Vector3(10, 20, 0), Input::mousePosition());
    ASSERT_EQ(1, Input::touchCount());
    EXPECT_EQ(Vector2(5, 6), Input::GetTouch(0).position);
    Engine::Step(0.02f);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::SetMouseButton(0, false);
    Input::SetTouches({});
    Engine::Step(0.02f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(0, Input::touchCount());
    EXPECT_THROW(Input::GetTouch(0), ArgumentOutOfRangeException);
    // In the frame of the release the button is up and no longer held, so it does not count as a
    // key being pressed.
    EXPECT_FALSE(Input::anyKey());

    // keys, and the mouse buttons as keys, report held, down and up the same way
    Input::SetKey(KeyCode::Escape, true);
    Engine::Step(0.02f);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKey());
    Input::SetKey(KeyCode::Escape, false);
    // Button 0 and the key Mouse0 are one state: it is pressed here as a key and read as a button,
    // then released as a button and read as a key.
    Input::SetKey(KeyCode::Mouse0, true);
    Engine::Step(0.02f);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::anyKey());
    Input::SetMouseButton(0, false);
    Engine::Step(0.02f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Mouse0));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape)) << "up for one frame only";
    Input::SetMouseButton(7, true);  // no such button: ignored
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
}

// The one-touch forms script the same frames as a list would, and keep doing so when reused.
TEST_F(EngineFrameTest, SingleTouchScriptingMatchesTheListForm) {
    Touch touch;
    for (float x : {1.0f, 2.0f, 3.0f}) {
        touch.position = {x, 7};
        Input::SetTouch(touch);
        Engine::Step(0.02f);
        ASSERT_EQ(1, Input::touchCount());
        EXPECT_EQ(Vector2(x, 7), Input::GetTouch(0).position);
    }
    Input::ClearTouches();
    Engine::Step(0.02f);
    EXPECT_EQ(0, Input::touchCount());
    // Two touches in the list make sure that the SetTouch below replaces the whole list: one touch
    // must remain, not three.
    Input::SetTouches({touch, touch});
    Engine::Step(0.02f);
    EXPECT_EQ(2, Input::touchCount());
    Input::SetTouch(touch);
    Engine::Step(0.02f);
    EXPECT_EQ(1, Input::touchCount());
}

class CountsUpdates : public ComponentOf<CountsUpdates> {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// Derives from a component type and adds a callback its base does not have.
class AddsLateUpdate : public CountsUpdates {
public:
    int lates = 0;
    // ComponentOf was given CountsUpdates and not this type, so a search for callbacks in that
    // type alone would miss this one.
    void LateUpdate() override { ++lates; }
};

class PrivateFixedUpdate : public ComponentOf<PrivateFixedUpdate> {
public:
    int fixed = 0;

private:
    // Being private does not stop the call, since C++ checks access against the type the call is
    // made through, not against the override.
    void FixedUpdate() override { ++fixed; }
};

TEST_F(EngineFrameTest, EveryCallbackATypeHasIsCalledWhereverItIsDeclared) {
    GameObject* go = GameObject::Create("go");
    auto* derived = go->AddComponent<AddsLateUpdate>();
    auto* hidden = go->AddComponent<PrivateFixedUpdate>();
    // Each step of 0.02 equals the fixed step, so two frames give two fixed updates as well.
    StepFrames(2, 0.02f);
    EXPECT_EQ(2, derived->updates);
    EXPECT_EQ(2, derived->lates);
    EXPECT_EQ(2, hidden->fixed);
}

class RunsInStart : public ComponentOf<RunsInStart> {
public:
    std::function<void()> action;
    // The action must be set before the first step: calling an empty std::function throws.
    void Start() override { action(); }
};

TEST_F(EngineFrameTest, ComponentsEnabledByAStartStartInListingOrder) {
    Time::fixedDeltaTime = 1.0f;  // no fixed steps here
    GameObject* first = GameObject::Create("first");
    Recorder* before = first->AddComponent<Recorder>();
    before->label = "before";
    before->SetEnabled(false);
    GameObject* middle = GameObject::Create("middle");
    auto* starter = middle->AddComponent<RunsInStart>();
    Recorder* after = GameObject::Create("last")->AddComponent<Recorder>();
    after->label = "after";
    after->SetEnabled(false);
    starter->action = [&] {
        before->SetEnabled(true);  // listed before the starter: its Start waits for the next pass
        after->SetEnabled(true);   // listed after it: starts in this pass
        // Added at the end of the list, so the running Start pass still reaches it. A component
        // added in Update is too late for that pass and has to wait for the next frame.
        middle->AddComponent<Recorder>()->label = "new";
    };
    JournalText();
    Engine::Step(0.02f);
    // The recorder named "before" is enabled in this frame but has no Update or LateUpdate in it,
    // because its Start has not run yet.
    EXPECT_EQ(
        "before.OnEnable after.OnEnable r.Awake r.OnEnable after.Start new.Start after.Update new.Update "
        "after.LateUpdate new.LateUpdate",
        JournalText());
    Engine::Step(0.02f);
    // Having started, it takes its place by listing order, ahead of the two that started a frame
    // earlier.
    EXPECT_EQ(
        "before.Start before.Update after.Update new.Update before.LateUpdate after.LateUpdate "
        "new.LateUpdate",
        JournalText());
}

class RunsInUpdate : public ComponentOf<RunsInUpdate> {
public:
    std::function<void()> action;
    void Update() override {
        if (action) {
            action();
        }
    }
};

// A pass calls what is live when it reaches each component, also after earlier entries were
// removed and the lists closed up at the end of a frame.
TEST_F(EngineFrameTest, APassCallsWhatEarlierCallbacksAndDestroysLeftLive) {
    Time::fixedDeltaTime = 1.0f;  // no fixed steps here
    auto* switcher = GameObject::Create("switcher")->AddComponent<RunsInUpdate>();
    Recorder* r[4] = {};
    const char* labels[4] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
        r[i] = GameObject::Create(labels[i])->AddComponent<Recorder>();
        r[i]->label = labels[i];
    }
    // Lets every component run its Start first, so that the sequences below hold no Start lines.
    Engine::Step(0.02f);
    r[3]->SetEnabled(false);
    JournalText();

    // The switcher is listed first, so its changes apply to entries the same pass has yet to
    // reach: b and c are skipped and d is called, although their states were the opposite when the
    // pass began.
    switcher->action = [&] {
        r[1]->SetEnabled(false);
        r[2]->gameObject()->SetActive(false);
        r[3]->SetEnabled(true);
    };
    Engine::Step(0.02f);
    EXPECT_EQ("b.OnDisable c.OnDisable d.OnEnable a.Update d.Update a.LateUpdate d.LateUpdate", JournalText());

    // Destroy only takes effect at the end of the frame, so without this the switcher could run
    // its action once more in the coming step.
    switcher->action = nullptr;
    Destroy(switcher->gameObject());
    Destroy(r[0]->gameObject());
    Engine::Step(0.02f);
    JournalText();
    // With the switcher and a gone from the front, the remaining entries have moved up. Enabled
    // again, b and c must be called at their old places before d, each once, and not be appended
    // after it.
    r[1]->SetEnabled(true);
    r[2]->gameObject()->SetActive(true);
    Engine::Step(0.02f);
    EXPECT_EQ("b.OnEnable c.OnEnable b.Update c.Update d.Update b.LateUpdate c.LateUpdate d.LateUpdate",
              JournalText());
}

}  // namespace
}  // namespace engine
