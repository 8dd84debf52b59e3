/*
 * Checks what LevelLauncher sends out when a level is started, shown on the home page, switched to
 * from a run or entered by its lock state. The two fixtures listen on the shared EventDispatcher
 * and put recording lambdas into the launcher's services and the static hooks. A test sets up
 * stored keys, table rows or stubs, makes a launcher call and then compares the recorded ids,
 * payloads, view names or dialog texts. The dispatcher, services and hooks outlive a single test,
 * so TearDown has to take back what SetUp installed.
 */
#include "run/LevelLauncher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/runtime/Format.h"
#include "engine/scene/Engine.h"
#include "foundation/FoundationHooks.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/DataModuleManager.h"
#include "level/LevelFixture.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "persistence/EncodeConfig.h"
#include "run/GameMusicPlayer.h"
#include "run/MenuController.h"
#include "run/MenuViewOptions.h"
#include "run/RunExternals.h"
#include "run/ViewCalls.h"
#include "support/StoreFixture.h"

namespace {

using game::LevelLauncher;
using game::LocalMessageType;

// The events the launcher posts, with their integer payloads where they have one.
class LevelLauncherTest : public StoreFixture, public game::IEventHandler {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Engine::Reset();
        LevelLauncher::services = {};
        // The same kWatched list drives AddListener here and RemoveListener in TearDown. gtest
        // builds a new fixture object for each test, so a registration left behind would point at
        // a destroyed one.
        for (auto id : kWatched) {
            events().AddListener(id, this);
        }
        game::ViewCalls::CloseAllViewsHook = [this] { ++closeAll; };
    }
    void TearDown() override {
        for (auto id : kWatched) {
            events().RemoveListener(id, this);
        }
        // The hook's lambda holds this fixture's pointer, so it is emptied before the fixture goes
        // away.
        game::ViewCalls::CloseAllViewsHook = nullptr;
        LevelLauncher::services = {};
        game::GameMusicPlayer::ResetForTests();
        engine::Engine::Reset();
        StoreFixture::TearDown();
    }
    // Ids and payloads go into separate lists. An event with neither an int32_t nor a
    // ViewOpenOptions payload adds to posted alone, so equal indexes in the two lists need not
    // belong together.
    void HandleEvent(const game::EventMessage& message) override {
        posted.push_back(message.id);
        if (const int32_t* value = message.PayloadIf<int32_t>()) {
            payloads.push_back(*value);
        } else if (const auto* options = message.PayloadIf<game::ViewOpenOptions>()) {
            // View options are reduced to their key, so that they can be compared in one list with
            // the plain integers.
            payloads.push_back(options->key);
        }
    }
    static game::EventDispatcher& events() { return game::Singleton<game::EventDispatcher>::GetInstance(); }
    // The tests compare posted as a whole list, so an id added here can lengthen the expected
    // lists of tests that never mention it.
    static constexpr std::array kWatched{LocalMessageType::CC_REFRESH_GAMETYPE, LocalMessageType::CC_REFRESH_COMEONWORLD,
                                         LocalMessageType::CC_GAME_ESC, LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE,
                                         LocalMessageType::CC_REFRESH_LOGINKEY, LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY};
    static int32_t Id(LocalMessageType id) { return static_cast<int32_t>(id); }

    std::vector<int32_t> posted;
    std::vector<int32_t> payloads;
    int closeAll = 0;
};

TEST_F(LevelLauncherTest, StartingPostsTransitioningThenTheLevel) {
    LevelLauncher::StartLevel(12);
    // The whole-vector comparison fixes the order as well as the content: the game type has to
    // change before the level number 12 goes out.
    EXPECT_EQ(posted, (std::vector<int32_t>{Id(LocalMessageType::CC_REFRESH_GAMETYPE), Id(LocalMessageType::CC_REFRESH_COMEONWORLD)}));
    EXPECT_EQ(payloads, (std::vector<int32_t>{static_cast<int32_t>(game::MenuController::GameType::Transitioning), 12}));
}

