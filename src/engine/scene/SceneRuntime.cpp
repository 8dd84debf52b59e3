/*
 * Owns the objects and carries out their life cycle: creating, waking, disabling, destroying and
 * copying them, and loading scenes. All of it works on the one State returned by S(). Components
 * are entered in flat lists that the frame passes use, and leaving a list only nulls the slot
 * until CompactBehaviours closes the gaps. Destroyed objects move from their owner to the
 * graveyard and are freed by FlushGraveyard, which does nothing while a frame, a callback or a
 * hierarchy walk is under way. Code that runs callbacks must therefore check its flags again after
 * each one.
 */
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/DestroyPending.h"

#include <algorithm>
#include <utility>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Input.h"
#include "engine/scene/RoutineState.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {
constexpr const char* kFirstSceneName = SceneManager::firstSceneName;
constexpr const char* kKeptSceneName = "DontDestroyOnLoad";
}  // namespace

// The kept and template scenes stay outside the scenes list, so name lookups, scene counts and
// Single loads do not touch them.
SceneRuntime::State::State() {
    scenes.push_back(std::make_unique<Scene>());
    scenes.back()->name = kFirstSceneName;
    active = scenes.back().get();
    kept = std::make_unique<Scene>();
    kept->name = kKeptSceneName;
    templates = std::make_unique<Scene>();
    templates->name = "Templates";
    templates->loaded_ = false;
}

// Objects go first, so that their routines and callbacks never see a half-torn state.
SceneRuntime::State::~State() {
    for (auto& state : routines) {
        // Marked directly and not through Stop, which would reach for S() while this State is
        // being torn down. The frames go while their hosts still exist.
        state->stopped = true;
        state->DestroyFrame();
    }
    routines.clear();
    endOfFrame.clear();
    endOfFrameRunning.clear();
    graveyard.clear();
    owned.clear();
}

GameObject* SceneRuntime::NewObject(std::string name, Scene* scene) {
    State& s = S();
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    raw->transform_.reset(new Transform());
    raw->transform_->gameObject_ = raw;
    raw->transform_->name = raw->name;
    raw->isTemplate_ = scene == s.templates.get();
    // Holds the object's place in owned, so that DestroyNow can take it out without a search.
    raw->ownerIndex_ = static_cast<int32_t>(s.owned.size());
    s.owned.push_back(std::move(go));
    AddRoot(scene, raw);
    return raw;
}

// The callback mask is read once here, and List later uses it to choose the passes the component
// joins.
void SceneRuntime::Attach(GameObject* go, std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = go;
    raw->name = go->name;
    raw->callbacks_ = raw->OverriddenCallbacks();
    raw->objectActive_ = go->activeInHierarchy_;
    go->components_.push_back(std::move(component));
    // On an object that is not active (a template's never is), it joins the lists when it wakes.
    if (go->activeInHierarchy_) {
        List(raw);
    }
}

namespace {
// Indexed by pass, in the same order as State::passes and Component::passSlots_.
constexpr uint32_t kPassCallback[detail::kPassCount] = {detail::kFixedUpdate, detail::kUpdate,
                                                        detail::kLateUpdate};
// What being started gates: Start itself and the passes that skip components not yet started.
constexpr uint32_t kStartGated =
    detail::kStart | detail::kFixedUpdate | detail::kUpdate | detail::kLateUpdate;
}  // namespace

void SceneRuntime::List(Component* c) {
    State& s = S();
    // The order only grows, so a component that is unlisted and listed again goes behind those
    // already there. One that overrides just Update joins passes[1] alone.
    c->order_ = s.nextOrder++;
    c->slot_ = static_cast<int32_t>(s.behaviours.size());
    s.behaviours.push_back(c);
    for (int pass = 0; pass < detail::kPassCount; ++pass) {
        if ((c->callbacks_ & kPassCallback[pass]) != 0) {
            c->passSlots_[pass] = static_cast<int32_t>(s.passes[pass].size());
            s.passes[pass].push_back(c);
            s.passLive[pass].push_back(Live(c) ? 1 : 0);
        }
    }
}

