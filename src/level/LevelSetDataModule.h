#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/EnumNames.h"
#include "framework/IModule.h"

namespace game {

enum class ELevelSetName : int32_t { HalloWeen = 0 };
enum class ELevelInSetState : int32_t {
    Can_Enable = 0,           // ready to open
    Enable = 1,               // open
    Time_1min = 2,            // waits one minute
    Pre_Level_Percent30 = 3,  // waits for 30 % on the level before
    Pre_Level_Percent10 = 4,
    Pre_Level_Percent20 = 5,
};
enum class ELevelSetOpenType : int32_t { First = 0, LastComeIn = 1, CanEnable = 2, Next = 3, Special = 4 };

// One level of a level set.
struct LevelSetEntry {
    int32_t m_order = 0;  // 0-based position in the set
    int32_t m_levelNumber = 0;
    ELevelInSetState m_defaultState = ELevelInSetState::Can_Enable;
    int32_t m_productId = 0;  // the token product that buys the level
};

// The built-in level sets, the in-set state of their levels and how the level-set page opens.
class LevelSetDataModule : public IDataModule {
public:
    using SetMap = std::map<ELevelSetName, std::vector<LevelSetEntry>>;

    LevelSetDataModule();  // builds HalloWeen
    std::string GetName() const override { return "LevelSetDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 87 and 4
    void HandleEvent(const EventMessage& message) override;

    const SetMap& GetLevelSets() const { return levelSets_; }  // the same object on every call
    bool ContainsLevel(int32_t level) const;
    // The page is to open at the level's entry; false, and nothing changed, for a level not in the set.
    bool SelectForSpecialOpen(int32_t level);
    void RefreshLevelStates();
    bool AreAllLevelsUnlocked() const;
    int32_t GetUnlockedCount() const;
    const LevelSetEntry* GetFirstEnabledEntry() const;     // first Can_Enable; nullptr when none
    const LevelSetEntry* GetFirstLockedEntry() const;      // first not UNLOCK
    const LevelSetEntry* GetFirstNotEnabledEntry() const;  // first neither Can_Enable nor Enable
    const LevelSetEntry* GetFirstUnfinishedEntry() const;  // first with a best percent below 100
    int32_t GetLastComeInLevel() const;                    // set position; 0 when none stored
    ELevelInSetState GetLevelInSetState(int32_t level) const;
    void SetLevelInSetState(int32_t level, ELevelInSetState state) const;
    int32_t GetUnlockAllPrice() const;
    void SetSelectedLevel(int32_t order) { selectedLevel_ = order; }
    int32_t GetSelectedLevel() const { return selectedLevel_; }

    static void SetOpenType(ELevelSetOpenType type) { openType_ = type; }
    static ELevelSetOpenType GetOpenType() { return openType_; }
    static void SetOpenRequested(bool requested) { openRequested_ = requested; }
    static bool GetOpenRequested() { return openRequested_; }

    static constexpr int32_t kAllLevelsProduct = 7;
    static constexpr int64_t kWaitSeconds = 60;

private:
    const std::vector<LevelSetEntry>& Entries() const { return levelSets_.at(ELevelSetName::HalloWeen); }
    const LevelSetEntry* FindByLevel(int32_t level) const;
    void EnableEntry(const LevelSetEntry& entry) const;
    void AdvanceWaitingEntry(size_t index);

    SetMap levelSets_;
    int32_t selectedLevel_ = 0;
    static inline ELevelSetOpenType openType_ = ELevelSetOpenType::First;
    static inline bool openRequested_ = false;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::ELevelSetName, HalloWeen)
ENGINE_ENUM_NAMES(game::ELevelInSetState, Can_Enable, Enable, Time_1min, Pre_Level_Percent30,
                  Pre_Level_Percent10, Pre_Level_Percent20)
ENGINE_ENUM_NAMES(game::ELevelSetOpenType, First, LastComeIn, CanEnable, Next, Special)
