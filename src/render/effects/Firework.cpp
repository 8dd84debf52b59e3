/*
 * Runs a burst as a small state machine: Emit sets the flags and the countdown, Update steps
 * through exploding and then fading, and Reset returns to the idle state in which Emit is accepted
 * again. OnEnable has to come before the first burst, as it stores the full scale and the
 * material; without a material only the scale animates.
 */
#include "render/effects/Firework.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Renderer.h"
#include "foundation/Easing.h"

namespace game {

namespace {
constexpr const char* kAmmount = "_Ammount";
constexpr const char* kAlpha = "_Alpha";
}  // namespace

void Firework::SetEmit(bool value) {
    if (value) {
        Emit();
    } else {
        Reset();
    }
}

void Firework::Emit() {
    if (m_isEmitting) {
        return;
    }
    m_isEmitting = true;
    m_isExploding = true;
    m_isGrowing = true;
    m_timeLeft = explodeTime;
    if (engine::Camera* camera = engine::Camera::main(); camera != nullptr) {
        transform()->LookAt(camera->transform()->position());
    }
    // LookAt points the forward axis at the camera; the half turn then points it away.
    transform()->Rotate(0.0f, 180.0f, 0.0f);
}

void Firework::Reset() {
    SetScale(0.0f);
    if (m_material) {
        m_material->SetFloat(kAmmount, 0.0f);
        m_material->SetFloat(kAlpha, 1.0f);
    }
    m_isFading = false;
    m_isEmitting = false;
}

void Firework::OnEnable() {
    // Read before Reset below scales the object to zero; x stands for all three axes.
    m_fullScale = transform()->localScale().x;
    if (auto* renderer = GetComponent<engine::Renderer>(); renderer != nullptr) {
        m_material = renderer->material();
    }
    Reset();
}

void Firework::Update() {
    if (!m_isEmitting) {
        return;
    }
    if (m_isExploding) {
        float progress = 0.0f;
        if (Easing::StepCountdown(m_timeLeft, explodeTime, progress, false, true)) {
            m_isExploding = false;
            m_isFading = true;
            m_timeLeft = fadeTime;
        }
        if (m_material) {
            m_material->SetFloat(kAmmount, progress);
        }
        if (m_isGrowing) {
            // With growRate 0.5, progress 0.25 gives half the full scale and 0.5 all of it. A zero
            // rate skips the division and is full at once.
            float s = growRate != 0.0f ? progress / growRate : 1.0f;
            if (s >= 1.0f) {
                s = 1.0f;
                m_isGrowing = false;
            }
            SetScale(s * m_fullScale);
        }
    } else if (m_isFading) {
        float alpha = 0.0f;
        if (Easing::StepCountdown(m_timeLeft, fadeTime, alpha, false, true, true)) {
            Reset();
        } else if (m_material) {
            m_material->SetFloat(kAlpha, alpha);
        }
    }
}

void Firework::SetScale(float s) {
    transform()->SetLocalScale(engine::Vector3(s, s, s));
}

}  // namespace game
