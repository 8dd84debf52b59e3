/*
 * Checks that InstallPlatformWiring connects the hooks of the run, the ball, the launcher, the
 * menu and the level code to the platform services. The tests call a hook as its owner would, then
 * read the effect from the engine's recorded events, counts and native calls, or from the shared
 * profile. Hooks and services are static state, so the fixture clears the engine's records before
 * it installs the wiring and resets the hooks after each test.
 */
#include "startup/PlatformWiring.h"

#include "ball/BallExternals.h"
#include "diagnostics/DebugSettings.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/device/AdMediation.h"
#include "engine/device/AnalyticsSink.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/NativeSdk.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelExternals.h"
#include "meta/shop/ShoppingViewModule.h"
#include "platform/ADUtils.h"
#include "platform/NativeUtils.h"
#include "platform/PlayerProfiler.h"
#include "run/MenuController.h"
#include "run/RunExternals.h"
#include "startup/GameLaunger.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

class PlatformWiringTest : public StoreFixture {
protected:
    // The records are cleared before the wiring goes in, so the tests can expect exact totals,
    // such as one vibration or one event.
    void SetUp() override {
        StoreFixture::SetUp();
        engine::AdMediation::ResetForTests();
        engine::AnalyticsSink::ResetForTests();
        engine::AnalyticsSink::writeFile = false;
        engine::NativeSdk::ResetForTests();
        engine::Vibration::ResetForTests();
        InstallPlatformWiring();
    }
    // The installed hooks are static and would outlive the fixture, so they are taken out here.
    // The store fixture goes last, the reverse of SetUp.
    void TearDown() override {
        RunExternals::ResetForTests();
        BallExternals::ResetForTests();
        ADUtils::ResetForTests();
        NativeUtils::ResetForTests();
        DebugSettings::ResetForTests();
        DeviceQualityChecker::ResetForTests();
        DeviceQualityUtil::ResetForTests();
        PlayerProfiler::ResetForTests();
        GameLaunger::ResetForTests();
        // A newly made Services replaces all the menu's hooks at once, including hooks added to
        // the struct later.
        MenuController::services = MenuController::Services{};
        engine::AdMediation::ResetForTests();
        engine::AnalyticsSink::ResetForTests();
        engine::NativeSdk::ResetForTests();
        StoreFixture::TearDown();
    }
};

TEST_F(PlatformWiringTest, TheRunAndTheBallReachThePlatformServices) {
    BallExternals::Vibrate();
    EXPECT_EQ(1, engine::Vibration::count());
    // The event is recorded once and under another name: "vostrel_games_unlock" goes in and "try
    // song" comes out.
    BallExternals::LogEventTwice("vostrel_games_unlock", "scenes=1");
    ASSERT_EQ(1u, engine::AnalyticsSink::Events().size());
    EXPECT_EQ("try song", engine::AnalyticsSink::Events()[0].name);

    // Read before the purchase too, so the later true can only come from the ball's hook. The run
    // and the ball then both see it, which shows they share one profile.
    EXPECT_FALSE(RunExternals::Profiler().HavePurchasedPremium());
    BallExternals::OnPremiumModePurchase();
    EXPECT_TRUE(RunExternals::Profiler().HavePurchasedPremium());
    EXPECT_TRUE(BallExternals::PermanentPremiumPurchased());
    RunExternals::Profiler().OnGameplayStart();
    EXPECT_EQ(1, RunExternals::Profiler().GameNumber());
}

TEST_F(PlatformWiringTest, TheLauncherAndTheMenuStartAdsAndAskTheBridge) {
    // An assertion, because the next line calls the hook and an empty one cannot be called.
    ASSERT_TRUE(GameLaunger::services.InitializeAds);
    GameLaunger::services.InitializeAds();
    EXPECT_TRUE(engine::AdMediation::initialized());
    EXPECT_TRUE(engine::NativeSdk::CallsOf("getBuildConfig").empty()) << "asked only with a launcher object";
    EXPECT_FALSE(MenuController::services.AskForConsent());
    // With no notification tapped the answer is -1, which cannot be mistaken for a level such as
    // the 7 below.
    EXPECT_EQ(-1, MenuController::services.LaunchLevelFromNotification());
    // A tapped notification's level reaches the menu; one outside the level set goes to the
    // bridge's jump, which hands only the lottery page to the native side.
    engine::LocalNotifications::launchLevel = 7;
    EXPECT_EQ(7, MenuController::services.LaunchLevelFromNotification());
    // The launch level is static, so it is cleared before it can reach another test.
    engine::LocalNotifications::ResetForTests();
    MenuController::services.OpenLevelFromNotification(NativeUtils::kLotteryCode);
    const auto jumps = engine::NativeSdk::CallsOf("jumpToLevel");
    ASSERT_EQ(1u, jumps.size());
    EXPECT_EQ(jumps[0].args, std::vector<std::string>{"998"});
    MenuController::services.StoreInterstitialTime();
    EXPECT_TRUE(PlatformSummary().size() >= 1u);
    EXPECT_EQ("ad: ads started", PlatformSummary().front());
}

TEST_F(PlatformWiringTest, TheMenusBackKeyAsksTheShopWhetherItIsTheHomeTab) {
    // The registrar's shop when an earlier test registered one: replacing it would free a view
    // that is still subscribed.
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    auto* shop = views.GetView<ShoppingViewModule>("ShoppingViewModule");
    // Static, so a shop made here outlives the test: it stays registered, and a later lookup finds
    // it instead of making a second one.
    static std::shared_ptr<ShoppingViewModule> kept;
    if (shop == nullptr) {
        kept = std::make_shared<ShoppingViewModule>();
        views.RegisterView(kept, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
        shop = kept.get();
    }
    // Both values are tried, so a hook with a fixed answer would fail.
    shop->isTabMode = false;
    EXPECT_FALSE(MenuController::services.ShopOpenedAsTab());
    shop->isTabMode = true;
    EXPECT_TRUE(MenuController::services.ShopOpenedAsTab());
    // The shop stays registered after the test, so the flag is put back.
    shop->isTabMode = false;
}

TEST_F(PlatformWiringTest, DebugSwitchesActOnlyOutsideARelease) {
    // The switch alone must not unlock anything; the same switch counts once IsRelease is false.
    DebugSettings::LockSwitch = true;
    EXPECT_FALSE(LevelExternals::DebugUnlockAll());
    DebugSettings::IsRelease = false;
    EXPECT_TRUE(LevelExternals::DebugUnlockAll());
    engine::NativeSdk::SetAnswer("getDevice", std::string("ModelB"));
    std::optional<DeviceQuality> level;
    EXPECT_FALSE(DeviceQualityUtil::IfInBlackList(level));
    // The single recorded call shows that the device name was asked of the bridge, not taken from
    // elsewhere.
    EXPECT_EQ(1u, engine::NativeSdk::CallsOf("getDevice").size());
}

}  // namespace
}  // namespace game
