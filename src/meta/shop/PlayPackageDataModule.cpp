/*
 * Keeps one JSON record of the play package, an active flag and a purchase time, and decides from
 * it whether the 24-hour window still runs. Nothing is cached: each query reads the record from
 * EncodeConfig again, and each change writes it back whole. There is no timer, so an expired
 * window is ended by the first IsPackageActive or WindowEnd call that finds it over. A
 * clock-change event can end it earlier.
 */
#include "meta/shop/PlayPackageDataModule.h"

#include <nlohmann/json.hpp>

#include "ball/props/PropUtil.h"
#include "engine/runtime/TimeSpan.h"
#include "foundation/GameLog.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "persistence/EncodeConfig.h"
#include "run/RunClock.h"

namespace game {

namespace {

constexpr EncodeConfig::Key kRecordKey = EncodeConfig::Key::KEY_PLAY_PACKAGE_LOCAL_DATA;

// Ends the stored window, keeping its purchase time.
void End(PlayPackageDataModule::PlayPackageLocalData record) {
    record.isActive = false;
    PlayPackageDataModule::Write(record);
}

}  // namespace

std::string PlayPackageDataModule::PlayPackageLocalData::ToJson() const {
    // The ordered variant keeps insertion order, so isActive is written first; the plain json type
    // would sort buyTime before it.
    nlohmann::ordered_json json;
    json["isActive"] = isActive;
    json["buyTime"] = buyTime;
    return json.dump();
}

std::optional<PlayPackageDataModule::PlayPackageLocalData> PlayPackageDataModule::PlayPackageLocalData::FromJson(
    std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    PlayPackageLocalData record;
    // A missing member keeps its default, while one of the wrong type refuses the whole record: {}
    // reads as inactive, {"isActive":1} as none.
    if (const auto active = json.find("isActive"); active != json.end()) {
        if (!active->is_boolean()) {
            return std::nullopt;
        }
        record.isActive = active->get<bool>();
    }
    if (const auto time = json.find("buyTime"); time != json.end()) {
        if (!time->is_string()) {
            return std::nullopt;
        }
        record.buyTime = time->get<std::string>();
    }
    return record;
}

void PlayPackageDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_CHANGE_TIME_FORWARD, this);
}

// The clock was set back: a running window is void, and the 24-hour props with it.
void PlayPackageDataModule::HandleEvent(const EventMessage& message) {
    if (message.id != static_cast<int32_t>(LocalMessageType::CC_CHANGE_TIME_FORWARD)) {
        return;
    }
    const auto record = Read();
    if (!record || !record->isActive) {
        return;
    }
    // The record is ended before the props are cleared, so a repeated event finds it inactive and
    // stops above.
    End(*record);
    PropUtil::Set_Unlimited_Ball_24h(0);
    PropUtil::Set_Unlimited_Revive_24h(0);
}

std::optional<PlayPackageDataModule::PlayPackageLocalData> PlayPackageDataModule::Read() {
    const std::string text = EncodeConfig::GetConfigUnecode(kRecordKey, "");
    // Empty text means nothing was stored and passes without a warning, unlike text that fails to
    // parse.
    if (text.empty()) {
        return std::nullopt;
    }
    auto record = PlayPackageLocalData::FromJson(text);
    if (!record) {
        GameLog::LogWarning("SHOP: WARNING: the play package record does not read; counted as ended");
    }
    return record;
}

void PlayPackageDataModule::Write(const PlayPackageLocalData& record) {
    EncodeConfig::SetConfigUnecode(kRecordKey, record.ToJson());
}

// An unreadable purchase time proves no running window: the record is ended, with a log line.
bool PlayPackageDataModule::IsPackageActive() {
    const auto record = Read();
    if (!record || !record->isActive) {
        return false;
    }
    const auto bought = RunClock::Parse(record->buyTime);
    if (!bought) {
        GameLog::LogWarning("SHOP: WARNING: the play package purchase time does not read; counted as expired");
        End(*record);
        return false;
    }
    // The limit itself is outside the window: 23.9 hours after the purchase is active, exactly
    // 24.0 is not.
    if ((RunClock::Now() - *bought).TotalHours() < kWindowHours) {
        return true;
    }
    End(*record);
    return false;
}

std::optional<engine::DateTime> PlayPackageDataModule::WindowEnd() {
    if (!IsPackageActive()) {
        return std::nullopt;
    }
    // Both dereferences rely on IsPackageActive having just read this record and parsed its time;
    // without that check they could meet an empty optional.
    const auto bought = RunClock::Parse(Read()->buyTime);
    return *bought + engine::TimeSpan::FromHours(kWindowHours);
}

}  // namespace game
