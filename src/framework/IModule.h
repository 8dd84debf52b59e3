#pragma once
#include <string>

#include "framework/IEventHandler.h"

namespace game {

class EventDispatcher;

// What every module shares: a fixed registry name and the subscription of its handlers.
class IModule : public IEventHandler {
public:
    virtual std::string GetName() const = 0;                        // same text on every call
    virtual void SubscribeEvents(EventDispatcher& dispatcher) = 0;  // AddListener(id, this) per handled id
};

// Marks a data module: one area of game state, created once and kept for the whole program.
class IDataModule : public IModule {};

// Pages that show translated text reload it here, from their handler of CC_REFRESH_LANGUAGE.
class ILanguageRefresh {
public:
    virtual ~ILanguageRefresh() = default;
    virtual void RefreshLanguage() = 0;
};

}  // namespace game
