/*
 * Keeps the climbing tower's progress in the key-value store and derives from it which floor is
 * current, which reward waits and whether the tower should show at launch. A run's percent enters
 * through SetFloorProgress, which turns it into a phase; the page reads that phase, hands out the
 * reward and then moves floor and phase on. The floor table is built in the constructor, so the
 * config tables have to be loaded before this module exists: with no rows, floors stays empty and
 * the getters for the current floor throw.
 */
#include "meta/events/ClimbingTowerDataModule.h"

#include <stdexcept>

#include "ball/props/PropUtil.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Debug.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "persistence/EncodeConfig.h"
#include "tables/ConfigTables.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

// The fallback serves twice: for a key with nothing stored and for stored text that does not parse
// as a number. With fallback "1", the text "abc" gives 1 rather than 0.
int32_t StoredInt(Key key, std::string_view fallback) {
    int32_t value = 0;
    if (!engine::TryParseInt(EncodeConfig::GetConfigUnecode(key, fallback), value)) {
        engine::TryParseInt(fallback, value);
    }
    return value;
}

void StoreInt(Key key, int32_t value) {
    EncodeConfig::SetConfigUnecode(key, std::to_string(value));
}

// A key followed by a floor number: the member's name with the number appended.
std::string FloorKey(Key key, int32_t floor) {
    return std::string(EncodeConfig::NameOf(key)) + std::to_string(floor);
}

std::string Text(int32_t id) {
    return Singleton<LanguageManager>::GetInstance().GetText(id);
}

}  // namespace

ClimbingTowerDataModule::ClimbingTowerDataModule() {
    handPositions = {{200.0f, -290.0f, 0.0f}, {-80.0f, -290.0f, 0.0f}, {-80.0f, 30.0f, 0.0f},
                     {200.0f, 30.0f, 0.0f},   {200.0f, 350.0f, 0.0f},  {-80.0f, 350.0f, 0.0f}};
    // KEY_INIT_HEALTH marks the first-launch health as given. Without the marker a later start
    // would fill the health again; the transaction keeps marker and health together.
    if (EncodeConfig::GetConfigUnecode(Key::KEY_INIT_HEALTH, "0") == "0") {
        engine::StoreTransaction transaction;
        PropUtil::Set_health(kFullHealth);
        EncodeConfig::SetConfigUnecode(Key::KEY_INIT_HEALTH, "1");
    }
    BuildFloors();
}

// Consecutive rows of one level make one floor; floors count from 1 in sheet order.
void ClimbingTowerDataModule::BuildFloors() {
    const auto& rows = Singleton<ConfigTables>::GetInstance().GetActivityRewardConfig().GetAll();
    if (rows.empty()) {
        return;
    }
    int32_t floor = 1;
    // Starting from the first row's own level keeps that row on floor 1; rows.front() needs the
    // empty check above. Levels 12, 12, 15 give floors 1, 1, 2, and a level that comes back, as in
    // 12, 15, 12, opens a third floor.
    int32_t previous = rows.front()->GetCol3();
    for (const ActivityRewardRow* row : rows) {
        if (row->GetCol3() != previous) {
            ++floor;
        }
        const TowerRewardEntry entry{row->GetCol4(), row->GetCol5(), row->GetCol6(),
                                     row->GetCol7(), row->GetCol8(), row->GetCol9() == 1};
        auto found = floors.find(floor);
        if (found != floors.end()) {
            found->second.rewards.push_back(entry);
        } else {
            floors.emplace(floor, TowerFloor{row->GetCol3(), {entry}});
        }
        previous = row->GetCol3();
    }
}

int32_t ClimbingTowerDataModule::GetCurrentTowerLevel() const {
    return StoredInt(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL, "1");
}

void ClimbingTowerDataModule::SetCurrentTowerLevel(int32_t floor) {
    // Seven is a legal value and means the top, so storing floor + 1 after the sixth floor works;
    // an 8 is dropped and the stored floor stays.
    if (floor >= 1 && floor <= kTopFloor) {
        StoreInt(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL, floor);
    }
}

bool ClimbingTowerDataModule::IsTowerTopReached() const {
    return GetCurrentTowerLevel() == kTopFloor;
}

int32_t ClimbingTowerDataModule::GetTowerPhase() const {
    return StoredInt(Key::KEY_CLIMBING_TOWER_CURRENT_STATE, "1");
}

void ClimbingTowerDataModule::SetTowerPhase(int32_t phase) {
    if (phase >= 1 && phase <= 4) {
        StoreInt(Key::KEY_CLIMBING_TOWER_CURRENT_STATE, phase);
    }
}

