/*
 * Exercises the lifecycle of scene objects: creation, activation, destruction, cloning, scene
 * loads, lookup and creation of components by registered name. Recorder components write their
 * callbacks into a shared journal, and JournalText() returns the text gathered so far and empties
 * it, so each check covers what happened since the previous read. Engine::Step runs a frame where
 * a test needs deferred work to happen. The later fixture builds an inactive parent with three
 * children and changes the hierarchy from inside an OnEnable, while the parent's activation is
 * still walking over them.
 */
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Exceptions.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Debug.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/Recorder.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using testing_support::JournalText;
using testing_support::Recorder;

// Starts from the base fixture's state and an empty journal, so tests can compare the whole
// journal text.
class GameObjectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Read for its side effect: entries left over from before this test would otherwise appear
        // in its first comparison.
        JournalText();
    }
};

// Component with plain data and no callbacks. It leaves no trace in the journal, and its value
// shows whether a clone carries field contents over.
class Counter : public ComponentOf<Counter> {
public:
    int value = 0;
    Ref<GameObject> other;
};

TEST_F(GameObjectTest, AwakeAndOnEnableRunInsideAddComponentAndWaitOnAnInactiveObject) {
    GameObject* active = GameObject::Create("a");
    // AddComponent runs Awake and OnEnable before it returns the pointer, so both are logged under
    // the default label "r" and not under "a".
    active->AddComponent<Recorder>()->label = "a";
    EXPECT_EQ("r.Awake r.OnEnable", JournalText()) << "the label is set after Awake returned";

    GameObject* inactive = GameObject::Create("b");
    // Deactivated before the component is added, which holds Awake and OnEnable back until
    // SetActive(true). By then the label is set, so the entries read "b".
    inactive->SetActive(false);
    Recorder* r = inactive->AddComponent<Recorder>();
    r->label = "b";
    EXPECT_EQ("", JournalText());
    inactive->SetActive(true);
    EXPECT_EQ("b.Awake b.OnEnable", JournalText());
    r->SetEnabled(false);
    // Repeating the same state must not log a second OnDisable, and neither must deactivating the
    // object of a component that is already disabled.
    r->SetEnabled(false);
    inactive->SetActive(false);
    EXPECT_EQ("b.OnDisable", JournalText());
}

