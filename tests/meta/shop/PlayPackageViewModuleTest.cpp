/*
 * Opens the play package page in the shared page harness and checks what it shows and how it can
 * be left. The quit button closes it, while the back key keeps it open and brings up
 * ClimbTowerViewModule as well. Opening also writes a show-once mark to the store, and the price
 * label comes from a stored preference with a built-in fallback. Both can be seen because the base
 * fixture starts each test with a fresh in-memory store.
 */
#include "meta/shop/PlayPackageViewModule.h"

#include <gtest/gtest.h>

#include "ShopPagesFixture.h"
#include "engine/scene/Input.h"
#include "meta/events/ClimbTowerViewModule.h"
#include "persistence/EncodeConfig.h"
#include "run/BackKey.h"
#include "run/GameManager.h"

namespace game {
namespace {

constexpr const char* kPage = "PlayPackageViewModule";

class PlayPackageViewModuleTest : public ShopPagesFixture {
protected:
    void SetUp() override {
        ShopPagesFixture::SetUp();
        // The base set-up has to run first: it installs the store, the clock and the common pages
        // before this view is registered.
        AddView<PlayPackageViewModule>();
    }
};

TEST_F(PlayPackageViewModuleTest, ShowsItsTextsAndThePackagesPrice) {
    harness->Open(kPage);
    EXPECT_EQ(LabelText(kPage, "title"), Text(393));
    EXPECT_EQ(LabelText(kPage, "title_sub"), Text(394));
    EXPECT_EQ(LabelText(kPage, "label_unlimited_heart"), Text(386));
    EXPECT_EQ(LabelText(kPage, "label_unlimited_ball"), Text(289));
    EXPECT_EQ(LabelText(kPage, "label_no_ad"), Text(290));
    EXPECT_EQ(LabelText(kPage, "label_value"), Text(395));
    EXPECT_EQ(LabelText(kPage, "btn_quit"), Text(110));
    EXPECT_EQ(LabelText(kPage, "btn_buy/btn_text"), "$2.99");
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_PLAY_PACKAGE_SHOW_ONCE, ""), "1");
}

TEST_F(PlayPackageViewModuleTest, AnEmptyStorePriceShowsEmpty) {
    // A stored empty price counts as a price: the label stays empty and does not fall back to the
    // $2.99 shown when the key is missing.
    engine::PlayerPrefs::SetString("com.pelmarin.palypack_price", "");
    harness->Open(kPage);
    EXPECT_EQ(LabelText(kPage, "btn_buy/btn_text"), "");
}

TEST_F(PlayPackageViewModuleTest, BuyingChangesNothingAndQuitClosesThePageForTheRegistryToo) {
    harness->Open(kPage);
    // Opened twice on purpose: a single tap on quit must still close the page.
    harness->Open(kPage);
    TapOn(kPage, "btn_buy");
    EXPECT_TRUE(views->IsViewOpen(kPage));
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_PLAY_PACKAGE_LOCAL_DATA, ""), "")
        << "no purchase starts";
    TapOn(kPage, "btn_quit");
    EXPECT_FALSE(views->IsViewOpen(kPage)) << "the back key no longer finds it open";
    EXPECT_EQ(views->GetViewObject(kPage), nullptr);
}

TEST_F(PlayPackageViewModuleTest, TheBackKeyKeepsThePageAndAsksToStayInThePackageMode) {
    // The back key opens this view by name, so it has to be registered beforehand.
    AddView<ClimbTowerViewModule>();
    GameManager::backKeyEnabled = true;
    harness->Open(kPage);
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    // The step makes the key press current, and the handler then runs within that same frame,
    // before the key is released.
    harness->Step();
    BackKey::HandleBackKey();  // the game manager's step in that frame
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    harness->Step();
    // These settings are static and outlive the test, so they are reset before the checks; the
    // ASSERT below could otherwise return early and leave them set.
    GameManager::ResetForTests();
    engine::Input::ResetForTests();
    EXPECT_TRUE(views->IsViewOpen(kPage));
    EXPECT_EQ(LabelText(kPage, "title"), Text(393));
    ASSERT_TRUE(views->IsViewOpen("ClimbTowerViewModule"));
    EXPECT_EQ(LabelText("ClimbTowerViewModule", "title"), Text(396));
    EXPECT_FALSE(Object("ClimbTowerViewModule", "health_row")->activeSelf()) << "no tower health after the package";
}

}  // namespace
}  // namespace game
