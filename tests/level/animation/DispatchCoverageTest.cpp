/*
 * Walks the dispatch table and the list of routine slots and collects the name of each one without
 * a built routine, so that a single failure lists them all.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/animation/AnimDispatch.h"
#include "level/animation/AnimRoutines.h"

namespace game {
namespace {

// Every dispatched AnimType reaches a built routine: no row is left on the placeholder.
TEST(DispatchCoverageTest, NoRowPointsAtAnEmptySlot) {
    std::string unbuilt;
    for (int32_t i = kFirstDispatchedAnimType; i <= kLastDispatchedAnimType; ++i) {
        auto type = static_cast<TileAnimType>(i);
        const AnimDispatchRow& row = AnimDispatch::RowOf(type);
        if (!AnimRoutines::IsBuilt(row.routine)) {
            unbuilt += engine::EnumToString(type) + " -> " + engine::EnumToString(row.routine) + "\n";
        }
    }
    // Slots are checked on their own as well, because one that no type points at would escape the
    // loop above.
    for (size_t r = 0; r < static_cast<size_t>(AnimRoutine::Count); ++r) {
        if (!AnimRoutines::IsBuilt(static_cast<AnimRoutine>(r))) {
            unbuilt += "slot " + engine::EnumToString(static_cast<AnimRoutine>(r)) + "\n";
        }
    }
    EXPECT_TRUE(unbuilt.empty()) << unbuilt;
}

}  // namespace
}  // namespace game
