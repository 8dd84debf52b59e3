#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The native-ad card: at start it finds its button and its two labels among the object's
// descendants; on its first frame it hands them, with the object itself as the texture, to the
// ad policy and removes itself.
class LoadNativeAssets : public engine::ComponentOf<LoadNativeAssets> {
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::GameObject> m_button;
    engine::Ref<engine::GameObject> m_buttonLabel;
    engine::Ref<engine::GameObject> m_explainLabel;
};

}  // namespace game
