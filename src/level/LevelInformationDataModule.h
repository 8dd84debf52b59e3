#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Math3D.h"
#include "framework/IModule.h"

namespace game {

class LevelExperienceRow;

// The information of one fragment level, from a "Levels_LevelExperience" row.
struct LevelInformationRecord {
    explicit LevelInformationRecord(const LevelExperienceRow& row);

    int32_t m_levelNumber = 0;     // the level whose lock state it describes
    float m_passThreshold = 0.0f;  // share of the run playable while locked, 0 to 1
    int32_t m_requiredFragments = 0;
    std::string m_picturePath;        // built-in texture of the information page
    std::string m_redeemPicturePath;  // built-in texture of the redeem page
    std::string m_title;
    std::string m_subtitle;
    engine::Color m_titleColor = engine::Color::white();     // from "RRGGBBAA"
    engine::Color m_subtitleColor = engine::Color::white();  // from "RRGGBBAA"
    int32_t m_productId = 0;
    int32_t m_productValue = 0;

    static engine::Color ParseColor(const std::string& hex);  // white when not eight hex digits
};

// The fragment levels' information, their free plays and the level-fragment walls of a run.
class LevelInformationDataModule : public IDataModule {
public:
    LevelInformationDataModule();  // one record per row of the level-experience table
    std::string GetName() const override { return "LevelInformationDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 78 and 5
    void HandleEvent(const EventMessage& message) override;

    const LevelInformationRecord* GetCurrentLevelInfo() const;  // nullptr without a record
    int32_t FragmentGoalLevel() const;  // the locked level fragments go toward; 0 when none is locked
    static bool HasRecord(int32_t level) { return m_records.contains(level); }
    static const LevelInformationRecord* GetRecord(int32_t level);
    static bool IsCurrentLevelLockedInfo();  // the played level has a record and is not unlocked
    // The played level is a locked information level; passThreshold: its record's share.
    static bool TryGetCurrentLockedInfo(float& passThreshold);
    static bool ComputeLevelFragWallsApply();  // also kept in m_levelFragWallsApply
    static bool HasFreePlaysLeft() { return m_freePlaysLeft > 0; }
    static void UseFreePlay();
    static bool CanGetFreeLevelFrag();
    static int32_t FreeClaimsMade();  // the stored count of free fragment claims
    static void ReportAction(int32_t, int32_t, int32_t) {}

    int32_t CurrentLevel = 0;  // the level of the information page (event 78)

    static inline std::map<int32_t, LevelInformationRecord> m_records;
    static inline int32_t m_freePlaysLeft = 0;
    static inline int32_t& FreePlaysLeft = m_freePlaysLeft;  // the other names callers use
    static inline int32_t& freePlaysLeft = m_freePlaysLeft;
    static inline bool AnimateFragmentGain = false;
    static inline int32_t FragmentGain = 0;
    static inline bool isTrialLimitStop = false;
    static inline bool m_levelFragWallsApply = false;  // read on every new row of a run
    static inline const std::vector<int32_t> FreeFragmentAmounts = {4, 5, 6, 7, 8, 9, 10};
    static constexpr int32_t kMaxFreeFragClaims = 6;  // claims made after which none is left
    static constexpr const char* kClaimTimeFormat = "yyyy-MM-dd HH:mm:ss";
};

}  // namespace game
