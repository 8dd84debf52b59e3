#pragma once
#include <cstdint>
#include <string>

namespace game {

class HeadlessRun;

// The download route of a level: the download window's logic asks the level data updater for
// what the level lacks on the download server, while the frames run; the level is then played
// as usual.
class ContentRoute {
public:
    // True when every file of the level is present afterwards; else the reason.
    static bool FetchLevel(HeadlessRun& run, int32_t level, std::string& problem, int32_t& filesFetched);
};

}  // namespace game
