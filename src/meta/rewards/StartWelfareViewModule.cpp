/*
 * Runs a short-lived gift popup: opening uses up an offer and starts a closing timer, a tap on the
 * video button stops the timer, and the video's reward stores the gift and closes the page. The
 * gift is chosen by an event that may come before or during a showing, and it stays chosen for
 * later ones. m_granted ties the steps together: OnOpen clears it, GrantGift sets it, and OnClose
 * reads it to decide whether a shield is put on. The timer sits in a named routine slot, so
 * opening, tapping and closing can each stop it.
 */
#include "meta/rewards/StartWelfareViewModule.h"

#include "ball/props/PropUtil.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "meta/rewards/StartWelfareDataModule.h"
#include "meta/shop/ShopPageParts.h"
#include "framework/RoutineSlots.h"
#include "platform/ADUtils.h"
#include "run/GameManager.h"
#include "run/RunExternals.h"
#include "run/RunState.h"

namespace game {
int32_t StartWelfareViewModule::PropOf(EGift gift) {
    switch (gift) {
        case EGift::balls:
            return PropUtil::ID_BALL;
        case EGift::revive:
            return PropUtil::ID_FUHUO;
        // The shield has no case of its own and is reached through the default.
        default:
            return PropUtil::ID_SHIELD;
    }
}

int32_t StartWelfareViewModule::CountOf(EGift gift) {
    // Balls come in threes, the others singly. GrantGift and the "x3" label both use this, so they
    // agree.
    return gift == EGift::balls ? 3 : 1;
}

void StartWelfareViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    PageBase::SubscribeEvents(dispatcher);
    dispatcher.AddListener(LocalMessageType::CC_RESULT_MYSTIC_GIFT, this);
}

void StartWelfareViewModule::HandleEvent(const EventMessage& message) {
    if (HandleLanguage(message)) {
        return;
    }
    if (message.id != static_cast<int32_t>(LocalMessageType::CC_RESULT_MYSTIC_GIFT)) {
        return;
    }
    const int32_t gift = message.PayloadAs<int32_t>();
    // The range is tested before the cast: 2 chooses the revive, while 3 or -1 leaves the present
    // gift in place.
    if (gift >= 0 && gift <= 2) {
        m_gift = static_cast<EGift>(gift);
        if (IsOpen()) {
            RefreshTexts();
        }
    }
}

// The ad policy reaches the page whether it is open or not: a closed offer gives nothing.
void StartWelfareViewModule::OnVideoRewarded(int32_t scene) {
    // The scene test ignores rewards meant for other pages, and m_granted keeps a repeated reward
    // from adding the gift twice.
    if (scene == kVideoScene && IsOpen() && !m_granted) {
        GrantGift();
    }
}

engine::GameObject* StartWelfareViewModule::OnCreate() {
    m_root = Instantiate(kTemplate);
    if (!m_root) {
        return nullptr;
    }
    TakeParts(m_root, kTemplate, [this] {
        m_children = UIHelper::MapChildrenByName(m_root.Get());
        ShopPageParts::OnClick(m_children.Get("btn_video"), [this] { OnVideoClick(); });
        ShopPageParts::OnClick(m_children.Get("close"), [this] { Close(); });
    });
    return m_root.Get();
}

// Each showing is one of the day's offers.
void StartWelfareViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    // Cleared at each opening, since OnClose leaves it set; otherwise one gift taken would block
    // the reward of every later showing.
    m_granted = false;
    if (auto* rules = Singleton<DataModuleManager>::GetInstance().GetModule<StartWelfareDataModule>(
            "StartWelfareDataModule")) {
        rules->AdvanceStartCounter();
    }
    RefreshTexts();
    // A timer left from an earlier opening is stopped first, as it would close this showing before
    // its five seconds are over.
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_CLOSE_START_WELFARE);
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_CLOSE_START_WELFARE, CloseUnlessTaken(kAutoCloseSeconds));
}

// Static, so the routine holds no pointer to the page and closes it by name. It does not look at
// m_granted or at a running video: stopping the routine is the only thing that keeps the page open
// past the delay.
engine::Routine StartWelfareViewModule::CloseUnlessTaken(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Views().CloseView("StartWelfareViewModule");
}

void StartWelfareViewModule::RefreshTexts() {
    if (!m_root) {
        return;
    }
    ShopPageParts::SetText(m_children.Component<engine::UILabel>("label_title"), ShopPageParts::Text(264));
    ShopPageParts::SetText(m_children.Component<engine::UILabel>("label_video"), ShopPageParts::Text(93));
    // Balls show their number, while the shield and the revive show a text. The sprite below
    // follows the same three-way choice, so a new gift needs a branch in both.
    const std::string gift = m_gift == EGift::balls    ? std::string("x").append(std::to_string(CountOf(m_gift)))
                             : m_gift == EGift::shield ? ShopPageParts::Text(84)
                                                       : ShopPageParts::Text(211);
    ShopPageParts::SetText(m_children.Component<engine::UILabel>("label_gift"), gift);
    m_children.Component<engine::UISprite>("sprite_gift")->spriteName =
        m_gift == EGift::balls ? "ball_1" : m_gift == EGift::shield ? "shield_1" : "fuhuo";
}

// The video may take longer than the offer stands: the page waits for its answer.
void StartWelfareViewModule::OnVideoClick() {
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_CLOSE_START_WELFARE);
    ADUtils::showAd(static_cast<ADUtils::AD_SENCE>(kVideoScene), ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

void StartWelfareViewModule::GrantGift() {
    // Set before Close(), because OnClose reads it to tell a won shield from an offer that ran
    // out.
    m_granted = true;
    {
        engine::StoreTransaction transaction;
        PropUtil::addProp(PropOf(m_gift), CountOf(m_gift));
    }
    Close();
}

// Only a shield won here is put on at once: without one, the overlay's shield button would
// send the player to the shop. In the first level the tap prompt the page hid comes back.
void StartWelfareViewModule::OnClose() {
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_CLOSE_START_WELFARE);
    const bool shieldWon = m_granted && m_gift == EGift::shield;
    Release(m_root, kTemplate, true);
    m_children = UIHelper::NameMap();
    // Sent once the page has released its root and emptied its name map, so listeners act after
    // the page has given up its parts.
    if (shieldWon) {
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_ON_OPEN_START_WELFARE));
    }
    // The prompt returns only if the main view is open, this is world 1, no run has started and
    // PromptStart is set; a close after the run has begun must not bring it back.
    if (Views().IsViewOpen("MainViewModule") && GameManager::WorldNum() == 1 && !RunState::GameStarted &&
        GameManager::PromptStart) {
        RunExternals::Hud().ShowPrompt();
    }
}

}  // namespace game
