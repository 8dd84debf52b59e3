#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/social/LeaderboardEntry.h"

namespace game {

// Reads the service's answers. Values are read in their text form, so a JSON number and a
// string of the same digits agree; a missing key or a number that does not parse throws.
// Names are cut to a length, and country codes the predicate does not know are dropped, since
// a code names a flag file.
class LeaderboardAnswer {
public:
    using KnownCountry = std::function<bool(std::string_view code)>;

    struct Level {
        bool good = false;  // "res_code" 0 and "protocol_ver" 100008
        std::vector<SingleLeaderboardEntry> entries;
        std::optional<std::string> ownRank;  // the own entry's "global_num"
    };
    struct Global {
        bool good = false;     // "res_code" 0, "protocol_ver" 100006 and "rankcode" 0
        std::string rankCode;  // read only when the text holds the word rankcode
        std::vector<LeaderboardEntry> entries;
    };

    static Level ReadLevel(const std::string& json, const std::string& ownId, const KnownCountry& known);
    static Global ReadGlobal(const std::string& json, const std::string& ownId, const KnownCountry& known);
    struct Codes {
        std::string resCode;      // "res_code" as text
        std::string protocolVer;  // "protocol_ver" as text
        bool GoodFor(int32_t protocol) const { return resCode == "0" && protocolVer == std::to_string(protocol); }
    };

    static Codes ReadCodes(const std::string& json);  // the two codes only; throws as the readers do
    static std::string CleanName(std::string_view name);  // at most kMaxNameLength characters

    static constexpr size_t kMaxNameLength = 32;
};

}  // namespace game
