/*
 * Finds the geometry groups of a ball's model, picks the one for the device quality, and turns and
 * bobs the model from frame to frame. A subclass calls BindModel before it asks for the active
 * group, because that lookup reads the references bound there. The choice is then cached, so
 * changing m_quality later does not switch the geometry while the cached object lives.
 */
#include "ball/display/BallSkin.h"

#include <cmath>

#include "ball/BallChildMap.h"
#include "engine/scene/Time.h"

namespace game {

BallSkin::BallSkin(DeviceQuality quality) : m_quality(quality) {}

float BallSkin::FrameTime() {
    return engine::Time::deltaTime();
}

void BallSkin::BindModel(engine::GameObject* model, const BallChildMap& map) {
    m_model = model;
    m_quadGroup = map.TransformOf("QuadGroup");
    m_geoGroup = map.TransformOf("GeoGroup");
    m_fragmentsGroup = map.TransformOf("FragmentsGroup");
    m_ballQuad = map.TransformOf("BallQuad");
    m_geoLowPoly = map.TransformOf("BallGeo_LowPoly");
    m_geoHighPoly = map.TransformOf("BallGeo_HighPoly");
}

void BallSkin::UpdateSkin() {
    if (engine::GameObject* group = GetActiveGroup(); group != nullptr) {
        // At a rotation speed of 2, a frame of 0.02 s turns 2 * 50 * 0.02 = 2 degrees; the default
        // speed of 0 gives no turn.
        group->transform()->Rotate(engine::Vector3::right(), m_rotationSpeed * DegreesPerSecond * FrameTime(),
                                   engine::Space::Self);
    }
    Bob();
}

void BallSkin::Bob() {
    m_bobTime += FrameTime();
    if (!m_model) {
        return;
    }
    const float z = m_model->transform()->localPosition().z;
    // Only z survives from a place set earlier; x and y are overwritten. With the default speed
    // and height, y peaks at 0.1 after 0.75 s, a quarter of the period.
    m_model->transform()->SetLocalPosition({0.0f, std::sin(m_bobTime * m_bobSpeed) * m_bobHeight, z});
}

void BallSkin::DestroyModel() {
    if (m_model) {
        engine::Destroy(m_model.Get());
    }
}

void BallSkin::ShowQualityFrame() {
    const int32_t q = static_cast<int32_t>(m_quality);
    m_qualityFrames.Show(q == 1 || q == 2 ? q : 0);
}

engine::GameObject* BallSkin::GetActiveGroup() {
    if (m_activeGroup) {
        return m_activeGroup.Get();
    }
    const engine::Ref<engine::Transform>* source = nullptr;
    switch (m_quality) {
        case DeviceQuality::High:
            source = &m_geoHighPoly;
            break;
        case DeviceQuality::Low:
            source = &m_geoLowPoly;
            break;
        case DeviceQuality::Pour:
            source = &m_ballQuad;
            break;
        default:
            return m_activeGroup.Get();
    }
    // A missing geometry leaves the cache empty, so the next call tries again.
    m_activeGroup = *source ? (*source)->gameObject() : nullptr;
    return m_activeGroup.Get();
}

engine::GameObject* BallSkin::GetActiveGroupParent() {
    if (m_activeGroupParent) {
        return m_activeGroupParent.Get();
    }
    engine::GameObject* group = GetActiveGroup();
    if (group == nullptr || group->transform()->parent() == nullptr) {
        return nullptr;
    }
    m_activeGroupParent = group->transform()->parent()->gameObject();
    return m_activeGroupParent.Get();
}

}  // namespace game
