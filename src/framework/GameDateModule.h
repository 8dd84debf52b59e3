#pragma once
#include <string>

#include "framework/IModule.h"

namespace game {

// A data module without state or behaviour, registered so that its name resolves.
class GameDateModule : public IDataModule {
public:
    std::string GetName() const override;
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    void HandleEvent(const EventMessage& message) override;
};

}  // namespace game
