#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Renderer.h"

namespace game {

// Fills a shader-drawn bar on the object and its children over a fixed time, then asks for the
// scene the app starts with, again every frame until that scene replaces this one.
class LoadingBar : public engine::ComponentOf<LoadingBar> {
public:
    float EstimatedLoadingTime = 2.0f;

    void Start() override;
    void Update() override;
    void SetAmount(float amount);  // "_Ammount" on every renderer's own material

    bool active() const { return m_active; }
    bool loadRequested() const { return m_loadRequested; }
    static void RegisterType();  // placed by a scene's template, with its time

private:
    float m_timeLeft = 0.0f;
    bool m_loadRequested = false;
    bool m_active = false;
    std::vector<engine::Ref<engine::Renderer>> m_renderers;  // a renderer destroyed meanwhile is skipped
};

}  // namespace game
