#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// The remote configuration file's text and the game's table of keys. A file is a header line,
// then one pair a line: the key between the first two double quotes, the value between the
// third and fourth, both trimmed; keys are lower-cased.
class ConfigText {
public:
    // The pairs of known keys, in file order; nothing for a text larger than kMaxBytes.
    static std::vector<std::pair<std::string, std::string>> ReadPairs(std::string_view text);
    static bool IsKnownKey(std::string_view key);           // any letter case
    static bool InRange(std::string_view key, double value);  // true for keys without a range
    static std::string Lower(std::string_view text);
    static std::string Trim(std::string_view text);

    static constexpr size_t kMaxBytes = 64 * 1024;
};

}  // namespace game
