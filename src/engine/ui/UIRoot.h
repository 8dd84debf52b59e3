#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

// The root of the toolkit's object tree; its first child carries the UICamera. It scales itself
// so that one UI unit is one screen pixel (the UI camera shows one world unit above and below
// its centre), whatever the screen size.
class UIRoot : public ComponentOf<UIRoot> {
public:
    int32_t activeHeight() const;  // the screen height in UI units
    float pixelSizeAdjustment() const { return 1.0f; }
    void UpdateScale();  // again after the screen size changed

    void Awake() override { UpdateScale(); }
    void Update() override;

private:
    int32_t lastHeight_ = 0;
};

}  // namespace engine
