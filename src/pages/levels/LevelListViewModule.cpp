/*
 * Shows the level ids of LevelListDataModule as a vertical column of card places and keeps real
 * cards only around the middle one. OnCreate takes the root and its children, and OnOpen makes
 * sure the pool exists, rebuilds the layout, jumps to a start level and hooks UpdateCentring to
 * run after each frame. UpdateCentring finds the shown card nearest the panel's middle, and when
 * that card changes, RefreshWindow recycles cards that fell out of range and places the missing
 * ones. A card sits either in m_shownItems or parked in m_pooledItems, and an m_index of -1 marks
 * a parked one. OnClose parks the cards but keeps root and pool for the next open.
 */
#include "pages/levels/LevelListViewModule.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LoadRoutineManager.h"
#include "framework/LocalMessageType.h"
#include "framework/ResourceCache.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/LevelListDataModule.h"
#include "persistence/EncodeConfig.h"
#include "render/materials/MaterialManager.h"
#include "render/textures/WorldTextureLoader.h"
#include "ui/framework/NGUIMatchTool.h"
#include "framework/UIHelper.h"
#include "pages/home/LoginViewModule.h"
#include "pages/home/WorldSelectPanel.h"

namespace game {

namespace {

using LMT = LocalMessageType;

engine::Vector3 Minus(engine::Vector3 a, engine::Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Straight-line distance with z included. UpdateCentring feeds it world positions, so kLightRange
// is in world units too.
float Distance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = Minus(a, b);
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The level's node as the menu knows it (difficulty, name, skin), else one made from the list's.
WorldNode NodeOf(int32_t level, const WorldNodeInfo* info) {
    // The pool's node comes first because it carries more than the list's info, and the caller
    // gets its own copy of it.
    if (const ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool()) {
        if (const WorldNode* node = pool->FindWorld(level)) {
            return *node;
        }
    }
    // Without a pool node only the level number is certain. A null info leaves the other fields at
    // their defaults.
    WorldNode node;
    node.m_levelNumber = level;
    if (info != nullptr) {
        node.m_childLevelNumbers = info->m_childLevNums;
        node.m_levelType = static_cast<int32_t>(info->m_levelType);
        node.m_HideLanguage = info->m_HideLanguage;
    }
    return node;
}

}  // namespace

LevelListViewModule::LevelListViewModule() = default;
LevelListViewModule::~LevelListViewModule() = default;

void LevelListViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LMT::CC_REFRESH_LANGUAGE, this);
    dispatcher.AddListener(LMT::CC_REFRESH_LEVELLISTVIEWNUMBER, this);
}

void LevelListViewModule::HandleEvent(const EventMessage& message) {
    switch (static_cast<LMT>(message.id)) {
    case LMT::CC_REFRESH_LANGUAGE:
        OnLanguageChange();
        break;
    case LMT::CC_REFRESH_LEVELLISTVIEWNUMBER:
        // The level is only stored here, and the next CentreOnStartLevel uses it up. A message
        // without a payload, or with one that is not an int32_t, leaves an earlier request
        // standing.
        if (message.HasPayload() && message.payload.Is<int32_t>()) {
            m_requestedLevel = message.PayloadAs<int32_t>();
        }
        break;
    default:
        break;
    }
}

// The root is the scene's ready-made object, kept for the life of the game.
engine::GameObject* LevelListViewModule::OnCreate() {
    const ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    // Without the ready-made root there is no page. OnOpen and OnLanguageChange test m_root for
    // the same reason.
    if (pool == nullptr || !pool->m_LevelListViewModule) {
        return nullptr;
    }
    m_root = pool->m_LevelListViewModule;
    BindChildren();
    m_firstOpen = true;
    return m_root.Get();
}

