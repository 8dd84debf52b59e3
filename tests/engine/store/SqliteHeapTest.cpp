#include "engine/store/SqliteHeap.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/store/SqliteStore.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

using engine::testing::TempFolder;

// The first store of the process installs the heap; nothing in these tests starts SQLite earlier.
class SqliteHeapTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_.SetInt("opened", 1);
        ASSERT_TRUE(SqliteHeap::Installed()) << "SQLite was started before the first store opened";
    }
    TempFolder folder_;
    SqliteStore store_{folder_ / "prefs.db"};
};

TEST_F(SqliteHeapTest, FreedBlocksAreHandedOutAgainForTheirSize) {
    void* first = sqlite3_malloc(100);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(sqlite3_msize(first), 128u);
    sqlite3_free(first);
    void* again = sqlite3_malloc(90);
    EXPECT_EQ(again, first);

    std::memset(again, 'x', 128);
    EXPECT_EQ(sqlite3_realloc(again, 120), again) << "a block that has the room is kept";
    void* grown = sqlite3_realloc(again, 1000);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(sqlite3_msize(grown), 1024u);
    EXPECT_EQ(std::string(static_cast<const char*>(grown), 128), std::string(128, 'x'));
    sqlite3_free(grown);

    // Beyond the largest size kept a block is the system's, of the size asked.
    const int big = static_cast<int>(SqliteHeap::kLargestKept) + 1;
    void* large = sqlite3_malloc(big);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(sqlite3_msize(large), static_cast<sqlite3_uint64>(big));
    std::memset(large, 'y', static_cast<size_t>(big));
    sqlite3_free(large);
}

TEST_F(SqliteHeapTest, ABlockTakenFromTheSystemComesWithSparesOfItsSize) {
    // Held until a block of 300 bytes (the 512-byte size) has to come from the system.
    std::vector<void*> held;
    size_t taken = SqliteHeap::TakenFromSystem();
    while (SqliteHeap::TakenFromSystem() == taken) {
        held.push_back(sqlite3_malloc(300));
        ASSERT_NE(held.back(), nullptr);
        ASSERT_LT(held.size(), 10000u);
    }
    EXPECT_EQ(SqliteHeap::TakenFromSystem(), taken + 1 + SqliteHeap::kSparesOfASmallSize);

    // The spares serve a use that many blocks above the most ever held at once.
    taken = SqliteHeap::TakenFromSystem();
    for (size_t n = 0; n < SqliteHeap::kSparesOfASmallSize; ++n) {
        held.push_back(sqlite3_malloc(400));
    }
    EXPECT_EQ(SqliteHeap::TakenFromSystem(), taken);
    held.push_back(sqlite3_malloc(500));
    EXPECT_GT(SqliteHeap::TakenFromSystem(), taken);
    for (void* block : held) {
        sqlite3_free(block);
    }
}

TEST_F(SqliteHeapTest, StoreWritesAndReadsOnceWarmTakeNothingFromTheSystem) {
    std::string text;
    const auto round = [&](int value) {
        for (int key = 0; key < 20; ++key) {
            const std::string name = "key" + std::to_string(key);
            store_.SetInt(name, value);
            store_.SetString(name + "text", "a text longer than a short string's room " + std::to_string(value));
            EXPECT_EQ(store_.GetInt(name), value);
            store_.ReadString(name + "text", "", text);
        }
    };
    for (int value = 0; value < 5; ++value) {
        round(value);
    }
    const size_t warm = SqliteHeap::TakenFromSystem();
    for (int value = 5; value < 50; ++value) {
        round(value);
    }
    EXPECT_EQ(SqliteHeap::TakenFromSystem(), warm);
}

}  // namespace
}  // namespace engine
