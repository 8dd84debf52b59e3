/*
 * Builds the small float tuples, either from one value copied to each component or from one value
 * per component, along with their all-zero and all-one values and an ordered pair of ints.
 */
#include "foundation/Vector5.h"

namespace game {

Vector5::Vector5(float value) : x(value), y(value), z(value), w(value), v(value) {}

Vector5::Vector5(float startingValueX, float startingValueY, float startingValueZ, float startingValueW,
                 float startingValueV)
    : x(startingValueX), y(startingValueY), z(startingValueZ), w(startingValueW), v(startingValueV) {}

Vector5 Vector5::Zero() {
    return Vector5(0.0f);
}

Vector5 Vector5::One() {
    return Vector5(1.0f);
}

Vector6::Vector6(float value) : x(value), y(value), z(value), w(value), v(value), u(value) {}

// Arguments follow the declaration order x, y, z, w, v, u, so v comes before u.
Vector6::Vector6(float startingValueX, float startingValueY, float startingValueZ, float startingValueW,
                 float startingValueV, float startingValueU)
    : x(startingValueX),
      y(startingValueY),
      z(startingValueZ),
      w(startingValueW),
      v(startingValueV),
      u(startingValueU) {}

Vector6 Vector6::Zero() {
    return Vector6(0.0f);
}

Vector6 Vector6::One() {
    return Vector6(1.0f);
}

// In each initializer the outer name is the member and the inner one the parameter.
IntPairRecord::IntPairRecord(int32_t first, int32_t second) : first(first), second(second) {}

}  // namespace game