void LevelListViewModule::BindChildren() {
    const auto& allowed = LoginViewModule::services.MoreGamesAllowed;
    m_showMoreGames = allowed && allowed();
    m_listData = Singleton<DataModuleManager>::GetInstance().GetModule<LevelListDataModule>("LevelListDataModule");
    if (m_listData != nullptr) {
        m_listData->Rebuild();
    }
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
    engine::GameObject* scroll = names.Get("Scroll View");
    m_scrollView = TransformUtils::Component<engine::UIScrollView>(scroll);
    m_updateHook = scroll->AddComponent<UpdateDelegate>();
    m_itemGroup = names.Get("LevelListGroup");
    m_moreGamesList = names.Get("MoreGamesLevelList");
    m_gameLogo = names.Get("GamelogoContainer");
    m_centerOnChild = TransformUtils::Component<engine::UICenterOnChild>(m_itemGroup);
    m_background = TransformUtils::Component<engine::UISprite>(names.Get("ScrollViewBackground"));
    // The ids must be read before the two layout calls: LayoutBackground takes its height from
    // their count, and BuildItemPositions makes one place for each id.
    m_levelIds = m_listData != nullptr ? m_listData->GetAllLevelIds() : std::vector<int32_t>{};
    LayoutBackground();
    BuildItemPositions();
    // The resting scroll position and clip offset are taken once, before any jump. JumpToIndex
    // works from them and not from the current values, so repeated jumps do not add up.
    m_scrollStartPosition = scroll->transform()->localPosition();
    if (engine::UIPanel* panel = m_scrollView ? m_scrollView->panel() : nullptr) {
        m_clipStartOffset = panel->clipOffset;
    }
    UIHelper::SetActive(m_gameLogo.Get(), !m_showMoreGames);
    UIHelper::SetActive(m_moreGamesList.Get(), m_showMoreGames);
}

void LevelListViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    // The pool comes before CentreOnStartLevel, which needs a pooled card to place.
    // OnLanguageChange in between brings ids and positions up to date, so the jump looks up its
    // index in the current list.
    EnsureItemPool();
    // The margins are set once for each OnCreate, since m_firstOpen is raised only there.
    if (m_firstOpen) {
        NGUIMatchTool::SetArrangement(m_scrollView.Get(), 0.0f, 0.0f, 0.0f, 80.0f);
        m_firstOpen = false;
    }
    OnLanguageChange();
    CentreOnStartLevel();
    if (m_centerOnChild) {
        m_centerOnChild->SetEnabled(true);
    }
    if (m_scrollView) {
        // Centring is switched off while the player drags, as it would pull against the finger. It
        // comes back when the view has stopped moving and then draws the nearest card to the
        // middle.
        m_scrollView->onDragStarted = [this] {
            if (m_centerOnChild) {
                m_centerOnChild->SetEnabled(false);
            }
        };
        m_scrollView->onStoppedMoving = [this] {
            if (m_centerOnChild) {
                m_centerOnChild->SetEnabled(true);
            }
        };
    }
    // The jump has placed a single card. This first pass finds it as the nearest one and adds its
    // neighbours at once, without waiting for the frame hook.
    UpdateCentring();
    if (m_updateHook) {
        m_updateHook->m_onAfterFrame = [this] { UpdateCentring(); };
    }
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_Show_Level_List, "1");
}

// Undoes what OnOpen hooked up, so neither the frame hook nor the scroll callbacks act on parked
// cards. Clearing both card references matters for the next open: m_centredItem is then empty, so
// the first UpdateCentring sees a change and fills the window.
void LevelListViewModule::OnClose() {
    RecycleAllItems();
    if (m_updateHook) {
        m_updateHook->m_onAfterFrame = nullptr;
    }
    if (m_scrollView) {
        m_scrollView->onDragStarted = nullptr;
        m_scrollView->onStoppedMoving = nullptr;
    }
    m_nearestItem.Reset();
    m_centredItem.Reset();
}

void LevelListViewModule::OnLanguageChange() {
    if (!m_root) {
        return;
    }
    m_levelIds = m_listData != nullptr ? m_listData->GetAllLevelIds() : std::vector<int32_t>{};
    LayoutBackground();
    BuildItemPositions();
}

// --- layout -----------------------------------------------------------------------------------

void LevelListViewModule::LayoutBackground() {
    // The sprite covers one view height plus one spacing for each further level, and y places its
    // middle so that its top meets the view's top. For a 720 by 1280 view and 10 levels the width
    // is 700, the height 1280 + 500 * 9 = 5780 and y is 640 - 2890 = -2250. The max keeps an empty
    // list from shrinking the height below one view.
    engine::UIPanel* panel = m_scrollView ? m_scrollView->panel() : nullptr;
    if (panel == nullptr || !m_background) {
        return;
    }
    const engine::Vector2 size = panel->GetViewSize();
    const int32_t count = static_cast<int32_t>(m_levelIds.size());
    m_backgroundWidth = static_cast<int32_t>(std::floor(size.x - static_cast<float>(kWidthMargin)));
    m_backgroundHeight = static_cast<int32_t>(std::floor(size.y)) + kItemSpacing * std::max(0, count - 1);
    m_background->SetDimensions(m_backgroundWidth, m_backgroundHeight);
    const float y = size.y * 0.5f - static_cast<float>(m_backgroundHeight) * 0.5f;
    m_background->transform()->SetPosition(m_scrollView->transform()->TransformPoint({0.0f, y, 1.0f}));
}

