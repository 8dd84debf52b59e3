/*
 * Runs the home page's logo area and its tab bar. The constructor finds the scene objects by name
 * and ties their touches to the methods here; Open and Close start and stop the work that depends
 * on the page being shown. Tab clicks share m_currentTab, which makes a second click on the same
 * tab do nothing, and they reach other views through dispatched messages rather than direct calls.
 * Red points are driven by stored configuration values, so what the player has already seen lasts
 * across launches. The cards are drawn anew whenever the page opens or its colliders are switched
 * on.
 */
#include "pages/home/HomeScreenPanel.h"

#include <algorithm>
#include <charconv>

#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Random.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "diagnostics/DebugSettings.h"
#include "diagnostics/DebugViewPage.h"
#include "foundation/TransformUtils.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewPool.h"
#include "platform/ADUtils.h"
#include "platform/NativeUtils.h"
#include "run/LevelLauncher.h"
#include "ui/framework/NGUIMatchTool.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelExternals.h"
#include "level/LevelSetDataModule.h"
#include "persistence/EncodeConfig.h"
#include "tables/ConfigTables.h"
#include "framework/UIHelper.h"
#include "pages/home/LoginViewModule.h"
#include "pages/home/WorldSelectPanel.h"
#include "pages/home/LevelLogoGridItem.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

namespace {

using Key = EncodeConfig::Key;
using LMT = LocalMessageType;
// One tick is 100 nanoseconds: 86,400 seconds times 10,000,000 ticks.
constexpr int64_t kTicksPerDay = 864'000'000'000;

void Post(LMT id) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id));
}

template <class T>
void Post(LMT id, T&& payload) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id, std::forward<T>(payload)));
}

void Listen(engine::GameObject* go, std::function<void()> handler) {
    if (go != nullptr) {
        // The handler is assigned, not added, so a second Listen on the same object replaces the
        // first.
        engine::UIEventListener::Get(go)->onClick = [handler = std::move(handler)](engine::GameObject*) { handler(); };
    }
}

void Colour(engine::GameObject* go, engine::Color color) {
    if (go == nullptr) {
        return;
    }
    if (auto* widget = TransformUtils::Component<engine::UIWidget>(go)) {
        widget->SetColor(color);
    }
}

// A disabled button neither looks pressable nor takes a touch.
void EnableButton(engine::GameObject* go, bool enabled) {
    if (go == nullptr) {
        return;
    }
    if (auto* button = TransformUtils::Component<engine::UIButton>(go)) {
        button->SetIsEnabled(enabled);
    }
    if (auto* collider = TransformUtils::Component<engine::BoxCollider>(go)) {
        collider->SetEnabled(enabled);
    }
}

int64_t ParseTicks(const std::string& text) {
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be a number: "12x" gives 0, just like an empty text, and CountShopVisit
    // takes 0 as no visit yet. A negative number does pass, which is why the caller checks the
    // range.
    return error == std::errc() && end == text.data() + text.size() ? ticks : 0;
}

}  // namespace

