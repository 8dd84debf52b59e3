#include "run/MenuLoadingSequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/EnumNames.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Engine.h"
#include "engine/store/MemoryStore.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/IEventHandler.h"
#include "framework/RoutineSlots.h"
#include "level/pools/BufferManager.h"
#include "persistence/EncodeConfig.h"
#include "render/MaterialFixture.h"
#include "run/MenuController.h"
#include "run/MenuViewOptions.h"
#include "run/RunClock.h"
#include "run/RunExternals.h"
#include "support/StoreFixture.h"

namespace {

using game::EncodeConfig;
using game::LocalMessageType;

const engine::DateTime kStart(2026, 10, 25, 0, 30, 0, engine::DateTimeKind::Utc);

// The clock watch over a simulated clock: it records the time every 30 s of real time and
// reports a clock set back.
class ClockWatchTest : public StoreFixture, public game::IEventHandler {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Engine::Reset();
        engine::Clock::SetNowForTests(kStart);
        events().AddListener(LocalMessageType::CC_CHANGE_TIME_FORWARD, this);
        events().AddListener(LocalMessageType::CC_REFRESH_TIME, this);
    }
    void TearDown() override {
        game::RoutineSlots::StopRoutine(game::RoutinePurpose::WAIT_FOR_REFRESH_TIME);
        events().RemoveListener(LocalMessageType::CC_CHANGE_TIME_FORWARD, this);
        events().RemoveListener(LocalMessageType::CC_REFRESH_TIME, this);
        engine::Engine::Reset();
        StoreFixture::TearDown();
    }
    void HandleEvent(const game::EventMessage& message) override { posted.push_back(message.id); }
    static game::EventDispatcher& events() { return game::Singleton<game::EventDispatcher>::GetInstance(); }
    // Each tick: 30 s pass on the clock and in real time.
    static void Tick(engine::TimeSpan clockStep = engine::TimeSpan::FromSeconds(30)) {
        engine::Clock::SetNowForTests(engine::Clock::UtcNow() + clockStep);
        for (int i = 0; i < 30; ++i) {
            engine::Engine::Step(1.0f);
        }
    }
    int Count(LocalMessageType id) const {
        return static_cast<int>(std::count(posted.begin(), posted.end(), static_cast<int32_t>(id)));
    }

    std::vector<int32_t> posted;
};

TEST_F(ClockWatchTest, ARealClockSetBackIsReportedOnceAndTheEarlierTimeRecorded) {
    game::RoutineSlots::StartRoutine(game::RoutinePurpose::WAIT_FOR_REFRESH_TIME,
                                     game::MenuLoadingSequence::ClockWatchRoutine());
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, ""), game::RunClock::NowText());
    Tick(engine::TimeSpan::FromHours(-2));  // the device clock set back
    EXPECT_EQ(Count(LocalMessageType::CC_CHANGE_TIME_FORWARD), 1);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, ""), game::RunClock::NowText());
    Tick();
    EXPECT_EQ(Count(LocalMessageType::CC_CHANGE_TIME_FORWARD), 1);
}

// The record is UTC: the night the clocks go back an hour, or a flight west, reports nothing
// (the revive privilege a report clears stays paid for).
TEST_F(ClockWatchTest, ALocalTimeChangeIsNoClockSetBackAndRefreshesComeEveryTenTicks) {
    engine::Clock::SetLocalOffsetForTests(engine::TimeSpan::FromHours(2));
    game::RoutineSlots::StartRoutine(game::RoutinePurpose::WAIT_FOR_REFRESH_TIME,
                                     game::MenuLoadingSequence::ClockWatchRoutine());
    engine::Clock::SetLocalOffsetForTests(engine::TimeSpan::FromHours(1));
    for (int i = 0; i < 10; ++i) {
        Tick();
    }
    EXPECT_EQ(Count(LocalMessageType::CC_CHANGE_TIME_FORWARD), 0);
    EXPECT_EQ(Count(LocalMessageType::CC_REFRESH_TIME), 1);  // 300 s after the start
}

}  // namespace

namespace {

// The first staged load's closing steps open the artist sale exactly when its module asks.
class MenuClosingStepsTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Engine::Reset();
        game::RunExternals::OpenViewHook = [this](std::string_view name) { opened.emplace_back(name); };
    }
    void TearDown() override {
        game::RoutineSlots::StopRoutine(game::RoutinePurpose::WAIT_FOR_REFRESH_TIME);
        game::MenuController::services = {};
        game::RunExternals::OpenViewHook = nullptr;
        engine::Engine::Reset();
        StoreFixture::TearDown();
    }
    std::vector<std::string> opened;
};