TEST_F(GameObjectTest, DestroyWaitsForTheEndOfTheFrameAndRefsThenTestFalse) {
    GameObject* go = GameObject::Create("doomed");
    GameObject* child = GameObject::Create("child");
    // The recorder sits on a child, so its callbacks below also prove that destroying the parent
    // takes the subtree along.
    child->transform()->SetParent(go->transform());
    Recorder* r = child->AddComponent<Recorder>();
    // Drops the Awake and OnEnable entries so that the later comparison starts with Start.
    JournalText();
    Ref<GameObject> ref = go;
    Ref<Recorder> component = r;
    Ref<GameObject> none;
    EXPECT_FALSE(none);

    // Marks the object only. Handles still test true and Find still returns it until the Step
    // below finishes its frame.
    Destroy(go);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(component);
    EXPECT_EQ(go, GameObject::Find("doomed")) << "still there until the frame ends";
    Engine::Step(0.02f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    // A handle to a destroyed object yields null from Get() instead of the old address, so it can
    // be tested at any time, unlike the raw pointer go.
    EXPECT_EQ(nullptr, ref.Get());
    EXPECT_EQ(nullptr, GameObject::Find("doomed"));
    EXPECT_EQ(nullptr, GameObject::Find("child"));
    EXPECT_EQ("r.Start r.FixedUpdate r.Update r.LateUpdate r.OnDisable r.OnDestroy", JournalText())
        << "alive through its last frame";
}

TEST_F(GameObjectTest, DestroyImmediateActsAtOnceAndDestroyingAComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("go");
    Recorder* r = go->AddComponent<Recorder>();
    Counter* counter = go->AddComponent<Counter>();
    Ref<Recorder> ref = r;
    JournalText();
    // Takes effect before the call returns, with no Step needed. r dangles from here on, which is
    // why the check goes through ref.
    DestroyImmediate(r);
    EXPECT_FALSE(ref);
    EXPECT_EQ("r.OnDisable r.OnDestroy", JournalText());
    // The sibling component and the object itself survive when one component is destroyed.
    EXPECT_EQ(counter, go->GetComponent<Counter>());
    EXPECT_EQ(nullptr, go->GetComponent<Recorder>());
    Ref<GameObject> object = go;
    DestroyImmediate(go);
    EXPECT_FALSE(object);
    DestroyImmediate(object);  // through a dead handle: nothing
}

// Both ways of destroying a transform are refused, and each refusal logs one error, hence the
// count of 2. The Step gives a deferred destroy the chance to act before the handle is checked.
TEST_F(GameObjectTest, TheTransformCannotBeDestroyedAlone) {
    LogCapture log;
    GameObject* go = GameObject::Create("go");
    Ref<Transform> t = go->transform();
    Destroy(go->transform());
    DestroyImmediate(go->transform());
    Engine::Step(0.02f);
    EXPECT_TRUE(t);
    EXPECT_EQ(2, log.Count(LogType::Error));
}

// Covers the copy's name, tag, layer, pose, components, children and active flags, then cloning by
// way of a component. Comparing pointers with NE proves the copy owns its own parts and does not
// share them with the original.
TEST_F(GameObjectTest, InstantiateMakesADeepCopyNamedAsACloneWithCopiedComponents) {
    GameObject* original = GameObject::Create("Tile");
    original->tag = "Ground";
    original->layer = 5;
    original->transform()->SetPosition({1, 2, 3});
    Counter* counter = original->AddComponent<Counter>();
    counter->value = 42;
    GameObject* part = GameObject::Create("Part");
    part->transform()->SetParent(original->transform());
    part->transform()->SetLocalPosition({0, 1, 0});
    // Part's own flag is off, so Piece below it is inactive in the hierarchy although its own flag
    // is on. That keeps the recorder silent both here and in the copy.
    part->SetActive(false);
    GameObject* piece = GameObject::Create("Piece");
    piece->transform()->SetParent(part->transform());
    piece->AddComponent<Recorder>();
    JournalText();

    GameObject* copy = Instantiate(original);
    EXPECT_EQ("Tile(Clone)", copy->name);
    EXPECT_EQ("Ground", copy->tag);
    EXPECT_EQ(5, copy->layer);
    EXPECT_EQ(Vector3(1, 2, 3), copy->transform()->position());
    ASSERT_NE(nullptr, copy->GetComponent<Counter>());
    EXPECT_NE(counter, copy->GetComponent<Counter>());
    EXPECT_EQ(42, copy->GetComponent<Counter>()->value);
    Transform* copiedPart = copy->transform()->Find("Part");
    // ASSERT rather than EXPECT, because the pointer is dereferenced further down.
    ASSERT_NE(nullptr, copiedPart);
    EXPECT_NE(part->transform(), copiedPart);
    EXPECT_FALSE(copiedPart->gameObject()->activeSelf());
    EXPECT_EQ(Vector3(0, 1, 0), copiedPart->localPosition());
    ASSERT_NE(nullptr, copy->transform()->Find("Part/Piece"));
    // The flag says whether inactive objects are searched. The copied recorder lies under the
    // inactive Part, so it is found with true and missed with false.
    EXPECT_NE(nullptr, copy->GetComponentInChildren<Recorder>(true));
    EXPECT_EQ(nullptr, copy->GetComponentInChildren<Recorder>(false));
    EXPECT_EQ("", JournalText()) << "the copied recorder sits below an inactive object";

    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({100, 0, 0});
    // Cloning a component clones the whole object it sits on and returns the matching component of
    // the copy. With the holder at x = 100 the kept local position (1, 2, 3) puts the copy at
    // (101, 2, 3) in the world.
    Counter* second = Instantiate(counter, holder->transform());
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("Tile(Clone)", second->gameObject()->name);
    EXPECT_EQ(holder->transform(), second->transform()->parent());
    EXPECT_EQ(Vector3(1, 2, 3), second->transform()->localPosition()) << "the local pose is kept";
    // The suffix is appended to whatever the source is called, so a clone of a clone carries it
    // twice.
    EXPECT_EQ("Tile(Clone)(Clone)", Instantiate(copy)->name);
    // Components report the name of their object, so a rename shows through the transform and the
    // counter as well.
    copy->SetName("Renamed");
    EXPECT_EQ("Renamed", copy->transform()->name);
    EXPECT_EQ("Renamed", copy->GetComponent<Counter>()->name);
    // The cast gives the null a type, which template deduction needs to pick an overload.
    EXPECT_THROW(Instantiate(static_cast<GameObject*>(nullptr)), ArgumentException);
}

// Tells apart the two meanings of a pose: one passed to Instantiate is in world space, while a
// parent passed without a pose keeps the original's local values.
TEST_F(GameObjectTest, InstantiateAtAPoseOrUnderNoParentPlacesTheCopyInTheWorld) {
    GameObject* original = GameObject::Create("Gem");
    original->transform()->SetPosition({1, 2, 3});
    original->transform()->SetLocalScale({2, 2, 2});
    original->AddComponent<Counter>()->value = 7;
    GameObject* holder = GameObject::Create("Holder");
    // Moved and turned on purpose: under an untransformed holder, world and local values would be
    // equal and the checks could not tell them apart.
    holder->transform()->SetPosition({10, 0, 0});
    holder->transform()->SetRotation(Quaternion::Euler(0, 90, 0));

    GameObject* placed = Instantiate(original, {5, 0, 0}, Quaternion::Euler(0, 0, 45));
    EXPECT_EQ(nullptr, placed->transform()->parent());
    EXPECT_EQ(Vector3(5, 0, 0), placed->transform()->position());
    EXPECT_EQ(Quaternion::Euler(0, 0, 45), placed->transform()->rotation());
    EXPECT_EQ(7, placed->GetComponent<Counter>()->value);

    // The local position has to be worked back from the holder. With the holder at x = 10 turned
    // 90 degrees about y, world (5, 0, 0) corresponds to local (0, 0, -5).
    GameObject* under = Instantiate(original, {5, 0, 0}, Quaternion::Euler(0, 0, 45), holder->transform());
    EXPECT_EQ(holder->transform(), under->transform()->parent());
    EXPECT_EQ(Vector3(5, 0, 0), under->transform()->position()) << "the pose given is in the world";
    EXPECT_EQ(Quaternion::Euler(0, 0, 45), under->transform()->rotation());
    EXPECT_EQ(Vector3(2, 2, 2), under->transform()->localScale());

    GameObject* root = Instantiate(original, nullptr);
    EXPECT_EQ(nullptr, root->transform()->parent());
    EXPECT_EQ(Vector3(1, 2, 3), root->transform()->position());
    EXPECT_EQ(Vector3(2, 2, 2), root->transform()->localScale());

    // No pose is given, so (1, 2, 3) is reused as the local position. Under this holder that lies
    // at world (13, 2, -1), not at the original's place.
    Transform* kept = Instantiate(original->transform(), holder->transform());
    EXPECT_EQ("Gem(Clone)", kept->gameObject()->name);
    EXPECT_EQ(Vector3(1, 2, 3), kept->localPosition());
    EXPECT_EQ(7, Instantiate(original->GetComponent<Counter>(), nullptr)->value);
    // An empty pointer adds nothing and returns null.
    EXPECT_EQ(nullptr, original->AddComponent(std::unique_ptr<Component>()));
}

TEST_F(GameObjectTest, DontDestroyOnLoadKeepsTheObjectOfAComponentButNoTemplate) {
    SceneManager::RegisterScene("Next", nullptr);
    GameObject* keeper = GameObject::Create("Keeper");
    Counter* counter = keeper->AddComponent<Counter>();
    // Passing a component keeps the whole object it belongs to.
    DontDestroyOnLoad(counter);
    DontDestroyOnLoad(keeper);  // again: nothing changes
    GameObject* prefab = GameObject::CreateTemplate("Prefab");
    // A template is left where it is. It must stay a template and not join the scene that holds
    // the keeper.
    DontDestroyOnLoad(prefab);
    DontDestroyOnLoad(static_cast<Object*>(nullptr));
    GameObject* other = GameObject::Create("Other");
    Ref<GameObject> otherRef = other;
    // Called outside a frame, the load is complete on return: Other is already gone at the checks
    // below, without a Step.
    SceneManager::LoadScene("Next");
    EXPECT_EQ(keeper, GameObject::Find("Keeper"));
    // A count of 1 shows both that the second call on the keeper added no duplicate root and that
    // the prefab was not moved in.
    EXPECT_EQ(1, keeper->scene()->rootCount());
    EXPECT_FALSE(otherRef);
    EXPECT_TRUE(prefab->isTemplate());
    EXPECT_NE(keeper->scene(), prefab->scene());
}

// A template is never active in the hierarchy, so its recorder stays silent even through a frame
// and Find cannot see it. The copy is an ordinary active object that wakes inside Instantiate.
TEST_F(GameObjectTest, TemplatesStayOutOfPlayButTheirCopiesPlay) {
    GameObject* prefab = GameObject::CreateTemplate("Wall");
    prefab->AddComponent<Recorder>();
    EXPECT_FALSE(prefab->activeInHierarchy());
    EXPECT_EQ(nullptr, GameObject::Find("Wall"));
    Engine::Step(0.02f);
    EXPECT_EQ("", JournalText());
    GameObject* copy = Instantiate(prefab);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ("r.Awake r.OnEnable", JournalText());
    EXPECT_EQ(copy, GameObject::Find("Wall(Clone)"));
}

// Hidden shares the tag with A and B but is switched off, and Under is hidden through its parent
// alone. Both must be left out of the lookups by name and tag.
TEST_F(GameObjectTest, FindSeesActiveObjectsOnlyByNamePathAndTag) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A");
    a->transform()->SetParent(root->transform());
    a->tag = "Gem";
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->tag = "Gem";
    hidden->SetActive(false);
    GameObject* under = GameObject::Create("Under");
    under->transform()->SetParent(hidden->transform());
    GameObject* b = GameObject::Create("B");
    b->tag = "Gem";

    EXPECT_EQ(a, GameObject::Find("A"));
    EXPECT_EQ(a, GameObject::Find("Root/A"));
    EXPECT_EQ(a, GameObject::Find("/Root/A"));
    // A leading slash anchors the path at a root object, and A is a child of Root. Without the
    // slash, "A" matches at any depth.
    EXPECT_EQ(nullptr, GameObject::Find("/A"));
    EXPECT_EQ(nullptr, GameObject::Find("Hidden"));
    EXPECT_EQ(nullptr, GameObject::Find("Under"));
    // Names are compared with case, so "a" does not match "A".
    EXPECT_EQ(nullptr, GameObject::Find("a"));
    EXPECT_EQ(a, GameObject::FindWithTag("Gem"));
    EXPECT_EQ((std::vector<GameObject*>{a, b}), GameObject::FindGameObjectsWithTag("Gem"));
    EXPECT_EQ(nullptr, GameObject::FindWithTag("None"));

    hidden->AddComponent<Counter>();
    EXPECT_EQ(nullptr, FindObjectOfType<Counter>());
    // Passing true widens the search to inactive objects. At this point the one Counter sits on
    // Hidden, so the default search finds nothing.
    EXPECT_NE(nullptr, FindObjectOfType<Counter>(true));
    b->AddComponent<Counter>();
    EXPECT_EQ(b->GetComponent<Counter>(), FindObjectOfType<Counter>());
    EXPECT_EQ(2u, FindObjectsOfType<Counter>(true).size());
}

