/*
 * Opens the gift page with a chosen collected count, taps its gifts and buttons, and checks what
 * is granted, stored, posted, reported and shown. A take runs from the tap through the stored
 * props and mark to the posted CC_RECEIVE_GIFT and the reward popup, which is registered here
 * beside the page. The store counts its transactions, so a test can tell which writes were made
 * together. Much of the state is global, such as the purchase service, the analytics events and
 * the chosen world, so it is reset around the tests.
 */
#include "meta/events/PresentGiftViewModule.h"

#include <gtest/gtest.h>

#include "../shop/ShopPagesFixture.h"
#include "CollectFixture.h"
#include "engine/device/AnalyticsSink.h"
#include "engine/device/PurchaseService.h"
#include "framework/TemplateLinks.h"
#include "meta/events/PresentGiftMono.h"
#include "meta/events/ReceiveCollectionRewardViewModule.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/SignedStore.h"
#include "meta/shop/ZynPurchaseUtils.h"
#include "run/GameManager.h"
#include "run/LevelLauncher.h"
#include "support/pages/StandInPage.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;
using Gift = PresentGiftViewModule::Gift;

class PresentGiftViewModuleTest : public ShopPagesFixture {
protected:
    static constexpr const char* kView = "PresentGiftViewModule";
    static constexpr const char* kPopup = "ReceiveCollectionRewardViewModule";

    void SetUp() override {
        ShopPagesFixture::SetUp();
        // Set as the backend before the modules and the page are added, so that what they write
        // goes through the counting store.
        counting = std::make_shared<TransactionCountingStore>();
        engine::PlayerPrefs::SetBackend(counting);
        TemplateLinks::RegisterType();
        PresentGiftMono::RegisterType();
        CollectManager::Instance().ResetForTests();
        engine::AnalyticsSink::ResetForTests();
        IAPManager::ResetForTests();
        ZynPurchaseUtils::ResetForTests();
        engine::PurchaseService::ResetForTests();
        ListenToASignedStore();
        gifts = AddModule<PresentGiftDataModule>();
        page = AddView<PresentGiftViewModule>();
        popup = AddView<ReceiveCollectionRewardViewModule>();
        // Counts how often the home page is opened, which the test of the free button reads.
        home = std::make_shared<StandInPage>("LoginViewModule");
        Register(home);
        // The hook captures this fixture, so TearDown has to clear it before the fixture is gone.
        LevelLauncher::services.SetHomeLevelToShow = [this](int32_t level) { homeLevel = level; };
        Listen(LocalMessageType::CC_RECEIVE_GIFT);
        Listen(LocalMessageType::CC_GAME_ESC);
    }
    void TearDown() override {
        views->CloseAllViews();  // no page of this test stays open for the next
        LevelLauncher::services.SetHomeLevelToShow = nullptr;
        GameManager::chosenWorldNum.reset();
        engine::PurchaseService::ResetForTests();
        ZynPurchaseUtils::ResetForTests();
        IAPManager::ResetForTests();
        engine::AnalyticsSink::ResetForTests();
        CollectManager::Instance().ResetForTests();
        ShopPagesFixture::TearDown();
    }
    void OpenWith(int32_t collected) {
        StoreCount(35, std::to_string(collected));
        harness->Open(kView);
    }
    static const char* GiftName(Gift gift) {
        return gift == Gift::Low ? "sprite_low_gift" : gift == Gift::Medium ? "sprite_medium_gift" : "sprite_high_gift";
    }
    // The light is a child of the gift, named by swapping the last four letters: sprite_low_gift
    // gives sprite_low_gift/sprite_low_light.
    static std::string Light(Gift gift) {
        const std::string name = GiftName(gift);
        return name + "/" + name.substr(0, name.size() - 4) + "light";
    }
    bool LightShown(Gift gift) const { return harness->IsShown(PathOf(kView, Light(gift))); }
    std::string GiftSprite(Gift gift) const { return harness->Sprite(PathOf(kView, GiftName(gift))); }
    static bool Taken(Key key) { return EncodeConfig::GetConfigUnecode(key, "0") == "1"; }
    // Picks the "Item Type" values out of the recorded events, in the order of the events; an
    // event without that parameter adds nothing.
    std::vector<std::string> Reports() const {
        std::vector<std::string> types;
        for (const auto& event : engine::AnalyticsSink::Events()) {
            for (const auto& [name, value] : event.params) {
                if (name == "Item Type") {
                    types.push_back(value);
                }
            }
        }
        return types;
    }

