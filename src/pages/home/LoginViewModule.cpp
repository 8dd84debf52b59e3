/*
 * Runs the home page as one sliding strip: page 0 is the start page, and each visible level gets a
 * page to its right. Requests arrive mainly as dispatcher events, which HandleEvent turns into
 * page moves, tab changes or rebuilds. A move passes through MoveToPage, BeginPageMove, the change
 * of the strip's position and FinishPageMove. A small set of world cards is shared by the pages
 * and dealt out again around the page reached. OnCreate has to succeed first, since it makes the
 * two panels, the page tween and the page slots that the moves rely on.
 */
#include "pages/home/LoginViewModule.h"

#include <algorithm>
#include <utility>

#include "content/LevelDataUpdater.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ResourceCache.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/LevelInfo.h"
#include "level/LevelSetDataModule.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "level/WorldProgressStore.h"
#include "persistence/EncodeConfig.h"
#include "persistence/UserSettings.h"
#include "run/GameMusicPlayer.h"
#include "run/GameManager.h"
#include "run/LevelLauncher.h"
#include "run/MenuController.h"
#include "render/materials/MaterialManager.h"
#include "framework/DataModuleManager.h"
#include "ui/framework/DialogViewModule.h"
#include "framework/UIHelper.h"
#include "meta/shop/ShoppingViewModule.h"
#include "pages/home/HomeScreenPanel.h"
#include "pages/home/WorldSelectPanel.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

namespace {

using LMT = LocalMessageType;

template <class T>
void Post(LMT id, T&& payload) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id, std::forward<T>(payload)));
}

void Post(LMT id) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id));
}

// Describes a jump, not a slide: the smooth and escape flags are both false, so MoveToPage places
// the strip at once and the 0.3 seconds goes unused.
ViewOpenOptions Page(int32_t page) {
    return ViewOpenOptions{page, false, 0.3f, false};
}

engine::Vector3 Negated(engine::Vector3 v) {
    return engine::Vector3{-v.x, -v.y, -v.z};
}

// Accepts null because the banner's tweens are optional. The reset comes first so that a tween
// which has already run plays again from its start.
void Restart(engine::UITweener* tween) {
    if (tween != nullptr) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// CloseHomeTabViews walks this list, so a tab view missing from it would stay open and keep
// hanging on the strip when the tabs are closed.
constexpr const char* kTabViews[] = {"LevelListViewModule", "ShoppingViewModule", "SettingsViewModule",
                                     "LevelSetViewModule"};

}  // namespace

LoginViewModule::LoginViewModule() = default;
LoginViewModule::~LoginViewModule() = default;

// The ids are registered from kEvents, so a new case in HandleEvent needs its id in that list too.
void LoginViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    for (int32_t id : kEvents) {
        dispatcher.AddListener(id, this);
    }
}

LoginViewModule* LoginViewModule::Find() {
    return Singleton<ViewModuleManager>::GetInstance().GetView<LoginViewModule>("LoginViewModule");
}

ViewPool* LoginViewModule::Pool() const {
    return Singleton<ViewModuleManager>::GetInstance().GetViewPool();
}

// Null is an ordinary answer here: the cards are shared, so a page far from the current one has a
// node but no card. Callers must test the result.
WorldNodeScript* LoginViewModule::CardOf(const WorldNode* node) {
    if (node == nullptr || !node->m_node) {
        return nullptr;
    }
    return TransformUtils::Component<WorldNodeScript>(node->m_node);
}

// --- the view's life --------------------------------------------------------------------------

engine::GameObject* LoginViewModule::OnCreate() {
    // Without the login object nothing is built and both panels stay null; OnOpen, OnClose and
    // OnLanguageChange test for that.
    ViewPool* pool = Pool();
    if (pool == nullptr || !pool->m_login) {
        return nullptr;
    }
    m_root = pool->m_login;
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
    m_moveStrip = names.Get("Move");
    m_worldsGrid = names.Get("Worlds");
    m_moreGames = names.Get("MoreGames");
    m_background = names.Get("loginBackGround");
    // The start page and the selector's moving part ride on the strip; its fixed part stays.
    if (pool->m_logoForMove) {
        pool->m_logoForMove->transform()->SetParent(m_moveStrip->transform(), false);
    }
    if (pool->m_selectLevelForMove) {
        pool->m_selectLevelForMove->transform()->SetParent(m_moveStrip->transform(), false);
    }
    // The start page carries the bottom tab bar: shown with it, moved with it.
    if (pool->m_tab && pool->m_logoForMove) {
        pool->m_tab->transform()->SetParent(pool->m_logoForMove->transform(), false);
        pool->m_tab->transform()->SetLocalPosition(engine::Vector3{});
    }
    if (pool->m_selectLevelForDontMove) {
        pool->m_selectLevelForDontMove->transform()->SetParent(m_root->transform(), false);
        pool->m_selectLevelForDontMove->transform()->SetLocalPosition(engine::Vector3{});
    }
    m_homePanel = std::make_unique<HomeScreenPanel>(pool->m_logoForMove.Get(), pool->m_tab.Get());
    // The selector has to exist before BuildWorldPages runs below: RefreshWorldCards returns at
    // once without it, which would leave the new cards unfilled.
    m_worldSelectPanel = std::make_unique<WorldSelectPanel>(*this, pool->m_selectLevelForMove.Get(),
                                                            pool->m_selectLevelForDontMove.Get());
    // The banner's parts are treated as optional: each tween is looked up only when its object was
    // found, and Restart accepts the null that is left otherwise.
    m_activityBack = names.Find("ActivityBack");
    m_activityLogo = names.Find("ActivityLogoTexture");
    m_activityPlayButton = names.Find("ActivityPlayBtn");
    m_snowEffect = names.Find("Effect_snow");
    m_snowEffect1 = names.Find("Effect_snow1");
    if (m_activityLogo) {
        m_activityLogoTween = TransformUtils::Component<engine::TweenPosition>(m_activityLogo);
    }
    if (m_activityPlayButton) {
        m_activityPlayAlphaTween = TransformUtils::Component<engine::TweenAlpha>(m_activityPlayButton);
        m_activityPlayScaleTween = TransformUtils::Component<engine::TweenScale>(m_activityPlayButton);
    }
    // The strip needs a tween for smooth moves. One added here starts disabled, so it cannot move
    // the strip before MoveToPage has given it its end points.
    m_pageTween = m_moveStrip->GetComponent<engine::TweenPosition>();
    if (!m_pageTween) {
        m_pageTween = m_moveStrip->AddComponent<engine::TweenPosition>();
        m_pageTween->SetEnabled(false);
    }
    // False asks for the list of the default mode, the same one RebuildWorldPages fetches under
    // DefaultIn. The order of this list becomes the order of the pages.
    m_visibleLevels = LoginDataModule::GetVisibleLevelNumbers(false);
    BuildWorldPages(m_visibleLevels);
    return m_root.Get();
}

