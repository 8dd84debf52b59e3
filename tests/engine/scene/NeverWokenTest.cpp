// Objects made ahead below an inactive holder: nothing of them runs or is walked by the frame
// loop until they wake, and then they go through their first frames as a fresh copy would.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/scene/EngineTest.h"
#include "engine/scene/Recorder.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

using testing_support::Journal;
using testing_support::JournalText;
using testing_support::Recorder;

// A recorder whose label is set before it wakes.
Recorder* AddLabelled(GameObject* go, std::string label) {
    const bool active = go->activeSelf();
    go->SetActive(false);
    Recorder* r = go->AddComponent<Recorder>();
    r->label = std::move(label);
    go->SetActive(active);
    return r;
}

// Creates an object of its own in Awake, as a page builds a part of itself.
class SpawnsInAwake : public ComponentOf<SpawnsInAwake> {
public:
    void Awake() override { AddLabelled(GameObject::Create("Spawned"), "spawn"); }
};

// Runs its action once, from the callback or routine step named by `when`.
class Trigger : public ComponentOf<Trigger> {
public:
    std::string when;
    std::function<void()> action;

    void Start() override {
        Fire("Start");
        StartRoutine(AfterAFrame());
    }
    void FixedUpdate() override { Fire("FixedUpdate"); }
    void Update() override { Fire("Update"); }
    void LateUpdate() override { Fire("LateUpdate"); }

private:
    void Fire(const char* where) {
        if (action && when == where) {
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
    Routine AfterAFrame() {
        co_yield nullptr;
        Fire("routine");
    }
};

// "Page" (a recorder and a spawner) with "Card" and an inactive "Hidden" below it.
GameObject* MakeTemplate() {
    GameObject* page = GameObject::CreateTemplate("Page");
    page->AddComponent<Recorder>()->label = "page";
    page->AddComponent<SpawnsInAwake>();
    for (const char* name : {"Card", "Hidden"}) {
        GameObject* child = GameObject::CreateTemplate(name);
        child->transform()->SetParent(page->transform());
        child->AddComponent<Recorder>()->label = name;
    }
    page->transform()->Find("Hidden")->gameObject()->SetActive(false);
    return page;
}

GameObject* MakeHolder() {
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    return holder;
}

// Whether c is anywhere in the frame loop's lists.
bool Listed(const Component* c) {
    const SceneRuntime::State& s = SceneRuntime::S();
    const auto in = [c](const auto& list) { return std::find(list.begin(), list.end(), c) != list.end(); };
    bool found = in(s.behaviours) ||
                 std::any_of(s.starting.begin(), s.starting.end(), [c](const auto& e) { return e.second == c; });
    for (const auto& pass : s.passes) {
        found = found || in(pass);
    }
    return found;
}

std::string ListSizes() {
    const SceneRuntime::State& s = SceneRuntime::S();
    std::string out = std::to_string(s.behaviours.size());
    for (const auto& pass : s.passes) {
        out += ' ';
        out += std::to_string(pass.size());
    }
    return out;
}

class NeverWokenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        JournalText();
    }
};

TEST_F(NeverWokenTest, APreparedInstanceNeverRunsAndIsInNoList) {
    GameObject* tmpl = MakeTemplate();
    GameObject::Create("Other")->AddComponent<Recorder>()->label = std::string("o");
    StepFrames(1);
    const std::string sizes = ListSizes();
    JournalText();

    GameObject* holder = MakeHolder();
    GameObject* instance = Instantiate(tmpl, holder->transform(), false);
    GameObject* loose = GameObject::Create("Loose");  // made and filled below the holder
    loose->transform()->SetParent(holder->transform());
    Recorder* added = loose->AddComponent<Recorder>();
    added->label = "loose";
    EXPECT_EQ("", JournalText());
    StepFrames(3);
    Engine::Pause(true);
    Engine::Focus(false);
    EXPECT_EQ(
        "o.FixedUpdate o.Update o.LateUpdate o.FixedUpdate o.Update o.LateUpdate o.FixedUpdate o.Update "
        "o.LateUpdate o.Pause o.Blur",
        JournalText());
    EXPECT_EQ(sizes, ListSizes()) << "the passes walk nothing more than before";
    for (Recorder* r : instance->GetComponentsInChildren<Recorder>(true)) {
        EXPECT_FALSE(Listed(r)) << r->label;
    }
    EXPECT_FALSE(Listed(added));

    instance->transform()->SetParent(nullptr, false);
    EXPECT_EQ("page.Awake page.OnEnable spawn.Awake spawn.OnEnable Card.Awake Card.OnEnable", JournalText());
    Recorder* hidden = instance->transform()->Find("Hidden")->gameObject()->GetComponent<Recorder>();
    EXPECT_TRUE(Listed(instance->GetComponent<Recorder>()));
    EXPECT_TRUE(Listed(instance->transform()->Find("Card")->gameObject()->GetComponent<Recorder>()));
    EXPECT_FALSE(Listed(hidden)) << "still inactive below a woken parent";
    EXPECT_FALSE(Listed(added)) << "still below the holder";
    hidden->gameObject()->SetActive(true);
    EXPECT_TRUE(Listed(hidden));
    EXPECT_EQ("Hidden.Awake Hidden.OnEnable", JournalText());
}

struct Moment {
    const char* when;  // "" between frames, else the callback of another object that does it
    bool viaHolder;    // the holder is activated, instead of the instance taken out of it
};

