#include "engine/device/DeviceServices.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class DeviceServicesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {
        LocalNotifications::ResetForTests();
        Vibration::ResetForTests();
        ShareSheet::ResetForTests();
        GameplayRecorder::ResetForTests();
    }
};

TEST_F(DeviceServicesTest, ANotificationReplacesThePendingOneOfItsIdUntilAllAreCancelled) {
    LocalNotifications::Schedule({1, "Lives", "full", 600});
    LocalNotifications::Schedule({2, "Gift", "ready", 60});
    LocalNotifications::Schedule({1, "Lives", "full again", 300});
    ASSERT_EQ(2u, LocalNotifications::Pending().size());
    EXPECT_EQ(2, LocalNotifications::Pending()[0].id);
    EXPECT_EQ("full again", LocalNotifications::Pending()[1].body);
    EXPECT_EQ(300, LocalNotifications::Pending()[1].delaySeconds);
    EXPECT_EQ(3, LocalNotifications::scheduledCount());
    LocalNotifications::CancelAll();
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    EXPECT_EQ(3, LocalNotifications::scheduledCount()) << "cancelling forgets no schedule made";
}

TEST_F(DeviceServicesTest, VibrationsSharesAndRecorderCommandsAreKeptInOrder) {
    Vibration::Vibrate();
    Vibration::Vibrate();
    EXPECT_EQ(2, Vibration::count());
    ShareSheet::Share({"text", "https://example.test"});
    ShareSheet::Share({"image.png"});
    ASSERT_EQ(2u, ShareSheet::Shared().size());
    EXPECT_EQ("https://example.test", ShareSheet::Shared()[0][1]);
    GameplayRecorder::Send("start");
    GameplayRecorder::Send("stop");
    EXPECT_EQ((std::vector<std::string>{"start", "stop"}), GameplayRecorder::Commands());
    SystemInfo::systemMemorySize = 512;
    SystemInfo::ResetForTests();
    EXPECT_EQ(2048, SystemInfo::systemMemorySize);
    EXPECT_EQ("Headless", SystemInfo::deviceModel);
}

}  // namespace
}  // namespace engine
