#pragma once
#include <functional>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

namespace game {

class ClimbingTowerDataModule;

// The tower page's animations, each switched on by a Play call and off by its Stop call and
// advanced once a frame: the pointing hand that taps the floor to play, one floor's mask
// filling over 2 s, every mask draining over 2 s on a reset, a gift's shake while its reward
// waits, and the countdown to the health refill (which also refills).
class ClimbingTowerMono : public engine::ComponentOf<ClimbingTowerMono> {
public:
    static constexpr float kAnimSeconds = 2.0f;
    static constexpr float kSwingSeconds = 0.7853982f;  // five swings, then rest to 2 s

    // Set in the page's template.
    engine::Ref<engine::TweenPosition> parentTP;     // moves the hand between floors
    engine::Ref<engine::TweenPosition> handTP;       // the hand's tap
    engine::Ref<engine::TweenScale> pointVirtualTS;  // the tap point's pulse

    void PlayStartHandAni() { startHandPending = true; }  // the hand starts when the widget starts
    void StopStartHandAni() { startHandPending = false; }
    void PlayHandAni(bool fromPrevious);  // at the current floor; glides up from the one below first
    void StopHandAni();                   // hides the hand's parent
    void PlayMaskAni(engine::UISprite* mask, float from, float to, std::function<void()> callback,
                     engine::GameObject* gift);
    void StopSingleAdd() { isSingleAdd = false; }
    void PlayResetAni(const std::vector<engine::UISprite*>& masks, float from, int32_t count);
    void StopReset() { isResetting = false; }
    void PlayShakeAni(engine::Transform* picture);
    void StopShake();
    void PlayTime(engine::UILabel* label);
    void StopTime() { isCountingDown = false; }
    void Stop();

    void Start() override;
    void Update() override;

    static void DrawMask(engine::UISprite* mask, float fraction);  // the bottom part up to the fraction
    static void RegisterType();  // the component and its three tween links, for templates

    bool IsHandShown() const;
    bool IsMaskAnimating() const { return isSingleAdd; }
    bool IsResetting() const { return isResetting; }
    bool IsShaking() const { return isShaking; }
    bool IsCountingDown() const { return isCountingDown; }

private:
    void OnHandTweenFinished();
    void OnPointerTweenFinished();
    void OnParentTweenFinished();
    engine::Vector3 HandPosition(int32_t floor) const;
    void StepMask(float dt);
    void StepReset(float dt);
    void StepShake(float dt);
    void StepCountdown();

    std::function<void()> playReward;
    ClimbingTowerDataModule* towerData = nullptr;
    engine::Ref<engine::GameObject> pointerObject;
    bool started = false;
    float animTime = 0.0f;
    bool isSingleAdd = false;
    engine::Ref<engine::UISprite> maskSprite;
    float maskFrom = 0.0f;
    float maskTo = 0.0f;
    engine::Ref<engine::GameObject> giftObject;
    bool isResetting = false;
    std::vector<engine::Ref<engine::UISprite>> resetMasks;
    int32_t resetCount = 0;
    float resetFrom = 0.0f;
    bool isShaking = false;
    engine::Ref<engine::Transform> shakeTarget;
    float shakeTime = 0.0f;
    bool isCountingDown = false;
    engine::Ref<engine::UILabel> timeLabel;
    engine::DateTime restoreTime;
    bool startHandPending = false;
};

}  // namespace game
