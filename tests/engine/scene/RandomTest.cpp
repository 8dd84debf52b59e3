/*
 * Checks seeding, forced draws and range limits of the random generator, whose state is shared by
 * all callers; each test therefore seeds it or clears forced values first.
 */
#include <gtest/gtest.h>

#include "engine/scene/Random.h"

namespace {

TEST(RandomTest, SameSeedGivesSameSequence) {
    engine::Random::InitState(35);
    float a1 = engine::Random::value();
    float a2 = engine::Random::value();
    engine::Random::InitState(35);
    EXPECT_EQ(a1, engine::Random::value());
    EXPECT_EQ(a2, engine::Random::value());
}

TEST(RandomTest, ForcedValuesComeFirstAndCountAsDraws) {
    engine::Random::ClearForced();
    // Draws made by earlier tests are in the count too, so only the difference is compared.
    int64_t before = engine::Random::DrawCount();
    engine::Random::ForceNext({0.0f, 1.0f, 0.5f});
    EXPECT_EQ(0.0f, engine::Random::value());
    EXPECT_EQ(9, engine::Random::Range(0, 10)) << "a forced 1 stays below the exclusive end";
    EXPECT_EQ(5.0f, engine::Random::Range(0.0f, 10.0f));
    EXPECT_EQ(before + 3, engine::Random::DrawCount());
}

TEST(RandomTest, DrawsStayInsideTheirRanges) {
    engine::Random::InitState(7);
    for (int i = 0; i < 10000; ++i) {
        float v = engine::Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        int r = engine::Random::Range(-3, 4);
        ASSERT_GE(r, -3);
        ASSERT_LT(r, 4);
    }
    // An empty range gives its lower end.
    EXPECT_EQ(5, engine::Random::Range(5, 5));
}

}  // namespace
