/*
 * Drives the world cards of the home screen: routes a play tap, turns pages by arrow or drag,
 * jumps into a level behind a loading cover, and keeps each card's padlock, count-down, name,
 * colours and music corner in step with the stored level data. Pages, cards and the selection type
 * belong to the home screen, which the panel reaches through m_home. Page and tab changes often
 * leave as dispatcher messages. The jump itself is static, so it also works from the listener
 * panel that Subscribe registers. A count-down runs as a routine that lives as long as its level
 * stays in m_countdownLevels.
 */
#include "pages/home/WorldSelectPanel.h"

#include <charconv>
#include <string_view>

#include "content/LevelDataUpdater.h"
#include "engine/runtime/Clock.h"
#include "engine/assets/Texture2D.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Physics.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UISprite.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ResourceCache.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "persistence/EncodeConfig.h"
#include "render/MidgroundManager.h"
#include "render/materials/MaterialManager.h"
#include "render/textures/WorldTextureLoader.h"
#include "run/GameManager.h"
#include "run/GameMusicPlayer.h"
#include "run/LevelLauncher.h"
#include "run/MenuController.h"
#include "run/MenuViewOptions.h"
#include "run/RunExternals.h"
#include "run/SceneSwitcher.h"
#include "ui/framework/DownLoadViewModule.h"
#include "ui/framework/TopViewModule.h"
#include "framework/UIHelper.h"
#include "pages/home/LoginViewModule.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

namespace {

using State = UnlockDataModule::eLockState;

// Wraps the payload in an EventMessage and dispatches it. The receiver unpacks it by type, as
// HandleEvent does with PayloadAs<int32_t>, so changing an argument's type here means changing the
// listeners too.
template <class T>
void Post(LocalMessageType id, T&& payload) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id, std::forward<T>(payload)));
}

// May return null when the module is not registered, so the callers test the result before using
// it.
LoginDataModule* Login() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<LoginDataModule>("LoginDataModule");
}

// A missing login module counts as "not a base level". In EnterSelectedWorld, where the flag check
// then fails as well, the tap falls through to the last branches.
bool IsBaseLevel(int32_t level) {
    const LoginDataModule* login = Login();
    return login != nullptr && login->IsBaseLevel(level);
}

bool IsLevelFlagSet(int32_t level) {
    const LoginDataModule* login = Login();
    return login != nullptr && login->IsLevelFlagSet(level);
}

// Without a material manager the game counts as not being in file mode, so no file check and no
// download window come up.
bool IsFileMode() {
    const MaterialManager* materials = MaterialManager::m_materialManager();
    return materials != nullptr && materials->IsReadQtx();
}

// End of a level's temporary unlock in clock ticks; 0 means there is none. The whole text has to
// be one number: "500" gives 500, while "", "500x" or a value too large for 64 bits gives 0.
int64_t RewardEndTicks(int32_t level) {
    const std::string text = EncodeConfig::GetConfigUnecode(
        std::string(EncodeConfig::NameOf(EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_)) + std::to_string(level), "0");
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    return error == std::errc() && end == text.data() + text.size() ? ticks : 0;
}

WorldNode* PoolNodeOfLevel(int32_t level) {
    ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    return pool == nullptr ? nullptr : pool->FindWorld(level);
}

// Returns the named control and adds a box collider if it has none, because the click listeners
// and the collider switches below depend on one. The name must exist among the mapped children:
// the object is used without a null test.
engine::GameObject* Control(const UIHelper::NameMap& names, const char* name) {
    engine::GameObject* go = names.Get(name);
    if (go->GetComponent<engine::BoxCollider>() == nullptr) {
        go->AddComponent<engine::BoxCollider>();
    }
    return go;
}

void EnableCollider(engine::GameObject* go, bool enabled) {
    if (go == nullptr) {
        return;
    }
    if (auto* collider = TransformUtils::Component<engine::BoxCollider>(go)) {
        collider->SetEnabled(enabled);
    }
}

// Switches only the sprites, so the object itself stays active and keeps its other components
// running.
void EnableSprites(engine::GameObject* go, bool enabled) {
    if (go == nullptr) {
        return;
    }
    for (engine::UISprite* sprite : go->GetComponents<engine::UISprite>()) {
        sprite->SetEnabled(enabled);
    }
}

