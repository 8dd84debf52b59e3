#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "level/GameManagerState.h"
#include "level/LevelLoader.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "persistence/CryptoUtils.h"
#include "run/GameManager.h"
#include "run/MenuController.h"
#include "run/ViewCalls.h"
#include "startup/HeadlessRun.h"
#include "startup/ModuleRegistrar.h"

namespace {

using game::GameManager;
using game::HeadlessRun;

constexpr float kStretchSeconds = 4.0f;

// Log lines that mean a world's content did not resolve.
bool IsContentFault(const engine::LogEntry& entry) {
    const std::string& m = entry.message;
    return m.find("Unable to find a geoBuffer") != std::string::npos || m.find("LVLD: ERROR") != std::string::npos ||
           m.find("Exception in") != std::string::npos || m.find("was not loaded") != std::string::npos;
}

// Every level in turn from the ready menu, the way a player enters it once it is unlocked: a
// few seconds of play with the autopilot, then back to the menu. The app starts once for all.
class EveryWorldTest : public ::testing::TestWithParam<int32_t> {
protected:
    static void SetUpTestSuite() {
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        game::CryptoUtils::Initialize();
        HeadlessRun::PrepareProcess();
        // What buying each level with keys leaves in the store.
        for (int32_t level = 1; level <= game::LoginDataModule::kLevelCount; ++level) {
            game::UnlockDataModule::SetLockState(level, game::UnlockDataModule::eLockState::UNLOCK);
        }
        run = std::make_unique<HeadlessRun>(HeadlessRun::Options{});
        booted = run->Boot();
    }
    static void TearDownTestSuite() {
        run.reset();
        game::EventDispatcher& events = game::Singleton<game::EventDispatcher>::GetInstance();
        for (const int32_t id : std::vector<int32_t>(events.Keys().begin(), events.Keys().end())) {
            events.Remove(id);
        }
        auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
        for (const std::string& name : std::vector<std::string>(modules.Keys().begin(), modules.Keys().end())) {
            modules.Remove(name);
        }
        auto& states = game::Singleton<game::ModuleRegistrar>::GetInstance();
        for (const std::string& name : std::vector<std::string>(states.Keys().begin(), states.Keys().end())) {
            states.Remove(name);
        }
        engine::Engine::Reset();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    static bool InMenu() {
        const game::MenuController* menu = game::MenuController::Current();
        return menu != nullptr && menu->m_gameType == game::MenuController::GameType::Ready;
    }
    // The world's own content: its Level bucket and its pool list.
    static std::string MissingContent(int32_t level) {
        const std::string bucket = game::LevelLoader::BucketPath(level, game::SegmentTracker::SegmentType::Level);
        const std::string pools = "BufferInfo/geoBuffer" + std::to_string(level);
        std::string missing;
        for (const std::string& path : {bucket, pools}) {
            if (engine::Resources::Load<engine::TextAsset>(path) == nullptr) {
                missing += missing.empty() ? path : ", " + path;
            }
        }
        return missing;
    }

    static inline std::shared_ptr<engine::MemoryStore> store;
    static inline std::unique_ptr<HeadlessRun> run;
    static inline bool booted = false;
};

TEST_P(EveryWorldTest, AStretchOfTheLevelIsBuiltAndPlayedWithTheBallAliveAndMoving) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    const int32_t level = GetParam();
    if (const std::string missing = MissingContent(level); !missing.empty()) {
        GTEST_SKIP() << "world " << level << " ships no " << missing << " yet";
    }
    std::vector<std::string> faults;
    const engine::Debug::Sink previous = engine::Debug::GetSink();
    engine::Debug::SetSink([&faults](const engine::LogEntry& entry) {
        if (IsContentFault(entry)) {
            faults.push_back(entry.message);
        }
    });
    game::GameLog::m_enabled = true;  // the pools' warnings are game log lines

    run->SetLevel(level);
    run->ResetResult();
    run->SetPilotActive(true);
    run->Launch();
    run->StepUntil([] { return GameManager::GameStarted; }, 600);
    const bool started = GameManager::GameStarted && game::GameManagerState::WorldNum == level;
    const int32_t startRow = GameManager::BallRowNum();
    run->StepUntil([] { return GameManager::GameOver; }, static_cast<int32_t>(kStretchSeconds * 60.0f));
    const int32_t row = GameManager::BallRowNum();
    const int32_t builtTo = game::GameManagerState::TileBoard.GetEndRow();
    const bool over = GameManager::GameOver;

    game::GameLog::m_enabled = false;
    engine::Debug::SetSink(previous);
    EXPECT_TRUE(started) << "world " << level;
    EXPECT_FALSE(over) << "world " << level << ": the ball died on row " << row;
    EXPECT_GE(row - startRow, 10) << "world " << level << ": the ball is not moving";
    EXPECT_GT(builtTo, row + 10) << "world " << level << ": no rows built ahead of the ball";
    EXPECT_TRUE(faults.empty()) << "world " << level << ": " << (faults.empty() ? "" : faults.front());

    // Paused, then left: back at the ready menu for the next world.
    run->SetPilotActive(false);
    if (over) {
        game::ViewCalls::CloseAllViews();  // the result flow's pages
    } else {
        run->PressEscape();
    }
    run->PressEscape();
    run->StepUntil(InMenu, 600);
    ASSERT_TRUE(InMenu()) << "world " << level << ": the level was not left";
}

INSTANTIATE_TEST_SUITE_P(World, EveryWorldTest, ::testing::Range(1, game::LoginDataModule::kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int32_t>& info) { return std::to_string(info.param); });

}  // namespace
