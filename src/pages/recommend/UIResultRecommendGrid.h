#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/UIScrollView.h"

namespace game {

// The grid of the result page's recommendation cards. In the vertical arrangement with a native
// advert it gives the first cell of each column the advert's slot and moves the cells after it
// down by the advert's height and spacing; otherwise it lays out as the toolkit's grid does.
class UIResultRecommendGrid : public engine::UIGrid {
public:
    enum class Pivot : int32_t {
        TopLeft = 0,
        Top = 1,
        TopRight = 2,
        Left = 3,
        Center = 4,
        Right = 5,
        BottomLeft = 6,
        Bottom = 7,
        BottomRight = 8
    };

    bool mHasNativeAd = true;
    float mNativeHeight = 350.0f;
    float mInterval = 10.0f;
    // Settings the toolkit's grid does not carry: the pivot the laid-out set is shifted by, the
    // cell-snap arrangement, which rounds each child to its nearest cell, and springing the
    // children to their places instead of moving them at once.
    Pivot pivot = Pivot::TopLeft;
    bool cellSnap = false;
    bool animateSmoothly = false;

    void ResetPosition(const std::vector<engine::Transform*>& children) override;
    std::unique_ptr<engine::Component> Clone() const override;
};

}  // namespace game
