#include "pages/ingame/MainViewModule.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ball/props/PropUtil.h"
#include "ball/props/PropsShield.h"
#include "engine/scene/Debug.h"
#include "framework/DataModuleManager.h"
#include "engine/device/AdMediation.h"
#include "engine/scene/AudioSource.h"
#include "persistence/UserSettings.h"
#include "platform/VideoSharingManager.h"
#include "support/pages/StandInPage.h"
#include "pages/ingame/IngameFixture.h"
#include "level/LevelExternals.h"
#include "level/UnlockDataModule.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "pages/levels/UnlockViewModule.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "tables/ConfigTables.h"
#include "persistence/EncodeConfig.h"

namespace {

using game::GameHud;
using LMT = game::LocalMessageType;
constexpr const char* kMain = "MainViewModule";

class MainViewModuleTest : public uitest::IngameFixture {
protected:
    void SetUp() override {
        IngameFixture::SetUp();
        GameHud::Initialize(Parts());
        game::GameManager::GamePaused = false;
    }
    bool Shown(const char* name) const {
        engine::GameObject* go = Object(kMain, FindPath(name));
        return go != nullptr && go->activeInHierarchy();
    }
    std::string FindPath(const char* name) const {
        engine::GameObject* page = views->GetViewObject(kMain);
        for (engine::Transform* t : page->transform()->Walk(true)) {
            if (t->gameObject()->name == name) {
                std::string path = name;
                for (engine::Transform* up = t->parent(); up != nullptr && up != page->transform(); up = up->parent()) {
                    path = up->gameObject()->name + "/" + path;
                }
                return path;
            }
        }
        return name;
    }
    void Tap(const char* name) {
        const std::string at = PathOf(kMain, FindPath(name));
        engine::GameObject* reached = harness->ObjectAt(harness->ScreenPoint(at));
        EXPECT_EQ(reached, harness->Find(at)) << at << " reached " << (reached != nullptr ? reached->name : "nothing");
        harness->Tap(at);
    }
    static void Post(LMT id) { events().Dispatch(game::EventMessage(id)); }
};

// Open, first touch, pause, continue, the countdown and the resume, as a player sees them.
TEST_F(MainViewModuleTest, PauseAndResumeThroughThePauseMenuAndTheCountdown) {
    views->OpenView(kMain);
    EXPECT_TRUE(Shown("ReturnSprite"));
    EXPECT_TRUE(Shown("ShieldButton"));
    EXPECT_FALSE(Shown("PauseSprite"));
    EXPECT_FALSE(Shown("ContinueButton"));
    EXPECT_FALSE(score->activeSelf());  // the HUD's main UI hides under the overlay

    GameHud::OnGameplayStart();  // event 5
    EXPECT_FALSE(Shown("ReturnSprite"));
    EXPECT_FALSE(Shown("ShieldButton"));
    EXPECT_FALSE(Shown("SwitchBall"));
    EXPECT_TRUE(score->activeSelf());

    // The 3D pause button posts event 9: the run pauses and the pause menu shows.
    std::string name;
    PointAt(pause);
    game::RunExternals::Hud().CheckButtons(name);
    EXPECT_TRUE(game::GameManager::GamePaused);
    EXPECT_TRUE(Shown("MainBackGround"));
    EXPECT_TRUE(Shown("HomeSprite"));
    EXPECT_TRUE(Shown("ContinueButton"));
    ASSERT_EQ(Text(59), "Paused");
    EXPECT_EQ(LabelText(kMain, "CountDownLabel"), "PAUSED");  // the pause title in capitals
    EXPECT_FALSE(score->activeSelf());
    // The home button takes no touch for 0.1 s after the pause.
    auto* homeCollider = Object(kMain, "HomeSprite")->GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(homeCollider->enabled());
    Seconds(0.15f);
    EXPECT_TRUE(homeCollider->enabled());

    Tap("ContinueButton");
    EXPECT_EQ(GameHud::state, GameHud::State::GameplayUnpausing);
    EXPECT_FALSE(Shown("ContinueButton"));
    EXPECT_EQ(LabelText(kMain, "CountDownLabel"), "2.8");
    Frames(1, 0.25f);
    EXPECT_EQ(LabelText(kMain, "CountDownLabel"), "2.5");
    EXPECT_TRUE(game::GameManager::GamePaused);
    Frames(10, 0.25f);
    EXPECT_FALSE(game::GameManager::GamePaused);
    EXPECT_EQ(recorder.Count(LMT::UNPAUSE_GAME), 1);
    EXPECT_TRUE(Shown("PauseSprite"));
    EXPECT_FALSE(Shown("CountDownLabel"));
    EXPECT_FALSE(Shown("MainBackGround"));
    EXPECT_TRUE(score->activeSelf());
    EXPECT_TRUE(GameHud::buttons[game::ButtonUtils::Name::Pause].Value()->IsShownNotPressed());
}

TEST_F(MainViewModuleTest, TheOverlaysOwnPauseButtonAndTheHomeButtonLeaveTheRun) {
    views->OpenView(kMain);
    GameHud::OnGameplayStart();
    Post(LMT::UNPAUSE_GAME);  // the pause button of the overlay shows as after a resume
    views->SetUIInputEnabled(true);
    Tap("PauseSprite");
    EXPECT_TRUE(game::GameManager::GamePaused);
    EXPECT_TRUE(Shown("HomeSprite"));
    Seconds(0.15f);
    Tap("HomeSprite");
    EXPECT_EQ(recorder.ids.back(), static_cast<int32_t>(LMT::CC_GAME_ESC));
}

// A tap on the shield button arms a shield, counts it off the label and plays the button's
// sound; a second tap while it is armed does nothing more.
TEST_F(MainViewModuleTest, AShieldTapArmsOneShieldAndPlaysItsSound) {
    game::PropsShield::resetShield();
    game::PropUtil::Set_Shield(3);
    game::UserSettings::SetSoundTo(true);
    views->OpenView(kMain);
    auto* sound = Object(kMain, FindPath("ShieldButton"))->GetComponent<engine::AudioSource>();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->clip, nullptr);

