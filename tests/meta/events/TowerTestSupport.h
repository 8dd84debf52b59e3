/*
 * Supplies an in-memory preference store that records the transaction behind each integer, string
 * and float write, plus short helpers for reading and writing encoded config and fixing the clock.
 * A test clears the record with Forget, runs the code under test and then asks TransactionsUsed
 * how the writes were grouped. The config helpers use the unencoded accessors, so tests handle
 * plain text.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ball/props/PropUtil.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "framework/DataModuleManager.h"
#include "meta/events/ClimbingTowerDataModule.h"
#include "persistence/EncodeConfig.h"

namespace game::towertest {

// An in-memory store that notes, for every write, whether it was inside a transaction and
// which outermost transaction that was.
class TransactionStore : public engine::MemoryStore {
public:
    struct Write {
        std::string key;
        int32_t transaction;  // 0: outside any
    };
    void BeginTransaction() override {
        // Only the outermost begin takes a new number: Begin, Begin, Commit, Commit counts as one
        // transaction, so writes at either depth carry the same number.
        if (depth_++ == 0) {
            ++opened_;
        }
    }
    bool CommitTransaction() override {
        --depth_;
        return true;
    }
    bool SetInt(std::string_view key, int32_t value) override {
        Note(key);
        return MemoryStore::SetInt(key, value);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        Note(key);
        return MemoryStore::SetString(key, value);
    }
    bool SetFloat(std::string_view key, float value) override {
        Note(key);
        return MemoryStore::SetFloat(key, value);
    }
    std::vector<Write> writes;
    // The outermost transactions that the writes since the last Forget went into; 0 counts
    // writes made outside any.
    std::vector<int32_t> TransactionsUsed() const {
        // Neighbouring equal numbers collapse but later returns do not: writes in 1, 1, 0, 1 give
        // {1, 0, 1}, so a stray write between two groups stays visible.
        std::vector<int32_t> used;
        for (const Write& w : writes) {
            if (used.empty() || used.back() != w.transaction) {
                used.push_back(w.transaction);
            }
        }
        return used;
    }
    void Forget() { writes.clear(); }

private:
    // Numbers start at 1 because opened_ is raised before any write inside, which leaves 0 free to
    // mean no open transaction.
    void Note(std::string_view key) { writes.push_back({std::string(key), depth_ > 0 ? opened_ : 0}); }
    int32_t depth_ = 0;
    int32_t opened_ = 0;
};

inline std::string Stored(EncodeConfig::Key key) {
    return EncodeConfig::GetConfigUnecode(key, "");
}
inline void Store(EncodeConfig::Key key, const std::string& value) {
    EncodeConfig::SetConfigUnecode(key, value);
}
// The floor follows the key's name with no separator, so floor 3 gives the name ending in 3.
inline std::string FloorKey(EncodeConfig::Key key, int32_t floor) {
    return std::string(EncodeConfig::NameOf(key)) + std::to_string(floor);
}
inline void SetRewardState(int32_t floor, int32_t state) {
    EncodeConfig::SetConfigUnecode(FloorKey(EncodeConfig::Key::KEY_CLIMB_TOWER_LEVEL_REWARD_STATE, floor),
                                   std::to_string(state));
}
inline void SetNow(engine::DateTime local) {
    engine::Clock::SetNowForTests(local);
}
inline std::string Stamp(engine::DateTime local) {
    return DateTimeUtils::FormatDateTime(local, DateTimeUtils::StoredFormat);
}

}  // namespace game::towertest
