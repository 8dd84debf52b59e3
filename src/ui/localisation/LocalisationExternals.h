#pragma once
#include <functional>
#include <string>

namespace game {

// What the words ask of the native SDK bridge, set at start-up by its owner; unset, a language
// change reaches no bridge and the bridge's own language code is empty.
struct LocalisationExternals {
    static inline std::function<void(const std::string&)> ChangeGameLanguage;  // the chosen language's code
    static inline std::function<std::string()> GetSystemLanguage;             // the bridge's device language code ("cn")
};

}  // namespace game
