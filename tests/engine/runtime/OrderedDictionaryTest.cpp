/*
 * Exercises a dictionary that keeps its entries in insertion order while still finding them by
 * key. The tests mix adds, replacements, removals and copies, then compare keys, values and
 * counts, so the order and the lookup must stay in step after each change.
 */
#include "engine/runtime/OrderedDictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using Dictionary = OrderedDictionary<std::string, int>;

// Collects keys through the range-for iterators, so iteration order is checked apart from what
// Keys() returns.
std::vector<std::string> IteratedKeys(const Dictionary& dictionary) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : dictionary) {
        keys.push_back(key);
    }
    return keys;
}

TEST(OrderedDictionaryTest, KeepsInsertionOrderThroughReplaceAndRemove) {
    Dictionary d;
    d.Add("c", 1);
    d.Add("a", 2);
    d.Add("b", 3);
    d.Set("a", 20);  // replaced in place
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(d.Values(), (std::vector<int>{1, 20, 3}));
    EXPECT_TRUE(d.Remove("c"));
    EXPECT_FALSE(d.Remove("c"));
    d.Set("d", 4);
    d.Add("c", 5);  // back at the end
    EXPECT_EQ(IteratedKeys(d), (std::vector<std::string>{"a", "b", "d", "c"}));
    EXPECT_EQ(d.Count(), 4);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.ContainsKey("a"));
}

TEST(OrderedDictionaryTest, LookupsNeverInsert) {
    Dictionary d{{"x", 1}};
    EXPECT_THROW(d.Get("y"), KeyNotFoundException);
    // Starts at 7 so the check below proves that a failed lookup resets the output to 0.
    int value = 7;
    EXPECT_FALSE(d.TryGetValue("y", value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(d.Find("y"), nullptr);
    EXPECT_FALSE(d.ContainsKey("y"));
    EXPECT_EQ(d.Count(), 1);
    EXPECT_TRUE(d.TryGetValue("x", value));
    EXPECT_EQ(value, 1);
    // Get hands back a reference to the stored value, and Find then sees the 5 written through it.
    d.Get("x") = 5;
    EXPECT_EQ(*d.Find("x"), 5);
    EXPECT_TRUE(d.ContainsValue(5));
}

TEST(OrderedDictionaryTest, DuplicateAddThrowsAndChangesNothing) {
    Dictionary d;
    d.Add("k", 1);
    EXPECT_THROW(d.Add("k", 2), ArgumentException);
    EXPECT_FALSE(d.TryAdd("k", 3));
    EXPECT_EQ(d.Get("k"), 1);
    EXPECT_EQ(d.Count(), 1);
}

TEST(OrderedDictionaryTest, CopiesAreIndependent) {
    auto original = std::make_unique<Dictionary>();
    original->Add("a", 1);
    original->Add("b", 2);
    Dictionary copy = *original;
    Dictionary assigned;
    // The target already holds an entry, so assignment has to drop "z" as well as take over "a"
    // and "b".
    assigned.Add("z", 9);
    assigned = *original;
    original.reset();  // a copy indexing the original's nodes would now read freed memory
    // Changes to one copy must not show in the other: "b" is removed here and still read from
    // assigned below.
    copy.Set("a", 10);
    copy.Remove("b");
    EXPECT_EQ(copy.Get("a"), 10);
    EXPECT_EQ(copy.Keys(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(assigned.Get("b"), 2);
    EXPECT_FALSE(assigned.ContainsKey("z"));
    Dictionary moved = std::move(assigned);
    EXPECT_EQ(moved.Get("a"), 1);
    EXPECT_EQ(moved.Keys(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace engine
