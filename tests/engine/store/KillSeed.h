#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace engine::testing {

// The seed of a test's random kill points: STORE_KILL_SEED when set, else a fresh one. It is
// printed and recorded, so a failing run can be replayed with the same points.
inline uint32_t KillSeed() {
    uint32_t seed = 0;
    if (const char* text = std::getenv("STORE_KILL_SEED"); text != nullptr && *text != '\0') {
        seed = static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
    } else {
        seed = std::random_device{}();
    }
    std::printf("kill points from seed %u (replay with STORE_KILL_SEED=%u)\n", seed, seed);
    ::testing::Test::RecordProperty("kill_seed", std::to_string(seed));
    return seed;
}

}  // namespace engine::testing
