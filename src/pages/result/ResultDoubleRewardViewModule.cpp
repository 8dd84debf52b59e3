/*
 * Runs the reward page from opening to exit: it picks a reward text, reveals it, pays it into the
 * prop counters and hands over to the run summary panel. OnCreate wires the buttons and OnOpen
 * clears the flags of the last opening. A press leads to GrantReward, which pays, and to
 * PlayRewardFly, whose last tween calls OnRewardFlyFinished to offer the rating or go on. The
 * doubling path pays one share before the video and settles the rest on success, failure or
 * time-out. m_rewardGranted gates both paying and flying, so a step that needs a second pass sets
 * it back to false first.
 */
#include "pages/result/ResultDoubleRewardViewModule.h"

#include "ball/props/PropUtil.h"
#include "ball/props/PropsShield.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Physics.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "level/WorldProgressStore.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "platform/NativeUtils.h"
#include "platform/PlayerProfiler.h"
#include "run/GameManager.h"
#include "run/LivesManager.h"
#include "run/RunTuning.h"
#include "pages/recommend/RecommendLevelDataModule.h"
#include "pages/result/ResultDataModule.h"
#include "pages/result/ResultNeighbours.h"

namespace game {
namespace {

// The same string is the view's name in ResultFlow and in the IsViewOpen query, so the three have
// to change together.
constexpr const char* kName = "ResultDoubleRewardViewModule";
// These are the type numbers inside the reward text. They differ from eRewardType, where Shield is
// 0 and Ball is 1, so one can't be cast to the other.
constexpr int32_t kBalls = 1;
constexpr int32_t kShields = 3;

using W = ResultWidgets;

// The reward text's type and count; 0 for a part that does not read.
void ReadReward(const std::string& text, int32_t& type, int32_t& count) {
    // "3,2" reads as type 3 and count 2. Without a comma the whole text is taken as the type and
    // the count stays 0.
    const size_t comma = text.find(',');
    type = 0;
    count = 0;
    engine::TryParseInt(text.substr(0, comma), type);
    if (comma != std::string::npos) {
        engine::TryParseInt(text.substr(comma + 1), count);
    }
}

// A null tween is skipped, so a template may leave out an animation without stopping the page.
void Replay(engine::UITweener* tween) {
    if (tween != nullptr) {
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

template <class T>
T* PartOf(engine::GameObject* go) {
    return TransformUtils::Component<T>(go);
}

}  // namespace

// The panel gets no data module yet because that is looked up in OnCreate, which replaces this
// placeholder with a working panel.
ResultDoubleRewardViewModule::ResultDoubleRewardViewModule() : m_summary(RunSummaryPanel::Page::DoubleReward, kName, nullptr) {}

void ResultDoubleRewardViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    // Each id here has its case in HandleEvent; a new message needs an entry in both places.
    for (LocalMessageType id : {LocalMessageType::CC_RECEIVE_GIFT, LocalMessageType::CC_PROP_REFRESH,
                                LocalMessageType::CC_ENTER_SPECITAL_LEVEL, LocalMessageType::CC_REFRESH_LANGUAGE}) {
        dispatcher.AddListener(id, this);
    }
}

bool ResultDoubleRewardViewModule::IsOpen() const {
    return Views().IsViewOpen(kName);
}

engine::GameObject* ResultDoubleRewardViewModule::OnCreate() {
    m_resultData = Singleton<DataModuleManager>::GetInstance().GetModule<ResultDataModule>("ResultDataModule");
    // Without the data module nothing is instantiated, so the one check of m_root below covers
    // both failures.
    m_root = m_resultData == nullptr ? nullptr : Instantiate(kTemplate, m_children);
    if (!m_root) {
        engine::Debug::LogError("ResultDoubleRewardViewModule: no page template or no ResultDataModule");
        return nullptr;
    }
    // The assignment replaces the whole panel, so Bind and afterExit have to come after it or
    // their settings would be lost.
    m_summary = RunSummaryPanel(RunSummaryPanel::Page::DoubleReward, kName, m_resultData);
    m_summary.Bind(m_children, m_root.Get());
    m_resultData->EnsureBackground();
    // The fly outlasts the counters' refresh, so the counters show the grant before the page goes on.
    for (const char* fly : {"sprite_fly_ball", "sprite_fly_shield", "sprite_fly_key"}) {
        if (engine::GameObject* go = W(fly)) {
            // Each tweener on a fly gets the same 1.8 s, while the counters refresh after 1.5 s,
            // which leaves 0.3 s with the new numbers in view.
            for (auto* tween : go->GetComponents<engine::UITweener>()) {
                tween->duration = kFlySeconds;
            }
        }
    }
    // A button the template lacks is passed over. The handlers hold this module's pointer, so the
    // module has to outlive the widgets it binds.
    const auto bind = [this](const char* name, std::function<void()> handler) {
        if (engine::GameObject* go = W(name)) {
            engine::UIEventListener::Get(go)->onClick = [handler = std::move(handler)](engine::GameObject*) { handler(); };
        }
    };
    bind("btn_double_prize", [this] { OnDoubleClick(); });
    bind("btn_get", [this] { OnGetClick(); });
    bind("btn_quit", [this] { OnQuitClick(); });
    bind("sprite_frag", [this] { m_summary.OnClickFragment(); });
    m_summary.afterExit = [this] { ResetTitleScales(); };
    return m_root.Get();
}

void ResultDoubleRewardViewModule::OnOpen() {
    if (!m_root || m_resultData == nullptr) {
        return;
    }
    ++m_resultData->m_resultPagesOpened;
    RoleFragCollectDataModule::AwardLevelProgressFrags(GameManager::WorldNum(), WorldProgressStore::GetLastPercent());
    const auto* levelFrags = Singleton<DataModuleManager>::GetInstance().GetModule<ReceiveUnlockLevelFragDataModule>(
        "ReceiveUnlockLevelFragDataModule");
    if (levelFrags != nullptr && levelFrags->mLevelFragNum > 0) {
        Views().OpenView("ReceiveUnlockLevelFragViewModule");
    }
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_LAST_MAX_ROLE_FRAG));
    RecommendLevelDataModule::CountRecommendedLevelPlay();
    // The module object outlives a single opening. A m_rewardGranted left true from the last one
    // would make GrantReward return at once and the new reward would not be paid.
    m_rewardGranted = false;
    m_videoResultHandled = false;
    m_videoPending = false;
    m_videoTimedOut = false;
    ResultNeighbours::Call(ResultNeighbours::ShowCollectedOnResult, GameManager::WorldNum());
    m_summary.ShowCrowns(WorldProgressStore::GetLastCrowns());
    SetUpReward();
    m_summary.ShowRunSummary();
    m_summary.ShowCollectFragment();
    RefreshButtons();
    W::SetText(W("label_double_prize"), W::Text(109));
    W::SetText(W("label_quit"), W::Text(110));
    W::SetText(W("Label_get"), W::Text(111));
    // Written at opening and not when the reward is taken. ResultFlow reads this key to choose the
    // page, so the next completion of the level goes to the normal result page even if the player
    // left this one early.
    engine::PlayerPrefs::SetInt(ResultDataModule::PassLevelKey(GameManager::WorldNum()), 1);
}

