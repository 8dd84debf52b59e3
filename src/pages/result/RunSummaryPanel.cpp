/*
 * Fills the run summary widgets of a result page and decides where the player goes next. Bind
 * finds the widgets by name and has to run first, since the show methods work on what it stored.
 * The figures come from WorldProgressStore, the level and lives managers and ResultDataModule,
 * whose layout values and recommend-list flag also place the rows. GoOn picks one of three exits,
 * ReturnToLevelSet, ReturnHome or SlideOutToLevelResult, and each of these ends in FinishExit,
 * which stops the crown sounds and runs afterExit.
 */
#include "pages/result/RunSummaryPanel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/UIPlayTween.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/runtime/Format.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelInfo.h"
#include "level/LevelSetDataModule.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "level/WorldProgressStore.h"
#include "persistence/EncodeConfig.h"
#include "persistence/UserSettings.h"
#include "platform/PlayerProfiler.h"
#include "render/materials/MaterialManager.h"
#include "run/GameManager.h"
#include "run/LevelLauncher.h"
#include "run/LivesManager.h"
#include "run/MenuViewOptions.h"
#include "run/MusicPlayer.h"
#include "run/ViewCalls.h"
#include "pages/home/LoginViewModule.h"
#include "ui/localisation/LanguageManager.h"
#include "pages/result/ResultDataModule.h"
#include "pages/result/ResultNeighbours.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideLeft = 1000.0f;
// On this level the collection mark keeps its number and is exempt from the limit on opened result
// pages; see ShowCollectFragment.
constexpr int32_t kCollectLevel = 35;
// ShowCollectFragment opens FirstCollectFragUI on this level alone, and then only with a reward
// pending and something collected.
constexpr int32_t kLastLevel = 53;

// For events without a payload; ReturnToLevelSet dispatches its refresh event itself because that
// one carries a SelectType.
void Post(LocalMessageType id) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id));
}

engine::GameObject* Lookup(const UIHelper::NameMap& children, std::string_view name) {
    return children.Find(name);
}

void CloseAllViews() {
    Singleton<ViewModuleManager>::GetInstance().CloseAllViews();
}

}  // namespace

// ---------------------------------------------------------------------------- widgets

void ResultWidgets::SetText(engine::GameObject* go, const std::string& text) {
    if (auto* label = TransformUtils::Component<engine::UILabel>(go)) {
        label->text = text;
    }
}

void ResultWidgets::SetActive(engine::GameObject* go, bool active) {
    if (go != nullptr) {
        go->SetActive(active);
    }
}

void ResultWidgets::SetLocalY(engine::GameObject* go, float y) {
    if (go != nullptr) {
        const engine::Vector3 at = go->transform()->localPosition();
        go->transform()->SetLocalPosition(engine::Vector3{at.x, y, at.z});
    }
}

void ResultWidgets::SetLocalX(engine::GameObject* go, float x) {
    if (go != nullptr) {
        const engine::Vector3 at = go->transform()->localPosition();
        go->transform()->SetLocalPosition(engine::Vector3{x, at.y, at.z});
    }
}

void ResultWidgets::SetLocalPosition(engine::GameObject* go, float x, float y, float z) {
    if (go != nullptr) {
        go->transform()->SetLocalPosition(engine::Vector3{x, y, z});
    }
}

void ResultWidgets::SetFill(engine::GameObject* go, float fill) {
    if (auto* sprite = TransformUtils::Component<engine::UIBasicSprite>(go)) {
        sprite->SetFillAmount(fill);
    }
}

void ResultWidgets::SetSprite(engine::GameObject* go, const std::string& sprite) {
    if (auto* widget = TransformUtils::Component<engine::UISprite>(go)) {
        widget->spriteName = sprite;
    }
}

void ResultWidgets::SetTexture(engine::GameObject* go, const std::string& path) {
    if (auto* widget = TransformUtils::Component<engine::UITexture>(go)) {
        // The path is stored beside the loaded texture so that the two keep describing the same
        // picture.
        widget->mainTexture = engine::Resources::Load<engine::Texture2D>(path);
        widget->texturePath = path;
    }
}

