/*
 * Runs the page of a level set, a row of cards with a panel below for unlocking levels with
 * diamonds. LevelSetDataModule holds each level's state; the page refreshes those states and then
 * redraws the panel and the cards from them after an open, a purchase, a diamond message or the
 * end of a countdown. Taps on cards and buttons end in one decision: a base level, or content not
 * read from files, goes ahead at once, completed files are checked first, and anything else is
 * downloaded. OnCreate builds the root and OnOpen fills it with cards, while OnClose destroys
 * everything, so each open needs a new OnCreate.
 */
#include "pages/levels/LevelSetViewModule.h"

#include <cmath>

#include "ball/props/PropUtil.h"
#include "content/DownloadWindowState.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LoadRoutineManager.h"
#include "framework/ResourceCache.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "framework/WorldNode.h"
#include "level/LevelExternals.h"
#include "level/LevelInfo.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "level/WorldProgressStore.h"
#include "meta/shop/BuyDiamondDataModule.h"
#include "meta/shop/DiamondSpendManager.h"
#include "persistence/EncodeConfig.h"
#include "platform/NativeUtils.h"
#include "platform/AnalyticsHelper.h"
#include "render/materials/MaterialManager.h"
#include "render/textures/WorldTextureLoader.h"
#include "run/LevelLauncher.h"
#include "run/MenuViewOptions.h"
#include "tables/ConfigTables.h"
#include "tables/PropTables.h"
#include "ui/framework/DownLoadViewModule.h"
#include "ui/framework/TweenTime.h"
#include "pages/home/LocalLumbrelPlayShakeMono.h"

namespace game {
namespace {

using State = ELevelInSetState;

ViewModuleManager& Views() {
    return Singleton<ViewModuleManager>::GetInstance();
}

// The payload's type is part of the message: the level list takes CC_REFRESH_LEVELLISTVIEWNUMBER
// only when it carries an int32_t, so callers must not pass another integer type.
template <class T>
void Post(LocalMessageType id, T payload) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id, payload));
}

// Accepts a missing object or one without a label, so callers can pass the result of a name lookup
// directly.
void SetLabel(engine::GameObject* go, const std::string& text) {
    if (go == nullptr) {
        return;
    }
    if (auto* label = TransformUtils::Component<engine::UILabel>(go)) {
        label->text = text;
    }
}

// Assigns the handler and does not add to it, so binding the same button again at each refresh
// still gives one call per tap.
void OnClick(engine::GameObject* go, std::function<void(engine::GameObject*)> handler) {
    if (go != nullptr) {
        engine::UIEventListener::Get(go)->onClick = std::move(handler);
    }
}

// Gives the percent the previous level must reach, or -1 for a state without such a rule. Callers
// therefore test for a value above zero.
int32_t RequiredPercent(State state) {
    switch (state) {
        case State::Pre_Level_Percent30:
            return 30;
        case State::Pre_Level_Percent10:
            return 10;
        case State::Pre_Level_Percent20:
            return 20;
        default:
            return -1;
    }
}

// The set must exist in the data module, since at() throws for a missing key.
const std::vector<LevelSetEntry>& SetEntries(const LevelSetDataModule& data) {
    return data.GetLevelSets().at(ELevelSetName::HalloWeen);
}

// The result points into the view pool and is null when there is no pool or it does not know the
// level.
const WorldNode* NodeOf(int32_t level) {
    const ViewPool* pool = Views().GetViewPool();
    return pool == nullptr ? nullptr : pool->FindWorld(level);
}

// When this is false there is nothing to download or check, and the click handlers treat each
// level as ready.
bool ContentFromFiles() {
    const MaterialManager* materials = MaterialManager::m_materialManager();
    return materials != nullptr && materials->IsReadQtx();
}

const LoginDataModule* Login() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<LoginDataModule>("LoginDataModule");
}

// Without the login module neither this nor FilesCompleted holds, so file-based content then takes
// the download path.
bool IsBase(int32_t level) {
    const LoginDataModule* login = Login();
    return login != nullptr && login->IsBaseLevel(level);
}

bool FilesCompleted(int32_t level) {
    const LoginDataModule* login = Login();
    return login != nullptr && login->IsLevelFlagSet(level);
}

// The launcher's file check (the content updater's); without one the files do not count as sound.
void CheckFiles(int32_t level, std::function<void(bool)> done) {
    // The callback may run before CheckFiles returns, as it does here with false. Callers do
    // nothing after the call for that reason.
    if (!LevelLauncher::services.CheckLevelFiles) {
        done(false);
        return;
    }
    LevelLauncher::services.CheckLevelFiles(level, std::move(done));
}

