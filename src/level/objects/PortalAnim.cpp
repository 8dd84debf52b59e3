/*
 * Poses a portal as either an ending or an ordinary one and plays its clips. ConfigurePortal must
 * run before Activate, which relies on the stored kind: an ending portal plays its clip during
 * configuration, an ordinary one opens through a routine and then loops.
 */
#include "level/objects/PortalAnim.h"

#include "engine/scene/GameObject.h"

namespace game {

void PortalAnim::ConfigurePortal(bool endingPortal, bool isAnimated) {
    m_endingPortal = endingPortal;
    m_isAnimated = isAnimated;
    if (engine::Transform* body = AnimTransform.Get()) {
        if (endingPortal) {
            body->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
            body->SetLocalPosition({0.5f, -0.49f, 0.0f});
            body->SetLocalScale(engine::Vector3::one());
        } else {
            body->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
            body->SetLocalPosition({0.375f, -0.5f, 0.38f});
            body->SetLocalScale(engine::Vector3::one() * 0.75f);
        }
    }
    // The end parts are switched off as well as on, so the same portal can be configured again as
    // the other kind.
    for (const auto& end : EndTransforms) {
        if (end) {
            end->gameObject()->SetActive(endingPortal);
        }
    }
    if (endingPortal && isAnimated && CommonAnim) {
        // Both kinds share this clip, once here and looped in Opening, so the wrap mode is set
        // before each play.
        if (engine::AnimationState* clip = CommonAnim->GetState("Portal_Anim03")) {
            clip->wrapMode = engine::WrapMode::Once;
        }
        CommonAnim->Play("Portal_Anim03");
    }
}

void PortalAnim::Activate() {
    if (m_endingPortal) {
        return;
    }
    StartRoutine(Opening());
}

void PortalAnim::Deactivate() {
    if (CommonAnim) {
        CommonAnim->Stop();
    }
}

engine::Routine PortalAnim::Opening() {
    engine::Animation* clips = CommonAnim.Get();
    if (clips == nullptr || clips->GetState("Portal_Anim02") == nullptr) {
        co_return;
    }
    clips->GetState("Portal_Anim02")->wrapMode = engine::WrapMode::Once;
    clips->Play("Portal_Anim02");
    co_await engine::WaitForSeconds(clips->GetState("Portal_Anim02")->length());
    // The animation may be gone or stopped after the wait, so it is fetched again; a portal
    // stopped by Deactivate does not start looping.
    if (CommonAnim && CommonAnim->isPlaying()) {
        if (engine::AnimationState* loop = CommonAnim->GetState("Portal_Anim03")) {
            loop->wrapMode = engine::WrapMode::Loop;
            CommonAnim->Play("Portal_Anim03");
        }
    }
}

}  // namespace game