// The touch handlers below capture this, so the panel must not move and must live as long as they
// can fire. The red point's expiry is handled before the null test, so it runs even when there are
// no scene objects to bind.
HomeScreenPanel::HomeScreenPanel(engine::GameObject* logoForMove, engine::GameObject* tab)
    : m_logoRoot(logoForMove), m_tabRoot(tab) {
    if (EncodeConfig::GetConfigUnecode(Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, "0") == "0") {
        try {
            const std::string first = EncodeConfig::GetConfigUnecode(Key::KEY_INIT_CLIMB_TOWER_RED_TIME, "");
            const engine::DateTime now = engine::Clock::Now();
            // The first run only stores the time. Later runs compare with it: stored on the 1st at
            // 10:00:00, the point is still allowed on the 7th at 10:00:00 and is switched off by
            // the first run after that.
            if (first.empty()) {
                EncodeConfig::SetConfigUnecode(Key::KEY_INIT_CLIMB_TOWER_RED_TIME, now.ToString("yyyy-MM-dd HH:mm:ss"));
            } else if (now.Ticks() - engine::DateTime::ParseExact(first, "yyyy-MM-dd HH:mm:ss").Ticks() > 6 * kTicksPerDay) {
                EncodeConfig::SetConfigUnecode(Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, "1");
            }
        } catch (const std::exception& failure) {
            engine::Debug::Log(failure.what());
        }
    }
    // Leaving here keeps every reference empty, which the later methods have to tolerate.
    if (logoForMove == nullptr || tab == nullptr) {
        return;
    }
    const UIHelper::NameMap logo = UIHelper::MapChildrenByName(logoForMove);
    const UIHelper::NameMap bar = UIHelper::MapChildrenByName(tab);
    m_playButton = logo.Get("btn_play");
    m_tryButton = logo.Get("btn_try");
    m_unlockButton = logo.Get("btn_unlock");
    m_activityPoint = logo.Get("point_activity");
    m_activityButton = logo.Get("activitybutton");
    m_activityPlaySprite = logo.Find("ActivityPlaySprite");
    m_debugButton = logo.Get("DebugButton");
    m_tryLabel = logo.Get("Label_btn_try");
    m_playLabel = logo.Get("Label_btn_play");
    m_activityLabel = logo.Get("label_activity");
    m_unlockExplain = logo.Get("label_unlock_explain");
    m_withoutVideoLabel = logo.Get("label_without_video");
    m_moreGames = logo.Find("MoreGames");
    m_logoBackground = logo.Get("LogeSpritebcakground");
    m_levelGrid = logo.Get("LevelGrid");
    m_barBackground = bar.Find("bg");
    m_levelListRedPoint = bar.Get("LevelListButton_redpoint");
    m_shopRedPoint = bar.Get("ShoppingButtonRedPoint");
    m_shopRedPointCount = bar.Get("ShoppingButtonRedPointCount");
    // The loop below indexes this table by the size of m_tabButtons, so the table needs at least
    // as many rows as that array. The last column is the text id that OnLanguageChange looks up.
    const struct {
        TabNames tab;
        const char* icon;
        const char* background;
        const char* label;
        int32_t textId;
    } rows[] = {
        {TabNames::Home, "HomeButtonIcon", "HomeButtonBg", "Label_Home", 236},
        {TabNames::LevelList, "LevelListButtonIcon", "LevelListButtonBg", "Label_LevelList", 219},
        {TabNames::LevelSet, "LevelSetButtonIcon", "LevelSetButtonBg", "Label_LevelSet", 10011},
        {TabNames::Shopping, "ShoppingButtonIcon", "ShoppingButtonBg", "Label_shopping", 220},
        {TabNames::Setting, "SettingButtonIcon", "SettingButtonBg", "Label_Setting", 217},
    };
    for (size_t i = 0; i < m_tabButtons.size(); ++i) {
        m_tabButtons[i] = TabButton{rows[i].tab, rows[i].textId, bar.Find(rows[i].icon), bar.Find(rows[i].label),
                                    bar.Find(rows[i].background)};
    }
    for (size_t i = 0; i < m_cards.size(); ++i) {
        // The scene's names count from 1 and the array from 0: m_cards[0] is built from
        // "LevelLogoGrid1" and the parts ending in "1".
        const std::string n = std::to_string(i + 1);
        engine::GameObject* cardObject = logo.Get("LevelLogoGrid" + n);
        auto* card = cardObject->GetComponent<LevelLogoGridItem>();
        // A card component that is already on the object is reused as it is; its parts are looked
        // up only when the component is added here.
        if (card == nullptr) {
            card = cardObject->AddComponent<LevelLogoGridItem>();
            card->Sprite_Lock_icon = logo.Get("Sprite_Lock_icon" + n);
            card->Label_lock_text = logo.Get("Label_lock_text" + n);
            card->Label_last_level = logo.Get("Label_last_level" + n);
            card->Texture_World = logo.Get("Texture_World" + n);
        }
        m_cards[i] = card;
    }
    engine::GameObject* logoSprite = logo.Get("LogeSprite");
    engine::UIEventListener* logoListener = engine::UIEventListener::Get(logoSprite);
    // One sprite takes click, drag and press. The press handler clears the drag flags, which is
    // what lets the next drag count again.
    logoListener->onClick = [this](engine::GameObject*) { OnLogoClick(); };
    logoListener->onDrag = [this](engine::GameObject*, engine::Vector2 delta) { OnDragLevel(delta); };
    logoListener->onPress = [this](engine::GameObject*, bool) { OnPressLevel(); };
    Listen(bar.Get("HomeButton"), [this] { OnHomeBtnClick(); });
    Listen(bar.Get("LevelListButton"), [this] { OnLevelListBtnClick(); });
    Listen(bar.Get("ShoppingButton"), [this] { OnShoppingBtnClick(); });
    Listen(bar.Get("SettingButton"), [this] { OnSettingBtnClick(); });
    Listen(bar.Get("LevelSetButton"), [this] { OnLevelSetBtnClick(); });
    Listen(m_playButton.Get(), [this] { OnPlayBtnClick(); });
    Listen(m_activityButton.Get(), [this] { OnActivityBtnClick(); });
    Listen(m_tryButton.Get(), [this] { OnTryBtnClick(); });
    Listen(m_unlockButton.Get(), [this] { OnUnlockBtnClick(); });
    Listen(m_debugButton.Get(), [this] { OnDebugBtnClick(); });
    // These are the colliders that SetCollidersEnabled switches. They are gathered under the
    // logo's root and not from the tab root.
    for (engine::BoxCollider* collider : logoForMove->GetComponentsInChildren<engine::BoxCollider>(true)) {
        m_colliders.emplace_back(collider);
    }
    UIHelper::SetActive(m_debugButton.Get(), !DebugSettings::IsRelease);  // the debug lock hides it
    // The level list's point shows until the list has been opened once, and not at all for a new
    // user. A missing setting counts as "1", not opened yet.
    UIHelper::SetActive(m_levelListRedPoint.Get(),
                        EncodeConfig::GetConfigUnecode(Key::KEY_LevelList_RedPoint, "1") == "1" && !IsNewUser());
}

