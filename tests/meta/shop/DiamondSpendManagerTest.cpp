/*
 * Runs diamond spends through the manager and checks each effect: the stored count, the
 * consumption total in the encoded config, the events sent and the callback that gets the product
 * id. A spend finishes inside the call, so results are read straight after it. The fixture's
 * recorder holds the events in order, and two vectors hold the ids the callbacks received. Later
 * tests cover prices read from sheets, a spend started inside a callback, and a stored request run
 * again through ExecuteSpend.
 */
#include "meta/shop/DiamondSpendManager.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "persistence/EncodeConfig.h"

namespace shoptest {
namespace {

using game::DiamondSpendManager;
using game::EncodeConfig;
using game::LocalMessageType;
using game::PropUtil;

class DiamondSpendManagerTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        manager.Init();
        Listen(LocalMessageType::CC_PROP_REFRESH);
        Listen(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND);
    }
    // The total is kept as text and read as 64 bits, because one test brings it close to the int64
    // limit. A missing key reads as 0. std::stoll throws on text that is not a number, so call
    // this only once a spend has replaced such text.
    static int64_t Consumed() {
        return std::stoll(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_DIAMOND_CONSUME, "0"));
    }
    // The callback holds the vector by reference and the manager may keep the request after the
    // call, so pass a vector that lives as long as the test, such as the two members below.
    DiamondSpendManager::SpendCallback Record(std::vector<int32_t>& into) {
        return [&into](int32_t id) { into.push_back(id); };
    }

    DiamondSpendManager manager;
    std::vector<int32_t> succeeded;
    std::vector<int32_t> failed;
};

struct SpendCase {
    int32_t held;
    int32_t price;
    bool succeeds;
};

class SpendTable : public DiamondSpendManagerTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(SpendTable, TakesThePriceOnlyWhenEnoughIsHeld) {
    const SpendCase c = GetParam();
    PropUtil::Set_Diamond(c.held);
    // Drops anything heard while the starting count was set, since the event list below is
    // compared exactly.
    recorder.heard.clear();
    manager.SpendDiamonds(2004, c.price, Record(succeeded), Record(failed));
    // Checked before the branch: the price is handed over for a refused spend as well.
    EXPECT_EQ(buyDiamond->RequiredDiamonds, c.price);
    if (c.succeeds) {
        EXPECT_EQ(succeeded, std::vector<int32_t>{2004});
        EXPECT_TRUE(failed.empty());
        EXPECT_EQ(PropUtil::Get_Diamond(), c.held - c.price);
        EXPECT_EQ(Consumed(), c.price);
        // Each pair is a message number and its payload. The refresh of the diamond count comes
        // first, then the message naming the product.
        const std::vector<std::pair<int32_t, int32_t>> order = {{19, PropUtil::ID_DIAMOND}, {87, 2004}};
        EXPECT_EQ(recorder.heard, order);
    } else {
        EXPECT_EQ(failed, std::vector<int32_t>{2004});
        EXPECT_TRUE(succeeded.empty());
        EXPECT_EQ(PropUtil::Get_Diamond(), c.held);
        EXPECT_EQ(Consumed(), 0);
        EXPECT_TRUE(recorder.heard.empty());
    }
}

// The cases sit on the boundary: 180 held pays a price of 180 and leaves 0, while 179 is refused.
// A price of 0 succeeds even with nothing held, and 0 held against a price of 1 fails.
INSTANTIATE_TEST_SUITE_P(Counts, SpendTable,
                         ::testing::Values(SpendCase{180, 180, true}, SpendCase{179, 180, false},
                                           SpendCase{1000, 540, true}, SpendCase{0, 0, true},
                                           SpendCase{7, 0, true}, SpendCase{0, 1, false}));

TEST_F(DiamondSpendManagerTest, ListenersOfTheSpendSeeTheNewCountAlreadyStored) {
    PropUtil::Set_Diamond(200);
    // No count is negative, so -1 left in place would show that the message never came.
    int32_t seen = -1;
    recorder.onEvent = [&seen](const game::EventMessage& message) {
        if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND)) {
            seen = PropUtil::Get_Diamond();
        }
    };
    manager.SpendDiamonds(15, 180, nullptr, nullptr);  // no callbacks: the spend still runs
    EXPECT_EQ(seen, 20);
}

