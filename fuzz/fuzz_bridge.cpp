// libFuzzer target for the native bridge's inbound calls: a prize text and the lottery page's
// prop and level records. What a check accepts is what the bridge promises to apply: a prize of
// a known prop with a count of 1 to the cap, a prop record in which no prop totals more than
// the cap (counted here again), a level record of the game's levels and lock states.
#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/BridgeCalls.h"

namespace {

using game::BridgeCalls;

bool IsProp(int32_t id) {
    return id >= 1 && id <= 20;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string reason;
    if (const auto prize = BridgeCalls::ReadPrize(text, &IsProp, reason)) {
        if (!IsProp(prize->id) || prize->count < 1 || prize->count > BridgeCalls::kMaxPrizeCount) {
            __builtin_trap();
        }
    }
    if (BridgeCalls::CheckPropRecord(text, &IsProp, reason)) {
        std::map<int64_t, int64_t> totals;
        const auto record = nlohmann::json::parse(text);
        for (const auto& entry : record.at("propDatas")) {
            const int64_t id = entry.at("id").get<int64_t>();
            const int64_t count = entry.at("count").get<int64_t>();
            totals[id] += count;
            if (!IsProp(static_cast<int32_t>(id)) || count < 1 || totals[id] > BridgeCalls::kMaxPrizeCount) {
                __builtin_trap();
            }
        }
    }
    if (BridgeCalls::CheckLevelRecord(text, reason)) {
        const auto record = nlohmann::json::parse(text);
        for (const auto& entry : record.at("levelDatas")) {
            const int64_t level = entry.at("levelNumber").get<int64_t>();
            const int64_t state = entry.at("lockedState").get<int64_t>();
            if (level < 1 || level > BridgeCalls::kLevelCount || state < BridgeCalls::kMinLockState ||
                state > BridgeCalls::kMaxLockState) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