// passLive runs parallel to passes and caches Live(c), so this has to follow a change of
// objectActive_.
void SceneRuntime::SyncLive(Component* c) {
    State& s = S();
    const uint8_t live = Live(c) ? 1 : 0;
    for (int pass = 0; pass < detail::kPassCount; ++pass) {
        if (c->passSlots_[pass] >= 0) {
            s.passLive[pass][static_cast<size_t>(c->passSlots_[pass])] = live;
        }
    }
}

void SceneRuntime::Unlist(Component* c) {
    State& s = S();
    if (c->slot_ < 0) {
        return;
    }
    // Nulled and not erased, so the places of the others stay valid for a pass that is walking the
    // list. CompactBehaviours closes the gap later.
    s.behaviours[static_cast<size_t>(c->slot_)] = nullptr;
    c->slot_ = -1;
    for (int pass = 0; pass < detail::kPassCount; ++pass) {
        if (c->passSlots_[pass] >= 0) {
            s.passes[pass][static_cast<size_t>(c->passSlots_[pass])] = nullptr;
            s.passLive[pass][static_cast<size_t>(c->passSlots_[pass])] = 0;
            c->passSlots_[pass] = -1;
        }
    }
    StopWaitingToStart(c);
    s.behavioursDirty = true;
}

// Kept sorted by listing order, so the start pass runs in the order the passes do.
void SceneRuntime::WaitToStart(Component* c) {
    if (c->started_ || c->waitsToStart_ || c->slot_ < 0 || (c->callbacks_ & kStartGated) == 0) {
        return;
    }
    State& s = S();
    auto& list = s.starting;
    const std::pair<uint64_t, Component*> entry{c->order_, c};
    // A newly listed component usually goes at the end. With orders 4 and 9 waiting, one with
    // order 6 is inserted between them.
    if (list.empty() || list.back().first < c->order_) {
        list.push_back(entry);
    } else {
        auto at = std::lower_bound(list.begin(), list.end(), c->order_,
                                   [](const auto& e, uint64_t order) { return e.first < order; });
        list.insert(at, entry);
    }
    c->waitsToStart_ = true;
    ++s.startingCount;
    ++s.startingVersion;
}

void SceneRuntime::StopWaitingToStart(Component* c) {
    if (!c->waitsToStart_) {
        return;
    }
    State& s = S();
    auto at = std::lower_bound(s.starting.begin(), s.starting.end(), c->order_,
                               [](const auto& e, uint64_t order) { return e.first < order; });
    if (at != s.starting.end() && at->second == c) {
        // The entry keeps its order number, so the list stays sorted for binary search. If the
        // same order is added again, lower_bound puts it ahead of this hole, and the next search
        // finds the live entry first.
        at->second = nullptr;
        --s.startingCount;
    }
    c->waitsToStart_ = false;
}

void SceneRuntime::CompactStarting() {
    State& s = S();
    // Five entries with a count of 3 mean two holes; equal numbers mean there is nothing to
    // remove.
    if (s.startingCount == s.starting.size()) {
        return;
    }
    std::erase_if(s.starting, [](const auto& e) { return e.second == nullptr; });
}

// Does not take the object out of its former place; that has to be done first with
// RemoveFromParentOrRoot.
void SceneRuntime::AddRoot(Scene* scene, GameObject* go) {
    scene->roots_.push_back(go);
    SetSceneDeep(go, scene);
}

void SceneRuntime::RemoveFromParentOrRoot(GameObject* go) {
    Transform* t = go->transform_.get();
    if (t->parent_ != nullptr) {
        // Must come before the erase: a walk over these children then goes on over a copy of the
        // list, where it would otherwise skip a sibling.
        t->parent_->WillChangeChildren();
        auto& siblings = t->parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), t));
        t->parent_ = nullptr;
        t->Invalidate();
        return;
    }
    if (go->scene_ != nullptr) {
        auto& roots = go->scene_->roots_;
        auto it = std::find(roots.begin(), roots.end(), go);
        if (it != roots.end()) {
            roots.erase(it);
        }
    }
}