    Tap("ShieldButton");
    EXPECT_TRUE(game::PropsShield::IsUseingShield());
    EXPECT_EQ(LabelText(kMain, FindPath("ShieldNum")), "2");
    EXPECT_TRUE(Shown("ShieldIcon"));
    EXPECT_EQ(sound->playCount(), 1);
    // The shield rises into the icon's place and its glow swells out there.
    const auto at = [this](const char* name) { return harness->ScreenPoint(PathOf(kMain, FindPath(name))); };
    const engine::Vector2 risingFrom = at("Shield_1");
    Seconds(0.6f);
    for (const char* picture : {"Shield_1", "Shield_2"}) {
        EXPECT_TRUE(Shown(picture)) << picture;
        EXPECT_NEAR(at(picture).x, at("ShieldIcon").x, 1.0f) << picture;
        EXPECT_NEAR(at(picture).y, at("ShieldIcon").y, 1.0f) << picture;
    }
    EXPECT_GT(std::fabs(at("Shield_1").y - risingFrom.y), 100.0f);

    Tap("ShieldButton");
    EXPECT_EQ(LabelText(kMain, FindPath("ShieldNum")), "2");
    EXPECT_EQ(sound->playCount(), 1);
    game::PropsShield::resetShield();
}

// Without shields the tap sells them: the daily free-shield dialog while the offer is open and a
// video can show, else the shop.
TEST_F(MainViewModuleTest, AShieldTapWithoutShieldsOffersTheVideoOrTheShop) {
    game::PropsShield::resetShield();
    game::PropUtil::Set_Shield(0);
    Register(std::make_shared<game::StandInPage>("ShoppingViewModule"));
    engine::AdMediation::Initialize();
    for (const bool offer : {false, true}) {
        game::MainViewModule::DailyShieldOfferOpen = [offer] { return offer; };
        engine::AdMediation::SetRewardedVideoReady(offer);
        views->CloseView("ShoppingViewModule");
        views->CloseView("DialogViewModule");
        views->OpenView(kMain);
        Tap("ShieldButton");
        EXPECT_FALSE(game::PropsShield::IsUseingShield()) << offer;
        EXPECT_EQ(views->IsViewOpen("ShoppingViewModule"), !offer) << offer;
        EXPECT_EQ(views->IsViewOpen("DialogViewModule"), offer) << offer;
    }
    game::MainViewModule::DailyShieldOfferOpen = nullptr;
}

