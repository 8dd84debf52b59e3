#pragma once
#include <cstdint>
#include <string_view>

#include "engine/runtime/EnumNames.h"

namespace game {

enum class PropState : int32_t { Reste = 0, Using = 1, TriggerEnter = 2, TriggerStay = 3, TriggerExit = 4 };

// One in-run prop: its state, the time it has spent triggered and how long a trigger lasts.
class PropBase {
public:
    virtual ~PropBase() = default;
    virtual std::string_view GetName() const = 0;  // a fixed text, valid for the program's life

    PropState state = PropState::Reste;
    float time = 0.0f;      // seconds in TriggerStay
    float duration = 0.0f;  // seconds a trigger lasts
};

// The passive props that the ball behaviours and the run give their effect; they do nothing themselves.
class PropPassiveShield final : public PropBase {
public:
    static constexpr std::string_view kName = "PropPassiveShield";
    std::string_view GetName() const override { return kName; }
};

class PropPassiveFloating final : public PropBase {
public:
    static constexpr std::string_view kName = "PropPassiveFloating";
    std::string_view GetName() const override { return kName; }
};

class PropSnowManShield final : public PropBase {
public:
    static constexpr std::string_view kName = "PropSnowManShield";
    std::string_view GetName() const override { return kName; }
};

}  // namespace game

ENGINE_ENUM_NAMES(game::PropState, Reste, Using, TriggerEnter, TriggerStay, TriggerExit)
