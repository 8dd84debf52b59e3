#include "ball/props/PropsDataModule.h"

#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/ViewModuleManager.h"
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

// Of the revive-prop messages only 31 has an effect: the record keeps no more than its daily
// revive count, so the restart (29), the set-up (79) and the messages 30, 32 and 33 are not taken.
void PropsDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_PROPSDATAMODULE, this);
    dispatcher.AddListener(LocalMessageType::CC_SET_SHOWBUYREVIVEONCE, this);
}

void PropsDataModule::HandleEvent(const EventMessage& message) {
    switch (static_cast<LocalMessageType>(message.id)) {
        case LocalMessageType::CC_REFRESH_PROPSDATAMODULE:
            m_propArchivingData.RefreshNewDay();
            break;
        case LocalMessageType::CC_SET_SHOWBUYREVIVEONCE:
            Singleton<ViewModuleManager>::GetInstance().OpenView("ShoppingViewModule");
            break;
        default:
            break;
    }
}

}  // namespace game