// The free-shield dialog's yes shows the video when it can, else a one-button dialog says why
// (offline: text 94, no video: text 72); its no opens the shop.
TEST_F(MainViewModuleTest, TheFreeShieldDialogsAnswersShowTheVideoSayWhyNotOrOpenTheShop) {
    game::PropsShield::resetShield();
    game::PropUtil::Set_Shield(0);
    auto shop = std::make_shared<game::StandInPage>("ShoppingViewModule");
    Register(shop);
    engine::AdMediation::Initialize();
    game::MainViewModule::DailyShieldOfferOpen = [] { return true; };
    bool online = true;
    game::RunExternals::NetworkReachable = [&online] { return online; };
    game::DialogYesViewModule::OnHomePageOpened();  // notices show at once, as during a run
    struct Case {
        const char* answer;
        bool online;
        bool videoAtAnswer;
        const char* video;  // what the ad stand-in showed
        int32_t dialogText;   // the one-button dialog's text, 0 for none
        int32_t shopOpens;
    };
    const Case cases[] = {
        {"yesButton", true, true, "video", 0, 0},
        {"yesButton", true, false, nullptr, 72, 0},
        {"yesButton", false, true, nullptr, 94, 0},
        {"noButton", true, true, nullptr, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.online ? " online" : " offline") + (c.videoAtAnswer ? " video" : ""));
        engine::AdMediation::ResetForTests();
        engine::AdMediation::Initialize();
        engine::AdMediation::SetRewardedVideoReady(true);
        online = true;
        shop->opens = 0;
        views->CloseAllViews();
        views->OpenView(kMain);
        Tap("ShieldButton");
        ASSERT_TRUE(views->IsViewOpen("DialogViewModule"));
        EXPECT_EQ(LabelText("DialogViewModule", "getfreeleabel"), Text(91));
        online = c.online;
        engine::AdMediation::SetRewardedVideoReady(c.videoAtAnswer);
        TapOn("DialogViewModule", c.answer);
        harness->Step(3);
        EXPECT_EQ(engine::AdMediation::Shown(),
                  c.video == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.video});
        EXPECT_EQ(views->IsViewOpen("DialogYesViewModule"), c.dialogText != 0);
        if (c.dialogText != 0) {
            EXPECT_EQ(LabelText("DialogYesViewModule", "getfreeleabel"), Text(c.dialogText));
        }
        EXPECT_EQ(shop->opens, c.shopOpens);
    }
    game::RunExternals::NetworkReachable = nullptr;
}

// Before the first touch the return button leaves the run: every page closes and event 10 goes.
TEST_F(MainViewModuleTest, TheReturnButtonClosesEveryPageAndLeavesTheRun) {
    views->OpenView(kMain);
    Tap("ReturnSprite");
    EXPECT_FALSE(views->IsViewOpen(kMain));
    ASSERT_FALSE(recorder.ids.empty());
    EXPECT_EQ(recorder.ids.back(), static_cast<int32_t>(LMT::CC_GAME_ESC));
}

