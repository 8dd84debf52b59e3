/*
 * Runs the out-of-balls page on an object borrowed from the view pool. OnCreate binds its parts
 * and buttons, and OnOpen refreshes them and starts a routine that checks once a second whether
 * the welfare page may pop up. Events then decide how the page leaves: a recharge slides it down
 * and closes it, while a video, a purchase or the welfare gift swaps it for the normal result
 * page. The routine lives in a shared slot, so the paths that take the page away on these events
 * stop it by its purpose. The background is shared with the other result pages through
 * ResultDataModule.
 */
#include "pages/result/ResultCountDownViewModule.h"

#include "content/CloudConfig.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "platform/ADUtils.h"
#include "run/GameManager.h"
#include "run/RunTuning.h"
#include "pages/ingame/ClockUtils.h"
#include "pages/result/ResultDataModule.h"
#include "pages/result/ResultWelfareDataModule.h"
#include "pages/result/RunSummaryPanel.h"

namespace game {
namespace {

// Has to stay the same as the text GetName returns, since the open check and the closing calls go
// by this name.
constexpr const char* kName = "ResultCountDownViewModule";

ViewModuleManager& Views() {
    return Singleton<ViewModuleManager>::GetInstance();
}

// Gives null when there is no pool, which OnCreate reports as an error.
engine::GameObject* PoolObject() {
    ViewPool* pool = Views().GetViewPool();
    return pool == nullptr ? nullptr : pool->m_ResultCountDownViewModule.Get();
}

// Finds a child by name and takes its component of type T; the results are kept in Refs that are
// tested before use.
template <class T>
T* PartOf(const UIHelper::NameMap& names, const char* name) {
    engine::GameObject* go = names.Find(name);
    return TransformUtils::Component<T>(go);
}

}  // namespace

void ResultCountDownViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    // Each type listed here has its own case in HandleEvent, so a new one needs adding in both
    // places.
    for (LocalMessageType id : {LocalMessageType::CC_LIVE_PERVIDEO, LocalMessageType::CC_ON_RESULT_CHARGE,
                                LocalMessageType::CC_LIVE_PERRECHARGE, LocalMessageType::CC_LIVE_PURCHASE,
                                LocalMessageType::CC_RESULT_WELFARE, LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN,
                                LocalMessageType::CC_REFRESH_LANGUAGE}) {
        dispatcher.AddListener(id, this);
    }
}

bool ResultCountDownViewModule::IsOpen() const {
    return Views().IsViewOpen(kName);
}

engine::GameObject* ResultCountDownViewModule::OnCreate() {
    m_viewObject = PoolObject();
    m_dataModule = Singleton<DataModuleManager>::GetInstance().GetModule<ResultDataModule>("ResultDataModule");
    engine::GameObject* root = m_viewObject.Get();
    if (root == nullptr) {
        engine::Debug::LogError("ResultCountDownViewModule: the view pool has no page object");
        return nullptr;
    }
    m_children = UIHelper::MapChildrenByName(root);
    m_slideTween = TransformUtils::Component<engine::TweenPosition>(root);
    m_chargeButton = m_children.Find("btn_charge");
    m_videoButton = m_children.Find("btn_video_free");
    m_menuSprite = m_children.Find("sprite_menu");
    m_remainBallLabel = PartOf<engine::UILabel>(m_children, "label_remain_ball");
    m_videoLabel = PartOf<engine::UILabel>(m_children, "label_for_video_free");
    m_chargeLabel = PartOf<engine::UILabel>(m_children, "label_for_charge");
    // Wraps a handler without arguments as a click listener and skips a button that the page
    // object does not have.
    const auto bind = [](engine::GameObject* go, std::function<void()> handler) {
        if (go != nullptr) {
            engine::UIEventListener::Get(go)->onClick = [handler = std::move(handler)](engine::GameObject*) { handler(); };
        }
    };
    bind(m_chargeButton.Get(), [this] { OnClickCharge(); });
    bind(m_videoButton.Get(), [this] { OnClickFreeVideo(); });
    bind(m_menuSprite.Get(), [this] { OnClickMenu(); });
    return root;
}