TEST_F(LevelLauncherTest, ALevelWithoutItsContentIsNeverSwitchedToFromARun) {
    auto* music = game::GameMusicPlayer::init();
    int32_t shown = -1;
    // shown starts at -1, so 33 can only come from this callback.
    LevelLauncher::services.SetHomeLevelToShow = [&](int32_t level) { shown = level; };
    // FAIL() returns from the function it stands in and therefore needs one that returns void, as
    // this lambda does. Reaching the loading bar at all fails the test.
    LevelLauncher::services.ShowLoadingBar = [](bool, int32_t, std::function<void()>) { FAIL() << "no switch"; };
    // The state is set by hand, so the later Ready shows that the launcher changed it.
    music->player.mState = game::Player::State::Playing;
    LevelLauncher::DownloadOrEnterLevel(33);  // no level module: no content mark
    EXPECT_EQ(music->player.mState, game::Player::State::Ready);  // the music stops first
    EXPECT_EQ(closeAll, 1);
    EXPECT_EQ(shown, 33);
    EXPECT_EQ(posted, std::vector<int32_t>{Id(LocalMessageType::CC_GAME_ESC)});
}

TEST_F(LevelLauncherTest, ShowingALevelWithoutAWorldNodeJumpsToPageZeroWithoutTheTween) {
    // SetUp left GetNodeIndexOfLevel empty, so no page is known for level 99 and the key posted is
    // 0.
    LevelLauncher::ShowLevelOnHome(99);
    EXPECT_EQ(posted, (std::vector<int32_t>{Id(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE),
                                            Id(LocalMessageType::CC_REFRESH_LOGINKEY)}));
    EXPECT_EQ(payloads, (std::vector<int32_t>{static_cast<int32_t>(game::SelectType::DefaultIn), 0}));
}

// A jump from outside moves the home page as showing a level does, with the selection key reset
// in between; a level no page holds moves nothing.
TEST_F(LevelLauncherTest, AJumpMovesTheHomePageOnlyToAPageThatHoldsTheLevel) {
    // The stub puts level 12 on page 4 and answers 0 for other levels. JumpHomeToLevel takes 0 as
    // no page and returns false, whereas ShowLevelOnHome above still posts key 0.
    LevelLauncher::services.GetNodeIndexOfLevel = [](int32_t level) { return level == 12 ? 4 : 0; };
    EXPECT_TRUE(LevelLauncher::JumpHomeToLevel(12));
    EXPECT_EQ(posted, (std::vector<int32_t>{Id(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE),
                                            Id(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY),
                                            Id(LocalMessageType::CC_REFRESH_LOGINKEY)}));
    // The payloads follow the three events: the select type, the reset key 0, then page 4 from the
    // stub.
    EXPECT_EQ(payloads, (std::vector<int32_t>{static_cast<int32_t>(game::SelectType::DefaultIn), 0, 4}));
    posted.clear();
    EXPECT_FALSE(LevelLauncher::JumpHomeToLevel(13));
    EXPECT_TRUE(posted.empty());
}

}  // namespace

