#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Material.h"

namespace game {

// One firework burst: it turns away from the camera, grows to its full size within the first
// growRate of the explosion while "_Ammount" follows the explosion's progress, then fades
// "_Alpha" out and resets itself. Writing emit = false resets it at once.
class Firework : public engine::ComponentOf<Firework> {
public:
    float explodeTime = 1.0f;
    float growRate = 0.5f;
    float fadeTime = 3.0f;

    bool emit() const { return m_isEmitting; }
    void SetEmit(bool value);
    void Emit();  // ignored while a burst is under way
    void Reset();
    float TotalAnimTime() const { return explodeTime + fadeTime; }

    void OnEnable() override;
    void Update() override;

private:
    void SetScale(float s);

    bool m_isEmitting = false;
    std::shared_ptr<engine::Material> m_material;
    float m_fullScale = 1.0f;
    float m_timeLeft = 0.0f;
    bool m_isExploding = false;
    bool m_isGrowing = false;
    bool m_isFading = false;
};

}  // namespace game
