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
inline const std::map<std::string, std::string> kUnreachable = {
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
