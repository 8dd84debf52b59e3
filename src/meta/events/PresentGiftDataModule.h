#pragma once
#include <cstdint>
#include <string>

#include "framework/IModule.h"

namespace game {

// How the present-gift page was reached.
enum class EOpenType : int32_t { Login = 0, SelectRole = 1, Result = 2 };

// The collection event's state: the stored start and end, the three gifts taken, the count
// collected for the event's level and the pickups of the run just ended. A new edition of the
// pickup list starts the event's state afresh.
class PresentGiftDataModule : public IDataModule {
public:
    static constexpr int32_t kEventLevel = 35;

    PresentGiftDataModule();  // after the collection store is initialised

    std::string GetName() const override { return "PresentGiftDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // event 58
    void HandleEvent(const EventMessage& message) override;

    bool IsActivityOn() const { return eventSwitch; }
    bool IsRewardPending() const { return false; }
    void StartActivity() const;     // now, for seven days
    int32_t GetCollectCount() const;  // the count collected for the event's level
    bool IsHighRewardReceived() const;
    bool IsMediumRewardReceived() const;
    bool IsLowRewardReceived() const;

    int32_t RunCollectCount = 0;  // the last event 58's count

    // The event is switched off in this build; tests switch it on to play it.
    static inline bool eventSwitch = false;

private:
    static void Reset();
};

}  // namespace game
