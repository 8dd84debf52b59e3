// The tester's debug panel, as the home page's debug button opens it outside the shipped build.
#ifndef NDEBUG
#include "diagnostics/DebugViewPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "diagnostics/DebugSettings.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIPointer.h"
#include "foundation/GameLog.h"
#include "support/pages/PageHarness.h"

namespace game {
namespace {

// Drives the panel through its widgets and reads the outcome from the DebugSettings switches, the
// time scale and two hooks. The hooks record into notDeath and prizes, so a test sees what Apply
// handed over without a running game.
class DebugPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        DebugSettings::ResetForTests();
        DebugSettings::SetGameNotDeath = [this](bool on) { notDeath = on; };
        DebugSettings::SendPrize = [this](std::string_view text) { prizes.emplace_back(text); };
        harness = std::make_unique<pages::PageHarness>();
    }
    void TearDown() override {
        // Goes first, so the pages are taken down while the engine they live in has not been reset
        // yet.
        harness.reset();
        DebugSettings::ResetForTests();
        // Apply changes this global; left alone, a speed of 0.5 would carry over into the next
        // test.
        engine::Time::timeScale = 1.0f;
        GameLog::m_enabled = false;
        engine::PlayerPrefs::SetBackend(nullptr);
        engine::Engine::Reset();
        engine::Input::ResetForTests();
        engine::Screen::ResetForTests();
        engine::UIPointer::ResetForTests();
        engine::Resources::ResetForTests();
    }
    void OpenPanel() {
        ASSERT_NE(DebugViewPage::Open(harness->root()), nullptr);
        harness->Step(1);
    }
    // Reads the tick on the widget, not the stored switch, so it tells what the panel displays
    // even before Apply is tapped.
    bool On(const char* toggle) const {
        return harness->Get(std::string("DebugConfig/") + toggle).GetComponent<engine::UIToggle>()->value();
    }
    void Type(const char* input, const std::string& text) const {
        // Goes through the field's own input filter: typing 12a into ID leaves 12, as the expected
        // grant text shows.
        harness->Get(std::string("DebugConfig/") + input).GetComponent<engine::UIInput>()->Insert(text);
    }

    std::unique_ptr<pages::PageHarness> harness;
    bool notDeath = false;
    std::vector<std::string> prizes;
};

TEST_F(DebugPanelTest, ShowsTheSwitchesAndAppliesWhatThePlayerTicked) {
    DebugSettings::SetPromoSwitch(true);  // stored from an earlier launch
    OpenPanel();
    for (const char* toggle : {"DebugLog", "NotDeath", "LevelUnlock", "DebugDeath100", "DisableInterstitial",
                               "DisableSupersonic", "AddProp", "ChangeRole"}) {
        EXPECT_FALSE(On(toggle)) << toggle;
    }
    // This box mirrors the promo switch stored above, so it starts ticked; the tap below clears it
    // and Apply then stores false.
    EXPECT_TRUE(On("DisableNeitui"));

    harness->Tap("DebugConfig/NotDeath");
    harness->Tap("DebugConfig/LevelUnlock");
    harness->Tap("DebugConfig/DisableNeitui");
    harness->Tap("DebugConfig/ChangeRole");
    Type("ID", "12a");  // whole numbers only
    Type("Num", "5");
    Type("DebugSpeed", "0.5");
    harness->Tap("DebugConfig/Apply");
    EXPECT_TRUE(DebugSettings::GetNoDeathSwitch());
    EXPECT_TRUE(notDeath);
    EXPECT_TRUE(DebugSettings::GetLockSwitch());
    EXPECT_FALSE(DebugSettings::GetPromoSwitch());
    EXPECT_TRUE(DebugSettings::m_changeRole);
    EXPECT_FALSE(DebugSettings::GetLogSwitch());
    // The grant text is -1, the ID and the count, joined by bars.
    EXPECT_EQ(prizes, std::vector<std::string>{"-1|12|5"});
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.5f);

    harness->Tap("DebugConfig/Apply");  // again: the same grant once more
    EXPECT_EQ(prizes.size(), 2u);
}

TEST_F(DebugPanelTest, AnEmptySpeedRunsFasterAndAnEmptyCountGrantsNothing) {
    OpenPanel();
    Type("ID", "7");
    // An ID alone is not enough for a grant, and the speed field is left blank, which gives 1.25
    // rather than 1.
    harness->Tap("DebugConfig/Apply");
    EXPECT_TRUE(prizes.empty());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.25f);
}

TEST_F(DebugPanelTest, CloseRemovesThePanelAndTheNextOneShowsTheSwitchesAsTheyAreNow) {
    OpenPanel();
    harness->Tap("DebugConfig/DebugLog");
    harness->Tap("DebugConfig/Apply");
    harness->Tap("DebugConfig/Close");
    harness->Step(1);
    EXPECT_EQ(harness->Find("DebugConfig"), nullptr);
    // The second panel is built from the switches, so a tick that shows here was stored by Apply
    // and not left over in the closed panel's widgets.
    OpenPanel();
    EXPECT_TRUE(On("DebugLog"));
    EXPECT_TRUE(GameLog::m_enabled);
}

}  // namespace
}  // namespace game
#endif
