/*
 * Decides what a touch on a page's panel does by testing the touch point against the projected box
 * of the panel's draw calls. isInterruptTouchEvent and OnClick both go through CurrentOperation,
 * which recomputes that box and picks the inside or the outside operation; a closing operation
 * then ends in the view-module manager, under the stored view name. Start has to run first, since
 * it applies the tip rule and provides the collider that receives the clicks.
 */
#include "framework/XTSPanel.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateValues.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Physics.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"

namespace game {

namespace {

// The first touch wins over the mouse, which serves when no finger is down. Depth is set to zero
// in both cases.
engine::Vector3 TouchPosition() {
    if (engine::Input::touchCount() > 0) {
        const engine::Vector2 p = engine::Input::GetTouch(0).position;
        return {p.x, p.y, 0.0f};
    }
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y, 0.0f};
}

}  // namespace

// Without draw calls the box of the previous query (at first the empty box at the origin) is
// projected again, as the toolkit's panel leaves it.
engine::Bounds XTSPanel::GetScreenBounds() {
    const auto& calls = drawCalls();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (i == 0) {
            m_screenBounds = calls[i].bounds;
        } else {
            m_screenBounds.Encapsulate(calls[i].bounds);
        }
    }
    // Looked up on each query, so a changed layer is followed. Without a camera the box is
    // returned unprojected.
    engine::Camera* camera = FindCameraForLayer(gameObject()->layer);
    m_uiCamera = camera;
    if (camera == nullptr) {
        return m_screenBounds;
    }
    // The corners are projected one after the other: the low one is stored with the old high one,
    // which is then read back and projected in turn.
    const engine::Vector3 low = camera->WorldToScreenPoint(m_screenBounds.min());
    const engine::Vector3 high = m_screenBounds.max();
    m_screenBounds.SetMinMax(low, high);
    const engine::Vector3 projectedHigh = camera->WorldToScreenPoint(m_screenBounds.max());
    m_screenBounds.SetMinMax(m_screenBounds.min(), projectedHigh);
    return m_screenBounds;
}

PanelClickedOperation XTSPanel::CurrentOperation() {
    const engine::Vector3 touch = TouchPosition();
    return GetScreenBounds().Contains(touch) ? m_insidePanelClickedOperation : m_outOfPanelClickedOperation;
}

// PCO_None stops the touch as well; just the two passing operations let it through.
bool XTSPanel::isInterruptTouchEvent() {
    const PanelClickedOperation operation = CurrentOperation();
    return operation != PanelClickedOperation::PCO_PassTouchEvent &&
           operation != PanelClickedOperation::PCO_CloseViewAndPassTouchEvent;
}

void XTSPanel::OnClick() {
    const PanelClickedOperation operation = CurrentOperation();
    if (operation == PanelClickedOperation::PCO_CloseView ||
        operation == PanelClickedOperation::PCO_CloseViewAndPassTouchEvent) {
        Singleton<ViewModuleManager>::GetInstance().CloseView(m_viewModuleName);
    }
}

void XTSPanel::Start() {
    UIPanel::Start();
    // Overrides operations set earlier, for example by a template. The flag is read just here, so
    // setting it after the start changes nothing.
    if (m_isTip) {
        m_insidePanelClickedOperation = PanelClickedOperation::PCO_CloseView;
        m_outOfPanelClickedOperation = PanelClickedOperation::PCO_CloseViewAndPassTouchEvent;
    }
    auto* box = gameObject()->GetComponent<engine::BoxCollider>();
    if (box == nullptr) {
        box = gameObject()->AddComponent<engine::BoxCollider>();
    }
    const engine::Vector2 view = GetViewSize();
    // Applied to a collider that already existed too. A view of 1280 by 720 gives a box of 5120 by
    // 2880.
    box->size = {4.0f * view.x, 4.0f * view.y, 0.0f};
}

void XTSPanel::RegisterType() {
    if (engine::ComponentFactory::IsRegistered("XTSPanel")) {
        return;
    }
    using Json = nlohmann::json;
    using Values = engine::TemplateValues;
    // Builds a setter for one operation field. The member pointer is captured by value, so the
    // setter stays valid after this function returns.
    const auto operation = [](PanelClickedOperation XTSPanel::*member) {
        return [member](XTSPanel& panel, const Json& value) { panel.*member = Values::ToEnum<PanelClickedOperation>(value); };
    };
    engine::RegisterComponentType<XTSPanel>("XTSPanel");
    engine::TemplateFields::Register<XTSPanel>(
        "XTSPanel",
        {{"m_insidePanelClickedOperation", operation(&XTSPanel::m_insidePanelClickedOperation)},
         {"m_outOfPanelClickedOperation", operation(&XTSPanel::m_outOfPanelClickedOperation)},
         engine::TemplateFields::Field("m_isTip", &XTSPanel::m_isTip),
         {"depth", [](XTSPanel& p, const Json& v) { p.SetDepth(v.get<int32_t>()); }},
         engine::TemplateFields::Field("alpha", &XTSPanel::alpha),
         {"clipping", [](XTSPanel& p, const Json& v) { p.clipping = Values::ToEnum<engine::UIPanel::Clipping>(v); }},
         {"baseClipRegion", [](XTSPanel& p, const Json& v) { p.baseClipRegion = Values::ToVector4(v); }},
         {"clipOffset", [](XTSPanel& p, const Json& v) { p.clipOffset = Values::ToVector2(v); }}});
}

}  // namespace game
