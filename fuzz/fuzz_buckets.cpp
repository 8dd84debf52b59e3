// libFuzzer target for the level-bucket reader: every input is read as a plain bucket and, when
// it deciphers, as an enciphered Level bucket; a bucket that is read must hold only whole rows of
// tiles and pick only its own segments.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/scene/Debug.h"
#include "foundation/EnumUtils.h"
#include "level/LevelBucket.h"
#include "level/TileVal.h"

namespace {

using game::LevelBucket;
using Type = game::SegmentTracker::SegmentType;

void Check(std::optional<LevelBucket> bucket) {
    if (!bucket) {
        return;
    }
    if (bucket->Length() < 1) {
        __builtin_trap();
    }
    for (int32_t i = 0; i < bucket->Length(); ++i) {
        const LevelBucket::Segment& segment = bucket->Get(i);
        const int32_t rows = segment.tiles.GetLength(0);
        if (rows < 1 || segment.tiles.GetLength(1) != LevelBucket::kLanes ||
            segment.frequencies.size() > static_cast<size_t>(LevelBucket::kWorlds)) {
            __builtin_trap();
        }
        for (int32_t row = 0; row < rows; ++row) {
            for (int32_t lane = 0; lane < LevelBucket::kLanes; ++lane) {
                if (!game::EnumUtils::CanParseToEnum<game::TileVal>(segment.tiles(row, lane))) {
                    __builtin_trap();
                }
            }
        }
    }
    for (int32_t world : {0, 1, LevelBucket::kWorlds - 1}) {
        for (int32_t pick = 0; pick < 3; ++pick) {
            const int32_t chosen = bucket->PickSegment(world);
            if (chosen < -1 || chosen >= bucket->Length()) {
                __builtin_trap();
            }
        }
    }
    bucket->ClearPrevious();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Debug::SetSink([](const engine::LogEntry&) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(LevelBucket::Read(text, 1, Type::End, 0));
    if (const std::optional<std::string> clear = LevelBucket::Decipher(text)) {
        Check(LevelBucket::Read(*clear, 1, Type::Level, 0));
    }
    return 0;
}
