#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/IModule.h"

namespace game {

// The rules behind the offer to continue from the last checkpoint: whether it may be made
// (revive props, rewarded videos in a 24-hour window, or the purchase window), what a paid
// checkpoint revive costs, how many the run has paid, and the level's best percent before the
// latest save.
class ArchivePointResurrectionDataModule : public IDataModule {
public:
    std::string GetName() const override { return "ArchivePointResurrectionDataModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 65 and 79
    void HandleEvent(const EventMessage& message) override;

    static bool CanOfferCheckpointRevive();
    static int32_t GetReviveCostForUseCount();
    static bool IsCloudSwitchOn();
    int32_t GetSavedPercent() const { return m_savedPercent; }
    // The video button of the offer page: counts one video in the 24-hour window.
    static void CountRewardedVideo();
    // The most checkpoint revives per run ("key_archiving_count", 6 when it does not parse).
    static int32_t MaxCheckpointRevives();
    // A checkpoint reached, checkpoint revives left in the run (or no limit) and the offer may be
    // made: where a closed in-place offer goes to the checkpoint offer.
    static bool MayOfferAfterInSitu();

    static inline bool m_isInteractive = true;
    static inline bool m_videoRewarded = false;
    static inline int32_t m_reviveCount = 0;
    // Whether a rewarded video is ready for the revive scene; unset: none is.
    static inline std::function<bool()> RewardedVideoReady;

    static void ResetForTests();

private:
    int32_t m_savedPercent = 0;
};

}  // namespace game
