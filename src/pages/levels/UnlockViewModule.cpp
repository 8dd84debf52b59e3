/*
 * Runs the popup that opens a locked level by a clock, a video, keys, diamonds or a token product.
 * OnOpen lays out the buttons for the level's lock state and, when no video is ready, starts the
 * waiting: online a chain of short routines counts down, then runs the clock and looks for a video
 * again. Clock and video both end in TimedUnlock, which grants a temporary unlock, while keys and
 * diamonds write a lasting one. m_unlockPending gates the first two and is cleared once used;
 * OnClose stops the waiting routines.
 */
#include "pages/levels/UnlockViewModule.h"

#include <map>

#include "ball/props/PropUtil.h"
#include "content/CloudConfig.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/UnlockDataModule.h"
#include "meta/shop/BuyDiamondDataModule.h"
#include "meta/shop/DiamondSpendManager.h"
#include "persistence/EncodeConfig.h"
#include "platform/AnalyticsHelper.h"
#include "platform/PlayerProfiler.h"
#include "run/GameManager.h"
#include "run/LevelLauncher.h"
#include "tables/PropTables.h"

namespace game {
namespace {

using State = UnlockDataModule::eLockState;

// The token products that buy the level-set levels, as the level set gives them out.
const std::map<int32_t, int32_t> kTokenProducts = {{11, 5}, {12, 4}, {30, 6}, {31, 3}, {52, 2}, {53, 1}};

constexpr float kClockSeconds = 120.0f;

}  // namespace

UnlockViewModule::UnlockViewModule() = default;

// Returns null when the pool has no object for this page; m_root then stays empty and OnOpen
// leaves at once. The children are mapped by name here, so a renamed child is simply not found
// later and its step is skipped.
engine::GameObject* UnlockViewModule::OnCreate() {
    m_unlockData = Singleton<DataModuleManager>::GetInstance().GetModule<UnlockDataModule>("UnlockDataModule");
    ViewPool* pool = Views().GetViewPool();
    m_root = pool == nullptr ? nullptr : pool->m_UnlockView.Get();
    if (!m_root) {
        return nullptr;
    }
    m_children = UIHelper::MapChildrenByName(m_root.Get());
    m_clockPanel = m_children.Find("unlock_clock");
    engine::GameObject* prepare = m_children.Find("Label_prepare");
    m_prepareLabel = TransformUtils::Component<engine::UILabel>(prepare);
    return m_root.Get();
}

// Asked anew on each call, so the answer follows the data module; -1 without that module.
int32_t UnlockViewModule::PendingLevel() const {
    return m_unlockData == nullptr ? -1 : m_unlockData->GetPendingLevel();
}

// Column 5 of the level's unlock row, or 0 when there is no row. The same number is drawn on
// Label_x3 and charged by OnClickUnlock, so label and charge agree.
int32_t UnlockViewModule::KeyPrice() const {
    const UnlockRow* row = UnlockDataModule::GetUnlockRow(PendingLevel());
    return row == nullptr ? 0 : row->GetCol5();
}

int32_t UnlockViewModule::TokenProductOf(int32_t level) {
    const auto found = kTokenProducts.find(level);
    return found == kTokenProducts.end() ? 0 : found->second;
}

// Assigning onClick replaces the handler from an earlier open, so binding on each open still
// leaves one call per tap. The handler holds this, so the page must outlive the button's use.
void UnlockViewModule::Bind(const char* name, void (UnlockViewModule::*handler)()) {
    if (engine::GameObject* go = m_children.Find(name)) {
        engine::UIEventListener::Get(go)->onClick = [this, handler](engine::GameObject*) { (this->*handler)(); };
    }
}

void UnlockViewModule::Show(const char* name, bool shown) {
    UIHelper::SetActive(m_children.Find(name), shown);
}

void UnlockViewModule::ShowClockPanel(bool shown) {
    UIHelper::SetActive(m_clockPanel.Get(), shown);
}

void UnlockViewModule::SetPrepareText(const std::string& text) {
    if (engine::UILabel* label = m_prepareLabel.Get()) {
        label->text = text;
    }
}

void UnlockViewModule::SetText(const char* name, const std::string& text) {
    if (engine::GameObject* go = m_children.Find(name)) {
        if (auto* label = TransformUtils::Component<engine::UILabel>(go)) {
            label->text = text;
        }
    }
}

void UnlockViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    // Opened again while open: one count-down, not two.
    RoutineSlots::StopRoutines(
        {RoutinePurpose::WAIT_FOR_SHOPPING_ADS, RoutinePurpose::WAIT_FOR_UNLOCK, RoutinePurpose::WAIT_FOR_UNLOCK_120});
    Bind("btn_video", &UnlockViewModule::OnClickVideo);
    Bind("btn_unlock", &UnlockViewModule::OnClickUnlock);
    Bind("close", &UnlockViewModule::OnCloseClick);
    Bind("btn_buy", &UnlockViewModule::OnClickBuy);
    Bind("btn_unlock_tokens", &UnlockViewModule::OnClickTokens);

