/*
 * Prepares what the revive tests stand on: a player with ten balls and no hearts, and a registry
 * in which the five revive pages are real and four neighbouring pages are stubs. SetUp brings the
 * shared statics to a known state and registers the data modules before the pages. Die then stages
 * a death, the test opens a page and taps, and Restart tells what that page asked of the run.
 * Events the fixture listens to collect in `posted` and `closed`. Much of this state is static and
 * outlives a test, so TearDown undoes it piece by piece.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ball/props/PropUtil.h"
#include "content/CloudConfig.h"
#include "engine/device/AdMediation.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "framework/DataModuleManager.h"
#include "framework/EventMessage.h"
#include "level/WorldProgressStore.h"
#include "level/objects/FinishManager.h"
#include "persistence/PlayerDataModule.h"
#include "platform/ADUtils.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "run/ArchivingController.h"
#include "run/BackKey.h"
#include "run/GameManager.h"
#include "run/InSituResurrectionDataModule.h"
#include "run/RunExternals.h"
#include "run/RunState.h"
#include "ui/framework/CommonPagesFixture.h"
#include "ui/framework/DialogViewModule.h"
#include "pages/ingame/ArchivePointResurrectionViewModule.h"
#include "pages/ingame/ArchivingPopViewModule.h"
#include "pages/ingame/InSituResurrectionViewModule.h"
#include "pages/ingame/PurchaseSuperHeartViewModule.h"
#include "pages/ingame/ResumeProgressViewModule.h"

namespace uitest {

// A page of another area, as an empty object: it only opens and closes.
class StubView : public game::IViewModule {
public:
    explicit StubView(std::string name) : name_(std::move(name)) {}
    std::string GetName() const override { return name_; }
    void SubscribeEvents(game::EventDispatcher& /*dispatcher*/) override {}
    void HandleEvent(const game::EventMessage& /*message*/) override {}
    engine::GameObject* OnCreate() override { return engine::GameObject::Create(name_); }
    void OnOpen() override { ++opens; }
    void OnClose() override {}
    // Counts the openings over the stub's life; closing does not lower it, so a test compares it
    // with an earlier reading.
    int32_t opens = 0;

private:
    std::string name_;
};

// The revive chain's pages registered over the common pages, a fresh store, a failed run of
// level 3 at a simulated time, and the restarts the pages ask of the run recorded in `restarts`.
class ReviveFixture : public CommonPagesFixture, public game::IEventHandler {
protected:
    static constexpr const char* kCheckpoint = "ArchivePointResurrectionViewModule";
    static constexpr const char* kInSitu = "InSituResurrectionViewModule";
    static constexpr const char* kOffer = "PurchaseSuperHeartViewModule";
    static constexpr const char* kPop = "ArchivingPopViewModule";
    static constexpr const char* kResume = "ResumeProgressViewModule";
    // SetUp registers and TearDown removes over this same list, so a name added here is handled at
    // both ends.
    static constexpr std::array<const char*, 4> kStubs{"ResultNormalViewModule", "BuyDiamondViewModule",
                                                       "BuyDiamondSuccessViewModule", "ClimbTowerViewModule"};
    // With the zero local offset set in SetUp, local time and UTC agree, so day and hour results
    // do not depend on the time zone of the machine.
    static inline const engine::DateTime kNow{2026, 5, 4, 10, 0, 0, engine::DateTimeKind::Utc};

