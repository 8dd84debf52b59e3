#include "diagnostics/DeviceQualityChecker.h"

#include <algorithm>

#include "engine/scene/Screen.h"
#include "foundation/FloatCompare.h"

namespace game {

bool DeviceQualityChecker::CanGetPhysicalScreenWidth(float& physicalWidth, float& pixelWidth) {
    pixelWidth = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
    const float dpi = engine::Screen::dpi();
    if (!mathutils::Approximately(dpi, 0.0f)) {
        physicalWidth = pixelWidth / dpi;
        return true;
    }
    physicalWidth = -1.0f;
    return false;
}

}  // namespace game