void HomeScreenPanel::Open() {
    if (EncodeConfig::GetConfigUnecode(Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, "0") == "0") {
        UIHelper::SetActive(m_activityPoint.Get(), true);
    }
    // The activity button is animated until the tower's top is reached. An unset hook counts as
    // not reached, so the animation then plays.
    if (!(services.IsTowerTopReached && services.IsTowerTopReached()) && m_activityButton) {
        // The casts bring two tween types to their common base so that one loop can restart both;
        // a missing tween is null and is skipped.
        for (auto* tween : {static_cast<engine::UITweener*>(TransformUtils::Component<engine::TweenScale>(m_activityButton)),
                            static_cast<engine::UITweener*>(TransformUtils::Component<engine::TweenPosition>(m_activityButton))}) {
            if (tween != nullptr) {
                tween->ResetToBeginning();
                tween->PlayForward();
            }
        }
    }
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_REFRESH_AD_IN_LOGIN_UI, RefreshTryButtonLoop());
    // The tab bar is arranged at the first Open only, since m_needArrange is cleared and not set
    // again here.
    if (m_needArrange) {
        if (auto* background = TransformUtils::Component<engine::UISprite>(m_barBackground)) {
            NGUIMatchTool::SetArrangement(background, NGUIMatchTool::Arrangement::Horizontal, 30);
        }
        m_needArrange = false;
    }
    // The page opens with its logo colliders off; touches there wait until
    // SetCollidersEnabled(true) is called, which also draws new cards.
    SetCollidersEnabled(false);
    RefreshShopRedPoint();
    if (auto* alpha = TransformUtils::Component<engine::TweenAlpha>(m_activityPlaySprite)) {
        alpha->ResetToBeginning();
        alpha->PlayForward();
        Post(LMT::CC_REFRESH_SHOW_ACTIVITY_PAGE);
    }
    RefreshLevelCards();
    Post(LMT::CC_REFRESH_TABNAME, TabNames::Home);
}

void HomeScreenPanel::Close() {
    SetCollidersEnabled(false);
    // The try-button loop uses this panel's members, so it must be stopped here rather than left
    // polling after the page has closed.
    RoutineSlots::StopRoutines({RoutinePurpose::WAIT_FOR_REFRESH_AD_IN_LOGIN_UI, RoutinePurpose::WAIT_FOR_SHOPPING_RED_POINT});
}

