/*
 * Drives the download window through its buttons, events and progress reports, with the page and
 * its surroundings replaced by callbacks that record into the fixture. Serve offers a manifest in
 * which level 7 has one picture, so a click on load fetches that file and its outcome shows in
 * shown, entered, flags and open. The window is a single shared instance, which is why it is reset
 * before and after each test.
 */
#include "content/DownloadWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/ContentFixture.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"

namespace game {
namespace {

using engine::testing::StepFramesUntil;
using engine::testing::TestHttpsServer;
using nlohmann::json;
using testing::ContentFixture;
using testing::Enciphered;
using testing::kBom;
using testing::Manifest;
using testing::WriteFile;

class DownloadWindowTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        window.ResetForTests();
        // Reads the flag on each call, and Close below clears it, so once the window has closed
        // itself it also sees a closed page.
        window.view.IsOpen = [this] { return open; };
        window.view.ShowState = [this](WindowState state) { shown.push_back(state); };
        window.view.Close = [this] { open = false; };
        window.home.CurrentLevel = [this] { return level; };
        window.home.CurrentPageIndex = [] { return 4; };
        // The parameter hides the member of the same name, so the member needs this-> in front.
        window.home.EnterLevel = [this](int32_t page, int32_t entered) { this->entered.push_back({page, entered}); };
        ContentHooks::SetLevelFlag = [this](int32_t l, int32_t value) { flags[l] = value; };
        // Lists no levels at all: level 7 is known only from the server's manifest, although both
        // carry the same version.
        WriteFile(Data("Repositorys/ANDROID/Repository.maggic"), Enciphered(Manifest("1.80.0", {}, {})));
        Updater().LoadLocalRepository();
    }
    void TearDown() override {
        // The view and home callbacks capture this fixture, so the shared window must let go of
        // them before it ends.
        window.ResetForTests();
        ContentFixture::TearDown();
    }
    void Serve(const std::string& file) {
        // The digest and size are those of "seven", whatever the argument says; serving another
        // text makes the download fail its check.
        const std::string manifest = Enciphered(Manifest("1.80.0", {{"1", "Theme/w7.png", "seven"}}, {{7, {"1"}}}));
        server.server().Get("/cdn/versionBase.maggic", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kBom + R"({"androidversions":[{"version":"1.80.0"}],"iosversions":null})", "text/plain");
        });
        server.server().Get("/cdn/1_80_0/Repositorys/ANDROID/Repository.maggic",
                            [manifest](const httplib::Request&, httplib::Response& res) { res.set_content(kBom + manifest, "text/plain"); });
        server.server().Get("/cdn/1_80_0/Theme/w7.png",
                            [file](const httplib::Request&, httplib::Response& res) { res.set_content(file, "image/png"); });
        server.Start();
        LevelDownloadConfig::BaseUrl = server.Url("/cdn/");
    }

    DownloadWindow& window = DownloadWindow::Get();
    TestHttpsServer server;
    bool open = true;
    // Stands for the node at the current page; an empty value means there is none.
    std::optional<int32_t> level = 7;
    std::vector<WindowState> shown;
    std::vector<std::pair<int32_t, int32_t>> entered;
    std::map<int32_t, int32_t> flags;
};

TEST_F(DownloadWindowTest, ACompletedDownloadMarksTheLevelClosesAndEntersIt) {
    Serve("seven");
    window.SetWindowActive(WindowState::LOAD);
    window.OnClickLoadButton();
    EXPECT_EQ(window.state(), WindowState::PAUSESLOAD);
    window.OnClickPausesloadbutton();
    EXPECT_EQ(window.state(), WindowState::PAUSESLOADCONFIRM);
    window.OnClickPausesWaitButton();  // the download never stopped
    ASSERT_TRUE(StepFramesUntil([&] { return !entered.empty(); }));
    EXPECT_EQ(flags[7], 1);
    EXPECT_FALSE(open);
    EXPECT_EQ(entered, (std::vector<std::pair<int32_t, int32_t>>{{4, 7}}));
    EXPECT_EQ(window.progressText(), "100.00%");
    EXPECT_FLOAT_EQ(window.progressFill(), 1.0f);
    // Load, the pause click, the question and the return to loading each show one state. Finishing
    // closes the page without showing a further one.
    EXPECT_EQ(shown, (std::vector<WindowState>{WindowState::LOAD, WindowState::PAUSESLOAD, WindowState::PAUSESLOADCONFIRM,
                                               WindowState::PAUSESLOAD}));
}

