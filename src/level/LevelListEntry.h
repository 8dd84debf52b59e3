#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Math3D.h"

namespace game {

// One recommendation of the cloud's recommend list, attached to a level by its id.
class LevelListEntry {
public:
    LevelListEntry() = default;
    LevelListEntry(int32_t entryId, const std::optional<std::string>& entryText,
                   const std::optional<std::string>& entryUrl, int32_t entryType);

    void SetColor(float r, float g, float b, float a);  // stored as given

    int32_t id = 0;
    std::string text;
    std::string url;
    int32_t type = 1;
    engine::Color color = engine::Color::white();
    bool hasColor = false;
};

}  // namespace game
