#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace engine {

// A panel of the UI toolkit: a drawing depth that can be set at any time, and a starting
// depth recorded the first time it is asked and answered ever after, so that re-applying
// offsets from it never piles one offset onto another.
class UIPanel : public Component {
public:
    UIPanel() = default;

    int32_t depth() const { return depth_; }
    void SetDepth(int32_t value) { depth_ = value; }
    int32_t startingDepth();  // the depth at the first ask; the same value ever after

    std::unique_ptr<Component> Clone() const override;

protected:
    UIPanel(const UIPanel& other) = default;

private:
    int32_t depth_ = 0;
    std::optional<int32_t> startingDepth_;
};

}  // namespace engine