void LoginViewModule::OnOpen() {
    s_homeOpened = true;
    DialogYesViewModule::OnHomePageOpened();  // the notices that waited for the home page
    if (!m_homePanel) {
        return;  // no page object in the scene: nothing to show
    }
    OnLanguageChange();
    RestoreWindowStates();
    RefreshWorldCards();
    m_homePanel->Open();
    m_worldSelectPanel->Open();
    if (LevelSetDataModule::GetOpenType() == ELevelSetOpenType::First &&
        m_selectType == SelectType::LevelSetIn) {
        LevelSetDataModule::SetOpenType(ELevelSetOpenType::CanEnable);
    }
    // Only one branch is taken, in this order of rank: a return to the level set, a level asked
    // for earlier, the world page that was open, the start page. When the level set wins,
    // m_levelToShow is not consumed and stays for a later opening.
    if (LevelSetDataModule::GetOpenType() == ELevelSetOpenType::LastComeIn) {
        Post(LMT::CC_REFRESH_TABNAME, TabNames::LevelSet);
    } else if (m_levelToShow != -1) {
        // Taking the level out of m_levelToShow resets it to -1, so the request is served once and
        // the next opening does not repeat it.
        const int32_t level = std::exchange(m_levelToShow, -1);
        if (services.LevelTableCol4 && services.LevelTableCol4(level) == 2) {
            if (services.JumpToLevel) {
                services.JumpToLevel(std::to_string(level));
            }
        } else {
            // A level that has no page gives 0 here, so the request then ends on the start page.
            m_currentPage = GetNodeIndexOfLevel(level);
            Post(LMT::CC_REFRESH_LOGINKEY, Page(m_currentPage));
        }
    } else if (m_currentPage != 0) {
        // The page is found again by level, not by its old index, because a rebuilt list can move
        // a level: level 8 is page 2 in the list {5, 8, 9} but page 1 in {8, 9}.
        m_currentPage = GetNodeIndexOfLevel(GameManager::WorldNum());
        Post(LMT::CC_REFRESH_LOGINKEY, Page(m_currentPage));
    } else {
        Post(LMT::CC_REFRESH_LOGINKEY, Page(0));
    }
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_ENABLE_LOGINVIEW_COLLIDER, EnableCollidersLater());
    if (services.InsideDownload) {
        services.InsideDownload(false);
    }
    // This comes after the page choice above, so level 36 is asked for last. The flag keeps later
    // openings of this object from asking again.
    if (services.IsNewUser && services.IsNewUser() && !m_newUserLevelShown) {
        LevelLauncher::ShowLevelOnHome(36);
        m_newUserLevelShown = true;
    }
}

void LoginViewModule::OnClose() {
    if (m_homePanel) {
        m_homePanel->Close();
    }
    if (m_worldSelectPanel) {
        m_worldSelectPanel->Close();
    }
    SaveWindowStates();
    // The service hears true whenever the home page closes and false when OnOpen has run through,
    // so the two calls have to stay paired.
    if (services.InsideDownload) {
        services.InsideDownload(true);
    }
}

void LoginViewModule::OnLanguageChange() {
    if (m_homePanel) {
        m_homePanel->OnLanguageChange();
    }
    if (m_worldSelectPanel) {
        m_worldSelectPanel->OnLanguageChange();
    }
    RefreshActivityBanner();
}

// --- events -----------------------------------------------------------------------------------

