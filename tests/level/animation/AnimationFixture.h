#pragma once
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "level/animation/AnimDispatch.h"
#include "level/animation/AnimRoutines.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/TileFixture.h"

namespace game {

// One call of a routine slot, as a recording routine saw it.
struct RoutineCall {
    AnimRoutine routine;
    int32_t row;
    int32_t entry;
    TileAnimType type;
    AnimArgs args;
};

namespace recorded {

inline std::vector<RoutineCall> calls;
inline std::vector<std::pair<AnimRoutine, std::function<void(int32_t, int32_t, Tile&)>>> actions;

template <size_t R>
void Recorder(int32_t row, int32_t entry, Tile& tile, const AnimArgs& args) {
    auto routine = static_cast<AnimRoutine>(R);
    calls.push_back({routine, row, entry, TileAnimator::GetRow(row).GetEntry(entry).animType, args});
    for (auto& [target, action] : actions) {
        if (target == routine) {
            action(row, entry, tile);
        }
    }
}

template <size_t... I>
constexpr std::array<AnimRoutines::Fn, sizeof...(I)> MakeRecorders(std::index_sequence<I...>) {
    return {&Recorder<I>...};
}

inline constexpr auto kRecorders =
    MakeRecorders(std::make_index_sequence<static_cast<size_t>(AnimRoutine::Count)>());

}  // namespace recorded

// Tiles in a grid as the tile fixture makes them, and routine slots that tests fill with their
// own routines for the length of a test; every routine that runs is recorded in order.
class AnimationFixture : public TileFixture {
protected:
    void TearDown() override {
        for (auto it = swapped_.rbegin(); it != swapped_.rend(); ++it) {
            AnimRoutines::SwapSlotForTests(it->first, it->second);
        }
        swapped_.clear();
        calls.clear();
        actions.clear();
        TileFixture::TearDown();
    }

    // The slot records its calls, then runs the action the test gave for that routine, if any.
    void Record(AnimRoutine routine) {
        swapped_.emplace_back(routine, AnimRoutines::SwapSlotForTests(
                                           routine, recorded::kRecorders[static_cast<size_t>(routine)]));
    }
    void RecordAll() {
        for (size_t i = 0; i < static_cast<size_t>(AnimRoutine::Count); ++i) {
            Record(static_cast<AnimRoutine>(i));
        }
    }
    void OnRoutine(AnimRoutine routine, std::function<void(int32_t row, int32_t entry, Tile& tile)> action) {
        actions.emplace_back(routine, std::move(action));
    }

    // A configured plain tile at the index, queued with the animation.
    Tile* Queued(mathutils::IntTrio index, TileAnimType type, std::optional<float> value = std::nullopt) {
        Cell cell;
        cell.index = index;
        Tile* tile = Make(cell);
        TileAnimator::Add(index, type, mathutils::Tri(false), Direction::Null, value);
        return tile;
    }

    static std::vector<TileAnimType> RowTypes(int32_t row) {
        std::vector<TileAnimType> types;
        for (const auto& entry : TileAnimator::GetRow(row).entries) {
            types.push_back(entry.animType);
        }
        return types;
    }

    std::vector<RoutineCall>& calls = recorded::calls;
    std::vector<std::pair<AnimRoutine, std::function<void(int32_t, int32_t, Tile&)>>>& actions =
        recorded::actions;

private:
    std::vector<std::pair<AnimRoutine, AnimRoutines::Fn>> swapped_;
};

}  // namespace game
