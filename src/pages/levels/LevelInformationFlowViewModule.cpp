/*
 * Runs the page of a locked level and the counting label on it. OnOpen reads the data module's
 * current level record, fills the page and starts two routines, one polling for a video and one
 * refreshing the free claim; OnClose stops both. Fragment totals live in PropUtil, and a
 * CC_PROP_REFRESH event makes the page choose again between its "item" and "item_unlock" panels.
 * Fragments and diamonds end in EnterLevel, while a watched video goes through VideoRewardRoutine,
 * which closes the page before it starts the level.
 */
#include "pages/levels/LevelInformationFlowViewModule.h"

#include <algorithm>

#include "ball/props/PropUtil.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "run/RunExternals.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ResourceCache.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelInfo.h"
#include "level/LevelInformationDataModule.h"
#include "level/UnlockDataModule.h"
#include "level/WorldProgressStore.h"
#include "meta/rewards/RedeemPresentViewModule.h"
#include "meta/shop/DiamondSpendManager.h"
#include "persistence/EncodeConfig.h"
#include "pages/levels/TryBalls.h"
#include "run/LevelLauncher.h"
#include "run/MenuViewOptions.h"
#include "tables/PropTables.h"
#include "pages/home/LoginViewModule.h"
#include "pages/home/WorldSelectPanel.h"

namespace game {
namespace {

using State = UnlockDataModule::eLockState;
using Key = EncodeConfig::Key;

constexpr const char* kPresentView = "RedeemPresentViewModule";
constexpr const char* kTipsView = "DialogAllScreenTipsViewModule";

ViewModuleManager& Views() {
    return Singleton<ViewModuleManager>::GetInstance();
}

void Post(LocalMessageType id) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id));
}

bool InState(const char* name) {
    return RunExternals::IsCurrentState(name);
}

// The claim is a zero-based index: 0 gives the first amount. A negative index reads the first
// amount and one past the end reads the last, so a stored count that has run too high still finds
// an entry.
int32_t FreeAmount(int32_t claim) {
    const auto& amounts = LevelInformationDataModule::FreeFragmentAmounts;
    return amounts[static_cast<size_t>(std::clamp<int32_t>(claim, 0, static_cast<int32_t>(amounts.size()) - 1))];
}

// Outside a menu the run is torn down first: the level starts from the home page's launcher.
void StartOrDownload(int32_t level) {
    // VideoRewardRoutine makes the same choice between starting directly and leaving the run, with
    // its own delay and tips handling, so a change to the order of steps here usually belongs
    // there too.
    if (InState("MenuState")) {
        LevelLauncher::StartLevel(level);
        return;
    }
    Post(LocalMessageType::CC_ENTER_SPECITAL_LEVEL);
    Views().CloseAllViews();
    LevelLauncher::DownloadOrEnterLevel(level);
}

}  // namespace

// --- the fragment count ---------------------------------------------------------------------

int32_t LevelInformationFlowMono::Required() const {
    // Without a data module or a record the requirement is 0, so the label reads, for example,
    // "12/0" instead of failing.
    const LevelInformationRecord* record = m_infoData == nullptr ? nullptr : m_infoData->GetCurrentLevelInfo();
    return record == nullptr ? 0 : record->m_requiredFragments;
}

void LevelInformationFlowMono::Show(int32_t shown) {
    if (engine::UILabel* label = labelNum.Get()) {
        label->text = engine::Format("{0}/{1}", shown, Required());
    }
}

// A pending gain makes the count start below the real total: with 14 fragments and a gain of 4 it
// starts at 10 and climbs to 14. The flag is static and is cleared here, so the same gain is not
// played again the next time the page is built.
void LevelInformationFlowMono::Start() {
    m_infoData =
        Singleton<DataModuleManager>::GetInstance().GetModule<LevelInformationDataModule>("LevelInformationDataModule");
    const int32_t fragments = PropUtil::Level_Fragment();
    if (LevelInformationDataModule::AnimateFragmentGain) {
        m_from = fragments - LevelInformationDataModule::FragmentGain;
        LevelInformationDataModule::AnimateFragmentGain = false;
    } else {
        m_from = fragments;
    }
    m_current = m_from;
    m_target = fragments;
    Show(m_from);
}

