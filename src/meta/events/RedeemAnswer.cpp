#include "meta/events/RedeemAnswer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/net/HttpForm.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/GameLog.h"
#include "persistence/SafePrefs.h"

namespace game {
namespace {

using Json = nlohmann::json;

std::string TextOf(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_integer()) {
        return value.dump();
    }
    throw std::runtime_error("not a text");
}

int32_t IntOf(const Json& value) {
    const std::string text = TextOf(value);
    size_t used = 0;
    const long long number = std::stoll(text, &used);
    if (used != text.size() || number < INT32_MIN || number > INT32_MAX) {
        throw std::runtime_error("not a whole number: " + text);
    }
    return static_cast<int32_t>(number);
}

// The codes of the stored record, oldest first.
std::vector<std::string_view> Codes(std::string_view granted) {
    std::vector<std::string_view> codes;
    size_t start = 0;
    while (start <= granted.size()) {
        const size_t comma = granted.find(',', start);
        const size_t end = comma == std::string::npos ? granted.size() : comma;
        codes.push_back(granted.substr(start, end - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return codes;
}

// A code as the record keeps it: escaped, so that a comma typed in it does not split it.
std::string Recorded(std::string_view code) {
    return engine::net::HttpForm::Escape(code);
}

// The code joins the record, which keeps the latest kMaxGrantedCodes: a replayed answer comes
// soon after its grant, so the oldest codes are the ones to drop.
void RecordGranted(std::string_view code) {
    const std::string stored = SafePrefs::GetString(RedeemAnswer::kGrantedKey);
    const std::string recorded = Recorded(code);
    std::vector<std::string_view> codes = stored.empty() ? std::vector<std::string_view>() : Codes(stored);
    codes.push_back(recorded);
    const size_t first = codes.size() > RedeemAnswer::kMaxGrantedCodes ? codes.size() - RedeemAnswer::kMaxGrantedCodes : 0;
    std::string granted;
    for (size_t i = first; i < codes.size(); ++i) {
        if (!granted.empty()) {
            granted += ',';
        }
        granted += codes[i];
    }
    SafePrefs::SetString(RedeemAnswer::kGrantedKey, granted);
}

}  // namespace

// Every prop is read before any is granted, so a malformed answer grants nothing.
std::optional<std::vector<RedeemAnswer::Prize>> RedeemAnswer::Read(std::string_view json) {
    try {
        const Json answer = Json::parse(json);
        if (TextOf(answer.at("res_code")) != "0" || TextOf(answer.at("protocol_ver")) != kProtocolVersion) {
            return std::nullopt;
        }
        const Json& data = answer.at("data");
        if (TextOf(data.at("state")) != "1") {
            return std::nullopt;
        }
        std::vector<Prize> prizes;
        for (const Json& prop : data.at("prop")) {
            prizes.emplace_back(IntOf(prop.at("id")), IntOf(prop.at("count")));
        }
        return prizes;
    } catch (const std::exception& error) {
        GameLog::Log(std::string("redeem answer refused: ") + error.what());
        return std::nullopt;
    }
}

// The prizes and the code's record are stored together: a code is never granted twice.
int32_t RedeemAnswer::Apply(std::string_view code, std::string_view json, const PrizeSink& sink) {
    const auto prizes = Read(json);
    if (!prizes) {
        return 0;
    }
    if (WasGranted(code)) {
        GameLog::Log("redeem: code already granted");
        return 0;
    }
    engine::StoreTransaction transaction;
    int32_t granted = 0;
    for (const auto& [id, count] : *prizes) {
        if (sink && sink(id, count)) {
            ++granted;
        }
    }
    RecordGranted(code);
    return granted;
}

bool RedeemAnswer::WasGranted(std::string_view code) {
    const std::string granted = SafePrefs::GetString(kGrantedKey);
    const std::vector<std::string_view> codes = Codes(granted);
    return std::find(codes.begin(), codes.end(), Recorded(code)) != codes.end();
}

}  // namespace game
