/*
 * Binds five ball display models to their animation and poses them on demand. The base constructor
 * binds the model first, then the subclass constructor finds its clip's Animation in the active
 * group and calls FinishBinding. ShowQualityFrame later runs one fixed sequence from the stored
 * Look: pose, optional rotation, then play, with BeforePose and AfterPose around the posing for
 * the skins that hide or show an object.
 */
#include "ball/display/SingleClipSkins.h"

#include "ball/BallChildMap.h"
#include "ball/variants/VariantSupport.h"
#include "foundation/TransformUtils.h"

namespace game {

namespace {

// Searches under the active group instead of the whole model. A null result leaves m_animation
// empty, and ShowQualityFrame then poses the model without playing anything.
engine::Animation* AnimationUnderActive(BallSkin& skin, std::string_view name) {
    const BallChildMap active(skin.GetActiveGroup());
    return active.ComponentOf<engine::Animation>(name);
}

}  // namespace

SingleClipSkin::SingleClipSkin(engine::GameObject* model, DeviceQuality quality, Look look)
    : BallSkin(quality), look_(look) {
    const BallChildMap map(model);
    BindModel(model, map);
}

// Called by each subclass constructor after BindModel has run. The order is first frame, low poly,
// high poly; the clown passes its ball quad where the others pass the quad group.
void SingleClipSkin::FinishBinding(engine::Transform* firstFrame) {
    m_qualityFrames = FrameList{firstFrame, m_geoLowPoly.Get(), m_geoHighPoly.Get()};
}

void SingleClipSkin::ShowQualityFrame() {
    BallSkin::ShowQualityFrame();
    BeforePose();
    if (m_model) {
        m_model->transform()->SetLocalPosition(look_.place);
    }
    engine::GameObject* target = nullptr;
    if (look_.turn == Turn::Model) {
        target = m_model.Get();
    } else if (look_.turn == Turn::ActiveGroupParent) {
        target = GetActiveGroupParent();
    }
    // Null when the look asks for no turn or the chosen object is missing; the rotation is then
    // left as it was.
    if (target != nullptr) {
        target->transform()->SetLocalEulerAngles(look_.euler);
    }
    AfterPose();
    if (!m_animation) {
        return;
    }
    // The wrap mode has to be set before Play. With loop off, the clip keeps the wrap mode it
    // already has.
    if (look_.loop) {
        m_animation->SetWrapMode(engine::WrapMode::Loop);
    }
    m_animation->Play(look_.clip);
}

MechanicsBallSkin::MechanicsBallSkin(engine::GameObject* model, DeviceQuality quality)
    : SingleClipSkin(model, quality, {{0.0f, 0.0f, 1.6f}, Turn::ActiveGroupParent, {-5.0f, 0.0f, 0.0f}, true,
                                      "MechanicsBall05"}) {
    m_animation = AnimationUnderActive(*this, "level_32_jixieqiu");
    FinishBinding(m_quadGroup.Get());
}

ClownBallSkin::ClownBallSkin(engine::GameObject* model, DeviceQuality quality)
    : SingleClipSkin(model, quality,
                     {{0.0f, -0.35f, 2.2f}, Turn::Model, {0.0f, 180.0f, 0.0f}, true, "ClownBall_Show"}) {
    const BallChildMap active(GetActiveGroup());
    m_animatedObject = active.Get("level_42_kulouqiu");
    m_animation = TransformUtils::Component<engine::Animation>(m_animatedObject);
    FinishBinding(m_ballQuad.Get());
}

void ClownBallSkin::AfterPose() {
    // Runs before the clip is played, so the object that carries the Animation is already active
    // when Play is called.
    if (m_animatedObject) {
        m_animatedObject->SetActive(true);
    }
}

SnowBallSkin::SnowBallSkin(engine::GameObject* model, DeviceQuality quality)
    : SingleClipSkin(model, quality,
                     {{0.0f, -0.04f, 1.6f}, Turn::Model, {35.0f, 0.0f, 180.0f}, true, "Snowball"}) {
    m_animation = AnimationUnderActive(*this, "level_33_xueqiu");
    FinishBinding(m_quadGroup.Get());
}

EyeBallSkin::EyeBallSkin(engine::GameObject* model, DeviceQuality quality)
    : SingleClipSkin(model, quality,
                     {{0.0f, 0.0f, 1.4f}, Turn::ActiveGroupParent, {90.0f, 0.0f, 0.0f}, true, "EyeBall"}) {
    engine::GameObject* active = GetActiveGroup();
    // The animated eye and the eye that BeforePose hides are two separate direct children of the
    // active group, while the trail is looked up in the whole model.
    engine::GameObject* animated = variant::DirectChild(active, "level_29_yanjing_ani");
    m_animation = TransformUtils::Component<engine::Animation>(animated);
    m_eyeObject = variant::DirectChild(active, "level_29_yanjing");
    const BallChildMap map(model);
    m_trail = map.Get("Trail");
    FinishBinding(m_quadGroup.Get());
}

void EyeBallSkin::BeforePose() {
    if (m_eyeObject) {
        m_eyeObject->SetActive(false);
    }
}

NanguaBallSkin::NanguaBallSkin(engine::GameObject* model, DeviceQuality quality)
    : SingleClipSkin(model, quality, {{0.0f, -0.04f, 1.6f}, Turn::None, {}, false, "NanguaBall_Show"}) {
    m_animation = AnimationUnderActive(*this, "level_52_juesegua01");
    FinishBinding(m_quadGroup.Get());
}

void NanguaBallSkin::UpdateSkin() {
    // While either clip is playing nothing changes, so the stand clip starts once, on the first
    // update after the show clip has ended.
    if (!m_animation || m_animation->IsPlaying("NanguaBall_Show") || m_animation->IsPlaying("NanguaBall_Stand")) {
        return;
    }
    m_animation->SetWrapMode(engine::WrapMode::Loop);
    m_animation->Play("NanguaBall_Stand");
}

}  // namespace game
