/*
 * Reads and writes the player's prop counts as enciphered text, with the storage keys taken from
 * the prop table. Reads and writes of table counts pass through TryInitialize first, which gives
 * props not yet set up their starting count. Getters share ReadCount, which answers a fallback for
 * missing or unreadable text, and setters share WriteCount, mostly with a refresh event after it.
 * Granting through addProp branches by id, since premium, timed lives and balls are not plain
 * counts. Health has its own fixed key and bypasses the table and the set-up.
 */
#include "ball/props/PropUtil.h"

#include <climits>
#include <optional>

#include "ball/BallExternals.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Parse.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "framework/EventDispatcher.h"
#include "level/LevelExternals.h"
#include "persistence/CryptoSettings.h"
#include "persistence/CryptoUtils.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PersistantSecured.h"
#include "tables/ConfigTables.h"

namespace game {

namespace {

constexpr int32_t kMaximumLives = 9999999;
constexpr int32_t kMaximumShields = 99999999;
constexpr int32_t kStartingShields = 3;

void Post(LocalMessageType id) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(id));
}

void PostPropRefresh(int32_t id) {
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_PROP_REFRESH, id));
}

const PropRow* RowOf(int32_t id) {
    return LevelExternals::Tables().GetPropConfig().GetById(id);
}

bool HoldsInteger(std::string_view key) {
    // A read with another type answers the default, so two defaults tell an int from anything else.
    return engine::PlayerPrefs::GetInt(key, INT_MIN) != INT_MIN || engine::PlayerPrefs::GetInt(key, 0) != 0;
}

// The stored text deciphered, or nothing when absent or not enciphered: a count or an owned
// marker written in the clear by an edited store is not taken.
std::optional<std::string> Decipher(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) {
        return std::nullopt;
    }
    return CryptoUtils::TryDesDecrypt(engine::PlayerPrefs::GetString(key), CryptoSettings::Key(), CryptoSettings::Iv());
}

bool IsBallProp(int32_t id) {
    // Both ends are included: 100 and 999 are balls, while the fragment ids from 1000 up are
    // ordinary counts.
    return id >= 100 && id <= 999;
}

}  // namespace

std::string PropUtil::CountKey(int32_t id) {
    const PropRow* row = RowOf(id);
    return row == nullptr ? std::string() : row->GetCol3();
}

// Counts are set up before the first read or write of a program run, so that a write made
// before any read is never overwritten by the starting count afterwards.
void PropUtil::TryInitialize() {
    if (s_initialized) {
        return;
    }
    // Raised before the loop, so a nested call made during the set-up returns at once.
    s_initialized = true;
    for (const PropRow* row : LevelExternals::Tables().GetPropConfig().GetAll()) {
        const int32_t id = row->GetId();
        // Column 4 names the marker that says this prop is already set up. ID_INFINITE is skipped
        // because its ownership comes from the premium state and not from a count.
        if (id == ID_INFINITE || HoldsInteger(row->GetCol4())) {
            continue;
        }
        // A negative starting count in the table becomes 0: -1 gives 0, 5 stays 5.
        int32_t start = row->GetCol5() < 0 ? 0 : row->GetCol5();
        if (id == ID_BALL) {
            // Lives and shields take their start from older-style secured values under their own
            // keys, with the given default when none is stored, so column 5 is not used for these
            // two.
            PersistantSecured::IntRanged lives("LVS", 0, kMaximumLives, BallExternals::StartingLivesValue());
            start = lives.Get();
        } else if (id == ID_SHIELD) {
            PersistantSecured::IntRanged shields("PROP_SHIELD", 0, kMaximumShields, kStartingShields);
            start = shields.Get();
        }
        EncodeConfig::setConfig(row->GetCol3(), engine::ToString(start));
        // Written after the count. If the program stops between the two writes, the marker is
        // absent and the next run sets the prop up again.
        engine::PlayerPrefs::SetInt(row->GetCol4(), 1);
    }
}

int32_t PropUtil::ReadCount(int32_t id, int32_t fallback) {
    TryInitialize();
    const std::string key = CountKey(id);
    if (key.empty()) {
        return fallback;
    }
    const auto text = Decipher(key);
    int32_t value = 0;
    // Missing, undecipherable and non-numeric text all end in the fallback, so a caller can't tell
    // them from a stored count of the same value.
    if (!text || !engine::TryParseInt(*text, value)) {
        return fallback;
    }
    return value;
}