ViewOpenOptions PageOf(int32_t level) {
    return ViewOpenOptions(LevelExternals::NodeIndexOfLevel(level), false, 0.3f, false);
}

// Points the other pages at the level: the home page gets its select type and page options, and
// the level list stores the number for its next open.
void Announce(int32_t level) {
    Post(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::LevelSetIn);
    Post(LocalMessageType::CC_REFRESH_LOGINKEY, PageOf(level));
    Post(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, level);
}

// The window is opened before its state is set. The load button is then pressed in code, so the
// download starts without another tap.
void Download() {
    Views().OpenView("DownLoadViewModule");
    DownLoadViewModule::SetWindowActive(WindowState::LOAD);
    DownLoadViewModule::OnClickLoadButton();
}

void Damaged() {
    Views().OpenView("DownLoadViewModule");
    DownLoadViewModule::SetWindowActive(WindowState::FILEDAMAGE);
}

// The key is the config name with the level number appended, so each level has its own mark; level
// 53 gets a key ending in 53.
void MarkFreePlay(int32_t level) {
    EncodeConfig::SetConfigUnecode(
        std::string(EncodeConfig::NameOf(EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_)) + std::to_string(level), "1");
}

void PlayNowLaunch(int32_t level) {
    // The open request is set before the level starts. OnOpen clears it again the next time this
    // page opens.
    LevelSetDataModule::SetOpenRequested(true);
    Post(LocalMessageType::CC_REFRESH_LOGINKEY, PageOf(level));
    Post(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, level);
    LevelLauncher::StartLevel(level);
}

}  // namespace

void LevelSetViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, this);
    dispatcher.AddListener(LocalMessageType::CC_PROP_REFRESH, this);
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void LevelSetViewModule::HandleEvent(const EventMessage& message) {
    // Messages can arrive while the page is closed, when there may be no root or data module to
    // work with.
    if (!IsOpen()) {
        return;
    }
    switch (static_cast<LocalMessageType>(message.id)) {
        case LocalMessageType::CC_PROP_REFRESH:
            RefreshGetRoleButton();
            break;
        case LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND:
            // Spending diamonds can change what is unlocked, so the states are read again before
            // anything is drawn. A language change only needs new texts and skips this step.
            m_dataModule->RefreshLevelStates();
            RefreshBottomPanel();
            RefreshItems();
            break;
        case LocalMessageType::CC_REFRESH_LANGUAGE:
            RefreshBottomPanel();
            RefreshItems();
            break;
        default:
            break;
    }
}

bool LevelSetViewModule::IsOpen() const {
    return m_root && m_dataModule != nullptr && PageBase::IsOpen();
}

engine::GameObject* LevelSetViewModule::OnCreate() {
    m_dataModule = Singleton<DataModuleManager>::GetInstance().GetModule<LevelSetDataModule>("LevelSetDataModule");
    m_items.clear();
    // Without the data module no root is made, and the page does not open.
    m_root = m_dataModule == nullptr ? nullptr : Instantiate(kTemplate);
    if (!m_root) {
        return nullptr;
    }
    m_children = UIHelper::MapChildrenByName(m_root.Get());
    m_scrollView = m_children.Component<engine::UIScrollView>("scroll_view");
    m_updateDelegate = m_root->AddComponent<UpdateDelegate>();
    m_layout.clear();
    // Keeps position and height as the template made them. FitScreenShape starts from these values
    // and not from the current ones, so calling it again does not move anything further.
    for (const char* name : {"tex_top_bg", "lock", "unlock"}) {
        if (engine::GameObject* go = m_children.Find(name)) {
            const auto* widget = go->GetComponent<engine::UIWidget>();
            m_layout[name] = {go->transform()->localPosition(), widget != nullptr ? widget->height() : 0};
        }
    }
    return m_root.Get();
}

// A tall screen lowers the bottom edge of the top part's background by 370 pixels (its top edge
// stays) and the lock and unlock groups by 70; other screens keep the template's layout. The UI
// root makes one unit a pixel.
void LevelSetViewModule::FitScreenShape() {
    const bool tall = NativeUtils::IsIphoneX();
    for (const auto& [name, made] : m_layout) {
        engine::GameObject* go = m_children.Find(name);
        if (go == nullptr) {
            continue;
        }
        engine::Vector3 position = made.position;
        if (auto* widget = go->GetComponent<engine::UIWidget>(); widget != nullptr && name == "tex_top_bg") {
            // The widget grows around its middle, so the middle has to drop by half the growth to
            // hold the top edge. With a made height of 600 it becomes 970 and moves down 185: the
            // top was 300 above the old middle and is now 485 - 185 = 300 above it.
            const int32_t grow = tall ? -kTallTopBottomOffset : 0;
            widget->SetHeight(made.height + grow);
            position.y -= static_cast<float>(grow) * 0.5f;
        } else if (tall) {
            position.y += kTallGroupOffsetY;
        }
        go->transform()->SetLocalPosition(position);
    }
}

void LevelSetViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    FitScreenShape();
    // The states come first, because the bottom panel and BindItem read them without refreshing
    // them.
    m_dataModule->RefreshLevelStates();
    RefreshGetRoleButton();
    RefreshBottomPanel();
    const auto item = ResourceCache::Load<engine::GameObjectTemplate>(kItemTemplate);
    engine::Transform* grid = m_children.Get("grid")->transform();
    for (const auto& [set, entries] : m_dataModule->GetLevelSets()) {
        // The slot lists are empty here because OnCreate and OnClose clear them. Otherwise a
        // second open would add its cards to those of the first.
        auto& slots = m_items[set];
        for (const LevelSetEntry& entry : entries) {
            engine::GameObject* card = item->Instantiate();
            // The name carries data: LevelOfCard reads the position back from it after a tap. The
            // third entry of the HalloWeen set is called "HalloWeen_2".
            card->SetName(engine::Format("{0}_{1}", engine::EnumToString(set), entry.m_order));
            const UIHelper::NameMap cardParts = UIHelper::MapChildrenByName(card);
            // The slot keeps what later passes need without another name search: the place for
            // scrolling, the glow for the fade and the entry for binding again.
            slots.push_back({card->transform(), cardParts.Component<engine::UISprite>("bglight"), entry});
            card->transform()->SetParent(grid, false);
            card->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            BindItem(entry, card->transform(), set);
        }
    }
    // The grid is arranged once all cards are in it and before ScrollToItem, which reads their
    // final positions.
    if (auto* layout = TransformUtils::Component<engine::UIGrid>(grid)) {
        layout->Reposition();
    }
    m_updateDelegate->m_onAfterFrame = [this] { UpdateItemFade(); };

    const int32_t count = static_cast<int32_t>(Items().size());
    int32_t start = 0;
    switch (LevelSetDataModule::GetOpenType()) {
        case ELevelSetOpenType::LastComeIn:
            start = m_dataModule->GetLastComeInLevel();
            break;
        // Opens at the first enabled entry, or at the last visited position when there is none.
        case ELevelSetOpenType::CanEnable: {
            const LevelSetEntry* ready = m_dataModule->GetFirstEnabledEntry();
            start = ready != nullptr ? ready->m_order : m_dataModule->GetLastComeInLevel();
            break;
        }
        case ELevelSetOpenType::Next:
            // Wraps round at the end: with six entries, last position 5 gives (5 + 1) % 6 = 0. The
            // test for zero avoids a division by zero on an empty set.
            start = count == 0 ? 0 : (m_dataModule->GetLastComeInLevel() + 1) % count;
            break;
        case ELevelSetOpenType::Special:
            start = m_dataModule->GetSelectedLevel();
            break;
        default:
            start = 0;
            break;
    }
    if (start >= 0 && start < count) {  // a stored position outside the set leaves the row as it is
        ScrollToItem(start);
    }
    // Sets the glow for the position just scrolled to, without waiting for the first frame hook.
    UpdateItemFade();
    LevelSetDataModule::SetOpenRequested(false);
    // The open type counts for one open. Whoever wants another start must set it before each open,
    // or the page returns to the last visited level.
    LevelSetDataModule::SetOpenType(ELevelSetOpenType::LastComeIn);
}

// The cards hang under the root and go with it, so the name map, slots and component references
// are dropped as well. With m_root empty, IsOpen turns false and late callbacks such as
// OnCountdownFinished stop early. The templates are unloaded last, after their instances have been
// given up.
void LevelSetViewModule::OnClose() {
    if (m_root) {
        engine::Destroy(m_root.Get());
    }
    m_root = nullptr;
    m_scrollView = nullptr;
    m_updateDelegate = nullptr;
    m_children = UIHelper::NameMap();
    m_items.clear();
    ResourceCache::Unload({kTemplate, kItemTemplate});
}

void LevelSetViewModule::RefreshGetRoleButton() {
    engine::GameObject* anchor = m_children.Find("anchor_btn");
    // The offer disappears for a player who already owns the ball. CC_PROP_REFRESH runs this
    // again, so the button also goes away while the page is open.
    if (PropUtil::HasBall(kRoleBall)) {
        UIHelper::SetActive(anchor, false);
        return;
    }
    UIHelper::SetActive(anchor, true);
    OnClick(m_children.Find("btn_GetRole"), [this](engine::GameObject*) { OnClickGetRole(); });
}

