#include "meta/shop/ShoppingViewModule.h"

#include <gtest/gtest.h>

#include "ShopPagesFixture.h"
#include "engine/runtime/Clock.h"
#include "support/pages/StandInPage.h"
#include "engine/assets/Localization.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ball/props/PropsDataModule.h"
#include "meta/shop/PlayPackageDataModule.h"
#include "meta/shop/ShopDataModule.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "persistence/EncodeConfig.h"
#include "run/LivesManager.h"

namespace game {
namespace {

constexpr const char* kShop = "ShoppingViewModule";

class ShoppingViewModuleTest : public ShopPagesFixture {
protected:
    void SetUp() override {
        ShopPagesFixture::SetUp();
        fragments = AddModule<RoleFragCollectDataModule>();
        shop = AddView<ShoppingViewModule>();
        roleFrag = std::make_shared<StandInPage>("RoleFragCollectViewModule");
        Register(roleFrag);
        // The tests below count these two messages through posted, so listening has to start
        // before any page is opened.
        Listen(LocalMessageType::CC_SHOP_UI_CLOSE);
        Listen(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE);
        DialogYesViewModule::OnHomePageOpened();
    }
    void TearDown() override {
        // The screen size is global. Without this reset the tall screen set by the tab form test
        // would carry over into the layouts of later tests.
        engine::Screen::ResetForTests();
        ShopPagesFixture::TearDown();
    }
    std::string Shown(const std::string& part) const { return LabelText(kShop, Below(kShop, part)); }
    // Unlike Shown, it does not go through Below, so the part must be a path that PathOf accepts
    // as it is.
    bool Visible(const std::string& part) const { return harness->IsShown(PathOf(kShop, part)); }
    engine::GameObject* Part(const std::string& name) const {
        return UIHelper::MapChildrenByName(shop->Root()).Get(name);
    }
    std::shared_ptr<ShoppingViewModule> shop;
    std::shared_ptr<StandInPage> roleFrag;
    std::shared_ptr<RoleFragCollectDataModule> fragments;
};

TEST_F(ShoppingViewModuleTest, ShowsTheSixCountsWithDiamondsCappedAt999) {
    // Pairs a stored diamond count with the text expected for it.
    struct Case {
        int32_t diamonds;
        const char* shown;
    };
    PropUtil::Set_Ball(7);
    PropUtil::Set_Shield(4);
    PropUtil::Set_YaoShi(3);
    PropUtil::Set_Fuhuo(2);
    PropUtil::Set_SuperHeart(1);
    // 999 is the last count shown exactly. From 1000 on the label stays at 999 with a plus sign,
    // so 1000 and 25000 look the same.
    for (const Case& c : {Case{0, "X 0"}, Case{999, "X 999"}, Case{1000, "X 999+"}, Case{25000, "X 999+"}}) {
        PropUtil::Set_Diamond(c.diamonds);
        // Each case opens the page anew, so the text comes from the opening and not from a change
        // message.
        harness->Open(kShop);
        EXPECT_EQ(Shown("move/my_tokens/my_tokens_num"), c.shown);
        harness->Close(kShop);
    }
    harness->Open(kShop);
    EXPECT_EQ(Shown("move/my_ball/my_ball_num"), "X 7");
    EXPECT_EQ(Shown("move/my_dun/my_dun_num"), "X 4");
    EXPECT_EQ(Shown("move/my_key/my_key_num"), "X 3");
    EXPECT_EQ(Shown("move/my_fuhuo/my_fuhuo_num"), "X 2");
    EXPECT_EQ(Shown("move/my_super_heart/my_super_heart_num"), "X 1");

    PropUtil::Set_Shield(9);  // a count that changes while the page is open shows at once
    EXPECT_EQ(Shown("move/my_dun/my_dun_num"), "X 9");
    // The premium prize's announcement rewrites the counts too.
    Part("my_ball_num")->GetComponent<engine::UILabel>()->text = "stale";
    // The label was overwritten by hand just before, so that a real rewrite can be told from text
    // left over from the opening.
    Post(LocalMessageType::CC_LIVE_PURCHASE);
    EXPECT_EQ(Shown("move/my_ball/my_ball_num"), "X 7");
}

TEST_F(ShoppingViewModuleTest, ShowsItsTextsAndThoseOfANewLanguage) {
    harness->Open(kShop);
    EXPECT_EQ(Shown("Label_shopping_my"), Text(81));
    EXPECT_EQ(Shown("Label_dun_explain"), Text(88));
    EXPECT_EQ(Shown("Label_balls"), engine::Localization::Get("ballsLb"));
    EXPECT_EQ(Shown("btn_role_frag/Label_role_frag_view"), Text(275));
    // The row features NanguaBall. The expected name and icon come from the module's data, so a
    // change of that data does not break the test, while a change of the featured ball does.
    const auto& featured = fragments->mBallFragInfos.at(BallType::NanguaBall);
    EXPECT_EQ(Shown("label_role_frag_explain"), Text(featured.GetNameTextId()));
    EXPECT_EQ(harness->Sprite(PathOf(kShop, Below(kShop, "role_frag_icon"))), featured.GetIconSpriteName());

    // The choice is stored first and the message posted after it, so the labels are rewritten from
    // the new language while the page stays open.
    SafePrefs::SetInt("Chosen Language", 1);
    Post(LocalMessageType::CC_REFRESH_LANGUAGE, 1);
    EXPECT_EQ(Shown("Label_key"), Text(170));
    EXPECT_EQ(Shown("label_super_heart"), Text(329));
}

TEST_F(ShoppingViewModuleTest, TheArrowsMoveTheCounterRowAndTheCloseButtonClosesTheStandalonePage) {
    harness->Open(kShop);
    // The row starts at its left end, so just the right arrow shows. Each arrow hides at the end
    // it leads to.
    EXPECT_FALSE(Visible("Left"));
    TapOn(kShop, "right");
    // One tap moves the whole row by 600 units, and the left arrow brings it back to exactly 0.
    EXPECT_FLOAT_EQ(Part("move")->transform()->localPosition().x, -600.0f);
    EXPECT_TRUE(Visible("Left"));
    EXPECT_FALSE(Visible("right"));
    TapOn(kShop, "Left");
    EXPECT_FLOAT_EQ(Part("move")->transform()->localPosition().x, 0.0f);
    EXPECT_TRUE(Visible("right"));

    TapOn(kShop, "close");
    EXPECT_FALSE(views->IsViewOpen(kShop));
    EXPECT_EQ(posted.Count(LocalMessageType::CC_SHOP_UI_CLOSE), 1);
    // A closed page keeps no objects. Pointers obtained through Part must not be used after a
    // close.
    EXPECT_EQ(shop->Root(), nullptr) << "every open starts from fresh objects";
}

TEST_F(ShoppingViewModuleTest, TheTabFormOnATallScreenMovesItsHeaderAndFitsItsList) {
    // 2160 / 1080 is 2.0, tall enough for the moved header, while 1920 / 1080 is about 1.78 and
    // keeps the template's. The size has to be set before the opening, which does the layout.
    engine::Screen::SetResolution(1080, 2160);
    shop->isTabMode = true;
    harness->Open(kShop);
    EXPECT_EQ(Part("title_bg")->GetComponent<engine::UISprite>()->height(), 300);
    EXPECT_EQ(Part("title_content")->transform()->localPosition().y, -726.0f);
    EXPECT_EQ(Part("title_bg_1")->transform()->localPosition().y, -306.0f);
    // The tab form has no close button at all; it is absent from the page and not just hidden.
    EXPECT_EQ(UIHelper::MapChildrenByName(shop->Root()).Find("close"), nullptr);
    harness->Close(kShop);
    EXPECT_FALSE(shop->isTabMode) << "the flag lasts one open";

    engine::Screen::SetResolution(1080, 1920);
    // Set again because the close above cleared it. Without this the second opening would be the
    // standalone page and would say nothing about the tab form.
    shop->isTabMode = true;
    harness->Open(kShop);
    // Just the absence of the move is checked, so the template's own position can change freely.
    EXPECT_NE(Part("title_content")->transform()->localPosition().y, -726.0f) << "the template's header";
}

// The props data module opens the shop on event 31; its other revive messages change nothing.
TEST_F(ShoppingViewModuleTest, ThePropsDataModuleOpensTheShopOnItsEvent) {
    auto props = AddModule<PropsDataModule>();
    // A value other than zero, so that a message that resets, spends or adds a revive would show
    // in the check after the loop.
    props->m_propArchivingData.m_reviveCount = 2;
    PropUtil::Set_Ball(7);
    using LMT = LocalMessageType;
    for (LMT id : {LMT::CC_SET_REVIVEONCE, LMT::CC_RESET_SHOWBUYREVIVECOUNT, LMT::CC_EXPEND_REVIVEPROP,
                   LMT::CC_SET_REVIVEPROP, LMT::CC_ENTER_LEVEL}) {
        Post(id);
    }
    // Checked before the opening message is posted. Otherwise a shop opened by one of the five
    // messages could not be told from one opened by the right one.
    EXPECT_FALSE(Singleton<ViewModuleManager>::GetInstance().IsViewOpen(kShop));
    EXPECT_EQ(2, props->m_propArchivingData.m_reviveCount);
    Post(LMT::CC_SET_SHOWBUYREVIVEONCE);
    EXPECT_TRUE(Singleton<ViewModuleManager>::GetInstance().IsViewOpen(kShop));
    EXPECT_EQ(Shown("move/my_ball/my_ball_num"), "X 7");
}

TEST_F(ShoppingViewModuleTest, LocateScrollsTheListOnlyWhileOpen) {
    Post(LocalMessageType::CC_SHOP_LOCATE, 1156);  // closed: nothing, and nothing is made
    EXPECT_EQ(shop->Root(), nullptr);
    harness->Open(kShop);
    // The list holds the offers; the role-fragment row, last, lies below its clip region.
    const std::string row = PathOf(kShop, "product_scroll/btn_role_frag");
    // The row exists but is clipped, so a touch at its screen point hits something else. This
    // proves that the scroll below is needed.
    EXPECT_NE(harness->ObjectAt(harness->ScreenPoint(row)), harness->Find(row));
    Post(LocalMessageType::CC_SHOP_LOCATE, 1156);
    auto* list = Part("product_scroll")->GetComponent<engine::UIScrollView>();
    // The list moves up by 1156 and its clip offset goes down by the same amount. The two cancel
    // out, so the visible window stays in place on the screen while the rows move through it.
    EXPECT_FLOAT_EQ(list->transform()->localPosition().y, 1156.0f);
    EXPECT_FLOAT_EQ(list->panel()->clipOffset.y, -1156.0f);
    EXPECT_EQ(harness->ObjectAt(harness->ScreenPoint(row)), harness->Find(row));  // now in view, under a finger
}

TEST_F(ShoppingViewModuleTest, TheRoleFragmentRowOpensTheFeaturedBallsPageOverTheShop) {
    harness->Open(kShop);
    // Stops the test here if the row cannot be tapped, since the counts below would then fail for
    // the wrong reason.
    ASSERT_TRUE(TapInList(kShop, "product_scroll", "btn_role_frag"));  // the last row, scrolled to
    EXPECT_EQ(posted.Count(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE), 1);
    EXPECT_EQ(roleFrag->opens, 1);
    // The ball's page opens on top, and the shop must stay open under it.
    EXPECT_TRUE(views->IsViewOpen(kShop));
}

// The two-hour unlimited revive: kept inside its window, ended after it, when the clock was set
// back or when its stored times do not read.
TEST_F(ShoppingViewModuleTest, TheUnlimitedReviveEndsOutsideItsWindow) {
    // Describes the two stored times relative to now and the revive flag expected after the page
    // has checked them.
    struct Case {
        const char* what;
        double startHoursAgo;
        double lastHoursAgo;  // negative: recorded after now, the clock was set back
        bool readable;
        int32_t left;
    };
    // The window is 120 minutes. The second case started 2 + 1/60 hours ago, which is 121 minutes,
    // and is over. In the third, subtracting -0.25 hours puts the last record 15 minutes after
    // now. In the last, the start time is a word and cannot be parsed, so the revive ends even
    // though it would have had time left.
    const Case cases[] = {{"an hour in", 1.0, 0.5, true, 1},
                          {"two hours and a minute in", 2.0 + 1.0 / 60.0, 0.5, true, 0},
                          {"clock set back", 1.0, -0.25, true, 0},
                          {"unreadable times", 1.0, 0.5, false, 0}};
    harness->Open(kShop);
    for (const Case& c : cases) {
        // Both times are stored before the flag is set, because setting it makes the open page
        // check them on the spot.
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_INFINITE_REVIVE_START_TIME,
                                       c.readable ? Stamp(Now() - engine::TimeSpan::FromHours(c.startHoursAgo)) : "soon");
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME,
                                       Stamp(Now() - engine::TimeSpan::FromHours(c.lastHoursAgo)));
        PropUtil::Set_Unlimited_Revive(1);  // its change reaches the open page, which checks at once
        EXPECT_EQ(PropUtil::Unlimited_Revive(), c.left) << c.what;
        // A second check over the same times must not change the outcome: a revive that was kept
        // stays, and an ended one does not return.
        Post(LocalMessageType::CC_REFRESH_TIME);
        EXPECT_EQ(PropUtil::Unlimited_Revive(), c.left) << c.what;
    }
    EXPECT_TRUE(log.Contains("does not read")) << "an unreadable time is logged";
}

