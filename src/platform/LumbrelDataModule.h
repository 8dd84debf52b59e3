#pragma once
#include <functional>
#include <string>

#include "framework/IModule.h"

namespace game {

// The in-house promotion's data module; registered so that its name resolves.
class LumbrelDataModule : public IDataModule {
public:
    std::string GetName() const override { return "LumbrelDataModule"; }
    void SubscribeEvents(EventDispatcher& /*dispatcher*/) override {}
    void HandleEvent(const EventMessage& /*message*/) override {}
};

// The local promotion page of the newest level: whether it is due and how often it was shown.
// A new newest level starts a new show cycle: the count and the first show time are cleared.
class LocalLumbrelDataModule : public IDataModule {
public:
    LocalLumbrelDataModule();
    std::string GetName() const override { return "LocalLumbrelDataModule"; }
    void SubscribeEvents(EventDispatcher& /*dispatcher*/) override {}
    void HandleEvent(const EventMessage& /*message*/) override {}

    bool ShouldShow() const;  // false for a new user
    void CountShow();         // one more show; the first show's local time when none is stored
    IDataModule* GetLoginDataModule() const;

    static constexpr int32_t kNewestLevel = 53;
    static inline std::function<bool()> IsNewUser;  // the launcher's new-user flag
};

}  // namespace game
