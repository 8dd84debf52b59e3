/*
 * Converts pool entries to and from list text, with the game's own parser deciding what is valid,
 * and adds up the instances a list holds.
 */
#include "contentgen/pools/PoolListText.h"

#include <exception>

#include "contentgen/ContentError.h"

namespace contentgen::pools {

std::string FormatPoolList(const PoolEntries& entries) {
    std::string text;
    for (const game::PoolLists::Entry& entry : entries) {
        // Both enums go out as their numbers, so an entry with name 12, kind 3 and size 40 becomes
        // "12,3,40".
        text += std::to_string(static_cast<int32_t>(entry.name)) + "," +
                std::to_string(static_cast<int32_t>(entry.kind)) + "," + std::to_string(entry.size) + "\n";
    }
    return text;
}

PoolEntries ParsePoolList(std::string_view text, const std::string& file) {
    try {
        return game::PoolLists::ParsePoolList(text);
    } catch (const std::exception& failure) {
        throw ContentError(file, 0, std::string("the game refuses this pool list: ") + failure.what());
    }
}

int32_t Instances(const PoolEntries& entries) {
    int32_t total = 0;
    for (const game::PoolLists::Entry& entry : entries) {
        total += entry.size;
    }
    return total;
}

}  // namespace contentgen::pools