// Restarts the full duration from the number now shown, so a refresh in the middle of a count
// continues from there without jumping back to the old start.
void LevelInformationFlowMono::RefeshProgress() {
    m_from = m_current;
    m_target = PropUtil::Level_Fragment();
    m_elapsed = 0.0f;
}

void LevelInformationFlowMono::Update() {
    if (m_current >= m_target) {
        return;
    }
    // The elapsed time is capped at the duration, so the share never passes 1 and the count cannot
    // overshoot. From 10 to 14 over 2 seconds, 1 second gives a share of 0.5 and the number 12; at
    // a share of 1 the count meets the target and the test above ends the updates.
    m_elapsed = std::min(m_elapsed + engine::Time::deltaTime(), m_duration);
    const float share = m_elapsed / m_duration;
    const float value = static_cast<float>(m_from) + static_cast<float>(m_target - m_from) * share;
    m_current = engine::FloatToInt(value);
    Show(m_current);
}

// --- the page --------------------------------------------------------------------------------

LevelInformationFlowViewModule::LevelInformationFlowViewModule() = default;

void LevelInformationFlowViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    PageBase::SubscribeEvents(dispatcher);
    dispatcher.AddListener(LocalMessageType::CC_PROP_REFRESH, this);
}

// Language messages are handled first, even while the page is closed. A fragment refresh needs the
// open page's widgets and is dropped otherwise; OnOpen refreshes the panel itself, so nothing is
// missed.
void LevelInformationFlowViewModule::HandleEvent(const EventMessage& message) {
    if (HandleLanguage(message)) {
        return;
    }
    if (!IsOpen()) {
        return;
    }
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_PROP_REFRESH)) {
        RefreshFragmentPanel();
    }
}

engine::GameObject* LevelInformationFlowViewModule::OnCreate() {
    m_infoData =
        Singleton<DataModuleManager>::GetInstance().GetModule<LevelInformationDataModule>("LevelInformationDataModule");
    engine::GameObject* root = InstantiateRequired(kTemplatePath);
    m_root = root;
    m_children = UIHelper::MapChildrenByName(root);
    m_crowns.clear();
    // The order matters: RefreshLevelStats lights the crowns by their position in this list, from
    // the first one up.
    for (const char* name : {"yellow_1", "yellow_2", "yellow_3"}) {
        m_crowns.emplace_back(m_children.Get(name));
    }
    // The template may already carry the counter component, and then its own label is kept.
    // Otherwise the component is added here and pointed at the count label by name.
    auto* progress = root->GetComponent<LevelInformationFlowMono>();
    if (progress == nullptr) {
        progress = root->AddComponent<LevelInformationFlowMono>();
    }
    if (!progress->labelNum) {
        progress->labelNum = m_children.Component<engine::UILabel>("label_frag_num");
    }
    m_progressLabel = progress;
    return root;
}

int32_t LevelInformationFlowViewModule::Level() const {
    return m_infoData == nullptr ? 0 : m_infoData->CurrentLevel;
}

// Levels 46 and 47 have a product of their own; 48 and any other level share 2002. The product
// alone therefore does not tell which level was bought, and OnDiamondUnlockSuccess looks at the
// level as well.
int32_t LevelInformationFlowViewModule::DiamondPropOf(int32_t level) {
    if (level == 46) {
        return 15;
    }
    return level == 47 ? 2001 : 2002;
}

void LevelInformationFlowViewModule::Bind(const char* name, void (LevelInformationFlowViewModule::*handler)()) {
    // The handler is assigned, not added, so binding again on the next opening replaces the old
    // one and a click still runs it once.
    engine::UIEventListener::Get(m_children.Get(name))->onClick = [this, handler](engine::GameObject*) {
        (this->*handler)();
    };
}

void LevelInformationFlowViewModule::Show(const char* name, bool shown) {
    UIHelper::SetActive(m_children.Find(name), shown);
}

