/*
 * Reads the leaderboard server's JSON answers into typed results. ReadLevel and ReadGlobal check
 * the codes first and read the rank list only if these are good; an answer with other codes comes
 * back with good false and no entries. Missing fields and values of the wrong kind throw, so a
 * caller never gets a half-read list. ReadCommon fills the fields that both kinds of entry share.
 */
#include "meta/social/LeaderboardAnswer.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Exceptions.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Whole numbers are taken as their digits, so 7 and "7" read alike. Fractions, booleans, null,
// arrays and objects throw.
std::string TextOf(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_integer()) {
        return value.dump();
    }
    throw engine::FormatException("not a text: " + value.dump());
}

int64_t Int64Of(const Json& value) {
    const std::string text = TextOf(value);
    size_t used = 0;
    int64_t number = 0;
    try {
        number = std::stoll(text, &used);
    } catch (const std::exception&) {
        // Text without leading digits and numbers beyond 64 bits both end here, so callers see one
        // exception type.
        throw engine::FormatException("not a whole number: " + text);
    }
    // stoll stops at the first character that is not a digit: for "12abc" it returns 12 with used
    // at 2, and the length of 5 shows the rest.
    if (used != text.size()) {
        throw engine::FormatException("not a whole number: " + text);
    }
    return number;
}

int32_t Int32Of(const Json& value) {
    const int64_t number = Int64Of(value);
    // Checked before the cast, so 2147483648 throws instead of turning negative.
    if (number < INT32_MIN || number > INT32_MAX) {
        throw engine::OverflowException("out of range: " + std::to_string(number));
    }
    return static_cast<int32_t>(number);
}

LeaderboardAnswer::Codes CodesOf(const Json& answer) {
    return {TextOf(answer.at("res_code")), TextOf(answer.at("protocol_ver"))};
}

bool Good(const Json& answer, int32_t protocol) {
    return CodesOf(answer).GoodFor(protocol);
}

// A code that the callback does not know, or any code when no callback is given, becomes empty.
std::string Country(const Json& item, const LeaderboardAnswer::KnownCountry& known) {
    std::string code = TextOf(item.at("pic"));
    return known && known(code) ? code : std::string();
}

template <class Entry>
Entry ReadCommon(const Json& item, const std::string& ownId, const LeaderboardAnswer::KnownCountry& known) {
    Entry entry;
    entry.userId = TextOf(item.at("user_id"));
    // With an empty own id no entry is marked, not even one whose user id is empty too.
    entry.isSelf = !ownId.empty() && entry.userId == ownId;
    entry.pic = Country(item, known);
    entry.name = LeaderboardAnswer::CleanName(TextOf(item.at("name")));
    entry.globalNum = Int64Of(item.at("global_num"));
    entry.score = Int32Of(item.at("score"));
    entry.diamonds = Int32Of(item.at("diamonds"));
    entry.crown = Int32Of(item.at("crown"));
    return entry;
}

}  // namespace

LeaderboardAnswer::Level LeaderboardAnswer::ReadLevel(const std::string& json, const std::string& ownId,
                                                      const KnownCountry& known) {
    const Json answer = Json::parse(json);
    // Read before the codes are checked, so even a refused answer must contain "data" or this
    // throws.
    const Json& data = answer.at("data");
    Level level;
    level.good = Good(answer, 100008);
    if (!level.good) {
        return level;
    }
    for (const Json& item : data.at("rankList")) {
        SingleLeaderboardEntry entry = ReadCommon<SingleLeaderboardEntry>(item, ownId, known);
        entry.multikill = Int32Of(item.at("multikill"));
        if (entry.isSelf) {
            // Set only when the player is in the list; otherwise ownRank keeps its initial value.
            level.ownRank = std::to_string(entry.globalNum);
        }
        level.entries.push_back(std::move(entry));
    }
    return level;
}

LeaderboardAnswer::Global LeaderboardAnswer::ReadGlobal(const std::string& json, const std::string& ownId,
                                                        const KnownCountry& known) {
    const Json answer = Json::parse(json);
    const Json& data = answer.at("data");
    Global global;
    if (json.find("rankcode") != std::string::npos) {
        global.rankCode = TextOf(data.at("rankcode"));
    }
    // Unlike a level answer, this one also needs the rank code "0", which is why that is read
    // first.
    global.good = Good(answer, 100006) && global.rankCode == "0";
    if (!global.good) {
        return global;
    }
    for (const Json& item : data.at("rankList")) {
        global.entries.push_back(ReadCommon<LeaderboardEntry>(item, ownId, known));
    }
    return global;
}

LeaderboardAnswer::Codes LeaderboardAnswer::ReadCodes(const std::string& json) {
    return CodesOf(Json::parse(json));
}

// Cut at a character boundary, never inside a UTF-8 sequence.
std::string LeaderboardAnswer::CleanName(std::string_view name) {
    size_t characters = 0;
    size_t end = 0;
    while (end < name.size() && characters < kMaxNameLength) {
        ++end;
        // Bytes of the form 10xxxxxx continue a character and are not counted. For C3 A9 the first
        // byte counts, the second is passed over, and end moves by two for one character.
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) {
            ++end;
        }
        ++characters;
    }
    return std::string(name.substr(0, end));
}

}  // namespace game