// Shield and prop changes rewrite the count and take the free mark away, a switched ball shows
// its icon, and the start-welfare page's event arms a shield; all only while the page is open.
TEST_F(MainViewModuleTest, PropBallAndWelfareEventsActOnlyWhileThePageIsOpen) {
    game::PropsShield::resetShield();
    game::PropUtil::Set_Shield(0);
    engine::AdMediation::Initialize();
    engine::AdMediation::SetRewardedVideoReady(true);
    game::MainViewModule::DailyShieldOfferOpen = [] { return true; };
    views->OpenView(kMain);
    ASSERT_TRUE(Shown("ShieldFree"));
    auto* icon = Object(kMain, FindPath("Icon_ball"))->GetComponent<engine::UISprite>();
    game::PropUtil::Set_Shield(4);  // posts 19
    EXPECT_EQ(LabelText(kMain, FindPath("ShieldNum")), "4");
    EXPECT_FALSE(Shown("ShieldFree"));
    events().Dispatch(game::EventMessage(LMT::CC_CHANGE_BALL, 7));
    EXPECT_EQ(icon->spriteName, "ball_7");
    Post(LMT::CC_ON_OPEN_START_WELFARE);
    EXPECT_TRUE(game::PropsShield::IsUseingShield());
    EXPECT_EQ(LabelText(kMain, FindPath("ShieldNum")), "3");
    game::PropsShield::resetShield();

    views->CloseView(kMain);
    game::PropUtil::Set_Shield(9);
    events().Dispatch(game::EventMessage(LMT::CC_CHANGE_BALL, 8));
    Post(LMT::CC_ON_OPEN_START_WELFARE);
    EXPECT_EQ(LabelText(kMain, FindPath("ShieldNum")), "3");
    EXPECT_EQ(icon->spriteName, "ball_7");
    EXPECT_FALSE(game::PropsShield::IsUseingShield());
}

// With video sharing on, the record button switches gameplay recording and shows its state.
TEST_F(MainViewModuleTest, TheRecordButtonSwitchesRecording) {
    game::VideoSharingManager::IsEnabled = true;
    game::GameManager::SetRecording(false);
    views->OpenView(kMain);
    ASSERT_TRUE(Shown("RecordSprite"));
    auto* record = Object(kMain, FindPath("RecordSprite"))->GetComponent<engine::UISprite>();
    EXPECT_EQ(record->spriteName, "录像01");
    Tap("RecordSprite");
    EXPECT_TRUE(game::GameManager::IsRecording);
    EXPECT_EQ(record->spriteName, "录像02");
    Tap("RecordSprite");
    EXPECT_FALSE(game::GameManager::IsRecording);
    EXPECT_EQ(record->spriteName, "录像01");
    game::VideoSharingManager::IsEnabled = false;
}

TEST_F(MainViewModuleTest, ShieldLabelsCapAtNineHundredNinetyNinePlus) {
    const struct {
        int32_t shields;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "999+"}, {25000, "999+"}};
    for (const auto& c : cases) {
        EXPECT_EQ(game::MainViewModule::ShieldText(c.shields), c.text);
    }
}

