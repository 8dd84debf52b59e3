/*
 * Opens the diamond-purchase popup through the page harness and checks its texts, the message it
 * posts on opening and what happens to the opener's action. That action sits in the data module's
 * `onSuccessPopupClosed`, which an opener fills before opening the popup. Confirm closes the
 * popup, empties the slot and runs the action; closing by another way empties the slot without
 * running it. Either way nothing is left behind for the next opener.
 */
#include "meta/shop/BuyDiamondSuccessViewModule.h"

#include <gtest/gtest.h>

#include "ShopPagesFixture.h"
#include "engine/runtime/Format.h"
#include "meta/shop/BuyDiamondDataModule.h"

namespace game {
namespace {

constexpr const char* kPopup = "BuyDiamondSuccessViewModule";

class BuyDiamondSuccessViewModuleTest : public ShopPagesFixture {
protected:
    void SetUp() override {
        ShopPagesFixture::SetUp();
        diamonds = AddModule<BuyDiamondDataModule>();
        AddView<BuyDiamondSuccessViewModule>();
        Listen(LocalMessageType::CC_CHANGE_LEVEL_BUYOFF);
    }
    std::string Shown(const char* part) const { return LabelText(kPopup, part); }

    std::shared_ptr<BuyDiamondDataModule> diamonds;
};

// The cap starts above 999: a holding of 999 still shows as itself, while 1000 and 4321 both show
// as "999+".
TEST_F(BuyDiamondSuccessViewModuleTest, ShowsTheDiamondsLeftCappedAt999) {
    struct Case {
        int32_t diamonds;
        const char* shown;
    };
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "999+"}, Case{4321, "999+"}}) {
        PropUtil::Set_Diamond(c.diamonds);
        harness->Open(kPopup);
        EXPECT_EQ(Shown("surplus"), engine::Format(Text(422), c.shown)) << c.diamonds;
        EXPECT_EQ(Shown("progress"), Text(421));
        EXPECT_EQ(Shown("btn_confirm/dia1lab"), Text(149));
        // Closed before the next case, so the label is read from a new opening and not from a
        // popup left open with the last holding.
        harness->Close(kPopup);
    }
}

TEST_F(BuyDiamondSuccessViewModuleTest, EveryOpenAnnouncesItselfWithoutASecondObject) {
    harness->Open(kPopup);
    engine::GameObject* first = views->GetViewObject(kPopup);
    PropUtil::Set_Diamond(12);
    // Opened again with no close between: the same object stays, the label follows the new holding
    // of 12, and the message goes out a second time.
    harness->Open(kPopup);
    EXPECT_EQ(posted.Count(LocalMessageType::CC_CHANGE_LEVEL_BUYOFF), 2);
    EXPECT_EQ(views->GetViewObject(kPopup), first);
    EXPECT_EQ(Shown("surplus"), engine::Format(Text(422), "12"));
}

TEST_F(BuyDiamondSuccessViewModuleTest, ConfirmRunsTheOpenersActionOnceAndClears) {
    int ran = 0;
    diamonds->onSuccessPopupClosed = [&ran] { ++ran; };
    harness->Open(kPopup);
    TapOn(kPopup, "btn_confirm");
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(views->IsViewOpen(kPopup));
    // A counter of 1 would not show a leftover action, so the slot itself is checked to be empty.
    EXPECT_FALSE(diamonds->onSuccessPopupClosed);

    harness->Open(kPopup);  // an opener that sets no action
    TapOn(kPopup, "btn_confirm");
    EXPECT_EQ(ran, 1) << "no stale action";
}

// The action runs once the popup is closed: one that opens it again with an action of its own
// leaves that popup open, and its confirm runs the new action.
TEST_F(BuyDiamondSuccessViewModuleTest, AnActionThatReopensThePopupKeepsItOpenWithItsOwnAction) {
    int second = 0;
    // The action refills the very slot it was started from. The popup therefore has to empty the
    // slot before it runs the action: emptied afterwards, the new action would be lost and
    // `second` would stay 0.
    diamonds->onSuccessPopupClosed = [this, &second] {
        diamonds->onSuccessPopupClosed = [&second] { ++second; };
        views->OpenView(kPopup);
    };
    harness->Open(kPopup);
    TapOn(kPopup, "btn_confirm");
    // A frame passes before the check, so a close still pending from the first confirm would show
    // up here.
    harness->Step();
    EXPECT_TRUE(views->IsViewOpen(kPopup));
    EXPECT_EQ(Shown("progress"), Text(421));
    EXPECT_EQ(posted.Count(LocalMessageType::CC_CHANGE_LEVEL_BUYOFF), 2);
    TapOn(kPopup, "btn_confirm");
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(views->IsViewOpen(kPopup));
}

TEST_F(BuyDiamondSuccessViewModuleTest, ClosingOtherwiseRunsNoActionAndClearsIt) {
    int ran = 0;
    diamonds->onSuccessPopupClosed = [&ran] { ++ran; };
    harness->Open(kPopup);
    views->CloseView(kPopup);  // the back key
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(diamonds->onSuccessPopupClosed);
}

}  // namespace
}  // namespace game
