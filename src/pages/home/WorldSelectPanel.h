#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "framework/IEventHandler.h"
#include "framework/WorldNode.h"
#include "pages/home/WorldNodeScript.h"

namespace game {

class LoginViewModule;

// The world selector over the home screen's world pages: arrows, the level button over the
// shown card (tap to play, drag to turn a page), back and back-to-start; the play routing of
// the current page's level, the jump into the game scene, and the state of the world cards
// (padlock, count-down of a reward unlock, window state, name).
//
// Without a home screen the one static listener keeps the least the level launcher relies on:
// on CC_REFRESH_COMEONWORLD the loading bar runs while the level's music loads, then the level
// is set on the game manager and the scene switches to the main scene.
class WorldSelectPanel : public IEventHandler {
public:
    WorldSelectPanel() = default;  // the static listener only
    WorldSelectPanel(LoginViewModule& home, engine::GameObject* moveRoot, engine::GameObject* fixedRoot);
    ~WorldSelectPanel() override;

    void HandleEvent(const EventMessage& message) override;  // CC_REFRESH_COMEONWORLD, static listener
    static void LoadLevelAndEnter(int32_t level);
    static void Subscribe();  // the one static listener on the game's dispatcher
    static inline int32_t lastEnteredLevel = 0;
    // The level list's cards and textures, cleared before a run (set by the level pages).
    static inline std::function<void()> ClearLevelListItems;

    // Switches the home screen sets by page and entry type.
    void SetRightColliderEnabled(bool enabled);
    void SetLeftColliderEnabled(bool enabled);
    void SetLevelButtonColliderEnabled(bool enabled);
    void SetBackToStartColliderEnabled(bool enabled);
    void SetExtraColliderEnabled(bool) {}
    void SetRightArrowVisible(bool visible);
    void SetLeftArrowVisible(bool visible);
    void SetLevelListPanelActive(bool active);
    void SetCloseButtonActive(bool active);
    void SetBackToStartActive(bool active);
    void SetLevelListRedPoint(bool) {}
    void Open() {}
    void Close();
    void OnEnterWorldPages() {}
    void SetDarkColor(engine::Color) {}
    void OnLanguageChange();

    // Play routing and the jump into the game.
    void EnterSelectedWorld(int32_t ignored);
    void OnLevelFilesChecked(bool ok);
    void PlayCurrentLevel();
    void JumpToWorldScene(int32_t worldNum);
    void JumpToWorld(int32_t worldNum) { JumpToWorldScene(worldNum); }
    // The loading bar's end: the level set, lives recharged, the main scene, the home closed.
    static void OnJumpLoadingFinished(int32_t level);

    // The controls' handlers.
    void OnClickRightButton();
    void OnClickLeftButton();
    void OnClickLevel() { EnterSelectedWorld(0); }
    void OnClickBackToStart();
    void OnClickBack();
    void OnDragLevel(engine::Vector2 delta);
    void OnPressLevel(bool pressed);

    // Card state.
    void RefreshLockState(int32_t level);
    void RefreshCountdownLabel(int32_t level);
    void SetWindowStateOfLevel(int32_t level, WorldNodeScript::WindowState state);
    void SetNodeWindowState(WorldNode* node, WorldNodeScript::WindowState state);
    void RefreshNodeName(WorldNode* node);
    static void ApplyNodeNameColor(WorldNode* node, bool enabled);
    void RefreshNodeMusicInfo(WorldNode* node);
    void LoadCardTexture(WorldNodeScript* card);
    void ReleaseCardTextures(WorldNodeScript* card);
    static std::string CountdownText(int64_t ticksLeft);  // hours without days, then mm:ss
    bool IsCountingDown(int32_t level) const { return m_countdownLevels.contains(level); }

    static int32_t GetLastComeInLevel();
    static void SetLastComeInLevel(int32_t level);
    static void MarkLevelEntered(int32_t level);
    static bool HasEnteredLevel(int32_t level);

    bool m_isLastPage = false;
    bool m_dragHandled = false;
    bool m_dragToPrevious = false;
    bool m_dragToNext = false;
    std::vector<int32_t> m_visibleLevels;

private:
    void TurnPageByDrag();
    void TurnBackOnFirstPage();
    void RecordForwardTurnDay();
    void PlayWorldNode(WorldNode* node);
    void StopCountdowns();
    int64_t ShowCountdown(int32_t level);  // sets the label; the ticks left
    engine::Routine CountdownTick(int32_t level);
    static void EnterWithLoadingBar(int32_t level);
    static engine::Routine CloseHomeAfterJump();

    LoginViewModule* m_home = nullptr;
    engine::Ref<engine::GameObject> m_moveRoot;
    engine::Ref<engine::GameObject> m_fixedRoot;
    engine::Ref<engine::GameObject> m_rightButton;
    engine::Ref<engine::GameObject> m_leftButton;
    engine::Ref<engine::GameObject> m_rightButtonBg;
    engine::Ref<engine::GameObject> m_leftButtonBg;
    engine::Ref<engine::GameObject> m_rightButtonCollider;
    engine::Ref<engine::GameObject> m_leftButtonCollider;
    engine::Ref<engine::GameObject> m_levelButton;
    engine::Ref<engine::GameObject> m_backToStartButton;
    engine::Ref<engine::GameObject> m_levelListPanel;
    engine::Ref<engine::GameObject> m_closeButton;
    std::set<int32_t> m_countdownLevels;  // one tick chain per level; all end when the slot stops
};

}  // namespace game