// The strip opens on a first click without switching; the trial labels count from 3; a click
// in the open strip switches the ball and closes the strip.
TEST_F(MainViewModuleTest, TheBallSwitchPanelOpensFillsAndSwitches) {
    views->OpenView(kMain);
    EXPECT_FALSE(overlay->m_switchPanelOpen);
    std::vector<int32_t> switched;
    struct Switches : game::IEventHandler {
        std::vector<int32_t>* out;
        void HandleEvent(const game::EventMessage& m) override { out->push_back(m.PayloadAs<int32_t>()); }
    } switches;
    switches.out = &switched;
    events().AddListener(LMT::CC_CHANGE_BALL, &switches);
    Tap("Icon_Defaultball");
    EXPECT_TRUE(overlay->m_switchPanelOpen);
    EXPECT_TRUE(switched.empty());
    Seconds(2.0f);  // the width tween ends and fills the strip
    EXPECT_TRUE(Shown("Icon_Show"));
    EXPECT_EQ(Part<engine::UISprite>(kMain, FindPath("SwitchBall_bg"))->width(), 550);
    Tap("Icon_Defaultball");
    EXPECT_EQ(switched, std::vector<int32_t>{1});
    EXPECT_FALSE(overlay->m_switchPanelOpen);
    EXPECT_FALSE(Shown("Icon_Show"));
    EXPECT_EQ(Part<engine::UISprite>(kMain, FindPath("Icon_ball"))->spriteName, "ball_1");
    events().RemoveListener(LMT::CC_CHANGE_BALL, &switches);

    views->CloseView(kMain);
    EXPECT_EQ(Part<engine::UISprite>(kMain, FindPath("SwitchBall_bg"))->width(), 110);
}

// When the strip has opened, each ball of the panel shows its trials left, its lock or neither:
// an owned ball neither, a ball with trials the count from 3, a ball without trials its lock.
TEST_F(MainViewModuleTest, TheOpenStripShowsEachBallsTrialsLeftOrItsLock) {
    using game::BallType;
    const auto& balls = game::LevelExternals::Tables().GetBallsConfig();
    const auto row = [&balls](BallType type) { return balls.GetRow(static_cast<int32_t>(type)); };
    const auto trialsLimit = std::to_string(row(BallType::MummyBall)->GetTrialLimit() + 1);
    game::PropUtil::AddBall(row(BallType::ShieldBall)->GetPropId());
    game::EncodeConfig::SetConfigUnecode(row(BallType::Basketball)->GetStateKey(), "1");
    game::EncodeConfig::SetConfigUnecode(row(BallType::MummyBall)->GetStateKey(), trialsLimit);
    const struct {
        const char* label;
        const char* lock;
        const char* text;  // nullptr: the label hidden
        bool locked;
    } cases[] = {{"Label_shieldball_free", "shieldball_lock", nullptr, false},
                 {"Label_Basketball_free", "Basketball_lock", "X2", false},
                 {"Label_Newestball_free", "Newestball_lock", nullptr, true},
                 {"Label_Eyeball_free", "Eyeball_lock", "X3", false}};
    views->OpenView(kMain);
    Tap("Icon_Defaultball");
    Seconds(2.0f);
    ASSERT_TRUE(Shown("Icon_Show"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Shown(c.label), c.text != nullptr);
        if (c.text != nullptr) {
            EXPECT_EQ(LabelText(kMain, FindPath(c.label)), c.text);
        }
        EXPECT_EQ(Shown(c.lock), c.locked);
    }
}

// A first open with nothing to tell shows no notice: no toast, no shield icon, no granted balls,
// and the closed strip shows none of the balls inside it nor their marks.
TEST_F(MainViewModuleTest, AFirstOpenWithNothingToTellShowsNoNotice) {
    views->OpenView(kMain);
    Seconds(0.5f);
    for (const char* name : {"Toast", "Toast_text", "ShieldIcon", "Shield_1", "sp_ball_icon", "label_ball_add",
                             "Icon_Show", "Icon_shieldball", "Label_Basketball_free", "Eyeball_lock",
                             "Newestball_lock"}) {
        EXPECT_FALSE(Shown(name)) << name;
    }
    EXPECT_TRUE(Shown("Icon_Defaultball"));
    EXPECT_TRUE(Shown("Icon_ball"));
}

