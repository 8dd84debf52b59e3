/*
 * Drives the download window through its states and checks, by object paths, which panel, icon and
 * text each state shows. A state reaches the window by two routes here: the static
 * SetWindowActive, or event 40 dispatched with a WindowState as its payload. The current state,
 * the progress and the home callbacks are reached through the DownloadWindow singleton, so the
 * fixture resets it before and after each test. Expected texts come from Text by number, so the
 * checks follow the text table and not literal strings.
 */
#include "ui/framework/DownLoadViewModule.h"

#include <memory>

#include "CommonPagesFixture.h"
#include "content/ContentHooks.h"
#include "content/DownloadWindow.h"
#include "content/LevelDataUpdater.h"
#include "framework/EventMessage.h"

namespace uitest {

using game::DownloadWindow;
using game::DownLoadViewModule;
using game::WindowState;

// The window for level 30 of the home page's current page; no repository on disk, so a download
// fails on its next frames and the window offers the retry.
class DownLoadViewModuleTest : public CommonPagesFixture {
protected:
    void SetUp() override {
        CommonPagesFixture::SetUp();
        window = std::make_shared<DownLoadViewModule>();
        Register(window);
        DownloadWindow::Get().ResetForTests();
        // Set after ResetForTests, so that the reset cannot take the callbacks away again. The
        // level is an optional, so a home page without a current level can answer with an empty
        // one.
        DownloadWindow::Get().home.CurrentLevel = [] { return std::optional<int32_t>(30); };
        DownloadWindow::Get().home.CurrentPageIndex = [] { return 3; };
        // The updater is a singleton and outlives a test; local data left by an earlier one would
        // otherwise still be there.
        game::Singleton<game::LevelDataUpdater>::GetInstance().m_localData.reset();
    }
    void TearDown() override {
        views->CloseView("DownLoadViewModule");
        // The dispatcher is a singleton that is handed raw pointers, so the window is taken off
        // while the fixture still holds it. The number is the one Post sends, and the two have to
        // change together.
        game::Singleton<game::EventDispatcher>::GetInstance().RemoveListener(40, window.get());
        DownloadWindow::Get().ResetForTests();
        CommonPagesFixture::TearDown();
    }
    std::shared_ptr<DownLoadViewModule> window;
    bool Shown(const std::string& path) const { return harness->IsShown(PathOf("DownLoadViewModule", path)); }
    // Changes the state the way code outside the window does, through the dispatcher, where
    // SetWindowActive is a direct call.
    static void Post(WindowState state) {
        game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(game::EventMessage(40, state));
    }
};

TEST_F(DownLoadViewModuleTest, EachStateShowsItsPanelTextsAndIcons) {
    harness->Open("DownLoadViewModule");
    EXPECT_FALSE(Shown("load") || Shown("Pausesload") || Shown("Retry"));  // the opener chooses

    // Waiting for another download: the progress panel with the waiting texts.
    DownLoadViewModule::SetWindowActive(WindowState::WAITLOAD);
    EXPECT_TRUE(Shown("Pausesload"));
    EXPECT_FALSE(Shown("load") || Shown("Retry"));
    EXPECT_EQ(Text(126), LabelText("DownLoadViewModule", "Pausesload/Pausesloadbutton/PausesloadbuttonLabel"));
    EXPECT_EQ(Text(157), LabelText("DownLoadViewModule", "Pausesload/PausesloadLoadTipLabel"));

    // Uses the same panel as WAITLOAD, so each text has to be replaced: the button goes from text
    // 126 to 110, the tip from text 157 to texts 124 and 133 on two lines. Cancel and wait stay
    // hidden until the pause button is tapped.
    DownLoadViewModule::SetWindowActive(WindowState::PAUSESLOAD);
    EXPECT_TRUE(Shown("Pausesload/Pausesloadbutton"));
    EXPECT_FALSE(Shown("Pausesload/pauseCancelButton") || Shown("Pausesload/pauseWaitButton"));
    EXPECT_EQ(Text(110), LabelText("DownLoadViewModule", "Pausesload/Pausesloadbutton/PausesloadbuttonLabel"));
    EXPECT_EQ(Text(124) + "\n" + Text(133), LabelText("DownLoadViewModule", "Pausesload/PausesloadLoadTipLabel"));

    // Progress is given in percent. 7.0 is printed with two decimals as "7.00%" and divided by 100
    // for the bar, a fill of 0.07; the tolerance allows for float rounding.
    DownloadWindow::Get().SetPausesLoadProgress(7.0f);
    EXPECT_EQ("7.00%", LabelText("DownLoadViewModule", "Pausesload/PausesloadSliderLabel"));
    EXPECT_NEAR(0.07f, harness->Fill(PathOf("DownLoadViewModule", "Pausesload/PausesloadSliderTop")), 1e-6f);

    // Pause asks, wait goes back: the download behind it never stops.
    TapOn("DownLoadViewModule", "Pausesload/Pausesloadbutton");
    // The tap swaps the one button for the pair and the tip for text 223.
    EXPECT_TRUE(Shown("Pausesload/pauseCancelButton") && Shown("Pausesload/pauseWaitButton"));
    EXPECT_FALSE(Shown("Pausesload/Pausesloadbutton"));
    EXPECT_EQ(Text(223), LabelText("DownLoadViewModule", "Pausesload/PausesloadLoadTipLabel"));
    TapOn("DownLoadViewModule", "Pausesload/pauseWaitButton");
    // The state is still the one set before the tap, so only the buttons have to be brought back.
    EXPECT_EQ(WindowState::PAUSESLOAD, DownloadWindow::Get().state());
    EXPECT_TRUE(Shown("Pausesload/Pausesloadbutton"));

    // FILEDAMAGE and RETRY share the Retry panel and are told apart by icon and text. The window
    // goes straight from one to the other without closing, so each has to hide the icon the other
    // one showed.
    DownLoadViewModule::SetWindowActive(WindowState::FILEDAMAGE);
    EXPECT_TRUE(Shown("Retry/Warrning_icon"));
    EXPECT_FALSE(Shown("Retry/Network_icon") || Shown("Pausesload"));
    EXPECT_EQ(Text(131), LabelText("DownLoadViewModule", "Retry/RetryButton/RetryLabel"));
    Post(WindowState::RETRY);  // the updater's retry dialogs
    EXPECT_TRUE(Shown("Retry/Network_icon"));
    EXPECT_FALSE(Shown("Retry/Warrning_icon"));
    EXPECT_EQ(Text(129), LabelText("DownLoadViewModule", "Retry/RetryTipLabel"));
}

// The bar shows no progress before the download reports its first; a full bar would tell the
// player it is done.
TEST_F(DownLoadViewModuleTest, TheProgressBarStartsEmptyUntilTheFirstProgress) {
    harness->Open("DownLoadViewModule");
    // The state alone must not fill the bar: the fill is read before any progress is reported, and
    // only then do 30 percent make it 0.3.
    DownLoadViewModule::SetWindowActive(WindowState::PAUSESLOAD);
    EXPECT_FLOAT_EQ(0.0f, harness->Fill(PathOf("DownLoadViewModule", "Pausesload/PausesloadSliderTop")));
    DownloadWindow::Get().SetPausesLoadProgress(30.0f);
    EXPECT_NEAR(0.3f, harness->Fill(PathOf("DownLoadViewModule", "Pausesload/PausesloadSliderTop")), 1e-6f);
}

TEST_F(DownLoadViewModuleTest, AFailedDownloadOffersTheRetryAndCancelClosesTheWindow) {
    harness->Open("DownLoadViewModule");
    DownLoadViewModule::SetWindowActive(WindowState::LOAD);
    EXPECT_EQ(Text(125), LabelText("DownLoadViewModule", "load/loadbutton/loadbuttonLabel"));
    TapOn("DownLoadViewModule", "load/loadbutton");
    // The tap starts the download, and its failure comes on later frames. Five steps give it time
    // to move the state from LOAD to RETRY, with no call from the test.
    harness->Step(5);
    EXPECT_EQ(WindowState::RETRY, DownloadWindow::Get().state());
    EXPECT_TRUE(Shown("Retry/Network_icon"));
    TapOn("DownLoadViewModule", "Retry/RetryCancelButton");
    EXPECT_FALSE(harness->IsOpen("DownLoadViewModule"));

    Post(WindowState::RETRY);  // closed: nothing changes
    // The registry has no object for a closed view, so the event must neither reopen the window
    // nor make a new one.
    EXPECT_EQ(nullptr, views->GetViewObject("DownLoadViewModule"));
    harness->Open("DownLoadViewModule");  // a fresh window
    // RETRY was the last state both before and after the close, yet no panel of it may carry over
    // into the new window.
    EXPECT_FALSE(Shown("Retry"));
}

// The label setters write what the open window shows; a closed window keeps nothing of them.
TEST_F(DownLoadViewModuleTest, EachLabelSetterReplacesTheTextOfItsOwnLabel) {
    using Setter = void (DownLoadViewModule::*)(const std::string&);
    // Each setter is paired with the one label it may write. The pointers to members let the loops
    // below call them all alike; a new label setter is covered only once it has a row here.
    const std::vector<std::pair<Setter, const char*>> labels = {
        {&DownLoadViewModule::SetLoadButtonLabel, "load/loadbutton/loadbuttonLabel"},
        {&DownLoadViewModule::SetPausesLoadButtonLabel, "Pausesload/Pausesloadbutton/PausesloadbuttonLabel"},
        {&DownLoadViewModule::SetPausesLoadTipLabel, "Pausesload/PausesloadLoadTipLabel"},
        {&DownLoadViewModule::SetPausesLoadCancelLabel, "Pausesload/pauseCancelButton/pauseCancelLabel"},
        {&DownLoadViewModule::SetPausesLoadWaitLabel, "Pausesload/pauseWaitButton/pauseWaitLabel"},
        {&DownLoadViewModule::SetRetryButtonLabel, "Retry/RetryButton/RetryLabel"},
        {&DownLoadViewModule::SetRetryCancelLabel, "Retry/RetryCancelButton/RetryCancelLabel"},
        {&DownLoadViewModule::SetRetryTipLabel, "Retry/RetryTipLabel"},
        {&DownLoadViewModule::SetRetryLoadTipLabel, "Retry/RetryloadTipLabel"},
    };
    harness->Open("DownLoadViewModule");
    // All labels are written first and read afterwards, each with a text of its own. A setter that
    // wrote to another's label would leave a wrong number or an unchanged text behind, which a
    // check straight after each write could miss.
    for (size_t i = 0; i < labels.size(); ++i) {
        ((*window).*labels[i].first)("text " + std::to_string(i));
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ("text " + std::to_string(i), LabelText("DownLoadViewModule", labels[i].second)) << labels[i].second;
    }

    harness->Close("DownLoadViewModule");
    // The module itself lives on after the close, held by the fixture, so its setters can still be
    // called. With no open window to write to, they have to return without effect.
    for (const auto& [setter, path] : labels) {
        ((*window).*setter)("after close");
    }
    harness->Step(1);
    harness->Open("DownLoadViewModule");  // a fresh window
    for (size_t i = 0; i < labels.size(); ++i) {
        // Two leftovers are ruled out: the text set after the close, which would mean a setter had
        // stored it for later, and the numbered one, which would mean the texts of the earlier
        // window had been kept.
        const std::string shown = LabelText("DownLoadViewModule", labels[i].second);
        EXPECT_NE("after close", shown) << labels[i].second;
        EXPECT_NE("text " + std::to_string(i), shown) << labels[i].second;
    }
}

}  // namespace uitest