    std::shared_ptr<TransactionCountingStore> counting;
    std::shared_ptr<PresentGiftDataModule> gifts;
    std::shared_ptr<PresentGiftViewModule> page;
    std::shared_ptr<ReceiveCollectionRewardViewModule> popup;
    std::shared_ptr<StandInPage> home;
    int32_t homeLevel = -1;
};

// Taps all three gifts at counts around the thresholds; a gift whose light is off must stay
// untaken and post nothing. At 8 collected, Low and Medium are taken, so two messages are
// expected. The page's own count is not capped: 40 stays 40.
TEST_F(PresentGiftViewModuleTest, TheGiftsOpenAt3And8And15Collected) {
    struct Case {
        int32_t collected;
        bool low, medium, high;
    };
    for (const Case& c : {Case{2, false, false, false}, Case{3, true, false, false}, Case{8, true, true, false},
                          Case{15, true, true, true}, Case{40, true, true, true}}) {
        // Clears the marks stored in the case before, which would otherwise show those gifts as
        // opened, with no light.
        counting->DeleteAll();
        OpenWith(c.collected);
        const std::string at = std::to_string(c.collected);
        EXPECT_EQ(page->CollectedCount(), c.collected);
        EXPECT_EQ(LightShown(Gift::Low), c.low) << at;
        EXPECT_EQ(LightShown(Gift::Medium), c.medium) << at;
        EXPECT_EQ(LightShown(Gift::High), c.high) << at;
        for (const Gift gift : {Gift::Low, Gift::Medium, Gift::High}) {
            TapOn(kView, GiftName(gift));
            harness->Close(kPopup);
        }
        EXPECT_EQ(Taken(Key::KEY_RECEIVE_LOW_REWARD), c.low) << at;
        EXPECT_EQ(Taken(Key::KEY_RECEIVE_MEDIUM_REWARD), c.medium) << at;
        EXPECT_EQ(Taken(Key::KEY_RECEIVE_HIGH_REWARD), c.high) << at;
        EXPECT_EQ(posted.Count(LocalMessageType::CC_RECEIVE_GIFT), int32_t{c.low} + c.medium + c.high) << at;
        posted.ids.clear();
        harness->Close(kView);
    }
}

// The take has to be stored as one transaction: split, it could leave the props granted without
// the mark, so that the gift could be taken again, or the mark without the props.
TEST_F(PresentGiftViewModuleTest, TheMediumGiftGrantsItsPropsAndItsMarkInOneWrite) {
    OpenWith(8);
    const int32_t keys = PropUtil::Get_YaoShi(), shields = PropUtil::Get_Shield(), revives = PropUtil::Get_Fuhuo(),
                  balls = PropUtil::Get_Ball();
    // Drops what was written up to here, so that the counts below belong to the tap.
    counting->Forget();
    TapOn(kView, GiftName(Gift::Medium));
    EXPECT_EQ(PropUtil::Get_YaoShi(), keys + 3);
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 6);
    EXPECT_EQ(PropUtil::Get_Fuhuo(), revives + 8);
    EXPECT_EQ(PropUtil::Get_Ball(), balls + 50);
    EXPECT_TRUE(Taken(Key::KEY_RECEIVE_MEDIUM_REWARD));
    EXPECT_FALSE(Taken(Key::KEY_RECEIVE_LOW_REWARD));
    EXPECT_FALSE(Taken(Key::KEY_RECEIVE_HIGH_REWARD));
    EXPECT_EQ(posted.Count(LocalMessageType::CC_RECEIVE_GIFT), 1);
    EXPECT_EQ(counting->transactions, 1);
    // Four props and the mark make at least five writes.
    EXPECT_GE(counting->inside.size(), 5u);
    for (const std::string& key : counting->outside) {
        ADD_FAILURE() << "written outside the gift's transaction: " << key;
    }
    EXPECT_EQ(GiftSprite(Gift::Medium), "pg_medium_gift_open");
    EXPECT_FALSE(LightShown(Gift::Medium));
    EXPECT_TRUE(harness->IsOpen(kPopup));
    EXPECT_TRUE(harness->IsShown(PathOf(kPopup, "mediumreward")));
    harness->Close(kPopup);
    TapOn(kView, GiftName(Gift::Medium));  // taken: no handler any more
    EXPECT_EQ(posted.Count(LocalMessageType::CC_RECEIVE_GIFT), 1);
    EXPECT_EQ(PropUtil::Get_Ball(), balls + 50);
}

