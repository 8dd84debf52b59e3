/*
 * Parses and validates texts from the native side without applying anything: each check returns
 * its verdict and writes the first failure into the caller's reason. Both JSON checks take the
 * same path: parse, let List find the named array, read whole numbers through ReadInt at 64 bits,
 * then compare them with the limits. On success the reason is left untouched, so it means
 * something only after a refusal.
 */
#include "platform/BridgeCalls.h"

#include <nlohmann/json.hpp>

#include <map>
#include <vector>

#include "engine/runtime/Parse.h"

namespace game {
namespace {

bool IsPrizeCount(int64_t count) {
    return count >= 1 && count <= BridgeCalls::kMaxPrizeCount;
}

// Reads at 64 bits so that an oversized number reaches the caller's range check whole: 4294967297
// stays that number instead of being cut down to 1. A missing key, a text or a fraction such as
// 2.0 gives false and leaves value alone.
bool ReadInt(const nlohmann::json& node, const char* key, int64_t& value) {
    const auto found = node.find(key);
    if (found == node.end() || !found->is_number_integer()) {
        return false;
    }
    // Without this test a huge unsigned number would change sign in the conversion below:
    // 18446744073709551615 would read as -1.
    if (found->is_number_unsigned() && found->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
        return false;
    }
    value = found->get<int64_t>();
    return true;
}

// Returns false so that a bool check can store its reason and fail in one statement; List and
// ReadPrize drop the result and return their own empty value.
bool Refuse(std::string& reason, std::string text) {
    reason = std::move(text);
    return false;
}

// The record's list under the key, when the text is a JSON object that holds one.
const nlohmann::json* List(const nlohmann::json& record, const char* key, std::string& reason) {
    if (record.is_discarded() || !record.is_object()) {
        Refuse(reason, "not a JSON record");
        return nullptr;
    }
    const auto list = record.find(key);
    if (list == record.end() || !list->is_array()) {
        Refuse(reason, std::string("no list ") + key);
        return nullptr;
    }
    // Points into record, so it is valid only while the caller's parsed document lives.
    return &*list;
}

}  // namespace

std::optional<BridgeCalls::Prize> BridgeCalls::ReadPrize(std::string_view text, const IsProp& isProp,
                                                         std::string& reason) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Empty pieces are kept, so the number of parts is the number of bars plus one: "3|12|5" gives
    // three, while "3|12" gives two and "3|12|5|" four, and both of those are refused.
    for (size_t bar = text.find('|'); bar != std::string_view::npos; bar = text.find('|', start)) {
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(text.substr(start));
    Prize prize;
    // The size is tested first because the later operands index parts 0 to 2.
    if (parts.size() != 3 || !engine::TryParseInt(parts[0], prize.scene) || !engine::TryParseInt(parts[1], prize.id) ||
        !engine::TryParseInt(parts[2], prize.count)) {
        Refuse(reason, "not three whole numbers: " + std::string(text));
        return std::nullopt;
    }
    if (!isProp || !isProp(prize.id)) {
        Refuse(reason, "no prop " + std::to_string(prize.id));
        return std::nullopt;
    }
    if (!IsPrizeCount(prize.count)) {
        Refuse(reason, "count out of range: " + std::to_string(prize.count));
        return std::nullopt;
    }
    return prize;
}

// One record grants at most the prize cap of each prop, however many entries name it.
bool BridgeCalls::CheckPropRecord(std::string_view json, const IsProp& isProp, std::string& reason) {
    // The false turns parse exceptions off: malformed text becomes a discarded value, which List
    // refuses.
    const auto record = nlohmann::json::parse(json, nullptr, false);
    const nlohmann::json* list = List(record, "propDatas", reason);
    if (list == nullptr) {
        return false;
    }
    std::map<int64_t, int64_t> totals;
    for (const auto& entry : *list) {
        int64_t id = 0;
        int64_t count = 0;
        if (!entry.is_object() || !ReadInt(entry, "id", id) || !ReadInt(entry, "count", count)) {
            return Refuse(reason, "an entry without a whole id and count");
        }
        // The range is tested before the cast; narrowing first could turn 4294967297 into prop 1.
        // An unset isProp refuses every id.
        if (id < INT32_MIN || id > INT32_MAX || !isProp || !isProp(static_cast<int32_t>(id))) {
            return Refuse(reason, "no prop " + std::to_string(id));
        }
        if (!IsPrizeCount(count)) {
            return Refuse(reason, "count out of range: " + std::to_string(count));
        }
        // A prop's total starts at 0. Entries of 60000 and 50000 for one prop each pass the count
        // check, but the second brings the total to 110000 and refuses the record. The sum cannot
        // overflow, since it is checked after each addition.
        int64_t& total = totals[id];
        total += count;
        if (total > kMaxPrizeCount) {
            return Refuse(reason, "prop " + std::to_string(id) + " totals more than the cap");
        }
    }
    return true;
}

bool BridgeCalls::CheckLevelRecord(std::string_view json, std::string& reason) {
    const auto record = nlohmann::json::parse(json, nullptr, false);
    const nlohmann::json* list = List(record, "levelDatas", reason);
    if (list == nullptr) {
        return false;
    }
    // An empty list passes, and a level may be named more than once, since entries are checked one
    // by one.
    for (const auto& entry : *list) {
        int64_t level = 0;
        int64_t state = 0;
        if (!entry.is_object() || !ReadInt(entry, "levelNumber", level) || !ReadInt(entry, "lockedState", state)) {
            return Refuse(reason, "an entry without a whole level and state");
        }
        if (level < 1 || level > kLevelCount) {
            return Refuse(reason, "no level " + std::to_string(level));
        }
        if (state < kMinLockState || state > kMaxLockState) {
            return Refuse(reason, "no lock state " + std::to_string(state));
        }
    }
    return true;
}

}  // namespace game
