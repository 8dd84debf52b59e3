#include "meta/shop/SpringSaleViewModule.h"

#include <gtest/gtest.h>

#include "SignedStore.h"
#include "engine/device/AnalyticsSink.h"
#include "engine/device/PurchaseService.h"
#include "engine/store/KeyValueStore.h"
#include "engine/scene/Debug.h"
#include "engine/store/MemoryStore.h"
#include "ball/props/PropUtil.h"
#include "framework/DataModuleManager.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/ZynPurchaseUtils.h"
#include "persistence/EncodeConfig.h"
#include "support/pages/StandInPage.h"
#include "support/pages/TemplateVariant.h"
#include "ui/framework/CommonPagesFixture.h"

namespace uitest {
namespace {

using game::EncodeConfig;
using Key = game::EncodeConfig::Key;
using Answer = engine::PurchaseService::Answer;

class SpringSaleViewModuleTest : public CommonPagesFixture {
protected:
    static constexpr const char* kView = "SpringSaleViewModule";

    void SetUp() override {
        CommonPagesFixture::SetUp();
        // A fresh store in memory, so tiers, prices and the bought flag saved by one test cannot
        // reach the next.
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        engine::AnalyticsSink::ResetForTests();
        game::PropUtil::ResetForTests();
        game::IAPManager::ResetForTests();
        game::ZynPurchaseUtils::ResetForTests();
        engine::PurchaseService::ResetForTests();
        // Has to follow the resets above, which would otherwise undo the new key and the
        // listening.
        ListenToASignedStore();
        store = std::make_shared<game::RoleFragCollectDataModule>();
        game::Singleton<game::DataModuleManager>::GetInstance().RegisterModule(store);
        page = std::make_shared<game::SpringSaleViewModule>();
        Register(page);
        rolePage = std::make_shared<game::StandInPage>("RoleFragCollectViewModule");
        Register(rolePage);
    }
    // The dispatcher and the view manager are singletons that outlive the test, so what was
    // registered with them is taken out by hand. The listeners go first, while page and store are
    // still alive to be named by their pointers.
    void TearDown() override {
        auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
        events.RemoveListener(game::LocalMessageType::CC_ROLE_FRAG_TIME_OVER, page.get());
        for (auto id : {game::LocalMessageType::CC_LAST_MAX_ROLE_FRAG, game::LocalMessageType::CC_ON_RESULT_RESTART,
                        game::LocalMessageType::CC_ON_GAMEPLAY_START, game::LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE}) {
            events.RemoveListener(id, store.get());
        }
        views->Remove(kView);
        views->Remove("RoleFragCollectViewModule");
        CommonPagesFixture::TearDown();
        engine::PurchaseService::ResetForTests();
        game::ZynPurchaseUtils::ResetForTests();
        game::IAPManager::ResetForTests();
        game::PropUtil::ResetForTests();
        engine::AnalyticsSink::ResetForTests();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    // Collects the values of this one parameter over all events, in the order they were reported.
    // A cancelled purchase therefore gives the tap's report first and the store's answer second.
    static std::vector<std::string> ItemTypes() {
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

    // Holds the role fragment count; it has nothing to do with the purchase store.
    std::shared_ptr<game::RoleFragCollectDataModule> store;
    std::shared_ptr<game::SpringSaleViewModule> page;
    std::shared_ptr<game::StandInPage> rolePage;
};

TEST_F(SpringSaleViewModuleTest, TheTierChoosesThePackItsPricesAndTheReportedType) {
    // One tier with what the page must show and report for it. A null nowPrice skips the price
    // checks for that case.
    struct Case {
        const char* tier;
        const char* need;
        const char* nowPrice;
        const char* type;
        const char* failure;
    };
    // More than the 200 the sale asks for, to show that the label prints the real count.
    store->SetRoleFragCount(230);
    for (const Case& c : {Case{"5", "40", "$0.49", "scenes=1&action=2&ptype=6", "scenes=79"},
                          Case{"1", "120", nullptr, "scenes=1&action=2&ptype=4", "scenes=77"}}) {
        // Cleared in each round, so that the check for exactly two reports counts this purchase
        // alone.
        engine::AnalyticsSink::ResetForTests();
        // The tier is read when the page opens, so it is stored before that.
        EncodeConfig::SetConfigUnecode(Key::KEY_SPRING_SALE_CURRENT_NUM, c.tier);
        harness->Open(kView);
        EXPECT_EQ(LabelText(kView, "label_need_num"), c.need);
        EXPECT_EQ(LabelText(kView, "label_frag_num"), "230/200");  // not capped
        if (c.nowPrice != nullptr) {
            // No price has been stored for the pack in this test, so the label falls back to a
            // built-in one.
            EXPECT_EQ(LabelText(kView, "label_now_price"), c.nowPrice);
            EXPECT_EQ(LabelText(kView, "label_previous_price"), "$0.99");
        }
        EXPECT_EQ(LabelText(kView, "label_title"), Text(314));
        // The answer is scripted before the tap, because the tap is what sends the purchase.
        engine::PurchaseService::ScriptNext(Answer::Cancel);
        TapOn(kView, "btn_purchase");
        harness->Step(3);  // the store's answer: cancelled, the sale stays
        const std::vector<std::string> types = ItemTypes();
        // An assertion, since the two lines below index into the list.
        ASSERT_EQ(types.size(), 2u) << c.tier;
        EXPECT_EQ(types[0], c.type);
        // A cancelled purchase has no receipt, so its time, token and signature are reported as 0.
        EXPECT_EQ(types[1], std::string(c.failure) + "&action=4&purchaseTime=0&purchasetoken=0&signature=0");
        EXPECT_TRUE(harness->IsOpen(kView));
        // The processing page must be gone after the answer, or it would cover the sale that stays
        // open.
        EXPECT_FALSE(harness->IsOpen("ProcessingViewModule"));
        harness->Close(kView);
    }
}

TEST_F(SpringSaleViewModuleTest, ABoughtPackEndsTheSaleAndLeadsToTheRolePage) {
    EncodeConfig::SetConfigUnecode(Key::KEY_SPRING_SALE_CURRENT_NUM, "3");  // 80 fragments
    // Stored prices replace the built-in ones. An empty one counts as stored too, so the fallback
    // depends on the key being there and not on its text.
    engine::PlayerPrefs::SetString("com.pelmarin.rolefragesale80_price", "1,99 EUR");
    engine::PlayerPrefs::SetString("com.pelmarin.rolefragenormal80_price", "");  // stored empty: shown empty
    harness->Open(kView);
    EXPECT_EQ(LabelText(kView, "label_now_price"), "1,99 EUR");
    EXPECT_EQ(LabelText(kView, "label_previous_price"), "");
    engine::PurchaseService::ScriptNext(Answer::Success);
    TapOn(kView, "btn_purchase");
    harness->Step(3);
    // The purchase leaves three marks: the flag that ends the sale, the pack's 80 fragments added
    // to a count of 0, and the move to the role page.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_PAYED_SPRING_SALE, "0"), "1");
    EXPECT_EQ(store->GetRoleFragCount(), 80);
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_EQ(rolePage->opens, 1);
}

TEST_F(SpringSaleViewModuleTest, TheSalesEndClosesTheOpenPageOnlyAndAbandonLeadsBackToo) {
    // Sent while the page is closed. The page listens even then, so it must ignore the message and
    // not lead to the role page.
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_ROLE_FRAG_TIME_OVER));
    EXPECT_EQ(rolePage->opens, 0);
    EncodeConfig::SetConfigUnecode(Key::KEY_SPRING_SALE_CURRENT_NUM, "6");
    harness->Open(kView);
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_ROLE_FRAG_TIME_OVER));
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_EQ(rolePage->opens, 1);
    // Closed so that the next visit has to open it again, which raises the count from one to two.
    harness->Close("RoleFragCollectViewModule");
    harness->Open(kView);
    TapOn(kView, "btn_abandon");
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_EQ(rolePage->opens, 2);
}

// A template without one of the page's parts: the registry reports the part, the page does not
// open, and no half-made page stays in the scene.
TEST_F(SpringSaleViewModuleTest, ATemplateWithoutAPartIsReportedAndLeavesNothingBehind) {
    // Removes label_quit from the page's template for as long as this object lives, so it is kept
    // in a named variable until the test ends.
    const game::pages::TemplateVariant variant(game::SpringSaleViewModule::kTemplate, "label_quit");
    engine::LogCapture log;
    harness->Open("SpringSaleViewModule");
    // The second try must fail in the same way and be logged again, which makes two entries. A
    // half-registered page from the first try would show up as a different result.
    harness->Open("SpringSaleViewModule");
    EXPECT_FALSE(views->IsViewOpen("SpringSaleViewModule"));
    EXPECT_EQ(log.CountContaining("SpringSaleViewModule.OnCreate: The given key 'label_quit' was not present"), 2);
    EXPECT_EQ(game::pages::TemplateVariant::Instances("SpringSaleUI"), 0);
}

}  // namespace
}  // namespace uitest
