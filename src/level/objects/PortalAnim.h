#pragma once
#include <vector>

#include "engine/scene/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// The clip-driven portal the run starts from and the ball leaves the level through.
class PortalAnim : public engine::ComponentOf<PortalAnim> {
public:
    void Initialize(bool endingPortal, bool isAnimated) { ConfigurePortal(endingPortal, isAnimated); }
    void ConfigurePortal(bool endingPortal, bool isAnimated);
    void TryActivate() { Activate(); }
    void Activate();    // a starting portal opens, then loops
    void Deactivate();  // every clip stops
    void UpdatePortal() {}

    engine::Ref<engine::Transform> AnimTransform;
    std::vector<engine::Ref<engine::Transform>> EndTransforms;
    engine::Ref<engine::Animation> CommonAnim;
    bool m_endingPortal = false;
    bool m_isAnimated = false;

private:
    engine::Routine Opening();
};

}  // namespace game
