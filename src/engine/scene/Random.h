#pragma once
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace engine {

// The one global generator (xorshift128). Every draw consumes exactly one step, and the
// same seed gives the same sequence on every machine.
class Random {
public:
    static void InitState(int32_t seed);
    static float value();                            // uniform in [0, 1], both ends possible
    static float Range(float min, float max);        // uniform in [min, max], both ends possible
    static int32_t Range(int32_t min, int32_t max);  // in [min, max); max <= min answers min

    // Test hook: the next draws answer these values (in [0, 1]) instead of the generator's.
    static void ForceNext(std::initializer_list<float> values);
    static void ClearForced();
    static int64_t DrawCount();  // draws made since start-up (forced ones included)

private:
    static uint32_t NextBits();
};

}  // namespace engine
