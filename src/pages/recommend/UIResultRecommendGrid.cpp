/*
 * Lays out the recommendation cards in two passes. ResetPosition first gives each listed child a
 * cell position, by snapping or by counting along lines, and then shifts the whole set so that the
 * chosen pivot falls on the grid's origin. The shift is worked out from the highest cell and line
 * numbers met in the first pass, so both passes must use the same spacing formulas.
 */
#include "pages/recommend/UIResultRecommendGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/SpringPosition.h"

namespace game {
namespace {

struct Factors {
    float x;
    float y;
};

// The pivots are numbered row by row, three to a row: the remainder by 3 gives the column and the
// quotient the row. Right is 5, so x is 1 and y is 0.5.
Factors PivotFactors(UIResultRecommendGrid::Pivot pivot) {
    const int32_t p = static_cast<int32_t>(pivot);
    const float x = p % 3 == 0 ? 0.0f : p % 3 == 1 ? 0.5f : 1.0f;
    const float y = p / 3 == 0 ? 1.0f : p / 3 == 1 ? 0.5f : 0.0f;
    return {x, y};
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// The nearest whole multiple of the cell, halves to the even neighbour; a cell of 0 or less keeps the value.
float Snap(float value, float cell) {
    return cell > 0.0f ? std::nearbyint(value / cell) * cell : value;
}

}  // namespace

void UIResultRecommendGrid::ResetPosition(const std::vector<engine::Transform*>& children) {
    repositionNow = false;
    const float W = cellWidth;
    const float H = cellHeight;
    const float N = mNativeHeight;
    const float I = mInterval;
    const bool horizontal = !cellSnap && arrangement == Arrangement::Horizontal;
    // k counts cells within a line and l counts lines; a maxPerLine of 0 or less keeps all the
    // children in one line.
    int32_t k = 0;
    int32_t l = 0;
    int32_t kMax = 0;
    int32_t lMax = 0;
    const size_t count = children.size();
    for (size_t i = 0; i < count; ++i) {
        engine::Transform* child = children[i];
        const engine::Vector3 at = child->localPosition();
        engine::Vector3 target{at.x, at.y, at.z};
        const float kf = static_cast<float>(k);
        const float lf = static_cast<float>(l);
        if (cellSnap) {
            target.x = Snap(at.x, W);
            target.y = Snap(at.y, H);
        } else if (horizontal) {
            target.x = kf * W;
            target.y = -lf * H;
        } else if (!mHasNativeAd) {
            target.x = lf * W;
            target.y = -kf * H;
        } else {
            target.x = lf * W;
            // With N 350, I 10 and H 100, the first cell sits at -87.5, the second at -317.5 and
            // the third at -417.5: one wide step past the advert, then plain steps of H.
            target.y = k == 0 ? -N / 4.0f : -(kf - 1.0f) * H - (H + N + I) / 2.0f - N / 4.0f;
        }
        if (animateSmoothly && engine::Application::isPlaying()) {
            engine::SpringPosition* spring = engine::SpringPosition::Begin(child->gameObject(), target, 15.0f);
            spring->updateScrollView = true;
            spring->ignoreTimeScale = true;
        } else {
            child->SetLocalPosition(target);
        }
        kMax = std::max(kMax, k);
        lMax = std::max(lMax, l);
        ++k;
        if (maxPerLine > 0 && k >= maxPerLine) {
            k = 0;
            ++l;
        }
    }
    if (pivot == Pivot::TopLeft) {
        return;
    }
    const Factors p = PivotFactors(pivot);
    const float kMaxF = static_cast<float>(kMax);
    const float lMaxF = static_cast<float>(lMax);
    float fx = 0.0f;
    float fy = 0.0f;
    if (horizontal) {
        fx = Lerp(0.0f, kMaxF * W, p.x);
        fy = Lerp(-lMaxF * H, 0.0f, p.y);
    } else if (!mHasNativeAd) {
        fx = Lerp(0.0f, lMaxF * W, p.x);
        fy = Lerp(-kMaxF * H, 0.0f, p.y);
    } else {
        fx = Lerp(0.0f, lMaxF * W, p.x);
        if (kMax >= 1) {
            // The y of the last cell by the formula above: a kMax of 2 gives -417.5 with the same
            // numbers.
            const float lowest = (1.0f - kMaxF) * H - (H + N + I) / 2.0f - N / 4.0f;
            fy = Lerp(lowest, 0.0f, p.y);
        } else {
            fy = Lerp(0.0f, N / 4.0f, p.y);
        }
    }
    engine::Transform* own = transform();
    for (int32_t i = 0; i < own->childCount(); ++i) {
        engine::Transform* child = own->GetChild(i);
        // A springing child is still on its way, so its target is shifted; moving the child itself
        // would be undone by the spring.
        if (auto* spring = child->gameObject()->GetComponent<engine::SpringPosition>()) {
            spring->target = engine::Vector3{spring->target.x - fx, spring->target.y - fy, spring->target.z};
            continue;
        }
        const engine::Vector3 at = child->localPosition();
        child->SetLocalPosition(engine::Vector3{at.x - fx, at.y - fy, at.z});
    }
}

// Copies as the derived type, so the advert and pivot settings go along.
std::unique_ptr<engine::Component> UIResultRecommendGrid::Clone() const {
    return std::make_unique<UIResultRecommendGrid>(*this);
}

}  // namespace game