void LevelSetViewModule::OnClickGetRole() {
    Views().OpenView("GetRoleDialogViewModule");
}

int32_t LevelSetViewModule::ProductPrice(int32_t productId) {
    const TokensProductRow* row = LevelExternals::Tables().GetTokensProductConfig().GetById(productId);
    // A product without a table row counts as 0 and is shown as "x0".
    return row == nullptr ? 0 : row->GetAmount();
}

engine::DateTime LevelSetViewModule::WaitStart() {
    const std::string stored = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_UNLOCK_TIME, "");
    engine::DateTime start;
    if (engine::DateTime::TryParseExact(stored, kTimeFormat, start)) {
        return start;
    }
    engine::Debug::LogWarning("LevelSetViewModule: unreadable wait start \"" + stored + "\", counted as over");
    // The start is set two waiting times back. StartCountdown adds one, so the end lies a full
    // waiting time in the past and the countdown is over at once.
    return engine::Clock::Now().AddTicks(-2 * LevelSetDataModule::kWaitSeconds * engine::TimeSpan::TicksPerSecond);
}

// One count-down per label: a refresh restarts the one it already has.
void LevelSetViewModule::StartCountdown(engine::GameObject* labelObject, int32_t index, bool refreshAtEnd) {
    if (labelObject == nullptr) {
        return;
    }
    TweenTime* tween = labelObject->GetComponent<TweenTime>();
    if (tween == nullptr) {
        // Because the callback is set only when the component is made, refreshAtEnd counts on the
        // first call for a label. Each label must be passed the same value every time, as both
        // callers do. Assigning onFinished again from inside the callback would replace the
        // function object that is still running.
        tween = labelObject->AddComponent<TweenTime>();
        // Set once: a refresh may run from inside this very callback.
        tween->onFinished = refreshAtEnd ? std::function<void()>([this] { OnCountdownFinished(); }) : nullptr;
    }
    tween->format = ETimeFormat::LANGUAGE_MINUTE_SECOND;
    tween->languageID = 411;
    tween->index = index;
    // The start comes from the stored time, not from now, so a refresh or a new open continues the
    // same wait and does not lengthen it.
    tween->m_startTime = WaitStart();
    tween->m_endTime = tween->m_startTime.AddTicks(LevelSetDataModule::kWaitSeconds * engine::TimeSpan::TicksPerSecond);
    // Needed on each call, since BindItem switches the card's countdown off before it gets here.
    tween->SetEnabled(true);
}

void LevelSetViewModule::RefreshBottomPanel() {
    auto get = [this](const char* name) { return m_children.Find(name); };
    // Both groups are hidden first, and then exactly one of them is shown, whichever was visible
    // before.
    UIHelper::SetActive(get("unlock"), false);
    UIHelper::SetActive(get("lock"), false);
    if (m_dataModule->AreAllLevelsUnlocked()) {
        UIHelper::SetActive(get("unlock"), true);
        UIHelper::SetActive(get("btn_unlock"), false);
        UIHelper::SetActive(get("btn_unlock_all"), false);
        SetLabel(get("label_unlock_title"), Text(410));
        SetLabel(get("label_unlock_explain"), Text(416));
        return;
    }
    SetLabel(get("label_lock_title"), Text(410));
    UIHelper::SetActive(get("lock"), true);
    UIHelper::SetActive(get("btn_unlock"), true);
    UIHelper::SetActive(get("btn_unlock_all"), true);
    OnClick(get("btn_unlock"), [this](engine::GameObject*) { OnClickUnlockOne(); });
    OnClick(get("btn_unlock_all"), [this](engine::GameObject*) { OnClickUnlockAll(); });
    SetLabel(get("label_unlock_all"), Text(415));
    SetLabel(get("label_lock_explain2"), Text(413));
    const LevelSetEntry* waiting = m_dataModule->GetFirstNotEnabledEntry();
    // The same choice as in OnClickUnlockOne, so the price and level shown belong to the product
    // that a tap buys. If the two differed, the player would pay for something else than the label
    // says.
    const LevelSetEntry* target = waiting != nullptr ? waiting : m_dataModule->GetFirstLockedEntry();
    if (target != nullptr) {
        SetLabel(get("label_diamond_num"), engine::Format("x{0}", ProductPrice(target->m_productId)));
        SetLabel(get("label_unlock_one"), engine::Format(Text(414), target->m_order + 1));
    }
    SetLabel(get("label_diamond_all_num"), engine::Format("x{0}", m_dataModule->GetUnlockAllPrice()));
    engine::GameObject* explain = get("label_lock_explain1");
    // With no entry waiting there is no condition to explain, though the unlock buttons stay.
    if (waiting == nullptr) {
        UIHelper::SetActive(explain, false);
        return;
    }
    UIHelper::SetActive(explain, true);
    const State state = m_dataModule->GetLevelInSetState(waiting->m_levelNumber);
    if (state == State::Time_1min) {
        // Passes false because the waiting card counts down the same time and does the refresh
        // when it ends. One refresh is enough for the whole page.
        StartCountdown(explain, waiting->m_order + 1, false);
        return;
    }
    if (TweenTime* tween = explain->GetComponent<TweenTime>()) {
        tween->SetEnabled(false);  // the label now says the percent rule
    }
    const int32_t percent = RequiredPercent(state);
    if (percent > 0) {
        // m_order counts from zero, so it equals the displayed number of the level before. An
        // entry with order 2 that needs 20 percent passes 2, 3 and 20: reach 20 percent in level 2
        // to open level 3.
        SetLabel(explain, engine::Format(Text(412), waiting->m_order, waiting->m_order + 1, percent));
    }
}

