/*
 * Checks the start page's promotion from its JSON text to the icon on screen. HomePage turns the
 * text into string fields and a validity flag; HomePageManager then tests the time window, the
 * counts and the installed app once per launch, finds or downloads the icon, and shows it when the
 * menu loads. Show and click counts live in HomePageDataModule and outlast a manager, so a test
 * plays several launches by calling Launch again. Lambdas take the place of the services that
 * reach outside, and the last test swaps in the real download and decoder against a local HTTPS
 * server.
 */
#include "pages/home/HomePageManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "content/DownloadChannels.h"
#include "engine/assets/Texture2D.h"
#include "engine/device/PngFile.h"
#include "engine/net/TestHttps.h"
#include "engine/scene/Application.h"
#include "pages/home/HomeHooks.h"
#include "foundation/FoundationHooks.h"
#include "foundation/ScreenAspect.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelFixture.h"
#include "pages/home/HomePage.h"
#include "pages/home/HomePageDataModule.h"
#include "support/pages/StandInPage.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Builds a record whose window on 1 March 2024 runs from hour 18 to hour 20. extra goes in just
// before the closing brace, so it must be empty or begin with a comma; id and icon are pasted in
// as they are and must already be valid inside a JSON string.
std::string Promotion(const std::string& extra, const std::string& id = "spring",
                      const std::string& icon = "https://cdn.example.org/img/icon_a.png") {
    return R"({"messeng_show_id":")" + id + R"(","messeng_icon":")" + icon +
           R"(","messeng_start_time":"20240301:18","messeng_stop_time":"20240301:20","messeng_reddot_show":"1")" +
           extra + "}";
}

TEST(HomePageTest, RecordsReadByKeyAsATable) {
    const struct {
        const char* what;
        std::string text;
        bool valid;
    } cases[] = {
        {"a full promotion", Promotion(R"(,"messeng_icon_show":"3","messeng_new_show":1)"), true},
        {"the empty text the bridge answers", "", false},
        {"not an object", R"(["messeng_start_time"])", false},
        {"no JSON at all", "messeng_start_time", false},
        {"no start time", R"({"messeng_stop_time":"20240301:20"})", false},
        {"no stop time", R"({"messeng_start_time":"20240301:18"})", false},
        {"a time with dashes", R"({"messeng_start_time":"2024-03-01:18","messeng_stop_time":"20240301:20"})", false},
        {"an hour past 23", R"({"messeng_start_time":"20240301:24","messeng_stop_time":"20240301:20"})", false},
        {"a null value", Promotion(R"(,"messeng_package_name":null)"), false},
        // A key's name is looked for in the text: "messeng_icon" occurs inside "messeng_icon_show",
        // so the object must have it.
        {"show limit without an icon", R"({"messeng_icon_show":"2","messeng_start_time":"20240301:18","messeng_stop_time":"20240301:20"})", false},
        {"an optional key that is absent", R"({"messeng_start_time":"20240301:18","messeng_stop_time":"20240301:20"})", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HomePage(c.text).m_isSuccess, c.valid) << c.what;
    }
    const HomePage page(Promotion(R"(,"messeng_new_show":1,"messeng_icon_click":"")"));
    EXPECT_EQ(page.messeng_show_id, "spring");
    EXPECT_EQ(page.messeng_new_show, "1");  // a number is kept in its plain form
    EXPECT_EQ(page.messeng_icon_click, "");
    EXPECT_EQ(page.messeng_start_time, "20240301:18");
}

