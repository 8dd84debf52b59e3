/*
 * Registers the dot component under its type name and adds one link setter for each of its two
 * sprite fields, so a link known by holder, field name and target ends up in a typed reference.
 */
#include "ui/framework/PipNodeScript.h"

#include <utility>

#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "foundation/TransformUtils.h"
#include "framework/TemplateLinks.h"

namespace game {

void PipNodeScript::RegisterType() {
    // A second call leaves here, before the setters would be registered again.
    if (engine::ComponentFactory::IsRegistered("PipNodeScript")) {
        return;
    }
    engine::RegisterComponentType<PipNodeScript>("PipNodeScript");
    using Field = engine::Ref<engine::UISprite> PipNodeScript::*;
    const std::pair<const char*, Field> fields[] = {{"m_pointBackground", &PipNodeScript::m_pointBackground},
                                                    {"m_point", &PipNodeScript::m_point}};
    for (const auto& [name, field] : fields) {
        // The member pointer is captured by value, so the setter stays usable after the loop's
        // array is gone. It returns false and leaves the field as it was when either component is
        // missing.
        TemplateLinks::RegisterSetter("PipNodeScript", name, [field](engine::GameObject& holder, engine::GameObject& target) {
            auto* pip = TransformUtils::Component<PipNodeScript>(&holder);
            auto* sprite = TransformUtils::Component<engine::UISprite>(&target);
            if (pip == nullptr || sprite == nullptr) {
                return false;
            }
            pip->*field = sprite;
            return true;
        });
    }
}

}  // namespace game