void LoginViewModule::HandleEvent(const EventMessage& message) {
    switch (static_cast<LMT>(message.id)) {
    case LMT::CC_REFRESH_LANGUAGE:
        OnLanguageChange();
        break;
    case LMT::CC_REFRESH_LOGINKEY: {
        const auto options = message.PayloadAs<ViewOpenOptions>();
        MoveToPage(options.key, options.isSmooth, options.duration, options.isEsc);
        break;
    }
    case LMT::CC_REFRESH_COMEONWORLD:
        if (m_worldSelectPanel) {
            m_worldSelectPanel->JumpToWorldScene(message.PayloadAs<int32_t>());
        }
        break;
    case LMT::CC_PROP_REFRESH:
        // Numbers up to and including 2000 have no effect here. HomeScreenPanel's kUnlockProduct,
        // 2004, is one that passes, and the start page is then left with its play button only. An
        // event without a payload is ignored, since there would be no number to read.
        if (m_homePanel && message.HasPayload() && message.PayloadAs<int32_t>() > 2000) {
            m_homePanel->ShowPlayButtonOnly();
        }
        break;
    case LMT::CC_UNLOCK_LEVEL:
        if (m_worldSelectPanel) {
            m_worldSelectPanel->PlayCurrentLevel();
        }
        break;
    case LMT::CC_REFRESH_LOADWORLDSBYLEVELNUMBER:
        RebuildWorldPages();
        break;
    case LMT::CC_REFRESH_SHOW_ACTIVITY_PAGE:
        RefreshActivityBanner();
        break;
    case LMT::CC_REFRESH_HIDE_ACTIVITY_PAGE:
        HideActivityBanner();
        break;
    case LMT::CC_REFRESHSHOWWORLDNODE_STATE:
        if (m_worldSelectPanel) {
            const auto state = message.PayloadAs<WorldNodeStateData>();
            m_worldSelectPanel->SetWindowStateOfLevel(state.m_levelNumber, state.m_state);
        }
        break;
    case LMT::CC_COMEIN_LEVEL:
        if (m_worldSelectPanel) {
            m_worldSelectPanel->JumpToWorld(message.PayloadAs<int32_t>());
        }
        break;
    case LMT::CC_LEVELLIST_FIRSTCLICK:
        if (m_worldSelectPanel) {
            m_worldSelectPanel->SetLevelListRedPoint(false);
        }
        if (m_homePanel) {
            m_homePanel->SetLevelListRedPoint(false);
        }
        break;
    case LMT::CC_LOGO_ONCLICK:
        if (m_worldSelectPanel) {
            m_worldSelectPanel->OnEnterWorldPages();
        }
        break;
    case LMT::CC_LOGINVIEW_REFRESH_SELECTTYPE:
        // Stored before the rebuild is posted, because RebuildWorldPages reads m_selectType to
        // choose which list of levels to fetch.
        m_selectType = message.PayloadAs<SelectType>();
        Post(LMT::CC_REFRESH_LOADWORLDSBYLEVELNUMBER);
        break;
    case LMT::CC_LOGINVIEW_REFRESH_SELECTKEY:
        m_lastTabFlag = message.PayloadAs<int32_t>();
        break;
    case LMT::CC_REFRESH_TABNAME:
        ShowTab(message.PayloadAs<TabNames>());
        break;
    case LMT::CC_REFRESH_OPENTABFORVIEWMODULE:
        if (message.HasPayload()) {
            OpenViewOnHome(message.PayloadAs<std::string>());
        }
        break;
    case LMT::CC_REFRESH_TABCLOSEWINDOWS:
        CloseHomeTabViews();
        break;
    case LMT::CC_REFRESH_TIME:
        if (m_homePanel) {
            m_homePanel->RefreshShopRedPoint();
        }
        break;
    default:
        break;
    }
}

// The tabs belong to the start page, so a tab asked for from a world page, say page 3, first posts
// a jump to page 0 and is then selected. Home only changes the selection and posts no move from
// here. Other values of the enum are ignored.
void LoginViewModule::ShowTab(TabNames tab) {
    if (!m_homePanel) {
        return;
    }
    switch (tab) {
    case TabNames::Home:
        m_homePanel->SelectTab(TabNames::Home);
        break;
    case TabNames::LevelList:
    case TabNames::Shopping:
    case TabNames::Setting:
    case TabNames::LevelSet:
        if (m_currentPage != 0) {
            Post(LMT::CC_REFRESH_LOGINKEY, Page(0));
        }
        m_homePanel->SelectTab(tab);
        break;
    default:
        break;
    }
}

void LoginViewModule::OpenViewOnHome(const std::string& name) {
    if (name.empty()) {
        return;
    }
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    // Looking the name up as a shop gives null for the other views, so the flag reaches the shop
    // alone. It is set before OpenView so that the shop can read it while it opens.
    if (auto* shop = views.GetView<ShoppingViewModule>(name)) {
        shop->isTabMode = true;  // the shop lays itself out as a tab; it clears the flag on close
    }
    views.OpenView(name);
    // The start page's panel depth is the base for the opened view; 0 stands in when the page or
    // its panel is missing.
    int32_t base = 0;
    ViewPool* pool = Pool();
    if (pool != nullptr && pool->m_logoForMove) {
        if (auto* panel = TransformUtils::Component<engine::UIPanel>(pool->m_logoForMove)) {
            base = panel->depth();
        }
    }
    if (auto* view = views.GetView<IViewModule>(name)) {
        views.ApplyDepth(*view, base);
    }
    // Hung on the strip, the view travels with the start page during a page move.
    // CloseHomeTabViews later puts it back under the view root.
    if (engine::GameObject* object = views.GetViewObject(name); object != nullptr && m_moveStrip) {
        object->transform()->SetParent(m_moveStrip->transform(), false);
    }
}

void LoginViewModule::CloseHomeTabViews() {
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    for (const char* name : kTabViews) {
        if (views.IsViewOpen(name)) {
            views.CloseView(name);
        }
        // This runs for views that are already closed as well, so an object left on the strip by
        // an earlier closing also returns to the root.
        engine::GameObject* object = views.GetViewObject(name);
        if (object != nullptr && views.GetRoot() != nullptr) {
            object->transform()->SetParent(views.GetRoot()->transform(), false);
        }
    }
}

// --- world pages ------------------------------------------------------------------------------

void LoginViewModule::RebuildWorldPages() {
    if (!m_root) {
        return;
    }
    // Running level loads are stopped first, as the pages and cards are about to be replaced. The
    // window states are read next, while the cards that hold them still exist; BuildWorldPages
    // destroys those cards.
    Singleton<LevelDataUpdater>::GetInstance().StopLevelLoads();
    SaveWindowStates();
    const bool listMode = m_selectType == SelectType::ListIn || m_selectType == SelectType::LevelSetIn;
    m_visibleLevels = LoginDataModule::GetVisibleLevelNumbers(listMode);
    BuildWorldPages(m_visibleLevels);
    RestoreWindowStates();
    RefreshWorldCards();
}

// The page map holds level numbers only; the nodes themselves live in the view pool. Page 0, a
// page beyond the list and a level the pool does not know all give null, and GetLevelNumberAtPage
// turns that null into level 0.
WorldNode* LoginViewModule::NodeAtPage(int32_t page) const {
    const auto found = m_worldNodes.find(page);
    ViewPool* pool = Pool();
    if (page < 1 || found == m_worldNodes.end() || pool == nullptr) {
        return nullptr;
    }
    return pool->FindWorld(found->second);
}

// A search through the pages, since the map runs from page to level. With the levels {5, 8, 9},
// level 9 gives 3 and level 7 gives 0. As 0 is also the start page, callers that deal with cards
// read it as "no page". A level whose node is missing from the pool counts as not found.
int32_t LoginViewModule::GetNodeIndexOfLevel(int32_t level) const {
    for (const auto& [page, pageLevel] : m_worldNodes) {
        if (pageLevel == level && NodeAtPage(page) != nullptr) {
            return page;
        }
    }
    return 0;
}

