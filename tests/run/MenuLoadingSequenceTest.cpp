#include "run/MenuLoadingSequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/EnumNames.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Engine.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "persistence/EncodeConfig.h"
#include "render/MaterialFixture.h"
#include "run/MenuController.h"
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

}  // namespace
