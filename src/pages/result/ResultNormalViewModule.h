#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"
#include "platform/ADUtils.h"
#include "pages/result/RunSummaryPanel.h"

namespace engine {
class Camera;
class TweenPosition;
class UIButton;
class UIPlayTween;
class UIScrollView;
}  // namespace engine

namespace game {

class ResultDataModule;
class UIResultRecommendGrid;

// The normal result page: the run summary, the list of recommendations, the pickups of the run
// granted, and the ways on (play again, next level, share, a video for balls, the menu). It
// listens to its events for the whole life of the app and takes the rewarded videos of its
// recommendation cards.
class ResultNormalViewModule : public PageBase, public IAdVideoReceiver {
public:
    enum class eRecommendItem : int32_t {
        ShieldAd = 0,
        ReviveAd = 1,
        Role = 2,
        InnerPush = 3,
        Level = 4,
        MysticGift = 5,
        RoleFrag = 6,
        RoleTime = 7,
        RoleTry = 8,
        RecommendLevel = 9,
        NativeAd = 10,
        ReceiveRoleFrag = 11,
        ClimbTower = 12,
        SaleLevels = 13
    };
    enum class eRecommendState : int32_t {
        Ok_App = 0,
        Ok_Shield = 1,
        Ok_Revive = 2,
        Ok_Level = 3,
        NotConfig = 4,
        FirstWin = 5,
        NoInternet = 6,
        NewPlayerLessFive = 7,
        NotCompareTails = 8,
        NoJsonData = 9,
        JsonParseFail = 10,
        ImageCannotFind = 11,
        ShowOutADs = 12,
        NoADs = 13,
        Clicked = 14,
        Ok_RoleFrag = 15,
        Ok_ClimbTower = 16,
        Ok_SaleLevels = 17
    };

    ResultNormalViewModule();
    ~ResultNormalViewModule() override;

