#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "run/MenuViewOptions.h"

namespace engine {
class BoxCollider;
class Texture2D;
}

namespace game {

class LevelLogoGridItem;

// Where the lottery page would be asked for.
enum class LotteryH5ShowType : int32_t { Logo = 1, OpenScreen = 2, GameSelectRole = 3, ResultView = 4, Main3DView = 5 };

// The start page of the home screen: the logo, three level cards and the bottom tab bar. It
// opens no tab view itself: it posts the events the home screen turns into view changes. It
// keeps the level-list, shop and activity red points and counts shop visits on following days.
class HomeScreenPanel {
public:
    struct TabButton {
        TabNames tab;
        int32_t textId;
        engine::Ref<engine::GameObject> icon;
        engine::Ref<engine::GameObject> label;
        engine::Ref<engine::GameObject> background;
    };
    // What the panel asks of the launcher; unset, each answers as a returning player's launcher.
    struct Services {
        std::function<bool()> IsNewUser;
        std::function<int32_t()> LevelCount;  // the configured level count; 0 means 48
        // The purchase manager's request for a product; it calls one of the two back. Unset:
        // neither is called.
        std::function<void(int32_t product, std::function<void()> bought, std::function<void()> failed)> PurchaseProduct;
        std::function<bool()> IsTowerTopReached;
    };
    static constexpr int32_t kUnlockProduct = 2004;
    static constexpr int32_t kUnlockLevel = 53;
    static constexpr float kTryPollSeconds = 5.0f;
    static inline Services services;
    static constexpr const char* kShopCountKey = "key_come_into_shopping_count";
    static constexpr const char* kShopTimeKey = "key_come_into_shopping_time";
    static constexpr engine::Color kUnselected{141.0f / 255.0f, 175.0f / 255.0f, 219.0f / 255.0f, 1.0f};

    HomeScreenPanel(engine::GameObject* logoForMove, engine::GameObject* tab);

    void Open();
    void Close();
    void OnLanguageChange();
    void SelectTab(TabNames tab);
    void SetCollidersEnabled(bool enabled);
    void SetVisible(bool visible);
    void ShowPlayButtonOnly();
    void SetLevelListRedPoint(bool shown);
    void RefreshShopRedPoint();
    void RefreshLevelCards();
    void ShowLotteryPage(LotteryH5ShowType) {}  // this system has no lottery page
    void SetPromotionIcon(std::shared_ptr<engine::Texture2D> icon, const std::string& redDot) {
        m_promotionIcon = std::move(icon);
        m_promotionRedDot = redDot;
    }

    void OnHomeBtnClick();
    void OnLevelListBtnClick();
    void OnShoppingBtnClick();
    void OnSettingBtnClick();
    void OnLevelSetBtnClick();
    void OnPlayBtnClick();
    void OnLogoClick();
    void OnDragLevel(engine::Vector2 delta);
    void OnPressLevel();
    void OnActivityBtnClick();
    void OnTryBtnClick();
    void OnUnlockBtnClick();
    void OnDebugBtnClick();

    TabNames m_currentTab = TabNames::Default;
    std::array<int32_t, 3> m_cardLevels{};  // left, centre, right card
    std::shared_ptr<engine::Texture2D> m_promotionIcon;
    std::string m_promotionRedDot;
    const std::array<TabButton, 5>& TabButtons() const { return m_tabButtons; }
    LevelLogoGridItem* Card(size_t i) const { return m_cards[i].Get(); }

private:
    void RefreshTabColors(TabNames tab);
    engine::Routine RefreshTryButtonLoop();
    void ArrangeForScreenShape();
    void CountShopVisit();
    static int64_t GetDaysBetween(int64_t fromTicks, int64_t toTicks);  // whole days, toward zero
    static bool IsNewUser() { return services.IsNewUser && services.IsNewUser(); }

    engine::Ref<engine::GameObject> m_logoRoot;
    engine::Ref<engine::GameObject> m_tabRoot;
    engine::Ref<engine::GameObject> m_playButton;
    engine::Ref<engine::GameObject> m_tryButton;
    engine::Ref<engine::GameObject> m_unlockButton;
    engine::Ref<engine::GameObject> m_activityPoint;
    engine::Ref<engine::GameObject> m_activityButton;
    engine::Ref<engine::GameObject> m_activityPlaySprite;  // optional
    engine::Ref<engine::GameObject> m_debugButton;
    engine::Ref<engine::GameObject> m_tryLabel;
    engine::Ref<engine::GameObject> m_playLabel;
    engine::Ref<engine::GameObject> m_activityLabel;
    engine::Ref<engine::GameObject> m_unlockExplain;
    engine::Ref<engine::GameObject> m_withoutVideoLabel;
    engine::Ref<engine::GameObject> m_moreGames;
    engine::Ref<engine::GameObject> m_logoBackground;
    engine::Ref<engine::GameObject> m_levelGrid;
    engine::Ref<engine::GameObject> m_barBackground;
    bool m_needArrange = true;
    engine::Ref<engine::GameObject> m_levelListRedPoint;
    engine::Ref<engine::GameObject> m_shopRedPoint;
    engine::Ref<engine::GameObject> m_shopRedPointCount;
    std::array<TabButton, 5> m_tabButtons;
    std::array<engine::Ref<LevelLogoGridItem>, 3> m_cards;  // left, centre, right
    std::vector<engine::Ref<engine::BoxCollider>> m_colliders;
    bool m_dragHandled = false;
    bool m_dragLeft = false;
};

}  // namespace game