// True while a reward phase is set below the top, which means a reward waits to be handed over. At
// floor 7 it is false whatever the phase.
bool ClimbingTowerDataModule::IsTowerIdle() const {
    return GetCurrentTowerLevel() != kTopFloor && GetTowerPhase() != static_cast<int32_t>(EPhase::Play);
}

int32_t ClimbingTowerDataModule::GetFloorProgress() const {
    return StoredInt(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS, "0");
}

void ClimbingTowerDataModule::WriteFloorProgress(int32_t percent) {
    StoreInt(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS, percent);
}

int32_t ClimbingTowerDataModule::FloorRewardState(int32_t floor) const {
    int32_t value = 3;
    if (!engine::TryParseInt(EncodeConfig::GetConfigUnecode(FloorKey(Key::KEY_CLIMB_TOWER_LEVEL_REWARD_STATE, floor), "3"),
                             value)) {
        value = 3;
    }
    return value;
}

// The phase, the reward state and the mask flag move together: one transaction, so a crash
// between them cannot give a reward twice or lose it.
void ClimbingTowerDataModule::SetFloorProgress(int32_t percent) {
    // Progress keeps the best run on the floor: after 60, a run of 40 or another 60 changes
    // nothing, so an equal result does not raise a reward again.
    if (GetFloorProgress() >= percent) {
        return;
    }
    engine::StoreTransaction transaction;
    WriteFloorProgress(percent);
    const int32_t floor = GetCurrentTowerLevel();
    const int32_t r = FloorRewardState(floor);
    const std::string stateKey = FloorKey(Key::KEY_CLIMB_TOWER_LEVEL_REWARD_STATE, floor);
    const int32_t progress = GetFloorProgress();
    // From state 3, a run of 60 % sets Reward_50 and state 2, and a later 100 % sets Reward_100
    // and state 0. Going straight to 100 % from state 3 sets Reward_Double and state 0, which
    // stands for both rewards at once.
    if (progress == 100) {
        // State 0 means the rewards were raised in an earlier climb, as a tower reset leaves these
        // states alone. The floor is passed without a reward phase and the next one starts at 0 %.
        if (r == 0) {
            SetCurrentTowerLevel(floor + 1);
            WriteFloorProgress(0);
            SetTowerPhase(static_cast<int32_t>(EPhase::Play));
        } else if (r == 2 || r == 3) {
            SetTowerPhase(static_cast<int32_t>(r == 2 ? EPhase::Reward_100 : EPhase::Reward_Double));
            EncodeConfig::SetConfigUnecode(stateKey, "0");
        }
    } else if (progress >= 50 && progress <= 99) {
        // Subtracting 1 takes the half reward out of the state: 3 becomes 2 and 1 becomes 0. With
        // state 2 neither branch runs, so going from 60 to 70 % does not offer it again.
        if (r == 3 || r == 1) {
            SetTowerPhase(static_cast<int32_t>(EPhase::Reward_50));
            EncodeConfig::SetConfigUnecode(stateKey, std::to_string(r - 1));
        } else if (r == 0) {
            SetTowerPhase(static_cast<int32_t>(EPhase::Play));
        }
    }
    // Tested after the phase is set. The flag tells the page's OnOpen to animate the mask to its
    // new mark once; OnOpen clears it.
    if (IsTowerIdle()) {
        EncodeConfig::SetConfigUnecode(Key::KEY_CLIMB_TOWER_MASK_CHANGE, "1");
    }
}

int32_t ClimbingTowerDataModule::GetProgressMilestone() const {
    const int32_t progress = GetFloorProgress();
    if (progress == 100) {
        return 100;
    }
    return progress >= 50 && progress <= 99 ? 50 : 0;
}

bool ClimbingTowerDataModule::IsHalfRewardTaken(int32_t) const {
    // An even state, 2 or 0, no longer holds the half reward; a floor with no stored state reads
    // as 3 and so as not taken.
    return FloorRewardState(GetCurrentTowerLevel()) % 2 == 0;
}

const std::vector<TowerRewardEntry>& ClimbingTowerDataModule::GetCurrentFloorRewards() const {
    const auto found = floors.find(GetCurrentTowerLevel());
    if (found == floors.end()) {
        throw std::out_of_range("the tower has no floor " + std::to_string(GetCurrentTowerLevel()));
    }
    return found->second.rewards;
}

int32_t ClimbingTowerDataModule::GetCurrentFloorLevel() const {
    const auto found = floors.find(GetCurrentTowerLevel());
    if (found == floors.end()) {
        throw std::out_of_range("the tower has no floor " + std::to_string(GetCurrentTowerLevel()));
    }
    return found->second.floorLevel;
}

