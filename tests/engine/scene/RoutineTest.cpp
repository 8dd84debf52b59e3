/*
 * Drives coroutines and async operations by hand, one frame at a time, and checks in which frame
 * each step runs. The fixture gives a test an object with a Host component; the coroutines started
 * on it write to a log, and a probe local in their body counts the release of their frame. Order
 * and lifetime can so be checked apart from each other. StartRoutine runs the first step itself,
 * and later steps come from StepFrames or Engine::Step. The last tests schedule AsyncOperation
 * objects directly, without a coroutine, and then compare end-of-frame waits.
 */
#include "engine/scene/Routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Debug.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Adds nothing of its own: the tests need only a concrete component whose inherited members start,
// stop and count routines.
class Host : public ComponentOf<Host> {};

// Counts its own destruction, to prove that a coroutine frame is freed exactly once.
struct FrameProbe {
    explicit FrameProbe(int* counter) : destroyed(counter) {}
    // A copy would raise the same counter a second time when destroyed, and one frame would look
    // like two.
    FrameProbe(const FrameProbe&) = delete;
    ~FrameProbe() { ++*destroyed; }
    int* destroyed;
};

// Holds what the routines point into. Their parameters are raw pointers to log and freed, so these
// must stay in place while a routine can still run.
class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("host");
        host = go->AddComponent<Host>();
    }

    // Records each step; ends after `steps` waits for the next frame.
    static Routine Steps(std::vector<std::string>* log, std::string name, int steps, int* freed) {
        // The probe lives in the coroutine frame and is built when the body first runs. It is
        // destroyed when the body ends or when the suspended frame is destroyed, so a routine that
        // never started leaves the counter alone.
        FrameProbe probe(freed);
        for (int i = 0; i < steps; ++i) {
            // The name is a by-value parameter and so is kept in the frame; a reference to the
            // caller's temporary string would dangle after the first wait.
            log->push_back(name + std::to_string(i));
            co_yield nullptr;
        }
        log->push_back(name + " done");
    }

    GameObject* go = nullptr;
    Host* host = nullptr;
    // Shared by all the routines of a test, so the order of its entries shows how their steps
    // interleave.
    std::vector<std::string> log;
    int freed = 0;
};

TEST_F(RoutineTest, TheFirstStepRunsBeforeStartRoutineReturns) {
    // Two waits make three steps: a0 inside StartRoutine, a1 in the first frame, and "a done" in
    // the second, which also ends the routine.
    RoutineHandle handle = host->StartRoutine(Steps(&log, "a", 2, &freed));
    EXPECT_EQ((std::vector<std::string>{"a0"}), log);
    EXPECT_TRUE(handle.IsRunning());
    StepFrames(1);
    EXPECT_EQ((std::vector<std::string>{"a0", "a1"}), log);
    StepFrames(1);
    EXPECT_EQ("a done", log.back());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(1, freed);
    // Two spare frames: a finished routine that was resumed again would add to the three entries.
    StepFrames(2);
    EXPECT_EQ(3u, log.size());
}

TEST_F(RoutineTest, StopRoutineAndStopAllRoutinesEndThemForGood) {
    RoutineHandle a = host->StartRoutine(Steps(&log, "a", 5, &freed));
    RoutineHandle b = host->StartRoutine(Steps(&log, "b", 5, &freed));
    // Both routines have run their first step by now, so each has built its probe and each release
    // can be counted.
    host->StopRoutine(a);
    EXPECT_EQ(1, freed) << "a stopped routine's frame is freed at once";
    StepFrames(1);
    // Only b gets a step in this frame; a stays at a0.
    EXPECT_EQ((std::vector<std::string>{"a0", "b0", "b1"}), log);
    host->StopAllRoutines();
    StepFrames(3);
    EXPECT_EQ(3u, log.size());
    EXPECT_EQ(2, freed);
    EXPECT_EQ(0, host->RoutineCount());
    host->StopRoutine(a);  // stopping again changes nothing
}

