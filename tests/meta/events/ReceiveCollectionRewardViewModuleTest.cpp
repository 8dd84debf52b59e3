/*
 * Opens two small popups and checks what they show and where their buttons lead. The reward popup
 * picks its picture by the giftType set on it before opening; the first-collection popup reads the
 * run's count from the gift data module as it opens. The gift page is registered as well, since
 * the first-collection popup can lead on to it.
 */
#include "meta/events/ReceiveCollectionRewardViewModule.h"

#include <gtest/gtest.h>

#include <array>

#include "../shop/ShopPagesFixture.h"
#include "meta/events/FirstCollectFragUI.h"
#include "meta/events/PresentGiftDataModule.h"
#include "meta/events/PresentGiftViewModule.h"
#include "support/pages/StandInPage.h"

namespace game {
namespace {

// For kinds 2, 3 and 4 the picture shown is the one at that index here.
constexpr std::array<const char*, 5> kPictures = {"lowreward", "mediumreward", "mediumreward_cn", "highreward",
                                                  "highrewardwithball"};

class CollectionPopupsTest : public ShopPagesFixture {
protected:
    static constexpr const char* kReward = "ReceiveCollectionRewardViewModule";
    static constexpr const char* kFirst = "FirstCollectFragUI";

    void SetUp() override {
        ShopPagesFixture::SetUp();
        gifts = AddModule<PresentGiftDataModule>();
        reward = AddView<ReceiveCollectionRewardViewModule>();
        first = AddView<FirstCollectFragUI>();
        present = AddView<PresentGiftViewModule>();
    }
    void TearDown() override {
        views->CloseAllViews();  // no page of this test stays open for the next
        ShopPagesFixture::TearDown();
    }
    // Lists whichever of the pictures are visible, so comparing with a whole list also catches a
    // second picture left on.
    std::vector<std::string> PicturesShown() const {
        std::vector<std::string> shown;
        for (const char* picture : kPictures) {
            if (harness->IsShown(PathOf(kReward, picture))) {
                shown.emplace_back(picture);
            }
        }
        return shown;
    }

    std::shared_ptr<PresentGiftDataModule> gifts;
    std::shared_ptr<ReceiveCollectionRewardViewModule> reward;
    std::shared_ptr<FirstCollectFragUI> first;
    std::shared_ptr<PresentGiftViewModule> present;
};

TEST_F(CollectionPopupsTest, TheRewardPopupShowsThePictureOfItsKindAndOnlyCloses) {
    harness->Open(kReward);  // no kind set yet
    EXPECT_EQ(PicturesShown(), std::vector<std::string>{"lowreward"});
    harness->Close(kReward);
    struct Case {
        int32_t kind;
        std::vector<std::string> shown;
    };
    // The order matters: -1 follows a kind with a picture, so an empty list shows that the old
    // picture did not stay. Kinds without a picture, here -1 and 5, still open the popup with its
    // texts and a working button.
    for (const Case& c : {Case{3, {"highreward"}}, Case{-1, {}}, Case{2, {"mediumreward_cn"}}, Case{4, {"highrewardwithball"}},
                          Case{5, {}}}) {
        reward->giftType = static_cast<EGiftType>(c.kind);
        harness->Open(kReward);
        EXPECT_EQ(PicturesShown(), c.shown) << c.kind;
        EXPECT_EQ(LabelText(kReward, "label_title"), Text(273));
        EXPECT_EQ(LabelText(kReward, "btn_get/btn_text"), Text(76));
        TapOn(kReward, "btn_get");
        EXPECT_FALSE(harness->IsOpen(kReward)) << c.kind;
    }
    reward->giftType = EGiftType::high;
    harness->Open(kReward);
    harness->Close(kReward);
    harness->Open(kReward);  // the kind stays from one opening to the next
    EXPECT_EQ(PicturesShown(), std::vector<std::string>{"highreward"});
}

TEST_F(CollectionPopupsTest, TheFirstCollectionPopupShowsTheRunsCountAndLeadsToTheGifts) {
    gifts->RunCollectCount = 0;
    harness->Open(kFirst);
    EXPECT_EQ(LabelText(kFirst, "label_num"), "x 0");
    EXPECT_EQ(LabelText(kFirst, "label_title"), Text(274));
    EXPECT_EQ(LabelText(kFirst, "KnowButton/ButtonNameLabel"), Text(275));
    gifts->RunCollectCount = 3;
    harness->Step();
    EXPECT_EQ(LabelText(kFirst, "label_num"), "x 0") << "set once, as the popup opened";
    // This control just closes the popup, while KnowButton below closes it and opens the gift
    // page.
    TapOn(kFirst, "close");
    EXPECT_FALSE(harness->IsOpen(kFirst));
    EXPECT_FALSE(harness->IsOpen("PresentGiftViewModule"));

    harness->Open(kFirst);  // built anew: the count read again
    EXPECT_EQ(LabelText(kFirst, "label_num"), "x 3");
    // Set to another value first, so that finding Result after the tap shows that the button set
    // it.
    present->openType = EOpenType::Login;
    first->HandleEvent(EventMessage(LocalMessageType::CC_COLLECT_DATA, int32_t{9}));  // heard by no one
    TapOn(kFirst, "KnowButton");
    EXPECT_FALSE(harness->IsOpen(kFirst));
    EXPECT_TRUE(harness->IsOpen("PresentGiftViewModule"));
    EXPECT_EQ(present->openType, EOpenType::Result);
}

}  // namespace
}  // namespace game
