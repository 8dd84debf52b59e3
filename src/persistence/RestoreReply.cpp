/*
 * Turns the text of a cloud restore reply into a RestoreReply, or throws. Read parses the JSON,
 * takes the code and the answer field through TextOf, and reads the world list only when both call
 * for it. Each list entry goes through IntOf for its four numbers and then through Plausible for
 * its ranges.
 */
#include "persistence/RestoreReply.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Exceptions.h"

namespace game {

// Fractions, booleans, null, arrays and objects are refused, so 0.0 does not pass for the code 0.
std::string RestoreReply::TextOf(const nlohmann::ordered_json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_integer()) {
        return std::to_string(value.get<int64_t>());
    }
    throw engine::FormatException("not a text or a whole number");
}

namespace {

using Json = nlohmann::ordered_json;

// Accepts a number or a text that holds one: 12 and "12" both give 12, while 12.0 is refused.
int32_t IntOf(const Json& value) {
    int64_t wide = 0;
    if (value.is_number_unsigned()) {
        // Checked before the conversion to int64_t, because 18446744073709551615 would turn into
        // -1 there and pass the range test below.
        if (value.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) {
            throw engine::FormatException("out of range");
        }
        wide = value.get<int64_t>();
    } else if (value.is_number_integer()) {
        wide = value.get<int64_t>();
    } else if (value.is_string()) {
        size_t used = 0;
        const std::string text = value.get<std::string>();
        wide = std::stoll(text, &used);
        // stoll stops at the first character that is no digit: for "12x" used is 2 but the size is
        // 3, so the text is refused.
        if (used != text.size()) {
            throw engine::FormatException("not a whole number: " + text);
        }
    } else {
        throw engine::FormatException("not a whole number");
    }
    if (wide < INT32_MIN || wide > INT32_MAX) {
        throw engine::FormatException("out of range");
    }
    return static_cast<int32_t>(wide);
}

}  // namespace

bool RestoreReply::Plausible(const RestoredWorld& world, int32_t worldCount,
                             const std::function<int32_t(int32_t level)>& gemCount) {
    // The id is checked first, so gemCount is asked only about levels from 1 to worldCount.
    if (world.id < 1 || world.id > worldCount) {
        return false;
    }
    // Without a gemCount the limit is 0, and a world with even one diamond is refused. The
    // callback takes the id as it stands, counted from 1.
    const int32_t gems = gemCount ? gemCount(world.id) : 0;
    return world.score >= 0 && world.score <= 100 && world.crown >= 0 && world.crown <= 3 && world.diamonds >= 0 &&
           world.diamonds <= gems;
}

// Every world is read and checked before the reply is handed on, so a bad one changes nothing.
RestoreReply RestoreReply::Read(std::string_view text, int32_t worldCount,
                                const std::function<int32_t(int32_t level)>& gemCount) {
    const Json answer = Json::parse(text);
    RestoreReply reply;
    reply.code = TextOf(answer.at("res_code"));
    // A reply with another code may lack "data", so nothing after the code is touched.
    if (reply.code != "0") {
        return reply;
    }
    const Json& data = answer.at("data");
    reply.needResponse = TextOf(data.at("needresponse"));
    // These two answers carry no worlds to apply, so "level_data" is not required with them.
    if (reply.needResponse == "2" || reply.needResponse == "0") {
        return reply;
    }
    const Json& list = data.at("level_data");
    if (!list.is_array() || list.size() > static_cast<size_t>(worldCount)) {
        throw engine::FormatException("the world list is no list of at most the world count");
    }
    for (const Json& item : list) {
        const RestoredWorld world{IntOf(item.at("id")), IntOf(item.at("score")), IntOf(item.at("diamonds")),
                                  IntOf(item.at("crown"))};
        if (!Plausible(world, worldCount, gemCount)) {
            throw engine::FormatException("a restored world is out of range: " + std::to_string(world.id));
        }
        reply.worlds.push_back(world);
    }
    return reply;
}

}  // namespace game