// Only the play button stays on the cards; the try button is enabled once a video can show,
// and then this loop ends; it stops no other page's routine.
engine::Routine HomeScreenPanel::RefreshTryButtonLoop() {
    while (true) {
        // Each round first sets the state for no video and then asks whether one can show, so the
        // button stays disabled through the whole wait.
        ShowPlayButtonOnly();
        EnableButton(m_tryButton.Get(), false);
        UIHelper::SetActive(m_withoutVideoLabel.Get(), true);
        UIHelper::SetActive(m_tryLabel.Get(), false);
        if (ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_LEVEL_INFORMATION_FLOW, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) {
            EnableButton(m_tryButton.Get(), true);
            UIHelper::SetActive(m_withoutVideoLabel.Get(), false);
            UIHelper::SetActive(m_tryLabel.Get(), true);
            co_return;  // its own purpose only
        }
        co_await engine::WaitForSeconds(kTryPollSeconds);
    }
}

void HomeScreenPanel::OnLanguageChange() {
    // An empty first card is taken as the sign that nothing was bound, as after the constructor's
    // early return.
    if (!m_cards[0]) {
        return;
    }
    for (const auto& card : m_cards) {
        if (card) {
            card->OnLanguageChange();
        }
    }
    LanguageManager& words = Singleton<LanguageManager>::GetInstance();
    // Pairs of text id and label object; a label that is missing is skipped in the loop below.
    const std::pair<int32_t, engine::GameObject*> texts[] = {{367, m_activityLabel.Get()},
                                                             {354, m_tryLabel.Get()},
                                                             {355, m_playLabel.Get()},
                                                             {105, m_unlockExplain.Get()},
                                                             {149, m_withoutVideoLabel.Get()}};
    for (const auto& [id, go] : texts) {
        if (auto* label = TransformUtils::Component<engine::UILabel>(go)) {
            words.SetLabelText(id, label);
        }
    }
    for (const TabButton& button : m_tabButtons) {
        if (button.label) {
            if (auto* label = TransformUtils::Component<engine::UILabel>(button.label)) {
                label->text = words.GetText(button.textId);
            }
        }
    }
}

// Selecting a tab from code goes through the click handlers, so it has the same side effects as a
// touch: choosing the shop, for example, counts a visit and clears its red point. The tab that is
// already current is left alone.
void HomeScreenPanel::SelectTab(TabNames tab) {
    switch (tab) {
    case TabNames::Home: OnHomeBtnClick(); break;
    case TabNames::LevelList: OnLevelListBtnClick(); break;
    case TabNames::Shopping: OnShoppingBtnClick(); break;
    case TabNames::Setting: OnSettingBtnClick(); break;
    case TabNames::LevelSet: OnLevelSetBtnClick(); break;
    default: break;
    }
}

void HomeScreenPanel::SetCollidersEnabled(bool enabled) {
    for (const auto& collider : m_colliders) {
        if (collider) {
            collider->SetEnabled(enabled);
        }
    }
    // Switching the colliders on redraws the cards, so two calls with true give two different
    // random draws. Switching them off leaves the cards as they are.
    if (enabled) {
        RefreshLevelCards();
    }
}

void HomeScreenPanel::SetVisible(bool visible) {
    if (!m_logoRoot) {
        return;
    }
    if (m_logoRoot->activeSelf() != visible) {
        UIHelper::SetActive(m_logoRoot.Get(), visible);
    }
    if (visible) {
        // The button is enabled without asking for a video; OnTryBtnClick asks before it shows
        // one.
        EnableButton(m_tryButton.Get(), true);
    }
}

void HomeScreenPanel::ShowPlayButtonOnly() {
    UIHelper::SetActive(m_playButton.Get(), true);
    UIHelper::SetActive(m_unlockButton.Get(), false);
    UIHelper::SetActive(m_tryButton.Get(), false);
}

void HomeScreenPanel::SetLevelListRedPoint(bool shown) {
    UIHelper::SetActive(m_levelListRedPoint.Get(), shown);
}

void HomeScreenPanel::RefreshShopRedPoint() {
    // The count badge is hidden on every refresh; only the plain point follows the stored setting.
    UIHelper::SetActive(m_shopRedPointCount.Get(), false);
    UIHelper::SetActive(m_shopRedPoint.Get(), EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, "1") == "1");
}