TEST_F(GameObjectTest, ComponentTypesAreMadeByRegisteredName) {
    // Clears a registration that may be left from an earlier run in the same process, since the
    // next line expects the name to be free.
    ComponentFactory::Unregister("CounterForTest");
    EXPECT_TRUE(RegisterComponentType<Counter>("CounterForTest"));
    // A name that is taken is refused with false.
    EXPECT_FALSE(RegisterComponentType<Counter>("CounterForTest"));
    GameObject* go = GameObject::Create("go");
    Component* made = AddComponentByName(go, "CounterForTest");
    EXPECT_NE(nullptr, dynamic_cast<Counter*>(made));
    EXPECT_EQ(made, go->GetComponent<Counter>());
    // An unknown name and a null object both give null, without throwing.
    EXPECT_EQ(nullptr, AddComponentByName(go, "NoSuchType"));
    EXPECT_EQ(nullptr, AddComponentByName(nullptr, "CounterForTest"));
    // A null maker is refused, and the name must not show up in the list read below.
    EXPECT_FALSE(ComponentFactory::Register("EmptyMaker", nullptr));
    const std::vector<std::string> names = ComponentFactory::RegisteredNames();
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), "CounterForTest"));
    EXPECT_EQ(names.end(), std::find(names.begin(), names.end(), "EmptyMaker"));
    ComponentFactory::Unregister("CounterForTest");
    EXPECT_FALSE(ComponentFactory::IsRegistered("CounterForTest"));
    ComponentFactory::Unregister("CounterForTest");  // gone already: nothing happens
}

