#pragma once
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace game {

// The XML game configuration's values as the reader stores them; a text the configuration
// leaves out is absent.
class Constants : public engine::ComponentOf<Constants> {
public:
    std::optional<std::string> dataURL;
    std::optional<std::string> RateGame;
    std::optional<std::string> AdsInterval;
    std::optional<std::string> MoreGames;
    std::optional<std::string> UseNewURI;
    std::string xmlLink;
};

}  // namespace game
