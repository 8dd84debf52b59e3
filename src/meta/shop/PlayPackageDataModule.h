#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/DateTime.h"
#include "framework/IModule.h"

namespace game {

// The play package's stored record and its 24-hour window; a clock set back voids the window.
class PlayPackageDataModule : public IDataModule {
public:
    struct PlayPackageLocalData {
        bool isActive = false;
        std::string buyTime;  // stored form "yyyy-MM-dd HH:mm:ss"
        PlayPackageLocalData() = default;
        PlayPackageLocalData(bool active, std::string time) : isActive(active), buyTime(std::move(time)) {}

        std::string ToJson() const;  // {"isActive":..,"buyTime":".."}
        static std::optional<PlayPackageLocalData> FromJson(std::string_view text);  // none when malformed
    };
    static constexpr double kWindowHours = 24.0;

    std::string GetName() const override { return "PlayPackageDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // CC_CHANGE_TIME_FORWARD
    void HandleEvent(const EventMessage& message) override;

    // True while the window runs; ends a window found over (a record that cannot be read
    // counts as over).
    static bool IsPackageActive();
    static std::optional<PlayPackageLocalData> Read();  // none when never bought or unreadable
    static void Write(const PlayPackageLocalData& record);
    static std::optional<engine::DateTime> WindowEnd();  // buyTime + 24 h while active
};

}  // namespace game
