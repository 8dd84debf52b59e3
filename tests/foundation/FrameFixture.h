#pragma once
#include <gtest/gtest.h>

#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "foundation/GameLog.h"

// A fresh engine whose frame time the test scripts with Frame(dt); frame steps are not capped,
// and the game log is on and captured.
class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Time::maximumDeltaTime = 100.0f;
        game::GameLog::m_enabled = true;
    }
    void TearDown() override {
        game::GameLog::m_enabled = false;
        engine::Engine::Reset();
    }

    // Steady steps keep the smoothed frame time exactly at dt.
    static void Frame(float dt) { engine::Engine::Step(dt); }

    engine::LogCapture log;
};