// Places run downwards from zero, so index 3 lies at y = -1500. The vector stays parallel to
// m_levelIds and must be rebuilt whenever the ids change.
void LevelListViewModule::BuildItemPositions() {
    m_itemPositions.clear();
    for (size_t i = 0; i < m_levelIds.size(); ++i) {
        m_itemPositions.push_back({0.0f, -static_cast<float>(kItemSpacing) * static_cast<float>(i), 0.0f});
    }
}

engine::Vector3 LevelListViewModule::ItemPosition(int32_t index) const {
    // An index outside the list gives the zero vector, which is also the place of the first card.
    if (index < 0 || static_cast<size_t>(index) >= m_itemPositions.size()) {
        return {};
    }
    return m_itemPositions[static_cast<size_t>(index)];
}

// --- the level to open at ---------------------------------------------------------------------

void LevelListViewModule::CentreOnStartLevel() {
    int32_t level = -1;
    // An explicit request wins over the hint and over the last visited level. It is cleared on
    // use, so it steers one open only.
    if (m_requestedLevel != -1) {
        level = m_requestedLevel;
        m_requestedLevel = -1;
    } else if (m_listData != nullptr && m_listData->CanShowListHint()) {
        // The hint jumps first and dispatches afterwards, so listeners find the hinted level's
        // card already placed.
        JumpToLevel(kHintLevel);
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LMT::CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL));
        return;
    } else {
        level = WorldSelectPanel::GetLastComeInLevel();
    }
    JumpToLevel(level);
}

void LevelListViewModule::JumpToLevel(int32_t level) {
    // A level that is not in the list falls back to the first card, so callers may pass a number
    // they have not checked.
    const auto found = std::find(m_levelIds.begin(), m_levelIds.end(), level);
    JumpToIndex(found == m_levelIds.end() ? 0 : static_cast<int32_t>(found - m_levelIds.begin()));
}

// The view moves against the card's place and the clip window moves with it, so the visible area
// stays put on the screen while the content shifts. For index 2 the place is y = -1000: the view
// goes to its start plus 1000 and the clip offset to its start minus 1000. Changing one without
// the other would cut off the wrong part.
void LevelListViewModule::JumpToIndex(int32_t index) {
    RecycleAllItems();
    if (m_levelIds.empty()) {
        return;  // nothing to show; the scroll view stays where it is
    }
    ShowItemAt(index);
    if (!m_scrollView) {
        return;
    }
    const engine::Vector3 position = ItemPosition(index);
    m_scrollView->transform()->SetLocalPosition(Minus(m_scrollStartPosition, position));
    if (engine::UIPanel* panel = m_scrollView->panel()) {
        panel->clipOffset = {m_clipStartOffset.x + position.x, m_clipStartOffset.y + position.y};
    }
    if (auto* spring = m_scrollView->gameObject()->GetComponent<engine::SpringPanel>()) {
        engine::DestroyImmediate(spring);  // a spring under way would undo the jump
    }
}

// --- cards ------------------------------------------------------------------------------------

LevelListViewModule::Card LevelListViewModule::TakePooledItem() {
    if (m_pooledItems.empty()) {
        return {};
    }
    // Cards leave at the front and come back at the back. After a jump from a filled window the
    // spare card is therefore used first, and UpdateCentring notices it as a new nearest card.
    Card card = m_pooledItems.front();
    m_pooledItems.erase(m_pooledItems.begin());
    m_shownItems.push_back(card);
    return card;
}

