/*
 * Finds the parts of an open page that are shown yet draw nothing, and the particle effects that
 * were looked up but not played during a session. The first is answered at once by a recursive
 * walk down the page's tree. The second builds up over time: an effect has to be registered as
 * looked up before its page is looked at, while plays may be recorded until the findings are asked
 * for, since only then are they subtracted.
 */
#include "CheckPageOpen.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace check {

namespace {

// A part only for showing: plain objects, widgets, their panels and tweens. A touch area, a sound,
// a curve or a script holds what it is for; the button and sound rules judge those.
bool ForShowing(const engine::Transform& part) {
    for (const engine::Transform* node : part.Walk(true)) {
        // One component outside these kinds, at whatever depth, rules out the whole part; the
        // casts let derived widgets and tweens pass.
        for (const engine::Component* component : node->gameObject()->GetComponents<engine::Component>()) {
            if (dynamic_cast<const engine::Transform*>(component) == nullptr &&
                dynamic_cast<const engine::UIWidget*>(component) == nullptr &&
                dynamic_cast<const engine::UITweener*>(component) == nullptr &&
                dynamic_cast<const engine::UIPlayTween*>(component) == nullptr &&
                dynamic_cast<const engine::UIPanel*>(component) == nullptr) {
                return false;
            }
        }
    }
    return true;
}

// Depth first over the children, so `at` itself is not judged. `draws` has to answer for a whole
// subtree, because a false ends the descent: with A/B both empty, only A is listed.
void Shown(const engine::Transform& at, const std::function<bool(const engine::GameObject&)>& draws,
           std::vector<const engine::Transform*>& out) {
    for (int32_t i = 0; i < at.childCount(); ++i) {
        const engine::Transform* child = at.GetChild(i);
        if (!child->gameObject()->activeInHierarchy()) {
            continue;
        }
        if (!draws(*child->gameObject())) {
            if (ForShowing(*child)) {
                out.push_back(child);  // what is below draws nothing either
            }
            continue;
        }
        Shown(*child, draws, out);
    }
}

}  // namespace

std::vector<const engine::Transform*> ShownAndEmpty(const engine::GameObject& page,
                                                    const std::function<bool(const engine::GameObject&)>& draws) {
    std::vector<const engine::Transform*> empty;
    if (page.activeInHierarchy()) {
        Shown(*page.transform(), draws, empty);
    }
    return empty;
}

void QuietEffects::LookedUp(const engine::GameObject& object) {
    if (object.GetComponent<engine::ParticleSystem>() != nullptr) {
        lookedUp_.insert(object.GetInstanceID());
    }
}

void QuietEffects::Look(const engine::GameObject& page, const std::string& pageName, const PathOf& pathOf) {
    for (const engine::ParticleSystem* effect : page.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (!lookedUp_.contains(effect->gameObject()->GetInstanceID()) || effect->playCount() > 0 ||
            effect->main().playOnAwake || effect->main().loop) {
            continue;
        }
        // The first page seen with a path keeps it. Paths given to Played must be spelled as
        // `pathOf` spells them, or Findings cannot match the two.
        quiet_.emplace(pathOf(effect->transform()), pageName);
    }
}

std::vector<std::string> QuietEffects::Findings() const {
    std::vector<std::string> findings;
    for (const auto& [path, page] : quiet_) {
        if (!played_.contains(path)) {
            findings.push_back("an effect its page looks up and no step plays, which neither plays once enabled nor loops: " +
                               path + " (on " + page + ")");
        }
    }
    return findings;
}

}  // namespace check
