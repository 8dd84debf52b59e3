#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

// Reading data files without exceptions: a field of the wrong type answers the fallback.
class AssetJson {
public:
    static nlohmann::json Parse(const AssetSource& source);  // discarded value when not JSON
    static int32_t Int(const nlohmann::json& object, std::string_view key, int32_t fallback);
    static float Float(const nlohmann::json& object, std::string_view key, float fallback);
    static bool Bool(const nlohmann::json& object, std::string_view key, bool fallback);
    static std::string String(const nlohmann::json& object, std::string_view key, std::string_view fallback);
    static bool Vector3(const nlohmann::json& object, std::string_view key,
                        float (&out)[3]);  // false if absent or malformed
};

}  // namespace engine
