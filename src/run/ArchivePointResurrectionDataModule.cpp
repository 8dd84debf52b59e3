/*
 * Answers whether a run may continue from its last checkpoint and at what price, by combining
 * cloud limits, run state and two stored "ticks,count" records. ReadRecord and
 * MoreThan24HoursSince do the window arithmetic for both the offer check and the video count, so
 * the two agree on when a window has ended. The video record is written back here, while the
 * purchase record is only read. Entering a level zeroes m_reviveCount, which picks the price step
 * in GetReviveCostForUseCount.
 */
#include "run/ArchivePointResurrectionDataModule.h"

#include <exception>
#include <string_view>
#include <vector>

#include "ball/props/PropUtil.h"
#include "content/CloudConfig.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/GameManagerState.h"
#include "level/WorldProgressStore.h"
#include "persistence/EncodeConfig.h"
#include "run/GameManager.h"
#include "run/RunClock.h"

namespace game {
namespace {

// A tick is 100 nanoseconds: 3,600 seconds times 10,000,000 ticks.
constexpr int64_t kTicksPerHour = 36'000'000'000LL;

// A stored "ticks,count" record; an unreadable one, or one whose time lies outside the clock's
// range (a damaged store), counts as never.
struct TimedCount {
    // Zero stands for never, and callers test for it before they look at the window.
    int64_t ticks = 0;
    int32_t count = 0;
};

TimedCount ReadRecord(EncodeConfig::Key key) {
    const std::string text = EncodeConfig::GetConfigUnecode(key, "0,0");
    TimedCount record;
    const size_t comma = text.find(',');
    if (comma == std::string::npos || !engine::TryParseLong(std::string_view(text).substr(0, comma), record.ticks) ||
        !engine::TryParseInt(std::string_view(text).substr(comma + 1), record.count) || record.ticks < 0 ||
        record.ticks > engine::DateTime::MaxTicks) {
        // A fresh record, because the first parse may already have filled in ticks when the count
        // turns out unreadable.
        return TimedCount{};
    }
    return record;
}

void WriteRecord(EncodeConfig::Key key, TimedCount record) {
    EncodeConfig::SetConfigUnecode(key, std::to_string(record.ticks) + "," + std::to_string(record.count));
}

// The comparison is strict, so a record exactly 24 hours old is still inside its window.
// ReadRecord has limited ticks to the clock's range, so the subtraction cannot overflow.
bool MoreThan24HoursSince(int64_t ticks) {
    const int64_t now = RunClock::Now().Ticks();
    return now - ticks > 24 * kTicksPerHour;
}

// A cloud limit that is no number is an error of the cloud's data, logged in every build.
int32_t CloudInt(std::string_view key, std::string_view fallback, int32_t fallbackValue) {
    const std::string text = CloudConfig::GetValue(key, fallback);
    try {
        return engine::ParseInt(text);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("archiving cloud parse Error = ") + error.what());
        return fallbackValue;
    }
}

// An unset hook is tested first, since calling an empty std::function throws.
bool VideoReady() {
    return ArchivePointResurrectionDataModule::RewardedVideoReady &&
           ArchivePointResurrectionDataModule::RewardedVideoReady();
}

}  // namespace

void ArchivePointResurrectionDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_LAST_MAX_SCORE, this);
    dispatcher.AddListener(LocalMessageType::CC_ENTER_LEVEL, this);
}

void ArchivePointResurrectionDataModule::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_LAST_MAX_SCORE)) {
        const int32_t best = WorldProgressStore::GetBestPercent(GameManagerState::WorldIndex());
        // Capped at 100; a lower best is taken as it is.
        m_savedPercent = best > 100 ? 100 : best;
    } else if (message.id == static_cast<int32_t>(LocalMessageType::CC_ENTER_LEVEL)) {
        m_reviveCount = 0;
    }
}

