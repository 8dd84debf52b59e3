#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// Scene data of a gem group: four gem transforms and their spread. No behaviour of its own.
class GemSpawner : public engine::ComponentOf<GemSpawner> {
public:
    engine::Ref<engine::Transform> gem1;
    engine::Ref<engine::Transform> gem2;
    engine::Ref<engine::Transform> gem3;
    engine::Ref<engine::Transform> gem4;
    float spread = 5.0f;
};

}  // namespace game