    void HandleEvent(const EventMessage& message) override;
    std::string GetName() const override { return "ResultNormalViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    engine::GameObject* OnCreate() override;  // the view pool's page object
    void OnOpen() override;
    void OnClose() override;

    void OnVideoRewarded(int32_t scene) override;
    void OnVideoFailed(int32_t scene) override;

    static bool IsFirstResult();  // "MMFIRSTRESULT" is still 0
    void OpenTicketsPageIfNeeded();
    void GrantRunPickups();  // the props once per run; the box on every open
    static void OnRunHandedOver() { runPickupsGranted = false; }  // a run's end reached the result flow
    static inline bool runPickupsGranted = false;
    void RefreshButtons();
    void CheckTrialBallUsedUp();
    void ShowRemainBalls();
    void OnUnlimitedBallTimeFinished();
    static void SetLocalY(engine::Transform* transform, float y);
    void OnClickPlay();
    void OnClickRestart();
    void OnClickNext();
    void OnClickShare();
    void OnClickFreeVideo();
    void OnClickArrow();
    void OnClickMenu() { m_summary.OnClickMenu(); }
    void OnClickFragment() { m_summary.OnClickFragment(); }
    void HideReviveRewardLabel();
    void HideShieldRewardLabel();
    void RefreshCollectFragment();

    // The recommendation list.
    void BuildRecommendList();
    void SetupRecommendItem(const UIHelper::NameMap& parts, eRecommendItem kind);  // the card's objects by name
    eRecommendState GetShieldAdState();
    eRecommendState GetReviveAdState();
    eRecommendState GetInnerPushState();
    eRecommendState GetLevelState();
    eRecommendState GetSaleLevelsState();
    eRecommendState GetClimbTowerState();
    void SwapCameraTags(engine::GameObject* first, engine::GameObject* second);
    void OnDrag(engine::GameObject* dragged, engine::Vector2 delta);
    void OnScrollDragEnd(engine::GameObject* dragged);
    void OnShieldAdItemClick(engine::GameObject* button);
    void OnReviveAdItemClick(engine::GameObject* button);
    void OnRoleItemClick(engine::GameObject* button);
    void OnLevelItemClick(engine::GameObject* button);
    void OnRoleTryItemClick(engine::GameObject* button);
    void OnRecommendLevelItemClick(engine::GameObject* button);
    void OnRecommendGiftItemClick(engine::GameObject* button);
    void OnReceiveRoleFragItemClick(engine::GameObject* button);
    void OnClimbTowerItemClick(engine::GameObject* button);
    void OnSaleLevelsItemClick(engine::GameObject* button);
    void OnSaleLevelsCountdownEnd();
    void OnRoleTimeItemClick(engine::GameObject* button);

    RunSummaryPanel& summary() { return m_summary; }
    const std::map<eRecommendItem, engine::Ref<engine::GameObject>>& recommendItems() const { return m_recommendItems; }
    UIResultRecommendGrid* recommendGrid() const { return m_recommendGrid.Get(); }
    bool cameraTagsSwapped() const { return m_cameraTagsSwapped; }

    static constexpr const char* kItemTemplate = "Prefab/UI/ResultRecommendItem";
    static constexpr int32_t kUsualCards = 5;  // the cards a list usually shows, made ready ahead
    static constexpr const char* kNativeAdTemplate = "Prefab/UI/ResultRecommendNativeAd";
    static constexpr const char* kNewLevelIcon = "Icon/newlevel";  // the next level card's picture
    static constexpr const char* kSpringSaleIcon = "Icon/frag";     // the spring sale card's picture
    static constexpr const char* kReviveWindowKey = "KEY_ARCHIVING_Result_SHOW_AD_TIME";
    static constexpr float kSlideUp = 1500.0f;

private:
    bool IsOpen() const;
    engine::GameObject* W(const char* name) const;  // the page's child of that name, or none
    void OnArrowSlideFinished();
    void SlideBackIn();
    void WelfareStop();
    void RefreshRemainBalls(const EventMessage& message);
    void OnTrialLimitReached();
    int32_t ReviveWindowLimit() const;
    engine::GameObject* CreateCard(eRecommendItem kind);
    void Place(eRecommendItem kind, int32_t& next);
    void RemoveCard(eRecommendItem kind);
    void DropCard(eRecommendItem kind);  // removed, and the rest close up on the grid's next layout
    void ClearCards();
    void MarkRewarded(engine::GameObject* corner, engine::GameObject* addLabel, engine::UIPlayTween* iconTween,
                      engine::UIPlayTween* labelTween, engine::UIButton* button, const char* text, bool revive);
    void OnlineChoice();
    void OfflineChoice();

    ResultDataModule* m_data = nullptr;
    RunSummaryPanel m_summary;
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::TweenPosition> m_rootTween;
    UIHelper::NameMap m_children;
    engine::Ref<engine::GameObject> m_uiCamera;
    bool m_cameraTagsSwapped = false;
    bool m_awardFragmentsOnOpen = true;

    engine::Ref<engine::UIScrollView> m_recommendScrollView;
    engine::Ref<UIResultRecommendGrid> m_recommendGrid;
    engine::Ref<engine::GameObject> m_scrollBackground;
    engine::Ref<engine::GameObject> m_scrollHintUp;
    engine::Ref<engine::GameObject> m_scrollHintDown;
    std::map<eRecommendItem, engine::Ref<engine::GameObject>> m_recommendItems;
    engine::Ref<engine::GameObject> m_nativeAdItem;
    int32_t m_tryBallType = 1;
    engine::Ref<engine::GameObject> m_shieldCornerIcon;
    engine::Ref<engine::GameObject> m_shieldAddLabel;
    engine::Ref<engine::UIPlayTween> m_shieldAddIconTween;
    engine::Ref<engine::UIPlayTween> m_shieldAddLabelTween;
    engine::Ref<engine::UIButton> m_shieldItemButton;
    engine::Ref<engine::GameObject> m_reviveCornerIcon;
    engine::Ref<engine::GameObject> m_reviveAddLabel;
    engine::Ref<engine::UIPlayTween> m_reviveAddIconTween;
    engine::Ref<engine::UIPlayTween> m_reviveAddLabelTween;
    engine::Ref<engine::UIButton> m_reviveItemButton;
};

// A tap handler that calls a member of the page: the member is part of the handler's type, so
// the handler holds the page alone and fits in the function's own room instead of the heap.
template <auto Handler>
std::function<void(engine::GameObject*)> PageTap(ResultNormalViewModule* page) {
    return [page]([[maybe_unused]] engine::GameObject* tapped) {
        if constexpr (std::is_invocable_v<decltype(Handler), ResultNormalViewModule*, engine::GameObject*>) {
            (page->*Handler)(tapped);
        } else {
            (page->*Handler)();
        }
    };
}

}  // namespace game
