/*
 * Answers a component's questions about its object, with fallbacks while it is unattached (no
 * transform, the tag "Untagged"), and handles switching it on and off through SceneRuntime.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RoutineState.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

Component::Component() = default;

Component::Component(const Component& other) : Object(other.name), enabled_(other.enabled_) {}

// Only its own routines: this also runs at exit, after the runtime may be gone.
Component::~Component() {
    for (auto& state : routines_) {
        state->Stop();
    }
}

Transform* Component::transform() const {
    return gameObject_ != nullptr ? gameObject_->transform() : nullptr;
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ != nullptr ? gameObject_->tag : untagged;
}

bool Component::CompareTag(std::string_view value) const {
    return tag() == value;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    enabled_ = value;
    // Runs before the checks below, so the runtime hears of the new flag even when the object is
    // inactive; only the enable and disable steps are skipped then.
    SceneRuntime::SyncLive(this);
    if (gameObject_ == nullptr || destroying_ || !gameObject_->activeInHierarchy()) {
        return;
    }
    if (value) {
        SceneRuntime::EnableComponent(this);
    } else {
        SceneRuntime::DisableComponent(this);
    }
}

}  // namespace engine
