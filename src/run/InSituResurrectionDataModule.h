#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/runtime/DateTime.h"

#include "framework/IModule.h"

namespace game {

// The rules behind the in-place revive: the price that doubles with each paid revive of a run,
// the timed revive privilege (two free revives per run for 14 days after its grant) and the
// new-install window of the super-heart page.
class InSituResurrectionDataModule : public IDataModule {
public:
    std::string GetName() const override { return "InSituResurrectionDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 79, 19 and 82
    void HandleEvent(const EventMessage& message) override;

    static int32_t GetPriceMultiplier();
    static bool HasRevivePrivilege();  // clears an expired privilege
    static bool CheckRevivePrivilege();
    static bool IsWithinDaysOfInstall();
    // The ends of the two windows; none without a readable start.
    static std::optional<engine::DateTime> PrivilegeEnd();
    static std::optional<engine::DateTime> InstallWindowEnd();

    static constexpr double kPrivilegeDays = 14.0;
    // The new-install offer: the window, its timer and its countdown all end after these days.
    static constexpr double kInstallWindowDays = 3.0;

    static inline int32_t m_reviveCount = 0;
    static inline int32_t m_privilegeRevivesLeft = 2;
    static inline bool m_isInteractive = true;

    static void ResetForTests();
};

}  // namespace game
