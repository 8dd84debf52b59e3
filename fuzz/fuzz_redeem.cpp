// libFuzzer target for the redeem-code service's answer, over an in-memory store: a refused
// answer grants nothing and writes nothing; an accepted one hands on exactly the prizes it
// reads, records its code, and the same answer again grants nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "meta/events/RedeemAnswer.h"
#include "support/WriteCountingStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto store = std::make_shared<WriteCountingStore>();
    engine::PlayerPrefs::SetBackend(store);
    std::vector<game::RedeemAnswer::Prize> handed;
    const auto sink = [&handed](int32_t id, int32_t count) {
        handed.emplace_back(id, count);
        return id % 2 == 0;  // the prize entry refuses some
    };
    const auto prizes = game::RedeemAnswer::Read(text);
    const int32_t granted = game::RedeemAnswer::Apply("CODE1", text, sink);
    if (!prizes) {
        if (granted != 0 || !handed.empty() || store->writes != 0 || game::RedeemAnswer::WasGranted("CODE1")) {
            __builtin_trap();
        }
    } else {
        int32_t taken = 0;
        for (const auto& prize : *prizes) {
            taken += prize.first % 2 == 0 ? 1 : 0;
        }
        if (handed != *prizes || granted != taken || !game::RedeemAnswer::WasGranted("CODE1") ||
            game::RedeemAnswer::WasGranted("CODE")) {
            __builtin_trap();
        }
        const size_t before = handed.size();
        if (game::RedeemAnswer::Apply("CODE1", text, sink) != 0 || handed.size() != before) {
            __builtin_trap();
        }
    }
    engine::PlayerPrefs::SetBackend(nullptr);
    return 0;
}