TEST_F(ShoppingViewModuleTest, TheMenusClockCheckEndsARunOutReviveWhileTheShopIsOpen) {
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_INFINITE_REVIVE_START_TIME, Stamp(Now()));
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, Stamp(Now()));
    PropUtil::Set_Unlimited_Revive(1);
    harness->Open(kShop);
    EXPECT_EQ(PropUtil::Unlimited_Revive(), 1);
    // One minute past the two hours. Nothing is expected from moving the clock alone; the message
    // below triggers the check.
    SetNow(Now() + engine::TimeSpan::FromMinutes(121));
    Post(LocalMessageType::CC_CHANGE_TIME_FORWARD);
    EXPECT_EQ(PropUtil::Unlimited_Revive(), 0);
}

// The revive's times are stamped in UTC by the shop data module; west or east of UTC the page
// keeps it for its two hours as the checkpoint page does.
TEST_F(ShoppingViewModuleTest, TheUnlimitedReviveLastsItsTwoHoursInAnyTimeZone) {
    // The times are not written by hand here. This module stamps them when the flag is set, so
    // stamping and checking are tested together.
    AddModule<ShopDataModule>();
    // Comparing a UTC stamp with local time would fail on both sides: at -7 the stamp would lie
    // seven hours ahead and look like a clock set back, and at +9 it would look nine hours old.
    // Either would end the revive at the opening.
    for (const double offsetHours : {-7.0, 0.0, 9.0}) {
        SCOPED_TRACE(offsetHours);
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan::FromHours(offsetHours));
        // The previous round left the clock 121 minutes further on, so each round goes back to the
        // same start before the revive is stamped.
        SetNow(kStart);
        PropUtil::Set_Unlimited_Revive(1);
        harness->Open(kShop);
        EXPECT_EQ(PropUtil::Unlimited_Revive(), 1) << "kept at the open";
        // 119 and 121 minutes enclose the limit of 120 from both sides.
        SetNow(kStart + engine::TimeSpan::FromMinutes(119));
        Post(LocalMessageType::CC_REFRESH_TIME);
        EXPECT_EQ(PropUtil::Unlimited_Revive(), 1) << "kept until its two hours are over";
        SetNow(kStart + engine::TimeSpan::FromMinutes(121));
        Post(LocalMessageType::CC_REFRESH_TIME);
        EXPECT_EQ(PropUtil::Unlimited_Revive(), 0) << "ended after them";
        harness->Close(kShop);
    }
}

TEST_F(ShoppingViewModuleTest, OpeningTheShopEndsAPlayPackageWhose24HoursAreOver) {
    AddModule<PlayPackageDataModule>();
    // The record is marked active with a start 25 hours ago, one hour past its end. Nothing has
    // cleared it yet, which leaves that to the opening.
    PlayPackageDataModule::Write({true, Stamp(Now() - engine::TimeSpan::FromHours(25))});
    harness->Open(kShop);
    const auto record = PlayPackageDataModule::Read();
    // The record must still exist: the shop clears its active flag and does not delete it. The
    // assertion also guards the access below.
    ASSERT_TRUE(record.has_value());
    EXPECT_FALSE(record->isActive);
}

}  // namespace
}  // namespace game
