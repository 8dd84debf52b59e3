#pragma once
#include "ball/display/BallSkin.h"

namespace game {

// The display models that add no clip of their own: they differ in the quad frame of the quality
// list, where the model stands and whether the geometry turns.
class DefaultBallSkin final : public BallSkin {
public:
    DefaultBallSkin(engine::GameObject* model, DeviceQuality quality);
    void ShowQualityFrame() override;  // no quality frame: the rest of the template shows
    void UpdateSkin() override;        // "ball_frag" active, then Bob; no turn

    engine::Ref<engine::GameObject> m_fragmentsObject;
    engine::Ref<engine::GameObject> m_ballFrag;
};

// A quad-group model that shows its quality frame and stands at a fixed place.
class PlacedBallSkin : public BallSkin {
public:
    PlacedBallSkin(engine::GameObject* model, DeviceQuality quality, engine::Vector3 place, bool turns);
    void ShowQualityFrame() override;
    void UpdateSkin() override;

private:
    engine::Vector3 place_;
    bool turns_;
};

class BasketballSkin final : public PlacedBallSkin {
public:
    BasketballSkin(engine::GameObject* model, DeviceQuality quality)
        : PlacedBallSkin(model, quality, {0.0f, 0.0f, 1.4f}, true) {}
};

class FootBallSkin final : public PlacedBallSkin {
public:
    FootBallSkin(engine::GameObject* model, DeviceQuality quality)
        : PlacedBallSkin(model, quality, {0.0f, 0.0f, 1.4f}, true) {}
};

class AloneBallSkin final : public PlacedBallSkin {
public:
    AloneBallSkin(engine::GameObject* model, DeviceQuality quality)
        : PlacedBallSkin(model, quality, {0.0f, -0.04f, 1.6f}, false) {}
};

}  // namespace game