void LevelListViewModule::ShowItemAt(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_levelIds.size()) {
        return;
    }
    Card card = TakePooledItem();
    // Covers both an empty pool and a pooled card whose object has been destroyed.
    if (!card) {
        return;
    }
    card->transform()->SetLocalPosition(ItemPosition(index));
    // The card may still glow from its last place, so it starts dark until UpdateCentring measures
    // it.
    SetGlow(*card, 0.0f);
    // Index and count together tell ReleasePictures that this card is placed and that its mData is
    // in use.
    card->m_index = index;
    card->m_allCount = static_cast<int32_t>(m_levelIds.size());
    const int32_t level = m_levelIds[static_cast<size_t>(index)];
    card->SetData(NodeOf(level, m_listData != nullptr ? m_listData->GetWorldNode(level) : nullptr));
}

// Moves one card from shown to pooled. The reference passed in must not point into m_shownItems,
// because erasing shifts the elements there; RefreshWindow passes one from its own copy.
void LevelListViewModule::RecycleItem(const Card& item) {
    if (!item) {
        return;
    }
    item->m_index = -1;
    item->transform()->SetLocalPosition(kParked);
    m_pooledItems.push_back(item);
    std::erase(m_shownItems, item);
}

void LevelListViewModule::ReleasePictures(const LevelListItem& item) {
    // A parked card may still hold the mData of its last place, so the index decides and not the
    // data alone.
    if (item.m_index < 0 || item.m_index >= item.m_allCount || !item.mData) {
        return;
    }
    // Only downloaded pictures sit in the texture cache; built-in ones stay.
    WorldTextureLoader::ReleaseWorldTextures(item.mData->m_levelNumber);
}

// Parks the cards in its own loop, since RecycleItem would erase from the vector being walked.
// Pictures are released before m_index becomes -1, because ReleasePictures skips cards with that
// index. Destroyed cards are dropped and not pooled, so EnsureItemPool later counts too few and
// builds a new pool.
void LevelListViewModule::RecycleAllItems() {
    for (const Card& card : m_shownItems) {
        if (!card) {
            continue;
        }
        ReleasePictures(*card);
        card->m_index = -1;
        card->transform()->SetLocalPosition(kParked);
        m_pooledItems.push_back(card);
    }
    m_shownItems.clear();
    ResourceCache::ReleaseUnused();
}

void LevelListViewModule::RefreshWindow(const Card& centre) {
    if (!centre || centre->m_index < 0) {
        return;
    }
    const int32_t i = centre->m_index;
    const int32_t n = static_cast<int32_t>(m_levelIds.size());
    std::vector<int32_t> wanted;
    // The window is the centre and one neighbour on each side, cut at the ends. With 10 levels,
    // centre 5 wants 4, 5 and 6, centre 0 wants 0 and 1, and centre 9 wants 8 and 9.
    for (int32_t k = std::max(0, i - 1); k < std::min(n, i + 2); ++k) {
        wanted.push_back(k);
    }
    // Works on a copy because the loop and RecycleItem both change m_shownItems.
    const std::vector<Card> shown = m_shownItems;
    for (const Card& card : shown) {
        if (!card) {
            std::erase(m_shownItems, card);
            continue;
        }
        const auto kept = std::find(wanted.begin(), wanted.end(), card->m_index);
        // A card already at a wanted place stays untouched, and its index is struck off. Moving
        // from centre 5 to 6 keeps 5 and 6, parks 4 and leaves only 7 to be placed below.
        if (kept != wanted.end()) {
            wanted.erase(kept);
        } else {
            RecycleItem(card);
        }
    }
    // Placing comes after recycling: with four cards and up to three shown, a longer move needs
    // the cards just given back.
    for (int32_t index : wanted) {
        ShowItemAt(index);
    }
}

void LevelListViewModule::SetGlow(LevelListItem& item, float alpha) {
    if (item.m_bgLight) {
        if (auto* widget = TransformUtils::Component<engine::UIWidget>(item.m_bgLight)) {
            widget->SetAlpha(alpha);
        }
    }
}

