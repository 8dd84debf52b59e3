/*
 * Serves all draws from one shared state. value answers from the queue of forced numbers first and
 * otherwise steps the generator, and both Range overloads build on value.
 */
#include "engine/scene/Random.h"

#include "engine/runtime/Numeric.h"

namespace engine {

namespace {
struct State {
    uint32_t x = 123456789u, y = 362436069u, z = 521288629u, w = 88675123u;
    std::deque<float> forced;
    int64_t draws = 0;
};

State& S() {
    static State state;
    return state;
}
}  // namespace

void Random::InitState(int32_t seed) {
    State& s = S();
    // Spread the seed over the four words with an LCG, as a fixed, portable recipe.
    uint32_t v = static_cast<uint32_t>(seed);
    // Only the four words change; queued forced values and the draw count survive a new seed.
    s.x = v;
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
}

uint32_t Random::NextBits() {
    State& s = S();
    uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ (t ^ (t >> 8));
    return s.w;
}

float Random::value() {
    State& s = S();
    ++s.draws;
    // A forced value counts as a draw but leaves the generator where it was.
    if (!s.forced.empty()) {
        float v = s.forced.front();
        s.forced.pop_front();
        return v;
    }
    // Keeps 23 bits and divides by their largest value, so exactly 0 and exactly 1 can both occur.
    return static_cast<float>(NextBits() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float min, float max) {
    float t = value();
    return min + (max - min) * t;
}

int32_t Random::Range(int32_t min, int32_t max) {
    // Drawn before the range is checked, so an empty range still uses up a draw.
    float t = value();
    if (max <= min) {
        return min;
    }
    int64_t span = static_cast<int64_t>(max) - static_cast<int64_t>(min);
    int64_t offset = FloatToLong(static_cast<double>(t) * static_cast<double>(span));
    // t can be 1: for a range of 0 to 10 the offset would then be 10, and it is cut to 9.
    if (offset >= span) {
        offset = span - 1;
    }
    if (offset < 0) {
        offset = 0;
    }
    return static_cast<int32_t>(min + offset);
}

void Random::ForceNext(std::initializer_list<float> values) {
    for (float v : values) {
        S().forced.push_back(v);
    }
}

void Random::ClearForced() {
    S().forced.clear();
}

int64_t Random::DrawCount() {
    return S().draws;
}

}  // namespace engine
