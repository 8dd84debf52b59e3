#pragma once
#include <string_view>

#include "ball/display/BallSkin.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Math3D.h"

namespace game {

// The display models that stand still and move only through one clip of their own: shown at a
// fixed place (some with a fixed rotation), never turned and never bobbed.
class SingleClipSkin : public BallSkin {
public:
    enum class Turn { None, Model, ActiveGroupParent };
    struct Look {
        engine::Vector3 place;
        Turn turn = Turn::None;
        engine::Vector3 euler;
        bool loop = true;
        std::string_view clip;
    };

    void ShowQualityFrame() override;
    void UpdateSkin() override {}

    engine::Ref<engine::Animation> m_animation;

protected:
    SingleClipSkin(engine::GameObject* model, DeviceQuality quality, Look look);
    void FinishBinding(engine::Transform* firstFrame);  // the quality frames
    virtual void BeforePose() {}  // hides the member's hidden object
    virtual void AfterPose() {}   // shows the member's shown object

private:
    Look look_;
};

class MechanicsBallSkin final : public SingleClipSkin {
public:
    MechanicsBallSkin(engine::GameObject* model, DeviceQuality quality);
};

class ClownBallSkin final : public SingleClipSkin {
public:
    ClownBallSkin(engine::GameObject* model, DeviceQuality quality);
    engine::Ref<engine::GameObject> m_animatedObject;

protected:
    void AfterPose() override;
};

class SnowBallSkin final : public SingleClipSkin {
public:
    SnowBallSkin(engine::GameObject* model, DeviceQuality quality);
};

class EyeBallSkin final : public SingleClipSkin {
public:
    EyeBallSkin(engine::GameObject* model, DeviceQuality quality);
    engine::Ref<engine::GameObject> m_eyeObject;
    engine::Ref<engine::GameObject> m_trail;

protected:
    void BeforePose() override;
};

// The pumpkin: its show clip plays once with the template's wrap mode; the stand clip loops after.
class NanguaBallSkin final : public SingleClipSkin {
public:
    NanguaBallSkin(engine::GameObject* model, DeviceQuality quality);
    void UpdateSkin() override;
};

}  // namespace game