    const int32_t level = PendingLevel();
    const State state = UnlockDataModule::GetLockState(level);
    auto place = [this](const char* name, engine::Vector3 position) {
        if (engine::GameObject* go = m_children.Find(name)) {
            go->transform()->SetLocalPosition(position);
        }
    };
    // Each branch sets all three pay buttons, because the root stays between opens and would
    // otherwise keep the choice made for the last level. The video block moves too: to -180 above
    // the diamond button, to 0 in the other two layouts.
    if (state == State::VIDEO_BUY) {
        Show("btn_unlock_tokens", false);
        Show("btn_unlock", false);
        Show("btn_buy", true);
        place("btn_buy", {0.0f, -260.0f, 0.0f});
        place("video", {0.0f, -180.0f, 0.0f});
        SetText("label_price", Text(106));
        SetText("label_diamond_num", engine::Format("x{0}", kDiamondPrice));
    } else if (state == State::VIDEO_TOKENS) {
        Show("btn_buy", false);
        Show("btn_unlock", false);
        Show("btn_unlock_tokens", true);
        place("btn_unlock_tokens", {0.0f, -440.0f, 0.0f});
        place("video", {0.0f, 0.0f, 0.0f});
    } else {
        Show("btn_unlock_tokens", false);
        Show("btn_buy", false);
        Show("btn_unlock", true);
        place("btn_unlock", {0.0f, -440.0f, 0.0f});
        place("video", {0.0f, 0.0f, 0.0f});
    }

    // These resets come before OnLanguageChange, which reads the seconds and both flags to pick
    // its texts, and before any routine starts, since the countdown and the poll give up when
    // m_isOpen is false.
    m_isOpen = true;
    m_clockShown = false;
    m_prepared = false;
    // Without the data module the wait is 10 seconds and the clock 120.
    m_prepareSeconds = m_unlockData == nullptr ? 10 : m_unlockData->GetUnlockCountSetting();
    m_clockSeconds = m_unlockData == nullptr ? 120 : m_unlockData->GetUnlockTimeSetting();
    ShowClockPanel(false);
    GameLog::Log("unlock m_Current_Level = " +
                 std::to_string(m_unlockData == nullptr ? 0 : m_unlockData->GetPendingNodeIndex()) +
                 " m_Current_Level_Number = " + std::to_string(level));
    OnLanguageChange();
    // Sets m_videoReady, so it must run before the test below. With a video ready nothing is
    // scheduled: no countdown, no clock and no polling.
    RefreshVideoButtons();
    if (!m_videoReady) {
        if (GameManager::HasInternet()) {
            RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_UNLOCK, CreateCountdownRoutine());
        } else {
            // Offline there is no video to wait for, so the clock starts at once with its full
            // time, unless the switch is "0". The countdown and the poll are not started on this
            // path.
            if (CloudConfig::GetUnlockViewSwitch() != "0") {
                AnalyticsHelper::LogEventTwice("vostrel_games_unlock", engine::Format("level={0}&action={1}", level, 5));
                m_clockShown = true;
                ShowClockPanel(true);
                UpdateUnlockClock();
            }
            m_prepared = true;
            SetPrepareText(Text(90));
        }
    }
    AnalyticsHelper::LogEventTwice("vostrel_games_unlock", "level=" + std::to_string(level) + "&action=1");
}