// A missing child or a child without a label is skipped, so callers can set texts without checking
// the template first. SetButton treats its button the same way.
void LevelInformationFlowViewModule::SetText(const char* name, const std::string& text) {
    if (engine::GameObject* go = m_children.Find(name)) {
        if (auto* label = TransformUtils::Component<engine::UILabel>(go)) {
            label->text = text;
        }
    }
}

void LevelInformationFlowViewModule::SetButton(const char* name, bool enabled) {
    if (engine::GameObject* go = m_children.Find(name)) {
        if (auto* button = TransformUtils::Component<engine::UIButton>(go)) {
            button->SetIsEnabled(enabled);
        }
    }
}

// An object without a button component counts as disabled, which makes OnGetFreeFragmentsClick
// refuse the claim.
bool LevelInformationFlowViewModule::IsButtonEnabled(const char* name) const {
    engine::GameObject* go = m_children.Find(name);
    const auto* button = TransformUtils::Component<engine::UIButton>(go);
    return button != nullptr && button->isEnabled();
}

void LevelInformationFlowViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    const LevelInformationRecord* record = m_infoData == nullptr ? nullptr : m_infoData->GetCurrentLevelInfo();
    if (record == nullptr) {
        GameLog::Log("LevelInformationFlowViewModule: no level information for level " + std::to_string(Level()));
        Bind("close", &LevelInformationFlowViewModule::OnCloseClick);  // only a way out
        return;
    }
    // Starts the countdown afresh, since the routine counts this member down and would otherwise
    // go on from the last opening's value.
    m_videoWaitCount = 5;
    // An unlocked level does not need the video offer, so its availability is not polled.
    if (UnlockDataModule::GetLockState(record->m_levelNumber) != State::UNLOCK) {
        // A routine left in this slot is stopped first, so two of them never count down the same
        // member together.
        RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_REFRESH_AD_IN_LEVEL_FRAG_UI);
        RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_REFRESH_AD_IN_LEVEL_FRAG_UI, VideoWaitRoutine());
    }
    if (auto* title = m_children.Component<engine::UILabel>("label_title")) {
        title->text = record->m_title;
        title->SetColor(record->m_titleColor);
    }
    if (auto* subtitle = m_children.Component<engine::UILabel>("label_sub_title")) {
        subtitle->text = record->m_subtitle;
        subtitle->SetColor(record->m_subtitleColor);
    }
    if (auto* picture = m_children.Component<engine::UITexture>("corvane")) {
        picture->mainTexture = ResourceCache::Load<engine::Texture2D>(record->m_picturePath);
        picture->texturePath = record->m_picturePath;
    }
    const engine::UIRoot* uiRoot = engine::FindObjectOfType<engine::UIRoot>();
    const int32_t height = uiRoot == nullptr ? 0 : uiRoot->activeHeight();
    // Moves the panel by the difference between half of a 960-unit design height and half of the
    // real one: a height of 960 gives 0 and a height of 1280 gives 480 - 640 = -160. Without a
    // UIRoot the height is taken as 0 and the offset is 480.
    m_children.Get("Panel")->transform()->SetLocalPosition({0.0f, static_cast<float>(480 - height / 2), 0.0f});
    RefreshFragmentPanel();
    RefreshLevelStats();
    SetText("label_unlock_level", Text(105));
    SetText("label_diamond_level_num", engine::Format("x{0}", kDiamondPrice));
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_REFRESH_GET_FREE_LEVEL_FRAG);
    // The routine sets the claim button's enabled state along with its texts. The OnLanguageChange
    // call that follows renews the texts alone.
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_REFRESH_GET_FREE_LEVEL_FRAG, FreeFragmentRefreshRoutine());
    OnLanguageChange();
    Bind("close", &LevelInformationFlowViewModule::OnCloseClick);
    Bind("btn_go", &LevelInformationFlowViewModule::OnGoClick);
    Bind("btn_get", &LevelInformationFlowViewModule::OnGetFreeFragmentsClick);
    Bind("btn_unlock", &LevelInformationFlowViewModule::OnDiamondUnlockClick);
    Bind("btn_play", &LevelInformationFlowViewModule::OnPlayClick);
    Bind("btn_item_unlock", &LevelInformationFlowViewModule::OnFragmentUnlockClick);
}

