#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "engine/scene/Math3D.h"
#include "framework/IModule.h"

namespace game {

// One reward of a tower floor: entry 0 of a floor is given at 50 %, entry 1 at 100 %.
struct TowerRewardEntry {
    int32_t roleFragments = 0;   // prop 1014
    int32_t levelFragments = 0;  // prop 1015
    int32_t balls = 0;           // prop 1
    int32_t shields = 0;         // prop 3
    int32_t revives = 0;         // prop 5
    bool hasBonusBall = false;   // one unit of prop 111
};

// One floor: the level played there and its rewards in sheet order.
struct TowerFloor {
    int32_t floorLevel = 0;
    std::vector<TowerRewardEntry> rewards;
};

// The climbing tower's state: six floors, each one level; a run on the current floor's level
// is a tower run, whose percent moves the floor's reward phase. Floor 7 means the top was
// reached. Everything but the floor table and the hand positions lives in the store.
class ClimbingTowerDataModule : public IDataModule {
public:
    enum class EPhase : int32_t { Play = 1, Reward_50 = 2, Reward_100 = 3, Reward_Double = 4 };
    static constexpr int32_t kTopFloor = 7;
    static constexpr int32_t kFloorCount = 6;
    static constexpr int32_t kFullHealth = 5;

    ClimbingTowerDataModule();  // hand positions, the first-launch health, the floor table

    std::string GetName() const override { return "ClimbingTowerDataModule"; }
    void SubscribeEvents(EventDispatcher&) override {}
    void HandleEvent(const EventMessage&) override {}

    int32_t GetCurrentTowerLevel() const;          // the current floor, 1 to 7
    void SetCurrentTowerLevel(int32_t floor);      // 1 to 7; anything else is dropped
    bool IsTowerTopReached() const;
    int32_t GetTowerPhase() const;                 // an EPhase number
    void SetTowerPhase(int32_t phase);             // 1 to 4; anything else is dropped
    bool IsTowerIdle() const;                      // a floor reward waits
    int32_t GetFloorProgress() const;
    void WriteFloorProgress(int32_t percent);
    void SetFloorProgress(int32_t percent);        // a tower run's percent: raises the best, moves the phase
    int32_t GetProgressMilestone() const;          // 0, 50 or 100
    bool IsHalfRewardTaken(int32_t floor) const;   // of the current floor, whatever the argument
    const std::vector<TowerRewardEntry>& GetCurrentFloorRewards() const;  // throws past the table
    int32_t GetCurrentFloorLevel() const;                                 // throws past the table
    void SetMaskChange(int32_t value);
    bool IsMaskChange() const;
    void SetResetTowerData(int32_t value);  // 1 also re-arms the floor prompts
    bool IsResetTowerData() const;
    void ResetToastFlags();
    void ShowTowerToastOnce();       // in a tower run, the current floor's prompt once
    bool ShouldShowTowerAtLaunch();  // at most twice a day on at most two days

    int32_t FloorRewardState(int32_t floor) const;  // 3 both rewards to give, 2 the 100 % one, 0 none

    // Reads a stored time; one that does not read is logged and taken as long passed.
    static engine::DateTime ReadStoredTime(std::string_view keyName, const std::string& text);

    std::vector<engine::Vector3> handPositions;  // index: floor - 1
    std::map<int32_t, TowerFloor> floors;        // by floor number, in sheet order

    static inline bool isTowerRun = false;  // from a floor's start on the tower page until the run is left
    static inline std::function<bool()> IsNewUser;  // the launcher's new-user flag; unset: not new
    static void ResetForTests() {
        isTowerRun = false;
        IsNewUser = nullptr;
    }

private:
    void BuildFloors();
};

}  // namespace game