void ResultWidgets::PlayTweens(engine::GameObject* go) {
    if (go == nullptr) {
        return;
    }
    go->ForEachComponent<engine::UITweener>([](engine::UITweener& tween) {
        // Rewound before playing, so a tween that has already run starts over instead of carrying
        // on from its end.
        tween.ResetToBeginning();
        tween.PlayForward();
    });
}

void ResultWidgets::PlayGroup(engine::GameObject* go) {
    if (auto* group = TransformUtils::Component<engine::UIPlayTween>(go)) {
        group->resetOnPlay = true;
        group->PlayForward();
    }
}

void ResultWidgets::ClearTweens(engine::GameObject* go) {
    if (go == nullptr) {
        return;
    }
    go->ForEachComponent<engine::UITweener>([](engine::UITweener& tween) {
        // Disabled as well as rewound, so the object rests at the tween's start values and does
        // not run on from there.
        tween.SetEnabled(false);
        tween.ResetToBeginning();
    });
}

std::string ResultWidgets::Text(int32_t id) {
    return Singleton<LanguageManager>::GetInstance().GetText(id);
}

// ---------------------------------------------------------------------------- the panel

RunSummaryPanel::RunSummaryPanel(Page page, std::string pageName, ResultDataModule* data)
    : m_page(page), m_pageName(std::move(pageName)), m_data(data) {}

// The root must not be null: it is used here, and later by ShowRunSummary and
// SlideOutToLevelResult, without a check.
void RunSummaryPanel::Bind(const UIHelper::NameMap& children, engine::GameObject* root) {
    m_root = root;
    m_rootTween = root->GetComponent<engine::TweenPosition>();
    if (!m_rootTween) {
        m_rootTween = root->AddComponent<engine::TweenPosition>();
        // A tween added here stays off until SlideOutToLevelResult gives it its end points; one
        // the template already has is left as it is.
        m_rootTween->SetEnabled(false);
    }
    m_crown = Lookup(children, "crown");
    constexpr const char* kFronts[] = {"sprite_crown_front_1", "sprite_crown_front_2", "sprite_crown_front_3"};
    constexpr const char* kShades[] = {"sprite_crown_shade_1", "sprite_crown_shade_2", "sprite_crown_shade_3"};
    for (int32_t k = 0; k < 3; ++k) {
        m_crownFront[k] = Lookup(children, kFronts[k]);
        m_crownShade[k] = Lookup(children, kShades[k]);
    }
    m_containerProgress = Lookup(children, "container_progress");
    engine::GameObject* current = Lookup(children, "fore_current");
    engine::GameObject* history = Lookup(children, "fore_history");
    // The two bars are kept as sprites because their fill is set directly; the other widgets are
    // kept as objects, and their components are looked up when needed.
    m_foreCurrent = TransformUtils::Component<engine::UISprite>(current);
    m_foreHistory = TransformUtils::Component<engine::UISprite>(history);
    m_labelPercent = Lookup(children, "label_percent");
    m_labelPercentNum = Lookup(children, "label_percent_num");
    m_containerPercent = Lookup(children, "container_percent");
    m_newScore = Lookup(children, "sprite_new_score");
    m_labelNewScore = Lookup(children, "label_new_score");
    m_diamond = Lookup(children, "sprite_diamond");
    m_labelDiamond = Lookup(children, "label_diamond");
    m_labelDiamondMax = Lookup(children, "label_diamond_max");
    m_labelStreak = Lookup(children, "label_lianshua_num");
    m_remainBalls = Lookup(children, "label_remain_balls");
    m_fragSprite = Lookup(children, "sprite_frag");
    m_giftBox = Lookup(children, "sprite_gift_box");
    m_fragNum = Lookup(children, "label_frag_num");
}

