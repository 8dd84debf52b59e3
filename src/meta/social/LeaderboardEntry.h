#pragma once
#include <cstdint>
#include <string>

namespace game {

// One entry of the global list, as the service sent it.
struct LeaderboardEntry {
    std::string pic;  // the country code; also names the flag file
    int64_t globalNum = -1;
    std::string name;
    int32_t crown = 0;
    int32_t diamonds = 0;
    int32_t score = 0;
    std::string userId;
    bool isSelf = false;
};

// One entry of a level's list.
struct SingleLeaderboardEntry {
    std::string pic;
    int64_t globalNum = -1;
    std::string name;
    int32_t crown = 0;
    int32_t diamonds = 0;
    int32_t score = 0;  // the best percent of the level
    int32_t multikill = 0;  // the best number of complete runs in a row
    std::string userId;
    bool isSelf = false;
};

}  // namespace game
