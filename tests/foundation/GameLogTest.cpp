#include <gtest/gtest.h>

#include "engine/scene/Debug.h"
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
    game::GameLog::Log("C");
    ASSERT_EQ(2u, capture.Entries().size());
    EXPECT_EQ(engine::LogType::Log, capture.Entries()[0].type);
    EXPECT_EQ("PRST: ERROR: x", capture.Entries()[0].message);
    EXPECT_EQ(nullptr, capture.Entries()[0].context);
    EXPECT_EQ(engine::LogType::Warning, capture.Entries()[1].type);
}

}  // namespace
