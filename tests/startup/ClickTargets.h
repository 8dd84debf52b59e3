#pragma once
// Whether every button a player sees on an open page takes a tap at its centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITouchDriver.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "startup/HeadlessRun.h"
#include "ui/framework/PageObjects.h"

namespace startup_tests {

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

// A finger's drag on the screen, from one point to another, with the frames it takes.
using Dragger = std::function<void(engine::Vector2 from, engine::Vector2 to)>;

// The drag as the run's frames go: down, moved, held while the list's fling dies away, lifted,
// and the frames the list takes to come to rest.
inline Dragger DragOn(game::HeadlessRun& run, float dt) {
    return [&run, dt](engine::Vector2 from, engine::Vector2 to) {
        engine::UITouchDriver driver([&run] { run.StepFrame(); }, dt);
        driver.Touch(from, to, 12, false);
        for (int32_t i = 0; i < 20; ++i) {
            run.StepFrame();
        }
        driver.Release();
        for (int32_t i = 0; i < 60; ++i) {
            run.StepFrame();
        }
    };
}

// The scroll view whose clip region hides the object's point; none when it is in view.
inline engine::UIScrollView* HidingList(const engine::GameObject& go, engine::Vector3 world) {
    for (const engine::Transform* node = go.transform(); node != nullptr; node = node->parent()) {
        const auto* panel = node->gameObject()->GetComponent<engine::UIPanel>();
        if (panel != nullptr && !panel->IsVisible(world)) {
            return node->gameObject()->GetComponent<engine::UIScrollView>();
        }
    }
    return nullptr;
}

inline engine::Vector3 WorldPointOf(const engine::GameObject& go) {
    const auto* box = go.GetComponent<engine::BoxCollider>();
    return box != nullptr ? go.transform()->TransformPoint(box->center) : go.transform()->position();
}

// Where a finger takes hold of the list: a point in view of an object that passes its drags to
// the list (its centre, else a point down or across its box: a list's background reaches past
// the clip region).
inline bool GripOf(engine::UIScrollView& list, engine::UICamera& ui, engine::Vector2& grip) {
    constexpr int32_t kSteps = 8;
    for (engine::Transform* node : list.transform()->Walk(false)) {
        engine::GameObject* go = node->gameObject();
        const auto* box = go->GetComponent<engine::BoxCollider>();
        if (go->GetComponent<engine::UIDragScrollView>() == nullptr || box == nullptr) {
            continue;
        }
        for (int32_t i = 0; i <= 2 * kSteps; ++i) {
            const float along = static_cast<float>((i + 1) / 2) / kSteps * ((i % 2 == 0) ? 0.5f : -0.5f);
            for (const engine::Vector3 way : {engine::Vector3(0.0f, along, 0.0f), engine::Vector3(along, 0.0f, 0.0f)}) {
                const engine::Vector3 world = go->transform()->TransformPoint(
                    box->center + engine::Vector3(way.x * box->size.x, way.y * box->size.y, 0.0f));
                if (HidingList(*go, world) != nullptr) {
                    continue;
                }
                const engine::Vector3 screen = ui.camera()->WorldToScreenPoint(world);
                grip = {screen.x, screen.y};
                if (ui.Raycast(grip) == go) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Every active object of the open page that takes clicks is what a touch at its centre reaches,
// as the UI camera routes a tap: not the page's panel, not a page behind it. One that a list's
// clip region hides takes no tap there, passes none to a page behind, and is reached once the
// player drags the list to bring it into view.
inline void ExpectEveryClickTargetReachable(const std::string& view, engine::GameObject* page, const Dragger& drag) {
    auto& views = game::Singleton<game::ViewModuleManager>::GetInstance();
    engine::UICamera* ui = engine::UITouchDriver::CameraOf(views.GetRoot());
    ASSERT_NE(ui, nullptr);
    const engine::Ref<engine::GameObject> pageRef(page);
    std::vector<engine::Ref<engine::GameObject>> targets;
    for (engine::Transform* node : page->transform()->Walk(false)) {
        if (TakesClicks(node->gameObject())) {
            targets.emplace_back(node->gameObject());
        }
    }
    for (const engine::Ref<engine::GameObject>& ref : targets) {
        engine::GameObject* target = ref.Get();
        if (!pageRef || target == nullptr || !target->activeInHierarchy()) {
            continue;
        }
        const std::string path = TapPath(page, target);
        engine::UIScrollView* list = HidingList(*target, WorldPointOf(*target));
        if (list != nullptr) {
            const engine::GameObject* under = ui->Raycast(engine::UITouchDriver::ScreenPointOf(*target, *ui));
            EXPECT_TRUE(under == nullptr || under->transform()->IsChildOf(page->transform()))
                << view << ": a tap where the list hides " << path << " reaches " << under->name << " behind the page";
        }
        const engine::Ref<engine::UIScrollView> listRef(list);
        for (int32_t tries = 0; listRef && ref && tries < 8 && HidingList(*target, WorldPointOf(*target)) != nullptr;
             ++tries) {
            engine::Vector2 grip;
            ASSERT_TRUE(GripOf(*listRef, *ui, grip)) << view << ": nothing in view drags the list of " << path;
            const engine::Vector2 at = engine::UITouchDriver::ScreenPointOf(*target, *ui);
            const engine::Vector2 size = listRef->panel()->GetViewSize();
            const float most = 0.4f * std::min(size.x, size.y);  // a drag at most this long, in pixels
            const engine::Vector2 way{std::clamp(grip.x - at.x, -most, most), std::clamp(grip.y - at.y, -most, most)};
            drag(grip, {grip.x + way.x, grip.y + way.y});
        }
        if (!ref || !pageRef) {
            ADD_FAILURE() << view << ": " << path << " is gone after the list was dragged";
            continue;
        }
        const engine::GameObject* reached = ui->Raycast(engine::UITouchDriver::ScreenPointOf(*target, *ui));
        EXPECT_EQ(reached, target) << view << ": a tap on " << path << " reaches "
                                   << (reached == nullptr ? std::string("nothing") : reached->name);
    }
}

}  // namespace startup_tests
