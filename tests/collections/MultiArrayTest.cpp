/*
 * Checks how a tuple of indices is turned into one flat index and back, and how a
 * multi-dimensional array built on that reads, writes and prints its cells. The first dimension
 * runs fastest, and the same arithmetic decides where the printed grid breaks its lines.
 * CanGetIndex is the checked conversion, which logs what it refuses, while the tests of ToIndex
 * and ToIndices show plain arithmetic without a range check. A refused tuple must neither reach a
 * neighbouring cell nor be written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/MultiArray.h"
#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"

namespace {

using game::ArrayUtils;

// Logging is off outside the guard's scope, so a test that compares messages needs one before the
// call it examines.
struct LogOn {
    LogOn() { game::GameLog::m_enabled = true; }
    ~LogOn() { game::GameLog::m_enabled = false; }
};

TEST(MultiIndexer, FlatIndexAndTupleRoundTrip) {
    ArrayUtils::MultiIndexer indexer(std::vector<int>{3, 2});
    EXPECT_EQ(6, indexer.Size());
    EXPECT_EQ(2, indexer.Dimension());
    EXPECT_EQ(5, indexer.ToIndex({2, 1}));
    // Single positions are not held to their dimension: 5 + 0 * 3 is 5, the same cell as (2, 1),
    // and (-1, 1) gives -1 + 3 = 2.
    EXPECT_EQ(5, indexer.ToIndex({5, 0}));
    EXPECT_EQ(2, indexer.ToIndex({-1, 1}));
    EXPECT_EQ((std::vector<int>{2, 1}), indexer.ToIndices(5));
    // A negative flat index is treated as 0. One past the end is not cut back: 7 gives 7 % 3 = 1
    // and 7 / 3 = 2, although the second dimension stops at 1.
    EXPECT_EQ((std::vector<int>{0, 0}), indexer.ToIndices(-4));
    EXPECT_EQ((std::vector<int>{1, 2}), indexer.ToIndices(7));
}

TEST(MultiIndexer, PairAndTrioDimensionsMatchTheListForm) {
    const ArrayUtils::MultiIndexer pair(game::mathutils::IntPair(3, 2));
    EXPECT_EQ((std::vector<int>{3, 2}), pair.Dimensions());
    EXPECT_EQ(6, pair.Size());
    EXPECT_EQ(5, pair.ToIndex({2, 1}));
    const ArrayUtils::MultiIndexer trio(game::mathutils::IntTrio(3, 2, 2));
    EXPECT_EQ(3, trio.Dimension());
    EXPECT_EQ(12, trio.Size());
    // (1, 1, 1) is 1 + 1 * 3 + 1 * 6 = 10, and the way back must give the same tuple.
    EXPECT_EQ((std::vector<int>{1, 1, 1}), trio.ToIndices(trio.ToIndex({1, 1, 1})));
}

TEST(MultiIndexer, SeparatorsFollowTheWrappingDimensions) {
    ArrayUtils::MultiIndexer flat(std::vector<int>{3, 2});
    EXPECT_EQ(0, flat.GetIndexResetsFor(0));
    EXPECT_EQ("\n", flat.GetSeperatorFor(3));
    EXPECT_EQ(", ", flat.GetSeperatorFor(4));
    ArrayUtils::MultiIndexer cube(std::vector<int>{3, 2, 2});
    // At index 6 the row of 3 and the block of 3 * 2 = 6 both start again, so there are two resets
    // and one line break for each.
    EXPECT_EQ(2, cube.GetIndexResetsFor(6));
    EXPECT_EQ("\n\n", cube.GetSeperatorFor(6));
    // A first dimension of size 1 starts again at every index, yet it brings no line break, so a
    // column prints as one comma-separated line.
    ArrayUtils::MultiIndexer column(std::vector<int>{1, 3});
    for (int s = 1; s < 3; ++s) {
        EXPECT_EQ(", ", column.GetSeperatorFor(s));
    }
}

TEST(MultiIndexer, RefusedIndicesAreLoggedByTable) {
    LogOn on;
    ArrayUtils::MultiIndexer indexer(std::vector<int>{3, 2});
    struct Case {
        std::vector<int> indices;
        bool ok;
        int single;
        std::string log;
    };
    // A list of one index is taken as a flat index, while any other count must equal the number of
    // dimensions. Only the final flat index is checked against the range, so {5, 0} passes and {3,
    // 1}, which is 3 + 3 = 6, fails. A failed conversion still reports the 6 it computed; a wrong
    // count reports -1.
    const std::vector<Case> cases = {
        {{4}, true, 4, ""},
        {{5, 0}, true, 5, ""},
        {{6},
         false,
         6,
         "ARUT: CTMC: Problem with received single index: 6,\n  which is outside the range of this array "
         "(whose "
         "indexes are 0 to 5)\n  dimensionBases: 1, 3"},
        {{0, 0, 0}, false, -1, "ARUT: CTMC: Received 3 indexes for a 2-dimensional array"},
        {{}, false, -1, "ARUT: CTMC: Received 0 indexes for a 2-dimensional array"},
        {{3, 1},
         false,
         6,
         "ARUT: CTMC: Problem converting indices: 3, 1 indexes to a 2-dimensional index: 6,\n  which is "
         "outside the "
         "range of this array (whose indexes are 0 to 5)\n  dimensionBases: 1, 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ArrayUtils::IntArrayToString(c.indices));
        engine::LogCapture capture;
        // 99 is none of the expected results, so a case passes only if the call wrote to the out
        // parameter.
        int single = 99;
        EXPECT_EQ(c.ok, indexer.CanGetIndex(c.indices, single));
        EXPECT_EQ(c.single, single);
        if (c.log.empty()) {
            EXPECT_TRUE(capture.Entries().empty());
        } else {
            ASSERT_EQ(1u, capture.Entries().size());
            EXPECT_EQ(c.log, capture.Entries()[0].message);
        }
    }
}

TEST(MultiIndexer, EmptyOrNonPositiveDimensionsStillEnd) {
    LogOn on;
    engine::LogCapture capture;
    ArrayUtils::MultiArray<int> array(std::vector<int>{});
    ASSERT_EQ(1u, capture.Entries().size());
    EXPECT_EQ("ARUT:  MTIN: Received zero indexes for configuring a multi-dimensional collection",
              capture.Entries()[0].message);
    // Without dimensions the array falls back to a single dimension of size 1, so it still has one
    // cell.
    EXPECT_EQ(1, array.Indexer().Size());
    EXPECT_EQ((std::vector<int>{1}), array.Indexer().Dimensions());
    EXPECT_EQ(1, array.Length());

    ArrayUtils::MultiIndexer degenerate(std::vector<int>{0, -2});
    EXPECT_EQ(0, degenerate.Size());
    // Splitting an index must not divide by the zero size. One entry per dimension is required;
    // their values are left open.
    EXPECT_EQ(2u, degenerate.ToIndices(5).size());
    int single = 0;
    // With size 0 there is no valid index, so even 0 is refused.
    EXPECT_FALSE(degenerate.CanGetIndex({0}, single));
}

TEST(MultiArray, CellsByTupleAndGridText) {
    ArrayUtils::MultiArray<int> array(std::vector<int>{3, 2});
    EXPECT_EQ(6, array.Length());
    for (int s = 0; s < 6; ++s) {
        array[std::vector<int>{s}] = s + 1;
    }
    EXPECT_EQ("1, 2, 3\n4, 5, 6", array.ToString());
    EXPECT_EQ(6, static_cast<int>(array[std::vector<int>{2, 1}]));

    ArrayUtils::MultiArray<std::string> letters(std::vector<int>{2, 2, 2});
    const char* names[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
    for (int s = 0; s < 8; ++s) {
        letters[s] = names[s];
    }
    // Index 2 and index 6 start a row, and index 4 starts a row and a block, which gives the blank
    // line.
    EXPECT_EQ("a, b\nc, d\n\ne, f\ng, h", letters.ToString());

    ArrayUtils::MultiArray<int> square(std::vector<int>{2, 2});
    EXPECT_EQ(0, static_cast<int>(square[std::vector<int>{1, 0}]));
    square[std::vector<int>{1, 1}] = 7;
    EXPECT_EQ(7, static_cast<int>(square[std::vector<int>{3}]));
}

TEST(MultiArray, RefusedTupleReadsDefaultAndWritesNothing) {
    ArrayUtils::MultiArray<int> array(std::vector<int>{3, 2});
    // (3, 1) computes to 6, just outside the six cells. The write is dropped, and the loop below
    // shows that it was not moved to another cell.
    array[std::vector<int>{3, 1}] = 9;
    EXPECT_EQ(0, static_cast<int>(array[std::vector<int>{3, 1}]));
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(0, static_cast<int>(array[s]));
    }
}

}  // namespace