void RunSummaryPanel::ShowCrowns(int32_t crowns) {
    // The cap matters beyond the display: CrownSoundRoutine uses the count to index m_crownFront,
    // which has three entries. A count of zero or less plays no sound and leaves all three crowns
    // at rest.
    const int32_t count = std::min(crowns, 3);
    // A level without crowns hides the whole row and starts neither sounds nor tweens.
    if (!ResultDataModule::CurrentLevelHasCrowns()) {
        ResultWidgets::SetActive(m_crown.Get(), false);
        return;
    }
    // Only the normal page moves the row, to make room for the recommend list; the double reward
    // page keeps the height of its template.
    if (m_page == Page::Normal) {
        ResultWidgets::SetLocalY(m_crown.Get(), m_data->IsRecommendListShown() ? m_data->m_crownRowYWithList
                                                                               : m_data->m_crownRowY);
    }
    ResultWidgets::SetActive(m_crown.Get(), true);
    if (UserSettings::IsSoundOn()) {
        // The routine runs in a shared slot, which is how FinishExit can stop it when the player
        // leaves before the last sound.
        RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_A_SECOND, CrownSoundRoutine(count));
    }
    for (int32_t k = 1; k <= 3; ++k) {
        engine::GameObject* front = m_crownFront[k - 1].Get();
        engine::GameObject* shade = m_crownShade[k - 1].Get();
        // Crowns not earned are put back to the start of their tweens. With a count of 2, crowns 1
        // and 2 play and crown 3 is reset.
        if (k > count) {
            ResultWidgets::ClearTweens(front);
            ResultWidgets::ClearTweens(shade);
        } else {
            ResultWidgets::PlayTweens(front);
            ResultWidgets::PlayTweens(shade);
        }
    }
}

engine::Routine RunSummaryPanel::CrownSoundRoutine(int32_t times) {
    for (int32_t i = 0; i < times; ++i) {
        // The wait comes before each sound, so three crowns sound at about 0.4, 0.8 and 1.2
        // seconds.
        co_await engine::WaitForSeconds(0.4f);
        engine::GameObject* front = m_crownFront[i].Get();
        if (auto* audio = TransformUtils::Component<engine::AudioSource>(front)) {
            audio->Play();
        }
    }
}