// Prepares a launch that the plain promotion passes: the clock stands at 19:00, inside the window,
// and the launch count is 2, past the stricter first launch. A test then changes the condition it
// is about.
class HomePageManagerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Named by process id alone, so the tests of one process share the name and the folder has
        // to be cleared before each one.
        folder = fs::temp_directory_path() / ("home_promotion_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        DebugLogPaths::ResetForTests();
        Singleton<DataModuleManager>::GetInstance().RegisterModule(std::make_shared<HomePageDataModule>());
        HomePageManager::services = {};
        HomePageManager::services.LaunchCount = [this] { return launches; };
        // One entry per shown icon, holding its red dot text, so shown.size() counts the shows.
        HomePageManager::services.ShowIcon = [this](std::shared_ptr<engine::Texture2D>, const std::string& redDot) {
            shown.push_back(redDot);
        };
        // Ignores the file, so the three letters that Launch writes are enough as an icon on disk.
        HomePageManager::services.LoadTexture = [](const std::string&) {
            return std::make_shared<engine::Texture2D>("home_page_icon", 4, 4);
        };
        At(2024, 3, 1, 19, 0, 0);
    }
    void TearDown() override {
        DownloadChannels::ResetForTests();
        HomePageManager::services = {};
        Singleton<DataModuleManager>::GetInstance().Remove("HomePageDataModule");
        engine::Application::SetPersistentDataPath("");
        DebugLogPaths::ResetForTests();
        fs::remove_all(folder);
        LevelFixture::TearDown();
    }
    static void At(int y, int mo, int d, int h, int mi, int s) {
        engine::Clock::SetNowForTests(engine::DateTime(y, mo, d, h, mi, s, engine::DateTimeKind::Utc));
    }
    // The promotion read, its icon on disk, the once-per-launch check run, and the menu's load.
    bool Launch(const std::string& text, bool iconOnDisk = true, bool menuLoads = true) {
        // A new manager is a new launch: it forgets that the check was passed, while the counts in
        // the data module remain.
        manager = HomePageManager{};
        manager.ParseHomePage(text);
        const std::string path = manager.GetIconLocalPath(manager.GetIconUrl());
        if (iconOnDisk && !path.empty()) {
            fs::create_directories(fs::path(path).parent_path());
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the manager looks for it.
            std::ofstream(path) << "png";
        }
        manager.LoadOrDownloadIcon();
        if (menuLoads) {
            manager.LoadIconTexture();  // the menu's loading sequence
        }
        // True means that the check passed, not that an icon appeared: a picture that fails to
        // load still gives true with nothing in shown.
        return manager.m_isCanShow;
    }

    fs::path folder;
    HomePageManager manager;
    int32_t launches = 2;
    std::vector<std::string> shown;
};

TEST_F(HomePageManagerTest, AnEmptyTextShowsAndDownloadsNothing) {
    int downloads = 0;
    HomePageManager::services.DownloadIcon = [&](auto&&...) { ++downloads; };
    EXPECT_FALSE(Launch("", false));
    EXPECT_EQ(downloads, 0);
    EXPECT_TRUE(fs::is_directory(DebugLogPaths::ResourceFolder()));
    EXPECT_TRUE(fs::is_empty(DebugLogPaths::ResourceFolder()));
    EXPECT_TRUE(shown.empty());
}

TEST_F(HomePageManagerTest, TheIconLivesUnderItsIdInTheResourceFolder) {
    manager.ParseHomePage(Promotion(""));
    // Only the last part of the address is used: .../img/icon_a.png under the id spring becomes
    // spring/icon/icon_a.png.
    EXPECT_EQ(manager.GetIconLocalPath(manager.GetIconUrl()), DebugLogPaths::ResourceFolder() + "spring/icon/icon_a.png");
}

TEST_F(HomePageManagerTest, HostilePathsAreRefusedAndNothingIsWritten) {
    // The id becomes a folder and the end of the address a file name, so each has to be a single
    // plain name. The id written with four backslashes here has two in the JSON text and one once
    // parsed. In the %2F case the slashes are encoded, and the name is refused all the same.
    const struct {
        std::string id;
        std::string icon;
    } cases[] = {
        {"..", "https://x.org/icon.png"},
        {"../../etc", "https://x.org/icon.png"},
        {"a/b", "https://x.org/icon.png"},
        {"a\\\\b", "https://x.org/icon.png"},
        {"spring", "https://x.org/.."},
        {"spring", "https://x.org/"},
        {"spring", "https://x.org/a%2F..%2Fb.png"},
        {"", "https://x.org/icon.png"},
        {"sp ring", "https://x.org/icon.png"},
    };
    for (const auto& c : cases) {
        manager.ParseHomePage(Promotion("", c.id, c.icon));
        EXPECT_EQ(manager.GetIconLocalPath(manager.GetIconUrl()), "") << c.id << " " << c.icon;
        // Run with a refused name to show that no folder or file is made for it; the resource
        // folder is checked once, after all cases.
        manager.LoadOrDownloadIcon();
    }
    EXPECT_TRUE(fs::is_empty(DebugLogPaths::ResourceFolder()));
}

