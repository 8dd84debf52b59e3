/*
 * Registers the curve component under its template name, together with the parser that fills its
 * curve from the template's key list.
 */
#include "ball/display/AnimationCurveForBall.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateFields.h"
#include "engine/scene/ComponentFactory.h"

namespace game {

void AnimationCurveForBall::EnsureRegistered() {
    // The component's registration stands for the field's too: later calls return before either is
    // repeated.
    if (engine::ComponentFactory::IsRegistered("AnimationCurveForBall")) {
        return;
    }
    engine::RegisterComponentType<AnimationCurveForBall>("AnimationCurveForBall");
    engine::TemplateFields::Register<AnimationCurveForBall>(
        "AnimationCurveForBall", {{"keys", [](AnimationCurveForBall& c, const nlohmann::json& v) {
                                       engine::AnimationCurve curve;
                                       for (const auto& key : v) {
                                           engine::Keyframe k;
                                           k.time = key.at(0).get<float>();
                                           k.value = key.at(1).get<float>();
                                           // Tangents count only as a pair: [0, 1, 2] has three
                                           // entries, so the third is ignored. A key with fewer
                                           // than two entries makes at() throw.
                                           if (key.size() >= 4) {
                                               k.inTangent = key.at(2).get<float>();
                                               k.outTangent = key.at(3).get<float>();
                                           }
                                           curve.AddKey(k);
                                       }
                                       // Assigned after the loop, so a key that throws leaves the
                                       // component's previous curve in place.
                                       c.mAnimationCurve = curve;
                                   }}});
}

}  // namespace game
