#pragma once
// The result pages over the shipped data: an in-memory store, the common pages, the result data
// module and the normal result page registered as the start-up registers them, level 1 as the
// level just played, and the run's page calls recorded.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ball/props/PropUtil.h"
#include "engine/device/AdMediation.h"
#include "engine/runtime/Clock.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/UITouchDriver.h"
#include "framework/DataModuleManager.h"
#include "level/GameManagerState.h"
#include "level/LevelExternals.h"
#include "level/WorldProgressStore.h"
#include "level/tiles/FinishManager.h"
#include "platform/ADUtils.h"
#include "platform/PlayerProfiler.h"
#include "run/ArchivingController.h"
#include "run/GameManager.h"
#include "run/RunExternals.h"
#include "ui/framework/CommonPagesFixture.h"
#include "pages/ingame/GameHud.h"
#include "pages/result/ResultDataModule.h"
#include "pages/result/ResultFlow.h"
#include "pages/result/ResultNeighbours.h"
#include "pages/result/ResultNormalViewModule.h"

namespace resulttest {

class ResultFixture : public uitest::CommonPagesFixture {
public:
    void SetUp() override {
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        CommonPagesFixture::SetUp();
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan(0));
        SetLevel(1);
        game::WorldProgressStore::ResetSessionForTests();
        game::GameHud::ResetForTests();
        game::FinishManager::ResetForTests();
        game::PropUtil::ResetForTests();
        data = std::make_shared<game::ResultDataModule>();
        game::Singleton<game::DataModuleManager>::GetInstance().RegisterModule(data);
        pool->m_ResultNormalViewModule = Place("m_ResultNormalViewModule");
        page = std::make_shared<game::ResultNormalViewModule>();
        Register(page);
        game::RunExternals::OpenViewHook = [this](std::string_view name) {
            opened.emplace_back(name);
            views->OpenView(name);
        };
        engine::AdMediation::SetRewardedVideoReady(true);
        game::DialogYesViewModule::OnHomePageOpened();  // dialogs show at once from here on
        opened.clear();
    }
    void TearDown() override {
        game::EventDispatcher& events = game::Singleton<game::EventDispatcher>::GetInstance();
        for (int32_t id : {12, 11, 13, 53, 59, 63, 19, 66, 68, 73, 80, 81, 82}) {
            events.RemoveListener(id, page.get());
        }
        events.RemoveListener(65, data.get());
        views->CloseAllViews();
        game::Singleton<game::DataModuleManager>::GetInstance().Remove("ResultDataModule");
        game::RunExternals::ResetForTests();
        game::ResultNeighbours::ResetForTests();
        game::ResultFlow::ResetForTests();
        game::ResultDataModule::ResultRewardList = nullptr;
        game::ADUtils::ResetForTests();
        engine::AdMediation::ResetForTests();
        game::LevelExternals::ResetForTests();
        game::GameManager::m_archivingController.reset();
        game::GameManager::m_Archiving_Time = 0;
        game::GameManager::BallThisGame = 0;
        game::GameManager::ShieldThisGame = 0;
        game::GameManager::chosenWorldNum.reset();
        game::GameManagerState::WorldNum = 1;
        game::FinishManager::ResetForTests();
        game::PropUtil::ResetForTests();
        game::PlayerProfiler::ResetForTests();
        CommonPagesFixture::TearDown();
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Clock::SetLocalOffsetForTests(std::nullopt);
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    static void SetLevel(int32_t level) {
        game::GameManager::chosenWorldNum = level;
        game::GameManagerState::WorldNum = level;
    }
    // The run's percent as the finish manager counts it, and the stored last run.
    static void SetRunPercent(int32_t percent) {
        game::FinishManager::ResetForTests();
        game::FinishManager::SetStartingDistance(10000.0f);
        for (float d = 10000.0f; game::FinishManager::ProgressPercentage() < percent && d >= 0.0f; d -= 1.0f) {
            game::FinishManager::WorldProgress(d);
        }
    }
    // The run's end as the game run leaves it before the result flow: the percent stored and
    // the HUD in its end-of-run state.
    void EndRun(int32_t percent) {
        SetRunPercent(percent);
        game::FinishManager::SaveProgress(true);
        game::GameHud::ShowHud();
    }
    void ReachCheckpoint(float progress) {
        game::GameManager::m_archivingController = std::make_unique<game::ArchivingController>(1);
        game::ArchivingController::figures = [progress] {
            return game::ArchivingController::RunFigures{10.0f, progress, 500, 0, 0, 2.5f, false};
        };
        game::GameManager::m_archivingController->Reach();
        game::ArchivingController::figures = nullptr;
    }

    // A player's tap on a button of the recommendation list: while the list's clip region hides
    // it, the list is dragged from the middle of its background towards it through the touch
    // driver (held until the fling dies away), then the button is tapped where it shows.
    // False when the button never came into view, the tap reaching something else.
    bool TapInList(engine::GameObject& button) {
        engine::UICamera& ui = *harness->camera();
        const engine::Vector2 grip = harness->ScreenPoint("sprite_scroll_bg");
        const engine::Ref<engine::GameObject> target(&button);
        bool shown = false;
        for (int32_t tries = 0; target && !shown; ++tries) {
            const engine::Vector2 at = engine::UITouchDriver::ScreenPointOf(button, ui);
            shown = harness->ObjectAt(at) == &button;
            if (shown || tries == 20) {
                harness->TapAt(at);
                break;
            }
            harness->DragAt(grip, {0.0f, std::clamp(grip.y - at.y, -80.0f, 80.0f)}, 6, true);
            harness->Step(10);
            harness->Release();
            harness->Step(30);
        }
        return shown;
    }

    std::shared_ptr<engine::MemoryStore> store;
    std::shared_ptr<game::ResultDataModule> data;
    std::shared_ptr<game::ResultNormalViewModule> page;
    std::vector<std::string> opened;
};

}  // namespace resulttest