void RunSummaryPanel::ShowRunSummary() {
    // The bar component gets the current-run sprite and the new-best tween group. This method sets
    // only the history bar's fill and leaves the current one to that component.
    auto* bar = m_root->AddComponent<ResultProgressBarMono>();
    bar->mSpriteProgressBar = m_foreCurrent;
    bar->mPTNewScore = TransformUtils::Component<engine::UIPlayTween>(m_newScore);
    if (m_page == Page::DoubleReward) {
        // Cleared before the flag is read below, so this page gets the positions without a list.
        // The flag lives in the data module, so other readers see the change too.
        m_data->SetRecommendListShown(false);
    }
    // Only x and z last from this call; y is replaced as soon as it has been chosen from the crown
    // and list flags.
    ResultWidgets::SetLocalPosition(m_containerProgress.Get(), 0.0f, 50.0f, 0.0f);
    ResultWidgets::SetActive(m_newScore.Get(), false);
    const bool crowns = ResultDataModule::CurrentLevelHasCrowns();
    const bool list = m_data->IsRecommendListShown();
    const float y = crowns ? (list ? m_data->m_progressYCrownsWithList : m_data->m_progressYCrowns)
                           : (list ? m_data->m_progressYWithList : m_data->m_progressY);
    ResultWidgets::SetLocalY(m_containerProgress.Get(), y);
    LayoutDiamondAndPercent();
    const int32_t p = WorldProgressStore::GetLastPercent();
    const int32_t saved = m_data->GetSavedPercent();
    // Strictly less: repeating the saved best is not a new one. Saved 40 and last 55 shows the
    // mark, 55 and 55 does not.
    if (saved < p) {
        ResultWidgets::SetActive(m_newScore.Get(), true);
        bar->mShowNew = true;
        const int32_t x = NewScoreX(p);
        ResultWidgets::SetLocalX(m_newScore.Get(), static_cast<float>(x));
        if (auto* tween = TransformUtils::Component<engine::TweenPosition>(m_newScore)) {
            // Both ends get the same x, so the tween can move the mark on its other axes without
            // pulling it away from its place along the bar.
            tween->from.x = static_cast<float>(x);
            tween->to.x = static_cast<float>(x);
        }
        ResultWidgets::SetText(m_labelNewScore.Get(), ResultWidgets::Text(306));
    }
    if (m_page == Page::Normal) {
        // The offset grows with the number of digits: 7 gives 0, 42 gives 20 and 100 gives 80.
        ResultWidgets::SetLocalX(m_containerPercent.Get(), p == 100 ? 80.0f : p >= 10 ? 20.0f : 0.0f);
    }
    ResultWidgets::SetText(m_labelPercentNum.Get(), std::to_string(p));
    if (m_foreHistory) {
        m_foreHistory->SetFillAmount(static_cast<float>(saved) / 100.0f);
    }
    const int32_t gems = WorldProgressStore::GetLastGems();
    const int32_t total = LevelInfo::GetGemCount(GameManager::WorldNum());
    ResultWidgets::SetText(m_labelDiamond.Get(), std::to_string(gems));
    if (auto* label = TransformUtils::Component<engine::UILabel>(m_labelDiamond)) {
        // White only when every gem of the level was taken, red otherwise.
        label->SetColor(gems == total ? engine::Color::white() : engine::Color::red());
    }
    ResultWidgets::SetText(m_labelDiamondMax.Get(), std::string("/").append(std::to_string(total)));
    if (m_page == Page::Normal) {
        // The stored value is a comma-separated list and the label shows its second field: "4,7,2"
        // gives " X 7". With a single comma the rest of the text is taken, and with none the
        // number stays empty.
        const std::string streak =
            EncodeConfig::getConfig(WorldProgressStore::StreakKey(GameManager::WorldNum()), "0,0,0");
        const size_t first = streak.find(',');
        const size_t second = first == std::string::npos ? std::string::npos : streak.find(',', first + 1);
        const std::string current = first == std::string::npos ? "" : streak.substr(first + 1, second - first - 1);
        ResultWidgets::SetText(m_labelStreak.Get(), " X " + current);
    }
    const std::string balls = engine::Format(ResultWidgets::Text(11), LivesManager::LivesLeft());
    if (m_page == Page::Normal) {
        // In a tower run the label is not switched on here, so it keeps the state it had; its text
        // is set either way.
        if (!ResultNeighbours::TowerRun()) {
            ResultWidgets::SetActive(m_remainBalls.Get(), true);
        }
        // The double reward page differs: there, owning premium hides the count, while this page
        // does not look at premium.
        ResultWidgets::SetText(m_remainBalls.Get(), balls);
    } else if (PlayerProfiler::HavePurchasedPremium()) {
        ResultWidgets::SetActive(m_remainBalls.Get(), false);
    } else {
        ResultWidgets::SetActive(m_remainBalls.Get(), true);
        ResultWidgets::SetText(m_remainBalls.Get(), balls);
    }
}

void RunSummaryPanel::LayoutDiamondAndPercent() {
    const bool crowns = ResultDataModule::CurrentLevelHasCrowns();
    const float diamondY = crowns ? m_data->m_diamondRowYCrowns : m_data->m_diamondRowY;
    // The icon and both numbers share one y, so they stay in line whichever layout is chosen.
    for (engine::GameObject* go : {m_diamond.Get(), m_labelDiamond.Get(), m_labelDiamondMax.Get()}) {
        ResultWidgets::SetLocalY(go, diamondY);
    }
    const float percentY = crowns ? m_data->m_percentLabelYCrowns : m_data->m_percentLabelY;
    const int32_t height = crowns ? m_data->m_percentLabelHeightCrowns : m_data->m_percentLabelHeight;
    for (engine::GameObject* go : {m_labelPercent.Get(), m_labelPercentNum.Get()}) {
        ResultWidgets::SetLocalY(go, percentY);
        if (auto* widget = TransformUtils::Component<engine::UIWidget>(go)) {
            widget->SetHeight(height);
        }
    }
}

