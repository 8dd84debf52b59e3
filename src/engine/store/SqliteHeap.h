#pragma once
#include <cstddef>

namespace engine {

// SQLite's heap. SQLite (as the system ships it) takes a few blocks from the heap for every
// statement it steps and hands them back when the step ends, so each store write in play would
// allocate. Installed before SQLite first starts, this heap keeps the blocks SQLite frees in
// lists by size and hands them out again; only a size not seen before, or more blocks of a size
// than were ever in use at once, comes from the heap SQLite had (the system's). Blocks above
// the largest size kept go straight to that heap. A block taken from that heap comes with a few
// spares of its size, so a use a little above the most ever held at once takes none either.
class SqliteHeap {
public:
    // Once per process, before any SQLite connection opens; later calls do nothing. False when
    // SQLite had already started (it then keeps its own heap).
    static bool Install();
    static bool Installed();
    static size_t TakenFromSystem();  // blocks taken so far from the heap SQLite had

    static constexpr size_t kLargestKept = size_t{1} << 16;
    static constexpr size_t kSparesOfASmallSize = 16;  // taken along, for each size up to 1 KiB
};

}  // namespace engine
