#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"

namespace game {

// A flat burst that faces the camera: it grows while it explodes, its shader's "_Ammount"
// following the explosion, then fades its "_Alpha" and resets itself.
class Firework : public engine::ComponentOf<Firework> {
public:
    void SetEmit(bool value);  // true starts it once (ignored while running); false resets it
    bool emit() const { return emit_; }
    float TotalAnimTime() const { return explodeTime + fadeTime; }

    float explodeTime = 1.0f;
    float growRate = 0.5f;  // share of the explosion over which it grows to full size
    float fadeTime = 3.0f;

    void OnEnable() override;
    void Update() override;

private:
    void Restore();  // scale zero, "_Ammount" 0, "_Alpha" 1
    void SetShaderValue(const char* property, float value);

    bool emit_ = false;
    bool running_ = false;
    float time_ = 0.0f;
    engine::Vector3 fullScale_ = engine::Vector3::one();
};

}  // namespace game