// Goes through the whole subtree, since each object stores its own scene and template flag.
void SceneRuntime::SetSceneDeep(GameObject* go, Scene* scene) {
    go->scene_ = scene;
    bool isTemplate = scene == S().templates.get();
    if (go->isTemplate_ != isTemplate) {
        go->isTemplate_ = isTemplate;
        if (isTemplate) {  // one that leaves the templates is listed when it wakes
            for (auto& c : go->components_) {
                Unlist(c.get());
            }
        }
    }
    for (Transform* child : go->transform_->children_) {
        SetSceneDeep(child->gameObject_, scene);
    }
}

bool SceneRuntime::ParentActive(const GameObject* go) {
    const Transform* parent = go->transform_->parent_;
    // A root has no parent to hold it back and counts as having an active one, unless it is a
    // template.
    return parent == nullptr ? !go->isTemplate_ : parent->gameObject_->activeInHierarchy_;
}

void SceneRuntime::EnableComponent(Component* c) {
    if (c->destroying_) {
        return;
    }
    if (c->slot_ < 0) {  // added to its object by a callback of the walk that wakes it
        List(c);
    }
    // Awake runs once, on the first wake of the object, even for a component that is not enabled.
    if (!c->awoken_) {
        c->awoken_ = true;
        Call(c, "Awake", [c] { c->Awake(); });
    }
    // Checked again because Awake may have disabled or destroyed the component or deactivated its
    // object.
    if (c->enabled_ && !c->enabledCalled_ && !c->destroying_ && c->gameObject_->activeInHierarchy_) {
        // Set before the callback, so that an OnEnable which leads back here is not called twice.
        c->enabledCalled_ = true;
        WaitToStart(c);
        Call(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

void SceneRuntime::DisableComponent(Component* c) {
    // OnDisable only answers an earlier OnEnable; a component that was never enabled gets none.
    if (!c->enabledCalled_) {
        return;
    }
    c->enabledCalled_ = false;
    Call(c, "OnDisable", [c] { c->OnDisable(); });
}

// Parents are visited before their children. Callbacks may change the hierarchy: the children
// are walked in place, and a walk whose list changes under it goes on over a copy of the list
// as it was (Transform::WillChangeChildren), skipping what has been destroyed or moved away.
// Nothing destroyed meanwhile is freed before the walk ends.
void SceneRuntime::RefreshActive(GameObject* go) {
    State& s = S();
    if (!go->activeInHierarchy_ && go->activeSelf_ && !go->destroying_ && !go->isTemplate_ &&
        ParentActive(go)) {
        ListWaking(go);
    }
    // While the count is above zero, neither the graveyard is flushed nor the behaviour lists
    // compacted. It is a counter because callbacks can start walks inside this one.
    ++s.iterating;
    RefreshActiveTree(go);
    --s.iterating;
}

// Everything that is about to wake is listed before the first Awake, in tree order, as the
// copies of an instantiation always were: what an Awake creates then comes after all of them.
// One a callback of the walk deactivates again before it is reached stays listed, unwoken.
void SceneRuntime::ListWaking(GameObject* go) {
    for (const auto& c : go->components_) {
        if (c->slot_ < 0 && !c->destroying_) {
            List(c.get());
        }
    }
    for (Transform* child : go->transform_->children_) {
        GameObject* below = child->gameObject_;
        // A child switched off by itself stays asleep with everything below it, so its branch is
        // not listed.
        if (below->activeSelf_ && !below->activeInHierarchy_ && !below->destroying_) {
            ListWaking(below);
        }
    }
}

void SceneRuntime::RefreshActiveTree(GameObject* go) {
    if (go->destroying_) {
        return;
    }
    bool now = go->activeSelf_ && ParentActive(go) && !go->isTemplate_;
    if (now != go->activeInHierarchy_) {
        go->activeInHierarchy_ = now;
        // All components are updated before the first callback, so none of them still looks
        // active, or inactive, to its siblings' callbacks.
        for (const auto& c : go->components_) {
            c->objectActive_ = now;
            SyncLive(c.get());
        }
        // Size and element are read anew each time, because a callback may add or remove
        // components.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (now) {
                EnableComponent(c);
            } else {
                DisableComponent(c);
                // Routines stop when the object goes inactive, whether or not the component was
                // enabled.
                StopRoutinesOf(c);
            }
            // A callback destroyed the object or switched it back. The call that did so has
            // already dealt with the rest, and going on would undo its work.
            if (go->destroying_ || go->activeInHierarchy_ != now) {
                return;
            }
        }
    }
    Transform* t = go->transform_.get();
    // The walk lives on the stack and is linked into the transform, where WillChangeChildren can
    // find it. outer keeps an enclosing walk over the same children, and it must be put back
    // before returning.
    Transform::ChildWalk walk;
    walk.outer = t->walk_;
    t->walk_ = &walk;
    for (size_t i = 0;; ++i) {
        // Chosen again on each step, as a callback may have switched the walk to its snapshot. The
        // copy has the old order, so i stays right.
        const std::vector<Transform*>& children = walk.copied ? walk.snapshot : t->children_;
        if (i >= children.size()) {
            break;
        }
        Transform* child = children[i];
        if (child->IsAlive() && !child->gameObject_->destroying_ && child->parent_ == t) {
            RefreshActiveTree(child->gameObject_);
        }
    }
    t->walk_ = walk.outer;
}

namespace {
// Parents come before their children, and DestroyNow runs its callbacks in that order.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (int32_t i = 0; i < go->transform()->childCount(); ++i) {
        CollectSubtree(go->transform()->GetChild(i)->gameObject(), out);
    }
}
}  // namespace