void LevelSetViewModule::RefreshItems() {
    for (const LevelSetItemSlot& slot : Items()) {
        // Cards are bound again in place, not made anew, so the row keeps its scroll position.
        // Slots whose card is gone are passed over.
        if (slot.m_transform) {
            BindItem(slot.m_entry, slot.m_transform.Get(), ELevelSetName::HalloWeen);
        }
    }
}

// Draws one card for its level's state and is called again on the same card at each refresh. It
// therefore first undoes what an earlier state may have left: the tap on the whole card, the three
// state groups and a running countdown. The picture at the end is set for each state.
void LevelSetViewModule::BindItem(const LevelSetEntry& entry, engine::Transform* card, ELevelSetName set) {
    const int32_t level = entry.m_levelNumber;
    const State state = m_dataModule->GetLevelInSetState(level);
    const LevelSetEntry* waiting = m_dataModule->GetFirstNotEnabledEntry();
    engine::GameObject* root = card->gameObject();
    // Only an enabled card reacts to a tap on its whole area. The other states take taps on their
    // buttons alone.
    if (auto* listener = root->GetComponent<engine::UIEventListener>()) {
        listener->onClick = nullptr;
    }
    const WorldNode* node = NodeOf(level);
    const UIHelper::NameMap parts = UIHelper::MapChildrenByName(root);
    auto get = [&parts](const std::string& name) { return parts.Find(name); };
    UIHelper::SetActive(get("can_unlock"), false);
    UIHelper::SetActive(get("lock"), false);
    UIHelper::SetActive(get("unlock"), false);
    const auto found = m_dataModule->GetLevelSets().find(set);
    const size_t setSize = found == m_dataModule->GetLevelSets().end() ? 0 : found->second.size();
    SetLabel(get("angle_label"), engine::Format("{0}/{1}", entry.m_order + 1, static_cast<int32_t>(setSize)));
    const std::string levelName = node == nullptr ? "" : Text(node->m_skinFonts.m_levelNameLanguageID);
    if (engine::GameObject* condition = get("label_level_unlock_condition")) {
        if (TweenTime* tween = condition->GetComponent<TweenTime>()) {
            tween->SetEnabled(false);  // only a waiting Time_1min card counts down
        }
    }

    if (state == State::Enable) {
        OnClick(root, [this](engine::GameObject* go) { OnClickItem(go); });
        UIHelper::SetActive(get("unlock"), true);
        SetLabel(get("level_name"), levelName);
        const int32_t difficulty = node == nullptr ? 0 : node->m_LevelDifficulty;
        for (int32_t star = 1; star <= 6; ++star) {
            // Lights the stars up to the difficulty: 4 shows star1 to star4 and hides the last
            // two. An unknown node counts as 0 and shows none.
            UIHelper::SetActive(get("star" + std::to_string(star)), difficulty >= star);
        }
        // The progress store counts from zero and level numbers from one, so level 7 is read at
        // index 6. LevelInfo takes the level number itself.
        const int32_t got = WorldProgressStore::GetBestGems(level - 1);
        const int32_t total = LevelInfo::GetGemCount(level);
        if (auto* gems = parts.Component<engine::UILabel>("label_diamond_num")) {
            // The full colour needs all gems of the level, and a level without gems has it from
            // the start with 0/0.
            gems->SetColor(got == total ? engine::Color(58 / 255.0f, 62 / 255.0f, 124 / 255.0f, 1.0f)
                                        : engine::Color(1.0f, 1.0f, 1.0f, 160 / 255.0f));
            gems->text = std::to_string(got) + "/" + std::to_string(total);
        }
        const int32_t percent = WorldProgressStore::GetBestPercent(level - 1);
        if (auto* progress = parts.Component<engine::UILabel>("progress")) {
            progress->SetColor(percent >= 100 ? engine::Color(127 / 255.0f, 65 / 255.0f, 215 / 255.0f, 1.0f)
                                              : engine::Color(1.0f, 1.0f, 1.0f, 160 / 255.0f));
            progress->text = std::to_string(percent) + "%";
        }
        const bool crowned = LevelInfo::HasCrowns(level);
        // Switched in both directions. The progress and gem labels below move too: a level with
        // crowns has them lower, to leave room for the crown row.
        UIHelper::SetActive(get("crowns"), crowned);
        UIHelper::SetActive(get("crowns_bg"), crowned);
        if (crowned) {
            const int32_t crowns = WorldProgressStore::GetCrowns(level - 1);
            UIHelper::SetActive(get("crown1"), crowns >= 1);
            UIHelper::SetActive(get("crown2"), crowns >= 2);
            UIHelper::SetActive(get("crown3"), crowns == 3);
        }
        get("progress")->transform()->SetLocalPosition(crowned ? engine::Vector3{0.0f, -112.0f, 0.0f}
                                                              : engine::Vector3{0.0f, -89.0f, 0.0f});
        get("diamond")->transform()->SetLocalPosition(crowned ? engine::Vector3{-44.0f, -56.0f, 0.0f}
                                                             : engine::Vector3{-44.0f, -2.0f, 0.0f});
    } else if (state == State::Can_Enable) {
        UIHelper::SetActive(get("can_unlock"), true);
        SetLabel(get("level_name"), levelName);
        engine::GameObject* play = get("btn_play_now");
        OnClick(play, [this](engine::GameObject* go) { OnClickPlayNow(go); });
        // Added once only, since each refresh passes here again and would otherwise stack another
        // shake on the button.
        if (play != nullptr && play->GetComponent<LocalLumbrelPlayShakeMono>() == nullptr) {
            play->AddComponent<LocalLumbrelPlayShakeMono>();
        }
        SetLabel(get("label_level_can_unlock"), engine::Format(Text(419), entry.m_order + 1));
        SetLabel(get("label_play_now"), Text(149));
    } else {
        UIHelper::SetActive(get("lock"), true);
        SetLabel(get("level_name"), Text(417));
        engine::GameObject* button = get("btn_unlock_level");
        // Another entry comes first, so this one cannot be bought alone. Its button offers the
        // whole set, and its text names the entry that is waiting.
        if (waiting != nullptr && waiting->m_levelNumber != level) {
            OnClick(button, [this](engine::GameObject*) { OnClickUnlockAll(); });
            SetLabel(get("label_diamond_level_num"), engine::Format("x{0}", m_dataModule->GetUnlockAllPrice()));
            SetLabel(get("label_unlock_level"), Text(415));
            SetLabel(get("label_level_unlock_condition"), engine::Format(Text(418), waiting->m_order + 1));
        } else {
            const int32_t percent = RequiredPercent(state);
            if (state == State::Time_1min) {
                // Passes true: when the time is up, OnCountdownFinished refreshes states, panel
                // and cards.
                StartCountdown(get("label_level_unlock_condition"), entry.m_order + 1, true);
            } else if (percent > 0) {
                SetLabel(get("label_level_unlock_condition"),
                         engine::Format(Text(412), entry.m_order, entry.m_order + 1, percent));
            }
            // The single purchase is offered for the states with a wait or a percent rule, at the
            // price of this entry's own product.
            if (state == State::Time_1min || percent > 0) {
                OnClick(button, [this](engine::GameObject*) { OnClickUnlockOne(); });
                SetLabel(get("label_diamond_level_num"), engine::Format("x{0}", ProductPrice(entry.m_productId)));
                SetLabel(get("label_unlock_level"), engine::Format(Text(414), entry.m_order + 1));
            }
        }
    }
    if (auto* icon = parts.Component<engine::UITexture>("level_icon")) {
        // kFallbackPicture goes along with the request as the picture to fall back on.
        icon->mainTexture = WorldTextureLoader::GetWorldTexture(level, kFallbackPicture);
    }
}

