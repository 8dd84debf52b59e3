#include "ball/props/PropsDataModule.h"

#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "persistence/PlayerDataModule.h"

namespace game {

void PropArchivingData::RefreshNewDay() {
    const auto* player = Singleton<DataModuleManager>::GetInstance().GetModule<PlayerDataModule>("PlayerDataModule");
    if (player == nullptr || player->GetFlag()) {
        return;
    }
    m_reviveCount = 0;
    m_reviveLimitReached = false;
}

void PropsDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_PROPSDATAMODULE, this);
}

void PropsDataModule::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_PROPSDATAMODULE)) {
        m_propArchivingData.RefreshNewDay();
    }
}

}  // namespace game
