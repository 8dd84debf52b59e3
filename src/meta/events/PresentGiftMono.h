#pragma once
#include <cstdint>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace game {

class PresentGiftDataModule;

enum class EPGTime : int32_t { login = 0, activityui = 1 };

// The collection event on the present-gift page: a gauge filling with the collected count, 15
// marks that light as the fill passes them, and a countdown to the event's end.
class PresentGiftMono : public engine::ComponentOf<PresentGiftMono> {
public:
    static constexpr int32_t kMarks = 15;

    EPGTime type = EPGTime::activityui;
    bool mOpenOther = true;
    engine::Ref<engine::UILabel> mLabelTime;
    engine::Ref<engine::UISprite> mSpriteGauge;
    std::vector<engine::Ref<engine::UISprite>> mSpriteScaleList;
    bool mTimeCorrect = false;

    void Start() override;
    void Update() override;
    void PurchaseSuccess();  // the count again, the gauge animated from where it stands

    static float FillFor(int32_t count);      // 1 to 15
    static float MarkThreshold(int32_t mark);  // 1 to 15
    static void RegisterType();                // the component, its fields and links, for templates

    int32_t CollectCount() const { return mCollectCount; }
    float TargetFill() const { return mTargetFill; }

private:
    void ReadEndTime();
    void RefreshMarks();
    void Countdown();

    PresentGiftDataModule* mDataModule = nullptr;
    engine::DateTime mEndTime;
    engine::TimeSpan mRemainTime;
    int32_t mCollectCount = 0;
    float mStartFill = 0.07f;
    float mTargetFill = 0.07f;
    float mFillTime = 0.0f;
    bool mFillPending = true;
};

}  // namespace game
