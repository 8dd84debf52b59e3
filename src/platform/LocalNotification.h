#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

// The reminder notifications: two of them, 2 and 4 days ahead. The launcher schedules them on
// one path of its language choice; the component schedules them again whenever the app is
// paused, so the reminders always count from the last time the game was left.
class LocalNotification : public engine::ComponentOf<LocalNotification> {
public:
    static void ScheduleNotification();
    void OnApplicationPause(bool paused) override;

    static constexpr int32_t kFirstDays = 2;
    static constexpr int32_t kSecondDays = 4;
    static inline std::string appName = "Vostrel";
    // The toolkit's localised text of a key ("notificationBody"); unset: the key itself.
    static inline std::function<std::string(std::string_view key)> LocalizedText;
};

}  // namespace game
