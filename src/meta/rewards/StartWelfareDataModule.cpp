/*
 * Decides whether the gift before a run may be offered, and keeps the day's records behind that in
 * the preference store. Days are compared as formatted text. The offer count is never reset by a
 * step of its own: StartCount reads it as 0 once its date is not today, and AdvanceStartCounter
 * then overwrites it. The shield-ad flag works the other way, being set by one event and put back
 * to "0" by the start-up event when the day has changed.
 */
#include "meta/rewards/StartWelfareDataModule.h"

#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/Application.h"
#include "engine/store/KeyValueStore.h"
#include "engine/scene/Debug.h"
#include "foundation/TimeManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/LevelExternals.h"
#include "persistence/EncodeConfig.h"
#include "persistence/SafePrefs.h"
#include "platform/ADUtils.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

std::string Today() {
    return DateTimeUtils::FormatDateTime(DateTimeUtils::GetNow(), StartWelfareDataModule::kDayFormat);
}

bool IsDay(const std::string& text) {
    // The parse serves only as a test: its result is dropped, and the exception is the answer
    // "no".
    try {
        DateTimeUtils::ParseDateTime(text, StartWelfareDataModule::kDayFormat);
    } catch (const engine::FormatException&) {
        return false;
    }
    return true;
}

// A stored day that is not today counts as over; one that does not read as a day is logged.
bool IsToday(Key key, const std::string& stored) {
    // An empty value is turned away before the parse, so it causes no warning, unlike text that is
    // not a date.
    if (stored.empty()) {
        return false;
    }
    if (!IsDay(stored)) {
        engine::Debug::LogWarning("StartWelfareDataModule: " + std::string(EncodeConfig::NameOf(key)) + " holds \"" +
                                  stored + "\", no date: counted as over");
        return false;
    }
    // Only equality counts, so a stored day later than today, as after the clock was set back, is
    // over as well.
    return stored == Today();
}

// The last active day and the shield-ad flag are kept enciphered. An earlier build stored them
// in the clear: such a value (a day, or "0" or "1") is read as it stands and stored enciphered.
std::string ReadEnciphered(Key key, std::string_view defaultValue) {
    const std::string name(EncodeConfig::NameOf(key));
    if (!engine::PlayerPrefs::HasKey(name)) {
        return std::string(defaultValue);
    }
    const std::string stored = EncodeConfig::GetConfigUnecode(name, "");
    // The plain form is known by its shape, which depends on the key: "0" or "1" for the flag, a
    // readable day otherwise. Anything else goes to getConfig to be deciphered, so enciphered text
    // must never have either shape.
    const bool earlierPlainForm = key == Key::KEY_SHOW_DUN_AD ? stored == "0" || stored == "1" : IsDay(stored);
    if (earlierPlainForm) {
        EncodeConfig::setConfig(name, stored);
        return stored;
    }
    return EncodeConfig::getConfig(name, defaultValue);
}

void WriteEnciphered(Key key, std::string_view value) {
    EncodeConfig::setConfig(EncodeConfig::NameOf(key), value);
}

}  // namespace

void StartWelfareDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_ON_GAMEPLAY_START, this);
    dispatcher.AddListener(LocalMessageType::CC_GAME_START_INIT, this);
    dispatcher.AddListener(LocalMessageType::CC_SHOW_NORMAL_DUN_AD, this);
}

void StartWelfareDataModule::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_ON_GAMEPLAY_START)) {
        m_runCount = engine::WrapAdd(m_runCount, 1);
    } else if (message.id == static_cast<int32_t>(LocalMessageType::CC_GAME_START_INIT)) {
        OnGameStartInit();
    } else if (message.id == static_cast<int32_t>(LocalMessageType::CC_SHOW_NORMAL_DUN_AD)) {
        WriteEnciphered(Key::KEY_SHOW_DUN_AD, "1");
    }
}

void StartWelfareDataModule::OnGameStartInit() {
    if (!IsToday(Key::KEY_LATEST_ACTIVE_DATE, ReadEnciphered(Key::KEY_LATEST_ACTIVE_DATE, ""))) {
        // Flag and day are written together: a new day stored without the reset would let the
        // previous day's "1" stand until the next change of day.
        engine::StoreTransaction transaction;
        WriteEnciphered(Key::KEY_SHOW_DUN_AD, "0");
        WriteEnciphered(Key::KEY_LATEST_ACTIVE_DATE, Today());
    }
    // The raised limit lives in memory only. With the callback unset or answering false, the
    // threshold keeps its value, 3 at the start.
    if (IsNewUser && IsNewUser()) {
        m_startThreshold = kNewUserStartThreshold;
    }
}

bool StartWelfareDataModule::MayShowWithoutVideo() const {
    if (LevelExternals::TowerRun()) {
        return false;
    }
    if (RoleFragTrialPending && RoleFragTrialPending()) {
        return false;
    }
    // The comparison is strict: with a threshold of 3, counts 0, 1 and 2 allow an offer and 3 does
    // not.
    return StartCount() < m_startThreshold;
}

bool StartWelfareDataModule::MayShow() const {
    // A false from MayShow need not mean the offers are used up; being offline or having no video
    // gives the same answer.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        return false;
    }
    if (!ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_FREE_SHIELD, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) {
        return false;
    }
    return MayShowWithoutVideo();
}

int32_t StartWelfareDataModule::StartCount() const {
    // The date is tested before the count is read, so an old day's number may stay in the store
    // without being seen.
    if (!IsToday(Key::KEY_START_WELFARE_PAGE_DATE, EncodeConfig::GetConfigUnecode(Key::KEY_START_WELFARE_PAGE_DATE, ""))) {
        return 0;
    }
    return SafePrefs::GetInt(EncodeConfig::NameOf(Key::KEY_START_WELFARE_PAGE_COUNT), 0);
}

void StartWelfareDataModule::AdvanceStartCounter() {
    // The count must be read before today's date is written. With 3 left from an earlier day,
    // StartCount gives 0 and 1 is stored; with the date written first it would give 3 and 4 would
    // be stored.
    const int32_t count = StartCount() + 1;
    engine::StoreTransaction transaction;  // the count and its day together
    EncodeConfig::SetConfigUnecode(Key::KEY_START_WELFARE_PAGE_DATE, Today());
    SafePrefs::SetInt(EncodeConfig::NameOf(Key::KEY_START_WELFARE_PAGE_COUNT), count);
}

bool StartWelfareDataModule::ShieldAdShownToday() const {
    // The flag's day is not tested here; this relies on OnGameStartInit having cleared it. The
    // read may also write, when it finds a value in the plain form.
    return ReadEnciphered(Key::KEY_SHOW_DUN_AD, "0") == "1";
}

}  // namespace game
