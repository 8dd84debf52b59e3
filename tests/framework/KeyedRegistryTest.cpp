/*
 * Checks a map that remembers the order in which keys were first set and answers null for a key it
 * does not hold.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/KeyedRegistry.h"

namespace {

using TextRegistry = game::KeyedRegistry<std::string, std::shared_ptr<int>>;

TEST(KeyedRegistryTest, SetTwiceKeepsSecondValueAndFirstPlace) {
    TextRegistry registry;
    registry.Set("a", std::make_shared<int>(1));
    registry.Set("b", std::make_shared<int>(2));
    // Replaces the value 1 but keeps a ahead of b in Keys().
    registry.Set("a", std::make_shared<int>(3));
    EXPECT_EQ(3, *registry.Get("a"));
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), registry.Keys());
}

TEST(KeyedRegistryTest, AbsentAndCaseDifferentKeysAnswerNothingWithoutInserting) {
    TextRegistry registry;
    registry.Set("MenuState", std::make_shared<int>(1));
    EXPECT_EQ(nullptr, registry.Get("menustate"));
    EXPECT_EQ(nullptr, registry.Get("GameState"));
    // After two failed lookups the count is still 1, so Get adds no key.
    EXPECT_EQ(1u, registry.Keys().size());
}

TEST(KeyedRegistryTest, RemoveDeletesPresentKeyAndIgnoresAbsentOne) {
    TextRegistry registry;
    registry.Set("a", std::make_shared<int>(1));
    registry.Set("b", std::make_shared<int>(2));
    registry.Remove("zzz");
    EXPECT_EQ(2u, registry.Keys().size());
    registry.Remove("a");
    EXPECT_EQ(nullptr, registry.Get("a"));
    EXPECT_EQ((std::vector<std::string>{"b"}), registry.Keys());
}

TEST(KeyedRegistryTest, NullValueIsStoredButReadsLikeAbsent) {
    game::KeyedRegistry<int, int*> registry;
    registry.Set(7, nullptr);
    // Get cannot tell a stored null from an absent key; Keys() can, since 7 is listed.
    EXPECT_EQ(nullptr, registry.Get(7));
    EXPECT_EQ(1u, registry.Keys().size());
}

}  // namespace