namespace game {
namespace {

// Entering a level by its lock state, over an unlock table: level 20 needs 80 % of level 12,
// level 21 is played with tickets, level 22 is locked.
class LevelLauncherRouteTest : public LevelFixture, public IEventHandler {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Fields are separated by tabs. The fourth is 1 for levels 20 and 22, 4 for the ticket
        // level 21 and 5 for the accumulate level 23 that a later test appends. In row 20 the 80
        // is the percent and the 12 the level it must be reached on. The text has to be complete
        // before Tables() is called.
        sheets["Prop_unlock"] = std::string(kUnlockHeader) +
                                "20\tL20\tLock20\t1\t3\t3\t-1\t80\t12\t-1\n"
                                "21\tL21\tLock21\t4\t3\t3\t-1\t0\t0\t-1\n"
                                "22\tL22\tLock22\t1\t3\t3\t-1\t0\t0\t-1\n";
        Tables();
        LevelLauncher::services = {};
        // The dialog is not answered here: its text is recorded and the yes callback kept, so a
        // test can check the state before the answer and then give it by calling yes.
        LevelLauncher::services.ShowDialog = [this](const std::string& message, const std::string&, const std::string&,
                                                    std::function<void()> onYes) {
            dialogs.push_back(message);
            yes = std::move(onYes);
        };
        for (auto id : kWatched) {
            Singleton<EventDispatcher>::GetInstance().AddListener(id, this);
        }
        // The name arrives as a string_view, so it is copied into a string that stays valid after
        // the call.
        RunExternals::OpenViewHook = [this](std::string_view name) { opened.emplace_back(name); };
    }
    void TearDown() override {
        for (auto id : kWatched) {
            Singleton<EventDispatcher>::GetInstance().RemoveListener(id, this);
        }
        RunExternals::OpenViewHook = nullptr;
        LevelLauncher::services = {};
        LevelFixture::TearDown();
    }
    void HandleEvent(const EventMessage& message) override {
        const int32_t* value = message.PayloadIf<int32_t>();
        // Here id and payload stay together in one pair, and -1 stands for an event without an
        // int32_t payload.
        posts.emplace_back(message.id, value != nullptr ? *value : -1);
    }
    // Builds the store key of one level's free entry: the key's name followed by the number, so
    // level 22 ends in "22". With "1" stored there, GetLockState reports FREE_PLAY_ONCE even
    // though the table locks the level.
    static std::string FreeKey(int32_t level) {
        return std::string(EncodeConfig::NameOf(EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_)) + std::to_string(level);
    }
    static int32_t Id(LocalMessageType id) { return static_cast<int32_t>(id); }
    // CC_REFRESH_GAMETYPE and CC_LOGINVIEW_REFRESH_SELECTTYPE are left out, so a start appears as
    // the single post CC_REFRESH_COMEONWORLD and showing a level on the home page as the single
    // post CC_REFRESH_LOGINKEY. Adding either would change the expected counts below.
    static constexpr std::array kWatched{LocalMessageType::CC_REFRESH_COMEONWORLD, LocalMessageType::CC_OPEN_UNLOCK_VIEW,
                                         LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE,
                                         LocalMessageType::CC_REFRESH_LOGINKEY, LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY};

