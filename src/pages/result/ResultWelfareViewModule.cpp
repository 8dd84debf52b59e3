/*
 * Runs the gift page from countdown to payout. OnCreate builds the page and finds its parts by
 * child name, then OnOpen counts the opening, resets the gift and connects the countdown to
 * OnCountDownProgress. Those reports fill the progress sprite, request the ad near the end and, at
 * zero, swap the progress display for the get button. A press grants the balls at once, plays the
 * icon tweens, and a delayed routine then closes the page and dispatches the event. The gift
 * amount lives in the shared data module, so label and payout read the same number.
 */
#include "pages/result/ResultWelfareViewModule.h"

#include <cmath>

#include "ball/props/PropUtil.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "persistence/EncodeConfig.h"
#include "platform/ADUtils.h"
#include "framework/UIHelper.h"
#include "pages/result/ResultWelfareDataModule.h"
#include "pages/result/RunSummaryPanel.h"

namespace game {
namespace {

// The engine's float equality: equal within a millionth of the larger, or nearly zero both.
bool Approximately(float a, float b) {
    // The relative part shrinks with the values compared: against 0 it is a millionth of a itself,
    // so a fraction of 0.001 fails and practically only 0 passes. The tiny constant lets 0 equal 0
    // under the strict less-than.
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1.1210388e-44f);
}

template <class T>
T* PartOf(const UIHelper::NameMap& names, const char* name) {
    engine::GameObject* go = names.Find(name);
    return TransformUtils::Component<T>(go);
}

}  // namespace

// ---------------------------------------------------------------------------- countdown

void ResultWelfareCountDown::Start() {
    // Copies the total once, so mTotalTime has to be set before Start runs; a later change alters
    // the fraction's divisor but not the time left.
    mLeftTime = mTotalTime;
}

void ResultWelfareCountDown::Update() {
    if (mLeftTime < 0.0f) {
        // Clamping makes the last report exactly 0, which the page needs to recognise the end.
        // With 0.1 s left and a 0.25 s frame, the next update finds -0.15 and reports 0 instead of
        // -0.03 of a 5 s total.
        mLeftTime = 0.0f;
        engine::Destroy(gameObject());
    }
    if (mLeftTime >= 0.0f) {
        if (changeProgressDelegate) {
            // The fraction goes out before this frame's time is taken off, so the first report is
            // 1. A total of zero or less reports 0 instead of dividing by it.
            changeProgressDelegate(mTotalTime > 0.0f ? mLeftTime / mTotalTime : 0.0f);
        }
        mLeftTime -= engine::Time::deltaTime();
    }
}

// ---------------------------------------------------------------------------- page

engine::GameObject* ResultWelfareViewModule::OnCreate() {
    m_root = Instantiate(kTemplate);
    if (!m_root) {
        engine::Debug::LogError("ResultWelfareViewModule: no page template");
        return nullptr;
    }
    // Looked up by text, which must match what the data module's GetName returns; a null result
    // makes OnOpen return before it counts an opening.
    m_dataModule = Singleton<DataModuleManager>::GetInstance().GetModule<ResultWelfareDataModule>("ResultWelfareDataModule");
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
    m_progress = names.Find("progress");
    m_foreSprite = PartOf<engine::UISprite>(names, "fore");
    m_getObject = names.Find("btn_get");
    m_getButton = PartOf<engine::UIButton>(names, "btn_get");
    m_titleMainLabel = PartOf<engine::UILabel>(names, "title_main");
    m_titleSubLabel = PartOf<engine::UILabel>(names, "title_sub");
    if (engine::GameObject* time = names.Find("Time")) {
        ResultWelfareCountDown* countDown = time->GetComponent<ResultWelfareCountDown>();
        // A countdown already on the template is reused, so one object does not end up with two
        // timers reporting progress.
        m_countDown = countDown != nullptr ? countDown : time->AddComponent<ResultWelfareCountDown>();
    }
    m_buttonLabel = PartOf<engine::UILabel>(names, "btn_text");
    m_iconScaleTween = PartOf<engine::TweenScale>(names, "icon_ball");
    m_iconPositionTween = PartOf<engine::TweenPosition>(names, "icon_ball");
    m_lightSprite = names.Find("sprite_light");
    m_lightRotationTween = PartOf<engine::TweenRotation>(names, "sprite_light");
    m_numLabel = PartOf<engine::UILabel>(names, "label_num");
    m_numGroup = names.Find("labelparent");
    m_numTweenGroup = TransformUtils::Component<engine::UIPlayTween>(m_numGroup);
    // The button's own list: a disabled button runs none of it, so the gift is taken once.
    if (engine::UIButton* button = m_getButton.Get()) {
        button->onClick = {[this] { OnGetClicked(m_getObject.Get()); }};
    }
    return m_root.Get();
}

void ResultWelfareViewModule::OnOpen() {
    if (!m_root || m_dataModule == nullptr) {
        return;
    }
    // The opening is counted here, whether or not the gift is taken later. A stored 1 becomes 2,
    // and with a cap of 2 CanShowToday is false from then on.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_RESULT_WELFARE_NUM,
                                   std::to_string(ResultWelfareDataModule::ShownToday() + 1));
    // The data module is fetched from the manager and not made with the page, so an amount set
    // during an earlier opening would carry over without this.
    m_dataModule->m_giftCount = ResultWelfareDataModule::kGiftCount;
    m_adShown = false;
    if (ResultWelfareCountDown* countDown = m_countDown.Get()) {
        countDown->mTotalTime = m_dataModule->GetCountdownSeconds();
    }
    OnLanguageChange();
    if (ResultWelfareCountDown* countDown = m_countDown.Get()) {
        countDown->changeProgressDelegate = [this](float fraction) { OnCountDownProgress(fraction); };
    }
    // The get button stays hidden until the countdown reports zero, so the gift cannot be pressed
    // early.
    UIHelper::SetActive(m_getObject.Get(), false);
    if (engine::TweenRotation* light = m_lightRotationTween.Get()) {
        light->ResetToBeginning();
        light->PlayForward();
    }
    UIHelper::SetActive(m_numGroup.Get(), false);
}

