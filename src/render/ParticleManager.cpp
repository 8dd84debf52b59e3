/*
 * Starts particle effects by kind at a place in the scene. The Detonate overloads all end in the
 * one taking a transform, which fetches an instance through DisplayExternals, aligns it, prepares
 * its recycler, gathers it under a shared parent, and then switches on its emitters and sets its
 * colours. Initialize must come first, as it supplies the default place and lifts the guard that
 * otherwise only logs.
 */
#include "render/ParticleManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleEmitter.h"
#include "foundation/ErrorStrings.h"
#include "foundation/GameLog.h"
#include "foundation/TransformUtils.h"
#include "render/DisplayExternals.h"
#include "render/effects/Firework.h"
#include "render/effects/ParticleRecycler.h"
#include "render/materials/MaterialManager.h"

namespace game {

void ParticleManager::Initialize(engine::Transform* origin) {
    particleOrigin_ = origin;
    isInitialized_ = true;
}

void ParticleManager::Detonate(int32_t kind) {
    Detonate(kind, particleOrigin_.Get());
}

// The colour is ignored; colours come from MaterialManager, as for the other overloads.
void ParticleManager::Detonate(int32_t kind, const engine::Color& /*color*/) {
    Detonate(kind, particleOrigin_.Get());
}

// A null object is passed on as a null transform, not replaced by the stored origin.
void ParticleManager::Detonate(int32_t kind, engine::GameObject* place) {
    Detonate(kind, place != nullptr ? place->transform() : nullptr);
}

void ParticleManager::Detonate(int32_t kind, engine::Transform* place) {
    if (!isInitialized_) {
        GameLog::Log(ErrorStrings::FunctionNotInitialized("Detonate", "ParticleManager"));
        return;
    }
    // Checked before fetching, so that an undefined kind is logged with its name and, if there is
    // one, its place.
    if (!DisplayExternals::Has(DisplayPrefabType::Particles, kind)) {
        std::string message = "Error DTN_UFE - attempt to detonate undefined explosion type: " + DisplayExternals::NameOf(kind);
        if (place != nullptr) {
            message += " at " + place->gameObject()->name;
        }
        GameLog::Log(message);
        return;
    }
    engine::Transform* instance = DisplayExternals::Geo(DisplayPrefabType::Particles, kind);
    if (instance == nullptr) {
        return;
    }
    TransformUtils::Align(instance, place);
    engine::GameObject* object = instance->gameObject();
    // An instance may already carry a recycler, so one is added only when missing; the kind is set
    // anew each time.
    auto* recycler = object->GetComponent<ParticleRecycler>();
    if (recycler == nullptr) {
        recycler = object->AddComponent<ParticleRecycler>();
    }
    recycler->Initialize(kind);
    // Made by the first detonation that gets this far and shared by later ones, so room for
    // children is reserved just once.
    if (!explosionsParent_) {
        explosionsParent_ = engine::GameObject::Create("_Explosions")->transform();
        explosionsParent_->ReserveChildren(kExplosionsRoom);  // effects gather here during play
    }
    instance->SetParent(explosionsParent_.Get(), true);
    ForEachInTree<engine::ParticleEmitter>(instance, [](engine::ParticleEmitter& emitter) { emitter.emit = true; });
    ForEachInTree<Firework>(instance, [](Firework& firework) { firework.SetEmit(true); });
    // Only the pickup object kind takes the pickup colours; every effect kind takes the energy ones.
    const WorldColorSet::ColorArray colors = kind == Kind::PickupBig ? MaterialManager::GetCurrentPickupParticleColors()
                                                                     : MaterialManager::GetCurrentEnergyParticleColors();
    // Without a colour set, the animators keep the colours they already hold.
    if (colors) {
        ForEachInTree<engine::ParticleAnimator>(
            instance, [&colors](engine::ParticleAnimator& animator) { animator.colorAnimation = *colors; });
    }
}

void ParticleManager::ResetForTests() {
    particleOrigin_ = nullptr;
    explosionsParent_ = nullptr;
    isInitialized_ = false;
}

}  // namespace game
