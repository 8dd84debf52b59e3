/*
 * Decides which bucket a run's next segment comes from and holds the per-world colours of a
 * crown's back and front. The choice rests on the current world index alone, so it finds a bucket
 * only while that index equals the difficulty LevelLoader gives the world's Level bucket, worldNum
 * - 1.
 */
#include "level/LevelDesigner.h"

#include "level/GameManagerState.h"

namespace game {
namespace {

// Turns 0 to 255 channels into shares of 1: an alpha of 56 becomes 56 / 255, about 0.22.
engine::Color Rgba(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

}  // namespace

SegmentID LevelDesigner::GetSegmentChoice(int32_t /*segmentNum*/, int32_t /*rowNum*/) {
    return SegmentID(SegmentTracker::SegmentType::Level, GameManagerState::WorldIndex());
}

const std::map<int32_t, engine::Color>& LevelDesigner::crownBackData() {
    static const std::map<int32_t, engine::Color> table = {
        {-1, Rgba(208, 209, 211, 56)},  {3, Rgba(255, 255, 255, 90)},   {16, Rgba(208, 209, 211, 56)},
        {17, Rgba(208, 209, 211, 150)}, {18, Rgba(255, 255, 255, 90)},  {22, Rgba(255, 255, 255, 100)},
        {25, Rgba(255, 255, 255, 100)}, {26, Rgba(255, 255, 255, 100)}, {29, Rgba(208, 209, 211, 145)},
        {30, Rgba(255, 255, 255, 120)}, {31, Rgba(255, 255, 255, 120)}, {34, Rgba(69, 73, 81, 56)},
        {37, Rgba(208, 209, 211, 90)},  {40, Rgba(255, 255, 255, 120)}, {45, Rgba(255, 255, 255, 120)},
        {50, Rgba(255, 255, 255, 120)}, {51, Rgba(255, 255, 255, 120)},
    };
    return table;
}

// Worlds 16 and 17 repeat the fallback colour, so for now each world gets the same front colour
// through LevelInfo's lookup.
const std::map<int32_t, engine::Color>& LevelDesigner::crownFrontData() {
    static const std::map<int32_t, engine::Color> table = {
        {-1, Rgba(250, 177, 0, 255)},
        {16, Rgba(250, 177, 0, 255)},
        {17, Rgba(250, 177, 0, 255)},
    };
    return table;
}

}  // namespace game
