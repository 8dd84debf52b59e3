#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/Math3D.h"
#include "framework/IModule.h"

namespace game {

class LevelAttributeRow;

// The day's recommended level: chosen at most once a day when the program starts, shown by
// the recommendation popup, entered once whatever its lock state, its plays counted by the
// result pages for the recommendation gift. Successive choices walk through the levels played
// but not finished, then through the fresh ones, and round again.
class RecommendLevelDataModule : public IDataModule {
public:
    struct RecommendCardStyle {
        engine::Color lightColor;
        engine::Color bannerColor;
        engine::Color titleColor;
        engine::Color subtitleColor;
        engine::Color frontColor;
        int32_t levelNameTextId = 0;
        RecommendCardStyle() = default;
        RecommendCardStyle(std::string_view light, std::string_view banner, std::string_view title,
                           std::string_view subtitle, std::string_view front, int32_t textId);
    };

    // What the choice asks of parts above it; unset, each answers as the absent part would.
    struct Services {
        std::function<bool()> IsNewUser;          // the launcher's first-launch flag
        std::function<bool()> IsTowerTopReached;  // the climbing tower's top floor reached
    };
    static inline Services services;

    // From the moment a level is recommended until it is entered free; never stored.
    static inline bool freePlayPending = false;

    RecommendLevelDataModule();
    std::string GetName() const override { return "RecommendLevelDataModule"; }
    void SubscribeEvents(EventDispatcher&) override {}
    void HandleEvent(const EventMessage&) override {}

    static bool ShouldShowRecommendOnHome();
    static bool CanClaimRecommendGift();
    static void CountRecommendedLevelPlay();

    std::map<int32_t, RecommendCardStyle> cardStyles;  // levels 1 to 53

private:
    static bool ChooseRecommendedLevel();
    static void SetCurrentRecommendLevel(int32_t level);
    static bool ThumbnailAvailable(int32_t level);
};

}  // namespace game