void ClimbingTowerDataModule::SetMaskChange(int32_t value) {
    StoreInt(Key::KEY_CLIMB_TOWER_MASK_CHANGE, value);
}

bool ClimbingTowerDataModule::IsMaskChange() const {
    return EncodeConfig::GetConfigUnecode(Key::KEY_CLIMB_TOWER_MASK_CHANGE, "0") == "1";
}

void ClimbingTowerDataModule::SetResetTowerData(int32_t value) {
    engine::StoreTransaction transaction;
    if (value == 1) {
        ResetToastFlags();
    }
    StoreInt(Key::KEY_RESET_CLIMB_TOWER_DATA, value);
}

bool ClimbingTowerDataModule::IsResetTowerData() const {
    return EncodeConfig::GetConfigUnecode(Key::KEY_RESET_CLIMB_TOWER_DATA, "0") == "1";
}

void ClimbingTowerDataModule::ResetToastFlags() {
    for (int32_t floor = 1; floor <= kFloorCount; ++floor) {
        EncodeConfig::SetConfigUnecode(FloorKey(Key::KEY_CLIMB_TOWER_TOAST_ONCE, floor), "1");
    }
}

void ClimbingTowerDataModule::ShowTowerToastOnce() {
    if (!isTowerRun) {
        return;
    }
    const std::string key = FloorKey(Key::KEY_CLIMB_TOWER_TOAST_ONCE, GetCurrentTowerLevel());
    // A floor with nothing stored reads as "1" and still prompts. After the toast the "0" holds
    // until ResetToastFlags runs.
    if (EncodeConfig::GetConfigUnecode(key, "1") == "1") {
        UIHelper::ShowToast(Text(372) + "\n" + Text(373), 3.0f);
        EncodeConfig::SetConfigUnecode(key, "0");
    }
}

engine::DateTime ClimbingTowerDataModule::ReadStoredTime(std::string_view keyName, const std::string& text) {
    try {
        return DateTimeUtils::ParseDateTime(text, DateTimeUtils::StoredFormat);
    } catch (const std::exception&) {
        engine::Debug::LogWarning("climbing tower: the time \"" + text + "\" stored under " + std::string(keyName) +
                                  " does not read; it counts as passed");
        return engine::DateTime::MinValue;
    }
}

bool ClimbingTowerDataModule::ShouldShowTowerAtLaunch() {
    if ((IsNewUser && IsNewUser()) || IsTowerTopReached()) {
        return false;
    }
    const engine::DateTime now = DateTimeUtils::GetNow();
    const std::string promotion = EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL_TIME, "");
    if (promotion.empty() ||
        DateTimeUtils::IsDayOnOrAfter(ReadStoredTime(EncodeConfig::NameOf(Key::KEY_SHOW_LOCAL_LUMBREL_TIME), promotion),
                                      now)) {
        return false;
    }
    if (StoredInt(Key::KEY_SHOW_CLIMB_TOWER_DAYS, "2") < 1) {
        return false;
    }
    engine::StoreTransaction transaction;
    const std::string shown = EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_CLIMB_TOWER_TIME, "");
    if (!shown.empty()) {
        const engine::DateTime shownAt = ReadStoredTime(EncodeConfig::NameOf(Key::KEY_SHOW_CLIMB_TOWER_TIME), shown);
        if (DateTimeUtils::IsDayOnOrAfter(shownAt, now)) {
            // Still the day of the last showing: the count goes from 1 to 2, and a third launch
            // that day gets false.
            const int32_t count = StoredInt(Key::KEY_SHOW_CLIMB_TOWER, "0");
            if (count > 1) {
                return false;
            }
            StoreInt(Key::KEY_SHOW_CLIMB_TOWER, count + 1);
            return true;
        }
        // A new day uses up one of the days left. The first showing does not pass here, so from 2
        // the second day stores 1 and shows, while the third stores 0 and returns false; later
        // launches stop at the check above.
        const int32_t days = StoredInt(Key::KEY_SHOW_CLIMB_TOWER_DAYS, "2") - 1;
        StoreInt(Key::KEY_SHOW_CLIMB_TOWER_DAYS, days);
        if (days < 1) {
            return false;
        }
    }
    StoreInt(Key::KEY_SHOW_CLIMB_TOWER, 1);
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_CLIMB_TOWER_TIME,
                                   DateTimeUtils::FormatDateTime(now, DateTimeUtils::StoredFormat));
    return true;
}

}  // namespace game
