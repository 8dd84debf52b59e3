/*
 * Turns the configuration text into key and value pairs and answers questions about single keys
 * from one fixed table. Rule does the lookup for both IsKnownKey and InRange, lower-casing the key
 * it is given. ReadPairs drops unknown keys but does not check values against their ranges; that
 * takes a separate call to InRange with the parsed number.
 */
#include "content/ConfigText.h"

#include <array>
#include <cctype>

namespace game {
namespace {

struct KeyRule {
    // Only the key being looked up is lower-cased, so a capital letter in the table would never
    // match.
    std::string_view key;  // lower case
    double low;
    double high;
};

// The keys the game reads, with the values it can live with.
constexpr std::array<KeyRule, 15> kRules{{
    {"livesstarting", 1, 999},
    {"livespervideo", 0, 999},
    {"livesperrecharge", 0, 999},
    {"secondsperrecharge", 0, 86400},
    {"secondsperrechargenovideo", 0, 86400},
    {"gamesbeforefirsttutorial", 0, 10000},
    {"competantpercentage", 0, 100},
    {"videosharing_enabled", 0, 1},
    {"android_highqualitymemoryminimum", 0, 32767},
    {"showinterstitialfirstsession", 0, 1},
    {"secsperrechargepoorqualitydevice", 0, 86400},
    {"dontshowvideospoorqualitydevice", 0, 1},
    {"secondsperfakerecharge", 0, 86400},
    {"gameoverdelay", 0, 60},
    {"gameoverdelayforinterstitial", 0, 60},
}};

const KeyRule* Rule(std::string_view key) {
    const std::string lower = ConfigText::Lower(key);
    for (const KeyRule& rule : kRules) {
        if (rule.key == lower) {
            return &rule;
        }
    }
    return nullptr;
}

}  // namespace

std::string ConfigText::Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

std::string ConfigText::Trim(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

bool ConfigText::IsKnownKey(std::string_view key) {
    return Rule(key) != nullptr;
}

bool ConfigText::InRange(std::string_view key, double value) {
    const KeyRule* rule = Rule(key);
    // Both bounds are included: 100 passes for competantpercentage and 101 does not. NaN fails for
    // any key in the table.
    return rule == nullptr || (value >= rule->low && value <= rule->high);
}

std::vector<std::pair<std::string, std::string>> ConfigText::ReadPairs(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (text.size() > kMaxBytes) {
        return pairs;
    }
    // Starting at the first line break skips the header; a text without one yields nothing.
    size_t start = text.find('\n');
    while (start != std::string_view::npos) {
        const size_t end = text.find('\n', start + 1);
        const std::string_view line =
            text.substr(start + 1, end == std::string_view::npos ? std::string_view::npos : end - start - 1);
        // Moved on before the checks below, so that each continue goes to the next line instead of
        // repeating this one.
        start = end;
        std::array<std::string_view, 4> parts{};
        size_t count = 0;
        size_t from = 0;
        // Quotes cut the line into the text before the key, the key, the text between, and the
        // value. Fewer than three quotes leave fewer than four parts, and the line is skipped;
        // without a fourth quote the value runs to the end of the line.
        while (count < parts.size()) {
            const size_t quote = line.find('"', from);
            parts[count++] = line.substr(from, quote == std::string_view::npos ? std::string_view::npos : quote - from);
            if (quote == std::string_view::npos) {
                break;
            }
            from = quote + 1;
        }
        if (count < parts.size()) {
            continue;
        }
        std::string key = Lower(Trim(parts[1]));
        if (key.empty() || !IsKnownKey(key)) {
            continue;
        }
        pairs.emplace_back(std::move(key), Trim(parts[3]));
    }
    return pairs;
}

}  // namespace game