// Payload for the CC_REFRESH_LOGINKEY posts in this panel. Pages count from 1.
ViewOpenOptions PageWithoutAnimation(int32_t page) {
    return ViewOpenOptions(page, false, 0.3f, false);
}

}  // namespace

// --- the static listener: the launcher's way in when no home screen is built --------------

void WorldSelectPanel::HandleEvent(const EventMessage& message) {
    // The listener may be handed other messages too; only this one carries a level number to jump
    // to.
    if (message.id != static_cast<int32_t>(LocalMessageType::CC_REFRESH_COMEONWORLD)) {
        return;
    }
    const LoginViewModule* home = LoginViewModule::Find();
    if (home != nullptr && home->worldSelectPanel() != nullptr) {
        return;  // the home screen's own panel jumps
    }
    LoadLevelAndEnter(message.PayloadAs<int32_t>());
}

void WorldSelectPanel::Subscribe() {
    // The listener has to outlive its registration, since the dispatcher is given its address; a
    // function-local static lasts until the program ends.
    static WorldSelectPanel panel;
    EventDispatcher& events = Singleton<EventDispatcher>::GetInstance();
    // Removing before adding keeps a single registration however often Subscribe is called. With
    // two, one message would start the jump twice.
    events.RemoveListener(LocalMessageType::CC_REFRESH_COMEONWORLD, &panel);
    events.AddListener(LocalMessageType::CC_REFRESH_COMEONWORLD, &panel);
}

// The jump without a home panel: there are no cards to destroy and no colliders to switch off, and
// unlike JumpToWorldScene it leaves the stored last level as it was.
void WorldSelectPanel::LoadLevelAndEnter(int32_t level) {
    Post(LocalMessageType::CC_REFRESH_TABNAME, TabNames::Home);
    lastEnteredLevel = level;
    EnterWithLoadingBar(level);
}

void WorldSelectPanel::EnterWithLoadingBar(int32_t level) {
    MusicPlayer::mInstance().Stop();
    // The view is opened before GetView asks for it. The callback captures only the level number
    // and calls a static method, so it stays valid even if the panel is destroyed while the bar
    // runs.
    RunExternals::OpenView("TopViewModule");
    if (auto* cover = Singleton<ViewModuleManager>::GetInstance().GetView<TopViewModule>("TopViewModule")) {
        cover->ShowLoadingBar(true, level, [level] { OnJumpLoadingFinished(level); });
    }
    GameMusicPlayer::init()->loadGameMusic(level);
}

void WorldSelectPanel::OnJumpLoadingFinished(int32_t level) {
    MidgroundManager::TryClear();
    // The world number is set before the scene switch, so that the main scene starts with the new
    // level already chosen.
    GameManager::SetWorldNum(level, true);
    if (const auto& recharge = MenuController::services.CheckBallsHaveRecharged) {
        recharge();
    }
    MaterialManager::EndLerping(level);
    if (SceneSwitcher* switcher = SceneSwitcher::Find()) {
        switcher->SwitchToSceneMain();
    }
    // This method runs inside the loading cover's own callback. Closing the views is therefore
    // left to a routine that waits for the end of the frame, instead of closing the cover while it
    // is still calling.
    RoutineSlots::StartRoutine(RoutinePurpose::REFRESH_PASTLEVELVIEWMODULE, CloseHomeAfterJump());
    GameLog::Log("Jump Scene ！！");
}

engine::Routine WorldSelectPanel::CloseHomeAfterJump() {
    co_await engine::WaitForEndOfFrame{};
    RunExternals::CloseView("LoginViewModule");
    RunExternals::CloseView("TopViewModule");
    // Frees the slot for the next jump. It stays the last step, because nothing should depend on
    // running after the routine has stopped itself.
    RoutineSlots::StopRoutine(RoutinePurpose::REFRESH_PASTLEVELVIEWMODULE);
}

// --- the home screen's panel ----------------------------------------------------------------

