#pragma once
#include <exception>
#include <string>
#include <utility>

#include "engine/scene/Debug.h"

namespace engine {

// Runs one callback inside its own error boundary, as the frame loop runs components: what it
// throws is logged as "<what>: <message>" and the caller goes on. The callback is taken by value,
// so one that replaces itself while it runs stays alive. False when it threw; an empty callback
// is no failure.
template <class F, class... Args>
bool CallGuarded(const char* what, const Object* context, F callback, Args&&... args) {
    if (!callback) {
        return true;
    }
    try {
        callback(std::forward<Args>(args)...);
        return true;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(what) + ": " + error.what(), context);
    } catch (...) {
        Debug::LogError(std::string(what) + ": unknown exception", context);
    }
    return false;
}

}  // namespace engine
