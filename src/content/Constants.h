#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

// The first scene's configuration values that the XML game configuration reads and writes;
// the scene object may override the construction values.
class Constants : public engine::ComponentOf<Constants> {
public:
    std::string xmlLink;   // https address of the XML configuration file (a setting)
    std::string RateGame;  // the rating link
    float AdsInterval = 30.0f;
    std::string MoreGames = "false";
    std::string UseNewURI = "false";
    std::string dataURL;  // https content data folder (a setting)
};

}  // namespace game
