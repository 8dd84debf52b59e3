#pragma once
#include <cstdint>

namespace game {

// Five floats, plain data with no arithmetic.
struct Vector5 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    float v = 0.0f;

    Vector5() = default;
    explicit Vector5(float value);
    Vector5(float startingValueX, float startingValueY, float startingValueZ, float startingValueW,
            float startingValueV);

    static Vector5 Zero();  // a new value each time
    static Vector5 One();

    bool operator==(const Vector5&) const = default;
};

// Six floats, plain data with no arithmetic.
struct Vector6 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    float v = 0.0f;
    float u = 0.0f;

    Vector6() = default;
    explicit Vector6(float value);
    Vector6(float startingValueX, float startingValueY, float startingValueZ, float startingValueW,
            float startingValueV, float startingValueU);

    static Vector6 Zero();
    static Vector6 One();

    bool operator==(const Vector6&) const = default;
};

// Two ints set in order by the only constructor.
class IntPairRecord {
public:
    IntPairRecord(int32_t first, int32_t second);

    int32_t first;
    int32_t second;
};

}  // namespace game
