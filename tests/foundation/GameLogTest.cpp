/*
 * Checks that one static switch gates plain and warning messages, with or without a context
 * object, and that passed messages reach the engine log unchanged and in order. LogCapture
 * collects what gets through. Each test sets the switch itself and leaves it off at the end,
 * because the flag outlives the test.
 */
#include <gtest/gtest.h>

#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "foundation/GameLog.h"

namespace {

TEST(GameLogTest, SwitchGatesBothKinds) {
    engine::LogCapture capture;
    game::GameLog::m_enabled = false;
    game::GameLog::Log("A");
    game::GameLog::LogWarning("B");
    EXPECT_TRUE(capture.Entries().empty());

    game::GameLog::m_enabled = true;
    game::GameLog::Log("PRST: ERROR: x");
    game::GameLog::LogWarning("W");
    game::GameLog::m_enabled = false;
    // Logged after switching off again, so the count of two also shows that the switch acts at
    // once.
    game::GameLog::Log("C");
    // ASSERT stops the test here, since indexing a shorter list below would be invalid.
    ASSERT_EQ(2u, capture.Entries().size());
    EXPECT_EQ(engine::LogType::Log, capture.Entries()[0].type);
    EXPECT_EQ("PRST: ERROR: x", capture.Entries()[0].message);
    EXPECT_EQ(nullptr, capture.Entries()[0].context);
    EXPECT_EQ(engine::LogType::Warning, capture.Entries()[1].type);
}

// The context forms are gated like the others and hand the object to the engine's entry.
TEST(GameLogTest, ContextFormsPassTheObjectAndObeyTheSwitch) {
    engine::LogCapture capture;
    const engine::Object context("Launcher");
    game::GameLog::m_enabled = false;
    game::GameLog::Log("off", &context);
    game::GameLog::LogWarning("off", &context);
    EXPECT_TRUE(capture.Entries().empty());

    game::GameLog::m_enabled = true;
    game::GameLog::Log("LNCH: started", &context);
    game::GameLog::LogWarning("LNCH: WARNING: slow", &context);
    // A null context is accepted and the message is still logged.
    game::GameLog::Log("none", nullptr);
    game::GameLog::m_enabled = false;
    ASSERT_EQ(3u, capture.Entries().size());
    const engine::LogType types[] = {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Log};
    const engine::Object* contexts[] = {&context, &context, nullptr};
    const char* messages[] = {"LNCH: started", "LNCH: WARNING: slow", "none"};
    for (size_t i = 0; i < 3; ++i) {
        // The streamed index names the failing row.
        EXPECT_EQ(types[i], capture.Entries()[i].type) << i;
        EXPECT_EQ(contexts[i], capture.Entries()[i].context) << i;
        EXPECT_EQ(messages[i], capture.Entries()[i].message) << i;
    }
    EXPECT_EQ("Launcher", capture.Entries()[0].contextName);
}

}  // namespace
