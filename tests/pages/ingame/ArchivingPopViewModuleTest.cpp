/*
 * Opens one popup through the harness and checks what it shows, what closes it and what a purchase
 * leads to. The expected price and the bought product come from the same table row, so the checks
 * follow the table. Where the checkpoint matters, Die runs before the popup opens, so that the
 * popup acts on a run that has ended.
 */
#include "pages/ingame/ArchivingPopViewModule.h"

#include <gtest/gtest.h>

#include "ReviveFixture.h"
#include "engine/runtime/Format.h"
#include "persistence/SafePrefs.h"
#include "tables/ConfigTables.h"
#include "tables/PropTables.h"
#include "ui/localisation/LanguageManager.h"

namespace {

class ArchivingPopViewModuleTest : public uitest::ReviveFixture {
protected:
    static const game::ProductRow& Product16() {
        const game::ProductRow* row = game::LanguageManager::Tables().GetPropProductTableHolder().GetById(16);
        EXPECT_NE(row, nullptr);
        return *row;
    }
};

TEST_F(ArchivingPopViewModuleTest, ThePopupShowsItsTextsAndTheStorePriceOfProductSixteen) {
    harness->Open(kPop);
    EXPECT_EQ(Shown(kPop, "label_title"), Text(386));
    EXPECT_EQ(Shown(kPop, "label_sub_title"), engine::Format(Text(387), 2));
    EXPECT_EQ(Shown(kPop, "btn/label_btn_title"), Product16().GetPriceText());
    EXPECT_TRUE(Visible(kPop, "icon_normal"));
    EXPECT_FALSE(Visible(kPop, "icon"));
    TapOn(kPop, "btn");  // buys nothing
    EXPECT_TRUE(views->IsViewOpen(kPop));
    harness->Close(kPop);

    // A price saved under the product id plus "_price" takes the place of the table's text. It is
    // saved while the popup is closed, so the next Open has to pick it up.
    game::SafePrefs::SetString(Product16().GetProductId() + "_price", "$2.49");
    harness->Open(kPop);
    EXPECT_EQ(Shown(kPop, "btn/label_btn_title"), "$2.49");
}

// The close button closes the popup for real: the back key then finds no ghost to serve.
TEST_F(ArchivingPopViewModuleTest, TheBackKeyServesThePopupOnlyWhileItShows) {
    harness->Open(kPop);
    TapOn(kPop, "close");
    EXPECT_FALSE(views->IsViewOpen(kPop));
    game::BackKey::Apply();
    EXPECT_FALSE(views->IsViewOpen(kCheckpoint));

    Die(45, 0.4f);
    harness->Open(kPop);
    game::BackKey::Apply();
    EXPECT_FALSE(views->IsViewOpen(kPop));
    EXPECT_TRUE(views->IsViewOpen(kCheckpoint));
    // Comparing with the closings so far shows that the second back press did not close and reopen
    // the checkpoint.
    const int32_t opened = static_cast<int32_t>(std::count(closed.begin(), closed.end(), kCheckpoint));
    harness->Open(kPop);
    game::BackKey::Apply();  // the checkpoint offer is open already: it stays as it is
    EXPECT_TRUE(views->IsViewOpen(kCheckpoint));
    EXPECT_EQ(std::count(closed.begin(), closed.end(), kCheckpoint), opened);
}

TEST_F(ArchivingPopViewModuleTest, BuyingProductSixteenRestartsAtTheCheckpoint) {
    Die(45, 0.4f);
    harness->Open(kPop);
    // Calling the success handler directly leaves the store out of the test.
    View<game::ArchivingPopViewModule>(kPop)->OnPurchaseSuccess(Product16());
    EXPECT_FALSE(views->IsViewOpen(kPop));
    EXPECT_EQ(Restart(), game::EArchivingType::ArchivingPoint);
}

}  // namespace
