/*
 * Gives SQLite an allocator that keeps freed blocks in one list per size class and hands them out
 * again. Install saves SQLite's own allocator and puts these functions in its place; Malloc falls
 * back on the saved one when a list is empty or a request exceeds the largest class. Free returns
 * only those oversized blocks to it, so class-sized memory stays with the heap. One mutex guards
 * the lists and the counter.
 */
#include "engine/store/SqliteHeap.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

// Every block starts with a header that holds its usable size; SQLite wants 8-byte alignment.
constexpr size_t kHeader = 8;
constexpr size_t kSmallest = 16;
constexpr size_t kClasses = 13;  // 16 bytes to 64 KiB, doubling
// When a size's list runs empty the block asked for comes with spares of its size, so that a
// later use a little above the most ever held at once (the day's reset, written in play) still
// finds blocks in the list.
constexpr size_t kSparesUpTo1KiB = SqliteHeap::kSparesOfASmallSize;
constexpr size_t kSparesAbove = 2;
// Ties the class count to the public limit: 16 << 12 is 65536.
static_assert(kSmallest << (kClasses - 1) == SqliteHeap::kLargestKept);

// The link lies in the free block's user bytes, which the smallest class has room for, so the size
// header in front of them survives.
struct FreeBlock {
    FreeBlock* next;
};

struct Heap {
    std::mutex mutex;
    sqlite3_mem_methods underlying{};  // the heap SQLite had when this one was installed
    std::array<FreeBlock*, kClasses> free{};
    // Counts blocks obtained from the underlying heap, spares and oversized ones included; Free
    // never lowers it.
    size_t taken = 0;
    bool installed = false;
};

Heap& TheHeap() {
    static Heap heap;
    return heap;
}

// The class that holds `size` bytes, or kClasses when none does.
size_t ClassOf(size_t size) {
    // For 100 bytes the room grows 16, 32, 64, 128 and the answer is 3. For 65537 the loop runs
    // out at kClasses.
    size_t index = 0;
    size_t room = kSmallest;
    while (room < size && index < kClasses) {
        room <<= 1;
        ++index;
    }
    return index;
}

size_t RoomOf(size_t index) {
    return kSmallest << index;
}

size_t& SizeField(void* user) {
    return *reinterpret_cast<size_t*>(static_cast<char*>(user) - kHeader);
}

void* FromUnderlying(Heap& heap, size_t room) {
    // xMalloc takes an int, so room plus header must not exceed INT32_MAX.
    if (room > static_cast<size_t>(INT32_MAX) - kHeader) {
        return nullptr;
    }
    void* raw = heap.underlying.xMalloc(static_cast<int>(room + kHeader));
    if (raw == nullptr) {
        return nullptr;
    }
    ++heap.taken;
    char* user = static_cast<char*>(raw) + kHeader;
    SizeField(user) = room;
    return user;
}

void* Malloc(int size) {
    if (size <= 0) {
        return nullptr;
    }
    Heap& heap = TheHeap();
    const size_t index = ClassOf(static_cast<size_t>(size));
    std::lock_guard lock(heap.mutex);
    if (index >= kClasses) {
        return FromUnderlying(heap, static_cast<size_t>(size));
    }
    if (heap.free[index] != nullptr) {
        FreeBlock* block = heap.free[index];
        heap.free[index] = block->next;
        return block;
    }
    const size_t spares = RoomOf(index) <= 1024 ? kSparesUpTo1KiB : kSparesAbove;
    for (size_t n = 0; n < spares; ++n) {
        auto* spare = static_cast<FreeBlock*>(FromUnderlying(heap, RoomOf(index)));
        if (spare == nullptr) {
            break;
        }
        spare->next = heap.free[index];
        heap.free[index] = spare;
    }
    // The block asked for goes straight to the caller, on top of the spares just listed.
    return FromUnderlying(heap, RoomOf(index));
}

void Free(void* user) {
    if (user == nullptr) {
        return;
    }
    Heap& heap = TheHeap();
    const size_t room = SizeField(user);
    const size_t index = ClassOf(room);
    std::lock_guard lock(heap.mutex);
    // An oversized block records its exact size, above 64 KiB, so it fails this test and goes back
    // to the underlying heap.
    if (index < kClasses && RoomOf(index) == room) {
        auto* block = static_cast<FreeBlock*>(user);
        block->next = heap.free[index];
        heap.free[index] = block;
        return;
    }
    heap.underlying.xFree(static_cast<char*>(user) - kHeader);
}

int Size(void* user) {
    return user == nullptr ? 0 : static_cast<int>(SizeField(user));
}

void* Realloc(void* user, int size) {
    if (user == nullptr) {
        return Malloc(size);
    }
    if (size <= 0) {
        Free(user);
        return nullptr;
    }
    const size_t room = SizeField(user);
    // A 20-byte request holds 32 bytes, so growing it to 30 returns the same block. Shrinking
    // never moves a block either.
    if (static_cast<size_t>(size) <= room) {
        return user;
    }
    void* grown = Malloc(size);
    // If growing fails the old block is left untouched and still belongs to the caller, as SQLite
    // expects of a realloc.
    if (grown != nullptr) {
        std::memcpy(grown, user, room);
        Free(user);
    }
    return grown;
}

int Roundup(int size) {
    const size_t index = ClassOf(static_cast<size_t>(size > 0 ? size : 1));
    // Tells SQLite the room it would really get: 100 becomes 128, while a size above 64 KiB stays
    // as it is.
    return index < kClasses ? static_cast<int>(RoomOf(index)) : size;
}

int Init(void* /*data*/) {
    const Heap& heap = TheHeap();
    return heap.underlying.xInit != nullptr ? heap.underlying.xInit(heap.underlying.pAppData) : SQLITE_OK;
}

void Shutdown(void* /*data*/) {
    const Heap& heap = TheHeap();
    if (heap.underlying.xShutdown != nullptr) {
        heap.underlying.xShutdown(heap.underlying.pAppData);
    }
}

}  // namespace

bool SqliteHeap::Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        Heap& heap = TheHeap();
        // SQLite accepts these settings only before it is initialised, so Install has to run ahead
        // of any other use of the library. The outcome of the first call is kept and answered from
        // then on.
        if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &heap.underlying) != SQLITE_OK) {
            return;
        }
        sqlite3_mem_methods methods{Malloc, Free, Realloc, Size, Roundup, Init, Shutdown, nullptr};
        heap.installed = sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
    });
    return TheHeap().installed;
}

bool SqliteHeap::Installed() {
    return TheHeap().installed;
}

size_t SqliteHeap::TakenFromSystem() {
    Heap& heap = TheHeap();
    std::lock_guard lock(heap.mutex);
    return heap.taken;
}

}  // namespace engine