TEST_F(DownloadWindowTest, AFailureShowsRetryAndRetryingDownloadsAgain) {
    // Longer than "seven" and of another digest, so the download ends in a failure and nothing may
    // be entered or flagged.
    Serve("not seven");
    window.OnClickLoadButton();
    ASSERT_TRUE(StepFramesUntil([&] { return window.state() == WindowState::RETRY; }));
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(flags.empty());
    // Progress comes in percent: the text keeps two decimals, and the fill is a hundredth of the
    // value, so 7 gives "7.00%" and 0.07.
    window.SetPausesLoadProgress(7.0f);
    EXPECT_EQ(window.progressText(), "7.00%");
    EXPECT_FLOAT_EQ(window.progressFill(), 0.07f);
    window.SetPausesLoadProgress(42.5f);
    EXPECT_EQ(window.progressText(), "42.50%");

    // The open page shows each step; a closed one is left alone.
    std::vector<std::pair<float, std::string>> bars;
    window.view.ShowProgress = [&](float fill, const std::string& text) { bars.emplace_back(fill, text); };
    window.SetPausesLoadProgress(12.5f);
    // The report of 50 that follows must not reach the view, which leaves one recorded bar, the
    // one for 12.5.
    open = false;
    window.SetPausesLoadProgress(50.0f);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_FLOAT_EQ(bars[0].first, 0.125f);
    EXPECT_EQ(bars[0].second, "12.50%");
}

TEST_F(DownloadWindowTest, CancellingFromTheConfirmationStopsTheLevelsDownloadAndCloses) {
    Serve("seven");
    window.OnClickLoadButton();
    window.OnClickPausesloadbutton();
    window.OnClickPausesLoadConfirmCancelButton();
    EXPECT_FALSE(open);
    // At least 150 ms of frames, so that a download that had survived the cancel could still
    // finish and be noticed.
    for (int i = 0; i < 30; ++i) {
        engine::Engine::Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(flags.empty());
    EXPECT_FALSE(std::filesystem::exists(Data("Theme/w7.png")));

    // Without a node at the current page the buttons do nothing.
    open = true;
    level = std::nullopt;
    shown.clear();
    window.OnClickPausesWaitButton();
    window.OnClickPausesLoadConfirmCancelButton();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(open);
}

// Retry, file damage and continue each start the whole download again, as the load button does.
TEST_F(DownloadWindowTest, EveryStartHandlerDownloadsTheLevelAgain) {
    Serve("seven");
    // The handlers share one signature, so one table of member pointers puts them through the same
    // checks.
    const std::vector<std::pair<const char*, void (DownloadWindow::*)()>> handlers = {
        {"retry", &DownloadWindow::OnClickRetryButton},
        {"file damage", &DownloadWindow::OnClickFiledamageButton},
        {"continue", &DownloadWindow::OnClickContinueloadButton},
    };
    for (const auto& [what, handler] : handlers) {
        SCOPED_TRACE(what);
        // The previous round left the picture in place; without removing it there would be nothing
        // to fetch and the file check below would prove nothing.
        std::filesystem::remove(Data("Theme/w7.png"));
        open = true;
        shown.clear();
        entered.clear();
        flags.clear();
        (window.*handler)();
        // Checked before a frame is stepped: the state changes within the click itself, not when
        // the download answers.
        EXPECT_EQ(shown, (std::vector<WindowState>{WindowState::PAUSESLOAD}));
        ASSERT_TRUE(StepFramesUntil([&] { return !entered.empty(); }));
        EXPECT_EQ(testing::ReadFile(Data("Theme/w7.png")), "seven");
        EXPECT_EQ(flags[7], 1);
        EXPECT_EQ(entered, (std::vector<std::pair<int32_t, int32_t>>{{4, 7}}));
        EXPECT_FALSE(open);
    }
    level = std::nullopt;  // no node at the current page: nothing starts
    shown.clear();
    window.OnClickContinueloadButton();
    EXPECT_TRUE(shown.empty());
}

TEST_F(DownloadWindowTest, StatesChangeOnlyWhileThePageIsOpenAndClicksNeedANode) {
    window.HandleEvent(EventMessage(LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE, WindowState::RETRY));
    EXPECT_EQ(window.state(), WindowState::RETRY);
    // An event of another kind must leave the state alone, even though it also carries a value.
    window.HandleEvent(EventMessage(LocalMessageType::CC_REFRESH_LOGINKEY, 3));
    EXPECT_EQ(window.state(), WindowState::RETRY);
    open = false;
    // The page is closed, so the request for another state is dropped and RETRY stays.
    window.SetWindowActive(WindowState::FILEDAMAGE);
    EXPECT_EQ(window.state(), WindowState::RETRY);
    open = true;
    level = std::nullopt;
    // The page is open again but has no node, and both clicks must leave the state as it is.
    window.OnClickLoadButton();
    window.OnClickPausesloadbutton();
    EXPECT_EQ(window.state(), WindowState::RETRY);
    level = 7;
    window.OnClickCancelButton();
    EXPECT_FALSE(open);
}

}  // namespace
}  // namespace game
