#pragma once
#include <cstdint>
#include <string>

#include "engine/runtime/EnumNames.h"
#include "level/pools/PrefabName.h"

namespace game {

// The kind of an object template; the values are stored in the pool lists.
enum class PrefabType : int32_t {
    Ground = 0,
    Jump = 1,
    Pickup = 2,
    Speed = 3,
    Enemy = 4,
    Arrow = 5,
    Particles = 6,
    Save = 7,
    Root = 8,
    Midground = 9,
    General = 10,
    LaserTrigger = 11,
    Bean = 12,
    BackwardQuery = 13,
    Debug = 14,
    Null = 15,
};

// Identifies a template and its pool: kind, name and the null flag of the null id.
struct PrefabID {
    PrefabType prefabType = PrefabType::Null;
    PrefabName prefabName = PrefabName::Null;
    bool IsNull = true;

    PrefabID() = default;
    PrefabID(PrefabType type, PrefabName name) : prefabType(type), prefabName(name), IsNull(false) {}
    PrefabID(PrefabType type, PrefabName name, bool isNull) : prefabType(type), prefabName(name), IsNull(isNull) {}

    static PrefabID Null() { return PrefabID(PrefabType::Null, PrefabName::Null, true); }
    bool IsNotNull() const { return !IsNull; }
    bool operator==(const PrefabID&) const = default;
    // "Null" for the null id, else "<kind>.<name>" (a value without a member prints its number).
    std::string ToString() const;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::PrefabType, Ground, Jump, Pickup, Speed, Enemy, Arrow, Particles, Save, Root, Midground,
                  General, LaserTrigger, Bean, BackwardQuery, Debug, Null)