// The journal of five frames, in which the page is made (fresh) or taken from below the holder
// (prepared) at the given moment, after two frames of an older object, and then its inactive
// child is activated.
std::string Play(bool prepared, const Moment& m) {
    Engine::Reset();
    JournalText();
    GameObject* tmpl = MakeTemplate();
    GameObject* holder = MakeHolder();
    Ref<GameObject> instance = prepared ? Instantiate(tmpl, holder->transform(), false) : nullptr;
    AddLabelled(GameObject::Create("Older"), "o");
    for (int i = 0; i < 2; ++i) {
        Engine::Step(0.02f);
    }
    const auto act = [&] {
        Journal().push_back("|");
        if (!prepared) {
            instance = Instantiate(tmpl);
        } else if (m.viaHolder) {
            holder->SetActive(true);
        } else {
            instance->transform()->SetParent(nullptr, false);
        }
    };
    if (*m.when == '\0') {
        act();
    } else {
        auto* trigger = GameObject::Create("Trigger")->AddComponent<Trigger>();
        trigger->when = m.when;
        trigger->action = act;
    }
    for (int i = 0; i < 3; ++i) {
        Engine::Step(0.02f);
    }
    Journal().push_back("|");
    instance->transform()->Find("Hidden")->gameObject()->SetActive(true);
    Engine::Step(0.02f);
    std::string journal = JournalText();
    Engine::Reset();
    return journal;
}

TEST_F(NeverWokenTest, ATakenInstanceGoesThroughItsFirstFramesAsAFreshCopyDoes) {
    const Moment moments[] = {
        {"", false},           {"", true},         {"Start", false},       {"Start", true},
        {"FixedUpdate", false}, {"Update", false}, {"Update", true},       {"LateUpdate", false},
        {"routine", false},     {"routine", true},
    };
    for (const Moment& m : moments) {
        const std::string fresh = Play(false, m);
        EXPECT_EQ(fresh, Play(true, m)) << "taken in '" << m.when << "'" << (m.viaHolder ? " via the holder" : "");
    }
    // The order itself, for one case: wakes at once, starts and updates from the next Update
    // pass after everything older, in listing order; the spawned object after the copy's own.
    const std::string frame =
        "o.FixedUpdate page.FixedUpdate Card.FixedUpdate spawn.FixedUpdate o.Update page.Update Card.Update "
        "spawn.Update o.LateUpdate page.LateUpdate Card.LateUpdate spawn.LateUpdate";
    EXPECT_EQ(
        "o.Awake o.OnEnable o.Start o.FixedUpdate o.Update o.LateUpdate o.FixedUpdate o.Update o.LateUpdate "
        "| page.Awake page.OnEnable spawn.Awake spawn.OnEnable Card.Awake Card.OnEnable "
        "page.Start Card.Start spawn.Start " + frame + " " + frame + " " + frame +
        " | Hidden.Awake Hidden.OnEnable Hidden.Start o.FixedUpdate page.FixedUpdate Card.FixedUpdate "
        "spawn.FixedUpdate Hidden.FixedUpdate o.Update page.Update Card.Update spawn.Update Hidden.Update "
        "o.LateUpdate page.LateUpdate Card.LateUpdate spawn.LateUpdate Hidden.LateUpdate",
        Play(true, {"", false}));
}

// What was destroyed before it woke gets no callback at all, and leaves nothing in the lists.
TEST_F(NeverWokenTest, AnInstanceDestroyedBeforeItWokeGetsNoCallbacks) {
    struct Case {
        const char* name;
        std::function<void(GameObject* holder, GameObject* instance, Trigger* trigger)> destroy;
        const char* expected;
    };
    const Case cases[] = {
        {"Destroy", [](GameObject*, GameObject* instance, Trigger*) { Destroy(instance); }, ""},
        {"DestroyImmediate", [](GameObject*, GameObject* instance, Trigger*) { DestroyImmediate(instance); }, ""},
        {"the holder", [](GameObject* holder, GameObject*, Trigger*) { Destroy(holder); }, ""},
        {"in an Update",
         [](GameObject*, GameObject* instance, Trigger* trigger) {
             trigger->when = "Update";
             trigger->action = [ref = Ref<GameObject>(instance)] { DestroyImmediate(ref.Get()); };
         },
         ""},
        {"a component, the rest then woken",
         [](GameObject*, GameObject* instance, Trigger*) {
             DestroyImmediate(instance->GetComponent<Recorder>());
             instance->transform()->SetParent(nullptr, false);
         },
         "spawn.Awake spawn.OnEnable Card.Awake Card.OnEnable Card.Start spawn.Start Card.Update spawn.Update "
         "Card.LateUpdate spawn.LateUpdate Card.Update spawn.Update Card.LateUpdate spawn.LateUpdate"},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Time::fixedDeltaTime = 1.0f;  // no fixed steps here
        GameObject* tmpl = MakeTemplate();
        GameObject* holder = MakeHolder();
        Ref<GameObject> instance = Instantiate(tmpl, holder->transform(), false);
        auto* trigger = GameObject::Create("Trigger")->AddComponent<Trigger>();
        StepFrames(1);
        const std::string sizes = ListSizes();
        c.destroy(holder, instance.Get(), trigger);
        StepFrames(2);
        EXPECT_EQ(c.expected, JournalText()) << c.name;
        if (!instance) {
            EXPECT_EQ(sizes, ListSizes()) << c.name;
        }
    }
}

}  // namespace
}  // namespace engine
