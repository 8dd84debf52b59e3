#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Math3D.h"

namespace engine {

// Readers of object-template field values. A malformed value throws json's type error, which
// TemplateFields reports as a wrong type and skips.
struct TemplateValues {
    using Json = nlohmann::json;

    [[noreturn]] static void Malformed(const Json& value) {
        throw Json::type_error::create(302, "malformed value " + value.dump(), &value);
    }
    static Vector2 ToVector2(const Json& v) {
        if (!v.is_array() || v.size() != 2) {
            Malformed(v);
        }
        return {v[0].get<float>(), v[1].get<float>()};
    }
    static Vector3 ToVector3(const Json& v) {
        if (!v.is_array() || v.size() != 3) {
            Malformed(v);
        }
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }
    static Vector4 ToVector4(const Json& v) {
        if (!v.is_array() || v.size() != 4) {
            Malformed(v);
        }
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    }
    static Color ToColor(const Json& v) {  // [r, g, b] or [r, g, b, a]
        if (!v.is_array() || v.size() < 3 || v.size() > 4) {
            Malformed(v);
        }
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
    }
    template <class E>
    static E ToEnum(const Json& value) {  // by member name
        E result{};
        if (!value.is_string() || !TryParseEnum(value.get<std::string>(), result)) {
            Malformed(value);
        }
        return result;
    }
};

}  // namespace engine
