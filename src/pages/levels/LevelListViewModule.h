#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"
#include "pages/levels/LevelListItem.h"

namespace engine {
class UICenterOnChild;
class UIScrollView;
class UISprite;
}  // namespace engine

namespace game {

class LevelListDataModule;
class UpdateDelegate;

// The home page's level-list tab: every level as one vertical list of cards. The list is
// virtual: only the card in the middle and its two neighbours are placed, taken from a pool of
// four card objects made once, each with its own picture texture, so scrolling creates nothing.
// When the list comes to rest the card nearest the middle is pulled there and glows.
class LevelListViewModule : public PageBase {
public:
    static constexpr const char* kItemTemplate = "Prefab/UI/LevelListItem";
    static constexpr int32_t kPoolSize = 4;
    static constexpr int32_t kItemSpacing = 500;
    static constexpr int32_t kWidthMargin = 20;
    static constexpr int32_t kHintLevel = 53;
    static constexpr float kLightRange = 0.6f;
    static constexpr float kLightAlphaMin = 0.0f;
    static constexpr float kLightAlphaMax = 1.0f;
    static constexpr engine::Vector3 kParked{10000.0f, 0.0f, 0.0f};

    LevelListViewModule();
    ~LevelListViewModule() override;
    std::string GetName() const override { return "LevelListViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 0 and 43
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLanguageChange();

    void ClearItems();  // every card object destroyed; the next open makes the pool again
    static void ClearItemsOfRegistered();  // the registered page's, when there is one

    void JumpToLevel(int32_t level);
    void JumpToIndex(int32_t index);
    void UpdateCentring();  // after every frame while open

    using Card = engine::Ref<LevelListItem>;
    const std::vector<Card>& ShownItems() const { return m_shownItems; }
    const std::vector<Card>& PooledItems() const { return m_pooledItems; }
    const std::vector<int32_t>& LevelIds() const { return m_levelIds; }
    engine::Vector3 ItemPosition(int32_t index) const;
    int32_t BackgroundWidth() const { return m_backgroundWidth; }
    int32_t BackgroundHeight() const { return m_backgroundHeight; }
    LevelListItem* NearestItem() const { return m_nearestItem.Get(); }
    int32_t RequestedLevel() const { return m_requestedLevel; }

private:
    void BindChildren();
    void LayoutBackground();
    void BuildItemPositions();
    void CentreOnStartLevel();
    void EnsureItemPool();
    Card TakePooledItem();
    void ShowItemAt(int32_t index);
    void RecycleItem(const Card& item);
    void RecycleAllItems();
    void RefreshWindow(const Card& centre);
    static void ReleasePictures(const LevelListItem& item);
    static void SetGlow(LevelListItem& item, float alpha);

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::UISprite> m_background;
    engine::Ref<engine::GameObject> m_itemGroup;
    engine::Ref<engine::GameObject> m_moreGamesList;
    engine::Ref<engine::GameObject> m_gameLogo;
    engine::Ref<engine::UICenterOnChild> m_centerOnChild;
    engine::Ref<engine::UIScrollView> m_scrollView;
    engine::Ref<UpdateDelegate> m_updateHook;
    LevelListDataModule* m_listData = nullptr;
    int32_t m_backgroundWidth = 720;
    int32_t m_backgroundHeight = 1280;
    std::vector<engine::Vector3> m_itemPositions;
    std::vector<Card> m_shownItems;  // weak: a card destroyed with its scene is skipped
    std::vector<Card> m_pooledItems;
    Card m_nearestItem;
    Card m_centredItem;
    float m_nearestDistance = std::numeric_limits<float>::max();
    engine::Vector3 m_scrollStartPosition;
    engine::Vector2 m_clipStartOffset;
    std::vector<int32_t> m_levelIds;
    int32_t m_requestedLevel = -1;
    bool m_showMoreGames = false;
    bool m_firstOpen = false;
};

}  // namespace game