TEST_F(RoutineTest, AStopFromInsideARoutineLetsTheStepFinishAndNeverResumes) {
    // Stops itself through its own handle, while its frame is in use. The frame can't be freed
    // under the running step, so the release has to wait until the step suspends.
    struct SelfStopper {
        // The handle comes by pointer because it doesn't exist yet when the coroutine is created;
        // StartRoutine returns it only after the first step.
        static Routine Run(Host* h, RoutineHandle* self, std::vector<std::string>* log, int* freed) {
            FrameProbe probe(freed);
            log->push_back("before");
            // This wait lets StartRoutine return and fill in the handle, which is read in the next
            // step.
            co_yield nullptr;
            h->StopRoutine(*self);
            log->push_back("after stop, same step");
            co_yield nullptr;
            log->push_back("never");
        }
    };
    RoutineHandle self;
    self = host->StartRoutine(SelfStopper::Run(host, &self, &log, &freed));
    // The first frame runs the step that stops the routine; the other two would show a wrong
    // resume by logging "never".
    StepFrames(3);
    EXPECT_EQ((std::vector<std::string>{"before", "after stop, same step"}), log);
    EXPECT_EQ(1, freed);
}

// Runs one scenario for each way of taking the host out of play. All of them must give the same
// counts, whether the component or its object goes, or the object is only switched off.
TEST_F(RoutineTest, DestroyingTheHostOrItsObjectEndsItsRoutines) {
    struct Case {
        const char* what;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*destroy)(GameObject*, Host*);
    };
    const Case cases[] = {
        {"DestroyImmediate(host)", [](GameObject*, Host* h) { DestroyImmediate(h); }},
        {"DestroyImmediate(object)", [](GameObject* g, Host*) { DestroyImmediate(g); }},
        {"Destroy(object)", [](GameObject* g, Host*) { Destroy(g); }},
        {"Destroy(host)", [](GameObject*, Host* h) { Destroy(h); }},
        {"SetActive(false)", [](GameObject* g, Host*) { g->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from a reset engine; the case then makes its own object and doesn't
        // touch the fixture's go and host.
        Engine::Reset();
        GameObject* g = GameObject::Create("host");
        Host* h = g->AddComponent<Host>();
        std::vector<std::string> entries;
        int frames = 0;
        // A hundred waits are far more than the four frames stepped here, so the routine can't end
        // by itself and a release must come from the destruction.
        h->StartRoutine(Steps(&entries, "r", 100, &frames));
        StepFrames(1);
        c.destroy(g, h);
        StepFrames(3);
        // The entries are r0 from StartRoutine and r1 from the single frame before the
        // destruction; an r2 would mean the routine outlived its host.
        EXPECT_EQ(2u, entries.size());
        EXPECT_EQ(1, frames);
    }
}

TEST_F(RoutineTest, AHostDestroyedWhileItsRoutineWaitsForALoadNeverResumes) {
    // Completes only when the test calls Finish, so the test picks the moment relative to the
    // host's destruction.
    class Load : public AsyncOperation {
    public:
        void Finish() { Complete(); }
    };
    struct Waiter {
        // The shared pointer is a by-value parameter, so the waiting frame holds its own share of
        // the operation it waits for.
        static Routine Run(std::shared_ptr<Load> load, bool* called, int* freed) {
            FrameProbe probe(freed);
            co_await load;
            *called = true;
        }
    };
    auto load = std::make_shared<Load>();
    bool called = false;
    host->StartRoutine(Waiter::Run(load, &called, &freed));
    StepFrames(1);
    Destroy(go);
    // Completes the load after its waiter's host was destroyed; this must not wake the waiter, and
    // the frame must still be freed exactly once.
    load->Finish();
    StepFrames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(1, freed);
}

TEST_F(RoutineTest, SecondsWaitsFollowScaledTimeAndRealtimeWaitsDoNot) {
    // Both timers note the unscaled time at which they end, so the two kinds of wait can be
    // compared on one clock.
    struct Timer {
        static Routine Scaled(float* doneAt) {
            co_await WaitForSeconds(0.3f);
            *doneAt = Time::unscaledTime();
        }
        static Routine Real(float* doneAt) {
            co_yield WaitForSecondsRealtime(0.3f);
            *doneAt = Time::unscaledTime();
        }
    };
    // A negative start value marks a timer that hasn't ended.
    float scaledAt = -1.0f;
    float realAt = -1.0f;
    // At scale 0.5 a step of 0.1 adds 0.05 scaled seconds. The scaled wait of 0.3 then takes six
    // steps, or 0.6 unscaled seconds, while the realtime wait takes three steps, or 0.3.
    Time::timeScale = 0.5f;
    host->StartRoutine(Timer::Scaled(&scaledAt));
    host->StartRoutine(Timer::Real(&realAt));
    for (int i = 0; i < 10; ++i) {
        Engine::Step(0.1f);
    }
    EXPECT_NEAR(0.3f, realAt, 1e-5f);
    EXPECT_NEAR(0.6f, scaledAt, 1e-5f);

    Time::timeScale = 0.0f;
    float pausedAt = -1.0f;
    host->StartRoutine(Timer::Scaled(&pausedAt));
    // Two unscaled seconds go by, well past the wait of 0.3, yet the timer must not end.
    StepFrames(20, 0.1f);
    EXPECT_EQ(-1.0f, pausedAt) << "no scaled time passes at scale 0";
}

TEST_F(RoutineTest, ConditionWaitsAndNestedRoutines) {
    struct Flow {
        static Routine Inner(std::vector<std::string>* log) {
            log->push_back("inner start");
            co_yield nullptr;
            co_yield nullptr;
            log->push_back("inner end");
        }
        // Never suspends, so it covers a nested routine that is over within its first step. The
        // co_return is what makes the function a coroutine.
        static Routine Instant(std::vector<std::string>* log) {
            log->push_back("instant");
            co_return;
        }
        // Chains the condition waits and nested routines; a nested routine has to end before the
        // line after its co_await runs.
        static Routine Outer(std::vector<std::string>* log, bool* gate, int* counter) {
            co_await WaitUntil([gate] { return *gate; });
            log->push_back("gate open");
            co_await WaitWhile([counter] { return ++*counter < 3; });
            log->push_back("counted");
            co_await Inner(log);
            log->push_back("after inner");
            co_await Instant(log);
            log->push_back("after instant");
        }
    };
    bool gate = false;
    int counter = 0;
    host->StartRoutine(Flow::Outer(&log, &gate, &counter));
    // The gate is closed for these frames, so Outer stays at its first wait and logs nothing.
    StepFrames(2);
    EXPECT_TRUE(log.empty());
    gate = true;
    StepFrames(1);
    EXPECT_EQ((std::vector<std::string>{"gate open"}), log);
    StepFrames(3);  // the counter answers 1, 2 (wait), 3 (go)
    // Leaving the counting wait needs no further frame before Inner starts: "counted" and "inner
    // start" are both there.
    ASSERT_EQ(3u, log.size());
    EXPECT_EQ("counted", log[1]);
    EXPECT_EQ("inner start", log[2]);
    // These frames take Inner past its two waits. Nothing after that suspends, so the rest of
    // Outer, Instant included, follows without another frame.
    StepFrames(2);
    EXPECT_EQ((std::vector<std::string>{"gate open", "counted", "inner start", "inner end", "after inner",
                                        "instant", "after instant"}),
              log);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEndsWhileTheFrameGoesOn) {
    struct Bad {
        static Routine Run(int* freed) {
            FrameProbe probe(freed);
            // Puts the throw into a later frame step instead of the first step inside
            // StartRoutine.
            co_yield nullptr;
            throw std::runtime_error("routine broke");
        }
    };
    LogCapture capture;
    host->StartRoutine(Bad::Run(&freed));
    // Started after the throwing routine, so its progress shows that the frame goes on past the
    // exception. It needs three frames: ok1, ok2 and "ok done".
    host->StartRoutine(Steps(&log, "ok", 3, &freed));
    StepFrames(4);
    EXPECT_EQ(1, capture.Count(LogType::Error));
    EXPECT_TRUE(capture.Contains("routine broke"));
    // The logged text also carries the name of the object that hosts the routine.
    EXPECT_TRUE(capture.Contains("host"));
    EXPECT_EQ("ok done", log.back());
    // One release is the throwing routine's, whose probe goes as the exception leaves the body,
    // and one is the normal end.
    EXPECT_EQ(2, freed);
}

TEST_F(RoutineTest, AThrowingConditionOrAnOddThrowEndsOnlyItsRoutine) {
    struct Bad {
        static Routine Condition(std::vector<std::string>* log, bool* thrown) {
            // Here the exception comes from the predicate of the wait, not from a statement of the
            // coroutine body.
            co_await WaitUntil([thrown]() -> bool {
                *thrown = true;
                throw std::runtime_error("condition broke");
            });
            log->push_back("past the condition");
        }
        // An int carries no what() text, so the log entry must fall back to "unknown exception".
        static Routine Odd() {
            co_yield nullptr;
            throw 42;  // not a standard exception
        }
    };
    LogCapture capture;
    bool thrown = false;
    RoutineHandle condition = host->StartRoutine(Bad::Condition(&log, &thrown));
    RoutineHandle odd = host->StartRoutine(Bad::Odd());
    host->StartRoutine(Steps(&log, "ok", 2, &freed));
    StepFrames(3);
    // Proves that the predicate was called, so the routine ended through its exception.
    EXPECT_TRUE(thrown);
    EXPECT_FALSE(condition.IsRunning());
    EXPECT_FALSE(odd.IsRunning());
    EXPECT_EQ(0, host->RoutineCount());
    EXPECT_EQ(2, capture.Count(LogType::Error));
    EXPECT_TRUE(capture.Contains("condition broke"));
    EXPECT_TRUE(capture.Contains("unknown exception"));
    EXPECT_EQ((std::vector<std::string>{"ok0", "ok1", "ok done"}), log);
}

TEST_F(RoutineTest, ManyRoutinesResumeInTheOrderTheyStarted) {
    for (int i = 0; i < 20; ++i) {
        host->StartRoutine(Steps(&log, std::string(1, static_cast<char>('a' + i)), 1, &freed));
    }
    // Drops the entries a0 to t0 written while starting, so that index i in the log matches the
    // routine started as number i.
    log.clear();
    StepFrames(1);
    ASSERT_EQ(20u, log.size());
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(std::string(1, static_cast<char>('a' + i)) + " done", log[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(20, freed);
}

// A routine that never starts has run none of its body; its frame is freed with its handle (the
// leak check of the sanitizer build finds one that is not).
TEST_F(RoutineTest, ARoutineAssignedOverAnotherReplacesItAndOnlyTheStartedOneRuns) {
    Routine kept = Steps(&log, "a", 1, &freed);
    kept = Steps(&log, "b", 1, &freed);
    Routine& same = kept;
    kept = std::move(same);  // onto itself: nothing is lost
    EXPECT_TRUE(kept.valid());
    host->StartRoutine(std::move(kept));
    EXPECT_FALSE(kept.valid());
    StepFrames(1);
    EXPECT_EQ((std::vector<std::string>{"b0", "b done"}), log);
    // Counts b alone: the replaced routine never reached the line that builds its probe.
    EXPECT_EQ(1, freed);
    {
        Routine dropped = Steps(&log, "c", 1, &freed);
    }
    EXPECT_EQ(2u, log.size()) << "a dropped routine never runs";
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine) {
    LogCapture capture;
    go->SetActive(false);
    RoutineHandle handle = host->StartRoutine(Steps(&log, "x", 1, &freed));
    // A refused start gives an empty handle, runs no step and logs one error.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(1, capture.Count(LogType::Error));
}

TEST_F(RoutineTest, ScheduledOperationsAdvanceEachFrameUntilDone) {
    class Countdown : public AsyncOperation {
    public:
        int left = 3;

    protected:
        void Advance() override {
            // Decrements first, so the three calls report 1/3, 2/3 and 1; the last finds left at 0
            // and completes.
            SetProgress(1.0f - static_cast<float>(--left) / 3.0f);
            if (left == 0) {
                Complete();
            }
        }
    };
    auto op = std::make_shared<Countdown>();
    int completions = 0;
    op->completed.Add([&completions](AsyncOperation&) { ++completions; });
    AsyncOperation::Schedule(op);
    StepFrames(1);
    EXPECT_NEAR(1.0f / 3.0f, op->progress(), 1e-6f);
    EXPECT_FALSE(op->isDone());
    // Two of these frames finish the countdown; the other three would raise completions again if a
    // finished operation were still advanced.
    StepFrames(5);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(1.0f, op->progress());
    EXPECT_EQ(1, completions);
    EXPECT_EQ(0, AsyncOperation::ScheduledCount());
}

TEST_F(RoutineTest, AnOperationWhoseStepThrowsIsLoggedAndDroppedWhileOthersGoOn) {
    class Broken : public AsyncOperation {
    protected:
        void Advance() override { throw std::runtime_error("step broke"); }
    };
    // Does more work after completing within one call, so the test can see that the later progress
    // and the second completion are ignored.
    class Quick : public AsyncOperation {
    protected:
        void Advance() override {
            SetProgress(0.5f);
            Complete();
            SetProgress(0.25f);  // a finished operation keeps its full progress
            Complete();          // and completes once
        }
    };
    auto broken = std::make_shared<Broken>();
    auto quick = std::make_shared<Quick>();
    int completions = 0;
    quick->completed.Add([&completions](AsyncOperation&) { ++completions; });
    AsyncOperation::Schedule(broken);
    AsyncOperation::Schedule(quick);
    LogCapture capture;
    StepFrames(1);
    EXPECT_EQ(1, capture.CountContaining("step broke"));
    // A throw takes the operation off the schedule but doesn't count as completion.
    EXPECT_FALSE(broken->isDone());
    EXPECT_TRUE(quick->isDone());
    EXPECT_EQ(1.0f, quick->progress());
    EXPECT_EQ(1, completions);
    EXPECT_EQ(0, AsyncOperation::ScheduledCount());
    StepFrames(2);
    EXPECT_EQ(1, capture.CountContaining("step broke")) << "a dropped operation is not stepped again";
    AsyncOperation::Schedule(quick);  // done already: not scheduled
    EXPECT_EQ(0, AsyncOperation::ScheduledCount());
}

// Waits one frame and then for the end of that same frame, so its end-of-frame wait begins only in
// the middle of the step.
Routine FrameThenEndOfFrame(std::vector<std::string>* log, std::string name) {
    co_yield nullptr;
    co_yield WaitForEndOfFrame();
    log->push_back(name);
}

Routine EndOfFrameOnly(std::vector<std::string>* log, std::string name) {
    co_yield WaitForEndOfFrame();
    log->push_back(name);
    co_yield WaitForEndOfFrame();
    log->push_back(name + " again");
}

TEST_F(RoutineTest, EndOfFrameWaitsResumeInStartOrderWhereverTheyBegan) {
    host->StartRoutine(FrameThenEndOfFrame(&log, "first"));
    host->StartRoutine(EndOfFrameOnly(&log, "second"));  // begins waiting before the first does
    GameObject* doomed = GameObject::Create("doomed");
    doomed->AddComponent<Host>()->StartRoutine(EndOfFrameOnly(&log, "doomed"));
    Destroy(doomed);
    // Here "first" resumes and joins the end-of-frame waits after "second", yet is still resumed
    // before it. The doomed object's routine logs nothing.
    Engine::Step(0.02f);
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), log);
    // A wait begun at the end of one frame lasts until the end of the next, which is why "second
    // again" appears only now.
    Engine::Step(0.02f);
    EXPECT_EQ((std::vector<std::string>{"first", "second", "second again"}), log);
}

}  // namespace
}  // namespace engine
