/*
 * Installs the social wiring for each test and checks that calls on the native bridge and the data
 * service client come out at the modules behind them. Set-up prepares the native layer and the
 * lottery module before the wiring goes in; tear-down empties the static hooks again, with the
 * base fixture last.
 */
#include "startup/SocialWiring.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "engine/device/NativeSdk.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "meta/events/LotteryDataModule.h"
#include "meta/social/ShareViewModule.h"
#include "meta/social/SingleLeaderboardViewModule.h"
#include "persistence/SynchronizeDataManager.h"
#include "platform/HalvexSDKScript.h"
#include "platform/NativeUtils.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

class SocialWiringTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::NativeSdk::ResetForTests();
        DataModuleManager& modules = Singleton<DataModuleManager>::GetInstance();
        // The module manager is a singleton that outlives the test, so the lottery module is
        // registered only when an earlier test hasn't left one there.
        if (modules.GetModule<LotteryDataModule>("LotteryDataModule") == nullptr) {
            modules.RegisterModule(std::make_shared<LotteryDataModule>());
        }
        InstallSocialWiring();
    }
    void TearDown() override {
        NativeUtils::ResetForTests();
        HalvexSDKScript::ResetForTests();
        SyncHooks::ResetForTests();
        ShareViewModule::RateLink = nullptr;
        SingleLeaderboardViewModule::CurrentLevel = nullptr;
        engine::NativeSdk::ResetForTests();
        StoreFixture::TearDown();
    }
};

TEST_F(SocialWiringTest, TheLotteryEntriesOfTheBridgeReachTheLotteryModule) {
    const auto props = nlohmann::json::parse(NativeUtils::Instance().getProps());
    EXPECT_FALSE(props["propDatas"].empty());
    HalvexSDKScript::m_builder().JumpToGp("page", HalvexSDKScript::kJumpLottery, 0, 2);
    const auto calls = engine::NativeSdk::CallsOf("jumpToLottery");
    ASSERT_EQ(calls.size(), 1u);
    // The jump's last argument, 2, comes back as showType in the JSON text of the call's second
    // argument. The size assert above keeps calls[0] in range.
    EXPECT_EQ(nlohmann::json::parse(calls[0].args.at(1))["showType"], 2);
    EXPECT_TRUE(NativeUtils::Instance().setLevelData(R"({"levelDatas":[],"scene":0})"));
    // Differs from the accepted text only in scene: the number 0 passes, the string "x" is
    // refused.
    EXPECT_FALSE(NativeUtils::Instance().setLevelData(R"({"levelDatas":[],"scene":"x"})"));
}

TEST_F(SocialWiringTest, TheDataServiceClientReachesTheWebRunnerAndTheProgressStore) {
    EXPECT_TRUE(SyncHooks::Post);
    EXPECT_TRUE(SyncHooks::RecordRun);
    EXPECT_TRUE(SyncHooks::GetProgress);
    EXPECT_EQ(SynchronizeDataManager::getInstance().GetHeaders(100004, "1").size(), 9u);
    EXPECT_TRUE(SingleLeaderboardViewModule::CurrentLevel);
}

}  // namespace
}  // namespace game