int32_t LoginViewModule::GetLevelNumberAtPage(int32_t page) const {
    const WorldNode* node = NodeAtPage(page);
    return node == nullptr ? 0 : node->m_levelNumber;
}

void LoginViewModule::BuildWorldPages(const std::vector<int32_t>& levels) {
    // The old pages are cleaned up before the maps are cleared, because NodeAtPage needs
    // m_worldNodes to find them. The nodes outlive the cards, so each link to a destroyed card is
    // reset to null here.
    for (const auto& [page, level] : m_worldNodes) {
        if (WorldNode* node = NodeAtPage(page); node != nullptr && node->m_node) {
            engine::DestroyImmediate(node->m_node.Get());
            node->m_node = nullptr;
        }
    }
    // This catches the cards that no node was holding, such as those kept hidden for lack of a
    // page.
    for (const auto& card : m_cards) {
        if (card) {
            engine::DestroyImmediate(card.Get());
        }
    }
    m_pageSlots.clear();
    m_worldNodes.clear();
    m_cards.clear();
    ViewPool* pool = Pool();
    // Page 0 takes the default position, the origin, and its object is the start page itself
    // instead of a world card.
    m_pageSlots[0] = PageSlot{pool != nullptr ? pool->m_logoForMove : engine::Ref<engine::GameObject>(), {}};
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto page = static_cast<int32_t>(i + 1);
        m_worldNodes[page] = levels[i];
        // Page numbers start at 1, so levels[0] is page 1 and lies one page width right of the
        // start page; page 3 lies three widths away.
        m_pageSlots[page] = PageSlot{{}, engine::Vector3{kPageWidth * static_cast<float>(page), 0.0f, 0.0f}};
    }
    AssignCardsAroundPage(1);
    // AssignCardsAroundPage has placed the world cards already; this pass also sets the start page
    // at the origin, which that method never touches.
    for (auto& [page, slot] : m_pageSlots) {
        if (slot.obj) {
            slot.obj->transform()->SetLocalPosition(slot.position);
        }
    }
}

// Deals the cards to the page and its neighbours. With 10 pages, page 1 gives {1, 2, 3}, page 5
// gives {4, 5, 6} and page 10 gives {8, 9, 10}. In a shorter list some of these numbers have no
// page; they become level 0, for which no node is found, so no card is handed out for them.
void LoginViewModule::AssignCardsAroundPage(int32_t page) {
    const int32_t count = PageCount();
    std::array<int32_t, kCardCount> window{};
    if (page < 2) {
        window = {1, 2, 3};
    } else if (page == count) {
        window = {count - 2, count - 1, count};
    } else {
        window = {page - 1, page, page + 1};
    }
    std::vector<int32_t> needed;
    for (int32_t p : window) {
        needed.push_back(GetLevelNumberAtPage(p));
    }
    std::vector<engine::GameObject*> free;
    // Destroyed cards are dropped first, as the loops below use each remaining entry without
    // testing it.
    std::erase_if(m_cards, [](const engine::Ref<engine::GameObject>& card) { return !card; });
    if (m_cards.size() < 3) {
        const auto made = ResourceCache::Load<engine::GameObjectTemplate>(kCardTemplate);
        for (int32_t i = 0; i < kCardCount; ++i) {
            // Without the template a bare object is used, and the script is added where it is
            // missing, so the code below can count on a WorldNodeScript on each card.
            engine::GameObject* card = made != nullptr ? made->Instantiate() : engine::GameObject::Create("worldNode");
            if (card->GetComponent<WorldNodeScript>() == nullptr) {
                card->AddComponent<WorldNodeScript>();
            }
            m_cards.emplace_back(card);
            free.push_back(card);
        }
    } else {
        for (const auto& object : m_cards) {
            WorldNodeScript* card = TransformUtils::Component<WorldNodeScript>(object);
            // A card whose level is still wanted stays as it is, which avoids loading its picture
            // again. Going from page 4 to page 5 changes the window from {3, 4, 5} to {4, 5, 6}:
            // the cards of 4 and 5 stay, and the card of page 3 becomes free for page 6. Removing
            // the level from needed keeps it from being dealt twice.
            const auto kept = std::find(needed.begin(), needed.end(), card->levelNumber);
            if (card->levelNumber != 0 && kept != needed.end()) {
                needed.erase(kept);
                continue;
            }
            // The old node is found through the card's level number, so the link is cut before
            // that number is set to 0.
            if (WorldNode* node = NodeAtPage(GetNodeIndexOfLevel(card->levelNumber))) {
                node->m_node = nullptr;
            }
            m_worldSelectPanel->ReleaseCardTextures(card);
            card->levelNumber = 0;
            free.push_back(object.Get());
        }
    }
    for (size_t i = 0; i < free.size() && i < needed.size(); ++i) {
        // The link is written on both sides: CardOf goes from the node to the card, and the next
        // deal goes from the card's level number back to its page.
        if (WorldNode* node = NodeAtPage(GetNodeIndexOfLevel(needed[i]))) {
            node->m_node = free[i];
            free[i]->GetComponent<WorldNodeScript>()->levelNumber = needed[i];
        }
    }
    RefreshWorldCards();
    for (const auto& object : m_cards) {
        // A card without a page is only hidden and stays in m_cards, ready for a later deal.
        const int32_t p = GetNodeIndexOfLevel(TransformUtils::Component<WorldNodeScript>(object)->levelNumber);
        if (p == 0) {
            UIHelper::SetActive(object.Get(), false);
            continue;
        }
        UIHelper::SetActive(object.Get(), true);
        if (m_worldsGrid) {
            object->transform()->SetParent(m_worldsGrid->transform(), false);
        }
        object->transform()->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
        PageSlot& slot = m_pageSlots[p];
        slot.obj = object;
        object->transform()->SetLocalPosition(slot.position);
    }
}

