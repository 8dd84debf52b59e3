#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/UIWidget.h"

namespace engine {

// A text widget: the text as shown, its font size and an effect (shadow or outline) colour.
class UILabel : public UIWidgetOf<UILabel> {
public:
    enum class Effect { None, Shadow, Outline };

    std::string text;
    int32_t fontSize = 32;
    Effect effectStyle = Effect::None;
    Color effectColor = Color::black();
    std::string font = "default";

    std::string materialKey() const override { return "font:" + font; }
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::UILabel::Effect, None, Shadow, Outline)
