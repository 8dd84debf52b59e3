#include "engine/ui/UIPanel.h"

namespace engine {

int32_t UIPanel::startingDepth() {
    if (!startingDepth_) {
        startingDepth_ = depth_;
    }
    return *startingDepth_;
}

std::unique_ptr<Component> UIPanel::Clone() const {
    return std::unique_ptr<Component>(new UIPanel(*this));
}

}  // namespace engine
