#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "ui/framework/PageBase.h"
#include "framework/WorldNode.h"
#include "platform/ADUtils.h"
#include "run/MenuViewOptions.h"
#include "pages/home/WorldNodeScript.h"

namespace engine {
class TweenAlpha;
class TweenPosition;
class TweenScale;
}

namespace game {

class HomeScreenPanel;
class WorldSelectPanel;
class ViewPool;

// The home screen: one sideways strip of pages, page 0 the start page with the tab bar, pages
// 1..n one world card each for the visible levels. Only three cards exist; after every move
// they are given to the pages around the one in view. The world selector lies over the world
// pages; other pages open on the strip as tabs.
class LoginViewModule : public PageBase, public IAdVideoReceiver {
public:
    struct PageSlot {
        engine::Ref<engine::GameObject> obj;
        engine::Vector3 position;
    };
    // What the home screen asks of the launcher and services above it; unset, each answers as
    // the absent service would.
    struct Services {
        std::function<void(bool)> SetIsMenu;      // the launcher's menu flag
        std::function<bool()> IsNewUser;          // the launcher's first-launch flag
        std::function<bool()> MoreGamesAllowed;   // internet, the more-games switch, no premium
        std::function<void(bool)> InsideDownload;
        std::function<void(const std::string&)> JumpToLevel;  // the native level jump
        std::function<int32_t(int32_t)> LevelTableCol4;        // the level table's fourth column
        std::function<bool()> ActivityEnable;
    };
    static inline Services services;

    static constexpr std::array<int32_t, 18> kEvents{1, 4, 0, 20, 21, 25, 22, 23, 35, 36, 37, 38, 39, 45, 46, 47, 19, 85};
    static constexpr float kPageWidth = 1000.0f;
    static constexpr int32_t kCardCount = 3;
    static constexpr const char* kCardTemplate = "Prefab/UI/worldNode2";

    LoginViewModule();
    ~LoginViewModule() override;
    std::string GetName() const override { return "LoginViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLanguageChange();

    SelectType GetSelectType() const { return m_selectType; }
    int32_t GetNodeIndexOfLevel(int32_t level) const;  // 0 when no page holds it
    int32_t GetLevelNumberAtPage(int32_t page) const;  // 0 for none
    int32_t GetCurrentLevelNumber() const { return GetLevelNumberAtPage(m_currentPage); }
    int32_t CurrentPage() const { return m_currentPage; }
    void PlayPageMusic() const;  // the music of the page in view, again from its start
    int32_t PageCount() const { return static_cast<int32_t>(m_worldNodes.size()); }
    void MoveToNextPage(float duration) { MoveToPage(m_currentPage + 1, true, duration, false); }
    void MoveToPreviousPage(float duration) { MoveToPage(m_currentPage - 1, true, duration, false); }
    void MoveToPage(int32_t page, bool smooth, float duration, bool isEsc);
    void DestroyWorldCards();
    void SetCollidersEnabled(bool enabled);
    void OnVideoRewarded(int32_t adScene) override;  // scene 26: the start page's try button

    // One step of the menu's colours on a page move: the home background set to a level's
    // overlay colour, or the menu colour blend started or ended between two levels.
    struct ColourStep {
        enum class Kind { Background, StartLerp, EndLerp } kind;
        int32_t a = 0;
        int32_t b = 0;
        friend bool operator==(const ColourStep&, const ColourStep&) = default;
    };
    // The steps at the start and at the end of a move from page `from` to page `to`, with the
    // levels of both pages (the start page counting as level `fromLevel` = 1 when left) and
    // whether each level's content is complete; `fallback` stands in for an incomplete level.
    static std::vector<ColourStep> BeginColourSteps(int32_t from, int32_t to, int32_t fromLevel, int32_t toLevel,
                                                    bool fromOk, bool toOk, int32_t fallback);
    static std::vector<ColourStep> FinishColourSteps(int32_t from, int32_t to, int32_t fromLevel, int32_t toLevel,
                                                     bool fromOk, bool toOk, int32_t fallback);

    WorldNode* NodeAtPage(int32_t page) const;  // none for a page without a node
    const std::map<int32_t, int32_t>& PageLevels() const { return m_worldNodes; }  // page -> level
    static WorldNodeScript* CardOf(const WorldNode* node);  // none while the node has no card
    const std::vector<engine::Ref<engine::GameObject>>& Cards() const { return m_cards; }
    WorldSelectPanel* worldSelectPanel() const { return m_worldSelectPanel.get(); }
    HomeScreenPanel* homePanel() const { return m_homePanel.get(); }
    engine::GameObject* Strip() const { return m_moveStrip.Get(); }
    static LoginViewModule* Find();  // the registered home screen

    int32_t m_levelToShow = -1;  // the level to show at the next open
    TabNames m_tab = TabNames::Home;
    int32_t m_lastTabFlag = 0;
    bool m_newUserLevelShown = false;
    static inline bool s_homeOpened = false;

private:
    void ShowTab(TabNames tab);
    void OpenViewOnHome(const std::string& name);
    void CloseHomeTabViews();
    void RebuildWorldPages();
    void BuildWorldPages(const std::vector<int32_t>& levels);
    void AssignCardsAroundPage(int32_t page);
    void RefreshWorldCards();
    void FillCard(WorldNodeScript& card, const WorldNode& node, int32_t page);
    void SaveWindowStates();
    void RestoreWindowStates();
    void BeginPageMove(int32_t from, int32_t to, bool smooth, bool isEsc);
    void FinishPageMove(int32_t from, int32_t to);
    void ApplySelectTypeToSelector();
    void ApplyColourSteps(const std::vector<ColourStep>& steps);
    std::vector<ColourStep> ColourStepsOfMove(int32_t from, int32_t to, bool finish) const;
    static void PlayMenuMusicForLevel(int32_t level);
    void RefreshActivityBanner();
    void HideActivityBanner();
    void ShowMoreGamesWhenAllowed();
    engine::Routine EnableCollidersLater();
    ViewPool* Pool() const;

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_moveStrip;
    std::unique_ptr<HomeScreenPanel> m_homePanel;
    std::unique_ptr<WorldSelectPanel> m_worldSelectPanel;
    engine::Ref<engine::TweenPosition> m_pageTween;
    int32_t m_currentPage = 0;
    std::map<int32_t, PageSlot> m_pageSlots;
    std::map<int32_t, int32_t> m_worldNodes;  // page -> level; the nodes stay in the view pool
    std::vector<int32_t> m_visibleLevels;     // the levels of pages 1..n, in page order
    std::vector<engine::Ref<engine::GameObject>> m_cards;
    engine::Ref<engine::GameObject> m_worldsGrid;
    engine::Ref<engine::GameObject> m_moreGames;
    engine::Ref<engine::GameObject> m_background;
    engine::Ref<engine::GameObject> m_activityBack;
    engine::Ref<engine::GameObject> m_activityLogo;
    engine::Ref<engine::GameObject> m_activityPlayButton;
    engine::Ref<engine::GameObject> m_snowEffect;
    engine::Ref<engine::GameObject> m_snowEffect1;
    engine::Ref<engine::TweenPosition> m_activityLogoTween;
    engine::Ref<engine::TweenAlpha> m_activityPlayAlphaTween;
    engine::Ref<engine::TweenScale> m_activityPlayScaleTween;
    SelectType m_selectType = SelectType::DefaultIn;
    std::map<int32_t, WorldNodeScript::WindowState> m_savedWindowStates;
    int32_t m_fallbackLevel = 13;
};

}  // namespace game
