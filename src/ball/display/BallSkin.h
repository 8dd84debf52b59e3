#pragma once
#include <cstdint>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "render/FrameAnim.h"

namespace game {

class BallChildMap;

// A ball type's menu model: an instance of its object template showing the geometry of the device
// quality, turned and bobbed every frame by the host; subclasses play the type's own clips.
class BallSkin {
public:
    explicit BallSkin(DeviceQuality quality);
    virtual ~BallSkin() = default;
    BallSkin(const BallSkin&) = delete;
    BallSkin& operator=(const BallSkin&) = delete;

    virtual void UpdateSkin();        // turns the active geometry, then Bob
    virtual void Bob();               // the whole model up and down, one bob every 3 s
    virtual void DestroyModel();      // the deferred destroy of the model
    virtual void ShowQualityFrame();  // the frame of the quality (0 for a quality outside 1 and 2)

    engine::GameObject* GetActiveGroup();        // the geometry object of the quality, cached
    engine::GameObject* GetActiveGroupParent();  // its parent's object, cached

    engine::Ref<engine::GameObject> m_model;
    DeviceQuality m_quality;
    engine::Ref<engine::Transform> m_quadGroup;
    engine::Ref<engine::Transform> m_fragmentsGroup;
    engine::Ref<engine::Transform> m_geoGroup;
    engine::Ref<engine::Transform> m_ballQuad;
    engine::Ref<engine::Transform> m_geoLowPoly;
    engine::Ref<engine::Transform> m_geoHighPoly;
    float m_rotationSpeed = 0.0f;
    FrameList m_qualityFrames;
    float m_bobHeight = 0.1f;
    float m_bobSpeed = 2.0943952f;
    float m_bobTime = 0.0f;
    engine::Ref<engine::GameObject> m_activeGroup;
    engine::Ref<engine::GameObject> m_activeGroupParent;

    static constexpr float DegreesPerSecond = 50.0f;  // times the rotation speed

protected:
    void BindModel(engine::GameObject* model, const BallChildMap& map);  // m_model and the six groups
    static float FrameTime();
};

}  // namespace game