void ResultDoubleRewardViewModule::SetUpReward() {
    for (const char* fly : {"sprite_fly_ball", "sprite_fly_key", "sprite_fly_shield"}) {
        W::SetActive(W(fly), false);
    }
    RefreshButtons();
    W::SetActive(W("reward"), false);
    // The x2 marks stay hidden until OnVideoRewarded shows them for a success the page was waiting
    // for.
    W::SetActive(W("sprite_unknownx2"), false);
    W::SetActive(W("sprite_keyx2"), false);
    W::SetActive(W("reward"), true);
    // The routine waits 0.2 s before it shows the reward, so the text and icon set further down
    // are in place by then.
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_A_SECOND, RevealRoutine());
    RefreshCounters();
    // The text is kept for the whole opening. Paying and flying both read it again, so what the
    // label shows is what the player gets; drawing anew later would break that.
    m_rewardText = m_resultData->PickDoubleReward();
    const size_t comma = m_rewardText.find(',');
    W::SetText(W("label_unknown_count"), comma == std::string::npos ? "" : m_rewardText.substr(comma + 1));
    int32_t type = 0;
    int32_t count = 0;
    ReadReward(m_rewardText, type, count);
    if (auto* icon = PartOf<engine::UISprite>(W("sprite_unknown"))) {
        // Another type keeps the sprite of the template. The size is fitted after the name is set,
        // since it depends on the chosen sprite.
        if (type == kBalls || type == kShields) {
            icon->spriteName = type == kBalls ? "ball_1" : "shield_1";
        }
        icon->MakePixelPerfect();
    }
    Replay(PartOf<engine::TweenPosition>(W("title")));
}

