#pragma once
#include <cstdint>

namespace game::testing {

// Heap allocations made through operator new since the program started (this test program
// replaces the global operator new to count them).
int64_t AllocationCount();

}  // namespace game::testing
