#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/IModule.h"

namespace game {

// The rules of the free gift offered before a run: how many runs of a day may offer it, and
// the day's shield-ad flag. The day's offers are counted under KEY_START_WELFARE_PAGE_COUNT
// for the date under KEY_START_WELFARE_PAGE_DATE; another date counts as none yet. The flag
// ("0" or "1") and the last active day live enciphered under KEY_SHOW_DUN_AD and
// KEY_LATEST_ACTIVE_DATE.
class StartWelfareDataModule : public IDataModule {
public:
    static constexpr int32_t kStartThreshold = 3;         // offers a day
    static constexpr int32_t kNewUserStartThreshold = 9;  // a new player's first day
    static constexpr const char* kDayFormat = "yyyy-MM-dd";

    std::string GetName() const override { return "StartWelfareDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 5, 54, 55
    void HandleEvent(const EventMessage& message) override;

    bool MayShow() const;                  // MayShowWithoutVideo, online and a video ready
    bool MayShowWithoutVideo() const;      // no tower run, no pending trial page, offers left today
    void AdvanceStartCounter();            // one more of the day's offers used
    int32_t StartCount() const;            // the day's offers so far
    bool ShieldAdShownToday() const;       // an ad of a shield scene was shown today

    int32_t m_startThreshold = kStartThreshold;
    int32_t m_runCount = 0;  // runs started since launch (event 5)

    // Set at start-up: the launcher's first-launch flag; the role-fragment page's pending
    // open type is OutOfTest (its trial popup is due at this start).
    static inline std::function<bool()> IsNewUser;
    static inline std::function<bool()> RoleFragTrialPending;

private:
    void OnGameStartInit();
};

}  // namespace game