// Each binding replaces whatever listener the control had.
WorldSelectPanel::WorldSelectPanel(LoginViewModule& home, engine::GameObject* moveRoot, engine::GameObject* fixedRoot)
    : m_home(&home), m_moveRoot(moveRoot), m_fixedRoot(fixedRoot) {
    // The controls are found by name below fixedRoot, so renaming a child in the template breaks
    // the binding here. The handlers hold a plain pointer to this panel, so the controls must not
    // fire after it is gone.
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(fixedRoot);
    m_rightButton = names.Get("RightButton");
    m_leftButton = names.Get("LeftButton");
    m_rightButtonBg = names.Get("RightButtonBg");
    m_leftButtonBg = names.Get("LeftButtonBg");
    m_rightButtonCollider = Control(names, "RightButtonCollider");
    m_leftButtonCollider = Control(names, "LeftButtonCollider");
    m_levelButton = Control(names, "LevelButton");
    m_backToStartButton = Control(names, "backToStartBtn");
    m_levelListPanel = names.Get("LevelListPanel");
    m_closeButton = Control(names, "CloseButton");
    engine::UIEventListener::Get(m_rightButtonCollider.Get())->onClick = [this](engine::GameObject*) {
        OnClickRightButton();
    };
    engine::UIEventListener::Get(m_leftButtonCollider.Get())->onClick = [this](engine::GameObject*) {
        OnClickLeftButton();
    };
    // These three handlers work together: a press or release clears the drag flags, the first drag
    // event after it may turn the page, and a plain click plays the level.
    engine::UIEventListener* level = engine::UIEventListener::Get(m_levelButton.Get());
    level->onClick = [this](engine::GameObject*) { OnClickLevel(); };
    level->onDrag = [this](engine::GameObject*, engine::Vector2 delta) { OnDragLevel(delta); };
    level->onPress = [this](engine::GameObject*, bool pressed) { OnPressLevel(pressed); };
    engine::UIEventListener::Get(m_backToStartButton.Get())->onClick = [this](engine::GameObject*) {
        OnClickBackToStart();
    };
    engine::UIEventListener::Get(m_closeButton.Get())->onClick = [this](engine::GameObject*) { OnClickBack(); };
    m_isLastPage = false;
}

WorldSelectPanel::~WorldSelectPanel() {
    // A running CountdownTick uses this panel's members, so it has to be stopped before they go. A
    // panel without a home screen has none to stop, since showing a count-down goes through
    // m_home.
    if (m_home != nullptr) {
        StopCountdowns();
    }
}

void WorldSelectPanel::SetRightColliderEnabled(bool enabled) { EnableCollider(m_rightButtonCollider.Get(), enabled); }
void WorldSelectPanel::SetLeftColliderEnabled(bool enabled) { EnableCollider(m_leftButtonCollider.Get(), enabled); }
void WorldSelectPanel::SetLevelButtonColliderEnabled(bool enabled) { EnableCollider(m_levelButton.Get(), enabled); }
void WorldSelectPanel::SetBackToStartColliderEnabled(bool enabled) {
    EnableCollider(m_backToStartButton.Get(), enabled);
}

// Hides the arrow and its background only. The tap area is a separate object, so a hidden arrow
// still takes taps until SetRightColliderEnabled(false) is called.
void WorldSelectPanel::SetRightArrowVisible(bool visible) {
    EnableSprites(m_rightButton.Get(), visible);
    EnableSprites(m_rightButtonBg.Get(), visible);
}

void WorldSelectPanel::SetLeftArrowVisible(bool visible) {
    EnableSprites(m_leftButton.Get(), visible);
    EnableSprites(m_leftButtonBg.Get(), visible);
}

void WorldSelectPanel::SetLevelListPanelActive(bool active) { UIHelper::SetActive(m_levelListPanel.Get(), active); }
void WorldSelectPanel::SetCloseButtonActive(bool active) { UIHelper::SetActive(m_closeButton.Get(), active); }
void WorldSelectPanel::SetBackToStartActive(bool active) { UIHelper::SetActive(m_backToStartButton.Get(), active); }

void WorldSelectPanel::Close() {
    Singleton<LevelDataUpdater>::GetInstance().StopAllLoads();
    ResourceCache::ReleaseUnused();
}

void WorldSelectPanel::OnLanguageChange() {
    for (const auto& [page, level] : m_home->PageLevels()) {
        // RefreshNodeName skips levels below 11, so those cards keep the name they have.
        RefreshNodeName(m_home->NodeAtPage(page));
    }
}

// --- play routing -----------------------------------------------------------------------------

