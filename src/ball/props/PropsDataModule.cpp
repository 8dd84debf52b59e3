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

void PropsDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    using LMT = LocalMessageType;
    for (LMT id : {LMT::CC_REFRESH_PROPSDATAMODULE, LMT::CC_SET_REVIVEONCE, LMT::CC_RESET_SHOWBUYREVIVECOUNT,
                   LMT::CC_SET_SHOWBUYREVIVEONCE, LMT::CC_EXPEND_REVIVEPROP, LMT::CC_SET_REVIVEPROP,
                   LMT::CC_ENTER_LEVEL}) {
        dispatcher.AddListener(id, this);
    }
}

// The record keeps only its daily revive count: a restart from a checkpoint (29), a run's set-up
// (79) and the revive-prop messages (30, 32, 33) reach it with nothing to change.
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
