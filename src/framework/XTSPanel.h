#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIPanel.h"

namespace engine {
class Camera;
}

namespace game {

// What a click that reaches a page's panel itself does.
enum class PanelClickedOperation : int32_t {
    PCO_None = 0,
    PCO_PassTouchEvent = 1,
    PCO_CloseView = 2,
    PCO_CloseViewAndPassTouchEvent = 3,
};

// The game's panel for view pages: it remembers the view that owns it and decides what a click
// that no widget in front of it took does, inside or outside the box of what it draws. Its own
// collider covers four screens around the page, so clicks beside the page still reach it.
class XTSPanel : public engine::UIPanel, public engine::UIEventReceiver {
public:
    PanelClickedOperation m_insidePanelClickedOperation = PanelClickedOperation::PCO_None;
    PanelClickedOperation m_outOfPanelClickedOperation = PanelClickedOperation::PCO_None;
    bool m_isTip = false;  // a tip closes on any click: set when the panel starts

    XTSPanel() = default;

    void setViewModuleName(std::string_view name) { m_viewModuleName.assign(name); }  // reuses its storage
    const std::string& viewModuleName() const { return m_viewModuleName; }
    bool isInterruptTouchEvent();     // whether a touch here must stop at this panel
    engine::Bounds GetScreenBounds();  // the projected box of its draw calls, kept in m_screenBounds
    PanelClickedOperation CurrentOperation();  // the operation for the current touch position

    void Start() override;
    void OnClick() override;
    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new XTSPanel(*this));
    }

    static void RegisterType();  // for object templates, under "XTSPanel"; idempotent

private:
    XTSPanel(const XTSPanel&) = default;

    std::string m_viewModuleName;
    engine::Bounds m_screenBounds;
    engine::Ref<engine::Camera> m_uiCamera;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::PanelClickedOperation, PCO_None, PCO_PassTouchEvent, PCO_CloseView,
                  PCO_CloseViewAndPassTouchEvent)