// Called on opening and again on each fragment refresh while the page is open, so it must work
// from any earlier state: both panels are hidden first and then one of them is shown.
void LevelInformationFlowViewModule::RefreshFragmentPanel() {
    const LevelInformationRecord* record = m_infoData == nullptr ? nullptr : m_infoData->GetCurrentLevelInfo();
    if (!m_root || record == nullptr) {
        return;
    }
    if (LevelInformationFlowMono* progress = m_progressLabel.Get()) {
        progress->RefeshProgress();
    }
    Show("item", false);
    Show("item_unlock", false);
    // Having exactly the required number is enough, the same limit that OnFragmentUnlockClick
    // applies.
    const bool enough = PropUtil::Level_Fragment() >= record->m_requiredFragments;
    if (auto* background = m_children.Component<engine::UISprite>("bg")) {
        background->SetHeight(enough ? 394 : 600);
    }
    Show(enough ? "item_unlock" : "item", true);
    // The shift matches the change in the background's height: 394 - 600 = -206. If one of the
    // heights changes, this offset has to follow it.
    m_children.Get("container")->transform()->SetLocalPosition({0.0f, enough ? -206.0f : 0.0f, 0.0f});
}

void LevelInformationFlowViewModule::RefreshLevelStats() {
    const int32_t level = Level();
    // The progress store counts worlds from 0 while levels count from 1, so level 46 is read as
    // world 45. The gem total still takes the level number.
    const int32_t world = level - 1;
    SetText("diamond_num", engine::Format("{0}/{1}", WorldProgressStore::GetBestGems(world), LevelInfo::GetGemCount(level)));
    SetText("progress", engine::Format("{0}%", WorldProgressStore::GetBestPercent(world)));
    const int32_t crowns = WorldProgressStore::GetCrowns(world);
    for (size_t k = 0; k < m_crowns.size(); ++k) {
        // With 2 crowns, positions 0 and 1 are shown and position 2 is hidden. The hidden ones are
        // set as well, so a crown left over from an earlier state goes out.
        UIHelper::SetActive(m_crowns[k].Get(), static_cast<int32_t>(k) < crowns);
    }
}

void LevelInformationFlowViewModule::OnLanguageChange() {
    // A language change can arrive when the page has no view, and then there is nothing to write
    // to; the next OnOpen sets these texts again.
    if (!m_root || !m_children.Contains("label_get")) {
        return;
    }
    SetText("label_explain", Text(353));
    SetText("label_try_text", Text(354));
    SetText("label_item_1_explain", Text(356));
    SetText("label_go", Text(355));
    SetText("label_item_unlock_explain", Text(365));
    SetText("label_unlock", Text(105));
    SetText("label_unlock_level", Text(105));
    SetText("label_play_text", Text(149));
    RefreshFreeClaim(false);
}

// The free claim's amount, explanation and button text; the button itself only when asked.
void LevelInformationFlowViewModule::RefreshFreeClaim(bool setButton) {
    // The count of claims made is also the index of the next amount: after 2 claims, FreeAmount(2)
    // is the third amount. It is shown both when that claim is open and while it is still to come.
    const int32_t claims = LevelInformationDataModule::FreeClaimsMade();
    SetText("label_item_2_explain", engine::Format(Text(357), claims));
    const bool claimable = LevelInformationDataModule::CanGetFreeLevelFrag();
    if (claimable) {
        Show("label_item_2_num", true);
        SetText("label_item_2_num", engine::Format("x{0}", FreeAmount(claims)));
        SetText("label_get", Text(262));
    } else if (claims < kFreeClaims) {
        Show("label_item_2_num", true);
        SetText("label_item_2_num", engine::Format("x{0}", FreeAmount(claims)));
        SetText("label_get", Text(89));
    } else {
        // All 7 claims are used up, so there is no further amount to announce and its label is
        // hidden.
        Show("label_item_2_num", false);
        SetText("label_get", Text(262));
    }
    if (setButton) {
        // Skipped for a language change, which renews the words and leaves the button as the
        // refresh routine or a claim last set it.
        SetButton("btn_get", claimable);
    }
}