void SceneRuntime::RequestDestroy(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object); go != nullptr) {
        // The flag makes a second request for the same object do nothing.
        if (go->pendingDestroy_ || go->destroying_) {
            return;
        }
        go->pendingDestroy_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object); c != nullptr) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            Debug::LogError("Destroying the transform of '" + c->gameObject_->name +
                                "' alone is not allowed; destroy its GameObject instead",
                            c->gameObject_);
            return;
        }
        if (c->pendingDestroy_ || c->destroying_) {
            return;
        }
        c->pendingDestroy_ = true;
    }
    // Queued as a Ref, so an object destroyed before its turn reads as empty and is skipped.
    S().pendingDestroy.emplace_back(object);
}

void SceneRuntime::DestroyNow(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    State& s = S();
    if (auto* c = dynamic_cast<Component*>(object); c != nullptr) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            if (!c->gameObject_->destroying_) {
                Debug::LogError("Destroying the transform of '" + c->gameObject_->name +
                                    "' alone is not allowed; destroy its GameObject instead",
                                c->gameObject_);
            }
            return;
        }
        if (c->destroying_) {
            return;
        }
        // Set before the callbacks: it stops a second destroy from inside them and keeps
        // EnableComponent from waking the component again.
        c->destroying_ = true;
        DisableComponent(c);
        StopRoutinesOf(c);
        // A component that never woke gets no OnDestroy.
        if (c->awoken_) {
            Call(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
        c->MarkDestroyed();
        Unlist(c);
        auto& list = c->gameObject_->components_;
        // Looked up only now, because the callbacks above may have changed the component list.
        auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        if (it != list.end()) {
            s.graveyard.push_back(std::move(*it));
            list.erase(it);
        }
        FlushGraveyard();
        return;
    }
    auto* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr || go->destroying_) {
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    // The whole subtree is marked before the first callback, so no callback can reactivate part of
    // it or start a separate destroy of a child.
    for (GameObject* node : subtree) {
        node->destroying_ = true;
    }
    // Everything is disabled in a first round, so an OnDestroy in the second one finds no
    // component of the subtree still enabled.
    for (GameObject* node : subtree) {
        for (size_t i = 0; i < node->components_.size(); ++i) {
            Component* c = node->components_[i].get();
            c->destroying_ = true;
            DisableComponent(c);
            StopRoutinesOf(c);
        }
        node->activeInHierarchy_ = false;
        for (const auto& c : node->components_) {
            c->objectActive_ = false;
            SyncLive(c.get());
        }
    }
    for (GameObject* node : subtree) {
        for (size_t i = 0; i < node->components_.size(); ++i) {
            Component* c = node->components_[i].get();
            if (c->awoken_) {
                Call(c, "OnDestroy", [c] { c->OnDestroy(); });
            }
        }
    }
    // Callbacks may have added children or components: collect again before freeing.
    subtree.clear();
    CollectSubtree(go, subtree);
    // Only the top object is unlinked. Those below keep their links to each other and go to the
    // graveyard together.
    RemoveFromParentOrRoot(go);
    for (GameObject* node : subtree) {
        // Objects and components that a callback added were not in the first collection, so they
        // are marked here.
        node->destroying_ = true;
        for (auto& c : node->components_) {
            c->destroying_ = true;
            StopRoutinesOf(c.get());
            c->MarkDestroyed();
            Unlist(c.get());
        }
        node->transform_->MarkDestroyed();
        node->MarkDestroyed();
        size_t index = static_cast<size_t>(node->ownerIndex_);
        std::unique_ptr<GameObject> owner = std::move(s.owned[index]);
        // The last object fills the gap. With five objects and index 1, the one at 4 moves to 1,
        // its ownerIndex_ becomes 1 and four remain. If the object is itself the last, there is
        // nothing to move.
        if (index + 1 != s.owned.size()) {
            s.owned[index] = std::move(s.owned.back());
            s.owned[index]->ownerIndex_ = static_cast<int32_t>(index);
        }
        s.owned.pop_back();
        node->ownerIndex_ = -1;
        s.graveyard.push_back(std::move(owner));
    }
    FlushGraveyard();
}