void WorldSelectPanel::EnterSelectedWorld(int32_t) {
    // The argument is ignored: the card on the current page decides which level is played.
    WorldNode* node = m_home->NodeAtPage(m_home->CurrentPage());
    if (node == nullptr) {
        return;
    }
    const int32_t level = node->m_levelNumber;
    // Base levels need neither the flag nor a file check, so they are played at once.
    if (IsBaseLevel(level)) {
        PlayWorldNode(node);
        return;
    }
    if (IsLevelFlagSet(level)) {
        // The result may come later, so the callback looks up the current card again instead of
        // holding on to this node.
        if (IsFileMode() && LevelLauncher::services.CheckLevelFiles) {
            LevelLauncher::services.CheckLevelFiles(level, [this](bool ok) { OnLevelFilesChecked(ok); });
            return;
        }
        PlayWorldNode(node);
        return;
    }
    if (IsFileMode()) {
        // The window shows its progress at once and starts the level's download.
        RunExternals::OpenView("DownLoadViewModule");
        DownLoadViewModule::SetWindowActive(WindowState::LOAD);
        DownLoadViewModule::OnClickLoadButton();
        return;
    }
    // Outside file mode this tap only sets the flag and posts a refresh of the current page. The
    // level starts on a later tap, which finds the flag set.
    if (LoginDataModule* login = Login()) {
        login->SetLevelFlag(level, 1);
    }
    Post(LocalMessageType::CC_REFRESH_LOGINKEY, PageWithoutAnimation(m_home->CurrentPage()));
}

void WorldSelectPanel::OnLevelFilesChecked(bool ok) {
    if (ok) {
        PlayWorldNode(m_home->NodeAtPage(m_home->CurrentPage()));
    } else {
        RunExternals::OpenView("DownLoadViewModule");
        DownLoadViewModule::SetWindowActive(WindowState::FILEDAMAGE);
    }
}

void WorldSelectPanel::PlayWorldNode(WorldNode* node) {
    if (node == nullptr) {
        return;
    }
    // The card is put in its PERFECT state first, which also refreshes its name, colours and music
    // corner.
    SetNodeWindowState(node, WorldNodeScript::WindowState::PERFECT);
    LevelLauncher::EnterLevel(node->m_levelNumber);
}

void WorldSelectPanel::PlayCurrentLevel() {
    const int32_t level = m_home->GetCurrentLevelNumber();
    LevelLauncher::StartLevel(level);
    // The mark is written only once per level, which spares a store write on later plays.
    if (!HasEnteredLevel(level)) {
        MarkLevelEntered(level);
    }
}

void WorldSelectPanel::JumpToWorldScene(int32_t worldNum) {
    // The cards go first and the list items next, so their textures are not held while the level
    // loads. The colliders are switched off before the loading bar starts, so no further tap can
    // reach the panel's controls during the jump.
    m_home->DestroyWorldCards();
    if (ClearLevelListItems) {
        ClearLevelListItems();  // no list card nor its texture lives through the run
    }
    Post(LocalMessageType::CC_REFRESH_TABNAME, TabNames::Home);
    m_home->SetCollidersEnabled(false);
    SetLastComeInLevel(worldNum);
    lastEnteredLevel = worldNum;
    EnterWithLoadingBar(worldNum);
}

// --- arrows, drags and back -------------------------------------------------------------------

void WorldSelectPanel::OnClickRightButton() {
    // On the last page the right arrow wraps to page 1. The wrap does not count as a forward turn,
    // so no day is recorded for it.
    if (m_isLastPage) {
        Post(LocalMessageType::CC_REFRESH_LOGINKEY, PageWithoutAnimation(1));
        return;
    }
    GameLog::Log("----------> OnClickRightButton");
    m_home->MoveToNextPage(0.3f);
    RecordForwardTurnDay();
}

void WorldSelectPanel::RecordForwardTurnDay() {
    constexpr std::string_view kKey = "key_vostrel_games_chooselevel";
    const std::string today = engine::Clock::Now().ToString("yyyy-MM-dd");
    // Writes at most once a day: the second turn on 2024-05-01 finds "2024-05-01" already stored
    // and leaves it alone.
    if (engine::PlayerPrefs::GetString(kKey, "") != today) {
        engine::PlayerPrefs::SetString(kKey, today);
    }
}