// Runs its action once, from its first OnEnable.
class OnEnableHook : public ComponentOf<OnEnableHook> {
public:
    // Set after AddComponent returns, so the host must be inactive at that moment. Otherwise
    // OnEnable would run with no action yet.
    std::function<void()> action;
    void OnEnable() override {
        if (action) {
            // Moved into a local before the call, so the closure outlives this component if the
            // action destroys it, and a nested OnEnable finds nothing left to run. A moved-from
            // std::function has an unspecified value, hence the explicit reset that follows.
            std::function<void()> once = std::move(action);
            action = nullptr;
            once();
        }
    }
};

// Fixture for changes made while SetActive(true) on the parent is still visiting its children.
class ActivationWalkTest : public GameObjectTest {
protected:
    // An inactive parent "p" with children c0, c1, c2; c0 runs hook when it is first enabled.
    void Build(std::function<void()> hook) {
        parent = GameObject::Create("p");
        // Switched off before the children are attached and given components, so nothing wakes
        // during Build and the journal stays empty until the test activates the parent.
        parent->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            children[i] = GameObject::Create(std::string("c").append(std::to_string(i)));
            children[i]->transform()->SetParent(parent->transform());
            children[i]->AddComponent<Recorder>()->label = children[i]->name;
        }
        // Added after c0's recorder. The recorder's Awake and OnEnable are therefore logged before
        // the hook changes anything.
        children[0]->AddComponent<OnEnableHook>()->action = std::move(hook);
    }
    GameObject* parent = nullptr;
    GameObject* children[3] = {};
};