void LoginViewModule::RefreshWorldCards() {
    if (!m_worldSelectPanel) {
        return;
    }
    for (const auto& [page, level] : m_worldNodes) {
        WorldNode* node = NodeAtPage(page);
        m_worldSelectPanel->SetNodeWindowState(node, WorldNodeScript::WindowState::PERFECT);
        // All pages are visited, but only the few that hold a card at the moment are filled.
        if (WorldNodeScript* card = CardOf(node)) {
            FillCard(*card, *node, page);
        }
    }
}

void LoginViewModule::FillCard(WorldNodeScript& card, const WorldNode& node, int32_t page) {
    const int32_t level = node.m_levelNumber;
    LanguageManager& words = Singleton<LanguageManager>::GetInstance();
    card.SetLevelName(words.GetText(node.m_skinFonts.m_levelNameLanguageID), node.m_skinFonts.m_levelNameFontSize);
    card.setLockState(false);
    card.setFlag(node.m_skinColors.m_levelName, words.GetText(145));
    // The progress store counts levels from 0 while LevelInfo takes the level number itself: for
    // level 53 the best percent, gems and crowns are read at 52, the gem totals at 53. Mixing the
    // two would show a neighbour's result.
    card.SetScore(WorldProgressStore::GetBestPercent(level - 1));
    card.SetDiamond(std::to_string(WorldProgressStore::GetBestGems(level - 1)), std::to_string(LevelInfo::GetGemCount(level)));
    card.levelNumber = level;
    card.SetCrownNum(WorldProgressStore::GetCrowns(level - 1), LevelInfo::GetGemCountAlt(level));
    card.SetCrownColorByWorld(level);
    // The selector's method takes a node it may change. The cast is valid because
    // RefreshWorldCards passes a node it holds through a non-const pointer.
    m_worldSelectPanel->RefreshNodeMusicInfo(const_cast<WorldNode*>(&node));
    card.setRewardLevel(node.m_levelType == 1);
    card.gameObject()->SetName("worldNode" + std::to_string(level));
    LevelListEntry entry;
    if (LoginDataModule::TryGetRecommendEntry(level, entry)) {
        card.SetRecommendInfo(entry);
    }
    constexpr int32_t kChineseSimplified = 2;
    // The new mark is for level 53 alone and stays off when the language index is 2. The second
    // flag also needs a gem count above 0 from GetGemCountAlt.
    const bool newest = level == 53 && words.GetLanguageIndex() != kChineseSimplified;
    card.SetNewIconActive(newest, newest && LevelInfo::GetGemCountAlt(53) > 0);
    card.SetLevelPageLabel(page, PageCount());
    card.StopMusicAnim();
    m_worldSelectPanel->LoadCardTexture(&card);
    // The page number makes sense only in the default mode, so it is hidden in a list or a level
    // set.
    card.SetLevelPageLabelActive(m_selectType == SelectType::DefaultIn);
}

void LoginViewModule::SaveWindowStates() {
    m_savedWindowStates.clear();
    for (const auto& [page, level] : m_worldNodes) {
        // States are kept by level, not by page, because a rebuild can give a level another page.
        // Pages without a card leave no entry.
        if (WorldNodeScript* card = CardOf(NodeAtPage(page))) {
            m_savedWindowStates[level] = card->m_windowState;
        }
    }
}

void LoginViewModule::RestoreWindowStates() {
    if (!m_worldSelectPanel) {
        return;
    }
    for (const auto& [page, level] : m_worldNodes) {
        WorldNode* node = NodeAtPage(page);
        const auto saved = m_savedWindowStates.find(level);
        if (CardOf(node) != nullptr && saved != m_savedWindowStates.end()) {
            m_worldSelectPanel->SetNodeWindowState(node, saved->second);
        }
    }
    m_savedWindowStates.clear();
}

void LoginViewModule::DestroyWorldCards() {
    if (!m_worldSelectPanel) {
        return;
    }
    for (const auto& object : m_cards) {
        if (!object) {
            continue;
        }
        WorldNodeScript* card = TransformUtils::Component<WorldNodeScript>(object);
        // The textures are released and the picture is taken off the card before the object goes.
        // The node's link is reset as well, because the node stays in the pool after the card is
        // destroyed. With m_cards empty, the next AssignCardsAroundPage makes new cards.
        m_worldSelectPanel->ReleaseCardTextures(card);
        card->SetTexture(nullptr);
        if (WorldNode* node = NodeAtPage(GetNodeIndexOfLevel(card->levelNumber))) {
            node->m_node = nullptr;
        }
        engine::Destroy(object.Get());
    }
    m_cards.clear();
}

// This reaches the box colliders of both panels too, as their objects hang under the root. After
// enabling, the caller has to switch off those of the page not in view, as EnableCollidersLater
// does.
void LoginViewModule::SetCollidersEnabled(bool enabled) {
    if (!m_root) {
        return;
    }
    for (engine::BoxCollider* collider : m_root->GetComponentsInChildren<engine::BoxCollider>(true)) {
        collider->SetEnabled(enabled);
    }
}

// --- page moves -------------------------------------------------------------------------------

void LoginViewModule::MoveToPage(int32_t page, bool smooth, float duration, bool isEsc) {
    // The menu state is reported before the page is looked up, so it is sent even when the page
    // turns out to have no slot. Page 0 reports true, page 3 false.
    if (services.SetIsMenu) {
        services.SetIsMenu(page < 1);
    }
    // A page number without a slot is ignored, and m_currentPage keeps its value.
    const auto slot = m_pageSlots.find(page);
    if (slot == m_pageSlots.end() || !m_moveStrip) {
        return;
    }
    const int32_t previous = m_currentPage;
    // The strip moves against the page: to bring page 3, at three page widths, into view, the
    // strip goes to minus three widths.
    const engine::Vector3 target = Negated(slot->second.position);
    if (smooth) {
        BeginPageMove(previous, page, true, isEsc);
        engine::TweenPosition* tween = m_pageTween.Get();
        // Read after BeginPageMove, because a move back by escape shifts the strip there and the
        // slide has to start from the new place.
        tween->from = m_moveStrip->transform()->localPosition();
        tween->to = target;
        tween->delay = 0.1f;
        tween->duration = duration;
        // Both page numbers are captured by value, as m_currentPage already holds the new page
        // when the slide ends.
        tween->SetOnFinished([this, previous, page] { FinishPageMove(previous, page); });
        tween->ResetToBeginning();
        tween->PlayForward();
    } else {
        // A slide still running is stopped first; otherwise it would go on pulling the strip away
        // from the place set here.
        m_pageTween->SetEnabled(false);
        BeginPageMove(previous, page, false, isEsc);
        m_moveStrip->transform()->SetLocalPosition(target);
        FinishPageMove(previous, page);
    }
    // Written last, so that BeginPageMove can still read the page being left from m_currentPage.
    m_currentPage = page;
}

