/*
 * Keeps the fragment state on top of the encoded key-value store. Milestone claims, daily
 * allowances, the sale window and the ball in use are read from their keys at each call, while the
 * open type, the requested and target balls and the run count live in memory and are fed by events
 * and setters. Milestone awards go to the not-received number and are announced by an event; the
 * collected count goes through PropUtil. A second, smaller module counts fragment walls between
 * level entries.
 */
#include "meta/fragments/RoleFragCollectDataModule.h"

#include "ball/BallManager.h"
#include "ball/props/PropUtil.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Parse.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/LevelExternals.h"
#include "persistence/EncodeConfig.h"
#include "tables/BallTables.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

int32_t ReadInt(Key key, std::string_view fallback) {
    int32_t value = 0;
    engine::TryParseInt(EncodeConfig::GetConfigUnecode(key, fallback), value);
    return value;
}

// The level number is appended to the key's name, so level 12 and level 13 keep separate milestone
// states.
std::string LevelStateKey(int32_t level) {
    return std::string(EncodeConfig::NameOf(Key::KEY_LEVEL_FRAG_STATE)) + std::to_string(level);
}

// A stored time that does not read counts as long past, so the allowance it guards renews.
bool TryReadTime(Key key, engine::DateTime& time) {
    const std::string text = EncodeConfig::GetConfigUnecode(key, "");
    // A time that was never stored is an ordinary first use and is not logged; text that fails to
    // parse is.
    if (text.empty()) {
        return false;
    }
    if (!engine::DateTime::TryParseExact(text, DateTimeUtils::StoredFormat, time)) {
        GameLog::Log("RoleFragCollectDataModule: unreadable time \"" + text + "\" under " +
                     std::string(EncodeConfig::NameOf(key)) + ", taken as expired");
        return false;
    }
    return true;
}

// A rolling 24-hour window: renewed by the first check a day or more after the last renewal.
void RefreshDaily(Key timeKey, Key countKey) {
    engine::DateTime last;
    const engine::DateTime now = DateTimeUtils::GetNow();
    if (TryReadTime(timeKey, last) && (now - last).TotalHours() < 24.0) {
        return;
    }
    // Time and count change together: a new time beside the old count would keep a spent allowance
    // spent for another day.
    engine::StoreTransaction transaction;
    EncodeConfig::SetConfigUnecode(timeKey, DateTimeUtils::FormatDateTime(now, DateTimeUtils::StoredFormat));
    EncodeConfig::SetConfigUnecode(countKey, "0");
}

}  // namespace

// The ball in use is read once, here, so a later switch does not alter a request already made.
RoleFragCollectDataModule::RoleFragOpenRequest::RoleFragOpenRequest(EOpenType openType)
    : mOpenType(openType), mBallType(static_cast<BallType>(GetCurrentUserBall())) {}

RoleFragCollectDataModule::RoleFragCollectDataModule() {
    mSaleTiers = {{"1", {12, 6, 120}}, {"2", {12, 6, 120}}, {"3", {9, 4, 80}},
                  {"4", {9, 4, 80}},   {"5", {6, 2, 40}},   {"6", {6, 2, 40}}};
    // The table is read once, so it must be loaded before this module is constructed. If two rows
    // name the same ball, emplace keeps the first.
    for (const BallMessageRow* row : LevelExternals::Tables().GetBallMessageConfig().GetAll()) {
        mBallFragInfos.emplace(static_cast<BallType>(row->GetCol3()),
                               BallFragInfo(row->GetCol4(), row->GetCol5(), row->GetCol6(), row->GetCol7(),
                                            row->GetCol8()));
    }
}

void RoleFragCollectDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_LAST_MAX_ROLE_FRAG, this);
    dispatcher.AddListener(LocalMessageType::CC_ON_RESULT_RESTART, this);
    dispatcher.AddListener(LocalMessageType::CC_ON_GAMEPLAY_START, this);
    dispatcher.AddListener(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, this);
}

void RoleFragCollectDataModule::HandleEvent(const EventMessage& message) {
    switch (static_cast<LocalMessageType>(message.id)) {
        case LocalMessageType::CC_ON_GAMEPLAY_START:
            ++mRunCount;
            break;
        // The sender must attach a BallType here, and a RoleFragOpenRequest to the select-page
        // event below.
        case LocalMessageType::CC_ON_RESULT_RESTART:
            mRequestedBallType = message.PayloadAs<BallType>();
            break;
        case LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE: {
            const auto& request = message.PayloadAs<RoleFragOpenRequest>();
            mOpenType = request.mOpenType;
            mRequestedBallType = request.mBallType;
            break;
        }
        case LocalMessageType::CC_LAST_MAX_ROLE_FRAG:
            mShownFragCount = GetRoleFragCount();
            break;
        default:
            break;
    }
}

int32_t RoleFragCollectDataModule::GetNotReceivedRoleFragNum() {
    return ReadInt(Key::KEY_NOT_RECEIVED_ROLE_FRAG_NUM, "0");
}

void RoleFragCollectDataModule::SetNotReceivedRoleFragNum(int32_t count) {
    EncodeConfig::SetConfigUnecode(Key::KEY_NOT_RECEIVED_ROLE_FRAG_NUM, std::to_string(count));
}