    void SetUp() override {
        // The store and the clock go in before the base SetUp, so whatever it reads or stamps
        // meets an empty store and the fixed time.
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        engine::Clock::SetNowForTests(kNow);
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan(0));
        CommonPagesFixture::SetUp();
        game::PropUtil::ResetForTests();
        game::GameManager::ResetForTests();
        game::RunExternals::ResetForTests();
        game::ArchivePointResurrectionDataModule::ResetForTests();
        game::InSituResurrectionDataModule::ResetForTests();
        game::ADUtils::ResetForTests();
        engine::AdMediation::ResetForTests();
        game::CloudConfig::ResetForTests();
        game::DialogYesViewModule::OnHomePageOpened();
        // The same level number as the controller that Die builds, so the run and its checkpoints
        // speak of one level.
        game::GameManager::SetWorldNum(3, false);
        game::GameManager::reclaimPools = [](bool) {};  // no track to take back
        // The fixture keeps its own pointer to each data module because TearDown needs the address
        // to take its listeners off.
        checkpointData = std::make_shared<game::ArchivePointResurrectionDataModule>();
        modules().RegisterModule(checkpointData);
        inSituData = std::make_shared<game::InSituResurrectionDataModule>();
        modules().RegisterModule(inSituData);
        Register(std::make_shared<game::ArchivingPopViewModule>());
        Register(std::make_shared<game::ArchivePointResurrectionViewModule>());
        Register(std::make_shared<game::InSituResurrectionViewModule>());
        Register(std::make_shared<game::PurchaseSuperHeartViewModule>());
        Register(std::make_shared<game::ResumeProgressViewModule>());
        game::PurchaseSuperHeartViewModule::InstallBackKey();
        for (const char* name : kStubs) {
            Register(std::make_shared<StubView>(name));
        }
        for (auto id : kWatched) {
            events().AddListener(id, this);
        }
        // With both kinds of heart at zero no priced revive can be paid, so a test that wants one
        // grants hearts first. Ten balls are a base on which a life given back shows as eleven.
        game::PropUtil::Set_Fuhuo(0);
        game::PropUtil::Set_SuperHeart(0);
        game::PropUtil::Set_Ball(10);
    }
    void TearDown() override {
        views->CloseAllViews();  // a page left open would read as open in the next test
        for (auto id : kWatched) {
            events().RemoveListener(id, this);
        }
        // The dispatcher is a singleton that outlives the fixture, so subscriptions go before
        // their objects are destroyed. The loop does not ask which page took which id and so
        // counts on RemoveListener accepting a pair that was not added: a StubView subscribes to
        // nothing.
        for (const auto& view : registered) {
            for (auto id : {game::LocalMessageType::CC_CLOSE_PURCHASE_SUPER_HEART_UI,
                            game::LocalMessageType::CC_CHANGE_TIME_FORWARD, game::LocalMessageType::CC_REFRESH_TIME,
                            game::LocalMessageType::CC_CHANGE_LEVEL_BUYOFF}) {
                events().RemoveListener(id, view.get());
            }
        }
        for (auto id : {game::LocalMessageType::CC_LAST_MAX_SCORE, game::LocalMessageType::CC_ENTER_LEVEL}) {
            events().RemoveListener(id, checkpointData.get());
        }
        for (auto id : {game::LocalMessageType::CC_ENTER_LEVEL, game::LocalMessageType::CC_PROP_REFRESH,
                        game::LocalMessageType::CC_CHANGE_TIME_FORWARD}) {
            events().RemoveListener(id, inSituData.get());
        }
        modules().Remove("ArchivePointResurrectionDataModule");
        modules().Remove("InSituResurrectionDataModule");
        for (const char* name : {kPop, kCheckpoint, kInSitu, kOffer, kResume}) {
            views->Remove(name);
        }
        for (const char* name : kStubs) {
            views->Remove(name);
        }
        // The controller of the last Die sits in a static, so destroying the fixture would not
        // free it or the checkpoint it holds.
        game::GameManager::m_archivingController.reset();
        game::GameManager::reclaimPools = nullptr;
        game::BackKey::PurchaseSuperHeartCloseAndContinue = nullptr;
        game::InSituResurrectionViewModule::ResultPagesShown = nullptr;
        game::ResumeProgressViewModule::SyncUserData = nullptr;
        CommonPagesFixture::TearDown();
        game::CloudConfig::ResetForTests();
        game::ADUtils::ResetForTests();
        engine::AdMediation::ResetForTests();
        game::ArchivePointResurrectionDataModule::ResetForTests();
        game::InSituResurrectionDataModule::ResetForTests();
        game::RunExternals::ResetForTests();
        game::GameManager::ResetForTests();
        game::PropUtil::ResetForTests();
        // The store and the clock are withdrawn last, so anything written or stamped during the
        // teardown above still lands in the memory store and at test time.
        engine::PlayerPrefs::SetBackend(nullptr);
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Clock::SetLocalOffsetForTests(std::nullopt);
    }

    // Ids are kept in order of arrival. CC_CLOSE_VIEW is read as a string without a check of its
    // payload type, so whoever posts it has to send one.
    void HandleEvent(const game::EventMessage& message) override {
        posted.push_back(message.id);
        if (message.id == static_cast<int32_t>(game::LocalMessageType::CC_CLOSE_VIEW)) {
            closed.push_back(message.PayloadAs<std::string>());
        }
    }
    static game::EventDispatcher& events() { return game::Singleton<game::EventDispatcher>::GetInstance(); }
    static game::DataModuleManager& modules() { return game::Singleton<game::DataModuleManager>::GetInstance(); }
    // SetUp subscribes and TearDown unsubscribes over this one list; Posted knows nothing of an id
    // that is missing from it.
    static constexpr std::array kWatched{game::LocalMessageType::CC_OPEN_RETAIN_VIEW,
                                         game::LocalMessageType::CC_CLOSE_PURCHASE_SUPER_HEART_UI,
                                         game::LocalMessageType::CC_CLOSE_VIEW,
                                         game::LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER};
    // Answers for the whole test, not since the last death: Die does not empty `posted`.
    bool Posted(game::LocalMessageType id) const {
        return std::find(posted.begin(), posted.end(), static_cast<int32_t>(id)) != posted.end();
    }

    bool IsOpen(const std::string& name) const { return views->IsViewOpen(name); }

    // A failed run at `percent`, past a checkpoint at `checkpoint` (0..1; negative: none), with an
    // in-place snapshot when asked.
    void Die(int32_t percent, float checkpoint, bool inPlaceSnapshot = true) {
        game::FinishManager::ResetForTests();
        game::FinishManager::SetStartingDistance(1000.0f);
        // The argument is the distance left of the 1000 set above. For 45 percent it is 55 * 10 -
        // 0.5 = 549.5, so 450.5 lie behind, or 45.05 percent; the extra half unit keeps a float
        // error from turning the whole number into 44.
        game::FinishManager::WorldProgress(static_cast<float>(100 - percent) * 10.0f - 0.5f);
        game::FinishManager::OnDeath();
        auto controller = std::make_unique<game::ArchivingController>(3);
        if (checkpoint >= 0.0f) {
            // The hook is static, so it is set just for the span of Reach and cleared straight
            // after; a controller made later does not pick up this checkpoint's progress.
            game::ArchivingController::figures = [checkpoint] {
                game::ArchivingController::RunFigures run;
                run.progress = checkpoint;
                return run;
            };
            // An empty record stands for the checkpoint ahead. It has to be there before Reach,
            // which makes it the reached one.
            controller->m_nextArchivingData = game::ArchivingData{};
            controller->Reach();
            game::ArchivingController::figures = nullptr;
        }
        if (inPlaceSnapshot) {
            controller->CreateInSituData();
        }
        // Replaces the controller of the previous death together with its checkpoint and snapshot.
        // The revive counts live in the data modules and are left alone, which lets prices rise
        // from one Die to the next.
        game::GameManager::m_archivingController = std::move(controller);
        // Both go back to their idle values, so Restart says None until a page asks for a restart
        // again.
        game::RunState::archivingType = game::EArchivingType::None;
        game::GameManager::restartInPlace = false;
    }
    // What the run was asked to restart from since the last death: None when nothing.
    game::EArchivingType Restart() const {
        // The flag decides first, so a type that is already set while the animation still runs
        // reads as None.
        return game::GameManager::restartInPlace ? game::RunState::archivingType : game::EArchivingType::None;
    }
    std::string Shown(const char* view, const std::string& path) const { return LabelText(view, path); }
    bool Visible(const char* view, const std::string& path) const { return harness->IsShown(PathOf(view, path)); }

    // Shared with engine::PlayerPrefs, so a test can look through it at what the pages saved.
    std::shared_ptr<engine::MemoryStore> store;
    engine::LogCapture log;
    std::shared_ptr<game::ArchivePointResurrectionDataModule> checkpointData;
    std::shared_ptr<game::InSituResurrectionDataModule> inSituData;
    std::vector<int32_t> posted;
    std::vector<std::string> closed;
};

}  // namespace uitest