TEST_F(MenuClosingStepsTest, TheArtistSaleOpensAtLaunchOnlyWhenItsModuleAsks) {
    for (const bool due : {false, true}) {
        opened.clear();
        game::MenuController::services.SaleDueAtLaunch = [due] { return due; };
        game::MenuController* menu = game::MenuController::Builder();
        game::MenuLoadingSequence sequence(*menu);
        sequence.m_stage = game::MenuLoadingSequence::LoadingStage::Extending;  // past the pools' stage
        sequence.BeginLoading();
        for (int frame = 0; frame < 40 && sequence.m_active; ++frame) {
            engine::Engine::Step(0.1f);
            sequence.Step();
        }
        EXPECT_FALSE(sequence.m_active) << "the load ends after 3 s";
        EXPECT_EQ(std::count(opened.begin(), opened.end(), "CorvaneSaleViewModule"), due ? 1 : 0) << due;
        game::RoutineSlots::StopRoutine(game::RoutinePurpose::WAIT_FOR_REFRESH_TIME);
        menu->DestroyLocal();
    }
}

// The other closing steps: the local promotion turns to the level sets only while its stored
// switch is on, and is counted; the tower turns to the level sets on its second day and opens
// its page otherwise; the recommended level opens its page when due.
TEST_F(MenuClosingStepsTest, ThePromotionTheTowerAndTheRecommendationFollowTheirStoredSwitches) {
    struct Case {
        const char* what;
        bool promotion;
        const char* promotionSwitch;  // KEY_SHOW_LOCAL_LUMBREL; null: unset
        bool tower;
        const char* towerDays;  // KEY_SHOW_CLIMB_TOWER_DAYS; null: unset
        bool recommend;
        int counted;
        int levelSetTabs;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {"promotion, switch unset", true, nullptr, false, nullptr, false, 0, 0, {}},
        {"promotion, switch on", true, "1", false, nullptr, false, 1, 1, {}},
        {"tower, days unset", false, nullptr, true, nullptr, false, 0, 1, {}},
        {"tower, day 1", false, nullptr, true, "1", false, 0, 0, {"ClimbingTowerViewModule"}},
        {"recommendation", false, nullptr, false, nullptr, true, 0, 0, {"RecommendLevelViewModule"}},
    };
    struct Tabs final : game::IEventHandler {
        int levelSets = 0;
        void HandleEvent(const game::EventMessage& message) override {
            levelSets += message.PayloadAs<game::TabNames>() == game::TabNames::LevelSet ? 1 : 0;
        }
    } tabs;
    auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
    events.AddListener(game::LocalMessageType::CC_REFRESH_TABNAME, &tabs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        opened.clear();
        tabs.levelSets = 0;
        int counted = 0;
        auto& services = game::MenuController::services;
        services = {};
        services.LocalPromotionDue = [&c] { return c.promotion; };
        services.CountLocalPromotion = [&counted] { ++counted; };
        services.TowerDueAtLaunch = [&c] { return c.tower; };
        services.RecommendDueOnHome = [&c] { return c.recommend; };
        if (c.promotionSwitch != nullptr) {
            game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_SHOW_LOCAL_LUMBREL, c.promotionSwitch);
        }
        if (c.towerDays != nullptr) {
            game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_SHOW_CLIMB_TOWER_DAYS, c.towerDays);
        }
        game::MenuController* menu = game::MenuController::Builder();
        game::MenuLoadingSequence sequence(*menu);
        sequence.m_stage = game::MenuLoadingSequence::LoadingStage::Extending;
        sequence.BeginLoading();
        for (int frame = 0; frame < 40 && sequence.m_active; ++frame) {
            engine::Engine::Step(0.1f);
            sequence.Step();
        }
        ASSERT_FALSE(sequence.m_active);
        std::vector<std::string> pages;
        for (const std::string& page : opened) {
            if (page == "ClimbingTowerViewModule" || page == "RecommendLevelViewModule") {
                pages.push_back(page);
            }
        }
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(counted, c.counted);
        EXPECT_EQ(tabs.levelSets, c.levelSetTabs);
        game::RoutineSlots::StopRoutine(game::RoutinePurpose::WAIT_FOR_REFRESH_TIME);
        menu->DestroyLocal();
    }
    events.RemoveListener(game::LocalMessageType::CC_REFRESH_TABNAME, &tabs);
}

