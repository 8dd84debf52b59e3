/*
 * Clicks through the debug overlay of a run frame by frame, then checks the texts drawn and the
 * GameManager switches changed. Those switches are static and outlive a test, so the fixture
 * resets them before the base teardown. The test is compiled only when NDEBUG is not defined.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "diagnostics/DebugSettings.h"
#include "engine/scene/GUI.h"

namespace game {
namespace {

class GameManagerDebugTest : public RunFixture {
protected:
    void TearDown() override {
        DebugSettings::m_changeRole = false;
        GameManager::Not_Death = false;
        GameManager::Not_Archiving = false;
        GameManager::sGUIShowText = 0;
        RunFixture::TearDown();
    }
    // Keeps the order of Shown(), so index 0 is the first button's label.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& drawn : engine::GUI::Shown()) {
            texts.push_back(drawn.text);
        }
        return texts;
    }
};

#ifndef NDEBUG
TEST_F(GameManagerDebugTest, TheChangeRoleOverlayFlipsTheSwitchesKillsTheBallAndShowsTheNotices) {
    StartRun();
    Frames(1);
    EXPECT_TRUE(engine::GUI::Shown().empty());  // switch off: nothing drawn
    DebugSettings::m_changeRole = true;
    Frames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"打开不死模式", "点击立即死亡", "打开无限复活"}));
    engine::GUI::ClickAt({250.0f, 50.0f});
    engine::GUI::ClickAt({450.0f, 50.0f});  // the later click is the one taken
    Frames(1);
    EXPECT_TRUE(GameManager::Not_Archiving);
    EXPECT_FALSE(GameManager::Not_Death);
    engine::GUI::ClickAt({250.0f, 50.0f});
    // The first frame takes the click; the second draws the label with the switch already on.
    Frames(2);
    EXPECT_TRUE(GameManager::Not_Death);
    EXPECT_EQ(Texts()[0], "关闭不死模式");
    GameManager::sGUIShowText = 2;
    Frames(1);
    ASSERT_EQ(engine::GUI::Shown().size(), 4u);
    EXPECT_EQ(engine::GUI::Shown()[3].text, "掉落!!!!!!");
    EXPECT_FLOAT_EQ(engine::GUI::Shown()[3].color.g, 0.0f);

    // The click at x 250 left this on; cleared so the death can end the run.
    GameManager::Not_Death = false;
    engine::GUI::ClickAt({350.0f, 50.0f});  // the instant death
    Frames(1);
    EXPECT_TRUE(GameManager::GameOver);
}
#endif

}  // namespace
}  // namespace game