// From the second run on the open strip still shows its balls with their marks, whether the last
// run closed the strip before it started or left it open.
TEST_F(MainViewModuleTest, TheStripShowsItsBallsAgainInLaterRuns) {
    using game::BallType;
    const auto& balls = game::LevelExternals::Tables().GetBallsConfig();
    const auto row = [&balls](BallType type) { return balls.GetRow(static_cast<int32_t>(type)); };
    game::EncodeConfig::SetConfigUnecode(row(BallType::Basketball)->GetStateKey(), "1");
    game::EncodeConfig::SetConfigUnecode(row(BallType::MummyBall)->GetStateKey(),
                                         std::to_string(row(BallType::MummyBall)->GetTrialLimit() + 1));
    const char* const icons[] = {"Icon_shieldball", "Icon_basketball", "Icon_Eyeball"};
    for (const bool leftOpen : {false, true}) {
        SCOPED_TRACE(leftOpen ? "the strip left open" : "the strip closed");
        for (int32_t run = 1; run <= 3; ++run) {
            SCOPED_TRACE(run);
            views->OpenView(kMain);
            EXPECT_FALSE(Shown("Newestball_lock"));  // nothing of the strip while it is closed
            EXPECT_FALSE(Shown("Icon_shieldball"));
            Tap("Icon_Defaultball");
            Seconds(1.0f);
            for (const char* icon : icons) {
                EXPECT_TRUE(Shown(icon)) << icon;
            }
            EXPECT_TRUE(Shown("Label_Basketball_free"));
            EXPECT_EQ(LabelText(kMain, FindPath("Label_Basketball_free")), "X2");
            EXPECT_TRUE(Shown("Newestball_lock"));
            if (!leftOpen) {
                Tap("Icon_Defaultball");
                EXPECT_FALSE(Shown("Icon_Show"));
            }
            GameHud::OnGameplayStart();
            GameHud::ShowEndOfRun(false);  // the run's end closes the overlay
            ASSERT_FALSE(views->IsViewOpen(kMain));
        }
    }
}

// The red point shows from the first open on until the panel's background is tapped.
TEST_F(MainViewModuleTest, TheRedPointShowsUntilThePanelIsTapped) {
    views->OpenView(kMain);
    EXPECT_TRUE(Shown("redpoint"));
    views->CloseView(kMain);
    views->OpenView(kMain);
    EXPECT_TRUE(Shown("redpoint"));
    Tap("SwitchBall_bg");
    EXPECT_FALSE(Shown("redpoint"));
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_MAIN_VIEW_SHOW_RED, ""), "0");
    views->CloseView(kMain);
    views->OpenView(kMain);
    EXPECT_FALSE(Shown("redpoint"));
}

// The panel's background asks for the fragment page from the in-game view: the store keeps that
// open type with the ball in use, and no handler fails.
TEST_F(MainViewModuleTest, ThePanelsBackgroundAsksForTheFragmentPageWithTheBallInUse) {
    auto store = std::make_shared<game::RoleFragCollectDataModule>();
    auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
    modules.RegisterModule(store);
    store->mOpenType = game::RoleFragOpenType::ResultUI;
    store->mRequestedBallType = game::BallType::FootBall;
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_CURRENT_USER_BALL, "3");
    views->OpenView(kMain);
    engine::LogCapture log;
    Tap("SwitchBall_bg");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
    EXPECT_EQ(store->mOpenType, game::RoleFragOpenType::MainUI);
    EXPECT_EQ(store->GetRequestedBallType(), static_cast<game::BallType>(3));
    for (auto id : {LMT::CC_LAST_MAX_ROLE_FRAG, LMT::CC_ON_RESULT_RESTART, LMT::CC_ON_GAMEPLAY_START,
                    LMT::CC_OPEN_SELECT_ROLE_PAGE}) {
        events().RemoveListener(id, store.get());
    }
    modules.Remove(store->GetName());
}