// The right card shows the last entered level; the other two are drawn at random from 4 up.
void HomeScreenPanel::RefreshLevelCards() {
    const int32_t last = WorldSelectPanel::GetLastComeInLevel();
    // With no level entered yet, the right card falls back to level 36.
    const int32_t right = last > 0 ? last : 36;
    const int32_t configured = services.LevelCount ? services.LevelCount() : 0;
    // At least one level above 4, so that the draw for the left card is never from an empty range.
    const int32_t n = std::max(configured == 0 ? 48 : configured, 5);
    const int32_t left = engine::Random::Range(4, n);
    int32_t center = engine::Random::Range(4, n);
    // Two equal draws would show the same level twice, so the centre moves up by one. With n at 48
    // the draws lie in 4 to 47: 20 and 20 become 20 and 21, and 47 and 47 become 47 and 48.
    if (center == left) {
        ++center;
    }
    m_cardLevels = {left, center, right};
    const LevelLogoGridItem::CardType types[] = {LevelLogoGridItem::CardType::Left, LevelLogoGridItem::CardType::Center,
                                                 LevelLogoGridItem::CardType::Right};
    for (size_t i = 0; i < m_cards.size(); ++i) {
        if (m_cards[i]) {
            // The last argument is true for the right card alone, the one that holds the last
            // entered level.
            m_cards[i]->SetWorldLevelNumber(m_cardLevels[i], types[i], i == 2);
        }
    }
    ArrangeForScreenShape();
    ShowPlayButtonOnly();
}

// Taller screens (2:1 and up) push the more-games entry, the logo background and the cards down.
void HomeScreenPanel::ArrangeForScreenShape() {
    const bool tall = NativeUtils::IsIphoneX();
    const auto place = [](const engine::Ref<engine::GameObject>& go, engine::Vector3 position) {
        if (go) {
            go->transform()->SetLocalPosition(position);
        }
    };
    // The positions are absolute, not offsets, so running this at every card refresh does not make
    // the objects drift. On a tall screen the entry sits 147 units lower, and the background and
    // the cards 155 units lower.
    place(m_moreGames, tall ? engine::Vector3{0.0f, -605.0f, 0.0f} : engine::Vector3{0.0f, -458.0f, 0.0f});
    place(m_logoBackground, tall ? engine::Vector3{0.0f, -805.0f, 0.0f} : engine::Vector3{0.0f, -650.0f, 0.0f});
    place(m_levelGrid, tall ? engine::Vector3{-215.0f, -1080.0f, 0.0f} : engine::Vector3{-215.0f, -925.0f, 0.0f});
}

void HomeScreenPanel::RefreshTabColors(TabNames tab) {
    for (const TabButton& button : m_tabButtons) {
        const engine::Color color = button.tab == tab ? engine::Color::white() : kUnselected;
        Colour(button.icon.Get(), color);
        Colour(button.label.Get(), color);
    }
}

void HomeScreenPanel::OnHomeBtnClick() {
    if (m_currentTab == TabNames::Home) {
        return;
    }
    // The tab is recorded before any message goes out, so a listener that selects the same tab
    // again while the message is handled ends at the test above. The other tab handlers keep this
    // order too.
    m_currentTab = TabNames::Home;
    Post(LMT::CC_REFRESH_TABCLOSEWINDOWS);
    RefreshTabColors(TabNames::Home);
}

void HomeScreenPanel::OnSettingBtnClick() {
    if (m_currentTab == TabNames::Setting) {
        return;
    }
    m_currentTab = TabNames::Setting;
    // The message that closes windows goes out before the one that opens this tab's view; in
    // reverse order the new view could be closed again at once.
    Post(LMT::CC_REFRESH_TABCLOSEWINDOWS);
    RefreshTabColors(TabNames::Setting);
    Post(LMT::CC_REFRESH_OPENTABFORVIEWMODULE, std::string("SettingsViewModule"));
    engine::Debug::Log("----------> OnClickSelectButton");
    // For a player who is no longer new, opening the settings also marks the quality choice's red
    // point in the store.
    if (!IsNewUser()) {
        EncodeConfig::SetConfigUnecode(Key::KEY_QUALITY_SELECT_RED_POINT, "1");
    }
}