void PropUtil::WriteCount(int32_t id, int32_t count) {
    TryInitialize();
    const std::string key = CountKey(id);
    // Without a key nothing is stored. WriteCountAndPost still posts its refresh in that case,
    // which is why addProp checks for the row first.
    if (!key.empty()) {
        EncodeConfig::setConfig(key, engine::ToString(count));
    }
}

void PropUtil::WriteCountAndPost(int32_t id, int32_t count) {
    WriteCount(id, count);
    PostPropRefresh(id);
}

void PropUtil::ReportKeyGain() {
    if (BallExternals::ReportAppsflyer) {
        BallExternals::ReportAppsflyer("af_get_key", R"({"af_event_type":"get_key"})");
    }
}

int32_t PropUtil::Get_Ball() {
    return ReadCount(ID_BALL, 10);
}

void PropUtil::Set_Ball(int32_t count) {
    // Returns before both the write and the event, so the stored lives stay unchanged for a
    // premium player.
    if (BallExternals::PremiumPurchased()) {
        return;
    }
    WriteCountAndPost(ID_BALL, count);
}

int32_t PropUtil::Get_Shield() {
    return ReadCount(ID_SHIELD, 3);
}

void PropUtil::Set_Shield(int32_t count) {
    WriteCountAndPost(ID_SHIELD, count);
}

int32_t PropUtil::Get_YaoShi() {
    return ReadCount(ID_KEY, 0);
}

void PropUtil::Set_YaoShi(int32_t count) {
    ReportKeyGain();
    WriteCountAndPost(ID_KEY, count);
}

int32_t PropUtil::Get_Fuhuo() {
    return ReadCount(ID_FUHUO, 0);
}

void PropUtil::Set_Fuhuo(int32_t count) {
    WriteCountAndPost(ID_FUHUO, count);
}

int32_t PropUtil::Super_Heart() {
    return ReadCount(ID_SUPER_HEART, 0);
}

void PropUtil::Set_SuperHeart(int32_t count) {
    WriteCount(ID_SUPER_HEART, count);
}

int32_t PropUtil::Get_Diamond() {
    return ReadCount(ID_DIAMOND, 0);
}

void PropUtil::Set_Diamond(int32_t count) {
    WriteCountAndPost(ID_DIAMOND, count);
}

int32_t PropUtil::Unlimited_Revive() {
    return ReadCount(ID_UNLIMITED_REVIVE, 0);
}

void PropUtil::Set_Unlimited_Revive(int32_t count) {
    WriteCountAndPost(ID_UNLIMITED_REVIVE, count);
}

int32_t PropUtil::Unlimited_Revive_24h() {
    return ReadCount(ID_UNLIMITED_REVIVE_24H, 0);
}

void PropUtil::Set_Unlimited_Revive_24h(int32_t count) {
    WriteCountAndPost(ID_UNLIMITED_REVIVE_24H, count);
}

int32_t PropUtil::Unlimited_Ball_24h() {
    return ReadCount(ID_UNLIMITED_BALL_FOR_24_HOURS, 0);
}

void PropUtil::Set_Unlimited_Ball_24h(int32_t count) {
    WriteCountAndPost(ID_UNLIMITED_BALL_FOR_24_HOURS, count);
}

int32_t PropUtil::Revive_Privilege() {
    return ReadCount(ID_REVIVE_PRIVILEGE, 0);
}

void PropUtil::Set_Revive_Privilege(int32_t count) {
    WriteCount(ID_REVIVE_PRIVILEGE, count);
}

int32_t PropUtil::Role_Fragment() {
    return ReadCount(ID_ROLE_FRAG, 0);
}

void PropUtil::Set_Role_Fragment(int32_t count) {
    WriteCount(ID_ROLE_FRAG, count);
}

int32_t PropUtil::Level_Fragment() {
    return ReadCount(ID_LEVEL_FRAG, 0);
}

void PropUtil::Set_Level_Fragment(int32_t count) {
    WriteCount(ID_LEVEL_FRAG, count);
}

