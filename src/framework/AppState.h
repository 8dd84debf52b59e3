#pragma once
#include <string>

namespace game {

// Base of the two application states.
class AppState {
public:
    AppState() = default;
    virtual ~AppState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual std::string GetName() const = 0;
};

}  // namespace game