// Runs until OnClose stops its slot. Asking again every five seconds lets the button come on by
// itself when a new claim opens while the page stays up.
engine::Routine LevelInformationFlowViewModule::FreeFragmentRefreshRoutine() {
    while (true) {
        RefreshFreeClaim(true);
        co_await engine::WaitForSeconds(5.0f);
    }
}

// The availability check of the video, on opening and every five seconds after, with the
// waiting count on the button in between.
engine::Routine LevelInformationFlowViewModule::VideoWaitRoutine() {
    // The number is dropped once the count falls below 1, leaving the waiting text on its own.
    auto waitingText = [this] {
        SetText("label_without_video",
                m_videoWaitCount >= 1 ? Text(90) + std::to_string(m_videoWaitCount) : Text(90));
    };
    // Puts the button into its waiting look first and lifts that when a video can be shown, so an
    // early return leaves a consistent disabled state. The result tells the routine whether it may
    // end.
    auto check = [this] {
        SetButton("btn_try", false);
        Show("label_without_video", true);
        Show("with_video", false);
        if (!ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_LEVEL_INFORMATION_FLOW, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) {
            return false;
        }
        SetButton("btn_try", true);
        Show("label_without_video", false);
        Show("with_video", true);
        // OnOpen does not bind this button; its handler is set here, once a video is known to be
        // available.
        engine::UIEventListener::Get(m_children.Get("btn_try"))->onClick = [this](engine::GameObject*) { OnClickTry(); };
        return true;
    };
    if (check()) {
        RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_REFRESH_AD_IN_LEVEL_FRAG_UI);
        co_return;
    }
    waitingText();
    co_await engine::WaitForSeconds(1.0f);
    while (true) {
        // One round takes about five seconds. On the first one 5 is shown before the loop, then 4,
        // 3, 2 and 1 for a second each, and after that the availability is checked again.
        for (int32_t step = 1; step <= 4; ++step) {
            --m_videoWaitCount;
            waitingText();
            co_await engine::WaitForSeconds(1.0f);
        }
        SetText("label_without_video", Text(90));
        if (check()) {
            RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_REFRESH_AD_IN_LEVEL_FRAG_UI);
            co_return;
        }
        waitingText();
        co_await engine::WaitForSeconds(1.0f);
    }
}

// Enough fragments: they are taken only once the level's unlock is done, so a level without
// an unlock row costs nothing.
void LevelInformationFlowViewModule::OnFragmentUnlockClick() {
    const LevelInformationRecord* record = m_infoData == nullptr ? nullptr : m_infoData->GetCurrentLevelInfo();
    if (record == nullptr) {
        return;
    }
    const int32_t level = Level();
    const int32_t fragments = PropUtil::Level_Fragment();
    // The button's panel may have been shown for an older total, so the amount is read and
    // compared again before anything changes hands.
    if (fragments < record->m_requiredFragments) {
        return;
    }
    const UnlockRow* row = UnlockDataModule::GetUnlockRow(level);
    if (row == nullptr) {
        engine::Debug::LogError("LVIN: ERROR: level " + std::to_string(level) +
                                " has no unlock row, its fragments are kept");
        return;
    }
    UnlockDataModule::SetLockState(level, State::UNLOCK);
    // The row can name a prop that comes with the unlock; 0 or a negative value means that none is
    // given.
    if (row->GetCol10() > 0) {
        PropUtil::addProp(row->GetCol10(), 1);
    }
    // Subtracts from the total read before the unlock, and the test above keeps the result from
    // going below 0: 14 fragments with 10 required leave 4.
    PropUtil::Set_Level_Fragment(fragments - record->m_requiredFragments);
    LevelInformationDataModule::ReportAction(level, 0, 0);
    // Both statics are set before the view is opened, so that the present page finds them while it
    // opens.
    RedeemPresentViewModule::ShowLevelUnlock = true;
    RedeemPresentViewModule::DismissCallback = [this] { OnUnlockPresentClosed(); };
    Views().OpenView(kPresentView);
    // Without the present page the level is entered at once.
    if (!Views().IsViewOpen(kPresentView)) {
        // The page did not open, so its flag and callback are cleared. Left in place, a later use
        // of that page could run this page's callback.
        RedeemPresentViewModule::ShowLevelUnlock = false;
        RedeemPresentViewModule::DismissCallback = nullptr;
        OnUnlockPresentClosed();
    }
}