// --- the menu's colours on a page move ------------------------------------------------------

std::vector<LoginViewModule::ColourStep> LoginViewModule::BeginColourSteps(int32_t from, int32_t to, int32_t fromLevel,
                                                                          int32_t toLevel, bool fromOk, bool toOk,
                                                                          int32_t fallback) {
    using K = ColourStep::Kind;
    // Toward the start page toLevel is 0. Leaving page 3 with level 12, its flag set, gives a
    // background step for 0 and a blend from 12 to 0; with the flag unset the blend starts from
    // the fallback level instead.
    if (to == 0) {
        if (from <= 1) {
            return {{K::Background, toLevel}, {K::StartLerp, toLevel, toLevel}, {K::Background, toLevel},
                    {K::StartLerp, fromLevel, toLevel}};
        }
        return {{K::Background, toLevel}, {K::StartLerp, fromOk ? fromLevel : fallback, toLevel}};
    }
    // From the start page, page 1 uses its own level whatever its flag says. Further pages blend
    // to the fallback when their flag is unset: with level 20 unset and fallback 7, the blend runs
    // from 1 to 7, while the background step still names 20.
    if (from <= 0) {
        if (to == 1) {
            return {{K::Background, toLevel}, {K::StartLerp, fromLevel, toLevel}};
        }
        return {{K::Background, toLevel}, {K::StartLerp, fromLevel, toOk ? toLevel : fallback}};
    }
    // Between two world pages the fallback stands in for whichever level has no flag. If both
    // flags are unset and the pages differ, no step is returned and the colours stay as they are.
    if (toOk) {
        return {{K::Background, toLevel}, {K::StartLerp, fromOk ? fromLevel : fallback, toLevel}};
    }
    if (fromOk) {
        return {{K::Background, fallback}, {K::StartLerp, fromLevel, fallback}};
    }
    if (from == to) {
        return {{K::Background, fallback}, {K::StartLerp, 0, fallback}};
    }
    return {};
}

std::vector<LoginViewModule::ColourStep> LoginViewModule::FinishColourSteps(int32_t from, int32_t to, int32_t fromLevel,
                                                                           int32_t toLevel, bool fromOk, bool toOk,
                                                                           int32_t fallback) {
    using K = ColourStep::Kind;
    // Closes the blends that BeginColourSteps started, with the same choice between level and
    // fallback. Moves between the start page and page 1 return no end step in either direction.
    if (to < 0) {
        return {};
    }
    if (to == 0) {
        if (from <= 0) {
            return {{K::EndLerp, toLevel, toLevel}};
        }
        if (from == 1) {
            return {};
        }
        return {{K::EndLerp, fromOk ? fromLevel : fallback, toLevel}};
    }
    if (from <= 0) {
        if (to == 1) {
            return {};
        }
        return {{K::EndLerp, fromLevel, toOk ? toLevel : fallback}};
    }
    if (toOk) {
        return {{K::EndLerp, fromOk ? fromLevel : fallback, toLevel}};
    }
    if (fromOk) {
        return {{K::EndLerp, fromLevel, fallback}};
    }
    if (from == to) {
        return {{K::EndLerp, fromLevel, fallback}};
    }
    return {};
}

std::vector<LoginViewModule::ColourStep> LoginViewModule::ColourStepsOfMove(int32_t from, int32_t to, bool finish) const {
    // The start page has no level of its own: as the origin it counts as level 1, as the goal it
    // stays 0. A move from page 0 to a page holding level 8 therefore works with 1 and 8.
    const int32_t fromLevel = from == 0 ? 1 : GetLevelNumberAtPage(from);
    const int32_t toLevel = GetLevelNumberAtPage(to);
    const LoginDataModule* login = Singleton<DataModuleManager>::GetInstance().GetModule<LoginDataModule>("LoginDataModule");
    // Without the data module both flags read as unset, which leads to the fallback colours on
    // most paths.
    const auto ok = [login](int32_t level) { return login != nullptr && login->IsLevelFlagSet(level); };
    return finish ? FinishColourSteps(from, to, fromLevel, toLevel, ok(fromLevel), ok(toLevel), m_fallbackLevel)
                  : BeginColourSteps(from, to, fromLevel, toLevel, ok(fromLevel), ok(toLevel), m_fallbackLevel);
}

// The background takes a level's starting overlay colour and alpha; the blends run on the menu
// controller, when the menu state has one.
void LoginViewModule::ApplyColourSteps(const std::vector<ColourStep>& steps) {
    // There may be no menu controller; the blend steps are then skipped, while the background is
    // still coloured.
    MenuController* menu = MenuController::Current();
    for (const ColourStep& step : steps) {
        switch (step.kind) {
        case ColourStep::Kind::Background:
            if (auto* sprite = TransformUtils::Component<engine::UIWidget>(m_background)) {
                // The start page arrives here as level 0 and borrows the overlay of level 1.
                const int32_t level = std::max(step.a, 1);
                engine::Color colour = MaterialManager::GetStartingGuiOverlayColor(level);
                colour.a = MaterialManager::GetStartingGuiOverlayAlpha(level);
                sprite->SetColor(colour);
            }
            break;
        case ColourStep::Kind::StartLerp:
            if (menu != nullptr) {
                menu->StartLerp(step.a, step.b, 0.0f);
            }
            break;
        case ColourStep::Kind::EndLerp:
            if (menu != nullptr) {
                menu->EndLerp(step.a, step.b);
            }
            break;
        }
    }
}