// The menu's first load with world textures from files: before the downloaded content is
// checked, the menu shows the built-in first fragile and background textures, and the slots
// that share the fragile texture show it with the fragile one.
class MenuFirstTexturesTest : public game::testing::MaterialFixture {
protected:
    void SetUp() override {
        MaterialFixture::SetUp();
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        game::MenuLoadingSequence::s_loadedOnce = false;
    }
    void TearDown() override {
        game::MenuController::services = {};
        game::MenuLoadingSequence::s_loadedOnce = false;
        engine::Resources::ResetForTests();
        engine::PlayerPrefs::SetBackend(nullptr);
        MaterialFixture::TearDown();
    }
};

TEST_F(MenuFirstTexturesTest, TheFirstLoadShowsTheBuiltInFragileTextureInEverySlotThatSharesIt) {
    using M = game::MaterialName;
    const std::string folder = (data.Path() / "Resources" / "Base" / "Texture").string();
    std::filesystem::create_directories(folder);
    const engine::PngImage image{2, 2, std::vector<uint8_t>(16, 9)};
    ASSERT_TRUE(engine::PngFile::Write(folder + "/Fragile1.png", image));
    ASSERT_TRUE(engine::PngFile::Write(folder + "/Background1.png", image));
    engine::Resources::AddRoot(data.Path() / "Resources");
    game::MaterialManager* manager = Enable(MakeManager(true));
    ASSERT_TRUE(manager->IsReadQtx());
    std::function<void(bool)> checked;
    game::MenuController::services.VerifyLevelDataAtLaunch = [&checked](std::function<void(bool)> done) {
        checked = std::move(done);
    };
    game::MenuLoadingSequence sequence(*game::MenuController::Builder());
    sequence.Start();
    ASSERT_TRUE(checked);  // the check of the downloaded content is under way
    const game::TextureSet set = game::MaterialManager::WorldTextureSet(0);
    ASSERT_NE(set.Get(M::Fragile), nullptr);
    EXPECT_EQ(set.Get(M::Fragile)->name, "Fragile1");
    for (const M shared : {M::Pickup, M::Midground}) {
        EXPECT_EQ(set.Get(shared), set.Get(M::Fragile)) << engine::EnumToString(shared);
    }
    EXPECT_EQ(set.Get(M::Background)->name, "Background1");
    EXPECT_EQ(Mat(M::Fragile)->mainTexture(), set.Get(M::Fragile));
}

// A menu entered again in the same run of the app (back from a level) loads nothing in stages:
// it hands over at once, every stage runs inside the start (the recorder among them), the last
// loading text is the empty one, and no loading progress is ever posted.
TEST_F(MenuFirstTexturesTest, ALaterMenuEntryRunsEveryStageAtOnceWithoutProgress) {
    struct Recorder final : game::IGameplayRecorder {
        int initialized = 0;
        void Initialize() override { ++initialized; }
        void StartRecording() override {}
        void StopRecording() override {}
        void ResumeRecording() override {}
        bool IsRecording() const override { return false; }
        bool IsRecordingPaused() const override { return false; }
        void SetMetaData(const std::map<std::string, std::string>&) override {}
    } recorder;
    struct Loading final : game::IEventHandler {
        int progress = 0;
        std::vector<bool> texts;  // whether each loading text carried a text
        void HandleEvent(const game::EventMessage& message) override {
            if (message.id == static_cast<int32_t>(LocalMessageType::CC_LOADING_AMMOUNT)) {
                ++progress;
            } else {
                texts.push_back(message.HasPayload());
            }
        }
    } loading;
    auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
    events.AddListener(LocalMessageType::CC_LOADING_AMMOUNT, &loading);
    events.AddListener(LocalMessageType::CC_REFRESH_LOADING_TXT, &loading);
    game::RunExternals::SetRecorder(&recorder);
    Enable(MakeManager(false));
    game::BufferManager::geoBuffers().Clear();  // no pools to fill in the stage that fills them
    game::MenuLoadingSequence::s_loadedOnce = true;
    game::MenuController* menu = game::MenuController::Builder();
    engine::Engine::Step(0.1f);  // the controller's first frame enters the loading
    EXPECT_FALSE(menu->M_loadingcontroller().m_active);
    EXPECT_EQ(recorder.initialized, 1);
    ASSERT_FALSE(loading.texts.empty());
    EXPECT_FALSE(loading.texts.back());
    for (int frame = 0; frame < 40; ++frame) {
        engine::Engine::Step(0.1f);
    }
    EXPECT_EQ(loading.progress, 0);
    EXPECT_EQ(recorder.initialized, 1);
    menu->DestroyLocal();
    game::BufferManager::ResetForTests();
    game::RunExternals::SetRecorder(nullptr);
    events.RemoveListener(LocalMessageType::CC_LOADING_AMMOUNT, &loading);
    events.RemoveListener(LocalMessageType::CC_REFRESH_LOADING_TXT, &loading);
}

}  // namespace
