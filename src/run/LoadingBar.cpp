/*
 * Gathers the renderers once in Start, then lets a countdown in Update set a shader float on their
 * materials. Start has to run first, since it sets the active flag; with no renderer found the
 * flag stays false and Update never requests a scene.
 */
#include "run/LoadingBar.h"

#include "engine/assets/TemplateFields.h"
#include "engine/runtime/Format.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "foundation/GameLog.h"

namespace game {

void LoadingBar::RegisterType() {
    // A repeated call changes nothing, because the type name and its field are registered together
    // only once.
    if (!engine::ComponentFactory::IsRegistered("LoadingBar")) {
        engine::RegisterComponentType<LoadingBar>("LoadingBar");
        engine::TemplateFields::Register<LoadingBar>(
            "LoadingBar", {engine::TemplateFields::Field("EstimatedLoadingTime", &LoadingBar::EstimatedLoadingTime)});
    }
}

void LoadingBar::Start() {
    m_renderers.clear();
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        m_renderers.emplace_back(renderer);
    }
    if (m_renderers.empty()) {
        m_active = false;
        GameLog::Log(engine::Format(
            "LDBR: ERROR: LoadingBar was unable to find any renderers on {0} or it's children", gameObject()->name));
        return;
    }
    m_active = true;
    SetAmount(0.0f);
    m_timeLeft = EstimatedLoadingTime;
    m_loadRequested = false;
}

void LoadingBar::Update() {
    if (!m_active) {
        return;
    }
    if (m_loadRequested) {
        engine::SceneManager::LoadScene(0);  // the scene the app starts with
        return;
    }
    m_timeLeft -= engine::Time::smoothDeltaTime();
    if (m_timeLeft <= 0.0f) {
        // The load waits for the next Update, so the full bar gets a frame before the scene is
        // requested.
        m_loadRequested = true;
        SetAmount(1.0f);
        return;
    }
    // With 2 s estimated and 0.5 s left the amount is 1 - 0.5 / 2 = 0.75.
    SetAmount(EstimatedLoadingTime != 0.0f ? 1.0f - m_timeLeft / EstimatedLoadingTime : 1.0f);
}

void LoadingBar::SetAmount(float amount) {
    for (const engine::Ref<engine::Renderer>& renderer : m_renderers) {
        if (!renderer) {
            continue;
        }
        if (auto material = renderer->material()) {
            material->SetFloat("_Ammount", amount);
        }
    }
}

}  // namespace game