// While c0 is being enabled, c1 is destroyed, c3 is added and c2 moves to the front. c1 leaves no
// entry because it never woke, c3 wakes inside the hook, and the walk then reaches c2 without
// visiting c3 again.
TEST_F(ActivationWalkTest, ChildrenDestroyedAddedOrMovedDuringTheWalkAreEachHandledOnce) {
    GameObject* late = nullptr;
    Build([&] {
        DestroyImmediate(children[1]);
        late = GameObject::Create("c3");
        // Off while the recorder is added, so that the label and the parent are in place before
        // Awake logs.
        late->SetActive(false);
        late->AddComponent<Recorder>()->label = "c3";
        late->transform()->SetParent(parent->transform());
        // The parent already counts as active during its walk, so c3 wakes here at once.
        late->SetActive(true);
        children[2]->transform()->SetAsFirstSibling();
    });
    parent->SetActive(true);
    EXPECT_EQ("c0.Awake c0.OnEnable c3.Awake c3.OnEnable c2.Awake c2.OnEnable", JournalText());
    ASSERT_EQ(3, parent->transform()->childCount());
    EXPECT_EQ(children[2]->transform(), parent->transform()->GetChild(0));
    EXPECT_EQ(late->transform(), parent->transform()->GetChild(2));

    parent->SetActive(false);  // the walk in place, with nothing changing
    // The order is now c2, c0, c3, as the hook left the siblings.
    EXPECT_EQ("c2.OnDisable c0.OnDisable c3.OnDisable", JournalText());
}

