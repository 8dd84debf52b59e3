/*
 * Plays a burst in two phases, driven by the time since SetEmit(true): first growth and explosion,
 * then the fade. SetEmit prepares the start and Update moves it on each frame; the natural end and
 * SetEmit(false) both go through Restore, which leaves the burst at scale zero and ready to start
 * again.
 */
#include "render/Firework.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Time.h"

namespace game {

void Firework::OnEnable() {
    fullScale_ = transform()->localScale();
}

void Firework::SetEmit(bool value) {
    if (!value) {
        emit_ = false;
        running_ = false;
        Restore();
        return;
    }
    if (running_) {
        return;
    }
    emit_ = true;
    running_ = true;
    time_ = 0.0f;
    if (engine::Camera* camera = engine::Camera::main()) {
        transform()->LookAt(camera->transform()->position());
        // LookAt turns the forward axis towards the camera; the half turn then points it away, so
        // the burst shows its back side.
        transform()->Rotate(0.0f, 180.0f, 0.0f);
    }
    transform()->SetLocalScale(engine::Vector3::zero());
    SetShaderValue("_Ammount", 0.0f);
    SetShaderValue("_Alpha", 1.0f);
}

// With the default times, 0.25 s gives "_Ammount" 0.25 and half the full size, and full size is
// reached at 0.5 s. The fade starts at 1 s, is at alpha 0.5 at 2.5 s and ends at 4 s. A fadeTime
// of zero ends the burst in the frame in which the explosion is over.
void Firework::Update() {
    if (!running_) {
        return;
    }
    time_ += engine::Time::deltaTime();
    if (time_ < explodeTime) {
        const float progress = explodeTime > 0.0f ? time_ / explodeTime : 1.0f;
        const float grown = growRate > 0.0f ? std::min(progress / growRate, 1.0f) : 1.0f;
        transform()->SetLocalScale(fullScale_ * grown);
        SetShaderValue("_Ammount", progress);
        return;
    }
    transform()->SetLocalScale(fullScale_);
    SetShaderValue("_Ammount", 1.0f);
    const float fade = fadeTime > 0.0f ? (time_ - explodeTime) / fadeTime : 1.0f;
    if (fade < 1.0f) {
        SetShaderValue("_Alpha", 1.0f - fade);
        return;
    }
    emit_ = false;
    running_ = false;
    Restore();
}

void Firework::Restore() {
    transform()->SetLocalScale(engine::Vector3::zero());
    SetShaderValue("_Ammount", 0.0f);
    SetShaderValue("_Alpha", 1.0f);
}

void Firework::SetShaderValue(const char* property, float value) {
    if (auto* renderer = GetComponent<engine::Renderer>()) {
        if (auto material = renderer->material()) {  // its own copy, made once per instance
            material->SetFloat(property, value);
        }
    }
}

}  // namespace game
