/*
 * Reads the percent once at the start, then grows the fill with the elapsed seconds and removes
 * this component, not its object, when done.
 */
#include "ui/framework/ResultProgressBarMono.h"

#include "engine/scene/Time.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UISprite.h"
#include "level/WorldProgressStore.h"

namespace game {

void ResultProgressBarMono::Start() {
    mPercent = WorldProgressStore::GetLastPercent();
}

void ResultProgressBarMono::Update() {
    // Zero percent leaves nothing to fill, so the first update is also the last.
    bool done = mPercent == 0;
    mElapsed += engine::Time::deltaTime();
    mProgress = mElapsed;
    if (mElapsed > 1.0f) {
        mProgress = 1.0f;
        if (mShowNew && mPTNewScore) {
            mPTNewScore->resetOnPlay = true;
            mPTNewScore->PlayForward();
        }
        done = true;
    }
    if (mSpriteProgressBar) {
        // At 60 percent, half a second in, the fill is 0.5 * 60 / 100 = 0.3.
        mSpriteProgressBar->SetFillAmount(mProgress * static_cast<float>(mPercent) / 100.0f);
    }
    if (done) {
        engine::Destroy(this);
    }
}

}  // namespace game