// Can be called while the page is closed or before it has a root, hence the guard. It rebuilds the
// texts from the current counters, so a language change in the middle of a wait keeps the seconds
// reached.
void UnlockViewModule::OnLanguageChange() {
    if (!m_root || !m_prepareLabel) {
        return;
    }
    SetText("Label_Unlock", Text(105));
    SetText("Label_Forever", Text(106));
    SetText("label_tokens", Text(106));
    SetPrepareText(engine::Format(Text(114), m_prepareSeconds));
    SetText("Label_unlock_content", Text(104));
    SetText("Label_x3", std::string("X").append(std::to_string(KeyPrice())));
    if (m_prepared) {
        SetPrepareText(Text(90));  // the wait is over: the prepared text stays
    }
    if (m_clockShown) {
        SetText("label_counting_b", Text(105) + " : " + std::to_string(m_clockSeconds) + Text(36));
    }
}

// Exactly one of the two video buttons is shown after this. The result is kept in m_videoReady,
// which OnOpen and OnClose test later.
void UnlockViewModule::RefreshVideoButtons() {
    if (!m_children.Contains("btn_unlock")) {
        return;
    }
    m_videoReady = ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_UNLOCK, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
    Show("btn_video_prepare", !m_videoReady);
    Show("btn_video", m_videoReady);
}

// One tick of the wait before the clock appears. Each tick waits a second and starts the next one
// in the same slot, so stopping that slot ends the chain.
engine::Routine UnlockViewModule::CreateCountdownRoutine() {
    co_await engine::WaitForSeconds(1.0f);
    if (!m_isOpen) {
        RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_UNLOCK);
        co_return;
    }
    // Both counters fall together, so the wait is taken off the clock: from 10 and 120, the tenth
    // tick brings the wait to 0 and the clock first appears at 110.
    --m_prepareSeconds;
    --m_clockSeconds;
    if (m_prepareSeconds < 1) {
        m_prepared = true;
        SetPrepareText(Text(90));
        if (CloudConfig::GetUnlockViewSwitch() == "0") {
            ShowClockPanel(false);
        } else {
            m_clockShown = true;
            ShowClockPanel(true);
            UpdateUnlockClock();
        }
        // Polling begins only once the wait is over, and also when the switch keeps the clock
        // hidden; a video that turns up then still replaces the prepare button.
        RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_SHOPPING_ADS, CreateVideoPollRoutine());
        co_return;
    }
    SetPrepareText(engine::Format(Text(114), m_prepareSeconds));
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_UNLOCK, CreateCountdownRoutine());
}

// Checks for a video every five seconds while the page is open, and goes on after one is found, so
// the button is hidden again if the video is no longer available.
engine::Routine UnlockViewModule::CreateVideoPollRoutine() {
    co_await engine::WaitForSeconds(5.0f);
    if (!m_isOpen) {
        RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_SHOPPING_ADS);
        co_return;
    }
    RefreshVideoButtons();
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_SHOPPING_ADS, CreateVideoPollRoutine());
}

// UpdateUnlockClock starts this routine and this routine calls it back; the pair runs until the
// clock reaches zero or OnClose stops the slot.
engine::Routine UnlockViewModule::CreateClockTickRoutine() {
    co_await engine::WaitForSeconds(1.0f);
    --m_clockSeconds;
    UpdateUnlockClock();
}

// Runs in the WAIT_FOR_CLOSE_REWARDVIDEO slot, which OnClose does not stop, so the half second and
// the unlock after it outlast the closing of the page.
engine::Routine UnlockViewModule::CreateAfterVideoRoutine() {
    Close();
    co_await engine::WaitForSeconds(0.5f);
    UnlockByVideo();
}

