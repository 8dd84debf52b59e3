/*
 * Checks a fixed-capacity collection that drops its oldest value to make room for a new one, and
 * the numeric summaries computed over what it holds. Window copies the contents out, so tests
 * compare order as well as values. The summary tests run over integers, pairs, floats and a struct
 * without arithmetic, with empty, tied and overflowing input among the cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/Buffer.h"
#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"

namespace {

using game::ArrayUtils;

// ToArray() is null before the first Add, but it is dereferenced only inside the loop, so a buffer
// of length 0 gives an empty vector.
std::vector<int> Window(ArrayUtils::Buffer<int>& buffer) {
    std::vector<int> out;
    for (int i = 0; i < buffer.Length(); ++i) {
        out.push_back((*buffer.ToArray())[i]);
    }
    return out;
}

TEST(Buffer, KeepsTheLatestValuesOldestFirst) {
    ArrayUtils::Buffer<int> buffer(3);
    EXPECT_EQ(nullptr, buffer.ToArray());
    EXPECT_TRUE(buffer.IsEmpty());
    for (int v : {1, 2, 3, 4}) {
        buffer.Add(v);
    }
    EXPECT_EQ((std::vector<int>{2, 3, 4}), Window(buffer));
    EXPECT_TRUE(buffer.IsFull());
    // Add answers the index where the value landed: 2, the last of three slots, once the oldest
    // value has gone.
    EXPECT_EQ(2, buffer.Add(5));
    EXPECT_EQ((std::vector<int>{3, 4, 5}), Window(buffer));
    EXPECT_EQ(3, static_cast<int>(buffer.ToArray()->size()));
}

TEST(Buffer, CapacityBelowOneActsAsOne) {
    ArrayUtils::Buffer<int> buffer(0);
    buffer.Add(4);
    buffer.Add(9);
    EXPECT_EQ((std::vector<int>{9}), Window(buffer));
}

TEST(Buffer, ClearKeepsCapacity) {
    ArrayUtils::Buffer<int> buffer(2);
    buffer.Add(1);
    buffer.Add(2);
    buffer.Clear();
    EXPECT_EQ("Null", buffer.ToString());
    for (int v : {7, 8, 9}) {
        buffer.Add(v);
    }
    EXPECT_EQ((std::vector<int>{8, 9}), Window(buffer));
}

TEST(NumericCollection, SummariesOfIntegers) {
    ArrayUtils::Buffer<int> buffer(5);
    for (int v : {-5, 3, 5}) {
        buffer.Add(v);
    }
    EXPECT_EQ(-5, buffer.GetMinimum());
    EXPECT_EQ(5, buffer.GetMaximum());
    // Smallest and largest go by magnitude, so 3 is smaller than -5.
    EXPECT_EQ(3, buffer.GetSmallest());
    EXPECT_EQ(-5, buffer.GetLargest());  // equal magnitudes: the earlier stays
    EXPECT_EQ(3, buffer.GetSum());

    ArrayUtils::Buffer<int> empty(3);
    EXPECT_EQ(-1, empty.GetMinimum());
    EXPECT_EQ(0, empty.GetSum());
    EXPECT_FLOAT_EQ(0.0f, empty.GetAverage());
    EXPECT_EQ(0, empty.GetAverageAsInt());

    ArrayUtils::Buffer<int> negatives(2);
    negatives.Add(-1);
    negatives.Add(-2);
    EXPECT_FLOAT_EQ(-1.5f, negatives.GetAverage());
    // -3 / 2 is -1.5, and the integer form cuts towards zero to -1 instead of rounding down to -2.
    EXPECT_EQ(-1, negatives.GetAverageAsInt());

    ArrayUtils::Buffer<int> removed(3);
    for (int v : {1, 2, 3}) {
        removed.Add(v);
    }
    removed.RemoveFirst();
    EXPECT_EQ(5, removed.GetSum());
    EXPECT_FLOAT_EQ(2.5f, removed.GetAverage());

    ArrayUtils::Buffer<int> window(2);
    window.Add(2);
    window.Add(4);
    // 6 pushes out 2 before the average is taken: (4 + 6) / 2 = 5.
    EXPECT_FLOAT_EQ(5.0f, window.AddAndGetAverage(6));

    ArrayUtils::Buffer<int> wraps(2);
    wraps.Add(2147483647);
    // The sum wraps to the lowest int, written as a subtraction because 2147483648 does not fit an
    // int.
    EXPECT_EQ(-2147483647 - 1, wraps.AddAndGetSum(1));
}

TEST(NumericCollection, PairsCompareBySumAndTiesKeepTheEarlier) {
    ArrayUtils::Buffer<game::mathutils::IntPair> pairs(2);
    game::mathutils::IntPair a;
    a.x = 1;
    a.y = 3;
    game::mathutils::IntPair b;
    b.x = 2;
    b.y = 2;
    pairs.Add(a);
    pairs.Add(b);
    // Both pairs sum to 4, so neither beats the other and a, added first, is maximum and minimum
    // alike.
    EXPECT_EQ(a, pairs.GetMaximum());
    EXPECT_EQ(a, pairs.GetMinimum());
    EXPECT_EQ(3, pairs.GetSum().x);
    EXPECT_EQ(5, pairs.GetSum().y);
}

TEST(NumericCollection, FloatsAndUnsupportedTypes) {
    ArrayUtils::Buffer<float> floats(3);
    EXPECT_FLOAT_EQ(-1.0f, floats.GetMaximum());
    floats.Add(1.0f);
    floats.Add(2.0f);
    EXPECT_FLOAT_EQ(1.5f, floats.GetAverage());

    game::GameLog::m_enabled = true;
    engine::LogCapture capture;
    struct Thing {
        int n = 0;
        bool operator==(const Thing&) const = default;
    };
    ArrayUtils::Buffer<Thing> things(2);
    // The expected message comes from constructing the buffer, so logging goes off right after it
    // and before the ASSERT, which can leave the test early.
    game::GameLog::m_enabled = false;
    ASSERT_EQ(1u, capture.Entries().size());
    EXPECT_EQ(
        0u, capture.Entries()[0].message.find("PCPM: ERROR: Attempt to create a NumericInterface of type '"));
    things.Add(Thing{4});
    things.Add(Thing{9});
    EXPECT_EQ(4, things.GetMaximum().n);  // no ordering: the first value stands
    EXPECT_FLOAT_EQ(0.0f, things.GetAverage());
}

}  // namespace
