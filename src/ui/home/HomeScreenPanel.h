#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "run/MenuViewOptions.h"

namespace engine {
class Texture2D;
}

namespace game {

// The start page's panel (the logo page and the bottom tab bar). The home screen drives it;
// this holds the tab in front and whether the start page shows and takes touches.
class HomeScreenPanel {
public:
    HomeScreenPanel(engine::GameObject* logoForMove, engine::GameObject* tab);

    void Open() {}
    void Close() {}
    void OnLanguageChange() {}
    void SelectTab(TabNames tab) { m_selectedTab = tab; }
    void SetCollidersEnabled(bool enabled);  // every collider of the start page and the tab bar
    void SetVisible(bool visible);
    void ShowPlayButtonOnly() { m_playButtonOnly = true; }
    void SetLevelListRedPoint(bool shown) { m_levelListRedPoint = shown; }
    void RefreshShopRedPoint() {}
    void SetPromotionIcon(std::shared_ptr<engine::Texture2D> icon, const std::string& redDot) {
        m_promotionIcon = std::move(icon);
        m_promotionRedDot = redDot;
        m_promotionShown = true;
    }

    TabNames m_selectedTab = TabNames::Home;
    bool m_visible = true;
    bool m_playButtonOnly = false;
    bool m_levelListRedPoint = true;
    std::shared_ptr<engine::Texture2D> m_promotionIcon;
    std::string m_promotionRedDot;
    bool m_promotionShown = false;

private:
    engine::Ref<engine::GameObject> m_logoForMove;
    engine::Ref<engine::GameObject> m_tab;
};

}  // namespace game