// Hides both icons, then shows the reward at 0.2 s and the key at 0.4 s, and replays the key's own
// tweens at 0.6 s. The page can close during a wait, so each step asks IsOpen again.
engine::Routine ResultDoubleRewardViewModule::RevealRoutine() {
    W::SetActive(W("sprite_reward_unknown"), false);
    W::SetActive(W("sprite_reward_key"), false);
    co_await engine::WaitForSeconds(kRevealStepSeconds);
    if (IsOpen()) {
        W::SetActive(W("sprite_reward_unknown"), true);
        Replay(PartOf<engine::TweenScale>(W("sprite_reward_unknown")));
    }
    co_await engine::WaitForSeconds(kRevealStepSeconds);
    if (IsOpen()) {
        W::SetActive(W("sprite_reward_key"), true);
        Replay(PartOf<engine::TweenScale>(W("sprite_reward_key")));
    }
    co_await engine::WaitForSeconds(kRevealStepSeconds);
    if (IsOpen()) {
        Replay(PartOf<engine::TweenScale>(W("sprite_key")));
        Replay(PartOf<engine::TweenPosition>(W("sprite_key")));
    }
}

// With a video ready the player sees the double and quit buttons; without one, just the plain get
// button.
void ResultDoubleRewardViewModule::RefreshButtons() {
    const bool video = ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_DOUBLE_PRIZE, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
    W::SetActive(W("btn_get"), !video);
    W::SetActive(W("btn_quit"), video);
    W::SetActive(W("btn_double_prize"), video);
}

void ResultDoubleRewardViewModule::OnGetClick() {
    if (engine::GameObject* go = W("btn_get")) {
        engine::UIEventListener::Get(go)->onClick = nullptr;
    }
    GrantReward(true);
}

void ResultDoubleRewardViewModule::OnDoubleClick() {
    // Asked again at the press, because the video may have gone since RefreshButtons last showed
    // the button.
    if (!ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_DOUBLE_PRIZE, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) {
        return;
    }
    if (engine::GameObject* go = W("btn_double_prize")) {
        engine::UIEventListener::Get(go)->onClick = nullptr;
    }
    // The first share is paid before the video starts, so the player has it whatever the video
    // brings. With "1,5" that is 5 balls and a key now, and 5 more and a second key on success.
    GrantReward(false);
    // Set before showAd, so that a result delivered during that call already finds the page
    // waiting.
    m_videoPending = true;
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_A_SECOND, VideoTimeoutRoutine());
    ADUtils::showAd(ADUtils::AD_SENCE::SENCE_DOUBLE_PRIZE, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
    NativeUtils::Instance().InsideDownload(false);
}

void ResultDoubleRewardViewModule::OnQuitClick() {
    // The first callback is empty, so that answer changes nothing here; the second takes the
    // single reward and leaves.
    UIHelper::ShowDialog(W::Text(112), W::Text(92), W::Text(110), nullptr, [this] { OnQuitConfirmed(); }, 0, 0);
}

void ResultDoubleRewardViewModule::OnQuitConfirmed() {
    // Paying with the fly is also what moves the page on, through OnRewardFlyFinished. The quit
    // button is then switched off so it can't be pressed during the fly.
    GrantReward(true);
    if (auto* collider = PartOf<engine::BoxCollider>(W("btn_quit"))) {
        collider->SetEnabled(false);
    }
    Views().CloseView("DialogViewModule");
}

void ResultDoubleRewardViewModule::GrantReward(bool animate) {
    if (m_rewardGranted) {
        return;
    }
    m_rewardGranted = true;
    int32_t type = 0;
    int32_t count = 0;
    ReadReward(m_rewardText, type, count);
    if (type == kShields) {
        // The sum stops at the integer limit instead of wrapping to a negative count. With "3,2"
        // and 4 shields the player ends with 6 shields and one more key.
        PropUtil::Set_Shield(engine::SaturatingAdd(count, PropUtil::Get_Shield()));
        PropUtil::Set_YaoShi(engine::SaturatingAdd(PropUtil::Get_YaoShi(), 1));
        if (animate) {
            PlayRewardFly(eRewardType::Shield);
        }
    } else if (type == kBalls) {
        PropUtil::Set_Ball(engine::SaturatingAdd(count, PropUtil::Get_Ball()));
        PropUtil::Set_YaoShi(engine::SaturatingAdd(PropUtil::Get_YaoShi(), 1));
        if (animate) {
            PlayRewardFly(eRewardType::Ball);
        }
    }
}

