/*
 * Checks that the sale counts as bought out once props 7, 2001 and 2002 are all held, and that it
 * is then no longer shown at launch.
 */
#include "meta/shop/CorvaneSaleDataModule.h"

#include <gtest/gtest.h>

#include "ball/props/PropUtil.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

class CorvaneSaleDataModuleTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        PropUtil::ResetForTests();
    }
    void TearDown() override {
        PropUtil::ResetForTests();
        StoreFixture::TearDown();
    }
};

TEST_F(CorvaneSaleDataModuleTest, TheSaleIsBoughtOutOnlyWithOneOfEachCheckProp) {
    EXPECT_FALSE(CorvaneSaleDataModule::HasBoughtAllSaleItems());
    PropUtil::addProp(2001, 1);
    PropUtil::addProp(2002, 1);
    EXPECT_FALSE(CorvaneSaleDataModule::HasBoughtAllSaleItems());  // prop 7 still missing
    // Three are added where one would do: the check asks for at least one, not for an exact count.
    PropUtil::addProp(7, 3);
    EXPECT_TRUE(CorvaneSaleDataModule::HasBoughtAllSaleItems());
    EXPECT_FALSE(CorvaneSaleDataModule::ShouldShowAtLaunch());

    for (const int32_t missing : {7, 2001, 2002}) {
        // Adding the negative count takes this prop to zero; one is put back below, so the next
        // pass lacks just its own prop.
        PropUtil::addProp(missing, -PropUtil::getPropCount(missing));
        EXPECT_FALSE(CorvaneSaleDataModule::HasBoughtAllSaleItems()) << missing << " missing";
        PropUtil::addProp(missing, 1);
    }
}

}  // namespace
}  // namespace game