void LevelInformationFlowViewModule::OnUnlockPresentClosed() {
    EnterLevel();
}

void LevelInformationFlowViewModule::EnterLevel() {
    StartOrDownload(Level());
    Close();
}

// The product is chosen from the level at the time of the click, and the price is the one shown on
// the label. If the spending does not succeed, the page for buying diamonds is opened and this one
// changes nothing.
void LevelInformationFlowViewModule::OnDiamondUnlockClick() {
    const int32_t prop = DiamondPropOf(Level());
    Singleton<DiamondSpendManager>::GetInstance().SpendDiamonds(
        prop, kDiamondPrice, [this](int32_t bought) { OnDiamondUnlockSuccess(bought); },
        [](int32_t) { Views().OpenView("BuyDiamondViewModule"); });
}

// Only levels 46 to 48 are unlocked for good; another level's purchase is its one entry.
void LevelInformationFlowViewModule::OnDiamondUnlockSuccess(int32_t prop) {
    // Accepts just the three products that DiamondPropOf can return; any other id grants nothing
    // and does not enter the level.
    if (prop != 15 && prop != 2001 && prop != 2002) {
        return;
    }
    const int32_t level = Level();
    if (level == 46 || level == 47 || level == 48) {
        UnlockDataModule::SetLockState(level, State::UNLOCK);
    }
    PropUtil::addProp(prop, 1);
    EnterLevel();
}

void LevelInformationFlowViewModule::OnPlayClick() {
    LevelLauncher::StartLevel(Level());
}

// A claim a calendar day; the button is off between them, and a tap on it then does nothing.
void LevelInformationFlowViewModule::OnGetFreeFragmentsClick() {
    if (!IsButtonEnabled("btn_get")) {
        return;
    }
    // This is the number of the claim being made, counted from 1. The first claim therefore takes
    // FreeAmount(0), and the label below then announces FreeAmount(1) as the next one.
    const int32_t claims = LevelInformationDataModule::FreeClaimsMade() + 1;
    // The count and the time are stored before the fragments are added, so the claim is already on
    // record when the total changes.
    EncodeConfig::SetConfigUnecode(Key::KEY_GET_FREE_LEVEL_FRAG_NUM, std::to_string(claims));
    EncodeConfig::SetConfigUnecode(Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME,
                                   engine::Clock::Now().ToString(LevelInformationDataModule::kClaimTimeFormat));
    if (claims >= 1 && claims <= kFreeClaims) {
        // The sum stops at the integer limit instead of wrapping to a negative total.
        PropUtil::Set_Level_Fragment(engine::SaturatingAdd(PropUtil::Level_Fragment(), FreeAmount(claims - 1)));
    }
    SetButton("btn_get", false);
    if (claims < kFreeClaims) {
        SetText("label_item_2_num", engine::Format("x{0}", FreeAmount(claims)));
    } else {
        Show("label_item_2_num", false);
    }
    SetText("label_item_2_explain", engine::Format(Text(357), claims));
    SetText("label_get", Text(89));
    // This page listens for the same event, so its own panel and counter are refreshed by it and
    // need no direct call here.
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_PROP_REFRESH, kFragmentProp));
}

