/*
 * Reads three CSV tables into a PoolRules and turns a peak into a pool size. ReadRules takes the
 * settings first, then the fixed pools, then the world pairs, checking each row as it comes so
 * that a bad value is reported against its own row. EnumField and Worlds turn single cells of a
 * fixed pool's row into typed values. SizeFor uses only the margin and the largest size; applying
 * the fixed pools and the pairs is left to the callers.
 */
#include "contentgen/pools/PoolRules.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/runtime/EnumNames.h"
#include "level/pools/PrefabName.h"

namespace contentgen::pools {
namespace {

constexpr int32_t kWorlds = 53;

template <class E>
E EnumField(const DataFile::Row& row, const char* column) {
    const std::string& text = row.Text(column);
    E value{};
    // A leading digit or '-' is refused before parsing, so a plain number cannot pass as an enum
    // name. The cast is needed because isdigit is undefined for negative char values.
    const bool named = !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) && text[0] != '-';
    if (!named || !engine::TryParseEnum(text, value) || !engine::IsDefined(value)) {
        row.Fail("'" + text + "' is not a " + column + " name");
    }
    return value;
}

// "1-20 23 25-31": world numbers and ranges separated by blanks.
std::set<int32_t> Worlds(const DataFile::Row& row) {
    std::set<int32_t> worlds;
    std::istringstream items(row.Text("worlds"));
    std::string item;
    while (items >> item) {
        // "25-31" splits into 25 and 31; "23" has no dash, so the whole item is read and last
        // equals first. In "-5" the part before the dash is empty, stoi throws, and the item is
        // refused.
        const size_t dash = item.find('-');
        int32_t first = 0;
        int32_t last = 0;
        try {
            first = std::stoi(item.substr(0, dash));
            last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
        } catch (const std::exception&) {
            row.Fail("'" + item + "' is not a world or a range of worlds");
        }
        if (first < 1 || last > kWorlds || first > last) {
            row.Fail("'" + item + "' is outside the worlds 1.." + std::to_string(kWorlds));
        }
        for (int32_t w = first; w <= last; ++w) {
            worlds.insert(w);
        }
    }
    if (worlds.empty()) {
        row.Fail("no worlds given");
    }
    return worlds;
}

}  // namespace

PoolRules ReadRules(const Context& context) {
    PoolRules rules;
    const auto settings = context.Data("content/pools/rules.csv");
    bool haveMargin = false;
    bool haveLargest = false;
    for (const DataFile::Row& row : settings->Rows()) {
        const std::string& key = row.Text("key");
        if (key == "margin") {
            rules.margin = row.Float("value");
            if (rules.margin < 1.0f || rules.margin > 4.0f) {
                row.Fail("the margin must be within 1..4");
            }
            haveMargin = true;
        } else if (key == "largest") {
            rules.largest = row.Int("value");
            if (rules.largest < 1) {
                row.Fail("the largest pool must hold at least one instance");
            }
            haveLargest = true;
        } else {
            row.Fail("unknown setting '" + key + "'");
        }
    }
    // PoolRules has defaults for both settings, so only these flags can tell a missing row from
    // one that gives the default value.
    if (!haveMargin || !haveLargest) {
        settings->Fail(0, "both settings 'margin' and 'largest' are needed");
    }

    const auto fixed = context.Data("content/pools/fixed.csv");
    for (const DataFile::Row& row : fixed->Rows()) {
        PoolRules::Fixed entry;
        entry.key = {EnumField<game::PrefabType>(row, "kind"), EnumField<game::PrefabName>(row, "name")};
        entry.size = row.Int("size");
        if (entry.size < 1) {
            row.Fail("a pool holds at least one instance");
        }
        entry.worlds = Worlds(row);
        entry.line = row.line();
        for (const PoolRules::Fixed& other : rules.fixed) {
            // The name alone decides, whatever the kind. Rows may repeat a name if their worlds do
            // not overlap, for example 10 instances for worlds 1-20 and 15 for 21-30.
            if (other.key.name == entry.key.name) {
                for (int32_t w : entry.worlds) {
                    if (other.worlds.count(w) != 0) {
                        row.Fail("world " + std::to_string(w) + " already has this pool (line " +
                                 std::to_string(other.line) + ")");
                    }
                }
            }
        }
        rules.fixed.push_back(std::move(entry));
    }

    const auto pairs = context.Data("content/pools/pairs.csv");
    std::set<int32_t> paired;
    for (const DataFile::Row& row : pairs->Rows()) {
        const int32_t first = row.Int("first");
        const int32_t second = row.Int("second");
        if (first < 1 || second > kWorlds || first >= second) {
            row.Fail("a pair is two worlds within 1.." + std::to_string(kWorlds) + ", the lower first");
        }
        // One set holds both sides of every pair, so once 3,4 is read, 4,9 is refused.
        if (!paired.insert(first).second || !paired.insert(second).second) {
            row.Fail("a world shares its list with one other world at most");
        }
        rules.pairs.emplace_back(first, second);
    }
    return rules;
}

int32_t SizeFor(int32_t peak, const PoolRules& rules) {
    // The small allowance absorbs float error in the margin: 1.1f is slightly above 1.1, so 10 *
    // 1.1f is just over 11 and would round up to 12 instead of 11.
    const int32_t wanted = static_cast<int32_t>(std::ceil(static_cast<double>(peak) * rules.margin - 1e-6));
    // The cap cuts the margin but never the peak. With margin 1.5 and largest 250, a peak of 200
    // wants 300 and gets 250, while a peak of 260 gets 260. A peak of 0 still gets 1.
    return std::max(1, std::min(wanted, std::max(rules.largest, peak)));
}

}  // namespace contentgen::pools
