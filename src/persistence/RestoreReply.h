#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// One world of a cloud restore, as the data service sends it back.
struct RestoredWorld {
    int32_t id = 0;        // 1 to the world count
    int32_t score = 0;     // the percent, 0 to 100
    int32_t diamonds = 0;  // gems, 0 to the level's count
    int32_t crown = 0;     // 0 to 3
};

// The data service's answer to an upload: its code, what it says of the restore and, when it
// restores, every world in range. A reply that does not read, or any world of it out of range
// (or more worlds than there are), is refused whole with a FormatException or a JSON error.
struct RestoreReply {
    std::string code;          // "res_code"; the rest is read only when it is "0"
    std::string needResponse;  // "2": nothing stored, "0": nothing changed, else the worlds
    std::vector<RestoredWorld> worlds;

    static RestoreReply Read(std::string_view text, int32_t worldCount,
                             const std::function<int32_t(int32_t level)>& gemCount);
    // A reply field as text: 0 and "0" are the same code.
    static std::string TextOf(const nlohmann::ordered_json& value);
    static bool Plausible(const RestoredWorld& world, int32_t worldCount,
                          const std::function<int32_t(int32_t level)>& gemCount);
};

}  // namespace game