void LevelListViewModule::UpdateCentring() {
    m_nearestDistance = std::numeric_limits<float>::max();
    engine::UIPanel* panel = m_scrollView ? m_scrollView->panel() : nullptr;
    if (panel != nullptr) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the panel in
        // world space.
        const auto corners = panel->worldCorners();
        const engine::Vector3 middle{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f,
                                     (corners[0].z + corners[2].z) * 0.5f};
        for (const Card& card : m_shownItems) {
            if (!card) {
                continue;
            }
            const float d = Distance(card->transform()->position(), middle);
            // The glow falls off linearly with distance. At 0.15 of the 0.6 range it is 1 - 0.25 =
            // 0.75, and from 0.6 outwards it is kLightAlphaMin.
            const float glow = d >= 0.0f && d < kLightRange
                                   ? kLightAlphaMin + (1.0f - d / kLightRange) * (kLightAlphaMax - kLightAlphaMin)
                                   : kLightAlphaMin;
            SetGlow(*card, glow);
            // On a tie the later card in m_shownItems wins.
            if (d <= m_nearestDistance) {
                m_nearestItem = card;
                m_nearestDistance = d;
            }
        }
    }
    // The window is rebuilt only when another card becomes nearest, not on every frame. It happens
    // after the loop because RefreshWindow changes the vector the loop walks.
    if (m_nearestItem != m_centredItem) {
        RefreshWindow(m_nearestItem);
        m_centredItem = m_nearestItem;
    }
}

// --- the pool ---------------------------------------------------------------------------------

void LevelListViewModule::EnsureItemPool() {
    // The references are weak, so cards that went away with a scene are not counted. Unless
    // exactly kPoolSize cards are alive, the rest are cleared and the whole pool is made anew.
    const auto alive = [](const std::vector<Card>& cards) {
        return std::count_if(cards.begin(), cards.end(), [](const Card& c) { return static_cast<bool>(c); });
    };
    if (alive(m_shownItems) + alive(m_pooledItems) == kPoolSize) {
        return;
    }
    ClearItems();
    const auto made = ResourceCache::Load<engine::GameObjectTemplate>(kItemTemplate);
    int32_t width = 256;
    int32_t height = 512;
    const MaterialManager* materials = MaterialManager::m_materialManager();
    // When content is read from files, all card textures take the size of the first show picture;
    // otherwise they are 256 by 512.
    if (materials != nullptr && materials->IsReadQtx() && MaterialManager::m_worldShowQtxPaths().Length() > 0) {
        const QtxPathData& first = MaterialManager::m_worldShowQtxPaths()[0].Value();
        width = first.m_width;
        height = first.m_height;
    }
    for (int32_t n = 1; n <= kPoolSize; ++n) {
        engine::GameObject* go = made != nullptr ? made->Instantiate() : engine::GameObject::Create("item");
        go->transform()->SetParent(m_itemGroup ? m_itemGroup->transform() : nullptr, false);
        go->transform()->SetLocalPosition(kParked);
        go->transform()->SetLocalScale({1.2f, 1.2f, 1.0f});
        go->SetName("item_" + std::to_string(n));
        LevelListItem* item = go->GetComponent<LevelListItem>();
        // Bind runs here only for a component added here, not for one that came with the template.
        if (item == nullptr) {
            item = go->AddComponent<LevelListItem>();
            item->Bind();
        }
        if (go->GetComponent<engine::UIDragScrollView>() == nullptr) {
            go->AddComponent<engine::UIDragScrollView>();  // a drag on a card moves the list
        }
        item->m_texture = std::make_shared<engine::Texture2D>(go->name + "_texture", width, height);
        m_pooledItems.emplace_back(item);
    }
}

// Takes the picture off each card before dropping the card's texture references, then destroys its
// object. Shown cards release their cached pictures while m_index is still valid. Emptying both
// lists makes the next EnsureItemPool build a new pool.
void LevelListViewModule::ClearItems() {
    for (const Card& card : m_shownItems) {
        if (!card) {
            continue;
        }
        ReleasePictures(*card);
        card->m_index = -1;
        card->SetLevelTexture(nullptr);
        card->m_texture.reset();
        card->m_defaultTexture.reset();
        engine::Destroy(card->gameObject());
    }
    for (const Card& card : m_pooledItems) {
        if (!card) {
            continue;
        }
        card->SetLevelTexture(nullptr);
        card->m_texture.reset();
        card->m_defaultTexture.reset();
        ReleasePictures(*card);
        engine::Destroy(card->gameObject());
    }
    m_shownItems.clear();
    m_pooledItems.clear();
    m_nearestItem.Reset();
    m_centredItem.Reset();
}

void LevelListViewModule::ClearItemsOfRegistered() {
    if (auto* page = Singleton<ViewModuleManager>::GetInstance().GetView<LevelListViewModule>("LevelListViewModule")) {
        page->ClearItems();
    }
}

}  // namespace game
