/*
 * Runs the tower page's animations as timers that Update steps once a frame, each behind its own
 * flag set by a Play call. The mask fill and the reset drain share animTime, so starting the drain
 * switches the fill off. The hand is driven by tween callbacks instead: the end of its tap starts
 * the pointer's pulse, the end of the pulse starts the tap again, and a glide between floors joins
 * that loop when it ends. Start has to run before the hand can be placed, because it fetches the
 * tower data and adds the callbacks.
 */
#include "meta/events/ClimbingTowerMono.h"

#include <algorithm>
#include <cmath>

#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/Singleton.h"
#include "foundation/TimeManager.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/TemplateLinks.h"
#include "meta/events/ClimbingTowerDataModule.h"
#include "persistence/EncodeConfig.h"

namespace game {
namespace {

float Lerp01(float from, float to, float t) {
    const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return from + (to - from) * clamped;
}

}  // namespace

void ClimbingTowerMono::Start() {
    towerData = Singleton<DataModuleManager>::GetInstance().GetModule<ClimbingTowerDataModule>("ClimbingTowerDataModule");
    if (pointVirtualTS && pointVirtualTS->transform()->parent() != nullptr) {
        pointerObject = pointVirtualTS->transform()->parent()->gameObject();
    }
    if (handTP) {
        handTP->AddOnFinished([this] { OnHandTweenFinished(); });
    }
    if (pointVirtualTS) {
        pointVirtualTS->AddOnFinished([this] { OnPointerTweenFinished(); });
    }
    if (parentTP) {
        parentTP->AddOnFinished([this] { OnParentTweenFinished(); });
    }
    started = true;
    // PlayHandAni needs towerData, which is null until Start has fetched it. A page that opens
    // earlier leaves its request through PlayStartHandAni, and it is served here.
    if (startHandPending) {
        PlayHandAni(false);
    }
}

// Floors count from 1 and the list from 0. There is no range check here: PlayHandAni tests the
// floor and the list's size before it calls.
engine::Vector3 ClimbingTowerMono::HandPosition(int32_t floor) const {
    return towerData->handPositions[static_cast<size_t>(floor - 1)];
}

void ClimbingTowerMono::PlayHandAni(bool fromPrevious) {
    if (!parentTP) {
        return;
    }
    parentTP->gameObject()->SetActive(true);
    if (towerData == nullptr || towerData->handPositions.size() < ClimbingTowerDataModule::kFloorCount) {
        return;
    }
    const int32_t floor = towerData->GetCurrentTowerLevel();
    // A glide needs a floor below, so floor 1 is left out. At floor 3 the hand travels from the
    // second position to the third.
    if (fromPrevious && floor >= 2 && floor <= ClimbingTowerDataModule::kFloorCount) {
        if (handTP) {
            // Without the clear, a tap that ends during the glide would start the pulse and show
            // the pointer while the hand still moves. OnParentTweenFinished adds the callback
            // again.
            handTP->onFinished.clear();
        }
        parentTP->transform()->SetLocalPosition(HandPosition(floor - 1));
        parentTP->from = HandPosition(floor - 1);
        parentTP->to = HandPosition(floor);
        if (handTP) {
            handTP->ResetToBeginning();
        }
        if (pointVirtualTS) {
            pointVirtualTS->ResetToBeginning();
        }
        if (pointerObject) {
            pointerObject->SetActive(false);
        }
        parentTP->ResetToBeginning();
        parentTP->PlayForward();
    } else if (!fromPrevious && floor >= 1 && floor <= ClimbingTowerDataModule::kFloorCount) {
        parentTP->transform()->SetLocalPosition(HandPosition(floor));
        if (handTP) {
            handTP->ResetToBeginning();
            handTP->PlayForward();
        }
    }
}

void ClimbingTowerMono::StopHandAni() {
    if (parentTP) {
        parentTP->gameObject()->SetActive(false);
    }
}

bool ClimbingTowerMono::IsHandShown() const {
    return parentTP && parentTP->gameObject()->activeSelf();
}

void ClimbingTowerMono::OnHandTweenFinished() {
    if (pointVirtualTS) {
        pointVirtualTS->ResetToBeginning();
        pointVirtualTS->PlayForward();
        pointVirtualTS->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
    }
    if (pointerObject) {
        pointerObject->SetActive(true);
    }
}

void ClimbingTowerMono::OnPointerTweenFinished() {
    if (handTP) {
        handTP->ResetToBeginning();
        handTP->PlayForward();
    }
    if (pointerObject) {
        pointerObject->SetActive(false);
    }
}

void ClimbingTowerMono::OnParentTweenFinished() {
    if (handTP) {
        handTP->AddOnFinished([this] { OnHandTweenFinished(); });
    }
    if (pointerObject) {
        pointerObject->SetActive(true);
    }
    if (pointVirtualTS) {
        pointVirtualTS->ResetToBeginning();
        pointVirtualTS->PlayForward();
    }
}

// The mask is drawn at its start value at once, so no older fill shows before the first step. gift
// may be null; otherwise it is switched on when the fill ends.
void ClimbingTowerMono::PlayMaskAni(engine::UISprite* mask, float from, float to, std::function<void()> callback,
                                    engine::GameObject* gift) {
    giftObject = gift;
    animTime = 0.0f;
    isSingleAdd = true;
    maskSprite = mask;
    maskFrom = from;
    maskTo = to;
    DrawMask(mask, from);
    playReward = std::move(callback);
}

// The reset takes over the shared timer, so a fill still running ends where it is.
void ClimbingTowerMono::PlayResetAni(const std::vector<engine::UISprite*>& masks, float from, int32_t count) {
    isSingleAdd = false;
    isResetting = true;
    resetMasks.assign(masks.begin(), masks.end());
    resetCount = count;
    resetFrom = from;
    animTime = 0.0f;
}

void ClimbingTowerMono::PlayShakeAni(engine::Transform* picture) {
    shakeTarget = picture;
    shakeTime = 0.0f;
    isShaking = true;
}

// The picture is turned upright before it is let go, since a stop in mid-swing would leave it
// tilted.
void ClimbingTowerMono::StopShake() {
    isShaking = false;
    if (shakeTarget) {
        shakeTarget->SetLocalRotation(engine::Quaternion::identity());
        shakeTarget = nullptr;
    }
}

void ClimbingTowerMono::PlayTime(engine::UILabel* label) {
    isCountingDown = true;
    timeLabel = label;
    const std::string stored = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_RESTORE_HEALTH_TIME, "");
    if (stored.empty()) {
        restoreTime = DateTimeUtils::GetNow().AddHours(1.0);
        // Formatting and parsing back brings the time to the precision of the stored format, so it
        // counts down like one read from the store. The time is not stored here.
        restoreTime = DateTimeUtils::ParseDateTime(DateTimeUtils::FormatDateTime(restoreTime, DateTimeUtils::StoredFormat),
                                                   DateTimeUtils::StoredFormat);
        return;
    }
    restoreTime = ClimbingTowerDataModule::ReadStoredTime(EncodeConfig::NameOf(EncodeConfig::Key::KEY_RESTORE_HEALTH_TIME),
                                                          stored);
}

