/*
 * Listens for prop refreshes and, when the payload names the unlimited revive, writes the current
 * time under two EncodeConfig keys. It holds no state of its own and grants nothing.
 */
#include "meta/shop/ShopDataModule.h"

#include "ball/props/PropUtil.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "persistence/EncodeConfig.h"
#include "run/RunClock.h"

namespace game {

void ShopDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_PROP_REFRESH, this);
}

// Every change of the two-hour unlimited revive is stamped, whatever its new count.
void ShopDataModule::HandleEvent(const EventMessage& message) {
    if (message.id != static_cast<int32_t>(LocalMessageType::CC_PROP_REFRESH)) {
        return;
    }
    // A message without an int32_t payload gives null here and is ignored, just like a refresh of
    // another prop.
    const int32_t* prop = message.PayloadIf<int32_t>();
    if (prop == nullptr || *prop != PropUtil::ID_UNLIMITED_REVIVE) {
        return;
    }
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_INFINITE_REVIVE_START_TIME, RunClock::NowText());
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, RunClock::NowText());
}

}  // namespace game
