/*
 * Drives the camera rig through shared static state: Initialize finds the group and shake holder
 * above the camera and puts the rig on hold, StartCamera releases it, and UpdateCamera advances it
 * one step per call until Clear. While the target is trackable the group follows it and records
 * its movement in y; afterwards that record sets the speed of a run-out that slows to a stop.
 * Shakes move the holder and field-of-view steps change the camera and background, so both layer
 * over the group's movement. The fog and post-effect switches act at once, outside the update.
 */
#include "render/CameraControl.h"

#include <cmath>
#include <string_view>

#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Time.h"
#include "foundation/Easing.h"
#include "foundation/GameLog.h"
#include "foundation/MathUtils.h"
#include "render/CameraPostEffectManager.h"
#include "render/DisplayExternals.h"

namespace game {
namespace {

constexpr float kTrackCentre = 2.5f;
constexpr float kShakePeriods = 7.0f;
constexpr float kFieldOfViewSpeed = 20.0f;  // degrees per second
constexpr float kBackgroundScale = 41.5f;
constexpr std::string_view kNullReference = "Object reference not set to an instance of an object.";

float Lerp(float a, float b, float w) {
    return MathUtils::Lerp(a, b, w);
}

// A switch that finds no post-effect manager is logged; the run goes on without the effect.
void LogMissingManager(std::string_view operation) {
    engine::Debug::LogError(engine::Format("==>{0}==>postEffectManagerNull:True==>{1}", operation, kNullReference));
}

}  // namespace

// The camera given through SetMainCamera comes first, then the engine's main camera. The result
// can be null, so callers check it before use.
engine::Camera* CameraControl::MainCamera() {
    if (engine::Camera* camera = mainCamera_.Get()) {
        return camera;
    }
    return engine::Camera::main();
}

void CameraControl::Initialize(bool portalStart) {
    engine::Camera* camera = MainCamera();
    engine::Transform* holder = camera != nullptr ? camera->transform()->parent() : nullptr;
    shakeHolder = holder;
    mainCamGroup = holder != nullptr ? holder->parent() : nullptr;
    postEffectManager = camera != nullptr ? camera->GetComponent<CameraPostEffectManager>() : nullptr;
    // A missing group is only logged and the setup goes on; Follow then returns false on each
    // call, and the rig stays put.
    if (!mainCamGroup) {
        engine::Debug::LogError("CMCT: ERROR: mainCameraGroup NULL passed to Initialize()");
    }
    // Puts the spring on the centre at once, so a new run does not glide in from the x where the
    // last one ended.
    followSpringX.SetImmediately(kTrackCentre);
    startDistance = portalStart ? 5.0f : 4.0f;
    introTimer = 1.0f;
    isHolding = true;
    isShaking = false;
    runOutStarted = false;
    // Keeps UpdateCamera from starting a run-out before StartCamera, even if there is no trackable
    // target yet.
    isStopped = true;
    shakeLevel = 0.0f;
    isCentering = false;
    mCameraState = CameraState::Normal;
    ResetCameraValue();
    isActive = true;
}

void CameraControl::StartCamera() {
    isHolding = false;
    isStopped = false;
}

void CameraControl::UpdateCamera() {
    if (!isActive) {
        return;
    }
    if (isShaking) {
        ShakeStep();
    }
    if (target_ != nullptr && target_->IsTrackable()) {
        // Without a group the step ends here, so neither the shake offset nor the field of view is
        // applied.
        if (!Follow(target_->Position())) {
            return;
        }
    } else if (!isStopped) {
        RunOut();
    }
    if (isShaking && shakeHolder) {
        shakeHolder->SetLocalPosition({0.0f, 0.0f, shakeOffset});
    }
    FieldOfViewStep();
}

bool CameraControl::Follow(engine::Vector3 ball) {
    followSpringX.SetTarget(ball.x + (kTrackCentre - ball.x) * 0.25f);
    followSpringX.Advance();
    float trailing = 3.5f;
    float distance = 4.0f;
    if (isHolding) {
        // The intro timer does not run during the hold, so the whole ease is still ahead when
        // StartCamera releases the rig.
        trailing = 3.0f;
        distance = startDistance;
    } else if (introTimer >= 0.0f) {
        introTimer -= engine::Time::deltaTime();
        const float w = Easing::EaseSine(introTimer, true, true);
        // A weight of 1 gives the holding pose (3.0 and startDistance) and 0 the running pose (3.5
        // and 4.0), so the release blends on from the hold. After a portal start the distance goes
        // from 5 to 4; otherwise it stays at 4.
        trailing = Lerp(3.5f, 3.0f, w);
        distance = Lerp(4.0f, startDistance, w);
    }
    if (!mainCamGroup) {
        GameLog::Log("CMCT: DEBUG: mainCamGroup null!");
        return false;
    }
    m_Camera_Y = ball.y - trailing;
    mainCamGroup->SetPosition({followSpringX.GetValue(), m_Camera_Y, -distance});
    const engine::Vector3 group = mainCamGroup->position();
    // The first follow has no earlier position to compare with, so it adds no delta.
    if (lastGroupY.has_value()) {
        groupYDeltas.Add(group.y - *lastGroupY);
    }
    lastGroupY = group.y;
    lastGroupX = group.x;
    return true;
}

void CameraControl::RunOut() {
    if (!runOutStarted) {
        // Taken once, when the run-out begins. It is an average distance per followed frame, not
        // per second, which is why the movement below is not multiplied by the frame time.
        runOutSpeed = groupYDeltas.GetAverage();
        runOutTimer = 2.0f;
        runOutStarted = true;
    }
    runOutTimer -= DisplayExternals::DeltaTime();
    if (runOutTimer <= 0.0f) {
        runOutTimer = 0.0f;
        // Stops UpdateCamera from calling RunOut again, so the group rests where the last step
        // left it.
        isStopped = true;
        return;
    }
    if (!mainCamGroup) {
        return;
    }
    // Falls from 1 to 0 over the two seconds and scales the speed: at an average of 0.1 per frame
    // with one second left, t is 0.5 and this frame moves 0.05. With centring on, an eased weight
    // of 0.5 puts a last x of 3.5 at 3.0.
    const float t = runOutTimer / 2.0f;
    const float x =
        isCentering ? kTrackCentre + (lastGroupX - kTrackCentre) * Easing::EaseSine(t, true, true) : lastGroupX;
    const engine::Vector3 group = mainCamGroup->position();
    m_Camera_Y = runOutSpeed * t + group.y;
    mainCamGroup->SetPosition({x, m_Camera_Y, group.z});
}

void CameraControl::ShakeStep() {
    shakeTimeLeft -= DisplayExternals::DeltaTime();
    if (shakeTimeLeft < 0.0f) {
        shakeTimeLeft = 0.0f;
        isShaking = false;
    }
    // The duration check avoids a division by zero. The level falls from 1 to 0, taking the sine
    // through seven full periods, and the offset peaks at half the amplitude.
    shakeLevel = shakeDuration > 0.0f ? shakeTimeLeft / shakeDuration : 0.0f;
    shakeOffset = std::sin(Easing::TwoPi * kShakePeriods * shakeLevel) * 0.5f * shakeAmplitude;
}

void CameraControl::FieldOfViewStep() {
    engine::Camera* camera = MainCamera();
    if (camera == nullptr || mCameraState == CameraState::Normal) {
        return;
    }
    engine::Transform* background = background_.Get();
    const float step = kFieldOfViewSpeed * engine::Time::deltaTime();
    if (mCameraState == CameraState::OpenDoubleBall) {
        // The target is tested before the step, so a step that overshoots is corrected on the next
        // call, which also ends the transition. From 60 to 75 degrees at 20 per second takes about
        // 0.75 seconds.
        if (camera->fieldOfView >= targetFieldOfView) {
            camera->fieldOfView = targetFieldOfView;
            mCameraState = CameraState::Normal;
            return;
        }
        camera->fieldOfView += step;
        // The scale grows by one per call, whatever the frame time. From 41.5 it can reach 60.5,
        // as 59.5 still passes the test; closing steps down the same way and stops at 41.5, the
        // scale ResetCameraValue sets.
        if (background != nullptr && background->localScale().x <= 60.0f) {
            background->SetLocalScale(background->localScale() + engine::Vector3::one());
        }
        return;
    }
    if (camera->fieldOfView <= targetFieldOfView) {
        camera->fieldOfView = targetFieldOfView;
        mCameraState = CameraState::Normal;
        return;
    }
    camera->fieldOfView -= step;
    if (background != nullptr && background->localScale().x >= 42.0f) {
        background->SetLocalScale(background->localScale() - engine::Vector3::one());
    }
}

void CameraControl::Clear() {
    isActive = false;
    isCentering = false;
}

void CameraControl::ShakeCamera(float strength, bool withEffect) {
    // The negated comparison also rejects NaN. At rest the level is 0, so a zero or negative
    // strength starts nothing.
    if (!(strength > shakeLevel)) {
        return;
    }
    isShaking = true;
    shakeLevel = strength;
    // Strength serves as both amplitude and length: 0.4 gives a shake of 0.4 seconds that swings
    // at most 0.2 either way.
    shakeAmplitude = strength;
    shakeTimeLeft = strength;
    shakeDuration = strength;
    if (withEffect && postEffectManager) {
        postEffectManager->ActivateEffect();
    }
}

// Only sets the goal; FieldOfViewStep does the moving. Switching to Normal keeps the old target
// and halts a transition where it stands.
void CameraControl::SwitchCameraState(CameraState state) {
    mCameraState = state;
    if (state == CameraState::OpenDoubleBall) {
        targetFieldOfView = 75.0f;
    } else if (state == CameraState::CloseDoubleBall) {
        targetFieldOfView = 60.0f;
    }
}

void CameraControl::StartCentering() {
    isCentering = true;
}

void CameraControl::ResetCameraValue() {
    if (engine::Camera* camera = MainCamera()) {
        camera->fieldOfView = 60.0f;
        engine::Transform* pose = camera->transform();
        pose->SetLocalRotation(normalQuaternion);
        pose->SetLocalPosition(engine::Vector3::zero());
        pose->SetLocalScale(engine::Vector3::one());
    }
    SecondFloorPos = engine::Vector3::zero();
    if (engine::Transform* background = background_.Get()) {
        background->SetLocalScale({kBackgroundScale, kBackgroundScale, kBackgroundScale});
    }
}

void CameraControl::TurnOnFog() {
    if (!engine::RenderSettings::fog) {
        engine::RenderSettings::fog = true;
    }
}

void CameraControl::TurnOffFog() {
    if (engine::RenderSettings::fog) {
        engine::RenderSettings::fog = false;
    }
}

// Searches again only while the stored reference is empty, so a manager that Initialize did not
// find can still be picked up later. Returns null if there is none.
CameraPostEffectManager* CameraControl::FindPostEffectManager() {
    if (!postEffectManager) {
        if (engine::Camera* camera = MainCamera()) {
            postEffectManager = camera->GetComponent<CameraPostEffectManager>();
        }
    }
    return postEffectManager.Get();
}

// Fog goes off before the manager is looked up, so it is off even when the effect cannot be shown.
// The three switches below work the same way.
void CameraControl::TurnOnFilmGrainPostEffects() {
    TurnOffFog();
    if (CameraPostEffectManager* manager = FindPostEffectManager()) {
        manager->TurnOnFilmGrain();
    } else {
        LogMissingManager("TurnOnFilmGrainPostEffects");
    }
}

void CameraControl::TurnOnRetroPostEffects() {
    TurnOffFog();
    if (CameraPostEffectManager* manager = FindPostEffectManager()) {
        manager->TurnOnRetro();
    } else {
        LogMissingManager("TurnOnRetroPostEffects");
    }
}

void CameraControl::TurnOnGreenMonitorPostEffects() {
    TurnOffFog();
    if (CameraPostEffectManager* manager = FindPostEffectManager()) {
        manager->TurnOnGreenMonitor();
    } else {
        LogMissingManager("TurnOnGreenMonitorPostEffects");
    }
}

void CameraControl::TurnOnColorMonitorPostEffects() {
    TurnOffFog();
    if (CameraPostEffectManager* manager = FindPostEffectManager()) {
        manager->TurnOnColorMonitor();
    } else {
        LogMissingManager("TurnOnColorMonitorPostEffects");
    }
}

// A step that fails is reported with what the rig looked like; the failure is not passed on,
// so that a run set up without post effects still runs.
void CameraControl::TurnOffPostEffects() {
    TurnOnFog();
    engine::Camera* camera = MainCamera();
    // Stays -1 while nothing has failed; 1 means there was no camera to search, 2 that the camera
    // carries no manager.
    int32_t failedStep = -1;
    if (!postEffectManager) {
        if (camera == nullptr) {
            failedStep = 1;
        } else {
            postEffectManager = camera->GetComponent<CameraPostEffectManager>();
        }
    }
    if (failedStep < 0 && !postEffectManager) {
        failedStep = 2;
    }
    if (failedStep < 0) {
        postEffectManager->TurnOff();
        return;
    }
    const int32_t children = camera != nullptr ? camera->transform()->childCount() : 0;
    engine::Debug::LogError(engine::Format("==>TurnOffPostEffects==>{0}==>have camera?{1}:{2}==>postEffectManagerNull:{3}==>{4}",
                                           failedStep, camera != nullptr, children, !postEffectManager,
                                           kNullReference));
}

// Leaves the rig inactive, so UpdateCamera does nothing until Initialize runs. The spring rests at
// 0 here; Initialize moves it to the track centre.
void CameraControl::ResetForTests() {
    SecondFloorPos = engine::Vector3::zero();
    m_Camera_Y = -1.0f;
    targetFieldOfView = 60.0f;
    mainCamGroup = nullptr;
    shakeHolder = nullptr;
    followSpringX.SetImmediately(0.0f);
    startDistance = 4.0f;
    introTimer = 0.0f;
    isHolding = false;
    isActive = false;
    isStopped = false;
    runOutStarted = false;
    runOutSpeed = 0.0f;
    runOutTimer = 0.0f;
    groupYDeltas.Clear();
    lastGroupY.reset();
    lastGroupX = 0.0f;
    isCentering = false;
    mCameraState = CameraState::Normal;
    postEffectManager = nullptr;
    isShaking = false;
    shakeLevel = 0.0f;
    shakeAmplitude = 0.0f;
    shakeTimeLeft = 0.0f;
    shakeDuration = 0.0f;
    shakeOffset = 0.0f;
    target_ = nullptr;
    mainCamera_ = nullptr;
    background_ = nullptr;
}

}  // namespace game
