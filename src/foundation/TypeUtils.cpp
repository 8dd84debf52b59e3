/*
 * Supplies the non-template half of the conversion helpers: type names for messages and a
 * range-checked float rounding.
 */
#include "foundation/TypeUtils.h"

#include <cmath>

#include "foundation/EntryTraits.h"

namespace game {

std::string TypeUtils::TypeName(const std::type_info& type) {
    return entry::DemangledName(type);
}

int32_t typeutils::RoundToInt(float value) {
    double rounded = std::nearbyint(static_cast<double>(value));  // the default mode rounds halves to even
    // Negating the range test also rejects NaN, which fails both comparisons.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
        throw engine::OverflowException("Value was either too large or too small for an Int32.");
    }
    return static_cast<int32_t>(rounded);
}

}  // namespace game
