#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// Object references set on a template: each link names the object holding a component (a
// path from this object, "" for itself), the component's type and field, and the object the
// field refers to (a path from this object). They are resolved in Awake, when the whole
// instance exists and before any Start reads the fields. A link without a registered setter,
// or with a path that finds nothing, is logged and skipped.
class TemplateLinks : public engine::ComponentOf<TemplateLinks> {
public:
    struct Link {
        std::string holder;
        std::string component;
        std::string field;
        std::string target;
    };
    // Sets the field of the holder's component to the target; false when the holder lacks it.
    using Setter = std::function<bool(engine::GameObject& holder, engine::GameObject& target)>;

    std::vector<Link> links;

    void Awake() override;

    // The component type "TemplateLinks" with its "links" field ([holder, type, field, target]).
    static void RegisterType();
    static void RegisterSetter(std::string component, std::string field, Setter setter);
};

}  // namespace game