void UnlockViewModule::UpdateUnlockClock() {
    const int32_t t = m_clockSeconds;
    GameLog::Log("m_Count_Down_Time_Clock = " + std::to_string(t));
    SetText("label_counting_b", Text(105) + " : " + std::to_string(t) + Text(36));
    if (t < 1) {
        // Raises the gate itself, since UnlockByClock does nothing without it. Returning before a
        // new tick is started ends the chain.
        m_unlockPending = true;
        UnlockByClock();
        return;
    }
    // The share is taken of a fixed 120 seconds, not of the configured time. At t = 90 it is 0.75,
    // so the sprite is three quarters full and the needle stands at 0.25 * 360 + 90 = 180 degrees.
    const float share = static_cast<float>(t) / kClockSeconds;
    if (engine::GameObject* charging = m_children.Find("charging")) {
        if (auto* sprite = TransformUtils::Component<engine::UISprite>(charging)) {
            sprite->SetFillAmount(share);
        }
    }
    if (engine::GameObject* needle = m_children.Find("needle")) {
        needle->transform()->SetLocalEulerAngles({0.0f, 0.0f, (1.0f - share) * 360.0f + 90.0f});
    }
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_UNLOCK_120, CreateClockTickRoutine());
}

// Started before the lock state is written: the launcher reads it when the run is set up, after
// this returns, so the level starts as temporarily unlocked.
void UnlockViewModule::TimedUnlock(int32_t level) {
    // The start of the unlock is kept per level, as UTC ticks under the key's name followed by the
    // level number, so one level's time does not overwrite another's.
    EncodeConfig::SetConfigUnecode(
        std::string(EncodeConfig::NameOf(EncodeConfig::Key::KEY_UNLOCK_TIME_Level_)) + std::to_string(level),
        std::to_string(engine::Clock::UtcNow().Ticks()));
    UnlockDataModule::SetLockState(level, State::VIDEO_TEMPORARY_UNLOCK);
    LevelLauncher::StartLevel(level);
    if (CloudConfig::GetUnlockViewSwitch() == "1" && !PlayerProfiler::HavePurchasedPremium()) {
        const int32_t balls = PropUtil::Get_Ball();
        // Only a player with 4 balls or fewer gets the bonus. With 2 balls and a draw of 1 the
        // bonus is 3 + 1 = 4 and the count becomes 6; with none, bonus and count are both 10.
        // Level and bonus are left in the two public fields for the in-game overlay.
        if (balls <= 4) {
            m_bonusBallLevel = level;
            const int32_t bonus = balls > 0 ? 3 + engine::Random::Range(0, 3) : 10;
            const int32_t count = balls > 0 ? balls + bonus : 10;
            AnalyticsHelper::LogEventTwice("vostrel_games_unlockbonus",
                                           engine::Format("level={0}&leftballs={1}&bonusballs={2}", level, balls, bonus));
            m_bonusBallCount = bonus;
            PropUtil::Set_Ball(count);
        }
    }
    m_unlockPending = false;
}

void UnlockViewModule::UnlockByClock() {
    if (!m_unlockPending) {
        return;
    }
    // Read before Close and handed on, so the level started is the one the clock ran for.
    const int32_t level = PendingLevel();
    Close();
    TimedUnlock(level);
}

// Needs the gate raised by OnClickVideo. If the clock has run out in the meantime, TimedUnlock has
// already lowered the gate, and the reward does not start the level a second time.
void UnlockViewModule::UnlockByVideo() {
    if (!m_unlockPending) {
        return;
    }
    TimedUnlock(PendingLevel());
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_CLOSE_REWARDVIDEO);
}

void UnlockViewModule::OnVideoRewarded(int32_t) {
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_CLOSE_REWARDVIDEO, CreateAfterVideoRoutine());
}

// A failed video changes nothing here: the page stays open and its routines go on.
void UnlockViewModule::OnVideoFailed(int32_t) {}

