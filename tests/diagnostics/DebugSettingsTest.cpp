/*
 * Checks how debug switches travel from the settings, or from the debug panel, to the code that
 * reads them. Setters pass a value on at once, through a static flag, a callback or the key-value
 * store, and only the stored ones outlast a relaunch. In builds without NDEBUG the tests also
 * drive the panel: SetUp loads the switches into its controls, and OnClickApply writes them back,
 * sends prizes and props, and sets the game speed.
 */
#include "diagnostics/DebugSettings.h"

#include <utility>
#include <vector>

#include "diagnostics/DebugView.h"
#include "engine/scene/Time.h"
#include "foundation/Singleton.h"
#include "support/StoreFixture.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

class DebugSettingsTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        DebugSettings::ResetForTests();
        // The callbacks record into the fixture, so a test can see what was sent without the real
        // receivers.
        DebugSettings::SetGameNotDeath = [this](bool on) { notDeath = on; };
        DebugSettings::SendPrize = [this](std::string_view text) { prizes.emplace_back(text); };
#ifndef NDEBUG
        DebugView::AddProp = [this](int32_t id, int32_t count) { grants.emplace_back(id, count); };
#endif
    }
    void TearDown() override {
        DebugSettings::ResetForTests();
#ifndef NDEBUG
        // The callback holds a pointer to this fixture, which is destroyed after the test.
        DebugView::AddProp = nullptr;
#endif
        // The time scale is global, and Apply changes it.
        engine::Time::timeScale = 1.0f;
        StoreFixture::TearDown();
    }

    bool notDeath = false;
    std::vector<std::string> prizes;
    std::vector<std::pair<int32_t, int32_t>> grants;
};

TEST_F(DebugSettingsTest, SwitchesCopyToTheirReaders) {
    DebugSettings::SetLogSwitch(false);
    EXPECT_FALSE(GameLog::m_enabled);
    DebugSettings::SetNoDeathSwitch(true);
    EXPECT_TRUE(notDeath);
    DebugSettings::SetPromoSwitch(true);
    DebugSettings::SetAdNetworkSwitch(false);
    // The default of -1 differs from both stored values, so a key that was not written fails the
    // check as well.
    EXPECT_EQ(1, store->GetInt(DebugSettings::kPromoKey, -1));
    EXPECT_EQ(0, store->GetInt(DebugSettings::kAdNetworkKey, -1));
    // Clears the switches held in memory but leaves the store alone, which is how the two kinds
    // are told apart.
    DebugSettings::ResetForTests();  // a new launch
    EXPECT_TRUE(DebugSettings::GetPromoSwitch()) << "stored switches survive";
    EXPECT_FALSE(DebugSettings::GetNoDeathSwitch()) << "memory switches start off";
    EXPECT_TRUE(DebugSettings::IsRelease);
}

TEST_F(DebugSettingsTest, APrizeNeedsBothTexts) {
    DebugSettings::GrantPrize("3", "");
    DebugSettings::GrantPrize("", "5");
    EXPECT_TRUE(prizes.empty());
    DebugSettings::GrantPrize("3", "5");
    // The two texts follow a fixed -1, joined by bars: "3" and "5" give -1|3|5.
    EXPECT_EQ(std::vector<std::string>{"-1|3|5"}, prizes);
}

// The debug panel is compiled only outside the shipped build, where the change-role switch acts.
#ifdef NDEBUG
TEST_F(DebugSettingsTest, TheShippedBuildIgnoresTheChangeRoleSwitch) {
    DebugSettings::m_changeRole = true;
    EXPECT_FALSE(DebugSettings::ChangeRoleOn());
}
#else
TEST_F(DebugSettingsTest, ApplyWritesTheControlsGrantsAndSetsTheSpeed) {
    // Set directly, past the switch, so that the two disagree: the flag is on while the switch is
    // off after the reset.
    GameLog::m_enabled = true;  // logging on at launch
    DebugView view;
    view.SetUp();
    EXPECT_FALSE(view.controls.DebugLog) << "the panel shows the switch, not the launch setting";
    // Applying an untouched panel still writes its values: it turns logging off and sets the
    // default speed of 1.25, but grants nothing.
    view.OnClickApply();
    EXPECT_FALSE(GameLog::m_enabled);
    EXPECT_FLOAT_EQ(1.25f, engine::Time::timeScale);
    EXPECT_TRUE(prizes.empty());
    EXPECT_TRUE(grants.empty());

    view.controls.NotDeath = true;
    view.controls.ChangeRole = true;
    view.controls.AddProp = true;
    view.controls.ID = "4";
    view.controls.Num = "2";
    view.controls.DebugSpeed = "0.5";
    view.OnClickApply();
    // The second press changes no switch, yet it sends the prize and the props again.
    view.OnClickApply();
    EXPECT_TRUE(DebugSettings::GetNoDeathSwitch());
    EXPECT_TRUE(notDeath);
    EXPECT_TRUE(DebugSettings::m_changeRole);
    EXPECT_EQ((std::vector<std::string>{"-1|4|2", "-1|4|2"}), prizes) << "once per Apply";
    const size_t rows = Singleton<ConfigTables>::GetInstance().GetPropConfig().GetAll().size();
    // Each Apply makes one grant per row of the prop table, so two presses make twice the number
    // of rows.
    EXPECT_EQ(2 * rows, grants.size());
    EXPECT_EQ(1000, grants.front().second);
    EXPECT_FLOAT_EQ(0.5f, engine::Time::timeScale);

    // Texts that give no usable speed, a negative number among them, fall back to 1.25. The 0.5
    // applied just before shows that the last speed is not kept.
    for (const char* odd : {"-", ".", "-2"}) {
        view.controls.DebugSpeed = odd;
        view.OnClickApply();
        EXPECT_FLOAT_EQ(1.25f, engine::Time::timeScale) << odd;
    }
}

TEST_F(DebugSettingsTest, TheReopenedPanelShowsTheSwitchesAsTheyNowAre) {
    DebugView first;
    first.SetUp();
    first.controls.LevelUnlock = true;
    first.controls.DisableSupersonic = true;
    first.OnClickApply();
    first.OnClickClose();
    // A second view starts with fresh controls, so the values it shows must come from the
    // settings; the switch left untouched stays off.
    DebugView second;
    second.SetUp();
    EXPECT_TRUE(second.controls.LevelUnlock);
    EXPECT_TRUE(second.controls.DisableSupersonic);
    EXPECT_FALSE(second.controls.DisableInterstitial);
}
#endif

}  // namespace
}  // namespace game