TEST_F(DiamondSpendManagerTest, SpendsAddUpInTheConsumptionTotal) {
    PropUtil::Set_Diamond(1000);
    manager.SpendDiamonds(15, 180, nullptr, nullptr);
    manager.SpendDiamonds(1025, 540, nullptr, nullptr);
    EXPECT_EQ(Consumed(), 720);
    // Text that does not parse counts as a total of 0, so the next spend of 10 leaves 10 rather
    // than throwing.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_DIAMOND_CONSUME, "not a number");
    manager.SpendDiamonds(15, 10, nullptr, nullptr);
    EXPECT_EQ(Consumed(), 10);
    // The int64 maximum ends in 807, so adding 10 to a total ending in 800 would pass it by 3.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_DIAMOND_CONSUME, "9223372036854775800");
    manager.SpendDiamonds(15, 10, nullptr, nullptr);
    EXPECT_EQ(Consumed(), 9223372036854775800) << "a total that would overflow is kept";
}

TEST_F(DiamondSpendManagerTest, SheetPricesComeFromTheirRowsAndUnknownIdsCallNothing) {
    PropUtil::Set_Diamond(1000);
    manager.SpendDiamondsForTokenProduct(1, Record(succeeded), Record(failed));
    EXPECT_EQ(buyDiamond->RequiredDiamonds, 150);
    EXPECT_EQ(PropUtil::Get_Diamond(), 850);
    manager.SpendDiamondsForUnlimited(20, Record(succeeded), Record(failed));
    // The two prices come from the rows: 1000 - 150 leaves 850, and 850 - 200 leaves 650.
    EXPECT_EQ(PropUtil::Get_Diamond(), 650);
    EXPECT_EQ(succeeded, (std::vector<int32_t>{1, 20}));
    ASSERT_TRUE(manager.unlimitedProducts.contains(20));
    EXPECT_EQ(manager.unlimitedProducts.at(20).GetValue(), 200);

    manager.SpendDiamondsForUnlimited(999, Record(succeeded), Record(failed));
    manager.SpendDiamondsForTokenProduct(999, Record(succeeded), Record(failed));
    EXPECT_EQ(log.CountContaining("Levelid error"), 2);
    EXPECT_EQ(succeeded.size(), 2u);
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(manager.pendingProductId, 20);  // the stored request stays as it was
}

// The inner spend runs while the outer one is still calling back: 500 - 100 - 50 leaves 350. The
// manager must not touch the stored request after the callback returns, or it would wipe the inner
// one, and 2003 would not be the pending id.
TEST_F(DiamondSpendManagerTest, ACallbackThatSpendsAgainReplacesTheRequest) {
    PropUtil::Set_Diamond(500);
    manager.SpendDiamonds(
        15, 100, [this](int32_t) { manager.SpendDiamonds(2003, 50, Record(succeeded), nullptr); }, nullptr);
    EXPECT_EQ(PropUtil::Get_Diamond(), 350);
    EXPECT_EQ(succeeded, std::vector<int32_t>{2003});
    EXPECT_EQ(manager.pendingProductId, 2003);
}

// A spent request is dropped with its callbacks: run again it takes nothing and calls nothing,
// though its callback held a local long gone. A refused one stays and is run again.
TEST_F(DiamondSpendManagerTest, ARequestSpentIsNotSpentAgainButARefusedOneStays) {
    PropUtil::Set_Diamond(500);
    {
        int32_t calls = 0;
        manager.SpendDiamonds(15, 180, [&calls](int32_t) { ++calls; }, Record(failed));
        EXPECT_EQ(calls, 1);
    }
    recorder.heard.clear();
    manager.ExecuteSpend();
    EXPECT_EQ(PropUtil::Get_Diamond(), 320);
    EXPECT_EQ(Consumed(), 180);
    EXPECT_TRUE(recorder.heard.empty());
    EXPECT_TRUE(failed.empty());

    PropUtil::Set_Diamond(100);
    manager.SpendDiamonds(2004, 180, Record(succeeded), Record(failed));
    manager.ExecuteSpend();
    EXPECT_EQ(failed, (std::vector<int32_t>{2004, 2004}));
    EXPECT_EQ(PropUtil::Get_Diamond(), 100);
    PropUtil::Set_Diamond(200);
    // With 200 held the refused request now goes through and leaves 20. The second run finds it
    // spent, so the total stays at 180 + 180 = 360.
    manager.ExecuteSpend();
    manager.ExecuteSpend();
    EXPECT_EQ(succeeded, std::vector<int32_t>{2004});
    EXPECT_EQ(failed.size(), 2u);
    EXPECT_EQ(PropUtil::Get_Diamond(), 20);
    EXPECT_EQ(Consumed(), 360);
}

}  // namespace
}  // namespace shoptest