// Fetches the pool's object again and maps its children afresh instead of using m_children, which
// is filled in OnCreate, so the clock can be asked for before the page is created.
ClockUtils* ResultCountDownViewModule::GetClock() {
    m_viewObject = PoolObject();
    engine::GameObject* clock = UIHelper::MapChildrenByName(m_viewObject.Get()).Find("clock");
    return TransformUtils::Component<ClockUtils>(clock);
}

void ResultCountDownViewModule::OnOpen() {
    // Guards the rest of the opening, including StartWaitForPopResultWelfare, which uses
    // m_dataModule without a check of its own.
    if (m_dataModule == nullptr || !m_viewObject) {
        return;
    }
    m_dataModule->EnsureBackground();
    RefreshButtons();
    RefreshTexts();
    StartWaitForPopResultWelfare();
}

// The free video button shows only while a video advert is ready, as judged at the moment of this
// call.
void ResultCountDownViewModule::RefreshButtons() {
    UIHelper::SetActive(m_videoButton.Get(),
                        ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_RESLUT, ADUtils::AD_TYPE::TYPE_AD_VIDEO));
}

void ResultCountDownViewModule::RefreshTexts() {
    if (engine::UILabel* label = m_remainBallLabel.Get()) {
        // The ball count is a fixed 0, as this page stands for having none left.
        label->text = engine::Format(ResultWidgets::Text(12), 0);
    }
    if (engine::UILabel* label = m_videoLabel.Get()) {
        label->text = engine::Format(ResultWidgets::Text(20), RunTuning::LivesPerVideo);
    }
    if (engine::UILabel* label = m_chargeLabel.Get()) {
        label->text = ResultWidgets::Text(21);
    }
}

void ResultCountDownViewModule::StartWaitForPopResultWelfare() {
    // Set before the routine starts, because WelfareMayPop reads it and, with the normal result
    // page closed, the watch makes just one check.
    m_dataModule->m_welfarePopAllowed = true;
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_POP_RESULT_WELFARE, WaitForPopResultWelfare());
}

// The gift is the image advert's turn: a video ready for the welfare scene rules it out, and so
// does a missing image. A cloud switch of "0" turns it off, and the daily allowance is asked last.
bool ResultCountDownViewModule::WelfareMayPop(const ResultDataModule& data) {
    if (!GameManager::HasInternet() || !data.m_welfarePopAllowed ||
        ADUtils::adCanShow(ADUtils::AD_SENCE::SCENCE_RESULT_WELFARE, ADUtils::AD_TYPE::TYPE_AD_VIDEO) ||
        !ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_RESULT_WELFARE_IMAGE, ADUtils::AD_TYPE::TYPE_AD_IMAGE) ||
        CloudConfig::GetResultCountdownSwitch() == "0") {
        return false;
    }
    const auto* welfare =
        Singleton<DataModuleManager>::GetInstance().GetModule<ResultWelfareDataModule>("ResultWelfareDataModule");
    return welfare != nullptr && welfare->CanShowToday();
}

// One check a second. A check that finds this page or the normal result page closed ends the
// watch after it has run to its end, so a page opened at the pre-game prompt still gets its
// one chance of the gift.
engine::Routine ResultCountDownViewModule::WaitForPopResultWelfare() {
    for (;;) {
        bool stop = false;
        // Stopping the slot does not leave the loop body, so the stop flag carries the decision
        // past the welfare check below to the co_return.
        if (!Views().IsViewOpen("ResultNormalViewModule") || !IsOpen()) {
            RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_POP_RESULT_WELFARE);
            stop = true;
        }
        if (m_dataModule != nullptr && WelfareMayPop(*m_dataModule)) {
            Views().OpenView("ResultWelfareViewModule");
            RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_POP_RESULT_WELFARE);
            stop = true;
        }
        if (stop) {
            co_return;
        }
        co_await engine::WaitForSeconds(kWatchSeconds);
    }
}

