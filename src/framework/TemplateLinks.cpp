/*
 * Fills object references inside a template instance from links of four strings each. Setters wait
 * in one table shared by all instances, keyed by component type and field name; Awake finds the
 * setter for each link, resolves both paths from its own object and calls it. A setter therefore
 * has to be registered before an instance that uses it wakes.
 */
#include "framework/TemplateLinks.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/TemplateFields.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Debug.h"
#include "foundation/TransformUtils.h"

namespace game {
namespace {

// Built on the first call, so a registration made during static initialisation already finds a
// live table.
std::map<std::pair<std::string, std::string>, TemplateLinks::Setter>& Setters() {
    static std::map<std::pair<std::string, std::string>, TemplateLinks::Setter> setters;
    return setters;
}

engine::GameObject* At(engine::GameObject* from, const std::string& path) {
    if (path.empty()) {
        return from;
    }
    engine::Transform* found = TransformUtils::FindPath(from, path);
    return found != nullptr ? found->gameObject() : nullptr;
}

}  // namespace

void TemplateLinks::Awake() {
    for (const Link& link : links) {
        const auto setter = Setters().find({link.component, link.field});
        engine::GameObject* holder = At(gameObject(), link.holder);
        engine::GameObject* target = At(gameObject(), link.target);
        // The order matters: the setter is dereferenced only after the entry and both objects are
        // known to exist. A setter answering false ends in the same warning.
        if (setter == Setters().end() || holder == nullptr || target == nullptr ||
            !setter->second(*holder, *target)) {
            engine::Debug::LogWarning("Object template: link " + link.component + "." + link.field + " of \"" + link.holder +
                         "\" to \"" + link.target + "\" in \"" + gameObject()->name + "\" not set", gameObject());
        }
    }
}

void TemplateLinks::RegisterType() {
    if (engine::ComponentFactory::IsRegistered("TemplateLinks")) {
        return;
    }
    engine::RegisterComponentType<TemplateLinks>("TemplateLinks");
    engine::TemplateFields::Register<TemplateLinks>(
        "TemplateLinks", {{"links", [](TemplateLinks& t, const nlohmann::json& value) {
                               // Cleared first, so applying the field again replaces the links;
                               // at() throws on an entry with fewer than four elements.
                               t.links.clear();
                               for (const nlohmann::json& entry : value) {
                                   t.links.push_back({entry.at(0).get<std::string>(), entry.at(1).get<std::string>(),
                                                      entry.at(2).get<std::string>(), entry.at(3).get<std::string>()});
                               }
                           }}});
}

void TemplateLinks::RegisterSetter(std::string component, std::string field, Setter setter) {
    // Registering the same pair again replaces the earlier setter.
    Setters()[{std::move(component), std::move(field)}] = std::move(setter);
}

}  // namespace game
