#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Component;

// How an object template's field values reach a component: each component type registers its
// fields by name under its registered type name, with a setter or a data member.
//   TemplateFields::Register<Spinner>("Spinner", {TemplateFields::Field("speed", &Spinner::speed),
//                                                 {"axis", [](Spinner& s, const nlohmann::json& v) { ...
//                                                 }}});
// A field that a template names but the type did not register, or a value of the wrong type,
// is logged as a warning and skipped.
class TemplateFields {
public:
    template <class T>
    using Setter = std::function<void(T&, const nlohmann::json&)>;  // may throw nlohmann::json::exception

    template <class T>
    static void Register(std::string_view typeName, std::vector<std::pair<std::string, Setter<T>>> fields);
    template <class T, class M>
    static std::pair<std::string, Setter<T>> Field(std::string fieldName, M T::*member);

    // Applies every field; answers how many were applied.
    static int Apply(Component& component, std::string_view typeName, const nlohmann::json& fields);
    static void ClearForTests();  // the engine's own component types keep theirs

private:
    using AnySetter = std::function<void(Component&, const nlohmann::json&)>;
    static void RegisterField(std::string_view typeName, std::string fieldName, AnySetter setter);
};

template <class T>
void TemplateFields::Register(std::string_view typeName,
                              std::vector<std::pair<std::string, Setter<T>>> fields) {
    for (auto& [fieldName, setter] : fields) {
        RegisterField(typeName, std::move(fieldName),
                      [setter = std::move(setter)](Component& c, const nlohmann::json& v) {
                          setter(static_cast<T&>(c), v);
                      });
    }
}

template <class T, class M>
std::pair<std::string, TemplateFields::Setter<T>> TemplateFields::Field(std::string fieldName, M T::*member) {
    return {std::move(fieldName),
            [member](T& target, const nlohmann::json& v) { target.*member = v.get<M>(); }};
}

}  // namespace engine
