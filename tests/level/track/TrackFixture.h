/*
 * Gives track tests a common start by resetting the static run and design state both before and
 * after each test, so that nothing a test changes there reaches the next one.
 */
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/scene/Debug.h"
#include "engine/scene/Random.h"
#include "foundation/GameLog.h"
#include "level/GameManagerState.h"
#include "level/track/LevelDesigner.h"

namespace game::testing {

// World 1 current, no debug overrides, every world's design state back at its start, the log on.
class TrackFixture : public ::testing::Test {
protected:
    // The log is switched on first, so messages from the resets below can be logged too.
    void SetUp() override {
        GameLog::m_enabled = true;
        ResetRunState();
        LevelDesigner::InitWorldRhythms();
        LevelDesigner::Reset();
    }
    void TearDown() override {
        // Forced values a test did not use up would otherwise be drawn by a later test.
        engine::Random::ClearForced();
        ResetRunState();
        LevelDesigner::Reset();
        GameLog::m_enabled = false;
    }
    static void ResetRunState() {
        GameManagerState::WorldNum = 1;
        GameManagerState::StartOffset = 0;
        GameManagerState::DebugSegmentType.reset();
        GameManagerState::BallTilePosition = {};
        GameManagerState::GetNextWorldIndex = nullptr;
    }
    static void Force(std::initializer_list<float> values) { engine::Random::ForceNext(values); }

    engine::LogCapture log;
};

}  // namespace game::testing
