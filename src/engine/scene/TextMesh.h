#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"

namespace engine {

// A text drawn in the 3D scene; headless it keeps its settings.
class TextMesh : public ComponentOf<TextMesh> {
public:
    std::string text;
    Color color = Color::white();
    float characterSize = 1.0f;
    int32_t fontSize = 0;  // 0: the font's own size
};

}  // namespace engine