void SceneRuntime::DestroyScene(Scene* scene) {
    // Each destroy takes the front root out of the list, and testing the list again also catches
    // roots that callbacks add meanwhile.
    while (!scene->roots_.empty()) {
        DestroyNow(scene->roots_.front());
    }
}

// Destroys requested during this pass (by OnDestroy, say) are carried out in the same pass.
void SceneRuntime::RunDeferredDestroys() {
    State& s = S();
    if (s.pendingDestroy.empty()) {
        return;
    }
    // A callback can lead back into this method; only the outermost call clears the flag.
    const bool outer = !s.destroyingQueued;
    s.destroyingQueued = true;
    while (!s.pendingDestroy.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(s.pendingDestroy);
        for (const auto& ref : batch) {
            // Destroying a parent earlier in the batch also destroys its children, so a child
            // queued after it is empty by now.
            if (ref) {
                DestroyNow(ref.Get());
            }
        }
    }
    if (outer) {
        s.destroyingQueued = false;
    }
}

void SceneRuntime::RunSceneOps() {
    State& s = S();
    // Operations queued by builders or callbacks while a batch runs are taken up in the next
    // round.
    while (!s.sceneOps.empty()) {
        std::vector<SceneOp> ops;
        ops.swap(s.sceneOps);
        for (const SceneOp& op : ops) {
            if (op.load) {
                DoLoadScene(op.name, op.mode);
            } else if (Scene* scene = SceneManager::GetSceneByName(op.name); scene != nullptr) {
                DoUnloadScene(scene);
            }
        }
        RunDeferredDestroys();
    }
}

void SceneRuntime::DoLoadScene(const std::string& name, LoadSceneMode mode) {
    State& s = S();
    auto builder = s.builders.find(name);
    // Tested before anything is unloaded, so an unknown name leaves the loaded scenes as they are.
    if (builder == s.builders.end()) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    SceneManager::Builder build = builder->second;  // the builder may register scenes
    if (mode == LoadSceneMode::Single) {
        while (!s.scenes.empty()) {
            DoUnloadScene(s.scenes.back().get());
        }
    }
    s.scenes.push_back(std::make_unique<Scene>());
    Scene* scene = s.scenes.back().get();
    scene->name = name;
    if (mode == LoadSceneMode::Single || s.active == nullptr) {
        s.active = scene;
    }
    // Objects created by the builder go to the new scene, and the former target is put back even
    // when the builder throws a std::exception.
    Scene* previousTarget = s.creationTarget;
    s.creationTarget = scene;
    if (build) {
        // Makes a LoadScene or UnloadScene called by the builder queue up, so it cannot change the
        // scene list in the middle of a build.
        ++s.callDepth;
        try {
            build(*scene);
        } catch (const std::exception& e) {
            Debug::LogError("Exception while building scene '" + name + "': " + e.what());
        }
        --s.callDepth;
    }
    s.creationTarget = previousTarget;
    SceneManager::sceneLoaded.Invoke(*scene, mode);
}

