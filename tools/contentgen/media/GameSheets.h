#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "contentgen/Generator.h"

namespace contentgen::media {

// While one lives, the game's tables read their sheets from the compiled sheets the build put
// in the resource folder (or a hand-written one under data/Resources), as the game finds them.
class GameSheets {
public:
    explicit GameSheets(const Context& context);
    ~GameSheets();
    GameSheets(const GameSheets&) = delete;
    GameSheets& operator=(const GameSheets&) = delete;
};

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace contentgen::media
