/*
 * Turns an identifier into text; the null flag overrides kind and name.
 */
#include "level/pools/PrefabID.h"

namespace game {

std::string PrefabID::ToString() const {
    if (IsNull) {
        return "Null";
    }
    return engine::EnumToString(prefabType) + "." + engine::EnumToString(prefabName);
}

}  // namespace game
