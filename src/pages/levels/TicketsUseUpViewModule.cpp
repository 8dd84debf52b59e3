/*
 * Runs the page that offers a video or a diamond unlock for the current level, or the unlock alone
 * in the PASS state. OnCreate builds the name map through which the other methods reach the
 * buttons and labels, and OnOpen wires the buttons and fills the texts. Outside PASS, a routine in
 * a shared slot polls for a video and enables the try button once one is ready. The reward arrives
 * separately through OnVideoRewarded, which sends the player back into the level. m_openState
 * picks the layout, the text and what closing does, so it must be set before OnOpen.
 */
#include "pages/levels/TicketsUseUpViewModule.h"

#include "engine/runtime/Format.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelInformationDataModule.h"
#include "level/UnlockDataModule.h"
#include "meta/shop/DiamondSpendManager.h"
#include "meta/shop/ShopPageParts.h"
#include "pages/levels/TryBalls.h"
#include "run/GameManager.h"
#include "run/LevelLauncher.h"

namespace game {
namespace {

using State = TicketsUseUpViewModule::EOpenState;

constexpr float kButtonY = -86.0f;
constexpr float kButtonX = 137.0f;
constexpr auto kSlot = RoutinePurpose::WAIT_FOR_REFRESH_AD_IN_TICKETS_UI;

bool VideoReady() {
    return ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_TICKET_USE_UP, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

// The level's pass threshold: its level-information record's, else the built-in table's.
float PassThreshold(int32_t level) {
    // A record wins even when its threshold is 0; the table is consulted only when the level has
    // no record.
    if (const LevelInformationRecord* record = LevelInformationDataModule::GetRecord(level)) {
        return record->m_passThreshold;
    }
    const auto found = UnlockDataModule::m_passThresholds.find(level);
    return found == UnlockDataModule::m_passThresholds.end() ? 0.0f : found->second;
}

}  // namespace

engine::GameObject* TicketsUseUpViewModule::OnCreate() {
    m_root = Instantiate(kTemplate);
    if (!m_root) {
        return nullptr;
    }
    m_children = UIHelper::MapChildrenByName(m_root.Get());
    return m_root.Get();
}

int32_t TicketsUseUpViewModule::ProductOf(int32_t level) {
    // Only 46, 47 and 48 have their own product; any other level, 45 or 60 alike, is sold as 2003.
    switch (level) {
        case 46:
            return 15;
        case 47:
            return 2001;
        case 48:
            return 2002;
        default:
            return 2003;
    }
}

void TicketsUseUpViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    m_waitCount = kWaitCount;
    RoutineSlots::StopRoutine(kSlot);  // opened again while open: one wait, not two
    ShopPageParts::OnClick(m_children.Find("close"), [this] { OnCloseClick(); });
    ShopPageParts::OnClick(m_children.Find("btn_unlock"), [this] { OnUnlockClick(); });
    SetTexts();
    // With the try button hidden, the unlock button takes the middle and no polling starts.
    // Otherwise the two sit 137 either side of the centre.
    if (m_openState == State::PASS) {
        UIHelper::SetActive(m_children.Find("btn_try"), false);
        Place("btn_unlock", 0.0f);
        return;
    }
    RoutineSlots::StartRoutine(kSlot, RefreshVideoButtonRoutine());
    UIHelper::SetActive(m_children.Find("btn_try"), true);
    Place("btn_try", -kButtonX);
    Place("btn_unlock", kButtonX);
}

void TicketsUseUpViewModule::Place(const char* name, float x) {
    if (engine::GameObject* go = m_children.Find(name)) {
        go->transform()->SetLocalPosition({x, kButtonY, 0.0f});
    }
}

std::string TicketsUseUpViewModule::ContentText() const {
    if (m_openState == State::USEUP) {
        return ShopPageParts::Text(358);
    }
    // The threshold is a fraction and the text takes a percentage: 0.6 is shown as 60. A level
    // with no threshold gives 0.
    const float percent = PassThreshold(GameManager::WorldNum()) * 100.0f;
    return engine::Format(ShopPageParts::Text(360), percent);
}

void TicketsUseUpViewModule::SetTexts() {
    if (!m_root) {
        return;
    }
    auto set = [this](const char* name, const std::string& text) {
        ShopPageParts::SetText(m_children.Component<engine::UILabel>(name), text);
    };
    set("label_unlock_text", ShopPageParts::Text(105));
    set("label_diamond_level_num", engine::Format("x{0}", kPrice));
    set("label_try_text", ShopPageParts::Text(354));
    set("label_content", ContentText());
    SetWaitingText();
}

void TicketsUseUpViewModule::SetWaitingText() {
    std::string text = ShopPageParts::Text(90);
    // From 0 downwards the number is dropped and the bare text stays, since the routine keeps
    // counting past zero while no video is ready.
    if (m_waitCount >= 1) {
        text += std::to_string(m_waitCount);
    }
    ShopPageParts::SetText(m_children.Component<engine::UILabel>("label_without_video"), text);
}

void TicketsUseUpViewModule::SetTryButton(bool ready) {
    engine::GameObject* button = m_children.Find("btn_try");
    if (button != nullptr) {
        if (auto* control = TransformUtils::Component<engine::UIButton>(button)) {
            control->SetIsEnabled(ready);
        }
    }
    UIHelper::SetActive(m_children.Find("label_without_video"), !ready);
    UIHelper::SetActive(m_children.Find("with_video"), ready);
    // The click is bound only when ready; until then the button is disabled and the waiting label
    // stands in for the video part.
    if (ready) {
        ShopPageParts::OnClick(button, [this] { OnTryClick(); });
    }
}

// Checks at once and then every 5 s; the count on the label falls by one a second and is not
// reset between checks. Once a video is ready the page stops watching.
engine::Routine TicketsUseUpViewModule::RefreshVideoButtonRoutine() {
    for (;;) {
        SetTryButton(false);
        const bool ready = VideoReady();
        // The answer is kept in a local so that the button and the decision to stop rest on the
        // same check.
        if (ready) {
            SetTryButton(true);
        }
        SetWaitingText();
        if (ready) {
            co_return;
        }
        co_await engine::WaitForSeconds(1.0f);
        // The second before this loop leaves the count alone, so a five-second round takes four
        // off it: 10 at one check is 6 at the next.
        for (int32_t i = 0; i < 4; ++i) {
            --m_waitCount;
            SetWaitingText();
            co_await engine::WaitForSeconds(1.0f);
        }
    }
}

// The balls are topped up at the tap, whether or not a video shows and before its outcome.
void TicketsUseUpViewModule::OnTryClick() {
    // Asked again because the routine stopped at its first ready answer, and the video may no
    // longer be available by the time of the tap.
    if (VideoReady()) {
        ADUtils::showAd(ADUtils::AD_SENCE::SCENE_TICKET_USE_UP, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
    }
    TopUpBallsForTry();
}

void TicketsUseUpViewModule::OnVideoRewarded(int32_t scene) {
    // Rewards from other ad scenes are ignored, so a video watched elsewhere neither closes this
    // page nor grants plays.
    if (scene != static_cast<int32_t>(ADUtils::AD_SENCE::SCENE_TICKET_USE_UP)) {
        return;
    }
    Close();
    Views().CloseView("ResultNormalViewModule");
    // Assigned, not added: plays left over from before are replaced. It is set before the level is
    // entered again.
    LevelInformationDataModule::m_freePlaysLeft = kFreePlaysPerVideo;
    ReenterLevelOrReturnHome(GameManager::WorldNum());
}

// The launcher holds the steps: the level again behind the loading bar, or home at the level.
void TicketsUseUpViewModule::ReenterLevelOrReturnHome(int32_t level) {
    LevelLauncher::DownloadOrEnterLevel(level);
}

void TicketsUseUpViewModule::OnUnlockClick() {
    Singleton<DiamondSpendManager>::GetInstance().SpendDiamonds(
        ProductOf(GameManager::WorldNum()), kPrice, [this](int32_t product) { OnUnlockSucceeded(product); },
        [this](int32_t product) { OnUnlockFailed(product); });
}

// The product id is unused; the level to unlock is read from GameManager, as it was when the
// product was chosen.
void TicketsUseUpViewModule::OnUnlockSucceeded(int32_t) {
    UnlockDataModule::SetLockState(GameManager::WorldNum(), UnlockDataModule::eLockState::UNLOCK);
    Close();
}

void TicketsUseUpViewModule::OnUnlockFailed(int32_t) {
    Views().OpenView("BuyDiamondViewModule");
}

// Passed, the player goes back to the result page; out of plays, the run is left for the menu.
void TicketsUseUpViewModule::OnCloseClick() {
    if (m_openState == State::PASS) {
        Close();
        return;
    }
    // The page does not close itself on this path; leaving the run is left to whoever handles the
    // event.
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_GAME_ESC));
}

void TicketsUseUpViewModule::OnClose() {
    // Stopped first, because the routine looks up labels in m_children at each step and would
    // otherwise go on after the map is emptied and the root released.
    RoutineSlots::StopRoutine(kSlot);
    m_children = UIHelper::NameMap();
    Release(m_root, kTemplate, true);
}

}  // namespace game
