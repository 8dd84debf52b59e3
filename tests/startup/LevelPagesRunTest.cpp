// The level pages in the running game: what the start-up leaves them and what the home page
// opens for the level that is unlocked by play.
#include "HeadlessRunFixture.h"

#include "engine/ui/UILabel.h"
#include "level/UnlockDataModule.h"
#include "ball/props/PropUtil.h"
#include "meta/shop/DiamondSpendManager.h"
#include "meta/social/SingleLeaderboardViewModule.h"
#include "engine/scene/Transform.h"
#include "framework/ViewModuleManager.h"

namespace startup_tests {

// Every level-set entry's token product has its price at the spend manager from the start.
TEST_F(HeadlessRunTest, TheSpendManagerKnowsEveryTokenProductOfTheLevelSet) {
    ASSERT_TRUE(InMenu());
    auto& spending = game::Singleton<game::DiamondSpendManager>::GetInstance();
    for (int32_t product = 1; product <= 6; ++product) {
        EXPECT_TRUE(spending.tokenProducts.contains(product)) << product;
    }
    game::PropUtil::Set_Diamond(0);
    int32_t failed = 0;
    spending.SpendDiamondsForTokenProduct(1, [](int32_t) {}, [&failed](int32_t) { ++failed; });
    EXPECT_EQ(failed, 1);  // too few diamonds, and not an unknown product
}

TEST_F(HeadlessRunTest, TheLevelOpenedByPlayShowsItsPopupFromTheHomePage) {
    ASSERT_TRUE(InMenu());
    // The earlier tests' runs counted as entries, and may have unlocked every level; the
    // later tests play level 1 again over what they left.
    constexpr const char* kLockKey = "LockState_Level49";
    struct Restore {
        int32_t entries = GameManager::EnterLevelNum();
        int32_t lock = game::SafePrefs::GetInt(kLockKey, 0);
        ~Restore() {
            run->SetLevel(1);
            GameManager::SetEnterLevelNum(entries);
            game::SafePrefs::SetInt(kLockKey, lock);
        }
    } restore;
    game::UnlockDataModule::SetLockState(49, game::UnlockDataModule::eLockState::ACCUMULATE_BUY);
    ASSERT_EQ(game::UnlockDataModule::GetLockState(49), game::UnlockDataModule::eLockState::ACCUMULATE_BUY);
    GameManager::SetEnterLevelNum(2);
    run->SetLevel(49);
    run->ResetResult();
    run->Launch();
    run->StepFrame();
    EXPECT_FALSE(InGame());
    ASSERT_TRUE(run->openPages().contains("AccumulateUnlockViewModule"));
    engine::GameObject* page =
        game::Singleton<game::ViewModuleManager>::GetInstance().GetViewObject("AccumulateUnlockViewModule");
    ASSERT_NE(page, nullptr);
    engine::Transform* count = page->transform()->Find("label_play_num");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->gameObject()->GetComponent<engine::UILabel>()->text, "2/6");
    run->TapObject("AccumulateUnlockUI/close");  // the popup is gone with the tap
    run->StepFrame();
    EXPECT_FALSE(game::Singleton<game::ViewModuleManager>::GetInstance().IsViewOpen("AccumulateUnlockViewModule"));
    EXPECT_TRUE(InMenu());
    EXPECT_EQ(game::SingleLeaderboardViewModule::CurrentLevel(), 49) << "the level board follows the home page";
}

}  // namespace startup_tests
