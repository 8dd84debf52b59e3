#pragma once
#include <cstdint>
#include <string>

#include "engine/runtime/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/PageBase.h"
#include "platform/ADUtils.h"
#include "framework/UIHelper.h"

namespace game {

class UnlockDataModule;

// The popup of a locked level: a free clock that runs down, a rewarded video, keys, the level-50
// diamond purchase or the level's token product. Its root is the view pool's object and stays.
class UnlockViewModule : public PageBase, public IAdVideoReceiver {
public:
    static constexpr int32_t kDiamondProduct = 2004;
    static constexpr int32_t kDiamondPrice = 180;
    static constexpr int32_t kDiamondLevel = 50;
    static constexpr float kVideoPressSeconds = 5.0f;

    UnlockViewModule();
    std::string GetName() const override { return "UnlockViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    bool WantsTexts() const override { return true; }  // kept while closed: texts at any time
    void RefreshTexts() override { OnLanguageChange(); }
    void OnLanguageChange();

    void OnVideoRewarded(int32_t scene) override;
    void OnVideoFailed(int32_t scene) override;

    static int32_t TokenProductOf(int32_t level);  // 0 for a level without one

    engine::Routine CreateCountdownRoutine();
    engine::Routine CreateVideoPollRoutine();
    engine::Routine CreateClockTickRoutine();
    engine::Routine CreateAfterVideoRoutine();

    // Read and cleared by the in-game overlay of the level.
    int32_t m_bonusBallLevel = -1;
    int32_t m_bonusBallCount = 0;

private:
    void RefreshVideoButtons();
    void UpdateUnlockClock();  // draws m_clockSeconds; at zero unlocks by the clock
    void TimedUnlock(int32_t level);
    void UnlockByClock();
    void UnlockByVideo();
    void OnClickVideo();
    void OnClickUnlock();
    void OnClickBuy();
    void OnClickTokens();
    void OnCloseClick();
    void StartPendingLevel();
    void Bind(const char* name, void (UnlockViewModule::*handler)());
    void Show(const char* name, bool shown);
    void SetText(const char* name, const std::string& text);
    void ShowClockPanel(bool shown);
    void SetPrepareText(const std::string& text);
    int32_t PendingLevel() const;
    int32_t KeyPrice() const;

    engine::Ref<engine::GameObject> m_root;
    UIHelper::NameMap m_children;
    engine::Ref<engine::GameObject> m_clockPanel;  // "unlock_clock": hidden while the wait runs
    engine::Ref<engine::UILabel> m_prepareLabel;   // "Label_prepare": how long the wait still lasts
    UnlockDataModule* m_unlockData = nullptr;
    bool m_isOpen = false;
    bool m_videoReady = false;
    bool m_unlockPending = false;
    bool m_clockShown = false;
    bool m_prepared = false;  // the wait is over: the prepare label says so
    engine::DateTime m_lastVideoClickTime;
    int32_t m_prepareSeconds = 0;
    int32_t m_clockSeconds = 0;
};

}  // namespace game