// The last loaded scene cannot go, except as part of a Single load that replaces it.
bool SceneRuntime::DoUnloadScene(Scene* scene) {
    State& s = S();
    auto it =
        std::find_if(s.scenes.begin(), s.scenes.end(), [scene](const auto& p) { return p.get() == scene; });
    if (it == s.scenes.end()) {
        return false;
    }
    // The objects go first, while the scene is still in the list; handlers of sceneUnloaded then
    // receive a valid but empty scene.
    DestroyScene(scene);
    scene->loaded_ = false;
    SceneManager::sceneUnloaded.Invoke(*scene);
    // Keeps the Scene alive until the method returns.
    std::unique_ptr<Scene> owner = std::move(*it);
    s.scenes.erase(it);
    if (s.active == scene) {
        s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    }
    if (s.creationTarget == scene) {
        s.creationTarget = nullptr;
    }
    return true;
}

void SceneRuntime::CompactBehaviours() {
    State& s = S();
    // A walk may list or unlist components at any step, so slots are not renumbered until the last
    // one has ended.
    if (!s.behavioursDirty || s.iterating > 0) {
        return;
    }
    size_t out = 0;
    for (size_t i = 0; i < s.behaviours.size(); ++i) {
        Component* c = s.behaviours[i];
        if (c != nullptr) {
            // Live entries slide down over the holes in their old order: from A, null, B, the
            // entry B gets slot 1 and the size becomes 2.
            c->slot_ = static_cast<int32_t>(out);
            s.behaviours[out++] = c;
        }
    }
    s.behaviours.resize(out);
    for (int pass = 0; pass < detail::kPassCount; ++pass) {
        auto& list = s.passes[pass];
        auto& live = s.passLive[pass];
        out = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i];
            if (c != nullptr) {
                c->passSlots_[pass] = static_cast<int32_t>(out);
                // Moved along with its component, as passLive must match passes index by index.
                live[out] = live[i];
                list[out++] = c;
            }
        }
        list.resize(out);
        live.resize(out);
    }
    CompactStarting();
    s.behavioursDirty = false;
}

void SceneRuntime::FlushGraveyard() {
    State& s = S();
    if (s.callDepth > 0 || s.inFrame || s.iterating > 0) {
        return;
    }
    while (!s.graveyard.empty()) {
        // Swapped out first, because a destructor may add to the graveyard; the loop then picks up
        // what was added.
        std::vector<std::unique_ptr<Object>> dead;
        dead.swap(s.graveyard);
        dead.clear();
    }
}

bool SceneRuntime::PendingDestroyAbove(const Component* c) {
    // Only the object that was asked for carries the pending flag, so its descendants learn of it
    // by climbing the parents.
    for (const Transform* t = c->gameObject_->transform_.get(); t != nullptr; t = t->parent_) {
        if (t->gameObject_->pendingDestroy_ || t->gameObject_->destroying_) {
            return true;
        }
    }
    return false;
}

void SceneRuntime::StopRoutinesOf(Component* c) {
    // Moved out before stopping, because Stop destroys coroutine frames and destructors in them
    // may reach this component's routines again.
    auto routines = std::move(c->routines_);
    c->routines_.clear();
    for (auto& state : routines) {
        state->Stop();
    }
}

// Copies without callbacks; the caller places the copy and then activates it.
GameObject* SceneRuntime::CopyTree(const GameObject* source, Scene* scene, bool isRoot) {
    // Only the top copy gets the suffix. NewObject makes each copy a root of the scene for now.
    GameObject* copy = NewObject(isRoot ? source->name + "(Clone)" : source->name, scene);
    copy->tag = source->tag;
    copy->layer = source->layer;
    // Only the object's own switch is copied; nothing wakes until the caller activates the copy.
    copy->activeSelf_ = source->activeSelf_;
    const Transform* from = source->transform_.get();
    Transform* to = copy->transform_.get();
    to->localPosition_ = from->localPosition_;
    to->localRotation_ = from->localRotation_;
    to->localScale_ = from->localScale_;
    for (const auto& component : source->components_) {
        std::unique_ptr<Component> clone = component->Clone();
        if (clone == nullptr) {
            Debug::LogError("Instantiate: a component of '" + source->name + "' cannot be copied; skipped",
                            source);
            continue;
        }
        Attach(copy, std::move(clone));
    }
    for (const Transform* child : from->children_) {
        GameObject* childCopy = CopyTree(child->gameObject_, scene, false);
        // The child's copy was created as a root, so it leaves the root list before it is linked
        // to its new parent.
        RemoveFromParentOrRoot(childCopy);
        childCopy->transform_->parent_ = to;
        to->children_.push_back(childCopy->transform_.get());
    }
    return copy;
}

