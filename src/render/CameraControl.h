#pragma once
#include <cstdint>
#include <optional>

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/Buffer.h"
#include "foundation/SpringUtils.h"

namespace game {

class CameraPostEffectManager;

// What the camera follows: the run's ball, as the run presents it.
class ICameraTarget {
public:
    virtual ~ICameraTarget() = default;
    virtual engine::Vector3 Position() const = 0;  // x across the track, y along it
    virtual bool IsTrackable() const = 0;          // false once dead and in the last of the run-out
};

// Places the game camera once per frame, after the frame's logic: a fixed trailing offset behind
// the ball and a fixed distance from the track, sideways through a spring pulled a quarter of the
// way to the centre; a start pose eased into the running pose; a two-second run-out once the
// ball can no longer be followed; shakes along the depth axis; the double-ball field of view; the
// fog and the theme's post effects. The rig is group > shake holder > camera. All state is
// class-level; the component holds nothing.
class CameraControl : public engine::ComponentOf<CameraControl> {
public:
    enum class CameraState : int32_t { Normal = 0, OpenDoubleBall = 1, CloseDoubleBall = 2 };

    static void Initialize(bool portalStart);
    static void StartCamera();   // the first press: follow, and ease into the running pose
    static void UpdateCamera();  // one step, after every frame
    static void Clear();         // inactive: the rig stays where it is
    static void ShakeCamera(float strength, bool withEffect);  // only a stronger shake replaces one
    static void SwitchCameraState(CameraState state);
    static void StartCentering();  // the run-out also brings x back to the centre
    static void ResetCameraValue();
    static void TurnOnFog();
    static void TurnOffFog();
    static void TurnOnFilmGrainPostEffects();
    static void TurnOnRetroPostEffects();
    static void TurnOnGreenMonitorPostEffects();
    static void TurnOnColorMonitorPostEffects();
    static void TurnOffPostEffects();

    // The scene's parts, given by the game manager: what to follow, its camera and the background.
    static void SetTarget(const ICameraTarget* target) { target_ = target; }
    static void SetMainCamera(engine::Camera* camera) { mainCamera_ = camera; }  // none: Camera::main()
    static void SetBackground(engine::Transform* background) { background_ = background; }

    static inline engine::Vector3 cinematicPosition{0.0f, -1.5f, 0.5f};
    static inline engine::Quaternion cinematicQuaternion = engine::Quaternion::Euler(300.0f, 0.0f, 0.0f);
    static inline engine::Quaternion normalQuaternion = engine::Quaternion::Euler(310.0f, 0.0f, 0.0f);
    static inline engine::Vector3 SecondFloorPos;
    static inline float m_Camera_Y = -1.0f;
    static inline float targetFieldOfView = 60.0f;

    static inline engine::Ref<engine::Transform> mainCamGroup;
    static inline engine::Ref<engine::Transform> shakeHolder;
    static inline SpringUtils::Spring followSpringX{6.5f, 0.0f, 0.0f, 0.001f};
    static inline float startDistance = 4.0f;
    static inline float introTimer = 0.0f;
    static inline bool isHolding = false;
    static inline bool isActive = false;
    static inline bool isStopped = false;
    static inline bool runOutStarted = false;
    static inline float runOutSpeed = 0.0f;
    static inline float runOutTimer = 0.0f;
    static inline mathutils::Buffer groupYDeltas{10};
    static inline std::optional<float> lastGroupY;
    static inline float lastGroupX = 0.0f;
    static inline bool isCentering = false;
    static inline CameraState mCameraState = CameraState::Normal;
    static inline engine::Ref<CameraPostEffectManager> postEffectManager;

    static inline bool isShaking = false;
    static inline float shakeLevel = 0.0f;
    static inline float shakeAmplitude = 0.0f;
    static inline float shakeTimeLeft = 0.0f;
    static inline float shakeDuration = 0.0f;
    static inline float shakeOffset = 0.0f;

    static engine::Camera* MainCamera();
    static void ResetForTests();  // as at start-up, no rig, target, camera or background

private:
    static bool Follow(engine::Vector3 ball);  // false when there is no group to move
    static void RunOut();
    static void ShakeStep();
    static void FieldOfViewStep();
    static CameraPostEffectManager* FindPostEffectManager();

    static inline const ICameraTarget* target_ = nullptr;
    static inline engine::Ref<engine::Camera> mainCamera_;
    static inline engine::Ref<engine::Transform> background_;
};

}  // namespace game