void LevelSetViewModule::ScrollToItem(int32_t index) {
    if (!m_scrollView || index < 0 || index >= static_cast<int32_t>(Items().size())) {
        return;
    }
    const auto corners = m_scrollView->panel()->worldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // Moves the view by the world-space step from the card to the panel's middle, which brings
    // that card to the centre. The step is relative, so it works from whatever position the view
    // is in.
    m_scrollView->MoveAbsolute(centre - Items()[static_cast<size_t>(index)].m_transform->position());
}

void LevelSetViewModule::UpdateItemFade() {
    if (!m_scrollView) {
        return;
    }
    engine::Transform* view = m_scrollView->transform();
    const auto corners = m_scrollView->panel()->worldCorners();
    // Middle and cards are both turned into the scroll view's own space, so m_fadeDistance is in
    // its local units and does not depend on the scale of the UI.
    const engine::Vector3 centre = view->InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
    for (const LevelSetItemSlot& slot : Items()) {
        if (!slot.m_transform || !slot.m_glow) {
            continue;
        }
        const engine::Vector3 local = view->InverseTransformPoint(slot.m_transform->position());
        const float d = (local - centre).magnitude();
        // Full glow at the middle, falling linearly to nothing: at a quarter of m_fadeDistance the
        // alpha is 0.75, and from the whole distance outwards it is 0.
        slot.m_glow->SetAlpha(d >= 0.0f && d < m_fadeDistance ? 1.0f - d / m_fadeDistance : 0.0f);
    }
}