// Tries a revive prop, then a video, then the purchase window, and the first that fits decides. A
// video that is not ready or is used up does not refuse the offer, it only passes the question on
// to the purchase record.
bool ArchivePointResurrectionDataModule::CanOfferCheckpointRevive() {
    const int32_t limit = CloudInt("key_archiving_dialog_count", "5", 5);
    if (PropUtil::Get_Fuhuo() >= 1) {
        return true;
    }
    const TimedCount videos = ReadRecord(EncodeConfig::Key::KEY_ARCHIVING_SHOW_AD_TIME);
    // With no open window the old count no longer matters, so a ready video is enough. Inside the
    // window the count must be below the limit and the internet reachable as well.
    if (videos.ticks == 0 || MoreThan24HoursSince(videos.ticks)) {
        if (VideoReady()) {
            return true;
        }
    } else if (videos.count < limit && VideoReady() && GameManager::HasInternet()) {
        return true;
    }
    const TimedCount buys = ReadRecord(EncodeConfig::Key::KEY_ARCHIVING_SHOW_BUY_TIME);
    // Inside the window a count of 0 or 1 still allows the offer, and 2 ends it.
    return buys.ticks == 0 || MoreThan24HoursSince(buys.ticks) || buys.count < 2;
}

// Each counted video moves the stored time to now, so the 24 hours run from the latest video, not
// the first. With a limit of 5 and the fifth video at 14:00, the count starts again at 1 only
// after 14:00 the next day.
void ArchivePointResurrectionDataModule::CountRewardedVideo() {
    const int32_t limit = CloudInt("key_archiving_dialog_count", "5", 5);
    TimedCount record = ReadRecord(EncodeConfig::Key::KEY_ARCHIVING_SHOW_AD_TIME);
    const int64_t now = RunClock::Now().Ticks();
    if (record.ticks == 0 || MoreThan24HoursSince(record.ticks)) {
        record = TimedCount{now, 1};
    } else if (record.count < limit) {
        record = TimedCount{now, record.count + 1};
    } else {
        // Nothing is written at the limit; a new time here would push the end of the window
        // further away.
        return;
    }
    WriteRecord(EncodeConfig::Key::KEY_ARCHIVING_SHOW_AD_TIME, record);
}

// The cloud text holds two steps as "t1,c1,t2,c2": below t1 revives the cost is 1, from t1 it is
// c1, from t2 it is c2. With "2,3,5,4", counts 0 and 1 cost 1, counts 2 to 4 cost 3, and 5 or more
// cost 4.
int32_t ArchivePointResurrectionDataModule::GetReviveCostForUseCount() {
    const std::string text = CloudConfig::GetValue("key_archiving_num_heart", "1,1,2,1");
    std::vector<int32_t> parts;
    size_t start = 0;
    // The bound includes text.size() so that a trailing comma still hands its empty last piece to
    // the parser.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        int32_t value = 0;
        if (!engine::TryParseInt(std::string_view(text).substr(start, end - start), value)) {
            GameLog::Log("archiving page:wrong cloud value");
            return 1;
        }
        parts.push_back(value);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    // Values after the fourth are parsed but otherwise ignored.
    if (parts.size() < 4) {
        GameLog::Log("archiving page:wrong cloud value");
        return 1;
    }
    const int32_t t1 = parts[0];
    const int32_t c1 = parts[1];
    const int32_t t2 = parts[2];
    const int32_t c2 = parts[3];
    // The steps must ascend, or the middle range would be empty; the cost then stays 1.
    if (t1 < 0 || t2 <= t1) {
        return 1;
    }
    const int32_t n = m_reviveCount;
    if (n < 0 || n < t1) {
        return 1;
    }
    return n < t2 ? c1 : c2;
}

// Only the number 1 switches it on; text that does not parse counts as off and, unlike in
// CloudInt, is not logged.
bool ArchivePointResurrectionDataModule::IsCloudSwitchOn() {
    int32_t value = 0;
    return engine::TryParseInt(CloudConfig::GetValue("key_on_archiving_num_heart", "0"), value) && value == 1;
}

int32_t ArchivePointResurrectionDataModule::MaxCheckpointRevives() {
    return CloudInt("key_archiving_count", "6", 6);
}

bool ArchivePointResurrectionDataModule::MayOfferAfterInSitu() {
    const ArchivingController* controller = GameManager::m_archivingController.get();
    return controller != nullptr && controller->m_currentArchivingData() != nullptr &&
           (GameManager::m_Archiving_Time < MaxCheckpointRevives() || GameManager::Not_Archiving) &&
           CanOfferCheckpointRevive();
}

// Both hook and counters are static, so they would otherwise carry over from one test to the next.
void ArchivePointResurrectionDataModule::ResetForTests() {
    m_isInteractive = true;
    m_videoRewarded = false;
    m_reviveCount = 0;
    RewardedVideoReady = nullptr;
}

}  // namespace game
