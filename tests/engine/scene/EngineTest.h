#pragma once
// A fixture for tests that use the scene: every test starts and ends with a fresh engine
// (no objects, no routines, no registered scenes, time and input at start-up).
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

namespace engine {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    static void StepFrames(int frames, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) {
            Engine::Step(dt);
        }
    }
};

}  // namespace engine
