#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/UIPanel.h"

namespace game {

// The game's panel for view pages: it remembers the view that owns it.
class XTSPanel : public engine::UIPanel {
public:
    XTSPanel() = default;

    void setViewModuleName(std::string_view name) { m_viewModuleName = std::string(name); }
    const std::string& viewModuleName() const { return m_viewModuleName; }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new XTSPanel(*this));
    }

private:
    XTSPanel(const XTSPanel&) = default;

    std::string m_viewModuleName;
};

}  // namespace game