void WorldSelectPanel::OnClickLeftButton() {
    GameLog::Log("----------> OnClickLeftButton");
    TurnBackOnFirstPage();
}

// The wrap posts page N, the count of visible levels, itself: the level number N is not the
// last page's level in general.
void WorldSelectPanel::TurnBackOnFirstPage() {
    if (m_home->CurrentPage() != 1) {
        m_home->MoveToPreviousPage(0.3f);
        return;
    }
    // The list is read anew at each wrap, because the number of visible levels can change. With 12
    // visible levels the left turn on page 1 goes to page 12; with none, nothing is posted.
    m_visibleLevels = LoginDataModule::GetVisibleLevelNumbers(false);
    const auto last = static_cast<int32_t>(m_visibleLevels.size());
    if (last >= 1) {
        Post(LocalMessageType::CC_REFRESH_LOGINKEY, PageWithoutAnimation(last));
    }
}

void WorldSelectPanel::OnPressLevel(bool) {
    // The pressed flag is ignored, so press and release both reset the drag and the next one
    // starts fresh.
    m_dragHandled = false;
    m_dragToPrevious = false;
    m_dragToNext = false;
}

void WorldSelectPanel::OnDragLevel(engine::Vector2 delta) {
    if (m_home->GetSelectType() != SelectType::DefaultIn || m_dragHandled) {
        return;
    }
    // The first drag event of a press decides. A delta.x of 3 turns back, -3 turns forward and 0.3
    // does nothing, and in each case later events wait for the next press.
    if (delta.x > 0.5f) {
        m_dragToPrevious = true;
        TurnPageByDrag();
    } else if (delta.x < -0.5f) {
        m_dragToNext = true;
        TurnPageByDrag();
    }
    // Set after the turn, not before, because TurnPageByDrag clears this flag on its way out.
    // Without it, each further drag event of the same gesture would turn another page.
    m_dragHandled = true;
}

void WorldSelectPanel::TurnPageByDrag() {
    if (m_dragToNext) {
        // Past the last page a drag leads to the level list, unlike the right arrow, which wraps
        // to page 1. The current page is posted as the selection before the tab changes, so the
        // list already has it when it is shown.
        if (m_isLastPage) {
            Post(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY, m_home->CurrentPage());
            Post(LocalMessageType::CC_REFRESH_TABNAME, TabNames::LevelList);
        } else {
            m_home->MoveToNextPage(0.3f);
            RecordForwardTurnDay();
        }
        GameLog::Log("----------> OnDragLevel - RightButton");
    }
    if (m_dragToPrevious) {
        GameLog::Log("----------> OnClickLeftButton");
        TurnBackOnFirstPage();
        GameLog::Log("----------> OnDragLevel - LeftButton");
    }
    m_dragHandled = false;
    m_dragToPrevious = false;
    m_dragToNext = false;
}

void WorldSelectPanel::OnClickBack() {
    // The entry type is read before the post below resets it to DefaultIn; read afterwards, a
    // panel entered from the list could return to the wrong tab.
    const SelectType entry = m_home->GetSelectType();
    Post(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::DefaultIn);
    Post(LocalMessageType::CC_REFRESH_TABNAME, entry == SelectType::ListIn ? TabNames::LevelList : TabNames::LevelSet);
}

void WorldSelectPanel::OnClickBackToStart() {
    // Goes to the level list whatever way the panel was entered, unlike OnClickBack.
    Post(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::DefaultIn);
    Post(LocalMessageType::CC_REFRESH_TABNAME, TabNames::LevelList);
}

// --- card state -------------------------------------------------------------------------------

void WorldSelectPanel::RefreshLockState(int32_t level) {
    GameLog::Log("_keylevelNumber = " + std::to_string(level));
    WorldNodeScript* card = LoginViewModule::CardOf(PoolNodeOfLevel(level));
    // Without a card in the pool neither the padlock nor any count-down is touched.
    if (card == nullptr) {
        return;
    }
    const State state = UnlockDataModule::GetLockState(level);
    GameLog::Log("state = " + std::to_string(static_cast<int32_t>(state)) + "_keylevelNumber = " + std::to_string(level));
    if (state == State::REWARD_TEMPORARY_UNLOCK) {
        // A temporary unlock with no readable end time shows no count-down, since there is nothing
        // to count towards.
        if (RewardEndTicks(level) != 0) {
            card->setCountDownActive(true);
            ShowCountdown(level);
            // One chain per level, however often the cards are refreshed.
            if (m_countdownLevels.insert(level).second) {
                RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_MENU_COUNT_DOWN, CountdownTick(level));
            }
        } else {
            card->setCountDownActive(false);
            StopCountdowns();
        }
        return;
    }
    // Only LOCK touches the padlock here; the other states leave it as it is.
    if (state == State::LOCK) {
        card->SetLockActive(true);
    }
    card->setCountDownActive(false);
    StopCountdowns();
}

