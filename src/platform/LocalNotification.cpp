/*
 * Schedules two reminders with the engine's notification service, with delays counted in seconds
 * from the call.
 */
#include "platform/LocalNotification.h"

#include "engine/device/DeviceServices.h"

namespace game {

void LocalNotification::ScheduleNotification() {
    const std::string body = LocalizedText ? LocalizedText("notificationBody") : std::string("notificationBody");
    constexpr int64_t kDay = 24 * 60 * 60;
    // With 86400 seconds to a day, the delays are 172800 and 345600.
    engine::LocalNotifications::Schedule({1, appName, body, kFirstDays * kDay});
    engine::LocalNotifications::Schedule({2, appName, body, kSecondDays * kDay});
}

void LocalNotification::OnApplicationPause(bool paused) {
    if (paused) {
        ScheduleNotification();
    }
}

}  // namespace game