// A folder that cannot be made (a file stands in its path) is logged, asks for the storage dialog
// and ends the promotion for the launch: nothing is downloaded or shown, and the launch goes on.
TEST_F(HomePageManagerTest, AFolderThatCannotBeMadeIsReportedAndNothingIsDownloaded) {
    const struct {
        const char* what;
        fs::path blocker;  // a file where a folder has to go
    } cases[] = {
        {"the resource folder", folder / "ANDROID"},
        {"the icon's folder", fs::path(DebugLogPaths::ResourceFolder()) / "spring"},
    };
    // The hook is global and gets a lambda that refers to a counter of one loop pass, so the
    // earlier hook is kept and put back at the end.
    const auto storageDialog = FoundationHooks::ShowStorageDialog;
    for (const auto& c : cases) {
        fs::remove_all(folder);
        fs::create_directories(c.blocker.parent_path());
        std::ofstream(c.blocker) << "not a folder";
        int dialogs = 0;
        FoundationHooks::ShowStorageDialog = [&] { ++dialogs; };
        int downloads = 0;
        HomePageManager::services.DownloadIcon = [&](auto&&...) { ++downloads; };
        log.Clear();
        shown.clear();
        // Starts true, so a launch that throws before assigning it fails the next expectation too.
        bool mayShow = true;
        EXPECT_NO_THROW(mayShow = Launch(Promotion(""), false)) << c.what;
        EXPECT_FALSE(mayShow) << c.what;
        EXPECT_EQ(dialogs, 1) << c.what;
        EXPECT_TRUE(log.Contains("CreateDirectory is miss  ")) << c.what;
        EXPECT_EQ(downloads, 0) << c.what;
        EXPECT_TRUE(shown.empty()) << c.what;
        EXPECT_TRUE(fs::is_regular_file(c.blocker)) << c.what;
    }
    FoundationHooks::ShowStorageDialog = storageDialog;
}

TEST_F(HomePageManagerTest, TheIconDownloadsOverHttpsOnlyAndIsCheckedWhenItArrives) {
    std::vector<std::string> urls;
    // Writes the file and then calls done, in that order because the icon is checked when it
    // arrives. Both happen inside the call, so Launch can already return true.
    HomePageManager::services.DownloadIcon = [&](const std::string& url, const std::string& path,
                                                 std::function<void()> done, std::function<void()>) {
        urls.push_back(url);
        std::ofstream(path) << "png";
        done();
    };
    EXPECT_FALSE(Launch(Promotion("", "spring", "http://x.org/icon.png"), false));
    EXPECT_TRUE(urls.empty());
    EXPECT_TRUE(Launch(Promotion(""), false));
    EXPECT_EQ(urls, std::vector<std::string>{"https://cdn.example.org/img/icon_a.png"});
}

TEST_F(HomePageManagerTest, TheWindowIncludesBothEnds) {
    // The record gives whole hours, so the stop time 20240301:20 means 20:00:00: that second still
    // shows and 20:00:01 does not.
    const struct {
        int h, mi, s;
        bool shows;
    } cases[] = {{17, 59, 59, false}, {18, 0, 0, true}, {20, 0, 0, true}, {20, 0, 1, false}};
    for (const auto& c : cases) {
        At(2024, 3, 1, c.h, c.mi, c.s);
        EXPECT_EQ(Launch(Promotion("")), c.shows) << c.h << ":" << c.mi << ":" << c.s;
    }
}

TEST_F(HomePageManagerTest, FirstLaunchShowsOnlyWhenTheNewShowFlagIsOne) {
    // On launch 1 the flag is needed, and 1 and "1" count alike because the record keeps a number
    // as text. On launch 2 the record passes without it.
    launches = 1;
    EXPECT_FALSE(Launch(Promotion("")));
    EXPECT_TRUE(Launch(Promotion(R"(,"messeng_new_show":1)")));
    EXPECT_TRUE(Launch(Promotion(R"(,"messeng_new_show":"1")")));
    launches = 2;
    EXPECT_TRUE(Launch(Promotion("")));
}

TEST_F(HomePageManagerTest, AnInstalledAppIsNotPromoted) {
    HomePageManager::services.IsInstalled = [](const std::string& names) { return names == "a;b"; };
    EXPECT_FALSE(Launch(Promotion(R"(,"messeng_package_name":"a;b")")));
    EXPECT_TRUE(Launch(Promotion(R"(,"messeng_package_name":"c")")));
}