void SceneRuntime::ResetAll() {
    State& s = S();
    ++s.callDepth;  // nothing is freed while objects are being torn down
    // Cleared here so that old requests are not carried out, and again further down because
    // OnDisable and OnDestroy may have queued new ones.
    s.pendingDestroy.clear();
    s.sceneOps.clear();
    for (auto& scene : s.scenes) {
        DestroyScene(scene.get());
    }
    DestroyScene(s.kept.get());
    DestroyScene(s.templates.get());
    while (!s.owned.empty()) {
        DestroyNow(s.owned.back().get());  // anything left unparented by a callback
    }
    for (auto& state : s.routines) {
        state->Stop();
    }
    s.routines.clear();
    s.endOfFrame.clear();
    s.endOfFrameRunning.clear();
    // The depth, the frame flag and the walk count all hold back FlushGraveyard, so they are reset
    // before it is called.
    --s.callDepth;
    s.inFrame = false;
    s.quitting = false;
    s.iterating = 0;
    FlushGraveyard();
    s.behaviours.clear();
    for (auto& list : s.passes) {
        list.clear();
    }
    for (auto& live : s.passLive) {
        live.clear();
    }
    s.starting.clear();
    s.startingCount = 0;
    s.behavioursDirty = false;
    s.destroyingQueued = false;
    s.pendingDestroy.clear();
    s.sceneOps.clear();
    s.builders.clear();
    s.buildList.clear();
    s.scenes.clear();
    // There must always be a loaded, active scene, so an empty first one is put in place as in the
    // constructor.
    s.scenes.push_back(std::make_unique<Scene>());
    s.scenes.back()->name = kFirstSceneName;
    s.active = s.scenes.back().get();
    s.creationTarget = nullptr;
    s.inputHook = nullptr;
    SceneManager::sceneLoaded.Clear();
    SceneManager::sceneUnloaded.Clear();
    Time::ResetForTests();
    Input::ResetForTests();
}

namespace {
GameObject* VisitTree(GameObject* go, bool includeInactive, detail::ObjectVisitor visit, void* context) {
    // Nothing below an inactive object is active, so the whole branch is left out.
    if (!includeInactive && !go->activeInHierarchy()) {
        return nullptr;
    }
    // A visitor that returns true ends the search, and that object is passed up through all the
    // levels.
    if (visit(context, go)) {
        return go;
    }
    Transform* t = go->transform();
    for (int32_t i = 0; i < t->childCount(); ++i) {
        if (GameObject* found = VisitTree(t->GetChild(i)->gameObject(), includeInactive, visit, context)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

// Goes through the loaded scenes in load order and the kept objects last; templates are never
// visited.
GameObject* SceneRuntime::VisitLoaded(bool includeInactive, detail::ObjectVisitor visit, void* context) {
    State& s = S();
    auto inScene = [&](const Scene& scene) -> GameObject* {
        for (GameObject* root : scene.roots_) {
            if (GameObject* found = VisitTree(root, includeInactive, visit, context)) {
                return found;
            }
        }
        return nullptr;
    };
    for (const auto& scene : s.scenes) {
        if (GameObject* found = inScene(*scene)) {
            return found;
        }
    }
    return inScene(*s.kept);
}

void SceneRuntime::LogException(const Component* c, std::string_view where, std::string_view what) {
    // Without a component or its object, the message leaves out the name.
    const GameObject* go = c != nullptr ? c->gameObject_ : nullptr;
    std::string message = "Exception in " + std::string(where);
    if (go != nullptr) {
        message += " of '" + go->name + "'";
    }
    message += ": " + std::string(what);
    Debug::LogError(message, go);
}

bool IsDestroyPending(const GameObject* go) {
    return go != nullptr && SceneRuntime::DestroyPending(go);
}

}  // namespace engine
