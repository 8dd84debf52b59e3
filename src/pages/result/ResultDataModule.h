#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/IModule.h"

namespace game {

// What the result pages share while the player moves from one to the next: the background
// behind them, the level's best percent before the run, the flags one page leaves for the
// next, the icons of the recommendation cards and the run summary's layout values.
class LoginDataModule;
class PresentGiftDataModule;
class RoleFragCollectDataModule;

class ResultDataModule : public IDataModule {
public:
    ResultDataModule();

    std::string GetName() const override { return "ResultDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 65
    void HandleEvent(const EventMessage& message) override;    // 65: keeps the best before the save

    static bool IsResultViewOpen();  // any of the four result pages
    void SetRecommendListShown(bool shown) { m_recommendListShown = shown; }
    bool IsRecommendListShown() const { return m_recommendListShown; }
    int32_t GetSavedPercent() const { return m_savedPercent; }
    static bool IsWorldJustCompleted();   // the run just ended reached 100 %
    static bool IsCurrentLevelPassed();   // "Pass_Level" + level holds exactly 1
    static bool CurrentLevelHasCrowns();
    static bool CanShowMoreGames();
    static RoleFragCollectDataModule* GetRoleFragModule();  // none while it is not registered
    static PresentGiftDataModule* GetPresentGiftModule();   // likewise
    static LoginDataModule* GetLoginDataModule();           // likewise
    std::string PickDoubleReward();               // "type,count", from the module's own generator
    static std::string PickDoubleReward(int32_t draw);  // the same for a draw of 1..99
    static bool WasRateGameShown();
    static void MarkRateGameShown();

    // The shared background: made under the UI root when absent, destroyed by the last page.
    void EnsureBackground();
    void DestroyBackgroundUnlessResultOpen();

    static std::string PassLevelKey(int32_t level) { return "Pass_Level" + std::to_string(level); }
    static inline std::function<std::string()> ResultRewardList;  // the cloud's list; unset: the built-in one
    static constexpr const char* kResultRewardList = "30,10,50,10,80,20";
    static constexpr const char* kBackgroundTemplate = "Prefab/UI/ResultBackground";

    std::mt19937 m_random;
    engine::Ref<engine::GameObject> m_background;
    int32_t m_savedPercent = 0;
    int32_t m_resultPagesOpened = 0;
    bool m_welfarePopAllowed = true;
    bool m_recommendListShown = false;
    std::string m_promoRecord;
    std::string m_promoTitle;
    std::string m_promoSubtitle;
    std::string m_promoIconPath;
    std::string m_newLevelIcon;
    std::string m_boxIcon = "Icon/red_box_close";
    std::string m_boxOpenIcon = "Icon/red_box_open";
    std::string m_fragIcon = "Icon/frag";
    std::string m_towerIcon = "Icon/climb_tower";

    const float m_bottomRowY = -370.0f;
    const float m_bottomRowYWithList = -525.0f;
    const float m_crownRowY = 390.0f;
    const float m_crownRowYWithList = 460.0f;
    const float m_progressYCrownsWithList = 255.0f;
    const float m_progressYCrowns = 175.0f;
    const float m_progressY = 235.0f;
    const float m_progressYWithList = 300.0f;
    const float m_diamondRowYCrowns = -75.0f;
    const float m_diamondRowY = -87.0f;
    const float m_percentLabelYCrowns = -5.0f;
    const int32_t m_percentLabelHeightCrowns = 120;
    const float m_percentLabelY = 45.0f;
    const int32_t m_percentLabelHeight = 140;
};

}  // namespace game
