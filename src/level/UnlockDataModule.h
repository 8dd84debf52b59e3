#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/runtime/EnumNames.h"
#include "framework/IModule.h"

namespace game {

class UnlockRow;

// Per-level lock states: worked out from the level's "Prop_unlock" row, the state stored under
// the row's key and the temporary unlocks; and the pending level of the unlock page.
class UnlockDataModule : public IDataModule {
public:
    enum class eLockState : int32_t {
        LOCK = 1,
        UNLOCK = 2,
        VIDEO_TEMPORARY_UNLOCK = 3,
        REWARD_TEMPORARY_UNLOCK = 4,
        UNFIFISH_lEVEL_LOCK = 5,
        TICKETS = 6,
        FREE_PLAY_ONCE = 7,
        ACCUMULATE_BUY = 8,
        VIDEO_BUY = 9,
        VIDEO_TOKENS = 10,
    };

    UnlockDataModule();
    std::string GetName() const override { return "UnlockDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 77 and 19
    void HandleEvent(const EventMessage& message) override;

    static eLockState GetLockState(int32_t level);
    static void SetLockState(int32_t level, eLockState state);
    static void SetLockState(int32_t level, int32_t state);  // stored as given, unchecked
    static const UnlockRow* GetUnlockRow(int32_t level);     // nullptr without a row
    // The level is in the progress table and not unlocked; fraction: its share of the run.
    static bool IsLockedProgressLevel(int32_t level, float& fraction);
    static bool IsTrialWorld(int32_t world) { return m_trialWorlds.contains(world); }

    int32_t GetPendingLevel() const { return m_Current_Level_Number; }
    int32_t GetPendingNodeIndex() const { return m_Current_Level; }
    int32_t GetUnlockCountSetting() const { return unlockCountSetting_; }  // seconds before the clock
    int32_t GetUnlockTimeSetting() const { return unlockTimeSetting_; }    // seconds of the clock

    static inline const std::map<int32_t, float> m_passThresholds = {{49, 0.62f}};  // level -> fraction
    static inline const std::map<int32_t, float> m_trialWorlds = {{49, 0.62f}};     // world -> fraction
    static constexpr int64_t kVideoUnlockSeconds = 600;
    static constexpr const char* kMissingLevelError = "打开解锁页面需要传递当前关卡的参数";

private:
    static eLockState StoredOrRowState(int32_t level, const UnlockRow& row);
    static bool VideoUnlockLasts(int32_t level);
    static bool RewardUnlockLasts(int32_t level);
    void OpenUnlockPage(int32_t level);
    void UnlockByProp(int32_t propId);

    int32_t m_Current_Level_Number = -1;
    int32_t m_Current_Level = 0;
    int32_t unlockCountSetting_ = 0;
    int32_t unlockTimeSetting_ = 0;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::UnlockDataModule::eLockState, LOCK, UNLOCK, VIDEO_TEMPORARY_UNLOCK, REWARD_TEMPORARY_UNLOCK,
                  UNFIFISH_lEVEL_LOCK, TICKETS, FREE_PLAY_ONCE, ACCUMULATE_BUY, VIDEO_BUY, VIDEO_TOKENS)
