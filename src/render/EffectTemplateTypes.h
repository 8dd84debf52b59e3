#pragma once

namespace game {

// The effect components that object templates place: the full-screen effects of the cameras
// (each with its shader by name and its enabled flag), the post-effect manager with its seven
// sets, and the fireworks of the particle effects.
//
// A set is filled by template links on the camera, one per member, named
// "<set>.<effect type>" and pointing at the object that holds the effect: each link takes that
// object's first effect of the type that no set of the manager holds yet, so two effects of
// one type on one camera go to two sets in link order.
struct EffectTemplateTypes {
    static void Register();  // once; later calls change nothing
};

}  // namespace game