// Prepares both panels before the strip moves, and needs both to exist. The selector's colliders
// go off in either direction, and the start page's go off when the goal is a world page;
// FinishPageMove turns on those of the page reached, so taps during a slide do not start another
// action through them.
void LoginViewModule::BeginPageMove(int32_t from, int32_t to, bool smooth, bool isEsc) {
    WorldSelectPanel& selector = *m_worldSelectPanel;
    if (m_selectType == SelectType::DefaultIn) {
        selector.SetLeftArrowVisible(true);
        selector.SetLevelListPanelActive(true);
        selector.SetCloseButtonActive(false);
        selector.SetBackToStartActive(true);
    }
    if (to != 0) {
        m_homePanel->SetCollidersEnabled(false);
    } else {
        LoginDataModule::LoadRecommendList();
        m_homePanel->SetVisible(true);
        selector.SetLeftColliderEnabled(false);
        selector.SetLevelButtonColliderEnabled(false);
        selector.SetRightColliderEnabled(false);
        selector.SetBackToStartColliderEnabled(false);
        selector.SetExtraColliderEnabled(false);
        if (isEsc) {
            // The card in view is put beside the start page before the strip slides back.
            m_moveStrip->transform()->SetLocalPosition(Negated(m_pageSlots[1].position));
            WorldNodeScript* first = CardOf(NodeAtPage(1));
            WorldNodeScript* shown = CardOf(NodeAtPage(from));
            // The two cards trade places. Leaving page 5, its card goes to page 1's slot and page
            // 1's card, if there is one, to slot 5, so the slide covers one page width instead of
            // five. FinishPageMove then deals the cards around page 1, which puts them back in
            // their own slots.
            if (first != nullptr && from >= 1) {
                first->transform()->SetLocalPosition(m_pageSlots[from].position);
            }
            if (shown != nullptr) {
                shown->transform()->SetLocalPosition(m_pageSlots[1].position);
            }
        }
        ViewPool* pool = Pool();
        if (pool != nullptr && pool->m_selectLevelForDontMove && pool->m_selectLevelForMove) {
            // The fixed part normally stays still under the root. Here it joins the moving part at
            // page 1's position, so that it slides out of view together with the world pages.
            engine::Transform* fixed = pool->m_selectLevelForDontMove->transform();
            fixed->SetParent(pool->m_selectLevelForMove->transform(), false);
            fixed->SetLocalPosition(m_pageSlots[1].position);
        }
    }
    ApplyColourSteps(ColourStepsOfMove(from, to, false));
    selector.m_isLastPage = to == PageCount();
    // With 10 pages the right arrow is switched on for pages 1 to 9; for the last page and the
    // start page this method leaves it as it is.
    if (to >= 1 && to <= PageCount() - 1) {
        selector.SetRightArrowVisible(true);
    }
    if (to != 0) {
        selector.SetLeftColliderEnabled(false);
        selector.SetLevelButtonColliderEnabled(false);
        selector.SetRightColliderEnabled(false);
        selector.SetBackToStartColliderEnabled(false);
        selector.SetExtraColliderEnabled(false);
        // A jump hides the start page at once. A slide leaves it visible, because it is still seen
        // moving away.
        if (from != to && !smooth && m_currentPage <= 0) {
            m_homePanel->SetVisible(false);
        }
    }
}

void LoginViewModule::FinishPageMove(int32_t from, int32_t to) {
    WorldSelectPanel& selector = *m_worldSelectPanel;
    ApplyColourSteps(ColourStepsOfMove(from, to, true));
    RefreshActivityBanner();
    if (to != 0) {
        const int32_t toLevel = GetLevelNumberAtPage(to);
        // The cards are dealt only now that the strip has arrived, so none changes its level in
        // the middle of a slide.
        AssignCardsAroundPage(to);
        selector.RefreshLockState(toLevel);
        selector.SetLevelButtonColliderEnabled(true);
        selector.SetLeftColliderEnabled(true);
        selector.SetRightColliderEnabled(true);
        selector.SetBackToStartColliderEnabled(true);
        selector.SetExtraColliderEnabled(true);
        ViewPool* pool = Pool();
        if (pool != nullptr && pool->m_selectLevelForDontMove && m_root) {
            // Undoes what BeginPageMove did on the way to the start page: back under the root, at
            // the origin, the fixed part stays in place while the strip moves.
            pool->m_selectLevelForDontMove->transform()->SetParent(m_root->transform(), false);
            pool->m_selectLevelForDontMove->transform()->SetLocalPosition(engine::Vector3{});
        }
        PlayMenuMusicForLevel(toLevel);
    } else {
        PlayMenuMusicForLevel(53);
        m_homePanel->SetCollidersEnabled(true);
        AssignCardsAroundPage(1);
        if (from < 0 || from == 1) {
            return;
        }
    }
    // This has to follow the collider calls above: outside DefaultIn it switches the left, right
    // and back-to-start colliders off again.
    ApplySelectTypeToSelector();
}

// As a page move ends: the level's music on a world page, level 53's on the start page. The
// source may still hold the clip a level's entry stopped, which the menu music keeps without
// playing it, so that clip starts again.
void LoginViewModule::PlayPageMusic() const {
    PlayMenuMusicForLevel(m_currentPage != 0 ? GetCurrentLevelNumber() : 53);
    GameMusicPlayer* music = GameMusicPlayer::init();
    const engine::AudioSource* source = music->player.GetAudioSource();
    // The restart needs music switched on, an enabled player, silence at the moment and a clip to
    // play. Without the IsPlaying test, music that is already running would be set back to its
    // beginning.
    if (UserSettings::IsMusicOn() && music->isEnabled && !music->IsPlaying() && source != nullptr &&
        source->clip != nullptr) {
        music->player.RePlayMusic();
    }
}