// Each show counts; the limit is tested once per launch, so a launch that passed it shows the
// icon at every menu load, and the next launch that finds the count at the limit shows nothing.
TEST_F(HomePageManagerTest, ShowLimitIsTestedOncePerLaunchAndANewIdStartsAgain) {
    const std::string limited = Promotion(R"(,"messeng_icon_show":"2")");
    EXPECT_TRUE(Launch(limited));
    EXPECT_EQ(HomePageDataModule::GetShowCount(), 1);
    manager.LoadIconTexture();  // the menu loads again in the same launch
    manager.LoadIconTexture();
    EXPECT_EQ(HomePageDataModule::GetShowCount(), 3);
    EXPECT_EQ(shown.size(), 3u);
    // The first launch passed with a count of 0, below the limit of 2. Its three menu loads
    // brought the count to 3, and a new launch tests it again.
    EXPECT_FALSE(Launch(limited));
    EXPECT_EQ(shown.size(), 3u);
    // A limit of 0 refuses even a new id: its count starts at 0, and 0 is not below 0.
    EXPECT_FALSE(Launch(Promotion(R"(,"messeng_icon_show":"0")", "autumn")));
    EXPECT_TRUE(Launch(Promotion(R"(,"messeng_icon_show":"2")", "autumn")));
    EXPECT_EQ(HomePageDataModule::GetCurrentId(), "autumn");
    EXPECT_EQ(HomePageDataModule::GetShowCount(), 1);
    EXPECT_TRUE(Launch(Promotion(R"(,"messeng_icon_show":"2")", "autumn")));  // a count of 1 is below the limit
    EXPECT_FALSE(Launch(Promotion(R"(,"messeng_icon_show":"2")", "autumn")));  // 2 is not
    // A limit that is not a number refuses the promotion rather than lifting the limit.
    EXPECT_FALSE(Launch(Promotion(R"(,"messeng_icon_show":"two")", "winter")));
}

TEST_F(HomePageManagerTest, TheRedDotGoesOnceTheIconWasClicked) {
    EXPECT_TRUE(Launch(Promotion("")));
    EXPECT_EQ(shown.back(), "1");
    // One click turns the dot off although the record still asks for it with "1". It also reaches
    // the click limit of 1 in the last record, so that launch is refused.
    HomePageDataModule::SetClickCount(1);
    manager.LoadIconTexture();
    EXPECT_EQ(shown.back(), "0");
    EXPECT_FALSE(Launch(Promotion(R"(,"messeng_icon_click":"1")")));
}

// The time window too is tested once: past the stop time the launch that passed goes on showing.
TEST_F(HomePageManagerTest, TheWindowIsTestedOncePerLaunch) {
    EXPECT_TRUE(Launch(Promotion("")));
    // Thirteen hours past the stop time. The manager that passed at 19:00 shows the icon a second
    // time, while a new launch is refused.
    At(2024, 3, 2, 9, 0, 0);
    manager.LoadIconTexture();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_FALSE(Launch(Promotion("")));
}

// A file that does not load as a picture is reported, and neither shown nor counted.
TEST_F(HomePageManagerTest, AnIconThatDoesNotLoadIsLoggedAndNotCounted) {
    HomePageManager::services.LoadTexture = [](const std::string&) { return nullptr; };
    EXPECT_TRUE(Launch(Promotion("")));
    EXPECT_TRUE(shown.empty());
    // Count and id are stored with a successful show, so both still have their starting values
    // although the check passed.
    EXPECT_EQ(HomePageDataModule::GetShowCount(), 0);
    EXPECT_EQ(HomePageDataModule::GetCurrentId(), "");
    EXPECT_TRUE(log.Contains("首页加载首页图片失败！！！"));
}

