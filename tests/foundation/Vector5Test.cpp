/*
 * Checks that the five- and six-float vectors fill, order and compare their components as given,
 * and that the constants come back as separate values.
 */
#include <gtest/gtest.h>

#include "foundation/Vector5.h"

namespace {
using game::Vector5;
using game::Vector6;

TEST(Vector5Test, ConstructorsAndConstants) {
    EXPECT_EQ(Vector5(2.5f), Vector5(2.5f, 2.5f, 2.5f, 2.5f, 2.5f));
    Vector6 minus(-1.0f);
    // Components are read one by one, so a fill that skipped the last one would show.
    for (float c : {minus.x, minus.y, minus.z, minus.w, minus.v, minus.u}) {
        EXPECT_EQ(-1.0f, c);
    }
    EXPECT_EQ(1.0f, Vector6::One().u);
    EXPECT_EQ(0.0f, Vector6::Zero().u);
    EXPECT_EQ(0.0f, Vector6::Zero().x);
    EXPECT_EQ(Vector5::Zero(), Vector5());
    Vector6 stored(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(6.0f, stored.u);
    EXPECT_EQ(3.0f, stored.z);
}

TEST(Vector5Test, ConstantsAreFreshValues) {
    Vector5 copy = Vector5::One();
    // Writing to the copy must not change what the next One() returns.
    copy.x = 9.0f;
    EXPECT_EQ(9.0f, copy.x);
    EXPECT_EQ(1.0f, Vector5::One().x);
}

TEST(Vector5Test, IntPairRecordKeepsItsArgumentsInOrder) {
    game::IntPairRecord record(3, -4);
    EXPECT_EQ(3, record.first);
    EXPECT_EQ(-4, record.second);
}

}  // namespace
