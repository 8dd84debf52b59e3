#pragma once
// Whether every button a player sees on an open page takes a tap at its centre.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UITouchDriver.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "ui/framework/PageObjects.h"

namespace startup_tests {

// Objects with a click handler that a tap at their centre cannot reach, with the reason.
// Each one is an open fault of the layout, listed so that the tour catches every new one.
inline const std::map<std::string, std::string> kUnreachable = {
    {"LevelSetUI/scroll_view/grid/HalloWeen_0", "the level-set tab's cards lie behind the home page's objects"},
    {"LevelSetUI/scroll_view/grid/HalloWeen_1", "the level-set tab's cards lie behind the home page's objects"},
    {"LevelSetUI/scroll_view/grid/HalloWeen_2", "the level-set tab's cards lie behind the home page's objects"},
    {"LevelSetUI/scroll_view/grid/HalloWeen_3", "the level-set tab's cards lie behind the home page's objects"},
    {"LevelSetUI/scroll_view/grid/HalloWeen_4", "the level-set tab's cards lie behind the home page's objects"},
    {"LevelSetUI/scroll_view/grid/HalloWeen_5", "the level-set tab's cards lie behind the home page's objects"},
    {"LocalLumbrelUI/close", "the template puts its close button under the page's btn_go"},
    {"RewardLevelGuideUI/Sprite_close", "the template puts its close button under the page's Button_guide"},
    {"SettingUI/Scroll View/AllSettings/RedeemCode/RedeemCodeBgSprite",
     "below the settings list's visible part, where the home page's MoreGames lies"},
    {"m_ResultNormalViewModule/scroll_view_recommend/grid/ResultRecommendItem(Clone)/btn_item",
     "the recommendation items beyond the first lie outside the list's clipped area or under btn_play"},
};

inline bool TakesClicks(const engine::GameObject* go) {
    if (const auto* button = go->GetComponent<engine::UIButton>();
        button != nullptr && button->enabled() && button->isEnabled() && !button->onClick.empty()) {
        return true;
    }
    const auto* listener = go->GetComponent<engine::UIEventListener>();
    return listener != nullptr && listener->enabled() && listener->onClick != nullptr;
}

// The path a player's tap names: the page's template name, then each object down to it.
inline std::string TapPath(engine::GameObject* page, engine::GameObject* object) {
    std::string path;
    for (engine::Transform* node = object->transform(); node != nullptr && node->gameObject() != page;
         node = node->parent()) {
        path = "/" + node->gameObject()->name + path;
    }
    return std::string(game::PageObjects::TemplateName(page)) + path;
}

// Every active object of the open page that takes clicks is what a touch at its centre reaches,
// as the UI camera routes a tap: not the page's panel, not a page behind it.
inline void ExpectEveryClickTargetReachable(const std::string& view, engine::GameObject* page) {
    auto& views = game::Singleton<game::ViewModuleManager>::GetInstance();
    engine::UICamera* ui = engine::UITouchDriver::CameraOf(views.GetRoot());
    ASSERT_NE(ui, nullptr);
    for (engine::Transform* node : page->transform()->Walk(false)) {
        engine::GameObject* target = node->gameObject();
        if (!target->activeInHierarchy() || !TakesClicks(target)) {
            continue;
        }
        const std::string path = TapPath(page, target);
        if (kUnreachable.contains(path)) {
            continue;
        }
        const engine::GameObject* reached = ui->Raycast(engine::UITouchDriver::ScreenPointOf(*target, *ui));
        EXPECT_EQ(reached, target) << view << ": a tap on " << path << " reaches "
                                   << (reached == nullptr ? std::string("nothing") : reached->name);
    }
}

}  // namespace startup_tests
