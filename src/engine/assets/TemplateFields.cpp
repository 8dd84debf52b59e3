/*
 * Keeps a table of setters by component type name and field name, and uses it to write JSON values
 * into components. The Register template wraps typed setters and hands them to RegisterField;
 * Apply later looks each JSON field up and calls its setter. The type name alone links the two,
 * and the wrapped setter casts without a check, so the component passed to Apply must really be of
 * the type registered under that name.
 */
#include "engine/assets/TemplateFields.h"

#include <map>

#include "engine/scene/BuiltinComponents.h"
#include "engine/scene/Debug.h"

namespace engine {

namespace {

using FieldMap = std::map<std::string, std::function<void(Component&, const nlohmann::json&)>, std::less<>>;

std::map<std::string, FieldMap, std::less<>>& Types() {
    static std::map<std::string, FieldMap, std::less<>> types;
    return types;
}

}  // namespace

int TemplateFields::Apply(Component& component, std::string_view typeName, const nlohmann::json& fields) {
    BuiltinComponents::Ensure();
    if (!fields.is_object() || fields.empty()) {
        return 0;
    }
    const auto type = Types().find(typeName);
    int applied = 0;
    for (const auto& [fieldName, value] : fields.items()) {
        // For an unregistered type the iterator is only a placeholder; the test below checks the
        // type first and so never compares it.
        const FieldMap::const_iterator setter =
            type == Types().end() ? FieldMap::const_iterator() : type->second.find(fieldName);
        if (type == Types().end() || setter == type->second.end()) {
            Debug::LogWarning("Object template: " + std::string(typeName) + " has no field \"" + fieldName +
                              "\"");
            continue;
        }
        try {
            setter->second(component, value);
            // Reached only when the setter returned, so a field whose value was rejected isn't
            // counted.
            ++applied;
        } catch (const nlohmann::json::exception&) {
            Debug::LogWarning("Object template: field \"" + fieldName + "\" of " + std::string(typeName) +
                              " has a value of the wrong type: " + value.dump());
        }
    }
    return applied;
}

void TemplateFields::ClearForTests() {
    Types().clear();
    BuiltinComponents::Register();  // the engine's own types keep their fields
}

void TemplateFields::RegisterField(std::string_view typeName, std::string fieldName, AnySetter setter) {
    auto type = Types().find(typeName);
    if (type == Types().end()) {
        type = Types().emplace(std::string(typeName), FieldMap{}).first;
    }
    // Registering the same field again replaces its setter.
    type->second[std::move(fieldName)] = std::move(setter);
}

}  // namespace engine