void ResultCountDownViewModule::HandleEvent(const EventMessage& message) {
    // A closed page ignores events, so balls gained elsewhere do not make it open the normal
    // result page.
    if (!IsOpen() || !m_viewObject) {
        return;
    }
    engine::TweenPosition* tween = m_slideTween.Get();
    engine::Transform* at = m_viewObject->transform();
    switch (static_cast<LocalMessageType>(message.id)) {
        case LocalMessageType::CC_LIVE_PERRECHARGE:
            // Stopped before the slide, so the welfare page cannot pop up over a page that is
            // leaving.
            RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_POP_RESULT_WELFARE);
            // Without a tween there is no finish to wait for, so the page closes at once.
            if (tween == nullptr) {
                OnTweenFinished();
                break;
            }
            // The slide starts from wherever the page stands: from y 0 it runs to -1500 in half a
            // second, and its finish closes the page.
            tween->from = at->localPosition();
            tween->to = tween->from - engine::Vector3{0.0f, kSlideDistance, 0.0f};
            tween->duration = kSlideSeconds;
            // Handlers from an earlier slide are dropped so that the finish runs just the one set
            // next.
            tween->onFinished.clear();
            tween->SetOnFinished([this] { OnTweenFinished(); });
            tween->ResetToBeginning();
            tween->PlayForward();
            break;
        case LocalMessageType::CC_LIVE_PERVIDEO:
        case LocalMessageType::CC_LIVE_PURCHASE:
        case LocalMessageType::CC_RESULT_WELFARE:
            CloseToNormalResult();
            break;
        case LocalMessageType::CC_ON_RESULT_CHARGE:
            RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_POP_RESULT_WELFARE);
            if (tween != nullptr) {
                // The reverse of the recharge slide: the current place becomes the goal and the
                // page is first put 1500 below it, so a page at y 0 jumps to -1500 and rises back
                // to 0.
                const engine::Vector3 place = at->localPosition();
                const engine::Vector3 below = place - engine::Vector3{0.0f, kSlideDistance, 0.0f};
                at->SetLocalPosition(below);
                tween->from = below;
                tween->to = place;
                tween->duration = kSlideSeconds;
                tween->ResetToBeginning();
                tween->PlayForward();
                // Removes the closing handler a recharge slide may have left, which would
                // otherwise close the page as soon as it had slid in.
                tween->onFinished.clear();
            }
            break;
        case LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN:
            if (tween != nullptr) {
                // Rewinds the slide to its start and switches the tween off, so it does not go on
                // moving the page.
                tween->ResetToBeginning();
                tween->SetEnabled(false);
            }
            break;
        case LocalMessageType::CC_REFRESH_LANGUAGE:
            RefreshTexts();
            break;
        default:
            break;
    }
}

// The watch is stopped first, so the welfare page cannot come up during the change of pages.
void ResultCountDownViewModule::CloseToNormalResult() {
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_POP_RESULT_WELFARE);
    Views().CloseView(kName);
    Views().OpenView("ResultNormalViewModule");
}

void ResultCountDownViewModule::OnTweenFinished() {
    Views().CloseView(kName);
}

void ResultCountDownViewModule::OnClickCharge() {
    Views().OpenView("PurchaseInfiniteBallViewModule");
}

void ResultCountDownViewModule::OnClickFreeVideo() {
    // Asked again at the click, because the button's visibility dates from the last refresh and
    // the advert may be gone by now; the player then gets a dialog instead.
    if (ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_RESLUT, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) {
        ADUtils::showAd(ADUtils::AD_SENCE::SENCE_RESLUT, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
    } else {
        UIHelper::ShowDialogYes(ResultWidgets::Text(72), ResultWidgets::Text(58), nullptr, 0);
    }
}

void ResultCountDownViewModule::OnClickMenu() {
    // The views are closed before the event goes out, so its listeners act after the result pages
    // have been dismissed.
    Views().CloseAllViews();
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_GAME_ESC));
}

// The background goes only when no other result page is open, so one lying under this page keeps
// it. The watch is not stopped here; its next check finds the page closed and ends it.
void ResultCountDownViewModule::OnClose() {
    if (m_dataModule != nullptr) {
        m_dataModule->DestroyBackgroundUnlessResultOpen();
    }
}

}  // namespace game
