#pragma once
#include <cstdint>
#include <string>

#include "framework/IModule.h"

namespace game {

// The checkpoint prop record: the revives used and whether their limit was reached.
class PropArchivingData {
public:
    void RefreshNewDay();  // a new day (the player record's same-day flag off) resets both

    int32_t m_reviveCount = 0;
    bool m_reviveLimitReached = false;
};

// The props data module ("PropsDataModule"): keeps the checkpoint prop record, refreshes it on
// CC_REFRESH_PROPSDATAMODULE (27) and opens the shop on CC_SET_SHOWBUYREVIVEONCE (31).
class PropsDataModule : public IDataModule {
public:
    std::string GetName() const override { return "PropsDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    void HandleEvent(const EventMessage& message) override;

    PropArchivingData m_propArchivingData;
};

}  // namespace game
