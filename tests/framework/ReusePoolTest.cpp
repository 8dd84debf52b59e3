/*
 * A pool that hands out items by reference is checked through two callbacks, one for creation and
 * one for reuse. Reset rewinds it, so later Get calls walk the existing items from the oldest
 * before new ones are made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/ReusePool.h"

namespace {

struct Item {
    int serial = 0;
};

struct ReusePoolTest : ::testing::Test {
    // The callbacks number new items from 1 and log the serial of reused ones. They capture the
    // fixture, so a pool must not outlive it.
    game::ReusePool<Item> MakePool(int capacity) {
        return game::ReusePool<Item>(
            capacity, [this](Item& item) { reused.push_back(item.serial); },
            [this](Item& item) { item.serial = ++created; });
    }
    int created = 0;
    std::vector<int> reused;
};

TEST_F(ReusePoolTest, ResetHandsOutItemsInCreationOrderThenCreatesMore) {
    auto pool = MakePool(4);
    Item* first = &pool.Get();
    pool.Get();
    pool.Get();
    EXPECT_EQ(3, created);
    pool.Reset();
    EXPECT_EQ(first, &pool.Get());
    pool.Get();
    pool.Get();
    // Three items exist, so the fourth Get after the reset has to create serial 4.
    EXPECT_EQ(4, pool.Get().serial);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), reused);
    EXPECT_EQ(4, created);
    EXPECT_EQ(1, first->serial);  // earlier items keep their address as the pool grows
}

TEST_F(ReusePoolTest, WithoutResetEveryGetCreates) {
    // A capacity of 0 does not limit the pool: five Gets still create five items.
    auto pool = MakePool(0);
    for (int i = 0; i < 5; ++i) {
        pool.Get();
    }
    EXPECT_EQ(5, created);
    EXPECT_TRUE(reused.empty());
}

TEST(ReusePoolCallbacksTest, AbsentCallbacksAreSkipped) {
    game::ReusePool<Item> pool(2, nullptr, nullptr);
    pool.Get();
    pool.Reset();
    pool.Get();
    // The second Get takes the first item again, so the count is 1 and not 2.
    EXPECT_EQ(1, pool.Count());
}

}  // namespace