// 4 fragments the first time a run reaches 40 %, 6 at 70 %, 10 when a run completes the level.
void RoleFragCollectDataModule::AwardLevelProgressFrags(int32_t level, int32_t percent) {
    // A tower run neither awards anything nor sends the event at the end.
    if (LevelExternals::TowerRun()) {
        return;
    }
    const std::string key = LevelStateKey(level);
    // Each set bit is a milestone still to be claimed: 1 for 40 %, 2 for 70 %, 4 for 100 %, so a
    // new level starts at 7. A first run to 75 % awards 4 + 6 = 10, clears 3 and stores 4; a later
    // full run awards 10 more and stores 0.
    int32_t state = 7;
    engine::TryParseInt(EncodeConfig::GetConfigUnecode(key, "7"), state);
    const int32_t b40 = state % 2;
    const int32_t b70 = (state / 2) % 2;
    const int32_t b100 = (state / 4) % 2;
    int32_t award = 0;
    int32_t cleared = 0;
    if (percent >= 40) {
        award += 4 * b40;
        cleared += b40;
    }
    if (percent >= 70) {
        award += 6 * b70;
        cleared += 2 * b70;
    }
    if (percent == 100) {
        award += 10 * b100;
        cleared += 4 * b100;
    }
    {
        engine::StoreTransaction transaction;  // the award and the claimed milestones together
        if (award > 0) {
            SetNotReceivedRoleFragNum(GetNotReceivedRoleFragNum() + award);
        }
        EncodeConfig::SetConfigUnecode(key, std::to_string(state - cleared));
    }
    // Sent after the transaction's block has ended, and also with an award of 0, so listeners hear
    // of each run that gets here.
    Singleton<EventDispatcher>::GetInstance().Dispatch(
        EventMessage(LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT, award));
}

int32_t RoleFragCollectDataModule::GetRoleFragCount() const {
    return PropUtil::Role_Fragment();
}

void RoleFragCollectDataModule::SetRoleFragCount(int32_t count) {
    PropUtil::Set_Role_Fragment(count);
}

// The ball must have a row in the ball-message table, because at() throws for a missing one.
bool RoleFragCollectDataModule::HasEnoughFrags(BallType ball) const {
    return GetRoleFragCount() >= mBallFragInfos.at(ball).GetFragsNeeded();
}

// The stored ball wins; the newest ball's id, or 1 without a ball module, is only the fallback.
int32_t RoleFragCollectDataModule::GetCurrentUserBall() {
    auto* balls = Singleton<DataModuleManager>::GetInstance().GetModule<BallManager>("BallDataModule");
    const int32_t newest = balls == nullptr ? 1 : balls->GetNewestBallId();
    return ReadInt(Key::KEY_CURRENT_USER_BALL, std::to_string(newest));
}

// Reads the stored flag without checking its age, so RefreshFreeFrag has to run first for a
// day-old claim to lapse.
bool RoleFragCollectDataModule::CanGetFreeFrag() const {
    return ReadInt(Key::KEY_GET_ROLE_FRAG_BY_FREE, "0") == 0;
}

void RoleFragCollectDataModule::RefreshFreeFrag() {
    RefreshDaily(Key::KEY_LAST_FREE_ROLE_FRAG_TIME, Key::KEY_GET_ROLE_FRAG_BY_FREE);
}

void RoleFragCollectDataModule::RefreshVideoFragCount() {
    RefreshDaily(Key::KEY_LAST_REFRESH_AD_ROLE_FRAG_TIME, Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT);
}

bool RoleFragCollectDataModule::CanGetVideoFrag() const {
    return ReadInt(Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT, "0") < kVideoFragsPerDay;
}

// The sale lasts one hour from its stored start and ends early once paid. A start time that is
// missing or unreadable means no sale, whereas the same result renews a daily allowance.
bool RoleFragCollectDataModule::IsSpringSaleActive() const {
    if (EncodeConfig::GetConfigUnecode(Key::KEY_PAYED_SPRING_SALE, "0") != "0") {
        return false;
    }
    engine::DateTime start;
    if (!TryReadTime(Key::KEY_SPRING_SALE_START_TIME, start)) {
        return false;
    }
    return DateTimeUtils::IsNowBetween(DateTimeUtils::GetNow(), start, start.AddHours(1.0));
}

// The run count starts at 1 and grows at each gameplay start, so a new user passes at the
// fifteenth start, when it reaches 16. With no IsNewUser service set, the user counts as not new.
bool RoleFragCollectDataModule::IsPastNewUserRounds() const {
    const bool newUser = services.IsNewUser && services.IsNewUser();
    return !newUser || mRunCount > 15;
}

void ReceiveUnlockLevelFragDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL, this);
    dispatcher.AddListener(LocalMessageType::CC_ENTER_LEVEL, this);
}

// Entering a level clears the count, so whoever grants these fragments must read it before the
// next level is entered.
void ReceiveUnlockLevelFragDataModule::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL)) {
        ++mLevelFragNum;
    } else if (message.id == static_cast<int32_t>(LocalMessageType::CC_ENTER_LEVEL)) {
        mLevelFragNum = 0;
    }
}

}  // namespace game