void LoginViewModule::PlayMenuMusicForLevel(int32_t level) {
    GameMusicPlayer* music = GameMusicPlayer::init();
    if (UserSettings::IsMusicOn()) {
        music->PlaySceneMenuMusic(level, 0.0f);
    } else {
        // With music switched off the player is muted and no menu music is chosen.
        music->setMute(true);
    }
}

// The world pages of a list or a level set have no arrows, only a close button.
void LoginViewModule::ApplySelectTypeToSelector() {
    // DefaultIn needs nothing here, since BeginPageMove sets its arrows and buttons at the start
    // of each move.
    if (m_selectType == SelectType::DefaultIn) {
        return;
    }
    WorldSelectPanel& selector = *m_worldSelectPanel;
    selector.SetLeftArrowVisible(false);
    selector.SetLeftColliderEnabled(false);
    selector.SetRightArrowVisible(false);
    selector.SetRightColliderEnabled(false);
    selector.SetBackToStartActive(false);
    selector.SetBackToStartColliderEnabled(false);
    selector.SetLevelListPanelActive(false);
    selector.SetCloseButtonActive(true);
}

// Keeps taps away from the page for 0.6 seconds after it opens. The CC_REFRESH_MISUSE events
// bracket that time with false and true.
engine::Routine LoginViewModule::EnableCollidersLater() {
    Post(LMT::CC_REFRESH_MISUSE, false);
    SetCollidersEnabled(false);
    co_await engine::WaitForSeconds(0.6f);
    SetCollidersEnabled(true);
    // The page is read after the wait, so a move made meanwhile counts. All colliders have just
    // been enabled; now those of the part not in view go off again, the start page's on a world
    // page and the selector's on the start page.
    if (m_currentPage != 0) {
        m_homePanel->SetCollidersEnabled(false);
    } else {
        m_worldSelectPanel->SetLeftColliderEnabled(false);
        m_worldSelectPanel->SetLevelButtonColliderEnabled(false);
        m_worldSelectPanel->SetRightColliderEnabled(false);
        m_worldSelectPanel->SetBackToStartColliderEnabled(false);
        m_worldSelectPanel->SetExtraColliderEnabled(false);
    }
    ApplySelectTypeToSelector();
    Post(LMT::CC_REFRESH_MISUSE, true);
    // The routine stops its own slot, so this must remain its last statement.
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_ENABLE_LOGINVIEW_COLLIDER);
}

// --- activity banner and the start page's video -------------------------------------------------

void LoginViewModule::ShowMoreGamesWhenAllowed() {
    // This method only shows the button; hiding it is left to RefreshActivityBanner. An unset
    // service counts as not allowed.
    if (m_moreGames && services.MoreGamesAllowed && services.MoreGamesAllowed()) {
        UIHelper::SetActive(m_moreGames.Get(), true);
    }
}

void LoginViewModule::RefreshActivityBanner() {
    // An unset service counts as no activity, so the banner stays hidden by default.
    const bool enabled = services.ActivityEnable && services.ActivityEnable();
    if (enabled) {
        if (m_activityPlayButton) {
            if (auto* widget = TransformUtils::Component<engine::UIWidget>(m_activityPlayButton)) {
                widget->SetDepth(4);
            }
            UIHelper::SetActive(m_activityPlayButton.Get(), true);
            Restart(m_activityPlayAlphaTween.Get());
            Restart(m_activityPlayScaleTween.Get());
        }
        UIHelper::SetActive(m_activityBack.Get(), true);
        UIHelper::SetActive(m_activityLogo.Get(), true);
        Restart(m_activityLogoTween.Get());
        // The banner and the more-games button exclude each other: one is hidden where the other
        // is shown.
        if (m_moreGames && m_moreGames->activeInHierarchy()) {
            UIHelper::SetActive(m_moreGames.Get(), false);
        }
        UIHelper::SetActive(m_snowEffect.Get(), m_currentPage == 0);
        UIHelper::SetActive(m_snowEffect1.Get(), m_currentPage == 0);
        return;
    }
    // The play button is not deactivated when there is no activity; it is only lowered to depth
    // -1, and the branch above raises it to 4 again.
    if (m_activityPlayButton) {
        if (auto* widget = TransformUtils::Component<engine::UIWidget>(m_activityPlayButton)) {
            widget->SetDepth(-1);
        }
    }
    UIHelper::SetActive(m_activityBack.Get(), false);
    UIHelper::SetActive(m_activityLogo.Get(), false);
    ShowMoreGamesWhenAllowed();
    UIHelper::SetActive(m_snowEffect.Get(), false);
    UIHelper::SetActive(m_snowEffect1.Get(), false);
}

void LoginViewModule::HideActivityBanner() {
    // With the activity disabled there is nothing to do, because RefreshActivityBanner hides these
    // parts itself in that case.
    if (!(services.ActivityEnable && services.ActivityEnable())) {
        return;
    }
    UIHelper::SetActive(m_activityBack.Get(), false);
    UIHelper::SetActive(m_activityLogo.Get(), false);
    UIHelper::SetActive(m_snowEffect.Get(), false);
    UIHelper::SetActive(m_snowEffect1.Get(), false);
    ShowMoreGamesWhenAllowed();
}

void LoginViewModule::OnVideoRewarded(int32_t adScene) {
    constexpr int32_t kSceneLogoView = 26;
    if (adScene != kSceneLogoView) {
        return;
    }
    // The time is stored as UTC ticks in text form, under the key's name with "50" appended. Both
    // the time and the lock state are written before StartLevel, so they are in place when level
    // 50 begins.
    EncodeConfig::SetConfigUnecode(std::string(EncodeConfig::NameOf(EncodeConfig::Key::KEY_UNLOCK_TIME_Level_)) + "50",
                                   std::to_string(engine::Clock::UtcNow().Ticks()));
    UnlockDataModule::SetLockState(50, UnlockDataModule::eLockState::VIDEO_TEMPORARY_UNLOCK);
    LevelLauncher::StartLevel(50);
}

}  // namespace game