TEST_F(PresentGiftViewModuleTest, TheHighGiftOwnedAlreadyIsMarkedButGrantsNothing) {
    PropUtil::AddBall(PresentGiftViewModule::kSnowBall);
    // A kind the high gift would not choose, set beforehand: finding it unchanged shows that the
    // page left the popup's kind alone.
    popup->giftType = EGiftType::medium;
    OpenWith(15);
    TapOn(kView, GiftName(Gift::High));
    EXPECT_TRUE(Taken(Key::KEY_RECEIVE_HIGH_REWARD));
    EXPECT_TRUE(PropUtil::HasBall(PresentGiftViewModule::kSnowBall));
    EXPECT_EQ(posted.Count(LocalMessageType::CC_RECEIVE_GIFT), 1);
    EXPECT_TRUE(harness->IsOpen(kPopup));
    EXPECT_EQ(popup->giftType, EGiftType::medium) << "no group chosen for a ball already owned";
}

// Tells two states apart. A mark found at opening shows that gift as opened but leaves the event's
// subtitle and time in place; a take made on the open page switches to text 277, hides the time
// and stops the countdown. The switch belongs to the page's object, so the reopened page starts
// again with text 272 although two marks are now stored.
TEST_F(PresentGiftViewModuleTest, ATakenGiftShowsOpenedAtOnceAndTheEventOverAfterATake) {
    EncodeConfig::SetConfigUnecode(Key::KEY_RECEIVE_LOW_REWARD, "1");
    OpenWith(8);
    EXPECT_EQ(GiftSprite(Gift::Low), "pg_low_gift_open");
    EXPECT_FALSE(LightShown(Gift::Low));
    EXPECT_EQ(LabelText(kView, "label_subtitle"), Text(272));
    EXPECT_EQ(LabelText(kView, "label_title"), Text(271));
    TapOn(kView, GiftName(Gift::Low));
    EXPECT_EQ(posted.Count(LocalMessageType::CC_RECEIVE_GIFT), 0);
    EXPECT_FALSE(harness->IsOpen(kPopup));

    TapOn(kView, GiftName(Gift::Medium));  // the event is off
    harness->Close(kPopup);
    EXPECT_EQ(LabelText(kView, "label_subtitle"), Text(277));
    EXPECT_FALSE(harness->IsShown(PathOf(kView, "label_time")));
    EXPECT_FALSE(views->GetViewObject(kView)->GetComponent<PresentGiftMono>()->mTimeCorrect);
    harness->Close(kView);
    harness->Open(kView);  // rebuilt from the template
    EXPECT_EQ(LabelText(kView, "label_subtitle"), Text(272));
    EXPECT_TRUE(harness->IsShown(PathOf(kView, "label_time")));
}

