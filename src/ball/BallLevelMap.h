#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/OrderedDictionary.h"

namespace game {

// The featured balls already given by their levels: ball id (decimal) -> "1" once given ("0" or
// absent: not yet). Stored as JSON {"m_ballTags": {"9": "1", ...}} in the dictionary's order.
class BallLevelMap {
public:
    using Tags = engine::OrderedDictionary<std::string, std::string>;

    BallLevelMap() = default;
    explicit BallLevelMap(const Tags& source);  // a copy of every pair, in order

    std::string ToJson() const;
    static std::optional<BallLevelMap> FromJson(std::string_view text);  // nothing for empty or bad text

    static constexpr std::string_view kMemberName = "m_ballTags";

    Tags m_ballTags;
};

}  // namespace game
