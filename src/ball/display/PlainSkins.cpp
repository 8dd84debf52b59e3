/*
 * Covers the models that play no clip: one keeps its template's look with the fragments group
 * switched off, the other shows a quality frame at a given place. Both move through the base
 * class's Bob, and the turn is optional for the placed one.
 */
#include "ball/display/PlainSkins.h"

#include "ball/BallChildMap.h"

namespace game {

DefaultBallSkin::DefaultBallSkin(engine::GameObject* model, DeviceQuality quality) : BallSkin(quality) {
    const BallChildMap map(model);
    BindModel(model, map);
    m_fragmentsObject = map.Get("FragmentsGroup");
    m_ballFrag = map.Get("ball_frag");
    m_qualityFrames = FrameList{m_ballQuad.Get(), m_geoLowPoly.Get(), m_geoHighPoly.Get()};
}

void DefaultBallSkin::ShowQualityFrame() {
    if (m_fragmentsObject) {
        m_fragmentsObject->SetActive(false);
    }
    if (m_ballQuad) {
        // The quad stays active and is only moved far along x.
        m_ballQuad->SetLocalPosition({-100000.0f, 0.0f, 0.0f});
    }
    if (m_model) {
        m_model->transform()->SetLocalPosition({0.0f, -0.04f, 1.6f});
    }
}

void DefaultBallSkin::UpdateSkin() {
    if (m_ballFrag) {
        // Repeated on each update, so the object comes back on if something else switched it off.
        m_ballFrag->SetActive(true);
    }
    Bob();
}

PlacedBallSkin::PlacedBallSkin(engine::GameObject* model, DeviceQuality quality, engine::Vector3 place, bool turns)
    : BallSkin(quality), place_(place), turns_(turns) {
    const BallChildMap map(model);
    BindModel(model, map);
    m_qualityFrames = FrameList{m_quadGroup.Get(), m_geoLowPoly.Get(), m_geoHighPoly.Get()};
}

void PlacedBallSkin::ShowQualityFrame() {
    BallSkin::ShowQualityFrame();
    if (m_model) {
        // Only z lasts once updates run: from (0, -0.04, 1.6), Bob replaces y with its sine value
        // and keeps 1.6.
        m_model->transform()->SetLocalPosition(place_);
    }
}

void PlacedBallSkin::UpdateSkin() {
    if (turns_) {
        BallSkin::UpdateSkin();
    } else {
        Bob();
    }
}

}  // namespace game
