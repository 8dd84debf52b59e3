/*
 * Scales the root to 2 / screen height on waking, and again when Update() finds the height
 * changed.
 */
#include "engine/ui/UIRoot.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIToolkit.h"

namespace engine {

int32_t UIRoot::activeHeight() const {
    return Screen::height();
}

void UIRoot::UpdateScale() {
    const int32_t h = Screen::height();
    lastHeight_ = h;
    if (h <= 0) {
        return;
    }
    // A height of 1000 gives 0.002, so 1000 units span two world units.
    const float scale = 2.0f / static_cast<float>(h);
    transform()->SetLocalScale({scale, scale, scale});
}

void UIRoot::Update() {
    if (UIToolkit::Running() && Screen::height() != lastHeight_) {
        UpdateScale();
    }
}

}  // namespace engine