void LevelSetViewModule::OnClickUnlockOne() {
    // Tested again at the tap, as the states may have changed since the button was drawn. The
    // target below follows the rule of RefreshBottomPanel.
    if (m_dataModule->AreAllLevelsUnlocked()) {
        return;
    }
    const LevelSetEntry* target = m_dataModule->GetFirstNotEnabledEntry();
    if (target == nullptr) {
        target = m_dataModule->GetFirstLockedEntry();
    }
    if (target == nullptr) {
        return;
    }
    Singleton<DiamondSpendManager>::GetInstance().SpendDiamondsForTokenProduct(
        target->m_productId, [this](int32_t id) { OnEntryBought(id); }, [this](int32_t id) { OnSpendFailure(id); });
}

void LevelSetViewModule::OnClickUnlockAll() {
    Singleton<DiamondSpendManager>::GetInstance().SpendDiamonds(
        LevelSetDataModule::kAllLevelsProduct, m_dataModule->GetUnlockAllPrice(),
        [this](int32_t id) { OnEntryBought(id); }, [this](int32_t id) { OnSpendFailure(id); });
}

void LevelSetViewModule::OnEntryBought(int32_t productId) {
    // The purchase can finish after the page was closed, so drawing is left out then. The rest
    // still runs, because the purchase itself stands.
    if (IsOpen()) {
        m_dataModule->RefreshLevelStates();
        RefreshBottomPanel();
        RefreshItems();
    }
    // The product is remembered because play starts only when the success popup closes. The
    // callback is in place before that popup opens, so its closing cannot be missed.
    m_lastProductId = productId;
    if (auto* bought =
            Singleton<DataModuleManager>::GetInstance().GetModule<BuyDiamondDataModule>("BuyDiamondDataModule")) {
        bought->onSuccessPopupClosed = [this] { PlayRememberedEntry(); };
    }
    Views().OpenView("BuyDiamondSuccessViewModule");
    int32_t level = 0;
    // The level is looked up only for the log entry. The product for all levels matches no single
    // level and is logged with source 0.
    for (const LevelSetEntry& entry : SetEntries(*m_dataModule)) {
        if (entry.m_productId == productId) {
            level = entry.m_levelNumber;
            break;
        }
    }
    AnalyticsHelper::LogTransaction("vostrel_games_gemuse", productId == LevelSetDataModule::kAllLevelsProduct
                                                                ? std::string("prop=1&source=0")
                                                                : engine::Format("prop=1&source={0}", level));
}

void LevelSetViewModule::OnSpendFailure(int32_t) {
    // The product id plays no part: each failed spend leads to the page where diamonds are bought.
    Views().OpenView("BuyDiamondViewModule");
}

void LevelSetViewModule::PlayRememberedEntry() {
    // Products 1 to 6 are the single entries. The level to play is the first entry that
    // IsCurrentOrder accepts, and if none is accepted nothing starts.
    if (m_lastProductId >= 1 && m_lastProductId <= 6) {
        for (const LevelSetEntry& entry : SetEntries(*m_dataModule)) {
            if (IsCurrentOrder(entry)) {
                GoToLevel(entry.m_levelNumber);
                return;
            }
        }
        return;
    }
    if (m_lastProductId == LevelSetDataModule::kAllLevelsProduct) {
        // After buying the whole set, play goes on at the first unfinished level. When all are
        // finished the player stays on this page.
        if (const LevelSetEntry* unfinished = m_dataModule->GetFirstUnfinishedEntry()) {
            GoToLevel(unfinished->m_levelNumber);
        }
    }
}

