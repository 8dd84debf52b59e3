#include "meta/events/ClimbingTowerViewModule.h"

#include <gtest/gtest.h>

#include "TowerTestSupport.h"
#include "engine/scene/Transform.h"
#include "framework/AppStateMachine.h"
#include "framework/TemplateLinks.h"
#include "meta/events/ClimbingTowerMono.h"
#include "meta/shop/ShopPagesFixture.h"
#include "run/GameManager.h"
#include "run/RunExternals.h"
#include "support/pages/StandInPage.h"

namespace game {
namespace {

using EPhase = ClimbingTowerDataModule::EPhase;
constexpr const char* kPage = "ClimbingTowerViewModule";

class NamedState : public AppState {
public:
    explicit NamedState(std::string name) : name_(std::move(name)) {}
    void Enter() override {}
    void Exit() override {}
    std::string GetName() const override { return name_; }

private:
    std::string name_;
};

// The tower page over the reward popup's stand-in, while a floor's reward fills its mask.
class ClimbingTowerTopRewardTest : public ShopPagesFixture {
protected:
    void SetUp() override {
        ShopPagesFixture::SetUp();
        engine::PlayerPrefs::SetBackend(std::make_shared<towertest::TransactionStore>());
        TemplateLinks::RegisterType();
        ClimbingTowerMono::RegisterType();
        ClimbingTowerDataModule::ResetForTests();
        tower = AddModule<ClimbingTowerDataModule>();
        view = AddView<ClimbingTowerViewModule>();
        reward = std::make_shared<StandInPage>("LevelRewardViewModule");
        Register(reward);
        states.RegisterState(std::make_shared<NamedState>("MenuState"));
        states.RegisterState(std::make_shared<NamedState>("GameState"));
        states.ChangeState("MenuState");
        RunExternals::GetStateMachine = [this] { return &states; };
        Listen(LocalMessageType::CC_GAME_ESC);
    }
    void TearDown() override {
        RunExternals::GetStateMachine = nullptr;
        ClimbingTowerViewModule::ResetForTests();
        ClimbingTowerDataModule::ResetForTests();
        GameManager::StoreWorldNum(1);
        ShopPagesFixture::TearDown();
    }
    bool Active(const std::string& part) const {
        engine::GameObject* go = Object(kPage, part);
        return go != nullptr && go->activeSelf();
    }

    void Stand(int32_t floor, EPhase phase, int32_t progress) {
        tower->SetCurrentTowerLevel(floor);
        tower->SetTowerPhase(static_cast<int32_t>(phase));
        tower->WriteFloorProgress(progress);
        tower->SetMaskChange(1);
    }

    std::shared_ptr<ClimbingTowerDataModule> tower;
    std::shared_ptr<StandInPage> reward;
    AppStateMachine states;
    std::shared_ptr<ClimbingTowerViewModule> view;
    ClimbingTowerViewModule* page() const { return view.get(); }
};

// The full reward of floor 6 handed over when the mask's fill ends: the page shows the top's
// panel at once, not the health of a floor that is gone.
TEST_F(ClimbingTowerTopRewardTest, TheLastFloorsRewardAfterTheFillShowsTheTopPanel) {
    Stand(6, EPhase::Reward_100, 100);
    harness->Open(kPage);
    EXPECT_TRUE(Active("health_row"));
    EXPECT_EQ(reward->opens, 0);
    harness->Seconds(2.1f);  // the fill, then the reward
    ASSERT_EQ(reward->opens, 1);
    EXPECT_TRUE(tower->IsTowerTopReached());
    EXPECT_FALSE(Active("health_row"));
    EXPECT_FALSE(Active("btn_fill"));
    EXPECT_EQ(LabelText(kPage, "label_explain"), Text(376));
    EXPECT_EQ(Object(kPage, "label_explain")->transform()->localPosition(), engine::Vector3(0.0f, -480.0f, 0.0f));
}

// Closed in a tower run while the fill runs, on the floor just played: the reward still waits,
// so the run is left for the tower rather than going on.
TEST_F(ClimbingTowerTopRewardTest, ClosingInARunWhileARewardWaitsLeavesTheRun) {
    states.ChangeState("GameState");
    PropUtil::Set_health(3);
    Stand(2, EPhase::Reward_50, 60);
    GameManager::StoreWorldNum(4);  // floor 2's level
    ClimbingTowerDataModule::isTowerRun = true;
    harness->Open(kPage);
    harness->Seconds(0.5f);
    ASSERT_TRUE(tower->IsTowerIdle());
    page()->OnCloseClick(nullptr);  // as the back key does
    EXPECT_FALSE(views->IsViewOpen(kPage));
    EXPECT_EQ(posted.Count(LocalMessageType::CC_GAME_ESC), 1);
    EXPECT_EQ(reward->opens, 0);
    harness->Step();
}

}  // namespace
}  // namespace game
