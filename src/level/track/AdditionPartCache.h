#pragma once
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class Animation;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

// The named parts of one addition object (a pickup, enemy, bean or backward query), found
// once when the pools create it, so that tiles need not search its hierarchy at every display.
struct AdditionPartCache {
    std::vector<engine::Transform*> parts;          // names beginning "part", hierarchy order
    std::vector<engine::Transform*> numberedParts;  // the same, by the number after "part"
    std::vector<engine::Transform*> animParts;      // names beginning "anim"
    engine::Transform* anim = nullptr;
    engine::Transform* altAnim = nullptr;
    engine::Transform* shadow = nullptr;
    engine::Transform* shadowAlt = nullptr;
    engine::Transform* pickup = nullptr;
    std::vector<engine::Transform*> shrinkParts;  // EnemyExtendTile1 to 4 only
    engine::Animation* partAnimation = nullptr;   // the clip player of "part1"
    engine::ParticleSystem* particles = nullptr;  // of "particles"
    engine::ParticleSystem* particle = nullptr;   // of "Particle"
};

// The addition records by the addition instance's transform. Records live as long as their
// instance: the pools remove a record when they destroy its instance.
using AdditionDictionary = std::unordered_map<const engine::Transform*, AdditionPartCache>;

}  // namespace game
