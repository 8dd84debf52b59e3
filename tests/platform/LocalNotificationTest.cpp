/*
 * Checks the reminders scheduled when the game pauses and the dialog shown for storage trouble.
 * Both classes take their outside input through static hooks, which the tests fill with lambdas.
 * The results are read back from the engine's pending notifications and from a local list of
 * dialog calls.
 */
#include "platform/LocalNotification.h"

#include "engine/scene/GameObject.h"
#include "platform/NativeDialogs.h"
#include "platform/PlatformFixture.h"

namespace game {
namespace {

class LocalNotificationTest : public testing::PlatformFixture {
protected:
    void TearDown() override {
        // The hooks are static and outlive a test, and the dialog hook refers to a local vector,
        // so they are cleared here.
        LocalNotification::LocalizedText = nullptr;
        NativeDialogs::FreeStorage = nullptr;
        NativeDialogs::ShowDialog = nullptr;
        PlatformFixture::TearDown();
    }
};

TEST_F(LocalNotificationTest, TwoRemindersTwoAndFourDaysAheadAgainAtEveryPause) {
    LocalNotification::LocalizedText = [](std::string_view key) { return "text of " + std::string(key); };
    engine::GameObject* launcher = engine::GameObject::Create("GameLaunger");
    launcher->AddComponent<LocalNotification>();
    engine::Engine::Pause(true);
    engine::Engine::Pause(false);
    engine::Engine::Pause(true);
    const auto& pending = engine::LocalNotifications::Pending();
    ASSERT_EQ(2u, pending.size()) << "a pause replaces the reminders, it does not add to them";
    // Two pauses of two reminders each make 4; the resume between them schedules none.
    EXPECT_EQ(4, engine::LocalNotifications::scheduledCount());
    EXPECT_EQ(2 * 86400, pending[0].delaySeconds);
    EXPECT_EQ(4 * 86400, pending[1].delaySeconds);
    EXPECT_EQ(LocalNotification::appName, pending[1].title);
    EXPECT_EQ("text of notificationBody", pending[1].body);
}

TEST_F(LocalNotificationTest, TheStorageDialogShowsOnlyWhenStorageIsShortOrNotPermitted) {
    std::vector<std::pair<int32_t, int64_t>> shown;
    NativeDialogs::ShowDialog = [&shown](int32_t code, int64_t bytes) { shown.emplace_back(code, bytes); };
    NativeDialogs dialogs;
    NativeDialogs::FreeStorage = [] { return NativeDialogs::kDownloadMinimum; };
    dialogs.ShowStorageDialog();
    EXPECT_TRUE(shown.empty()) << "enough room";
    NativeDialogs::FreeStorage = [] { return int64_t{1000}; };
    dialogs.ShowStorageDialog();
    // Free space is still 1000, yet the dialog is now 1001 with 0 bytes, so a missing permission
    // goes ahead of the shortage.
    engine::NativeSdk::SetAnswer("hasStoragePermission", std::string("false"));
    dialogs.ShowStorageDialog();
    const std::vector<std::pair<int32_t, int64_t>> expected = {{1000, 1000}, {1001, 0}};
    EXPECT_EQ(expected, shown);
    // The first call counts as a request too, although it showed nothing.
    EXPECT_EQ(3, dialogs.StorageDialogRequests());
}

}  // namespace
}  // namespace game
