// libFuzzer target for the lottery records from the native page: a reading either throws or
// gives a record that reads back the same from its own text.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "meta/events/LotteryRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const game::PropNumberData props = game::LotteryRecords::ReadPropNumberData(text);
        const std::string again = game::LotteryRecords::ToJson(props);
        if (game::LotteryRecords::ToJson(game::LotteryRecords::ReadPropNumberData(again)) != again) {
            __builtin_trap();
        }
    } catch (const std::exception&) {
    }
    try {
        const game::LevelData levels = game::LotteryRecords::ReadLevelData(text);
        const std::string again = game::LotteryRecords::ToJson(levels);
        if (game::LotteryRecords::ToJson(game::LotteryRecords::ReadLevelData(again)) != again) {
            __builtin_trap();
        }
    } catch (const std::exception&) {
    }
    return 0;
}
