// libFuzzer target for the data service's restore answer: an answer either is refused whole or
// holds at most one entry per world, each in range; applying an accepted answer's worlds to a
// player's progress by their best never lowers it, and applying it again changes nothing more.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "persistence/RestoreReply.h"

namespace {

constexpr int32_t kWorlds = 53;

struct Progress {
    int32_t percent = 0;
    int32_t gems = 0;
    int32_t crowns = 0;
    bool operator==(const Progress&) const = default;
};
using Store = std::array<Progress, kWorlds>;

void Apply(Store& store, const game::RestoreReply& reply) {
    for (const game::RestoredWorld& world : reply.worlds) {
        Progress& p = store.at(static_cast<size_t>(world.id - 1));
        p = {std::max(p.percent, world.score), std::max(p.gems, world.diamonds), std::max(p.crowns, world.crown)};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto gems = [](int32_t level) { return level % 7 * 5; };
    game::RestoreReply reply;
    try {
        reply = game::RestoreReply::Read(text, kWorlds, gems);
    } catch (const std::exception&) {
        return 0;  // refused: nothing is applied
    }
    if (reply.worlds.size() > static_cast<size_t>(kWorlds) ||
        (!reply.worlds.empty() && (reply.code != "0" || reply.needResponse == "0" || reply.needResponse == "2"))) {
        __builtin_trap();
    }
    for (const game::RestoredWorld& world : reply.worlds) {
        if (world.id < 1 || world.id > kWorlds || world.score < 0 || world.score > 100 || world.crown < 0 ||
            world.crown > 3 || world.diamonds < 0 || world.diamonds > gems(world.id)) {
            __builtin_trap();
        }
    }
    Store store{};
    store[0] = {50, 1, 1};
    const Store before = store;
    Apply(store, reply);
    for (size_t i = 0; i < store.size(); ++i) {
        if (store[i].percent < before[i].percent || store[i].gems < before[i].gems || store[i].crowns < before[i].crowns) {
            __builtin_trap();
        }
    }
    const Store once = store;
    Apply(store, reply);
    if (!(store == once)) {
        __builtin_trap();
    }
    return 0;
}
