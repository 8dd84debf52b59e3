// What the started game's HUD gets from the start-up: the lives recharge checked at each menu
// load, and the infinite-ball popup's buy.
#include "HeadlessRunFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ClickTargets.h"
#include "ball/props/PropUtil.h"
#include "engine/device/PurchaseService.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Transform.h"
#include "framework/ViewModuleManager.h"
#include "persistence/SafePrefs.h"
#include "run/LivesManager.h"
#include "run/RunTuning.h"

namespace startup_tests {
namespace {

game::ViewModuleManager& Views() {
    return game::Singleton<game::ViewModuleManager>::GetInstance();
}

// A recharge that started two hours before the game's calendar: long done at any interval.
void StartALongRecharge(engine::DateTime now) {
    engine::Clock::SetNowForTests(now - engine::TimeSpan::FromHours(2));
    game::LivesManager::StartLivesRecharging();
    engine::Clock::SetNowForTests(std::nullopt);
}

// A recharge still running when a video or a purchase gave lives grants nothing at the next menu
// load, nor in a player's first session; once the lives are gone again, the menu load grants the
// recharge's lives.
TEST_F(HeadlessRunTest, TheMenuLoadGrantsARechargeOnlyToAPlayerOutOfLives) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    const int32_t before = game::LivesManager::LivesLeft();
    const int32_t menuStarts = game::SafePrefs::GetInt("MMIFSESSPLAY", 0);
    game::PropUtil::Set_Ball(0);
    StartALongRecharge(run->CalendarNow());
    game::PropUtil::Set_Ball(3);  // a video's lives
    PlayLevel(1);
    ASSERT_TRUE(GameManager::GameStarted);
    LeaveLevel();
    EXPECT_LE(game::LivesManager::LivesLeft(), 3);

    PlayLevel(1);
    ASSERT_TRUE(GameManager::GameStarted);
    game::PropUtil::Set_Ball(0);
    game::SafePrefs::SetInt("MMIFSESSPLAY", 0);  // as in the first session
    LeaveLevel();
    EXPECT_EQ(game::LivesManager::LivesLeft(), 0);
    game::SafePrefs::SetInt("MMIFSESSPLAY", menuStarts);
    game::PropUtil::Set_Ball(3);

    PlayLevel(1);
    ASSERT_TRUE(GameManager::GameStarted);
    game::PropUtil::Set_Ball(0);  // the last life lost in the run
    LeaveLevel();
    EXPECT_EQ(game::LivesManager::LivesLeft(), game::RunTuning::LivesPerRecharge);
    game::PropUtil::Set_Ball(before);
}

// The popup's buy asks the store for the unlimited balls under the busy overlay; a failed answer
// leaves the player as they were.
TEST_F(HeadlessRunTest, TheInfiniteBallPopupsBuyAsksTheStore) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    constexpr const char* kPopup = "PurchaseInfiniteBallViewModule";
    const size_t asked = engine::PurchaseService::Requests().size();
    engine::PurchaseService::ScriptNext(engine::PurchaseService::Answer::Failure);
    run->ResetResult();
    Views().OpenView(kPopup);
    run->StepUntil([] { return false; }, 30);
    engine::GameObject* page = Views().GetViewObject(kPopup);
    ASSERT_NE(page, nullptr);
    engine::GameObject* buy = nullptr;
    for (engine::Transform* node : page->transform()->Walk(false)) {
        if (node->gameObject()->name == "btn") {
            buy = node->gameObject();
        }
    }
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(run->TapObject(TapPath(page, buy)));
    run->StepUntil([] { return false; }, 30);
    engine::PurchaseService::Flush();
    run->StepUntil([] { return false; }, 10);
    const std::vector<std::string> requests = engine::PurchaseService::Requests();
    EXPECT_EQ(std::vector<std::string>(requests.begin() + static_cast<std::ptrdiff_t>(std::min(asked, requests.size())), requests.end()),
              std::vector<std::string>{"com.pelmarin.ballinfinitenew"});
    EXPECT_TRUE(Opened("ProcessingViewModule"));
    EXPECT_FALSE(Views().IsViewOpen("ProcessingViewModule"));
    Views().CloseView(kPopup);
    run->StepUntil([] { return false; }, 10);
    EXPECT_TRUE(InMenu());
}

}  // namespace
}  // namespace startup_tests