// A temporarily unlocked level shows its toast once and starts its six hours; a stored time that
// does not read counts as over.
TEST_F(MainViewModuleTest, TheRewardUnlockToastShowsOnceAndAnUnreadableTimeCountsAsOver) {
    using Key = game::EncodeConfig::Key;
    using Lock = game::UnlockDataModule::eLockState;
    game::ConfigTables builtIn;  // the built-in unlock rules, whatever an earlier test read
    game::LevelExternals::SetTablesForTests(&builtIn);
    game::LevelExternals::DebugUnlockAll = nullptr;
    int32_t level = 2;
    for (; level <= 53; ++level) {  // a level that has an unlock rule
        game::UnlockDataModule::SetLockState(level, Lock::REWARD_TEMPORARY_UNLOCK);
        if (game::UnlockDataModule::GetLockState(level) == Lock::REWARD_TEMPORARY_UNLOCK) {
            break;
        }
    }
    if (level > 53) {
        game::LevelExternals::SetTablesForTests(nullptr);
        FAIL() << "no level with an unlock rule";
    }
    game::GameManager::chosenWorldNum = level;
    const std::string key =
        std::string(game::EncodeConfig::NameOf(Key::KEY_UNLOCK_REWARD_TIME_Level_)) + std::to_string(level);
    const std::string running = std::to_string((game::DateTimeUtils::GetNow() + engine::TimeSpan::FromHours(3)).Ticks());
    const struct {
        std::string stored;
        bool toast;
        bool restarted;
    } cases[] = {{"0", true, true}, {running, false, false}, {"not a time", false, false}};
    for (const auto& c : cases) {
        game::EncodeConfig::SetConfigUnecode(key, c.stored);
        views->CloseView(kMain);
        views->OpenView(kMain);
        EXPECT_EQ(Shown("Toast"), c.toast) << c.stored;
        EXPECT_EQ(Shown("Toast_text"), c.toast) << c.stored;
        if (c.toast) {
            EXPECT_EQ(LabelText(kMain, FindPath("Toast_text")), Text(163));
        }
        const std::string now = game::EncodeConfig::GetConfigUnecode(key, "");
        EXPECT_EQ(now != c.stored, c.restarted) << c.stored;
        if (c.restarted) {
            const auto sixHours = game::DateTimeUtils::GetNow() + engine::TimeSpan::FromHours(6);
            EXPECT_EQ(now, std::to_string(sixHours.Ticks()));
        }
    }
    game::GameManager::chosenWorldNum.reset();
    game::LevelExternals::SetTablesForTests(nullptr);
}

// A climbing-tower run offers neither a shield nor another ball; the return button stays.
TEST_F(MainViewModuleTest, ATowerRunHidesTheShieldButtonAndTheBallPanel) {
    for (const bool tower : {true, false}) {
        SCOPED_TRACE(tower ? "tower run" : "level run");
        game::LevelExternals::IsTowerRun = [tower] { return tower; };
        views->OpenView(kMain);
        EXPECT_EQ(Shown("ShieldButton"), !tower);
        EXPECT_EQ(Shown("SwitchBall"), !tower);
        EXPECT_TRUE(Shown("ReturnSprite"));
        views->CloseView(kMain);
    }
    game::LevelExternals::IsTowerRun = nullptr;
}

// The shield's count, free mark and caption go with the shield button, the ball caption with the
// ball panel: shown with them before the first touch, hidden with them when the run starts or
// after a checkpoint restart.
TEST_F(MainViewModuleTest, TheShieldCountTheCaptionsAndTheFreeMarkHideWithTheirControls) {
    game::PropsShield::resetShield();
    game::PropUtil::Set_Shield(0);
    engine::AdMediation::Initialize();
    engine::AdMediation::SetRewardedVideoReady(true);
    game::MainViewModule::DailyShieldOfferOpen = [] { return true; };
    const char* const marks[] = {"ShieldNum", "ShieldFree", "label_shield_title", "label_role_title"};
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "checkpoint restart" : "run start");
        views->OpenView(kMain);
        for (const char* name : marks) {
            EXPECT_TRUE(Shown(name)) << name;
        }
        EXPECT_EQ(LabelText(kMain, FindPath("ShieldNum")), "0");
        EXPECT_EQ(LabelText(kMain, FindPath("label_shield_title")), Text(84));
        EXPECT_EQ(LabelText(kMain, FindPath("label_role_title")), Text(241));
        if (restart) {
            overlay->SetRunButtonsActive(false);
        } else {
            GameHud::OnGameplayStart();
        }
        for (const char* name : marks) {
            EXPECT_FALSE(Shown(name)) << name;
        }
        views->CloseView(kMain);
    }
}