int32_t PropUtil::health() {
    // Deciphered like a count, but without TryInitialize, because this key has no row in the prop
    // table.
    const auto text = Decipher(kHealthKey);
    int32_t value = 0;
    if (!text || !engine::TryParseInt(*text, value)) {
        return 0;
    }
    return value;
}

void PropUtil::Set_health(int32_t value) {
    EncodeConfig::setConfig(kHealthKey, engine::ToString(value));
    // With no health left, the time one hour from now is stored as plain text: dropping to 0 at
    // 14:00 stores 15:00. Each further call with a value below 1 moves that time. It is written
    // before the event, so listeners can already read it.
    if (value < 1) {
        const engine::DateTime restore = DateTimeUtils::GetNow().AddHours(1.0);
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_RESTORE_HEALTH_TIME,
                                       DateTimeUtils::FormatDateTime(restore, DateTimeUtils::StoredFormat));
    }
    Post(LocalMessageType::CC_HEALTH_CHANGE);
}

void PropUtil::addProp(int32_t id, int32_t count) {
    // The count is ignored here, and Unlimited_Ball_24h's stored count is not touched. A permanent
    // premium player gets no event either; otherwise one ball is added to the HUD only when the
    // player is out of lives.
    if (id == ID_UNLIMITED_BALL_FOR_24_HOURS) {
        if (BallExternals::PermanentPremiumPurchased()) {
            return;
        }
        if (BallExternals::IsOutOfLives() && BallExternals::AddBallsToHud) {
            BallExternals::AddBallsToHud(1);
        }
        Post(LocalMessageType::CC_LIVE_PERRECHARGE);
        return;
    }
    if (id == ID_INFINITE) {
        if (BallExternals::OnPremiumModePurchase) {
            BallExternals::OnPremiumModePurchase();
        }
        // Runs after the purchase hook and adds the starting number of lives to the HUD, whatever
        // count was passed.
        if (BallExternals::AddBallsToHud) {
            BallExternals::AddBallsToHud(BallExternals::StartingLivesValue());
        }
        Post(LocalMessageType::CC_LIVE_PURCHASE);
        return;
    }
    // Balls are owned or not, so the count is ignored and granting the same ball twice leaves it
    // owned once.
    if (IsBallProp(id)) {
        AddBall(id);
        return;
    }
    TryInitialize();
    // An unknown id stops here, so neither a write nor a refresh event follows.
    if (RowOf(id) == nullptr) {
        return;
    }
    // Adds to the stored count, starting from 0 when it is unreadable, even for lives and shields,
    // whose getters fall back to 10 and 3. The saturating add keeps a large grant from
    // overflowing: near the int32 maximum the sum stops there instead of turning negative.
    WriteCountAndPost(id, engine::SaturatingAdd(ReadCount(id, 0), count));
    // Keys granted here don't go through Set_YaoShi, so the gain is reported separately, after the
    // write.
    if (id == ID_KEY) {
        ReportKeyGain();
    }
}

void PropUtil::AddBall(int32_t id) {
    TryInitialize();
    const std::string key = CountKey(id);
    if (key.empty()) {
        return;
    }
    if (BallExternals::LogEventTwice) {
        BallExternals::LogEventTwice("vostrel_games_checkbuy",
                                     "scenes=1&action=10&orderid=0&remark=0&productid=" + engine::ToString(id));
    }
    // The marker replaces whatever count text TryInitialize stored under the same key.
    EncodeConfig::setConfig(key, kOwnedMarker);
    PostPropRefresh(id);
}

bool PropUtil::HasBall(int32_t id) {
    TryInitialize();
    const std::string key = CountKey(id);
    if (key.empty()) {
        return false;
    }
    const auto text = Decipher(key);
    // Only the exact marker counts as owned; a starting count such as "0" deciphers correctly but
    // does not match.
    return text && *text == kOwnedMarker;
}

int32_t PropUtil::getPropCount(int32_t id) {
    // Balls and premium answer 1 or 0 so that callers can treat them as counts. Reading a ball
    // through ReadCount would fail to parse the marker and give 0 even when it is owned.
    if (IsBallProp(id)) {
        return HasBall(id) ? 1 : 0;
    }
    if (id == ID_INFINITE) {
        return BallExternals::PremiumPurchased() ? 1 : 0;
    }
    return ReadCount(id, 0);
}

void PropUtil::ResetForTests() {
    s_initialized = false;
}

}  // namespace game