    std::vector<std::pair<int32_t, int32_t>> posts;
    std::vector<std::string> opened;
    std::vector<std::string> dialogs;
    std::function<void()> yes;
};

// A level-set free entry is used up by the start; a stored value other than "1" stays.
TEST_F(LevelLauncherRouteTest, AFreeEntryIsConsumedAndTheLevelStarts) {
    EncodeConfig::SetConfigUnecode(FreeKey(22), "1");
    ASSERT_EQ(UnlockDataModule::GetLockState(22), UnlockDataModule::eLockState::FREE_PLAY_ONCE);
    LevelLauncher::EnterLevel(22);
    // The key is set to "0" rather than removed; the default "" passed here would show up if it
    // were missing.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(FreeKey(22), ""), "0");
    EXPECT_EQ(posts, (std::vector<std::pair<int32_t, int32_t>>{{Id(LocalMessageType::CC_REFRESH_COMEONWORLD), 22}}));
    posts.clear();
    LevelLauncher::EnterLevel(22);  // locked again: the unlock page, not a start
    EXPECT_EQ(posts, (std::vector<std::pair<int32_t, int32_t>>{{Id(LocalMessageType::CC_OPEN_UNLOCK_VIEW), 22}}));
}

// The recommended level's free play is used up by its start whichever of the two made it free;
// a free entry of another level leaves the recommended level's flag alone.
TEST_F(LevelLauncherRouteTest, TheRecommendedLevelsFreePlayIsClearedOnlyByItsOwnStart) {
    struct Case {
        const char* what;
        const char* freeKey;     // stored for level 22
        const char* recommended;  // the recommended level
        const char* keyAfter;
        bool pendingAfter;
    };
    // In the first row the recommendation alone makes level 22 free, in the second both sources do
    // and one start uses up both. In the third the stored key alone frees it, so the key drops to
    // "0" while the flag stays pending for level 5.
    const Case cases[] = {
        {"recommended, key 0", "0", "22", "0", false},
        {"recommended, key 1", "1", "22", "0", false},
        {"another level recommended", "1", "5", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool pending = true;
        // Both callbacks refer to this pass's own pending, so they are set anew on each pass.
        LevelExternals::IsRecommendFreePlayPending = [&pending] { return pending; };
        LevelLauncher::services.ClearRecommendFreePlay = [&pending] { pending = false; };
        EncodeConfig::SetConfigUnecode(FreeKey(22), c.freeKey);
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, c.recommended);
        posts.clear();
        ASSERT_EQ(UnlockDataModule::GetLockState(22), UnlockDataModule::eLockState::FREE_PLAY_ONCE);
        LevelLauncher::EnterLevel(22);
        EXPECT_EQ(EncodeConfig::GetConfigUnecode(FreeKey(22), ""), c.keyAfter);
        EXPECT_EQ(pending, c.pendingAfter);
        EXPECT_EQ(posts, (std::vector<std::pair<int32_t, int32_t>>{{Id(LocalMessageType::CC_REFRESH_COMEONWORLD), 22}}));
    }
    // The last lambda refers to a variable of the loop body that no longer exists, so the hook
    // must not stay set.
    LevelExternals::IsRecommendFreePlayPending = nullptr;
}

// The prerequisite dialog names the level and the percent to reach; yes shows the chosen level
// on the home page and nothing starts.
TEST_F(LevelLauncherRouteTest, APrerequisiteLevelOpensItsDialogAndStartsNothing) {
    ASSERT_EQ(UnlockDataModule::GetLockState(20), UnlockDataModule::eLockState::UNFIFISH_lEVEL_LOCK);
    LevelLauncher::EnterLevel(20);
    ASSERT_EQ(dialogs.size(), 1u);
    // The expected text is built from the same text entry, 161, so the test depends on the
    // arguments 12 and "80%" and not on the wording.
    EXPECT_EQ(dialogs[0], engine::Format(FoundationHooks::Text(161), 12, "80%"));
    EXPECT_TRUE(posts.empty());
    // Calling an empty std::function throws, so the callback is checked before it is used.
    ASSERT_TRUE(yes);
    yes();
    EXPECT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].first, Id(LocalMessageType::CC_REFRESH_LOGINKEY));
}

// A ticket level records itself with the level-information data and opens its flow page.
TEST_F(LevelLauncherRouteTest, ATicketLevelOpensTheLevelInformationFlow) {
    ASSERT_EQ(UnlockDataModule::GetLockState(21), UnlockDataModule::eLockState::TICKETS);
    LevelLauncher::EnterLevel(21);
    EXPECT_EQ(posts,
              (std::vector<std::pair<int32_t, int32_t>>{{Id(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE), 21}}));
    EXPECT_EQ(opened, std::vector<std::string>{"LevelInformationFlowViewModule"});
}

// The entry line names the lock state, as a reader of the log looks it up, never its number.
TEST_F(LevelLauncherRouteTest, TheEntryLineNamesTheLockState) {
    const std::vector<std::pair<int32_t, const char*>> cases = {
        {5, "UNLOCK"}, {20, "UNFIFISH_lEVEL_LOCK"}, {21, "TICKETS"}, {22, "LOCK"}};
    for (const auto& [level, name] : cases) {
        SCOPED_TRACE(name);
        // Clearing the log on each pass makes the count of 1 below apply to this entry alone.
        log.Clear();
        LevelLauncher::EnterLevel(level);
        EXPECT_EQ(log.CountContaining("GameTools EnterGame state =  "), 1);
        const std::string line = std::string("GameTools EnterGame state =  ") + name;
        // The whole message is compared, including the two spaces after the equals sign, so a
        // number or other text after the name would fail.
        EXPECT_TRUE(std::any_of(log.Entries().begin(), log.Entries().end(),
                                [&](const engine::LogEntry& entry) { return entry.message == line; }));
    }
}

