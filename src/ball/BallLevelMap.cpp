#include "ball/BallLevelMap.h"

#include <nlohmann/json.hpp>

namespace game {

BallLevelMap::BallLevelMap(const Tags& source) {
    for (const auto& [key, value] : source) {
        m_ballTags.Set(key, value);
    }
}

std::string BallLevelMap::ToJson() const {
    nlohmann::ordered_json tags = nlohmann::ordered_json::object();
    for (const auto& [key, value] : m_ballTags) {
        tags[key] = value;
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root[std::string(kMemberName)] = tags;
    return root.dump();
}

// A text that is not JSON of this form gives nothing, as an absent record does: the featured
// balls are then given again, which loses nothing the player paid for.
std::optional<BallLevelMap> BallLevelMap::FromJson(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return std::nullopt;
    }
    BallLevelMap map;
    const auto member = root.find(std::string(kMemberName));
    if (member == root.end() || !member->is_object()) {
        return map;
    }
    for (const auto& [key, value] : member->items()) {
        if (value.is_string()) {
            map.m_ballTags.Set(key, value.get<std::string>());
        }
    }
    return map;
}

}  // namespace game
