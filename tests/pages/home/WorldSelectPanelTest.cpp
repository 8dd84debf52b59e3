#include "pages/home/WorldSelectPanel.h"

#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "content/DownloadWindow.h"
#include "content/LevelDataUpdater.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/DataModuleManager.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "persistence/EncodeConfig.h"
#include "render/materials/MaterialManager.h"
#include "render/materials/MaterialManagerFields.h"
#include "render/textures/WorldTextureLoader.h"
#include "run/GameManager.h"
#include "run/MenuController.h"
#include "ui/framework/DownLoadViewModule.h"

namespace game {
namespace {

using LMT = LocalMessageType;
using State = UnlockDataModule::eLockState;

class WorldSelectPanelTest : public HomeFixture {
protected:
    // Drag steps of exact, uneven sizes, fed to the handlers: a finger's drag through the touch
    // driver moves in even steps.
    void Drag(float x) { selector().OnDragLevel(engine::Vector2{x, 0.0f}); }
    void Press() { selector().OnPressLevel(true); }
    void TapSelector(const std::string& name) { Tap("m_selectLevelForDontMove/" + name); }
    // A finger's drag across the level button, 40 even steps of the given pixels.
    void DragLevelButton(float pixelsPerFrame) {
        const std::string path = "m_selectLevelForDontMove/LevelButton";
        const auto reached = harness->Drag(path, {pixelsPerFrame * 40.0f, 0.0f}, 40);
        EXPECT_EQ(reached.Get(), harness->Find(path)) << "the finger went down on another object";
    }
};

// Only the first drag notification of a press decides; the thresholds are strict.
TEST_F(WorldSelectPanelTest, DragThresholdsAsATable) {
    Open(10);
    const struct {
        std::vector<float> drags;
        int32_t pageAfter;  // from page 5
    } cases[] = {
        {{0.5f}, 5},        {{-0.5f}, 5},        {{0.51f}, 4},         {{-0.51f}, 6},
        {{0.2f, -3.0f}, 5}, {{-0.6f, -3.0f}, 6}, {{0.0f, 2.0f, 2.0f}, 5},
    };
    for (const auto& c : cases) {
        GoTo(5);
        Press();
        for (float x : c.drags) {
            Drag(x);
        }
        Seconds(0.5f);
        Press();
        EXPECT_EQ(home->CurrentPage(), c.pageAfter) << c.drags.front();
    }
}

// Later steps of the same press are ignored, however long the drag goes on.
TEST_F(WorldSelectPanelTest, AFingerDragOnTheLevelButtonTurnsOnePagePerPress) {
    Open(10);
    const struct {
        float pixelsPerFrame;
        int32_t pageAfter;  // from page 5
    } cases[] = {{-3.0f, 6}, {3.0f, 4}, {-0.5f, 5}, {-0.6f, 6}, {0.2f, 5}};
    for (const auto& c : cases) {
        GoTo(5);
        DragLevelButton(c.pixelsPerFrame);
        Seconds(0.5f);
        EXPECT_EQ(home->CurrentPage(), c.pageAfter) << c.pixelsPerFrame;
    }
}

TEST_F(WorldSelectPanelTest, DragsDoNothingWhenEnteredFromAList) {
    Open(10);
    Post(LMT::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::ListIn);
    GoTo(5);
    DragLevelButton(-2.0f);
    Seconds(0.5f);
    EXPECT_EQ(home->CurrentPage(), 5);
}

TEST_F(WorldSelectPanelTest, ArrowsTurnPagesAndWrapWithoutAnimation) {
    Open(10);
    GoTo(4);
    TapSelector("RightButtonCollider");
    Seconds(0.5f);
    EXPECT_EQ(home->CurrentPage(), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetString("key_vostrel_games_chooselevel"), engine::Clock::Now().ToString("yyyy-MM-dd"));
    TapSelector("LeftButtonCollider");
    Seconds(0.5f);
    EXPECT_EQ(home->CurrentPage(), 4);

    GoTo(10);
    recorder.posts.clear();
    TapSelector("RightButtonCollider");
    EXPECT_TRUE(Posted(1, 1));
    EXPECT_EQ(home->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(StripX(), -1000.0f);

    recorder.posts.clear();
    TapSelector("LeftButtonCollider");
    EXPECT_TRUE(Posted(1, 10));
    EXPECT_EQ(home->CurrentPage(), 10);
}

// Outside file mode a level that is not built in and lacks its perfect flag gets the flag on the
// first tap and the page redraws without a start; the next tap plays it.
TEST_F(WorldSelectPanelTest, AFirstTapOnALevelWithoutItsFlagSetsItAndRedraws) {
    auto login = std::make_shared<LoginDataModule>();
    Singleton<DataModuleManager>::GetInstance().RegisterModule(login);
    PostRecorder starts;
    events().AddListener(LMT::CC_REFRESH_COMEONWORLD, &starts);
    Open(10);
    GoTo(4);
    const int32_t level = home->GetLevelNumberAtPage(4);
    ASSERT_FALSE(login->IsBaseLevel(level));
    ASSERT_FALSE(login->IsLevelFlagSet(level));
    recorder.posts.clear();

    TapSelector("LevelButton");
    EXPECT_TRUE(login->IsLevelFlagSet(level));
    EXPECT_TRUE(Posted(1, 4));
    EXPECT_TRUE(starts.posts.empty());

    TapSelector("LevelButton");
    ASSERT_EQ(starts.posts.size(), 1u);
    EXPECT_EQ(starts.posts[0].value, level);
    events().RemoveListener(LMT::CC_REFRESH_COMEONWORLD, &starts);
    Singleton<DataModuleManager>::GetInstance().Remove("LoginDataModule");
}

// The content read from files: the download window on the shown page's level, a file check that
// answers as the case asks.
class WorldSelectFileModeTest : public WorldSelectPanelTest {
protected:
    void SetUp() override {
        WorldSelectPanelTest::SetUp();
        login = std::make_shared<LoginDataModule>();
        Singleton<DataModuleManager>::GetInstance().RegisterModule(login);
        views().RegisterView(std::make_shared<DownLoadViewModule>(), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
        DownloadWindow& window = DownloadWindow::Get();
        window.ResetForTests();
        Singleton<LevelDataUpdater>::GetInstance().m_localData.reset();  // nothing to fetch from
        window.home.CurrentLevel = [this]() -> std::optional<int32_t> {
            downloading.push_back(home->GetCurrentLevelNumber());
            return home->GetCurrentLevelNumber();
        };
        window.home.CurrentPageIndex = [this] { return home->CurrentPage(); };
        LevelLauncher::services.CheckLevelFiles = [this](int32_t level, std::function<void(bool)> done) {
            checked.push_back(level);
            done(filesSound);
        };
        events().AddListener(LMT::CC_REFRESH_COMEONWORLD, &starts);
        Open(10);
        MaterialManager::isSetup = true;  // no scene settings: only the missing pictures matter
        materials = engine::GameObject::Create("MaterialManager");
        materials->AddComponent<MaterialManager>();
    }
    void TearDown() override {
        views().CloseView("DownLoadViewModule");
        engine::DestroyImmediate(materials.Get());
        MaterialManager::ResetForTests();
        events().RemoveListener(LMT::CC_REFRESH_COMEONWORLD, &starts);
        LevelLauncher::services.CheckLevelFiles = nullptr;
        DownloadWindow::Get().ResetForTests();
        views().Remove("DownLoadViewModule");
        Singleton<DataModuleManager>::GetInstance().Remove("LoginDataModule");
        WorldSelectPanelTest::TearDown();
    }
    std::shared_ptr<LoginDataModule> login;
    engine::Ref<engine::GameObject> materials;
    PostRecorder starts;
    std::vector<int32_t> checked;
    std::vector<int32_t> downloading;  // the levels the download window took from the home page
    bool filesSound = true;
};

// The level button checks a complete level's files first and plays it only when they are sound;
// a level never completed opens the download window, which starts loading it at once.
TEST_F(WorldSelectFileModeTest, TheLevelButtonChecksOrDownloadsTheLevelFirst) {
    ASSERT_TRUE(MaterialManager::m_materialManager()->IsReadQtx());
    enum class Window { None, Damaged, Downloading };
    const struct {
        const char* what;
        bool complete, sound;
        bool started;
        Window window;
    } cases[] = {
        {"damaged files", true, false, false, Window::Damaged},
        {"never downloaded", false, true, false, Window::Downloading},
        {"sound files", true, true, true, Window::None},  // last: the jump takes the cards away
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GoTo(4);
        const int32_t level = home->GetLevelNumberAtPage(4);
        ASSERT_FALSE(login->IsBaseLevel(level));
        login->SetLevelFlag(level, c.complete ? 1 : 0);
        filesSound = c.sound;
        checked.clear();
        downloading.clear();
        starts.posts.clear();
        TapSelector("LevelButton");
        EXPECT_EQ(checked, c.complete ? std::vector<int32_t>{level} : std::vector<int32_t>{});
        ASSERT_EQ(starts.posts.size(), c.started ? 1u : 0u);
        if (c.started) {
            EXPECT_EQ(starts.posts[0].value, level);
        }
        EXPECT_EQ(views().IsViewOpen("DownLoadViewModule"), c.window != Window::None);
        if (c.window == Window::Damaged) {
            EXPECT_EQ(DownloadWindow::Get().state(), WindowState::FILEDAMAGE);
            EXPECT_TRUE(harness->IsShown("DownLoadUI/Retry/Warrning_icon"));
            EXPECT_TRUE(downloading.empty());
        }
        if (c.window == Window::Downloading) {
            // Started for the shown page's level; the stand-in content has nothing to fetch, so
            // the window moves on to its retry.
            EXPECT_EQ(downloading, std::vector<int32_t>{level});
            EXPECT_EQ(DownloadWindow::Get().state(), WindowState::RETRY);
            EXPECT_TRUE(harness->IsShown("DownLoadUI/Retry/Network_icon"));
        }
        views().CloseView("DownLoadViewModule");
    }
}

// A built-in level starts at once from the level button; event 20 starts the current page's
// level without the lock routing (level 4 is locked by keys) and notes it as entered.
class WorldSelectPlayTest : public WorldSelectPanelTest {
protected:
    void SetUp() override {
        WorldSelectPanelTest::SetUp();
        sheets["Levels_levelTable"] = std::string(kLevelHeader) + "1\t1\t1\t1\t15\t3\t1\t1\n";  // built in
        sheets["Prop_unlock"] = std::string(kUnlockHeader) + "4\tL4\tLock4\t1\t3\t3\t-1\t0\t0\t-1\n";
        Tables();
        login = std::make_shared<LoginDataModule>();
        Singleton<DataModuleManager>::GetInstance().RegisterModule(login);
        events().AddListener(LMT::CC_REFRESH_COMEONWORLD, &starts);
        Open(10);
    }
    void TearDown() override {
        events().RemoveListener(LMT::CC_REFRESH_COMEONWORLD, &starts);
        Singleton<DataModuleManager>::GetInstance().Remove("LoginDataModule");
        WorldSelectPanelTest::TearDown();
    }
    std::shared_ptr<LoginDataModule> login;
    PostRecorder starts;
};

TEST_F(WorldSelectPlayTest, ABuiltInLevelStartsAtOnceFromTheLevelButton) {
    GoTo(1);
    ASSERT_TRUE(login->IsBaseLevel(home->GetLevelNumberAtPage(1)));
    login->SetLevelFlag(1, 0);  // built in, it needs no download flag
    TapSelector("LevelButton");
    ASSERT_EQ(starts.posts.size(), 1u);
    EXPECT_EQ(starts.posts[0].value, home->GetLevelNumberAtPage(1));
}

TEST_F(WorldSelectPlayTest, EventTwentyStartsThePagesLevelPastItsLockAndNotesItEntered) {
    GoTo(4);
    const int32_t level = home->GetLevelNumberAtPage(4);
    ASSERT_EQ(UnlockDataModule::GetLockState(level), State::LOCK);
    ASSERT_FALSE(WorldSelectPanel::HasEnteredLevel(level));
    events().Dispatch(EventMessage(LMT::CC_UNLOCK_LEVEL));
    ASSERT_EQ(starts.posts.size(), 1u);
    EXPECT_EQ(starts.posts[0].value, level);
    EXPECT_TRUE(WorldSelectPanel::HasEnteredLevel(level));
}

// The wrap goes to page N, N the number of visible levels, whatever the last level's number.
TEST_F(WorldSelectPanelTest, LeftWrapPostsTheLastPageNotALevelNumber) {
    Worlds(6);
    infos[5].m_levelNumber = 20;
    pool->m_worlds[5].m_levelNumber = 20;
    home = std::make_shared<LoginViewModule>();
    views().RegisterView(home, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    views().OpenView("LoginViewModule");
    Seconds(0.7f);
    GoTo(1);
    recorder.posts.clear();
    TapSelector("LeftButtonCollider");
    EXPECT_TRUE(Posted(1, 6));
    EXPECT_EQ(home->CurrentPage(), 6);
    EXPECT_EQ(home->GetCurrentLevelNumber(), 20);
}

TEST_F(WorldSelectPanelTest, AForwardDragOnTheLastPageOpensTheLevelList) {
    Open(10);
    GoTo(10);
    recorder.posts.clear();
    DragLevelButton(-1.0f);
    ASSERT_GE(recorder.posts.size(), 2u);  // 39, 45, then what the level-list tab posts
    EXPECT_EQ(recorder.posts[0].id, 39);
    EXPECT_EQ(recorder.posts[0].value, 10);
    EXPECT_EQ(recorder.posts[1].id, 45);
    EXPECT_EQ(recorder.posts[1].value, static_cast<int32_t>(TabNames::LevelList));
}

TEST_F(WorldSelectPanelTest, BackSelectsTheTabOfTheWayIn) {
    Open(10);
    // The close button shows on the pages of a list or a level set, the back-to-start button on
    // those of the start page; from the start page the back key takes the close button's way.
    const struct {
        SelectType entry;
        const char* button;  // none: the back key's way, called as the menu calls it
        TabNames tab;
    } cases[] = {
        {SelectType::ListIn, "CloseButton", TabNames::LevelList},
        {SelectType::LevelSetIn, "CloseButton", TabNames::LevelSet},
        {SelectType::DefaultIn, nullptr, TabNames::LevelSet},
        {SelectType::DefaultIn, "backToStartBtn", TabNames::LevelList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button == nullptr ? "back key" : c.button);
        Post(LMT::CC_LOGINVIEW_REFRESH_SELECTTYPE, c.entry);
        GoTo(3);
        recorder.posts.clear();
        if (c.button != nullptr) {
            TapSelector(c.button);
        } else {
            selector().OnClickBack();
        }
        ASSERT_GE(recorder.posts.size(), 2u);
        EXPECT_EQ(recorder.posts[0].id, 38);
        EXPECT_EQ(recorder.posts[0].value, static_cast<int32_t>(SelectType::DefaultIn));
        EXPECT_TRUE(Posted(45, static_cast<int32_t>(c.tab)));
        EXPECT_EQ(home->GetSelectType(), SelectType::DefaultIn);
    }
}

TEST_F(WorldSelectPanelTest, StoredEntryValues) {
    EXPECT_EQ(WorldSelectPanel::GetLastComeInLevel(), -1);
    WorldSelectPanel::SetLastComeInLevel(5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Last_Last_Come_In_Level", 0), -1);
    WorldSelectPanel::SetLastComeInLevel(7);
    EXPECT_EQ(WorldSelectPanel::GetLastComeInLevel(), 7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Last_Last_Come_In_Level", 0), 5);
    EXPECT_FALSE(WorldSelectPanel::HasEnteredLevel(3));
    engine::PlayerPrefs::SetInt("HAS_ENTER_3", 2);
    EXPECT_FALSE(WorldSelectPanel::HasEnteredLevel(3));
    WorldSelectPanel::MarkLevelEntered(3);
    EXPECT_TRUE(WorldSelectPanel::HasEnteredLevel(3));
}

// The loading bar's end checks the lives' recharge once the run's world is set, and the home
// screen closes at the end of that frame.
TEST_F(WorldSelectPanelTest, TheJumpsEndRechargesLivesForTheWorldOfTheRun) {
    Open(6);
    std::vector<int32_t> rechargedIn;
    MenuController::services.CheckBallsHaveRecharged = [&rechargedIn] { rechargedIn.push_back(GameManager::WorldNum()); };
    WorldSelectPanel::OnJumpLoadingFinished(4);
    MenuController::services.CheckBallsHaveRecharged = nullptr;
    EXPECT_EQ(rechargedIn, std::vector<int32_t>{4});
    EXPECT_TRUE(views().IsViewOpen("LoginViewModule"));
    engine::Engine::Step(0.02f);
    EXPECT_FALSE(views().IsViewOpen("LoginViewModule"));
}

TEST_F(WorldSelectPanelTest, CountdownTextShowsHoursWithoutDays) {
    const struct {
        engine::TimeSpan left;
        const char* text;
    } cases[] = {
        {engine::TimeSpan(1, 2, 3, 4), "2:03:04"},
        {engine::TimeSpan(0, 0, 9), "0:00:09"},
        {engine::TimeSpan(0, 10, 0), "0:10:00"},
        {engine::TimeSpan(23, 59, 59), "23:59:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WorldSelectPanel::CountdownText(c.left.Ticks()), c.text);
    }
}

// Card states per lock state: level 1 free, 2 a plain lock, 3 under a reward unlock.
class WorldCardStateTest : public WorldSelectPanelTest {
protected:
    void SetUp() override {
        WorldSelectPanelTest::SetUp();
        sheets["Prop_unlock"] = std::string(kUnlockHeader) +
                                "1\tL1\tLock1\t2\t0\t3\t-1\t0\t0\t-1\n"
                                "2\tL2\tLock2\t1\t3\t3\t-1\t0\t0\t2001\n"
                                "3\tL3\tLock3\t1\t3\t3\t-1\t0\t0\t2002\n";
        Tables();
        engine::Clock::SetNowForTests(start);
    }
    void RewardUnlock(int32_t level, int64_t secondsLeft) {
        UnlockDataModule::SetLockState(level, State::REWARD_TEMPORARY_UNLOCK);
        EncodeConfig::SetConfigUnecode(
            std::string(EncodeConfig::NameOf(EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_)) + std::to_string(level),
            std::to_string(start.Ticks() + secondsLeft * kSecond));
    }
    // Each second of the clock, a second of frames.
    void Tick(int32_t seconds) {
        for (int32_t i = 0; i < seconds; ++i) {
            now = now.AddTicks(kSecond);
            engine::Clock::SetNowForTests(now);
            Seconds(1.0f);
        }
    }
    WorldNodeScript* Card(int32_t level) const { return LoginViewModule::CardOf(home->NodeAtPage(level)); }
    // What the card shows: the padlock, the count-down badge and its text, the name's colour.
    static bool Shown(const engine::Component* part) { return part != nullptr && part->gameObject()->activeInHierarchy(); }
    bool Padlock(int32_t level) const { return Shown(Card(level)->m_lock.Get()); }
    bool CountDown(int32_t level) const { return Shown(Card(level)->mCount_Down.Get()); }
    std::string CountDownText(int32_t level) const { return Card(level)->mCount_Down_Time->text; }

    static constexpr int64_t kSecond = 10'000'000;
    const engine::DateTime start{2024, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc};
    engine::DateTime now = start;
};

// Every lock state as the player meets the card after moving to its page: level 2's unlock row
// (its kind, the percent of a prerequisite level) and its stored state give the state.
TEST_F(WorldCardStateTest, CardShowsEachLockState) {
    const std::string key = std::string(EncodeConfig::NameOf(EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_)) + "2";
    const std::string videoKey = std::string(EncodeConfig::NameOf(EncodeConfig::Key::KEY_UNLOCK_TIME_Level_)) + "2";
    const std::string freeKey = std::string(EncodeConfig::NameOf(EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_)) + "2";
    const struct {
        State state;
        int32_t kind, stored;
        const char* row;  // percent and prerequisite columns
        const char* rewardEnd;  // "" none, "0" not started, "30" seconds left
        bool free;
        bool padlock, countDown;
    } cases[] = {
        {State::LOCK, 1, 0, "0\t0", "", false, true, false},
        {State::UNLOCK, 1, 2, "0\t0", "", false, false, false},
        {State::VIDEO_TEMPORARY_UNLOCK, 1, 3, "0\t0", "", false, false, false},
        {State::REWARD_TEMPORARY_UNLOCK, 1, 4, "0\t0", "30", false, false, true},
        {State::REWARD_TEMPORARY_UNLOCK, 1, 4, "0\t0", "0", false, false, false},  // not started: no badge
        {State::UNFIFISH_lEVEL_LOCK, 1, 0, "50\t1", "", false, false, false},
        {State::TICKETS, 4, 0, "0\t0", "", false, false, false},
        {State::FREE_PLAY_ONCE, 1, 0, "0\t0", "", true, false, false},
        {State::ACCUMULATE_BUY, 5, 0, "0\t0", "", false, false, false},
        {State::VIDEO_BUY, 6, 0, "0\t0", "", false, false, false},
        {State::VIDEO_TOKENS, 7, 0, "0\t0", "", false, false, false},
    };
    Open(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.state));
        sheets["Prop_unlock"] = std::string(kUnlockHeader) + "1\tL1\tLock1\t2\t0\t3\t-1\t0\t0\t-1\n" +
                                "2\tL2\tLock2\t" + std::to_string(c.kind) + "\t3\t3\t-1\t" + c.row + "\t2001\n";
        Tables();
        UnlockDataModule::SetLockState(2, c.stored);
        EncodeConfig::SetConfigUnecode(videoKey, std::to_string(engine::Clock::UtcNow().Ticks()));
        EncodeConfig::SetConfigUnecode(key, std::string(c.rewardEnd) == "30"
                                                ? std::to_string(start.Ticks() + 30 * kSecond)
                                                : std::string(c.rewardEnd));
        EncodeConfig::SetConfigUnecode(freeKey, c.free ? "1" : "");
        ASSERT_EQ(UnlockDataModule::GetLockState(2), c.state);
        GoTo(1);
        GoTo(2);
        EXPECT_EQ(Padlock(2), c.padlock);
        EXPECT_EQ(CountDown(2), c.countDown);
        if (c.countDown) {
            EXPECT_EQ(CountDownText(2), "0:00:30");
        }
    }
}

TEST_F(WorldCardStateTest, PadlockForALockAndNeverHiddenByTheSelector) {
    Open(5);
    GoTo(2);
    EXPECT_TRUE(Padlock(2));
    EXPECT_FALSE(CountDown(2));
    GoTo(1);
    EXPECT_FALSE(Padlock(1));
    Card(1)->SetLockActive(true);
    selector().RefreshLockState(1);  // UNLOCK: the padlock keeps what the card refresh set
    EXPECT_TRUE(Padlock(1));
}

TEST_F(WorldCardStateTest, ARewardUnlockCountsDownOnceASecondAndEndsAtItsTime) {
    RewardUnlock(3, 5);
    Open(5);
    GoTo(3);
    EXPECT_TRUE(CountDown(3));
    EXPECT_EQ(CountDownText(3), "0:00:05");
    Tick(2);
    EXPECT_EQ(CountDownText(3), "0:00:03");
    Tick(3);
    EXPECT_FALSE(CountDown(3));
    EXPECT_TRUE(Padlock(3));  // the unlock ran out: locked again
    EXPECT_FALSE(selector().IsCountingDown(3));
}

// Refreshing a card again and again keeps one tick chain for it: the end is seen once.
TEST_F(WorldCardStateTest, OneCountdownChainPerCardHoweverOftenItIsRefreshed) {
    RewardUnlock(3, 3);
    Open(5);
    GoTo(3);
    for (int i = 0; i < 5; ++i) {
        selector().RefreshLockState(3);
        GoTo(3);
    }
    log.Clear();
    Tick(4);
    EXPECT_EQ(log.CountContaining("state = 1_keylevelNumber = 3"), 1);
    log.Clear();
    Tick(2);
    EXPECT_EQ(log.CountContaining("_keylevelNumber = 3"), 0);
}

// The name is always drawn white; the window state decides the front overlay and the music corner.
TEST_F(WorldCardStateTest, WindowStateKeepsTheNameWhiteAndHidesTheFrontOverlay) {
    Open(5);
    WorldNodeScript* card = Card(2);
    ASSERT_NE(card->m_fontRenderer.Get(), nullptr);
    card->SetFrontRendererActive(true);
    selector().SetWindowStateOfLevel(2, WorldNodeScript::WindowState::DAFAULE);
    EXPECT_EQ(card->m_windowState, WorldNodeScript::WindowState::DAFAULE);
    EXPECT_EQ(card->m_levelName->color(), engine::Color::white());
    EXPECT_FALSE(Shown(card->m_fontRenderer.Get()));
    card->SetFrontRendererActive(true);
    card->SetWindowActive(static_cast<WorldNodeScript::WindowState>(7));  // stored, the overlay stays
    EXPECT_EQ(static_cast<int32_t>(card->m_windowState), 7);
    EXPECT_TRUE(Shown(card->m_fontRenderer.Get()));
    Post(LMT::CC_REFRESHSHOWWORLDNODE_STATE, WorldNodeStateData(2, WorldNodeScript::WindowState::PERFECT));
    EXPECT_EQ(card->m_windowState, WorldNodeScript::WindowState::PERFECT);
    EXPECT_EQ(card->m_levelName->color(), engine::Color::white());
}

// The card the selector shows draws its world's picture: the materials object's built-in list
// gives it, through the card renderer's own material.
TEST_F(WorldCardStateTest, TheShownCardDrawsItsWorldsPicture) {
    MaterialManager::isSetup = true;  // no scene settings: only the picture lists matter
    MaterialManagerFields::Register();
    engine::Ref<engine::GameObject> materials = FromTemplate("Prefabs/MaterialManager");
    Open(5);
    GoTo(2);
    engine::Transform* picture = Card(2)->gameObject()->transform()->Find("m_textureRenderer");
    ASSERT_NE(picture, nullptr);
    const auto material = picture->gameObject()->GetComponent<engine::Renderer>()->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material->mainTexture(), nullptr);
    EXPECT_EQ(material->mainTexture(), WorldTextureLoader::GetWorldTexture(2, "Base/Texture/default_world"));
    engine::DestroyImmediate(materials.Get());
    MaterialManager::ResetForTests();
}

}  // namespace
}  // namespace game
