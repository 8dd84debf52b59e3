#pragma once
#include <cstdint>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UILabel;
class UISprite;
class UITweener;
}  // namespace engine

namespace game {

class RoleFragCollectDataModule;

// The fragment bar of the role-fragment page: have/needed for a ball, and after a gain first
// the "+N" effect, then a two-second count-up of the number and the bar to the new count.
class RoleFragCollectMono : public engine::ComponentOf<RoleFragCollectMono> {
public:
    enum class EAnimState : int32_t { CHANGE_BEFORE = 0, CHANGE = 1, NORMAL = 2 };

    engine::Ref<engine::UISprite> mSpriteBar;
    engine::Ref<engine::UILabel> mLabelNum;
    engine::Ref<engine::UILabel> mLabelEffect;
    RoleFragCollectDataModule* mStore = nullptr;
    float mFromFill = 0.0f;
    float mToFill = 0.0f;
    int32_t mCurrentNum = 0;
    int32_t mTargetNum = 0;
    float mElapsed = 0.0f;
    float mDuration = 2.0f;
    engine::Ref<engine::UITweener> mTPSprite;
    engine::Ref<engine::UITweener> mTSSprite;
    engine::Ref<engine::UITweener> mTPLabel;
    engine::Ref<engine::UITweener> mTALabel;
    int32_t mShownNum = 0;
    EAnimState mAnimState = EAnimState::NORMAL;

    void Start() override;
    void Update() override;
    void RefreshProgress();
    void RefreshProgressNum();
    void PlayAni();
    void OnEffectFinished() { mAnimState = EAnimState::CHANGE; }

private:
    float Needed(int32_t ball) const;  // 0 for a ball without a table row
    static float Fraction(int32_t count, float needed);  // of the bar; 0 when nothing is needed
    void Show(int32_t number, float needed, float fill);
};

// The spring sale's countdown, hours:minutes:seconds to the end of its one-hour window; posts
// the sale's end every frame once it is over.
class RoleFragTimeMono : public engine::ComponentOf<RoleFragTimeMono> {
public:
    engine::Ref<engine::UILabel> mLabelTime;
    engine::TimeSpan mRemaining;
    engine::DateTime mEndTime;
    RoleFragCollectDataModule* mStore = nullptr;

    void Start() override;
    void Update() override;
};

}  // namespace game