// With the home page already open the icon shows as soon as the check passes; with it closed it
// waits for the menu's next load.
TEST_F(HomePageManagerTest, AnOpenHomePageShowsTheIconAtOnce) {
    auto& views = Singleton<ViewModuleManager>::GetInstance();
    // The manager finds the home page by this name in the view registry, so a bare page registered
    // under it is enough.
    views.RegisterView(std::make_shared<StandInPage>("LoginViewModule"), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    // The menu's load is left out, so an icon in shown can come from the check alone.
    EXPECT_TRUE(Launch(Promotion(""), true, false));
    EXPECT_TRUE(shown.empty());
    views.OpenView("LoginViewModule");
    EXPECT_TRUE(Launch(Promotion(""), true, false));
    EXPECT_EQ(shown, std::vector<std::string>{"1"});
    // The registry is a singleton; the page is closed and taken out so that a later test does not
    // find an open home page.
    views.CloseView("LoginViewModule");
    views.Remove("LoginViewModule");
}

TEST_F(HomePageManagerTest, AFreshInstallHasNoCountsAndNoRecord) {
    EXPECT_EQ(HomePageDataModule::GetShowCount(), 0);
    EXPECT_EQ(HomePageDataModule::GetClickCount(), 0);
    EXPECT_EQ(HomePageDataModule::GetCurrentId(), "");
    EXPECT_FALSE(Singleton<DataModuleManager>::GetInstance().GetModule<HomePageDataModule>("HomePageDataModule")->IsPageValid());
}

// The icon fetched from an HTTPS server of the test's own and decoded as the start page shows it.
TEST_F(HomePageManagerTest, IconIsDownloadedOverHttpsAndDecodedAsAPicture) {
    engine::testing::TestClientSettings trust;
    engine::PngImage image;
    // Width and height differ, so a swap of the two would be noticed. Four bytes for each of the
    // 24 pixels make 96.
    image.width = 6;
    image.height = 4;
    image.rgba.assign(6 * 4 * 4, 200);
    const std::string png = (folder.parent_path() / ("icon_" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(engine::PngFile::Write(png, image));
    std::ifstream in(png, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fs::remove(png);
    engine::testing::TestHttpsServer server;
    // bytes is captured by reference and declared before the server, so it is destroyed after it.
    server.server().Get("/img/icon_a.png", [&bytes](const httplib::Request&, httplib::Response& res) {
        res.set_content(bytes, "image/png");
    });
    server.server().Get("/img/broken.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("not a picture", "image/png");
    });
    server.Start();
    HomePageManager::services.DownloadIcon = DownloadPromotionIcon;
    HomePageManager::services.LoadTexture = DecodePromotionIcon;
    std::vector<std::shared_ptr<engine::Texture2D>> icons;
    HomePageManager::services.ShowIcon = [&icons](std::shared_ptr<engine::Texture2D> icon, const std::string&) {
        icons.push_back(std::move(icon));
    };

    // False because the download is still under way when Launch returns; the flag turns true in a
    // later frame, which the wait below steps towards.
    EXPECT_FALSE(Launch(Promotion("", "spring", server.Url("/img/icon_a.png")), false));
    EXPECT_TRUE(DownloadChannels::HasDownload(static_cast<int32_t>(DownloadQueueName::AD), 100));
    ASSERT_TRUE(engine::testing::StepFramesUntil([this] { return manager.m_isCanShow; }));
    manager.LoadIconTexture();
    ASSERT_FALSE(icons.empty());
    ASSERT_NE(icons.back(), nullptr);
    EXPECT_EQ(icons.back()->width(), 6);
    EXPECT_EQ(icons.back()->height(), 4);

    // A file that is no picture is never shown as one.
    EXPECT_EQ(DecodePromotionIcon((folder / "missing.png").string()), nullptr);
    const std::string broken = manager.GetIconLocalPath(server.Url("/img/broken.png"));
    ASSERT_FALSE(broken.empty());
    bool failed = false;
    bool done = false;
    DownloadPromotionIcon(server.Url("/img/broken.png"), broken, [&done] { done = true; }, [&failed] { failed = true; });
    // Either callback may end the wait here; what counts is that the text the server sent does not
    // decode as a picture.
    ASSERT_TRUE(engine::testing::StepFramesUntil([&] { return done || failed; }));
    EXPECT_EQ(DecodePromotionIcon(broken), nullptr);

    // A server that answers with an error reaches the failure handler.
    done = failed = false;
    // No route is set for this address, so the server answers 404.
    DownloadPromotionIcon(server.Url("/img/none.png"), broken + ".none", [&done] { done = true; }, [&failed] { failed = true; });
    ASSERT_TRUE(engine::testing::StepFramesUntil([&] { return done || failed; }));
    EXPECT_TRUE(failed);
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace game