// A success while the page waits doubles the reward with the fly; a success the page no longer
// waits for (it closed, or went on after the time-out) still pays the second half, quietly,
// and only once for the one press of the double button.
void ResultDoubleRewardViewModule::OnVideoRewarded(int32_t scene) {
    if (scene == static_cast<int32_t>(ADUtils::AD_SENCE::SENCE_DOUBLE_PRIZE)) {
        // Both states are copied before m_videoPending is cleared, because the branches below
        // still need to know whether a result was due.
        const bool waiting = m_videoPending;
        const bool outstanding = m_videoPending || m_videoTimedOut;
        const bool open = IsOpen();
        m_videoPending = false;
        if (open && waiting && !m_videoResultHandled) {
            W::SetActive(W("sprite_keyx2"), true);
            W::SetActive(W("sprite_unknownx2"), true);
            // OnDoubleClick left the gate closed after the first share; opening it lets the same
            // reward be paid again.
            m_rewardGranted = false;
            GrantReward(true);
            m_videoResultHandled = true;
        } else if (outstanding && (!open || m_videoTimedOut)) {
            m_rewardGranted = false;
            GrantReward(false);
        }
        // With both flags down, a repeated success finds nothing outstanding and pays nothing.
        m_videoTimedOut = false;
    }
    NativeUtils::Instance().InsideDownload(true);
}

void ResultDoubleRewardViewModule::OnVideoFailed(int32_t /*scene*/) {
    m_videoPending = false;
    m_videoTimedOut = false;
    if (!IsOpen()) {
        m_videoResultHandled = true;
    } else if (!m_videoResultHandled) {
        // The first share was paid at the press, so the gate is opened just for the fly, and no
        // props are added. After a time-out m_videoResultHandled is already true, and a late
        // failure does not start a second fly.
        m_rewardGranted = false;
        AnimateGrantedReward();
        m_videoResultHandled = true;
    }
    NativeUtils::Instance().InsideDownload(true);
}

engine::Routine ResultDoubleRewardViewModule::VideoTimeoutRoutine() {
    co_await engine::WaitForSeconds(kVideoResultTimeoutSeconds);
    if (m_videoPending) {
        OnVideoTimedOut();
    }
}

void ResultDoubleRewardViewModule::OnVideoTimedOut() {
    // On a closed page m_videoPending stays true, so a late success is still paid by
    // OnVideoRewarded.
    if (!IsOpen() || m_videoResultHandled) {
        return;
    }
    engine::Debug::LogWarning("ResultDoubleRewardViewModule: no result of the doubling video; going on without it");
    m_videoPending = false;
    m_videoTimedOut = true;
    m_rewardGranted = false;
    AnimateGrantedReward();
    m_videoResultHandled = true;
}

// The fly of GrantReward without its payment, for a reward that is already in the counters'
// stores. It shares the same gate.
void ResultDoubleRewardViewModule::AnimateGrantedReward() {
    if (m_rewardGranted) {
        return;
    }
    m_rewardGranted = true;
    int32_t type = 0;
    int32_t count = 0;
    ReadReward(m_rewardText, type, count);
    if (type == kShields) {
        PlayRewardFly(eRewardType::Shield);
    } else if (type == kBalls) {
        PlayRewardFly(eRewardType::Ball);
    }
}

void ResultDoubleRewardViewModule::PlayRewardFly(eRewardType type) {
    for (const char* title : {"sprite_title_ball", "sprite_title_key", "sprite_title_shield"}) {
        if (auto* tween = PartOf<engine::TweenScale>(W(title))) {
            tween->ResetToBeginning();
        }
    }
    for (const char* fly : {"sprite_fly_ball", "sprite_fly_key", "sprite_fly_shield"}) {
        if (engine::GameObject* go = W(fly)) {
            for (auto* tween : go->GetComponents<engine::UITweener>()) {
                tween->ResetToBeginning();
            }
        }
    }
    // The key flies with either reward, so the end of its scale tween marks the end of the whole
    // fly. The handler is set before the tween starts, and clearing the list first drops one left
    // by an earlier fly.
    engine::TweenScale* keyScale = PartOf<engine::TweenScale>(W("sprite_fly_key"));
    if (keyScale != nullptr) {
        keyScale->onFinished.clear();
        keyScale->SetOnFinished([this] { OnRewardFlyFinished(); });
    }
    const char* fly = type == eRewardType::Shield ? "sprite_fly_shield" : "sprite_fly_ball";
    const char* title = type == eRewardType::Shield ? "sprite_title_shield" : "sprite_title_ball";
    W::SetActive(W(fly), true);
    W::SetActive(W("sprite_fly_key"), true);
    for (const char* name : {fly, "sprite_fly_key"}) {
        engine::GameObject* go = W(name);
        for (engine::UITweener* tween : {static_cast<engine::UITweener*>(PartOf<engine::TweenPosition>(go)),
                                         static_cast<engine::UITweener*>(PartOf<engine::TweenScale>(go)),
                                         static_cast<engine::UITweener*>(PartOf<engine::TweenAlpha>(go))}) {
            if (tween != nullptr) {
                tween->SetEnabled(true);
                tween->PlayForward();
            }
        }
    }
    for (const char* name : {title, "sprite_title_key"}) {
        if (auto* tween = PartOf<engine::TweenScale>(W(name))) {
            tween->SetEnabled(true);
            tween->PlayForward();
        }
    }
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_A_SECOND, CounterRoutine());
    if (keyScale == nullptr) {
        OnRewardFlyFinished();  // a template without the key's fly goes on at once
    }
}