void UnlockViewModule::OnClickVideo() {
    const engine::DateTime now = engine::Clock::Now();
    // MinValue stands for no tap yet. A tap less than five seconds after the last accepted one is
    // dropped and does not move the stored time: after a tap at 0, one at 3 is ignored and one at
    // 5 goes through.
    if (m_lastVideoClickTime != engine::DateTime::MinValue &&
        (now - m_lastVideoClickTime).TotalSeconds() < kVideoPressSeconds) {
        return;
    }
    m_lastVideoClickTime = now;
    m_unlockPending = true;
    AnalyticsHelper::LogEventTwice("vostrel_games_ads", "scenes=11&action=4&source=0");
    ADUtils::showAd(ADUtils::AD_SENCE::SENCE_UNLOCK, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

void UnlockViewModule::OnClickUnlock() {
    const int32_t level = PendingLevel();
    const int32_t price = KeyPrice();
    const int32_t keys = PropUtil::Get_YaoShi();
    // With 5 keys and a price of 3, 2 keys remain and the level is unlocked for good. With too few
    // keys nothing is spent, and the dialog offers the way to the shop.
    if (keys >= price) {
        UnlockDataModule::SetLockState(level, State::UNLOCK);
        PropUtil::Set_YaoShi(keys - price);
        Close();
        LevelLauncher::EnterLevel(level);
        AnalyticsHelper::LogEventTwice("vostrel_games_unlock", "level=" + std::to_string(level) + "&action=3");
        return;
    }
    UIHelper::ShowDialog(
        Text(108), Text(164), Text(30), [] { Views().OpenView("ShoppingViewModule"); }, [] {}, 0, 0);
}

// The purchase unlocks the level it was offered for.
void UnlockViewModule::OnClickBuy() {
    // Copied into the success callback, so a later change of the pending level does not redirect
    // the purchase. If the spending fails, the page stays open and the diamond shop opens.
    const int32_t level = PendingLevel();
    Singleton<DiamondSpendManager>::GetInstance().SpendDiamonds(
        kDiamondProduct, kDiamondPrice,
        [this, level](int32_t) {
            UnlockDataModule::SetLockState(level, State::UNLOCK);
            Close();
            LevelLauncher::StartLevel(level);
        },
        [](int32_t) { Views().OpenView("BuyDiamondViewModule"); });
}

void UnlockViewModule::OnClickTokens() {
    const int32_t product = TokenProductOf(PendingLevel());
    if (product == 0) {
        return;
    }
    Singleton<DiamondSpendManager>::GetInstance().SpendDiamondsForTokenProduct(
        product,
        [this](int32_t) {
            Close();
            if (auto* bought =
                    Singleton<DataModuleManager>::GetInstance().GetModule<BuyDiamondDataModule>("BuyDiamondDataModule")) {
                // Set before the success popup opens, so that its closing finds the hook. The
                // level starts only then, and the pending level is read at that moment, not at the
                // tap.
                bought->onSuccessPopupClosed = [this] { StartPendingLevel(); };
            }
            Views().OpenView("BuyDiamondSuccessViewModule");
        },
        [](int32_t) { Views().OpenView("BuyDiamondViewModule"); });
}

void UnlockViewModule::StartPendingLevel() {
    LevelLauncher::StartLevel(PendingLevel());
}

void UnlockViewModule::OnCloseClick() {
    Close();
}

void UnlockViewModule::OnClose() {
    m_isOpen = false;
    RoutineSlots::StopRoutines(
        {RoutinePurpose::WAIT_FOR_SHOPPING_ADS, RoutinePurpose::WAIT_FOR_UNLOCK, RoutinePurpose::WAIT_FOR_UNLOCK_120});
    // The panel is hidden here only if a video was ready. Otherwise it stays as it is until the
    // next OnOpen, which hides it in any case.
    if (m_children.Contains("btn_video") && m_videoReady) {
        ShowClockPanel(false);
    }
}

}  // namespace game