// A fill stopped here neither runs its callback nor shows its gift, because both happen at the end
// of the fill in StepMask.
void ClimbingTowerMono::Stop() {
    StopShake();
    isSingleAdd = false;
    isResetting = false;
    isCountingDown = false;
    StopHandAni();
}

void ClimbingTowerMono::DrawMask(engine::UISprite* mask, float fraction) {
    if (mask != nullptr) {
        mask->drawRegion = engine::Vector4(0.0f, 0.0f, 1.0f, fraction);
    }
}

void ClimbingTowerMono::Update() {
    const float dt = engine::Time::deltaTime();
    StepMask(dt);
    StepReset(dt);
    StepShake(dt);
    StepCountdown();
}

// The callback runs before the mask is drawn at its end, in the same frame.
void ClimbingTowerMono::StepMask(float dt) {
    if (!isSingleAdd) {
        return;
    }
    animTime += dt;
    if (animTime >= kAnimSeconds) {
        animTime = kAnimSeconds;
        isSingleAdd = false;
        if (giftObject) {
            giftObject->SetActive(true);
        }
        if (playReward) {
            // The copy keeps the function alive while it runs, even if it leads to a new
            // PlayMaskAni that replaces playReward.
            const auto reward = playReward;
            reward();
        }
    }
    // Half the elapsed seconds is the share of the 2 s gone by: after 1 s, a fill from 0.5 to 1
    // stands at 0.75.
    DrawMask(maskSprite.Get(), Lerp01(maskFrom, maskTo, animTime * 0.5f));
}