void LevelSetViewModule::OnCountdownFinished() {
    if (!m_root) {
        return;
    }
    // The states must be read again first, as they still hold the wait that has just ended.
    // Drawing from them would start the same countdown over.
    m_dataModule->RefreshLevelStates();
    RefreshBottomPanel();
    RefreshItems();
}

// The card's root is named "<set>_<position>"; the level is the set entry at that position.
int32_t LevelSetViewModule::LevelOfCard(const std::string& name) const {
    // "HalloWeen_2" is cut at the first underscore and gives position 2, so a set name must not
    // contain an underscore itself. A name without the mark or without a number after it gives -1,
    // which the click handlers take as no level.
    const size_t mark = name.find('_');
    int32_t position = -1;
    if (mark == std::string::npos || !engine::TryParseInt(name.substr(mark + 1), position)) {
        return -1;
    }
    const auto& entries = SetEntries(*m_dataModule);
    // Compares m_order and not the index, so the entries need not be stored in order.
    for (const LevelSetEntry& entry : entries) {
        if (entry.m_order == position) {
            return entry.m_levelNumber;
        }
    }
    return -1;
}

void LevelSetViewModule::OnClickItem(engine::GameObject* card) {
    const int32_t level = card == nullptr ? -1 : LevelOfCard(card->name);
    if (level < 0) {
        return;
    }
    // A tap on an enabled card does not start the level here. It points the home page at it, and
    // only content that is missing or damaged opens the download window.
    if (IsBase(level) || !ContentFromFiles()) {
        Announce(level);
        return;
    }
    if (FilesCompleted(level)) {
        // The callback holds the level number and not the page, so the result can still be handled
        // after this page has been closed.
        CheckFiles(level, [level](bool ok) { OnItemLevelChecked(level, ok); });
        return;
    }
    Announce(level);
    Download();
}

void LevelSetViewModule::OnClickPlayNow(engine::GameObject* button) {
    engine::Transform* t = button == nullptr ? nullptr : button->transform();
    // The card's root must be exactly three levels above the button in the template. If the button
    // is moved in the hierarchy, the name found here no longer carries a position and the tap does
    // nothing.
    for (int32_t up = 0; up < 3 && t != nullptr; ++up) {
        t = t->parent();
    }
    const int32_t level = t == nullptr ? -1 : LevelOfCard(t->gameObject()->name);
    if (level < 0) {
        return;
    }
    // The level is enabled before the files are looked at, so it stays unlocked even when it has
    // to be downloaded first.
    m_dataModule->SetLevelInSetState(level, State::Enable);
    if (IsBase(level) || !ContentFromFiles()) {
        PlayNowLaunch(level);
        return;
    }
    if (FilesCompleted(level)) {
        CheckFiles(level, [level](bool ok) { OnPlayNowLevelChecked(level, ok); });
        return;
    }
    Announce(level);
    Download();
    // The level could not start now, so the free entry is marked in the config under the level's
    // own key.
    MarkFreePlay(level);
}

void LevelSetViewModule::GoToLevel(int32_t level) {
    // Used after a purchase. Unlike OnClickItem it also starts the level when nothing has to be
    // fetched.
    if (IsBase(level) || !ContentFromFiles()) {
        Announce(level);
        LevelLauncher::StartLevel(level);
        return;
    }
    if (FilesCompleted(level)) {
        CheckFiles(level, [level](bool ok) { OnBoughtLevelChecked(level, ok); });
        return;
    }
    Announce(level);
    Download();
}

// The file checks' results, each for the level its check was started for.
void LevelSetViewModule::OnItemLevelChecked(int32_t level, bool ok) {
    // The home page moves to the level whatever the check says, so the damage window appears over
    // the right one.
    Announce(level);
    if (!ok) {
        Damaged();
    }
}

void LevelSetViewModule::OnPlayNowLevelChecked(int32_t level, bool ok) {
    if (ok) {
        PlayNowLaunch(level);
        return;
    }
    // As in the download case of OnClickPlayNow, the free entry is marked because the level did
    // not start.
    Announce(level);
    Damaged();
    MarkFreePlay(level);
}

void LevelSetViewModule::OnBoughtLevelChecked(int32_t level, bool ok) {
    // Announced before the start, so the home page and the level list already point at this level
    // when the player comes back.
    Announce(level);
    if (ok) {
        LevelLauncher::StartLevel(level);
    } else {
        Damaged();
    }
}

}  // namespace game
