/*
 * Turns the object back and forth by up to 5 degrees, then rests it upright until the cycle
 * restarts.
 */
#include "pages/home/LocalLumbrelPlayShakeMono.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace game {

void LocalLumbrelPlayShakeMono::Start() {
    m_transform = transform();
}

void LocalLumbrelPlayShakeMono::Update() {
    if (!m_transform) {
        m_transform = transform();
    }
    timer += engine::Time::deltaTime();
    if (timer < kShakeSeconds) {
        // At kShakeSeconds the phase is 40 * 0.7854 = 10 pi, so five full swings end at zero tilt.
        m_transform->SetLocalEulerAngles({0.0f, 0.0f, 5.0f * sinf(40.0f * timer)});
    } else if (timer < kCycleSeconds) {
        m_transform->SetLocalRotation(engine::Quaternion::identity());
    } else {
        timer = 0.0f;
    }
}

}  // namespace game
