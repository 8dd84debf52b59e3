#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

// Component types by registered name, for objects built from data (object templates).
class ComponentFactory {
public:
    using Maker = std::function<std::unique_ptr<Component>()>;

    static bool Register(std::string typeName, Maker maker);  // false when the name is taken
    static bool IsRegistered(std::string_view typeName);
    static std::unique_ptr<Component> Make(std::string_view typeName);  // none when unknown
    static std::vector<std::string> RegisteredNames();                  // sorted
    static void Unregister(std::string_view typeName);
};

// Registers T under typeName; true when the name was free.
template <class T>
bool RegisterComponentType(std::string typeName) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    return ComponentFactory::Register(std::move(typeName),
                                      [] { return std::unique_ptr<Component>(new T()); });
}

// Adds a component of the registered type to go (Awake and OnEnable run); null for an unknown name.
Component* AddComponentByName(GameObject* go, std::string_view typeName);

}  // namespace engine
