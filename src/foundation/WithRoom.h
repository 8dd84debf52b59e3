#pragma once
#include <cstddef>

namespace game {

// A list with room made up front: kept lists made at start-up this way let the first use in a
// rolling frame allocate nothing.
template <typename List>
List WithRoom(std::size_t count) {
    List list;
    list.reserve(count);
    return list;
}

}  // namespace game