// x = round(lerp(-312.5, 312.5, p / 100)), clamped, halves to the even neighbour.
int32_t RunSummaryPanel::NewScoreX(int32_t percent) {
    const float t = std::clamp(static_cast<float>(percent) / 100.0f, 0.0f, 1.0f);
    // At 50 percent the mark sits at x = 0. The ends fall on halves and round to even: 0 percent
    // gives -312 and 100 percent gives 312.
    return static_cast<int32_t>(std::nearbyint(-312.5f + 625.0f * t));
}

void RunSummaryPanel::ShowCollectFragment() {
    // Hidden first, so the early return below leaves no mark on the page.
    ResultWidgets::SetActive(m_fragSprite.Get(), false);
    const int32_t level = GameManager::WorldNum();
    // Tested before the early return, so the view can open even when the mark itself stays hidden.
    if (ResultNeighbours::RewardPending() && level == kLastLevel && ResultNeighbours::Collected() != 0) {
        Singleton<ViewModuleManager>::GetInstance().OpenView("FirstCollectFragUI");
        ResultNeighbours::Call(ResultNeighbours::StartCollectionActivity);
    }
    // Away from kCollectLevel the mark appears only while at most 20 result pages have been
    // opened: on level 12 it shows at 20 and no longer at 21.
    if (!ResultNeighbours::ActivityOn() || (level != kCollectLevel && m_data->m_resultPagesOpened > 20)) {
        return;
    }
    if (m_fragSprite) {
        for (auto* tween : m_fragSprite->GetComponents<engine::UITweener>()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    ResultWidgets::SetActive(m_fragSprite.Get(), true);
    ResultWidgets::SetActive(m_fragNum.Get(), false);
    ResultWidgets::SetActive(m_giftBox.Get(), false);
    // A hook that is not set counts as 0, which leads to the number and not to the gift box.
    const int32_t count = ResultNeighbours::CollectCount ? ResultNeighbours::CollectCount() : 0;
    if (count == 15) {
        ResultWidgets::SetActive(m_giftBox.Get(), true);
    } else {
        ResultWidgets::SetActive(m_fragNum.Get(), true);
        const int32_t collected = ResultNeighbours::Collected();
        // Nothing collected gives an empty text rather than "x0"; four give "x4".
        ResultWidgets::SetText(m_fragNum.Get(), collected == 0 ? std::string() : std::string("x").append(std::to_string(collected)));
    }
    if (level != kCollectLevel) {
        // Other levels show the mark without a number, so the text set above is emptied again.
        ResultWidgets::SetText(m_fragNum.Get(), "");
    }
}

void RunSummaryPanel::FinishExit() {
    // The sound routine reads this panel's crowns after each wait, so it is stopped before the
    // owner's own step runs.
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_A_SECOND);
    if (afterExit) {
        afterExit();
    }
}

void RunSummaryPanel::ReturnHome(int32_t level) {
    CloseAllViews();
    if (LevelLauncher::services.SetHomeLevelToShow) {
        // Handed over before CC_GAME_ESC goes out, so whatever reacts to that event can already
        // find the level.
        LevelLauncher::services.SetHomeLevelToShow(level);
    }
    Post(LocalMessageType::CC_GAME_ESC);
    FinishExit();
}

void RunSummaryPanel::ReturnToLevelSet() {
    // The request and its type are stored before either event is dispatched, so handlers that read
    // them get the new values.
    LevelSetDataModule::SetOpenRequested(true);
    LevelSetDataModule::SetOpenType(ELevelSetOpenType::Next);
    Singleton<EventDispatcher>::GetInstance().Dispatch(
        EventMessage(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::DefaultIn));
    CloseAllViews();
    Post(LocalMessageType::CC_GAME_ESC);
    FinishExit();
}

void RunSummaryPanel::SlideOutToLevelResult(int32_t /*level*/) {
    ResultNeighbours::Call(ResultNeighbours::ClearCollectItems);
    if (engine::TweenPosition* tween = m_rootTween.Get()) {
        tween->from = m_root->transform()->localPosition();
        tween->to = tween->from + engine::Vector3{-kSlideLeft, 0.0f, 0.0f};  // from where it stands, not the kept end
        tween->duration = kSlideSeconds;
        tween->ResetToBeginning();
        tween->PlayForward();
        // The callback holds a copy of the name and not the panel, because it runs half a second
        // later, when the slide has ended.
        const std::string name = m_pageName;
        tween->SetOnFinished([name] { Singleton<ViewModuleManager>::GetInstance().CloseView(name); });
    }
    // Opened while this page is still sliding, so the next page is already there as this one
    // leaves.
    Singleton<ViewModuleManager>::GetInstance().OpenView("ResultLevelViewModule");
    Post(LocalMessageType::CC_ON_RESULT_REWARD);
    FinishExit();
}

void RunSummaryPanel::GoOn() {
    // A call that reaches the double reward page after it has closed is dropped here, before the
    // music is stopped or any exit is taken.
    if (m_page == Page::DoubleReward && !Singleton<ViewModuleManager>::GetInstance().IsViewOpen(m_pageName)) {
        return;
    }
    MusicPlayer::mInstance().Stop();
    const LoginViewModule* home = LoginViewModule::Find();
    // A player who came in through a level set goes back to it, whatever the state of the next
    // level.
    if (home != nullptr && home->GetSelectType() == SelectType::LevelSetIn) {
        ReturnToLevelSet();
        return;
    }
    const int32_t next = GameManager::GetNextWorldNum();
    const auto* login = ResultDataModule::GetLoginDataModule();
    // Without login data, or with the next level's flag unset, the player goes home with that
    // level as the one to show.
    if (login == nullptr || !login->IsLevelFlagSet(next)) {
        ReturnHome(next);
        return;
    }
    const MaterialManager* materials = MaterialManager::m_materialManager();
    if (materials != nullptr && materials->IsReadQtx()) {
        // With no service to check the files, the level is treated like one that failed the check.
        if (!LevelLauncher::services.CheckLevelFiles) {
            ReturnHome(next);
            return;
        }
        // The exit is taken inside the callback, which holds this panel, so the panel has to exist
        // until the check has answered.
        LevelLauncher::services.CheckLevelFiles(next, [this, next](bool intact) {
            if (intact) {
                PlayableOrHome(next);
            } else {
                ReturnHome(next);
            }
        });
        return;
    }
    PlayableOrHome(next);
}

void RunSummaryPanel::PlayableOrHome(int32_t next) {
    const int32_t lock = static_cast<int32_t>(UnlockDataModule::GetLockState(next));
    // States 1, 6, 9 and 10 always send the player home. State 8 does so only while EnterLevelNum
    // is below 6: at 5 it leads home, at 6 on to the level result. Other states pass.
    const bool blocked = lock == 1 || lock == 6 || lock == 9 || lock == 10 || (lock == 8 && GameManager::EnterLevelNum() < 6);
    if (blocked) {
        ReturnHome(next);
    } else {
        SlideOutToLevelResult(next);
    }
}

void RunSummaryPanel::OnClickFragment() {
    if (ResultNeighbours::RewardPending()) {
        ResultNeighbours::Call(ResultNeighbours::StartCollectionActivity);
    }
    // Set before the view is opened, so its opening code can already read the type.
    ResultNeighbours::Call(ResultNeighbours::SetPresentGiftOpenType, 2);
    Singleton<ViewModuleManager>::GetInstance().OpenView("PresentGiftViewModule");
}

// Unlike ReturnHome, this passes on no level and does not go through FinishExit, so afterExit is
// not called.
void RunSummaryPanel::OnClickMenu() {
    CloseAllViews();
    Post(LocalMessageType::CC_GAME_ESC);
}

void RunSummaryPanel::EmptyBars() {
    if (m_foreCurrent) {
        m_foreCurrent->SetFillAmount(0.0f);
    }
    if (m_foreHistory) {
        m_foreHistory->SetFillAmount(0.0f);
    }
}

}  // namespace game
