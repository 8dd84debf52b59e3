#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UIPlayTween;
class UISprite;
}  // namespace engine

namespace game {

// Fills a progress bar to the latest run's percent over one second, then plays the new-best
// mark when asked; the result pages and the checkpoint revive page attach it to their root.
class ResultProgressBarMono : public engine::ComponentOf<ResultProgressBarMono> {
public:
    engine::Ref<engine::UISprite> mSpriteProgressBar;
    engine::Ref<engine::UIPlayTween> mPTNewScore;
    bool mShowNew = false;
    int32_t mPercent = 0;
    float mElapsed = 0.0f;
    float mProgress = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace game