// The button has three ways out. From Result with world 35 the chosen world is already the target,
// so the page just closes and no home level is set. From Result with another world, or from
// SelectRole, the level is set and CC_GAME_ESC is posted; from Login the level is set and the home
// page opens.
TEST_F(PresentGiftViewModuleTest, TheFreeButtonLeadsToLevel35ByHowThePageWasOpened) {
    struct Case {
        EOpenType openType;
        int32_t world;
        bool closesOnly, leavesRun, opensHome;
    };
    for (const Case& c : {Case{EOpenType::Result, 35, true, false, false}, Case{EOpenType::Result, 12, false, true, false},
                          Case{EOpenType::SelectRole, 35, false, true, false},
                          Case{EOpenType::Login, 12, false, false, true}}) {
        posted.ids.clear();
        // Minus one stands for a hook that was not called; a level left from the case before would
        // hide that.
        homeLevel = -1;
        home->opens = 0;
        GameManager::chosenWorldNum = c.world;
        page->openType = c.openType;
        OpenWith(0);
        TapOn(kView, "btn_free");
        const std::string at = std::to_string(static_cast<int32_t>(c.openType)) + "/" + std::to_string(c.world);
        EXPECT_EQ(homeLevel, c.closesOnly ? -1 : 35) << at;
        EXPECT_EQ(posted.Count(LocalMessageType::CC_GAME_ESC), c.leavesRun ? 1 : 0) << at;
        EXPECT_EQ(home->opens, c.opensHome ? 1 : 0) << at;
        // Posting CC_GAME_ESC does not close the page here; it stays open until the harness closes
        // it.
        EXPECT_EQ(harness->IsOpen(kView), !c.closesOnly && !c.opensHome) << at;
        harness->Close(kView);
        harness->Close("LoginViewModule");
    }
}

// A cancelled purchase leaves three reports in a fixed order, one in the entrance form and then
// two in the scenes form, with action 2 and then 4. The page must stay open and the processing
// view must be gone.
TEST_F(PresentGiftViewModuleTest, APurchaseSendsItsReportsAndAFailureOnlyItsOwn) {
    OpenWith(4);
    engine::PurchaseService::ScriptNext(engine::PurchaseService::Answer::Cancel);
    TapOn(kView, "btn_purchase");
    harness->Step(3);
    const std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0], "entrance=0&item=0&button=2");
    EXPECT_EQ(reports[1], "scenes=6&action=2&purchaseTime=0&purchasetoken=0&signature=0");
    EXPECT_EQ(reports[2], "scenes=6&action=4&purchaseTime=0&purchasetoken=0&signature=0");
    EXPECT_TRUE(harness->IsOpen(kView));
    EXPECT_FALSE(harness->IsOpen("ProcessingViewModule"));
}

// The pack's fragments are granted before the page hears of the purchase; the page stays with its
// gifts and reports the purchase with the collected count.
TEST_F(PresentGiftViewModuleTest, ABoughtPackIsGrantedAndReportedWithTheCollectedCount) {
    OpenWith(4);
    const int32_t fragments = PropUtil::getPropCount(1013);
    engine::PurchaseService::ScriptNext(engine::PurchaseService::Answer::Success);
    TapOn(kView, "btn_purchase");
    harness->Step(3);
    EXPECT_EQ(PropUtil::getPropCount(1013), fragments + 10);
    const std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), 3u);
    // item=4 is the count the page was opened with, not the ten fragments just granted.
    EXPECT_EQ(reports[2], "entrance=11&item=4&button=0");
    EXPECT_TRUE(harness->IsOpen(kView));
    // Four collected reaches Low's 3 but not Medium's 8.
    EXPECT_TRUE(LightShown(Gift::Low));
    EXPECT_FALSE(LightShown(Gift::Medium));
}

TEST_F(PresentGiftViewModuleTest, TheHelpShowsTheRulesInTheOneButtonDialog) {
    DialogYesViewModule::OnHomePageOpened();
    OpenWith(0);
    TapOn(kView, "FAQ");
    harness->Step(2);
    EXPECT_TRUE(harness->IsOpen("DialogYesViewModule"));
}

}  // namespace
}  // namespace game
