/*
 * Converts lottery records to JSON text and back. Writing goes through the JsonOf overloads, which
 * build a JSON tree that ToJson dumps without whitespace. Reading parses the text into an object
 * first, then copies list entries and numbers into a fresh record through ReadList and ReadInt. A
 * failure on the way is caught in the public reader and thrown again with a prefix and the full
 * input text.
 */
#include "meta/events/LotteryRecords.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Exceptions.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps keys as inserted, so one prop with id 1 and count 2 gives
// {"propDatas":[{"id":1,"count":2}],"scene":0}. Reordering the initialisers changes the text.
Json JsonOf(const PropNumberData& data) {
    // Starting from an explicit array makes an empty record write [] and not null, which ReadList
    // would refuse.
    Json list = Json::array();
    for (const PropNumberNodeData& node : data.propDatas) {
        list.push_back(Json{{"id", node.id}, {"count", node.count}});
    }
    return Json{{"propDatas", list}, {"scene", data.scene}};
}

Json JsonOf(const LevelData& data) {
    Json list = Json::array();
    for (const LevelNodeData& node : data.levelDatas) {
        list.push_back(Json{{"levelNumber", node.levelNumber}, {"lockedState", node.lockedState}});
    }
    return Json{{"levelDatas", list}, {"scene", data.scene}};
}

// A present key must hold a whole number that fits an int.
void ReadInt(const Json& node, const char* key, int32_t& value) {
    const auto found = node.find(key);
    // A missing key leaves value untouched, so the caller's default survives. A key that is
    // present but null goes on to the type check and throws.
    if (found == node.end()) {
        return;
    }
    // The test is on the parsed type and not the value: 2 passes, while 2.0 is held as floating
    // point and is refused.
    if (!found->is_number_integer()) {
        throw engine::FormatException(std::string(key) + " is not a whole number");
    }
    // Read into 64 bits first so the range can be checked before narrowing: 3000000000 is still
    // intact here and is rejected, not wrapped to a negative number.
    const int64_t wide = found->get<int64_t>();
    if (wide < INT32_MIN || wide > INT32_MAX) {
        throw engine::FormatException(std::string(key) + " is out of range");
    }
    value = static_cast<int32_t>(wide);
}

// Null means the key is missing, which callers treat as an empty list. Otherwise the pointer
// refers into record, so record must outlive its use.
const Json* ReadList(const Json& record, const char* key) {
    const auto found = record.find(key);
    if (found == record.end()) {
        return nullptr;
    }
    if (!found->is_array()) {
        throw engine::FormatException(std::string(key) + " is not a list");
    }
    return &*found;
}

Json ParseObject(std::string_view text) {
    // With exceptions turned off the parser returns a discarded value for bad text, so one test
    // covers both broken JSON and valid JSON such as [1] that is not an object.
    Json record = Json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        throw engine::FormatException("not a JSON object");
    }
    return record;
}

}  // namespace

std::string LotteryRecords::ToJson(const PropNumberData& data) {
    return JsonOf(data).dump();
}

std::string LotteryRecords::ToJson(const LevelData& data) {
    return JsonOf(data).dump();
}

std::string LotteryRecords::ToJson(const LotteryUploadData& data) {
    // Nests the JSON trees and not the ToJson strings; otherwise the two inner records would
    // appear as quoted text.
    return Json{{"propNumberData", JsonOf(data.propNumberData)},
                {"levelData", JsonOf(data.levelData)},
                {"showType", data.showType}}
        .dump();
}

PropNumberData LotteryRecords::ReadPropNumberData(std::string_view text) {
    try {
        const Json record = ParseObject(text);
        // Filled locally and returned after the last check, so one bad entry rejects the whole
        // record and the caller gets no partial list.
        PropNumberData data;
        if (const Json* list = ReadList(record, "propDatas")) {
            for (const Json& entry : *list) {
                if (!entry.is_object()) {
                    throw engine::FormatException("an entry is not an object");
                }
                PropNumberNodeData node;
                ReadInt(entry, "id", node.id);
                ReadInt(entry, "count", node.count);
                data.propDatas.push_back(node);
            }
        }
        ReadInt(record, "scene", data.scene);
        return data;
    } catch (const std::exception&) {
        // The inner message, such as which key was wrong, is replaced here; what remains is the
        // prefix and the input.
        throw engine::FormatException("JsonToPropNumberData--->" + std::string(text));
    }
}

// Follows the same steps as ReadPropNumberData with the level keys, but its error prefix is
// "LevelData--->".
LevelData LotteryRecords::ReadLevelData(std::string_view text) {
    try {
        const Json record = ParseObject(text);
        LevelData data;
        if (const Json* list = ReadList(record, "levelDatas")) {
            for (const Json& entry : *list) {
                if (!entry.is_object()) {
                    throw engine::FormatException("an entry is not an object");
                }
                LevelNodeData node;
                ReadInt(entry, "levelNumber", node.levelNumber);
                ReadInt(entry, "lockedState", node.lockedState);
                data.levelDatas.push_back(node);
            }
        }
        ReadInt(record, "scene", data.scene);
        return data;
    } catch (const std::exception&) {
        throw engine::FormatException("LevelData--->" + std::string(text));
    }
}

}  // namespace game