void ClimbingTowerMono::StepReset(float dt) {
    if (!isResetting) {
        return;
    }
    animTime += dt;
    if (animTime >= kAnimSeconds) {
        animTime = kAnimSeconds;
        isResetting = false;
        // ResetTower has stored floor 1 before it starts the drain, so the hand comes back at the
        // first floor.
        PlayHandAni(false);
    }
    const float t = animTime * 0.5f;
    // Only floors that have a mask are drawn.
    const int32_t count = std::min<int32_t>(resetCount, static_cast<int32_t>(resetMasks.size()));
    // Floors before the last one drain from 1, the last from its own mark. With a count of 3 and
    // resetFrom 0.5, after 1 s floors 1 and 2 stand at 0.5 and floor 3 at 0.25.
    for (int32_t floor = 1; floor < count; ++floor) {
        DrawMask(resetMasks[static_cast<size_t>(floor - 1)].Get(), Lerp01(1.0f, 0.0f, t));
    }
    if (count >= 1) {
        DrawMask(resetMasks[static_cast<size_t>(count - 1)].Get(), Lerp01(resetFrom, 0.0f, t));
    }
}

void ClimbingTowerMono::StepShake(float dt) {
    if (!isShaking) {
        return;
    }
    shakeTime += dt;
    // The timer starts over, so the shake repeats about every 2 s until StopShake.
    if (shakeTime >= kAnimSeconds) {
        shakeTime = 0.0f;
        return;
    }
    if (!shakeTarget) {
        return;
    }
    if (shakeTime < kSwingSeconds) {
        // The sine's argument runs from 0 to 40 times 0.7854, about 31.4 or five full periods, so
        // the tilt is back near zero just as the rest begins. It peaks at 10 to either side.
        shakeTarget->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, sinf(shakeTime * 40.0f) * 10.0f));
    } else {
        shakeTarget->SetLocalRotation(engine::Quaternion::identity());
    }
}

void ClimbingTowerMono::StepCountdown() {
    if (!isCountingDown) {
        return;
    }
    const engine::TimeSpan left = restoreTime - DateTimeUtils::GetNow();
    // Health is tested too, so a time that has passed refills an empty bar and leaves one with
    // health left alone.
    if (left.TotalSeconds() <= 0.0 && PropUtil::health() == 0) {
        PropUtil::Set_health(ClimbingTowerDataModule::kFullHealth);
        return;
    }
    if (!timeLabel) {
        return;
    }
    // The hours come from the whole span, not from its hour part, so 25 h 4 min 5 s prints as
    // 25:04:05 and not as 01:04:05.
    const double hours = std::floor(left.TotalHours());
    timeLabel->text = engine::Format("{0:00}:{1:00}:{2:00}", engine::FloatToInt(hours), left.Minutes(), left.Seconds());
}

void ClimbingTowerMono::RegisterType() {
    if (engine::ComponentFactory::IsRegistered("ClimbingTowerMono")) {
        return;
    }
    engine::RegisterComponentType<ClimbingTowerMono>("ClimbingTowerMono");
    // Builds a setter for a TweenPosition field from a pointer to that member. It returns false
    // when the holder lacks this component or the target lacks the tween, and the field then keeps
    // its value.
    const auto position = [](engine::Ref<engine::TweenPosition> ClimbingTowerMono::*field) {
        return [field](engine::GameObject& holder, engine::GameObject& target) {
            auto* mono = TransformUtils::Component<ClimbingTowerMono>(&holder);
            auto* tween = TransformUtils::Component<engine::TweenPosition>(&target);
            if (mono == nullptr || tween == nullptr) {
                return false;
            }
            mono->*field = tween;
            return true;
        };
    };
    TemplateLinks::RegisterSetter("ClimbingTowerMono", "parentTP", position(&ClimbingTowerMono::parentTP));
    TemplateLinks::RegisterSetter("ClimbingTowerMono", "handTP", position(&ClimbingTowerMono::handTP));
    TemplateLinks::RegisterSetter("ClimbingTowerMono", "pointVirtualTS",
                                  [](engine::GameObject& holder, engine::GameObject& target) {
                                      auto* mono = TransformUtils::Component<ClimbingTowerMono>(&holder);
                                      auto* tween = TransformUtils::Component<engine::TweenScale>(&target);
                                      if (mono == nullptr || tween == nullptr) {
                                          return false;
                                      }
                                      mono->pointVirtualTS = tween;
                                      return true;
                                  });
}

}  // namespace game
