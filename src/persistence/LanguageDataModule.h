#pragma once
#include <cstdint>
#include <string>

#include "framework/IModule.h"

namespace game {

// The interface language index and the first-launch language flag, kept only in the store.
class LanguageDataModule : public IDataModule {
public:
    std::string GetName() const override { return "LanguageDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // CC_REFRESH_LANGUAGE only
    void HandleEvent(const EventMessage& message) override;      // stores the index, then posts 21

    int32_t GetLanguageIndex() const;  // read from the store on every call
    void SetLanguageIndex(int32_t index) const;
    bool TryMarkFirstLanguageInit() const;  // true at most once per installation

    static constexpr const char* kLanguageKey = "Chosen Language";
    static constexpr const char* kFirstLaunchKey = "l_idlc";
};

}  // namespace game
