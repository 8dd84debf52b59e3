// One frame of a world fade (a partial recolour of about twenty material properties, the
// camera and the fog) beside the full recolour that ends it, and one frame of a two-world
// blend. "allocs" is heap allocations per call: a fade frame should build nothing.
#include <benchmark/benchmark.h>

// GCC 12 pairs the counting operator delete with the wrong new once both are inlined here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <memory>
#include <string>

#include "CountedAllocations.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "render/materials/MaterialManager.h"

namespace {

// Builds a tagged camera and a manager with a material in each listed field and textures for its
// worlds, then runs one partial recolour. The order matters: the fields are filled while the
// manager is inactive, and Initialize comes only after it has been activated.
void SetUpManager() {
    engine::Engine::Reset();
    game::MaterialManager::ResetForTests();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* go = engine::GameObject::Create("MaterialManager");
    // Inactive while it is being filled, so that the component doesn't wake before its materials
    // and textures are in place.
    go->SetActive(false);
    auto* m = go->AddComponent<game::MaterialManager>();
    engine::Shader* shader = engine::Shader::Register("Bench/Scene");
    // The loop goes over the addresses of the fields, so the assignment writes into the manager
    // itself. Each field gets a material of its own, though name and shader are shared, so no two
    // fields write to the same property set.
    for (auto* field : {&m->generalMasterMaterial,
                        &m->fragileMasterMaterial,
                        &m->fragileActiveMasterMaterial,
                        &m->moverMasterMaterial,
                        &m->moverAutoMasterMaterial,
                        &m->enemyMasterMaterial,
                        &m->ballMaterial,
                        &m->ballQuadMaterial,
                        &m->ballTrailMaterial,
                        &m->ballInnerMaterial,
                        &m->pickupMaterial,
                        &m->laserMaterial,
                        &m->portalMaterial,
                        &m->particleMaterial,
                        &m->finishMaterial,
                        &m->midgroundMaterial,
                        &m->backgroundMaterial,
                        &m->hudForegroundMaterial,
                        &m->hudBackgroundMaterial,
                        &m->inGameHudMaterial,
                        &m->menuOverlayMaterial,
                        &m->nextWorldRevealMaterial,
                        &m->propMaterial,
                        &m->displayDefaultBallMaterial}) {
        *field = std::make_shared<engine::Material>("Bench", shader);
    }
    // All eight lists get the same length, so an index from 0 to 74 is valid in each: 600 small
    // textures in all.
    for (int i = 0; i < 75; ++i) {
        for (auto* list : {&m->WorldBallQuadTextures, &m->WorldGeneralTextures, &m->WorldFragileTextures,
                           &m->WorldFragileActiveTextures, &m->WorldMoverTextures, &m->WorldMoverAutoTextures,
                           &m->WorldEnemyTextures, &m->WorldBackgroundTextures}) {
            list->push_back(std::make_shared<engine::Texture2D>(4, 4));
        }
    }
    go->SetActive(true);
    game::MaterialManager::Initialize(1);
    game::MaterialManager::StartRecolorTo(1);
    game::MaterialManager::Recolor(0.5f);  // every property exists from here on
}

void ReportAllocations(benchmark::State& state, long long allocations) {
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_FadeFrame(benchmark::State& state) {
    SetUpManager();
    float t = 0.0f;
    // Taken after SetUpManager, whose recolour has already created the properties; only what a
    // repeated frame allocates is counted.
    const long long before = bench::Allocations();
    for (auto _ : state) {
        game::MaterialManager::Recolor(t);
        // t climbs by 0.01 and falls back to 0 once it reaches 0.9, so it stays below 0.91 and no
        // timed call gets the end value of 1.
        t = t < 0.9f ? t + 0.01f : 0.0f;
    }
    ReportAllocations(state, bench::Allocations() - before);
    engine::Engine::Reset();
}
BENCHMARK(BM_FadeFrame);

void BM_FullRecolor(benchmark::State& state) {
    SetUpManager();
    const long long before = bench::Allocations();
    for (auto _ : state) {
        // The setup started the recolour once; the loop repeats only its end, so no partial frame
        // mixes into this figure.
        game::MaterialManager::EndRecolor(false);
    }
    ReportAllocations(state, bench::Allocations() - before);
    engine::Engine::Reset();
}
BENCHMARK(BM_FullRecolor);

void BM_BlendFrame(benchmark::State& state) {
    SetUpManager();
    // The blend is started once, before the count is read, so the loop measures its per-frame
    // updates alone.
    game::MaterialManager::StartSmartLerping(0, 1, false);
    float t = 0.0f;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        game::MaterialManager::UpdateLerping(t);
        t = t < 0.9f ? t + 0.01f : 0.0f;
    }
    ReportAllocations(state, bench::Allocations() - before);
    engine::Engine::Reset();
}
BENCHMARK(BM_BlendFrame);

}  // namespace
