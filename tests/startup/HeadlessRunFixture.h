#pragma once
// The executable's main loop over the shipped data, shared by the tests of the shell and of
// every world.
#include <gtest/gtest.h>

#include "startup/HeadlessRun.h"

#include <algorithm>
#include <memory>

#include "diagnostics/FPSManager.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/RoutineSlots.h"
#include "level/GameManagerState.h"
#include "level/UnlockDataModule.h"
#include "level/objects/FinishManager.h"
#include "persistence/CryptoUtils.h"
#include "persistence/EncodeConfig.h"
#include "persistence/SafePrefs.h"
#include "render/materials/MaterialManager.h"
#include "run/GameManager.h"
#include "run/MenuController.h"
#include "run/MusicPlayer.h"
#include "run/RunExternals.h"
#include "startup/GameLaunger.h"
#include "startup/LayerHooks.h"
#include "startup/ModuleRegistrar.h"
#include "startup/ShellWiring.h"

namespace startup_tests {

using game::GameManager;
using game::HeadlessRun;
using game::MenuController;

// The executable's main loop over the shipped data and an in-memory store. The app starts once
// per process, as the executable does; the tests run in order over that one app and each
// returns to the ready menu.
class HeadlessRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        game::CryptoUtils::Initialize();
        HeadlessRun::PrepareProcess();
        run = std::make_unique<HeadlessRun>(HeadlessRun::Options{});
        // Values a start-up must clear (its drop-frame step), not merely find at zero.
        game::VSyncSettings::dropFrameTimer = 1.5f;
        game::VSyncSettings::dropFrameInterval = 0.5f;
        booted = run->Boot();
        bootResult = run->result();
    }
    // The app registered every module once; later tests of this process register their own,
    // so no listener of the app's modules may stay behind.
    static void TearDownTestSuite() {
        run.reset();
        game::EventDispatcher& events = game::Singleton<game::EventDispatcher>::GetInstance();
        for (const int32_t id : std::vector<int32_t>(events.Keys().begin(), events.Keys().end())) {
            events.Remove(id);
        }
        auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
        for (const std::string& name :
             std::vector<std::string>(modules.Keys().begin(), modules.Keys().end())) {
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
        return game::Singleton<game::ModuleRegistrar>::GetInstance().IsCurrentState("MenuState") &&
               MenuController::Current() != nullptr &&
               MenuController::Current()->m_gameType == MenuController::GameType::Ready;
    }
    static bool InGame() {
        return game::Singleton<game::ModuleRegistrar>::GetInstance().IsCurrentState("GameState");
    }
    // The launched level is set up: the run's flags hold the last run's values until then.
    static bool LevelSetUp() { return Opened("MainViewModule") && GameManager::runReady; }
    static bool Opened(const std::string& page) {
        const auto& pages = run->result().pagesOpened;
        return std::find(pages.begin(), pages.end(), page) != pages.end();
    }
    // Launched from the menu, up to the pre-game prompt; the pilot holds still.
    static void LaunchToPrompt() {
        run->SetPilotActive(false);
        run->ResetResult();
        run->Launch();
        run->StepUntil([] { return LevelSetUp() && GameManager::backKeyEnabled; }, 600);
    }
    static void BackToMenu() { run->StepUntil(InMenu, 600); }
    // The result pages a finished run leaves open, closed, then the back key to the ready menu.
    static void LeaveResultPagesToMenu() {
        game::RunExternals::CloseView("ReceiveUnlockLevelFragViewModule");
        game::RunExternals::CloseView("ResultDoubleRewardViewModule");
        game::RunExternals::CloseView("ResultNormalViewModule");
        run->PressEscape();
        BackToMenu();
    }
    // The level entered with the pilot on, as a player who bought it enters it, up to the first
    // press; then left by the back key (pause, leave) for the ready menu.
    static void PlayLevel(int32_t level) {
        game::UnlockDataModule::SetLockState(level, game::UnlockDataModule::eLockState::UNLOCK);
        run->SetLevel(level);
        run->ResetResult();
        run->SetPilotActive(true);
        run->Launch();
        run->StepUntil(
            [level] {
                return LevelSetUp() && game::GameManagerState::WorldNum == level && GameManager::GameStarted;
            },
            900);
    }
    static void LeaveLevel() {
        run->SetPilotActive(false);
        run->PressEscape();
        run->PressEscape();
        BackToMenu();
        run->SetLevel(1);
        run->LiftPilot();  // a finger held over would turn the next page tap into a move
    }

    static inline std::shared_ptr<engine::MemoryStore> store;
    static inline std::unique_ptr<HeadlessRun> run;
    static inline bool booted = false;
    static inline HeadlessRun::Result bootResult;  // as the start-up left it, before any test
};

}  // namespace startup_tests