// Ends the count-down of every level, not just one, as they share the set and the routine purpose.
// Emptying the set makes a resumed CountdownTick leave its loop, and lets a later RefreshLockState
// insert the level and start a new chain.
void WorldSelectPanel::StopCountdowns() {
    m_countdownLevels.clear();
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_MENU_COUNT_DOWN);
}

engine::Routine WorldSelectPanel::CountdownTick(int32_t level) {
    // The wait comes first because RefreshLockState has just written the label. The set is tested
    // again after each refresh, since that refresh may have ended the count-down.
    while (m_countdownLevels.contains(level)) {
        co_await engine::WaitForSeconds(1.0f);
        RefreshCountdownLabel(level);
    }
}

// Hours are shown without days, as the card has always shown them.
std::string WorldSelectPanel::CountdownText(int64_t ticksLeft) {
    // With 1 hour, 2 minutes and 5 seconds left the text is "1:02:05"; with 1 day and 2 hours left
    // it is "2:00:00".
    const engine::TimeSpan left(ticksLeft);
    auto two = [](int value) { return std::string(value < 10 ? "0" : "").append(std::to_string(value)); };
    return std::to_string(left.Hours()) + ":" + two(left.Minutes()) + ":" + two(left.Seconds());
}

int64_t WorldSelectPanel::ShowCountdown(int32_t level) {
    // The stored end and the clock must use the same ticks. The time left is returned even when no
    // card is shown, and is negative once the end has passed.
    const int64_t left = RewardEndTicks(level) - engine::Clock::Now().Ticks();
    const int32_t page = m_home->GetNodeIndexOfLevel(level);
    if (WorldNodeScript* card = LoginViewModule::CardOf(m_home->NodeAtPage(page))) {
        card->SetCountDownText(CountdownText(left));
    }
    return left;
}

// Near the end the lock state is read again. The lock refresh itself only shows the label:
// in the last second the unlock still runs, and reading the state from there would recurse.
void WorldSelectPanel::RefreshCountdownLabel(int32_t level) {
    // With 5.4 seconds left only the label changes; with 0.4 left, or after the end, the state is
    // read too. While it is still temporary the chain goes on and asks again a second later; once
    // it changes, RefreshLockState removes the count-down.
    if (engine::TimeSpan(ShowCountdown(level)).TotalSeconds() <= 1.0) {
        RefreshLockState(level);
    }
}

void WorldSelectPanel::SetWindowStateOfLevel(int32_t level, WorldNodeScript::WindowState state) {
    // A level that is on no page is ignored, and the search ends at the first page that shows it.
    for (const auto& [page, pageLevel] : m_home->PageLevels()) {
        if (pageLevel == level) {
            SetNodeWindowState(m_home->NodeAtPage(page), state);
            return;
        }
    }
}

void WorldSelectPanel::SetNodeWindowState(WorldNode* node, WorldNodeScript::WindowState state) {
    WorldNodeScript* card = LoginViewModule::CardOf(node);
    if (card == nullptr) {
        return;
    }
    card->SetWindowActive(state);
    RefreshNodeName(node);
    // Only these two states choose name colours; in the others the card keeps the colours it had.
    if (state == WorldNodeScript::WindowState::PERFECT) {
        ApplyNodeNameColor(node, true);
        RefreshNodeMusicInfo(node);
    } else if (state == WorldNodeScript::WindowState::DAFAULE) {
        ApplyNodeNameColor(node, false);
    }
}

void WorldSelectPanel::RefreshNodeName(WorldNode* node) {
    WorldNodeScript* card = LoginViewModule::CardOf(node);
    // Levels below 11 keep their present name; the rest take theirs from the node's language
    // entry, so calling this again after a language change is enough to update them.
    if (card == nullptr || node->m_levelNumber < 11) {
        return;
    }
    card->SetLevelName(Singleton<LanguageManager>::GetInstance().GetText(node->m_skinFonts.m_levelNameLanguageID),
                       node->m_skinFonts.m_levelNameFontSize);
}

