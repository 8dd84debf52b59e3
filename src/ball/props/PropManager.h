#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ball/props/PropState.h"

namespace game {

// The run's in-run props by name. Every state switch is reported through HandleProp (the game
// manager forwards it to the ball behaviour); a TriggerEnter moves on to TriggerStay at once, and
// OnUpdate counts the frame time of triggered props until they reach their duration.
class PropManager {
public:
    template <class T>
    T* AddProp(float duration);  // a new prop at rest under its name, replacing one of that name
    void RemoveProps();
    bool IsUsing(std::string_view name) const;    // Using, TriggerEnter or TriggerStay
    bool IsTrigger(std::string_view name) const;  // TriggerEnter or TriggerStay
    void SwitchPropState(std::string_view name, PropState state);  // an unknown name does nothing
    void OnUpdate();  // every frame of a started, unpaused run that is not over
    PropBase* Find(std::string_view name) const;
    int32_t Count() const { return static_cast<int32_t>(props_.size()); }

    // The game manager's report of a switch: (name, state). Unset: nobody hears it.
    static inline std::function<void(std::string_view, PropState)> HandleProp;

private:
    void Put(std::unique_ptr<PropBase> prop);
    static void Report(std::string_view name, PropState state);

    std::vector<std::unique_ptr<PropBase>> props_;  // in the order first added
    std::vector<std::string_view> snapshot_;        // names walked by OnUpdate; kept to reuse its storage
};

template <class T>
T* PropManager::AddProp(float duration) {
    auto prop = std::make_unique<T>();
    prop->duration = duration;
    T* raw = prop.get();
    Put(std::move(prop));
    return raw;
}

}  // namespace game
