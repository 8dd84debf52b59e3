#pragma once
#include <string>

#include "level/pools/PrefabName.h"

namespace game {

// Identifies an object template and its pool: a kind, a name and the null flag.
struct PrefabID {
    PrefabType prefabType = PrefabType::Ground;
    PrefabName prefabName = PrefabName::TileX;
    bool IsNull = false;

    PrefabID() = default;
    PrefabID(PrefabType type, PrefabName name) : prefabType(type), prefabName(name) {}
    PrefabID(PrefabType type, PrefabName name, bool isNull)
        : prefabType(type), prefabName(name), IsNull(isNull) {}

    static const PrefabID Null;  // kind Null, name Null, IsNull set

    bool IsNotNull() const { return !IsNull; }
    std::string ToString() const;  // "Null", or "Kind.Name" ("General.Ball")

    bool operator==(const PrefabID&) const = default;
};

inline const PrefabID PrefabID::Null{PrefabType::Null, PrefabName::Null, true};

inline std::string PrefabID::ToString() const {
    if (IsNull) {
        return "Null";
    }
    return engine::EnumToString(prefabType) + "." + engine::EnumToString(prefabName);
}

}  // namespace game
