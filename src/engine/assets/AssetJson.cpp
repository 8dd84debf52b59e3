/*
 * Reads typed fields from parsed JSON, with a fallback in place of an error. The readers share one
 * lookup that answers null for a missing key or a value that is not an object, so a failed parse
 * can be passed straight to them.
 */
#include "engine/assets/AssetJson.h"

#include "engine/runtime/Numeric.h"

namespace engine {

namespace {

// The pointer refers into the given object and is valid only as long as that object is unchanged.
const nlohmann::json* Field(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

nlohmann::json AssetJson::Parse(const AssetSource& source) {
    // The last argument turns exceptions off; bad input gives a discarded value instead.
    return nlohmann::json::parse(source.bytes.begin(), source.bytes.end(), nullptr, false);
}

int32_t AssetJson::Int(const nlohmann::json& object, std::string_view key, int32_t fallback) {
    const nlohmann::json* value = Field(object, key);
    // Reading as double accepts numbers written with a fraction and still holds every 32-bit
    // integer exactly.
    return value != nullptr && value->is_number() ? FloatToInt(value->get<double>()) : fallback;
}

float AssetJson::Float(const nlohmann::json& object, std::string_view key, float fallback) {
    const nlohmann::json* value = Field(object, key);
    return value != nullptr && value->is_number() ? value->get<float>() : fallback;
}

bool AssetJson::Bool(const nlohmann::json& object, std::string_view key, bool fallback) {
    const nlohmann::json* value = Field(object, key);
    // Numbers do not count as booleans: 1 gives the fallback.
    return value != nullptr && value->is_boolean() ? value->get<bool>() : fallback;
}

std::string AssetJson::String(const nlohmann::json& object, std::string_view key, std::string_view fallback) {
    const nlohmann::json* value = Field(object, key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

bool AssetJson::Vector3(const nlohmann::json& object, std::string_view key, float (&out)[3]) {
    const nlohmann::json* value = Field(object, key);
    if (value == nullptr || !value->is_array() || value->size() != 3) {
        return false;
    }
    // All three elements are checked before any is written, so [1, "x", 3] leaves the output
    // untouched.
    for (size_t i = 0; i < 3; ++i) {
        if (!(*value)[i].is_number()) {
            return false;
        }
    }
    for (size_t i = 0; i < 3; ++i) {
        out[i] = (*value)[i].get<float>();
    }
    return true;
}

}  // namespace engine