void HomeScreenPanel::OnLevelSetBtnClick() {
    if (m_currentTab == TabNames::LevelSet) {
        return;
    }
    m_currentTab = TabNames::LevelSet;
    Post(LMT::CC_REFRESH_TABCLOSEWINDOWS);
    RefreshTabColors(TabNames::LevelSet);
    Post(LMT::CC_REFRESH_OPENTABFORVIEWMODULE, std::string("LevelSetViewModule"));
}

void HomeScreenPanel::OnLevelListBtnClick() {
    if (m_currentTab == TabNames::LevelList) {
        return;
    }
    Post(LMT::CC_LOGINVIEW_REFRESH_SELECTKEY, 0);
    // The stored value has to be read before it is set to "0" below, so the first-click message is
    // sent at most once. A new user's click sends no message but still stores "0".
    if (EncodeConfig::GetConfigUnecode(Key::KEY_LevelList_RedPoint, "1") == "1" && !IsNewUser()) {
        Post(LMT::CC_LEVELLIST_FIRSTCLICK);
    }
    UIHelper::SetActive(m_levelListRedPoint.Get(), false);
    EncodeConfig::SetConfigUnecode(Key::KEY_LevelList_RedPoint, "0");
    m_currentTab = TabNames::LevelList;
    Post(LMT::CC_REFRESH_TABCLOSEWINDOWS);
    RefreshTabColors(TabNames::LevelList);
    Post(LMT::CC_REFRESH_OPENTABFORVIEWMODULE, std::string("LevelListViewModule"));
}

int64_t HomeScreenPanel::GetDaysBetween(int64_t fromTicks, int64_t toTicks) {
    return TimeManager::DateDiff2(fromTicks, toTicks).Days();
}

// Whole 24-hour spans since the last counted visit, not calendar days. A stored time outside the
// clock's range (a damaged store) is logged and the visit counts as a first one, which stores a
// sound time again.
void HomeScreenPanel::CountShopVisit() {
    // The time is stored as decimal text, because a tick count does not fit in a 32-bit integer
    // preference.
    int64_t stored = ParseTicks(engine::PlayerPrefs::GetString(kShopTimeKey, "0"));
    if (stored < 0 || stored > engine::DateTime::MaxTicks) {
        engine::Debug::LogError("HomeScreenPanel: the stored shop visit time " + std::to_string(stored) +
                                " is outside the clock's range; counted as a first visit");
        stored = 0;
    }
    const int64_t now = engine::Clock::Now().Ticks();
    const int64_t days = GetDaysBetween(stored, now);
    if (stored == 0) {
        engine::PlayerPrefs::SetString(kShopTimeKey, std::to_string(now));
        engine::PlayerPrefs::SetInt(kShopCountKey, 1);
    } else if (days == 1) {
        const int32_t count = engine::PlayerPrefs::GetInt(kShopCountKey, 0);
        engine::PlayerPrefs::SetString(kShopTimeKey, std::to_string(now));
        // The count stops at 3, while the time still moves on, so a longer daily run is not
        // mistaken for a gap.
        if (count + 1 <= 3) {
            engine::PlayerPrefs::SetInt(kShopCountKey, count + 1);
        }
    } else if (days > 1) {
        engine::PlayerPrefs::SetInt(kShopCountKey, 0);
        engine::PlayerPrefs::SetString(kShopTimeKey, std::to_string(now));
    }
}

void HomeScreenPanel::OnShoppingBtnClick() {
    if (m_currentTab == TabNames::Shopping) {
        return;
    }
    CountShopVisit();
    m_currentTab = TabNames::Shopping;
    Post(LMT::CC_REFRESH_TABCLOSEWINDOWS);
    RefreshTabColors(TabNames::Shopping);
    Post(LMT::CC_REFRESH_OPENTABFORVIEWMODULE, std::string("ShoppingViewModule"));
    // The setting must be written before the refresh, which reads it back and hides the point.
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, "0");
    RefreshShopRedPoint();
}

void HomeScreenPanel::OnPlayBtnClick() {
    // The open type is set before the tab is opened, so that the level-set view can find it when
    // it starts. If that tab is already current, only the open type changes.
    LevelSetDataModule::SetOpenType(ELevelSetOpenType::First);
    OnLevelSetBtnClick();
}

// The press listener drops its pressed-or-released flag, so both ends of a touch clear the drag
// state.
void HomeScreenPanel::OnPressLevel() {
    m_dragHandled = false;
    m_dragLeft = false;
}

