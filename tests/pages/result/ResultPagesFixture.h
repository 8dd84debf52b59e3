/*
 * The setup builds on the base result fixture: data module first, then the clock type, the placed
 * pool object and the four views, and last the hooks and the event log. Teardown takes the log and
 * the views off the shared dispatcher and clears the static callbacks before the base fixture
 * ends, because all of these outlive a single test. A derived test posts events by id and counts
 * in the log what came back.
 */
#pragma once
// The pages after the result over the result fixture: the welfare rules and popup, the continue
// countdown on its pool object, the double reward and the level result pages, registered as the
// start-up registers them, with the result pages' hooks installed and the posted events noted.
#include <memory>
#include <vector>

#include "ResultFixture.h"
#include "engine/scene/Application.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/IEventHandler.h"
#include "run/BackKey.h"
#include "run/LivesManager.h"
#include "pages/ingame/ClockUtils.h"
#include "pages/result/ResultCountDownViewModule.h"
#include "pages/result/ResultDoubleRewardViewModule.h"
#include "pages/result/ResultHooks.h"
#include "pages/result/ResultLevelViewModule.h"
#include "pages/result/ResultWelfareDataModule.h"
#include "pages/result/ResultWelfareViewModule.h"

namespace resulttest {

// Notes the ids of the events it listens to, in order.
class EventLog final : public game::IEventHandler {
public:
    // Keeps the id alone, so a test that needs a message's payload must listen with a handler of
    // its own.
    void HandleEvent(const game::EventMessage& message) override { ids.push_back(message.id); }
    // With ids 10, 53, 10 noted, Count(10) gives 2; an id that was not seen gives 0.
    int32_t Count(int32_t id) const {
        int32_t n = 0;
        for (int32_t seen : ids) {
            n += seen == id ? 1 : 0;
        }
        return n;
    }
    std::vector<int32_t> ids;
};

class ResultPagesFixture : public ResultFixture {
public:
    // Setup and teardown both walk this list, so an id added here is subscribed and unsubscribed
    // together.
    static constexpr int32_t kLogged[] = {10, 19, 38, 53, 61, 67};

    void SetUp() override {
        ResultFixture::SetUp();
        engine::AdMediation::Initialize();
        welfareData = std::make_shared<game::ResultWelfareDataModule>();
        game::Singleton<game::DataModuleManager>::GetInstance().RegisterModule(welfareData);
        game::ClockUtils::RegisterType();  // the lives clock on the page's child "clock"
        pool->m_ResultCountDownViewModule = Place("m_ResultCountDownViewModule");
        welfare = std::make_shared<game::ResultWelfareViewModule>();
        doubleReward = std::make_shared<game::ResultDoubleRewardViewModule>();
        countDown = std::make_shared<game::ResultCountDownViewModule>();
        level = std::make_shared<game::ResultLevelViewModule>();
        for (auto view : std::vector<std::shared_ptr<game::IViewModule>>{welfare, doubleReward, countDown, level}) {
            Register(view);
        }
        game::InstallResultHooks();
        for (int32_t id : kLogged) {
            Events().AddListener(id, &log);
        }
    }
    void TearDown() override {
        for (int32_t id : kLogged) {
            Events().RemoveListener(id, &log);
        }
        // The dispatcher is handed raw pointers, so the views leave it while the shared pointers
        // still own them.
        for (game::IEventHandler* handler : std::vector<game::IEventHandler*>{welfare.get(), doubleReward.get(),
                                                                            countDown.get(), level.get()}) {
            for (int32_t id : {0, 11, 12, 13, 19, 53, 59, 60, 61, 63, 74}) {
                Events().RemoveListener(id, handler);
                Events().RemoveListener(id, handler);
            }
        }
        game::Singleton<game::DataModuleManager>::GetInstance().Remove("ResultWelfareDataModule");
        // The callbacks are static: one left set here would still be in place for the next test.
        game::BackKey::GrantDoubleReward = nullptr;
        game::BackKey::ResultViewOpen = nullptr;
        game::ResultDoubleRewardViewModule::RateGame = nullptr;
        game::LivesManager::ResetForTests();
        // Reachability is process-wide too, so a test that went offline must not leave the next
        // one offline.
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ResultFixture::TearDown();
    }

    static game::EventDispatcher& Events() { return game::Singleton<game::EventDispatcher>::GetInstance(); }
    static void Post(int32_t id) { Events().Dispatch(game::EventMessage(id)); }
    std::string P(const char* view, const std::string& path) const { return PathOf(view, path); }

    std::shared_ptr<game::ResultWelfareDataModule> welfareData;
    std::shared_ptr<game::ResultWelfareViewModule> welfare;
    std::shared_ptr<game::ResultDoubleRewardViewModule> doubleReward;
    std::shared_ptr<game::ResultCountDownViewModule> countDown;
    std::shared_ptr<game::ResultLevelViewModule> level;
    EventLog log;
};

}  // namespace resulttest
