/*
 * Keeps the stored state of the collection event and the pickup count of the last run. On
 * construction the saved edition number is compared with the current one, and a mismatch starts
 * the stored state afresh. Later the run count arrives by event, while the gift flags and the
 * level's count are read from the stores on request.
 */
#include "meta/events/PresentGiftDataModule.h"

#include "engine/store/KeyValueStore.h"
#include "foundation/TimeManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "meta/events/CollectManager.h"
#include "persistence/EncodeConfig.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

// Just the exact text "1" counts as taken; other stored text means the gift is still open.
bool Taken(Key key) {
    return EncodeConfig::GetConfigUnecode(key, "0") == "1";
}

}  // namespace

PresentGiftDataModule::PresentGiftDataModule() {
    const std::string saved = EncodeConfig::GetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_FLAG, "");
    const std::string number = CollectManager::Instance().GetTableNumber();
    // An empty current number forces a reset even if the saved one is empty too, so the comparison
    // alone would not be enough.
    if (number.empty() || saved != number) {
        // Covers the new number and the reset together. A number stored without the reset would
        // match at the next start, and the old flags would stay.
        engine::StoreTransaction transaction;
        EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_FLAG, number);
        Reset();
    }
}

void PresentGiftDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_COLLECT_DATA, this);
}

void PresentGiftDataModule::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_COLLECT_DATA)) {
        // Replaces the earlier count and does not add to it: events with 3 and then 5 leave 5.
        RunCollectCount = message.PayloadAs<int32_t>();
    }
}

void PresentGiftDataModule::StartActivity() const {
    // The clock is read once and the end is derived from it, so the two stored times are exactly
    // seven days apart.
    const engine::DateTime now = DateTimeUtils::GetNow();
    const engine::DateTime end = now.AddDays(7.0);
    engine::StoreTransaction transaction;
    EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_ON, "1");
    EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_START_TIME,
                                   DateTimeUtils::FormatDateTime(now, DateTimeUtils::StoredFormat));
    // PresentGiftMono parses this text with the same StoredFormat, so writer and reader must keep
    // to one format.
    EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_END_TIME,
                                   DateTimeUtils::FormatDateTime(end, DateTimeUtils::StoredFormat));
}

int32_t PresentGiftDataModule::GetCollectCount() const {
    return CollectManager::GetStoredCount(kEventLevel);
}

bool PresentGiftDataModule::IsHighRewardReceived() const {
    return Taken(Key::KEY_RECEIVE_HIGH_REWARD);
}

bool PresentGiftDataModule::IsMediumRewardReceived() const {
    return Taken(Key::KEY_RECEIVE_MEDIUM_REWARD);
}

bool PresentGiftDataModule::IsLowRewardReceived() const {
    return Taken(Key::KEY_RECEIVE_LOW_REWARD);
}

// Opens no transaction of its own; the constructor holds one around the call. The collected count
// and RunCollectCount are left as they are.
void PresentGiftDataModule::Reset() {
    EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_START_TIME, "");
    EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_END_TIME, "");
    EncodeConfig::SetConfigUnecode(Key::KEY_RECEIVE_HIGH_REWARD, "0");
    EncodeConfig::SetConfigUnecode(Key::KEY_RECEIVE_MEDIUM_REWARD, "0");
    EncodeConfig::SetConfigUnecode(Key::KEY_RECEIVE_LOW_REWARD, "0");
    EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_ON, "0");
}

}  // namespace game
