#include "run/BackKey.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "run/GameManager.h"
#include "run/InSituResurrectionDataModule.h"
#include "run/RunExternals.h"
#include "support/StoreFixture.h"

namespace {

using game::BackKey;
using game::GameManager;
using game::LocalMessageType;

// Pages by name in a set, the events the rules post in a list.
class BackKeyTest : public StoreFixture, public game::IEventHandler {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        GameManager::ResetForTests();
        game::RunExternals::ResetForTests();
        game::ArchivePointResurrectionDataModule::ResetForTests();
        game::InSituResurrectionDataModule::ResetForTests();
        game::RunExternals::OpenViewHook = [this](std::string_view name) { open.insert(std::string(name)); };
        game::RunExternals::CloseViewHook = [this](std::string_view name) { open.erase(std::string(name)); };
        game::RunExternals::IsViewOpenHook = [this](std::string_view name) { return open.contains(std::string(name)); };
        for (auto id : kWatched) {
            events().AddListener(id, this);
        }
        GameManager::backKeyEnabled = true;
        // The result data's answer, over the pages this test opens.
        BackKey::ResultViewOpen = [this] {
            return open.contains("ResultNormalViewModule") || open.contains("ResultDoubleRewardViewModule");
        };
    }
    void TearDown() override {
        for (auto id : kWatched) {
            events().RemoveListener(id, this);
        }
        BackKey::ResultViewOpen = nullptr;
        game::RunExternals::ResetForTests();
        GameManager::ResetForTests();
        StoreFixture::TearDown();
    }
    void HandleEvent(const game::EventMessage& message) override { posted.push_back(message.id); }
    static game::EventDispatcher& events() { return game::Singleton<game::EventDispatcher>::GetInstance(); }
    static constexpr std::array kWatched{LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, LocalMessageType::CC_GAME_ESC,
                                         LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN,
                                         LocalMessageType::CC_OPEN_RETAIN_VIEW};
    static constexpr int32_t id(LocalMessageType type) { return static_cast<int32_t>(type); }

    std::set<std::string> open;
    std::vector<int32_t> posted;
};

TEST_F(BackKeyTest, PopupsCloseTopmostFirstAndOverlaysBlock) {
    struct Case {
        std::vector<std::string> pages;
        std::set<std::string> after;
    };
    const std::vector<Case> cases = {
        {{"TopViewModule", "DialogViewModule"}, {"TopViewModule", "DialogViewModule"}},
        {{"ResultLevelViewModule", "ShoppingViewModule"}, {"ResultLevelViewModule", "ShoppingViewModule"}},
        {{"ShoppingViewModule", "DialogViewModule"}, {"DialogViewModule"}},
        {{"DialogYesViewModule", "DialogViewModule"}, {"DialogViewModule"}},
        {{"ArchivingPopViewModule"}, {"ArchivePointResurrectionViewModule"}},
        {{"StartWelfareViewModule"}, {}},
        {{"ShareViewModule", "StartWelfareViewModule"}, {"ShareViewModule", "StartWelfareViewModule"}},
    };
    for (const auto& c : cases) {
        open = std::set<std::string>(c.pages.begin(), c.pages.end());
        BackKey::Apply();
        EXPECT_EQ(open, c.after) << c.pages.front();
    }
    EXPECT_TRUE(posted.empty());
}

TEST_F(BackKeyTest, ReviveOffersActOnlyWhileInteractiveAndEndAtTheNormalResult) {
    open = {"InSituResurrectionViewModule"};
    game::InSituResurrectionDataModule::m_isInteractive = false;
    BackKey::Apply();
    EXPECT_EQ(open, std::set<std::string>{"InSituResurrectionViewModule"});
    game::InSituResurrectionDataModule::m_isInteractive = true;
    BackKey::Apply();  // no checkpoint reached: the normal result
    EXPECT_EQ(open, std::set<std::string>{"ResultNormalViewModule"});

    open = {"ArchivePointResurrectionViewModule"};
    game::ArchivePointResurrectionDataModule::m_isInteractive = false;
    BackKey::Apply();
    EXPECT_EQ(open, std::set<std::string>{"ArchivePointResurrectionViewModule"});
    game::ArchivePointResurrectionDataModule::m_isInteractive = true;
    BackKey::Apply();
    EXPECT_EQ(open, std::set<std::string>{"ResultNormalViewModule"});
}

TEST_F(BackKeyTest, PlayPausesPausedLeavesAndTheGameOverDelayBlocks) {
    GameManager::GameStarted = true;
    BackKey::Apply();
    EXPECT_EQ(posted, std::vector<int32_t>{id(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE)});
    GameManager::GamePaused = true;
    BackKey::Apply();
    EXPECT_EQ(posted.back(), id(LocalMessageType::CC_GAME_ESC));
    posted.clear();

    GameManager::GameOver = true;  // the game-over delay: not yet handed over
    BackKey::Apply();
    EXPECT_TRUE(posted.empty());
    GameManager::endOfRunDone = true;
    open = {"ResultNormalViewModule"};
    BackKey::Apply();
    EXPECT_EQ(posted, (std::vector<int32_t>{id(LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN),
                                            id(LocalMessageType::CC_GAME_ESC)}));
}

// The double reward is granted before the run is left, so leaving by the back key loses it not.
TEST_F(BackKeyTest, TheDoubleRewardIsGrantedBeforeTheRunIsLeft) {
    GameManager::GameOver = true;
    GameManager::endOfRunDone = true;
    open = {"ResultDoubleRewardViewModule"};
    std::vector<std::string> order;
    BackKey::GrantDoubleReward = [&] { order.emplace_back("grant at " + std::to_string(posted.size())); };
    BackKey::Apply();
    BackKey::GrantDoubleReward = nullptr;
    EXPECT_EQ(order, std::vector<std::string>{"grant at 0"});
    EXPECT_EQ(posted, (std::vector<int32_t>{id(LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN),
                                            id(LocalMessageType::CC_GAME_ESC)}));
    open = {"ResultNormalViewModule"};  // on another result page nothing is granted
    BackKey::GrantDoubleReward = [&] { order.emplace_back("again"); };
    BackKey::Apply();
    BackKey::GrantDoubleReward = nullptr;
    EXPECT_EQ(order.size(), 1u);
}

}  // namespace