void LevelInformationFlowViewModule::OnGoClick() {
    // During a run there is no home page to turn to, so going back simply means closing this page.
    if (InState("GameState")) {
        Close();
        return;
    }
    const int32_t last = WorldSelectPanel::GetLastComeInLevel();
    const bool newUser = LoginViewModule::services.IsNewUser && LoginViewModule::services.IsNewUser();
    // Level 1 stands in for a new user, for no last level (-1) and for a last level that has an
    // information record of its own, like the one on this page. A last level of 12 without a
    // record stays 12.
    const int32_t target = newUser || last == -1 || LevelInformationDataModule::HasRecord(last) ? 1 : last;
    const LoginViewModule* home = LoginViewModule::Find();
    const int32_t key = home == nullptr ? 0 : home->GetNodeIndexOfLevel(target);
    // The page number is at least 1: a missing home page gives 0, which is raised to 1.
    const int32_t page = std::max(key, 1);
    Singleton<EventDispatcher>::GetInstance().Dispatch(
        EventMessage(LocalMessageType::CC_REFRESH_LOGINKEY, ViewOpenOptions(page, page == 1, 0.3f, false)));
    Post(LocalMessageType::CC_LOGO_ONCLICK);
    Close();
}

void LevelInformationFlowViewModule::OnCloseClick() {
    Close();
}

void LevelInformationFlowViewModule::OnClickTry() {
    // Asks again at the tap, because a video that was available when the button was enabled may no
    // longer be. In that case no balls are given either.
    if (!ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_LEVEL_INFORMATION_FLOW, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) {
        return;
    }
    // The balls come with the tap, before the video and whatever its outcome.
    TopUpBallsForTry();
    // The free plays do not come from this call: they follow in OnVideoRewarded, once the reward
    // is reported.
    ADUtils::showAd(ADUtils::AD_SENCE::SCENE_LEVEL_INFORMATION_FLOW, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
    LevelInformationDataModule::ReportAction(Level(), 1, 0);
}

void LevelInformationFlowViewModule::OnVideoRewarded(int32_t scene) {
    // Rewards carry the scene they were earned in, and those of other scenes are not this page's
    // to pay out.
    if (scene != static_cast<int32_t>(ADUtils::AD_SENCE::SCENE_LEVEL_INFORMATION_FLOW)) {
        return;
    }
    // The level is read now and passed by value, because the routine uses it after the page has
    // closed and the current level might have moved on.
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_CLOSE_REWARDVIDEO, VideoRewardRoutine(scene, Level()));
}

engine::Routine LevelInformationFlowViewModule::VideoRewardRoutine(int32_t scene, int32_t level) {
    if (scene != static_cast<int32_t>(ADUtils::AD_SENCE::SCENE_LEVEL_INFORMATION_FLOW)) {
        co_return;
    }
    // Closing comes first, and the half second lets the page go before the level starts. After the
    // wait the routine uses its arguments and shared services, not the page's widgets.
    Close();
    co_await engine::WaitForSeconds(0.5f);
    if (InState("MenuState")) {
        LevelLauncher::StartLevel(level);
        if (Views().IsViewOpen(kTipsView)) {
            Views().CloseView(kTipsView);
        }
    } else {
        Post(LocalMessageType::CC_ENTER_SPECITAL_LEVEL);
        Views().CloseAllViews();
        LevelLauncher::DownloadOrEnterLevel(level);
    }
    // Set after the level has been asked for, on both paths, so a video gives two plays whether
    // the level starts from the menu or from a run.
    LevelInformationDataModule::FreePlaysLeft = kVideoFreePlays;
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_CLOSE_REWARDVIDEO);
}

void LevelInformationFlowViewModule::OnClose() {
    // The references into the view are dropped before the root is released, so none of them is
    // left pointing at a released object.
    m_progressLabel = nullptr;
    m_crowns.clear();
    Release(m_root, kTemplatePath, false);
    m_children = {};
    // These two routines write to the page's widgets and must not outlive them. The reward
    // routine's slot is left out on purpose: that routine closes this page itself and still has to
    // start the level afterwards.
    RoutineSlots::StopRoutines(
        {RoutinePurpose::WAIT_FOR_REFRESH_GET_FREE_LEVEL_FRAG, RoutinePurpose::WAIT_FOR_REFRESH_AD_IN_LEVEL_FRAG_UI});
}

}  // namespace game