void ResultWelfareViewModule::OnLanguageChange() {
    if (engine::UILabel* label = m_titleMainLabel.Get()) {
        // The main title label carries the explain text and the sub label the title text.
        label->text = ResultWelfareDataModule::GetExplainText();
    }
    if (engine::UILabel* label = m_titleSubLabel.Get()) {
        label->text = ResultWelfareDataModule::GetTitleText();
    }
    if (engine::UILabel* label = m_buttonLabel.Get()) {
        label->text = ResultWelfareDataModule::GetButtonText();
    }
}

void ResultWelfareViewModule::OnCountDownProgress(float fractionLeft) {
    if (m_dataModule == nullptr) {
        return;
    }
    // Turns two seconds into a fraction: with a 5 s countdown, 2 / 5 = 0.4, so the ad is requested
    // at the first report of 0.4 or less. Reports keep coming after that, and m_adShown holds it
    // to one request per opening.
    if (fractionLeft <= 2.0f / m_dataModule->GetCountdownSeconds() && !m_adShown) {
        ADUtils::showAd(ADUtils::AD_SENCE::SCENE_RESULT_WELFARE_IMAGE, ADUtils::AD_TYPE::TYPE_AD_IMAGE);
        m_adShown = true;
    }
    if (engine::UISprite* fore = m_foreSprite.Get()) {
        // The sprite fills as time runs out: 0.25 left gives a fill of 0.75.
        fore->SetFillAmount(1.0f - fractionLeft);
    }
    if (Approximately(fractionLeft, 0.0f)) {
        UIHelper::SetActive(m_numGroup.Get(), true);
        if (engine::UILabel* label = m_numLabel.Get()) {
            label->text = std::string("x").append(std::to_string(m_dataModule->m_giftCount));
        }
        UIHelper::SetActive(m_progress.Get(), false);
        UIHelper::SetActive(m_getObject.Get(), true);
    }
}

// The ad may close after the count has ended: the number on offer follows the gift, so the
// player sees the balls the press grants.
void ResultWelfareViewModule::RefreshGiftLabel() {
    engine::GameObject* group = m_numGroup.Get();
    engine::UILabel* label = m_numLabel.Get();
    // An inactive group means the countdown has not reached zero; OnCountDownProgress writes the
    // number itself when it shows the group.
    if (group == nullptr || label == nullptr || !group->activeSelf() || m_dataModule == nullptr) {
        return;
    }
    label->text = std::string("x").append(std::to_string(m_dataModule->m_giftCount));
}

void ResultWelfareViewModule::OnGetClicked(engine::GameObject* /*clicked*/) {
    if (m_dataModule == nullptr) {
        return;
    }
    RefreshGiftLabel();
    const int32_t gift = m_dataModule->m_giftCount;
    // The balls are added before any animation starts, so closing the page midway does not cost
    // the player the gift.
    PropUtil::addProp(PropUtil::ID_BALL, gift);
    UIHelper::SetActive(m_lightSprite.Get(), true);
    if (engine::UIButton* button = m_getButton.Get()) {
        // Disabling the button keeps a second press during the tweens and the closing delay from
        // granting again.
        button->SetIsEnabled(false);
    }
    if (engine::UILabel* label = m_buttonLabel.Get()) {
        label->SetColor(engine::Color(64.0f / 255.0f, 122.0f / 255.0f, 182.0f / 255.0f, 1.0f));
    }
    engine::TweenPosition* move = m_iconPositionTween.Get();
    engine::TweenScale* grow = m_iconScaleTween.Get();
    if (move != nullptr) {
        // Both tweens are rewound before either plays, so the move and the growth start together
        // from their first frame.
        move->ResetToBeginning();
    }
    if (grow != nullptr) {
        grow->ResetToBeginning();
    }
    if (move != nullptr) {
        move->PlayForward();
    }
    if (grow != nullptr) {
        grow->PlayForward();
    }
    if (move != nullptr) {
        // The move tween alone decides when the closing step begins; the scale tween is not waited
        // for. Without a move tween the step runs directly, so the page still closes.
        move->AddOnFinished([this] { OnIconTweenFinished(); });
    } else {
        OnIconTweenFinished();
    }
}

void ResultWelfareViewModule::OnIconTweenFinished() {
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_CLOSE_RESULT_WELFARE, CloseAfterRewardRoutine());
}

// Runs on the slot's host, which outlives the page: event 53 follows even when the page was
// closed from outside meanwhile.
engine::Routine ResultWelfareViewModule::CloseAfterRewardRoutine() {
    // The number's tween starts as the wait begins and is not awaited, so kCloseDelaySeconds is
    // the time it has to be seen.
    if (engine::UIPlayTween* group = m_numTweenGroup.Get()) {
        group->PlayForward();
    }
    co_await engine::WaitForSeconds(kCloseDelaySeconds);
    // Closing comes before the dispatch, so listeners to the event run after the page has been
    // asked to close.
    Close();
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_RESULT_WELFARE));
}

void ResultWelfareViewModule::OnClose() {
    Release(m_root, kTemplate, false);
    // Cleared with the page, so a later OnOpen cannot reach the old countdown if the next template
    // has no "Time" child.
    m_countDown = nullptr;
}

}  // namespace game
