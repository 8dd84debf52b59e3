/*
 * Covers the integer array that mirrors its contents in PlayerPrefs: the count lies under the
 * array's key and the elements under "K[0]", "K[1]" and so on. Markers planted straight in the
 * store show whether an operation wrote anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/PersistantCollection.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using IntArray = PersistantCollection::IntArray;

class IntArrayTest : public StoreFixture {};

TEST_F(IntArrayTest, IndexerReadsAndWritesThroughTheStore) {
    {
        IntArray array("K");
        array.Set({2, 3, 4});
        // Negative indexes count from the end, so -1 is element 2 and 4 becomes 9. With three
        // elements, -4 is out of range.
        array[-1] = 9;
        array[5] = 1;  // invalid: nothing changes
        EXPECT_EQ(array[0] + array[-1], 11);
        EXPECT_EQ(array[3], -1);
        // The Not variants answer the opposite of their counterparts: true here means that nothing
        // was set.
        EXPECT_TRUE(array.TrySetNot(-4, 0));
    }
    IntArray restarted("K");
    EXPECT_EQ(restarted.ToString(), "2, 3, 9");
    EXPECT_EQ(PlayerPrefs::GetInt("K[2]"), 9);
}

TEST_F(IntArrayTest, ShorterSetLeavesHigherKeysThatNoReadSees) {
    IntArray array("K");
    array.Set({1, 2, 3});
    // The count drops to 1 and bounds later reads, so the old "K[2]" stays in the store unseen.
    array.Set({7});
    EXPECT_EQ(PlayerPrefs::GetInt("K"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("K[0]"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("K[2]"), 3);
    IntArray restarted("K");
    EXPECT_EQ(restarted.ToString(), "7");

    IntArray empty("E");
    empty.Set(std::vector<int32_t>{});
    EXPECT_TRUE(empty.IsNull());
    EXPECT_FALSE(PlayerPrefs::HasKey("E"));
}

TEST_F(IntArrayTest, PushNewAndContainsOrPushSkipHeldValues) {
    IntArray array("K", 3);
    int32_t at = 7;
    // The absent 4 is pushed by this call, and the index is set to -1 to tell that it was not held
    // before.
    EXPECT_FALSE(array.ContainsOrPush(4, at));
    EXPECT_EQ(at, -1);
    EXPECT_TRUE(array.TryPushNew(5));
    EXPECT_TRUE(array.TryPushNewNot(5));
    EXPECT_TRUE(array.ContainsOrPush(5, at));
    EXPECT_EQ(at, 1);
    array.PushNew(6);
    array.PushNew(7);  // drops the oldest
    EXPECT_EQ(array.ToString(), "5, 6, 7");
    EXPECT_TRUE(array.ContainsNot(4));
    EXPECT_EQ(array.GetSum(), 18);
    // Push, unlike PushNew, accepts held values: 5, 6, 7 becomes 6, 7, 7 and then 7, 7, 7.
    array.Push(7);
    array.Push(7);
    EXPECT_EQ(array.ToString(), "7, 7, 7");
    PlayerPrefs::SetInt("K[0]", 42);  // a marker: a write would replace it
    array.Push(7);                    // a full array of sevens: nothing changes
    EXPECT_EQ(PlayerPrefs::GetInt("K[0]"), 42);
}

// The public constructors never ask for both; only a derived kind can.
class SortedCapped : public IntArray {
public:
    SortedCapped() : IntArray("C") { ConfigurePersistantArray("C", "", "", true, 2); }
};

TEST_F(IntArrayTest, AutoSortKeepsOrderAndIsReportedWithAMaximumLength) {
    IntArray array("K", "Sorted", true);
    array.Push(3);
    array.Push(1);
    EXPECT_EQ(array.ToString(), "1, 3");
    // The argument false asks for descending order, but the sorted flag ends the call before the
    // order is looked at.
    array.Sort(false);  // already known to be sorted: nothing happens
    EXPECT_EQ(array.ToString(), "1, 3");
    // Append adds to an element: 1 + 5 gives 6, and the array is sorted again to 3, 6.
    array.Append(0, 5);
    EXPECT_EQ(array.ToString(), "3, 6");
    EXPECT_FALSE(log.Contains("PSPL: ERROR"));

    SortedCapped capped;
    EXPECT_TRUE(
        log.Contains("PSPL: ERROR: Attempt to create an auto-sorted Persistant List WITH a maximum size"));
    // After 5 and 1 the array is full at 1, 5. Pushing 3 costs the smallest value, 1, and not the
    // oldest, 5.
    for (int32_t v : {5, 1, 3}) {
        capped.Push(v);
    }
    EXPECT_EQ(capped.ToString(), "3, 5");
}

}  // namespace
}  // namespace game