engine::Routine ResultDoubleRewardViewModule::CounterRoutine() {
    co_await engine::WaitForSeconds(kCounterDelaySeconds);
    if (IsOpen()) {
        RefreshCounters();
    }
}

// A quiet payment does not call this, so after the double button these labels keep their old
// numbers until the fly's CounterRoutine updates them.
void ResultDoubleRewardViewModule::RefreshCounters() {
    W::SetText(W("label_ball_num"),
               PlayerProfiler::HavePurchasedPremium() ? " X ∞" : " X " + std::to_string(LivesManager::LivesLeft()));
    W::SetText(W("label_shield_num"), " X " + std::to_string(PropsShield::ShieldLeft()));
    W::SetText(W("label_key_num"), " X " + std::to_string(PropUtil::Get_YaoShi()));
}

// The title tweens change the scale, so it is put back to 1 after the fly and again when the
// summary panel calls afterExit.
void ResultDoubleRewardViewModule::ResetTitleScales() {
    for (const char* title : {"sprite_title_ball", "sprite_title_shield", "sprite_title_key"}) {
        if (engine::GameObject* go = W(title)) {
            go->transform()->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
        }
    }
}

void ResultDoubleRewardViewModule::OnRewardFlyFinished() {
    ResetTitleScales();
    if (!RunTuning::RateGameEnabled || ResultDataModule::WasRateGameShown()) {
        m_summary.GoOn();
        return;
    }
    OfferRating();
}

void ResultDoubleRewardViewModule::OfferRating() {
    // Marked before the dialog opens, so the offer counts as made whatever the answer is. Both
    // answers then go on.
    ResultDataModule::MarkRateGameShown();
    UIHelper::ShowDialog(
        W::Text(33), W::Text(32), W::Text(24),
        [this] {
            if (RateGame) {
                RateGame();
            }
            m_summary.GoOn();
        },
        [this] { m_summary.GoOn(); }, 0, 0);
}

// A premium player has no ball limit to show, so the label is hidden instead of filled.
void ResultDoubleRewardViewModule::ShowRemainBalls() {
    engine::GameObject* label = W("label_remain_balls");
    if (PlayerProfiler::HavePurchasedPremium()) {
        W::SetActive(label, false);
        return;
    }
    W::SetActive(label, true);
    W::SetText(label, engine::Format(W::Text(11), LivesManager::LivesLeft()));
}

void ResultDoubleRewardViewModule::HandleEvent(const EventMessage& message) {
    // The module itself is the listener, so messages can arrive while the page is closed and there
    // are no widgets to update.
    if (!IsOpen() || !m_root) {
        return;
    }
    switch (static_cast<LocalMessageType>(message.id)) {
        case LocalMessageType::CC_PROP_REFRESH:
            ShowRemainBalls();
            break;
        case LocalMessageType::CC_RECEIVE_GIFT:
            if (!ResultNeighbours::ActivityOn()) {
                W::SetActive(m_summary.fragmentSprite(), false);
            }
            break;
        case LocalMessageType::CC_ENTER_SPECITAL_LEVEL:
            // Pays a reward the player has not taken yet, without the fly; one already paid is
            // stopped by the gate.
            GrantReward(false);
            break;
        case LocalMessageType::CC_REFRESH_LANGUAGE:
            W::SetText(W("label_double_prize"), W::Text(109));
            W::SetText(W("label_quit"), W::Text(110));
            W::SetText(W("Label_get"), W::Text(111));
            W::SetText(W("label_new_score"), W::Text(306));
            ShowRemainBalls();
            break;
        default:
            break;
    }
}

// The reward text and the video flags are left untouched, since a success that arrives after
// closing still needs them to pay the second share. Emptying m_children keeps W from returning
// widgets of the released page.
void ResultDoubleRewardViewModule::OnClose() {
    if (m_resultData != nullptr) {
        m_resultData->DestroyBackgroundUnlessResultOpen();
    }
    Release(m_root, kTemplate, false);
    m_children = UIHelper::NameMap();
}

}  // namespace game
