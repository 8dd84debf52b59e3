#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "level/pools/PoolLists.h"

namespace contentgen::pools {

// A pool list as the game reads it: one line per pool, "name value,kind value,size".
using PoolEntries = std::vector<game::PoolLists::Entry>;

// The text the game's pool list reader takes back unchanged, one LF-ended line per entry.
std::string FormatPoolList(const PoolEntries& entries);
// The entries of a list text through the game's reader; a ContentError naming `file` and the
// reader's reason when the game would refuse it.
PoolEntries ParsePoolList(std::string_view text, const std::string& file);
int32_t Instances(const PoolEntries& entries);  // the sizes added up

}  // namespace contentgen::pools