TEST_F(MainViewModuleTest, RunButtonsHideAfterACheckpointRestart) {
    views->OpenView(kMain);
    overlay->SetRunButtonsActive(false);
    EXPECT_FALSE(Shown("ShieldButton"));
    EXPECT_FALSE(Shown("SwitchBall"));
    EXPECT_FALSE(Shown("ReturnSprite"));
}

// The overlay plays the animation of granted balls on opening: the unlock page's bonus for this
// level (then cleared), else the checkpoint video's free balls; a bonus for another level waits.
TEST_F(MainViewModuleTest, TheOverlayShowsTheBallsGrantedForThisLevelAndClearsTheUnlockBonus) {
    auto unlock = std::make_shared<game::UnlockViewModule>();
    Register(unlock);
    game::GameManager::chosenWorldNum = 7;
    struct Case {
        const char* name;
        int32_t bonusLevel;
        bool checkpointVideo;
        const char* shown;        // the label while the animation plays; "" for none
        int32_t levelAfter, countAfter;
    };
    const Case cases[] = {
        {"the unlock bonus of this level", 7, false, "+4", -1, 0},
        {"the unlock bonus of this level before the checkpoint's", 7, true, "+4", -1, 0},
        {"the checkpoint video's balls", -1, true, "+3", -1, 4},
        {"a bonus of another level", 9, false, "", 9, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unlock->m_bonusBallLevel = c.bonusLevel;
        unlock->m_bonusBallCount = 4;
        game::ArchivePointResurrectionDataModule::m_videoRewarded = c.checkpointVideo;
        views->OpenView(kMain);
        Seconds(0.2f);
        const bool plays = std::string(c.shown) != "";
        EXPECT_EQ(Shown("ball_add_tweener"), plays);
        // The balls' icon and their count show only with the animation, and ride in it.
        EXPECT_EQ(Shown("sp_ball_icon"), plays);
        EXPECT_EQ(Shown("label_ball_add"), plays);
        if (plays) {
            EXPECT_EQ(LabelText(kMain, FindPath("label_ball_add")), c.shown);
            EXPECT_EQ(Part<engine::UISprite>(kMain, FindPath("sp_ball_icon"))->spriteName, "ball_1");
            const auto at = [this](const char* name) { return harness->ScreenPoint(PathOf(kMain, FindPath(name))); };
            const engine::Vector2 icon = at("sp_ball_icon");
            const engine::Vector2 count = at("label_ball_add");
            Seconds(0.5f);
            EXPECT_GT(std::fabs(at("sp_ball_icon").y - icon.y), 20.0f);
            EXPECT_GT(std::fabs(at("label_ball_add").y - count.y), 20.0f);
        }
        EXPECT_EQ(unlock->m_bonusBallLevel, c.levelAfter);
        EXPECT_EQ(unlock->m_bonusBallCount, c.countAfter);
        Seconds(1.5f);  // the group has played out
        EXPECT_FALSE(Shown("ball_add_tweener"));
        EXPECT_FALSE(Shown("sp_ball_icon"));
        if (std::string(c.shown) != "") {
            EXPECT_EQ(LabelText(kMain, FindPath("label_ball_add")), "");  // emptied when it ends
        }
        views->CloseView(kMain);
        game::ArchivePointResurrectionDataModule::m_videoRewarded = false;
    }
    views->Remove("UnlockViewModule");
    game::GameManager::chosenWorldNum.reset();
}

}  // namespace