// Only the first drag event of a press counts; a drag to the left turns to the world pages.
void HomeScreenPanel::OnDragLevel(engine::Vector2 delta) {
    if (m_dragHandled) {
        return;
    }
    // The first event decides for the whole press: a delta of -3 turns the page, while one of -0.5
    // does not and still marks the drag as handled, so a later, stronger movement of the same
    // touch is ignored.
    if (delta.x < -1.0f) {
        if (LoginViewModule* home = LoginViewModule::Find()) {
            home->MoveToNextPage(0.5f);
        }
        Post(LMT::CC_LOGO_ONCLICK);
        engine::Debug::Log("----------> OnDragLevel - RightButton");
    }
    m_dragLeft = false;
    m_dragHandled = true;
}

// A last level that only the level list shows is found there; any other on its world page.
void HomeScreenPanel::OnLogoClick() {
    const int32_t last = WorldSelectPanel::GetLastComeInLevel();
    constexpr int32_t kListOnly = 2;
    const LevelTableRow* row = LevelExternals::Tables().GetLevelConfig().GetRow(last);
    // Both the row and the level are tested, as -1 stands for no level entered yet and a level may
    // have no row in the table.
    if (row != nullptr && last != -1 && row->GetCol4() == kListOnly) {
        Post(LMT::CC_REFRESH_TABNAME, TabNames::LevelList);
        engine::Debug::Log("----------> OnClickLogoButton");
        return;
    }
    const LoginViewModule* home = LoginViewModule::Find();
    const int32_t found = home == nullptr || last == -1 ? 0 : home->GetNodeIndexOfLevel(last);
    // Anything below 1 means that no page was found, and page 1 is used instead. A level on page 3
    // opens with (3, false); an unknown level, or no last level, opens with (1, true).
    const int32_t page = found < 1 ? 1 : found;
    Post(LMT::CC_REFRESH_LOGINKEY, ViewOpenOptions(page, page == 1, 0.3f, false));
    Post(LMT::CC_LOGO_ONCLICK);
    engine::Debug::Log("----------> OnClickLogoButton");
}

void HomeScreenPanel::OnActivityBtnClick() {
    // This is the same setting that the constructor writes once the six days are over. After the
    // first tap Open no longer shows the point and the constructor no longer checks the time.
    if (EncodeConfig::GetConfigUnecode(Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, "0") == "0") {
        EncodeConfig::SetConfigUnecode(Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, "1");
        UIHelper::SetActive(m_activityPoint.Get(), false);
    }
    Singleton<ViewModuleManager>::GetInstance().OpenView("ClimbingTowerViewModule");
}

void HomeScreenPanel::OnTryBtnClick() {
    // Availability is asked again at the tap, and for the logo's own ad scene, which is not the
    // one the polling loop asks about.
    if (ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_LOGO_VIEW, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) {
        ADUtils::showAd(ADUtils::AD_SENCE::SCENE_LOGO_VIEW, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
    }
}

// The busy overlay stays until the purchase manager answers one way or the other.
void HomeScreenPanel::OnUnlockBtnClick() {
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    views.OpenView("ProcessingViewModule");
    if (!services.PurchaseProduct) {
        return;
    }
    // Neither callback captures the panel, so an answer that comes after the panel is gone does no
    // harm. On success the overlay is closed before the level starts.
    services.PurchaseProduct(
        kUnlockProduct,
        [] {
            Singleton<ViewModuleManager>::GetInstance().CloseView("ProcessingViewModule");
            LevelLauncher::StartLevel(kUnlockLevel);
        },
        [] { Singleton<ViewModuleManager>::GetInstance().CloseView("ProcessingViewModule"); });
}

// Each tap makes a further panel, next to the home page's root.
void HomeScreenPanel::OnDebugBtnClick() {
#ifndef NDEBUG
    const ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    if (pool != nullptr && pool->m_login) {
        // The panel is placed under the parent of the home page's root, or gets a null parent when
        // that root has none. With NDEBUG defined the tap does nothing.
        DebugViewPage::Open(pool->m_login->transform()->parent() != nullptr ? pool->m_login->transform()->parent()->gameObject()
                                                                          : nullptr);
    }
#endif
}

}  // namespace game