// c2 is switched off before the walk reaches it and must never wake. c1 goes off and on again and
// must still end up with exactly one Awake and one OnEnable.
TEST_F(ActivationWalkTest, SiblingsSwitchedDuringTheWalkKeepTheirNewState) {
    Build([&] {
        children[2]->SetActive(false);
        children[1]->SetActive(false);
        children[1]->SetActive(true);
    });
    parent->SetActive(true);
    EXPECT_EQ("c0.Awake c0.OnEnable c1.Awake c1.OnEnable", JournalText());
    EXPECT_TRUE(children[1]->activeInHierarchy());
    EXPECT_FALSE(children[2]->activeInHierarchy());
}

// After c0 is visited the siblings are c2, c0, c1. A walk by index into the live list would meet
// c0 again at position 1 and miss c2, so the order has to be the one taken at the start.
TEST_F(ActivationWalkTest, AChildMovedDuringTheWalkIsVisitedInTheOrderTheWalkBeganWith) {
    Build([&] { children[2]->transform()->SetAsFirstSibling(); });
    parent->SetActive(true);
    EXPECT_EQ("c0.Awake c0.OnEnable c1.Awake c1.OnEnable c2.Awake c2.OnEnable", JournalText());
}

// c0 is torn down from within its own OnEnable. c1 and c2 never woke, so they log no OnDestroy
// either. The member parent dangles afterwards and must not be used.
TEST_F(ActivationWalkTest, DestroyingTheParentDuringTheWalkEndsIt) {
    Build([&] { DestroyImmediate(parent); });
    parent->SetActive(true);
    EXPECT_EQ("c0.Awake c0.OnEnable c0.OnDisable c0.OnDestroy", JournalText());
    EXPECT_EQ(nullptr, GameObject::Find("c2"));
}

TEST_F(GameObjectTest, FindReadsPathsWithEmptySegmentsAndALeadingSlash) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A");
    a->transform()->SetParent(root->transform());
    GameObject* deep = GameObject::Create("Deep");
    deep->transform()->SetParent(a->transform());
    // Doubled slashes are skipped, and each further segment must name a direct child, so
    // "Root/Deep" fails although Deep lies below Root. "A/Deep" may begin at a child, but
    // "/A/Deep" may not. A path without any name finds nothing.
    struct Case {
        const char* name;
        GameObject* expected;
    } cases[] = {
        {"Root//A", a},       {"Root/A/", a},  {"//Root", root}, {"A/Deep", deep}, {"/Root/A/Deep", deep},
        {"/A/Deep", nullptr}, {"A/", nullptr}, {"/", nullptr},   {"", nullptr},    {"Root/Deep", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, GameObject::Find(c.name)) << c.name;
    }
}

}  // namespace
}  // namespace engine
