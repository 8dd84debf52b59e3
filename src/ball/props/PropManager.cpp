/*
 * Keeps a small list of props with unique names and drives each through its trigger states. A
 * switch stores the new state before reporting it, so a handler that looks the prop up sees the
 * new state. Handlers may add or remove props while being called, so the code finds a prop again
 * by name after a report instead of keeping its pointer.
 */
#include "ball/props/PropManager.h"

#include "ball/BallExternals.h"

namespace game {

void PropManager::Put(std::unique_ptr<PropBase> prop) {
    for (auto& slot : props_) {
        // A prop of the same name is replaced in its slot, which keeps the order but destroys the
        // old object, so pointers to it become invalid.
        if (slot->GetName() == prop->GetName()) {
            slot = std::move(prop);
            return;
        }
    }
    props_.push_back(std::move(prop));
}

void PropManager::RemoveProps() {
    props_.clear();
}

PropBase* PropManager::Find(std::string_view name) const {
    for (const auto& prop : props_) {
        if (prop->GetName() == name) {
            return prop.get();
        }
    }
    return nullptr;
}

bool PropManager::IsUsing(std::string_view name) const {
    const PropBase* prop = Find(name);
    return prop != nullptr && (prop->state == PropState::Using || prop->state == PropState::TriggerEnter ||
                               prop->state == PropState::TriggerStay);
}

bool PropManager::IsTrigger(std::string_view name) const {
    const PropBase* prop = Find(name);
    return prop != nullptr && (prop->state == PropState::TriggerEnter || prop->state == PropState::TriggerStay);
}

void PropManager::Report(std::string_view name, PropState state) {
    if (HandleProp) {
        HandleProp(name, state);
    }
}

void PropManager::SwitchPropState(std::string_view name, PropState state) {
    PropBase* prop = Find(name);
    if (prop == nullptr) {
        return;
    }
    const std::string_view fixedName = prop->GetName();  // the report may replace the prop
    if (state == PropState::TriggerEnter || state == PropState::TriggerExit) {
        prop->time = 0.0f;
    }
    prop->state = state;
    Report(fixedName, state);
    if (state == PropState::TriggerEnter) {
        // The report above may have removed or replaced the prop, so it is looked up again before
        // it moves to TriggerStay.
        if (PropBase* still = Find(fixedName); still != nullptr) {
            still->state = PropState::TriggerStay;
            Report(fixedName, PropState::TriggerStay);
        }
    }
}

void PropManager::OnUpdate() {
    const float dt = BallExternals::FrameTime();
    // Walking names instead of props_ lets a report change the list during the loop.
    snapshot_.clear();
    for (const auto& prop : props_) {
        snapshot_.push_back(prop->GetName());
    }
    for (std::string_view name : snapshot_) {
        PropBase* prop = Find(name);
        if (prop == nullptr || prop->state != PropState::TriggerStay) {
            continue;
        }
        prop->time += dt;
        // Decided before the report, after which prop may dangle. With a duration of 0.5 and
        // frames of 0.2, time reaches 0.2, 0.4, 0.6, and the third frame exits.
        const bool done = prop->time >= prop->duration;
        Report(name, PropState::TriggerStay);
        if (done) {
            SwitchPropState(name, PropState::TriggerExit);
        }
    }
}

}  // namespace game
