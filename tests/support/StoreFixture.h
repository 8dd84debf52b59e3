#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Clock.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameLog.h"

// A fresh in-memory store and an open game log for every test; value objects made after a
// "restart" read the same store as a new process would.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        game::GameLog::m_enabled = true;
    }
    void TearDown() override {
        engine::PlayerPrefs::SetBackend(nullptr);
        game::GameLog::m_enabled = false;
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Clock::SetLocalOffsetForTests(std::nullopt);
    }

    std::shared_ptr<engine::MemoryStore> store;
    engine::LogCapture log;
};
