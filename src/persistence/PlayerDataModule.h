#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/DateTime.h"
#include "framework/IModule.h"

namespace game {

// The player record: app version, launch count, last login with the same-day flag, the daily
// reset of eleven configuration values and three values per world. Only the flag is in memory.
class PlayerDataModule : public IDataModule {
public:
    std::string GetName() const override { return "PlayerDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // CC_REFRESH_TIME only
    void HandleEvent(const EventMessage& message) override;      // RefreshSameDay, then ResetDailyValues

    void RefreshSameDay();    // recomputes the flag; a new day stores the login time anew
    void ResetDailyValues();  // writes the daily values while the flag is false
    bool GetFlag() const { return m_isSameDay; }
    void SetFlag(bool value) { m_isSameDay = value; }
    int32_t ReadCounter() const;
    void SetLoginTimes(int32_t count);
    std::string GetAppVersion() const;
    void SetAppVersion(std::string_view text);
    bool IsFirstSessionPlay() const;
    bool IsWorldOver(int32_t world) const;
    void SetWorldOverFlag(int32_t world, int32_t value);
    int32_t GetGamesOfWorld(int32_t world) const;
    void SetGamesOfWorld(int32_t world, int32_t count);
    bool IsWorldBoughtOff(int32_t world) const;
    void SetWorldBoughtOff(int32_t world, int32_t value);

    static constexpr std::string_view kTimeFormat = "yyyy-MM-dd HH:mm:ss";

private:
    bool HasLastLoginTime() const;
    std::optional<engine::DateTime> ReadLastLoginTime() const;  // nothing when the text does not parse
    void StoreLoginTimeNow();

    bool m_isSameDay = true;
    // The stored login time as read or written: the time event comes during runs, whose frames
    // must not allocate.
    mutable std::string m_loginText;
};

}  // namespace game
