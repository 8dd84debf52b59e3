#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UISprite.h"

namespace game {

// The two sprites of one dot of a page indicator, set on its template.
class PipNodeScript : public engine::ComponentOf<PipNodeScript> {
public:
    engine::Ref<engine::UISprite> m_pointBackground;  // the dot's background
    engine::Ref<engine::UISprite> m_point;            // the dot itself

    // The component type "PipNodeScript" with its two sprite links; idempotent.
    static void RegisterType();
};

}  // namespace game
