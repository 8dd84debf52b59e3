#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../shop/ShopPagesFixture.h"
#include "engine/store/MemoryStore.h"

namespace game {

// The in-memory store, recording for each write the outermost transaction it was made in
// (0: none), so a test can see which writes were stored together.
class TransactionLog final : public engine::KeyValueStore {
public:
    int32_t GetInt(std::string_view key, int32_t value) override { return inner_.GetInt(key, value); }
    float GetFloat(std::string_view key, float value) override { return inner_.GetFloat(key, value); }
    std::string GetString(std::string_view key, std::string_view value) override {
        return inner_.GetString(key, value);
    }
    bool SetInt(std::string_view key, int32_t value) override { return Note(key, inner_.SetInt(key, value)); }
    bool SetFloat(std::string_view key, float value) override { return Note(key, inner_.SetFloat(key, value)); }
    bool SetString(std::string_view key, std::string_view value) override {
        return Note(key, inner_.SetString(key, value));
    }
    bool HasKey(std::string_view key) override { return inner_.HasKey(key); }
    bool DeleteKey(std::string_view key) override { return Note(key, inner_.DeleteKey(key)); }
    bool DeleteAll() override { return inner_.DeleteAll(); }
    bool Save() override { return true; }
    void BeginTransaction() override {
        if (depth_++ == 0) {
            ++serial_;
        }
    }
    bool CommitTransaction() override {
        --depth_;
        return true;
    }

    struct Write {
        std::string key;
        int32_t transaction;
    };
    std::vector<Write> writes;
    void Forget() { writes.clear(); }
    // The transactions the writes since Forget were made in (0 stands for a write outside one).
    std::set<int32_t> Transactions() const {
        std::set<int32_t> seen;
        for (const Write& write : writes) {
            seen.insert(write.transaction);
        }
        return seen;
    }

private:
    bool Note(std::string_view key, bool done) {
        writes.push_back({std::string(key), depth_ > 0 ? serial_ : 0});
        return done;
    }
    engine::MemoryStore inner_;
    int32_t depth_ = 0;
    int32_t serial_ = 0;
};

// The shop pages' fixture over a store that records its transactions.
class RewardsFixture : public ShopPagesFixture {
protected:
    void SetUp() override {
        ShopPagesFixture::SetUp();
        recorder = std::make_shared<TransactionLog>();
        engine::PlayerPrefs::SetBackend(recorder);
        PropUtil::ResetForTests();
        PropUtil::TryInitialize();
        recorder->Forget();
    }
    // The props granted since `before`, by prop id.
    static std::map<int32_t, int32_t> Counts(std::initializer_list<int32_t> props) {
        std::map<int32_t, int32_t> counts;
        for (int32_t prop : props) {
            counts[prop] = PropUtil::getPropCount(prop);
        }
        return counts;
    }

    std::shared_ptr<TransactionLog> recorder;
};

}  // namespace game