// A level bought by accumulated entries starts level 49 once six levels were entered today, and
// opens its unlock page before that.
TEST_F(LevelLauncherRouteTest, AnAccumulateLevelStartsLevel49AfterSixEntriesToday) {
    // The row is added to the sheet that SetUp filled, and Tables() is called again so that the
    // lock state of level 23 can be read from it.
    sheets["Prop_unlock"] += "23\tL23\tLock23\t5\t3\t3\t-1\t0\t0\t-1\n";
    Tables();
    ASSERT_EQ(UnlockDataModule::GetLockState(23), UnlockDataModule::eLockState::ACCUMULATE_BUY);
    // Five and six lie on either side of the limit: "5" opens the unlock page, "6" starts a level.
    // The counts are strings because the config store takes text.
    for (const auto& [entries, starts] : {std::pair{"5", false}, std::pair{"6", true}}) {
        SCOPED_TRACE(entries);
        posts.clear();
        opened.clear();
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, entries);
        LevelLauncher::EnterLevel(23);
        if (starts) {
            // The level started is 49, although 23 was entered.
            EXPECT_EQ(posts, (std::vector<std::pair<int32_t, int32_t>>{{Id(LocalMessageType::CC_REFRESH_COMEONWORLD), 49}}));
            EXPECT_TRUE(opened.empty());
        } else {
            EXPECT_TRUE(posts.empty());
            EXPECT_EQ(opened, std::vector<std::string>{"AccumulateUnlockViewModule"});
        }
    }
}

// Inside a run over the built-in pictures, a level with its content is switched to unless it is
// locked; a locked one sends the player home to it.
TEST_F(LevelLauncherRouteTest, InARunAnUnlockedLevelIsSwitchedToAndALockedOneGoesHome) {
    auto login = std::make_shared<LoginDataModule>();
    Singleton<DataModuleManager>::GetInstance().RegisterModule(login);
    // Both levels get the content mark, so the lock state is what separates the two calls below.
    login->SetLevelFlag(5, 1);
    login->SetLevelFlag(22, 1);
    int32_t shownHome = -1;
    std::vector<int32_t> bars;
    LevelLauncher::services.SetHomeLevelToShow = [&shownHome](int32_t level) { shownHome = level; };
    // The callback handed to the loading bar is dropped, so the switch ends at the bar and the
    // test sees just which level was asked for.
    LevelLauncher::services.ShowLoadingBar = [&bars](bool, int32_t level, std::function<void()>) { bars.push_back(level); };
    LevelLauncher::DownloadOrEnterLevel(22);  // locked
    EXPECT_EQ(shownHome, 22);
    EXPECT_TRUE(bars.empty());
    // Set back to -1, so the check after the second call shows that level 5 did not take the way
    // home.
    shownHome = -1;
    LevelLauncher::DownloadOrEnterLevel(5);
    EXPECT_EQ(shownHome, -1);
    EXPECT_EQ(bars, std::vector<int32_t>{5});
    // opened is not cleared between the two calls, so this single entry covers both.
    EXPECT_EQ(opened, std::vector<std::string>{"TopViewModule"});
    // The module manager is shared between tests; a module left in it would keep the content marks
    // of levels 5 and 22.
    Singleton<DataModuleManager>::GetInstance().Remove("LoginDataModule");
    GameMusicPlayer::ResetForTests();
}

}  // namespace
}  // namespace game
