#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "meta/events/CollectManager.h"
#include "meta/events/PresentGiftDataModule.h"
#include "persistence/EncodeConfig.h"

namespace game {

// An in-memory store that tells which writes fell inside a transaction, and how many
// outermost transactions were committed.
class TransactionCountingStore : public engine::MemoryStore {
public:
    bool SetInt(std::string_view key, int32_t value) override { return Note(key, MemoryStore::SetInt(key, value)); }
    bool SetFloat(std::string_view key, float value) override { return Note(key, MemoryStore::SetFloat(key, value)); }
    bool SetString(std::string_view key, std::string_view value) override {
        return Note(key, MemoryStore::SetString(key, value));
    }
    void BeginTransaction() override {
        if (depth++ == 0) {
            ++transactions;
        }
    }
    bool CommitTransaction() override {
        --depth;
        return true;
    }
    void Forget() {
        outside.clear();
        inside.clear();
        transactions = 0;
    }

    int32_t depth = 0;
    int32_t transactions = 0;
    std::vector<std::string> outside, inside;  // keys written

private:
    bool Note(std::string_view key, bool written) {
        (depth > 0 ? inside : outside).emplace_back(key);
        return written;
    }
};

// A candidate list of the test's own: level 7 with ten candidates on the middle lane, two rows
// apart from row 3 on, so that a slot's position tells which slot it is.
inline std::shared_ptr<CollectDataTable> TestTable(const std::string& number, int32_t level = 7) {
    auto table = std::make_shared<CollectDataTable>("CollectScriptable");
    table->m_Number = number;
    CollectDataTable::LevelData data;
    data.m_levelNumber = level;
    for (int32_t slot = 1; slot <= 10; ++slot) {
        const float row = static_cast<float>(1 + 2 * slot);
        data.m_nodes.push_back({{3.0f, 1198.0f - row, 0.0f}});
    }
    table->m_datas.push_back(data);
    return table;
}

// The row of the track a test-table record stands on, and so its slot.
inline int32_t SlotOf(const CollectData& record) {
    return (static_cast<int32_t>(record.m_position.y) - 1) / 2;
}

inline std::string StoredFlags(int32_t level) {
    return EncodeConfig::getConfig("KEY_COLLECT_DATA_Level_" + std::to_string(level), "<none>");
}

inline void StoreCount(int32_t level, const std::string& text) {
    EncodeConfig::setConfig(std::string(CollectManager::kCountKey) + std::to_string(level), text);
}

class CollectStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_shared<TransactionCountingStore>();
        engine::PlayerPrefs::SetBackend(store);
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan(0));
        engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 14, 9, 30, 0));
        CollectManager::Instance().ResetForTests();
    }
    void TearDown() override {
        CollectManager::Instance().ResetForTests();
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Clock::SetLocalOffsetForTests(std::nullopt);
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    std::shared_ptr<TransactionCountingStore> store;
};

}  // namespace game