void WorldSelectPanel::ApplyNodeNameColor(WorldNode* node, bool enabled) {
    WorldNodeScript* card = LoginViewModule::CardOf(node);
    if (card == nullptr) {
        return;
    }
    const SkinColors& colors = node->m_skinColors;
    if (enabled) {
        card->SetLevelNameColor(colors.m_levelName, colors.m_levelNameEffect);
    } else {
        card->SetLevelNameColor(colors.m_levelNameDisabled, colors.m_levelNameEffectDisabled);
    }
}

void WorldSelectPanel::RefreshNodeMusicInfo(WorldNode* node) {
    WorldNodeScript* card = LoginViewModule::CardOf(node);
    if (card == nullptr) {
        return;
    }
    const int32_t level = node->m_levelNumber;
    // Previewing a level's own music takes three things: it is not a base level, its flag is set
    // and its music asset exists. The tests run in that order, so the asset lookup is skipped when
    // either of the first two fails.
    const bool tryMusic = !IsBaseLevel(level) && IsLevelFlagSet(level) && GameMusicPlayer::init()->ifAssetMusicExists(level);
    LevelListEntry entry;
    const bool recommended = LoginDataModule::TryGetRecommendEntry(level, entry);
    card->UpdateUITransform(
        tryMusic ? WorldNodeScript::TryMusicType::Try : WorldNodeScript::TryMusicType::NotTry,
        recommended ? WorldNodeScript::RecommendYoutubeType::Recommend : WorldNodeScript::RecommendYoutubeType::NotRecommend);
    // A card for level 25 plays index 25 when its own music can be tried, and index 1 otherwise.
    card->musicPlayIndex = tryMusic ? level : 1;
}

void WorldSelectPanel::LoadCardTexture(WorldNodeScript* card) {
    if (card == nullptr) {
        return;
    }
    constexpr std::string_view kDefaultWorld = "Base/Texture/default_world";
    // A card whose level number is still 0, its initial value, gets the default picture directly;
    // for real levels the same path is passed along to the loader.
    card->SetTexture(card->levelNumber >= 1 ? WorldTextureLoader::GetWorldTexture(card->levelNumber, kDefaultWorld)
                                            : ResourceCache::Load<engine::Texture2D>(kDefaultWorld));
}

void WorldSelectPanel::ReleaseCardTextures(WorldNodeScript* card) {
    if (card == nullptr) {
        return;
    }
    // Mirrors LoadCardTexture: only level numbers from 1 up went through the world texture loader,
    // so only those are released there.
    if (card->levelNumber >= 1) {
        WorldTextureLoader::ReleaseWorldTextures(card->levelNumber);
    }
    ResourceCache::ReleaseUnused();
}

// --- stored values ----------------------------------------------------------------------------

int32_t WorldSelectPanel::GetLastComeInLevel() {
    // -1 means that no level has been entered yet.
    return engine::PlayerPrefs::GetInt("Last_Come_In_Level", -1);
}

void WorldSelectPanel::SetLastComeInLevel(int32_t level) {
    // The old value is moved along before it is overwritten. With 12 stored, entering 15 leaves 12
    // as the last but one and 15 as the last; in the other order both would be 15.
    engine::PlayerPrefs::SetInt("Last_Last_Come_In_Level", engine::PlayerPrefs::GetInt("Last_Come_In_Level", -1));
    engine::PlayerPrefs::SetInt("Last_Come_In_Level", level);
}

void WorldSelectPanel::MarkLevelEntered(int32_t level) {
    // One key per level: level 15 is stored under "HAS_ENTER_15".
    engine::PlayerPrefs::SetInt("HAS_ENTER_" + std::to_string(level), 1);
}

bool WorldSelectPanel::HasEnteredLevel(int32_t level) {
    const std::string key = "HAS_ENTER_" + std::to_string(level);
    // Only a stored 1 counts as entered; a missing key or another value does not.
    return engine::PlayerPrefs::HasKey(key) && engine::PlayerPrefs::GetInt(key, 0) == 1;
}

}  // namespace game
