/*
 * Animates portals in two ways. PortalAnim plays ready-made clips, with a routine that chains the
 * opening clip to the looping one. PortalAnimator is a state machine moved on by UpdatePortal:
 * Waiting leads to Activating and then Active, Deactivating leads back to Waiting, and Dialing
 * turns the number dials before it goes on to Activating. One countdown, animTimer against
 * animTime, gives each state its progress from 0 to 1, which drives either the ring parts or the
 * two static models. ConfigurePortal must come first, since it finds the parts, builds the frame
 * lists and sets the starting state.
 */
#include "level/tiles/Portal.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Format.h"
#include "engine/scene/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "foundation/Easing.h"
#include "foundation/MathUtils.h"
#include "foundation/TransformUtils.h"

namespace game {

namespace {

using V3 = engine::Vector3;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

// ---- PortalAnim ----

void PortalAnim::ConfigurePortal(bool endingPortal, bool isAnimated) {
    m_endingPortal = endingPortal;
    m_isAnimated = isAnimated;
    if (AnimTransform) {
        if (endingPortal) {
            AnimTransform->SetLocalEulerAngles(V3(0.0f, 0.0f, 0.0f));
            AnimTransform->SetLocalPosition(V3(0.5f, -0.49f, 0.0f));
            AnimTransform->SetLocalScale(V3(1.0f, 1.0f, 1.0f));
        } else {
            AnimTransform->SetLocalEulerAngles(V3(-90.0f, 0.0f, 0.0f));
            AnimTransform->SetLocalPosition(V3(0.375f, -0.5f, 0.38f));
            AnimTransform->SetLocalScale(V3(0.75f, 0.75f, 0.75f));
        }
    }
    for (auto& end : EndTransforms) {
        if (end) {
            end->gameObject()->SetActive(endingPortal);
        }
    }
    // An ending portal plays its clip once, straight away; a starting one stays still until
    // Activate runs the opening routine.
    if (endingPortal && isAnimated && CommonAnim) {
        if (auto* state = CommonAnim->GetState("Portal_Anim03")) {
            state->wrapMode = engine::WrapMode::Once;
        }
        CommonAnim->Play("Portal_Anim03");
    }
}

void PortalAnim::Activate() {
    if (!m_endingPortal) {
        StartRoutine(Opening());
    }
}

// The flag outlives the Stop call: Opening reads it after its wait, so a portal stopped during the
// opening does not go on to the loop.
void PortalAnim::Deactivate() {
    stopped_ = true;
    if (CommonAnim) {
        CommonAnim->Stop();
    }
}

engine::Routine PortalAnim::Opening() {
    if (!CommonAnim) {
        co_return;
    }
    if (auto* state = CommonAnim->GetState("Portal_Anim02")) {
        // Played once, the clip ends by itself and leaves room for the looping clip that follows.
        state->wrapMode = engine::WrapMode::Once;
    }
    // Cleared before playing, or a Deactivate from an earlier use would keep the loop from
    // starting.
    stopped_ = false;
    CommonAnim->Play("Portal_Anim02");
    auto* opening = CommonAnim->GetState("Portal_Anim02");
    // If the clip has no state the wait is zero seconds.
    co_await engine::WaitForSeconds(opening != nullptr ? opening->length() : 0.0f);
    // The opening clip of a once-played length has ended by itself when the wait ends; only a
    // portal stopped meanwhile stays still.
    if (CommonAnim && (CommonAnim->isPlaying() || !stopped_)) {
        if (auto* state = CommonAnim->GetState("Portal_Anim03")) {
            state->wrapMode = engine::WrapMode::Loop;
        }
        CommonAnim->Play("Portal_Anim03");
    }
}

// ---- PortalAnimator frames ----

void PortalAnimator::Frames::Show(int32_t n) {
    // An index out of range changes nothing, so the frame shown before stays and current still
    // names it.
    if (n < 0 || n >= static_cast<int32_t>(frames.size())) {
        return;
    }
    for (int32_t i = 0; i < static_cast<int32_t>(frames.size()); ++i) {
        if (frames[static_cast<size_t>(i)]) {
            TransformUtils::SetVisibility(frames[static_cast<size_t>(i)].Get(), i == n);
        }
    }
    current = n;
}

void PortalAnimator::Frames::Hide() {
    for (auto& frame : frames) {
        if (frame) {
            TransformUtils::Hide(frame.Get());
        }
    }
}

// ---- parts ----

void PortalAnimator::PortalPart::Update(float cycle, bool full, std::optional<float> weight) {
    // In full mode the part moves around its ring's own resting height, with a phase that also
    // depends on its place in the ring, so the wave runs round it. Otherwise it moves around zero
    // and the parts of a ring rise together, shifted only by RingOffset.
    float height = full ? startingHeight + 0.125f * Easing::SineWave01((RingPercent + cycle + RingOffset) * 2.0f) *
                                               Easing::EaseSine(RingOffset, false, true)
                        : 0.125f * Easing::SineWave01(RingOffset + cycle);
    // The weight scales the whole height, not just the wave, so a weight of 0 lays the part flat.
    if (weight) {
        height *= *weight;
    }
    if (Transform) {
        TransformUtils::SetY(Transform.Get(), height, true);
    }
}

// The first half of t only raises a small ripple. In the second half a front, a, runs outward from
// 0 to 1, and a part turns over to frame 0 once the front is beyond its RingOffset: at t = 0.8 a
// is 0.6, so an offset of 0.5 has turned and one of 0.7 has not.
void PortalAnimator::PortalPart::Activate(float t, float cycle) {
    float a = Clamp01((t - 0.5f) / 0.5f);
    if (a > RingOffset) {
        Update(cycle, false, a);
        if (geo.IsAtLast()) {
            geo.Show(0);
        }
    } else if (Transform) {
        // From t = 0.5 on the clamp holds the ripple at its final height until the front arrives.
        TransformUtils::SetY(Transform.Get(), 0.1f * Easing::SineWave01(Clamp01(t / 0.5f) * RingOffset), true);
    }
}

// The caller passes t falling from 1 to 0, so the front runs inward: outer rings, with the larger
// offsets, go back to the last frame first, and the centre follows when a reaches 0.
void PortalAnimator::PortalPart::Deactivate(float t, float cycle) {
    float a = Clamp01((t - 0.5f) / 0.5f);
    if (a <= RingOffset) {
        Update(cycle, false, a);
        if (geo.IsAtFirst()) {
            geo.ShowLast();
        }
    } else if (Transform) {
        TransformUtils::SetY(Transform.Get(), 0.1f * Easing::SineWave01(Clamp01(t / 0.5f) * RingOffset), true);
    }
}

std::string PortalAnimator::PortalPart::ToString() const {
    return engine::Format("{0}: {1} {2} {3} {4}", Transform ? Transform->gameObject()->name : std::string(), Number,
                          Ring, RingPos, RingPercent);
}

// ---- dials ----

// Kept as built: a dial of number n >= 1 shows the digit of v / (Base x n), not of v / Base^n.
float PortalAnimator::PortalDial::AngleOf(int32_t value, std::optional<float> lastAngle) const {
    int32_t v = value;
    if (Number >= 1) {
        v = static_cast<int32_t>(std::floor(static_cast<float>(v) / static_cast<float>(Base * Number)));
    }
    // The second remainder keeps the digit in 0 to Base - 1 for negative values too: with Base 10,
    // -3 gives -3, then 7.
    int32_t digit = ((v % Base) + Base) % Base;
    float angle = static_cast<float>(digit) * interval;
    // With Base 10, going from digit 0 to digit 9 means 0 to 324 degrees; that is more than half a
    // turn, so the end becomes -36 and the dial steps back by one digit.
    if (lastAngle && std::fabs(angle - *lastAngle) > 180.0f) {
        angle -= 360.0f;
    }
    return angle;
}

void PortalAnimator::PortalDial::DialTo(int32_t dialedNumber, std::optional<int32_t> startingDialedNumber) {
    if (startingDialedNumber) {
        startingAngle = AngleOf(*startingDialedNumber);
        endingAngle = AngleOf(dialedNumber, startingAngle);
    } else {
        endingAngle = AngleOf(dialedNumber);
        // With no starting number the dial makes half a turn to its digit, upward for even dials
        // and downward for odd ones, so neighbours turn against each other.
        startingAngle = Number % 2 == 0 ? endingAngle - 180.0f : endingAngle + 180.0f;
    }
    if (transform) {
        transform->SetLocalEulerAngles(V3(0.0f, -startingAngle, 0.0f));
    }
    // A dial already at its angle is not animated, and Update then leaves it alone.
    animating = std::fabs(startingAngle - endingAngle) > 1e-5f;
    reversedAnim = startingDialedNumber.has_value() && *startingDialedNumber < dialedNumber;
}

void PortalAnimator::PortalDial::Update(float progress) {
    if (!animating) {
        return;
    }
    // At the end e is exactly 1, so the dial lands on endingAngle whatever the last time step was.
    float e = 1.0f;
    if (progress >= 1.0f) {
        animating = false;
    } else {
        e = Easing::EaseSine(progress, true, true);
    }
    if (transform) {
        transform->SetLocalEulerAngles(V3(0.0f, -(startingAngle + (endingAngle - startingAngle) * e), 0.0f));
    }
}

// ---- the portal ----

void PortalAnimator::ConfigurePortal(bool endingPortal, bool isAnimated) {
    isStartPortal = !endingPortal;
    usingAnimParts = isAnimated;
    if (endingPortal) {
        // Frame 0 is the active look and frame 1 the passive one, in the order portalStatic is
        // filled below. An ending portal is active from the start, while a starting one waits for
        // TryActivate or Activate.
        portalNumber = 0;
        animTimer = 1.0f;
        animTime = 1.0f;
        state = State::Active;
    } else {
        portalNumber = 1;
        state = State::Waiting;
    }
    // The search for parts and the dial setup happen on the first call only. A later call keeps
    // them and just lays the animated parts flat again.
    if (!isInitialized) {
        AnimTransform = TransformUtils::Find("anim", transform());
        portalStatic.frames = {PortalStaticActive, PortalStaticPassive};
        portalActive.frames = {PortalAnimatedGroup};
        portalTrimming.frames = {PortalTrimmingOuterGroup, PortalTrimmingInnerGroup};
        if (isAnimated) {
            FindPortalParts();
            portalStatic.Hide();
        } else {
            portalActive.Hide();
        }
        portalDials.clear();
        for (size_t i = 0; i < PortalDials.size(); ++i) {
            PortalDial dial;
            dial.Number = static_cast<int32_t>(i);
            dial.Base = DialBase;
            dial.transform = PortalDials[i];
            // One digit's share of the turn: 36 degrees with a DialBase of 10.
            dial.interval = 360.0f / static_cast<float>(DialBase);
            portalDials.push_back(dial);
        }
        isInitialized = true;
    } else if (isAnimated) {
        for (PortalPart& part : portalParts) {
            if (part.Transform) {
                TransformUtils::SetY(part.Transform.Get(), 0.0f, true);
            }
        }
    }
    if (AnimTransform) {
        if (isStartPortal) {
            portalTrimming.Hide();
            AnimTransform->SetLocalEulerAngles(V3(0.0f, 0.0f, 0.0f));
            AnimTransform->SetLocalPosition(V3(0.0f, -0.49f, 0.0f));
            AnimTransform->SetLocalScale(V3(0.75f, 0.75f, 0.75f));
        } else {
            portalTrimming.Show(0);
            AnimTransform->SetLocalEulerAngles(V3(90.0f, 0.0f, 0.0f));
            AnimTransform->SetLocalPosition(V3(0.0f, 0.0f, 0.0f));
            AnimTransform->SetLocalScale(V3(1.0f, 1.0f, 1.0f));
        }
    }
    // UpdatePortal turns these models about y, so a portal configured again would otherwise start
    // at the angle where it last stopped.
    for (auto& still : {PortalStaticPassive, PortalStaticActive}) {
        if (still) {
            still->SetLocalEulerAngles(V3(0.0f, 0.0f, 0.0f));
        }
    }
    ShowCurrentPortal();
}

// The order in which the parts are found decides their places: the first is the centre, ring 0,
// and the rest fill rings of PartsPerRing. If that were 6, part 8 would be in ring 2 at position
// 1, with a RingPercent of 1 / 5 = 0.2. PartsPerRing must be at least 2 for that division.
void PortalAnimator::FindPortalParts() {
    portalParts.clear();
    std::vector<engine::Transform*> found =
        TransformUtils::FindAll(portalPartName, AnimTransform.Get(), false).value_or(std::vector<engine::Transform*>{});
    auto n = static_cast<int32_t>(found.size());
    int32_t rings = n / PartsPerRing;
    // This value is shared by all parts of all portals, so it is set before the loop, where
    // startingHeight uses it. With two rings it is 0.5, and the heights run from -1 at the centre
    // to 0 at ring 2.
    PortalPart::DepthPerRing = rings > 0 ? 1.0f / static_cast<float>(rings) : 1.0f;  // no full ring: one depth
    for (int32_t k = 0; k < n; ++k) {
        PortalPart part;
        part.Transform = found[static_cast<size_t>(k)];
        part.Number = k;
        part.Ring = k == 0 ? 0 : (k - 1) / PartsPerRing + 1;
        part.RingPos = k == 0 ? 0 : (k - 1) % PartsPerRing;
        part.RingPercent = static_cast<float>(part.RingPos) / static_cast<float>(PartsPerRing - 1);
        part.NumberAsFloat = static_cast<float>(part.Number);
        part.RingAsFloat = static_cast<float>(part.Ring);
        part.RingPosAsFloat = static_cast<float>(part.RingPos);
        part.RingOffset = rings > 0 ? static_cast<float>(part.Ring) / static_cast<float>(rings) : 0.0f;
        part.startingHeight = static_cast<float>(part.Ring) * PortalPart::DepthPerRing - 1.0f;
        for (engine::Transform* node : part.Transform->Walk(true)) {
            std::string lower = node->gameObject()->name;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            // The walk includes the part itself, which must not become one of its own frames. The
            // rest match in any letter case, and the order of the walk becomes the frame number.
            if (node != part.Transform.Get() && lower.starts_with("state")) {
                part.geo.frames.emplace_back(node);
            }
        }
        TransformUtils::SetY(part.Transform.Get(), 0.0f, true);
        portalParts.push_back(std::move(part));
    }
}

// Animated portals show the frame on every part, the others on the static pair, both by the same
// portalNumber.
void PortalAnimator::ShowCurrentPortal() {
    if (!usingAnimParts) {
        portalStatic.Show(portalNumber);
        return;
    }
    for (PortalPart& part : portalParts) {
        part.geo.Show(portalNumber);
    }
}

void PortalAnimator::SwitchPortal() {
    portalNumber = portalNumber == 0 ? 1 : 0;
    animTimer = animTime = portalNumber == 0 ? 1.0f : 1.5f;
    ShowCurrentPortal();
}

void PortalAnimator::DialTo(int32_t dialedNumber, std::optional<int32_t> startingDialedNumber) {
    StartDialing(dialedNumber, startingDialedNumber);
}

void PortalAnimator::StartDialing(int32_t dialedNumber, std::optional<int32_t> startingDialedNumber) {
    for (PortalDial& dial : portalDials) {
        dial.DialTo(dialedNumber, startingDialedNumber);
    }
    state = State::Dialing;
    // With both at zero the next UpdatePortal takes its finished branch, so it never divides by
    // this animTime.
    animTimer = 0.0f;
    animTime = 0.0f;
}

// Only a waiting portal reacts, so repeated calls do not restart an activation under way.
void PortalAnimator::TryActivate() {
    if (state == State::Waiting) {
        Activate();
    }
}

void PortalAnimator::Activate() {
    state = State::Activating;
    animTimer = animTime = ActivateAnimTime;
}

void PortalAnimator::Deactivate() {
    state = State::Deactivating;
    animTimer = animTime = ActivateAnimTime;
    if (!usingAnimParts) {
        // The last static frame is the passive model, the one that UpdatePortal turns while
        // deactivating.
        portalStatic.ShowLast();
    }
}

void PortalAnimator::UpdatePortal() {
    if (state == State::Waiting) {
        return;
    }
    // The cap keeps one long frame from jumping through much of an animation.
    float dt = std::min(engine::Time::smoothDeltaTime(), MaxDeltaTime);
    animTimer -= dt;
    bool finished = false;
    float b = 0.0f;
    if (state == State::Active) {
        if (animTimer <= 0.0f) {
            // Adding the period, not setting it, keeps the overshoot: with a period of 2, a timer
            // of -0.1 becomes 1.9 and b is 0.05, so the cycle runs on evenly.
            animTimer += animTime;
        }
        b = animTime > 0.0f ? 1.0f - animTimer / animTime : 1.0f;
    } else if (animTimer <= 0.0f) {
        animTimer = 0.0f;
        finished = true;
        b = 1.0f;
    } else {
        b = 1.0f - animTimer / animTime;
    }
    float e = 0.0f;
    // A finished state is changed inside its own case, but the rest of that case still runs with b
    // = 1, which puts the parts, dials or models in their end pose before the next state takes
    // over.
    switch (state) {
        case State::Dialing:
            if (finished) {
                state = State::Activating;
                animTime = ActivateAnimTime;
            }
            for (PortalDial& dial : portalDials) {
                dial.Update(b);
            }
            break;
        case State::Activating:
            if (finished) {
                state = State::Active;
                animTime = SlowActiveAnimTime;
                // The next timer starts 0.75 seconds into its period: if SlowActiveAnimTime were
                // 3, it would be set to 2.25 and the cycle would begin near b = 0.25.
                e = 0.75f;
                if (!usingAnimParts) {
                    portalStatic.Show(0);
                }
            }
            if (usingAnimParts) {
                for (PortalPart& part : portalParts) {
                    part.Activate(b, b * 0.5f);
                }
            } else if (PortalStaticPassive) {
                // The cube makes the turn start slowly and speed up: 45 degrees at b = 0.5, and
                // the full 360 at the end.
                PortalStaticPassive->SetLocalEulerAngles(V3(0.0f, 360.0f * b * b * b, 0.0f));
            }
            break;
        case State::Active:
            if (usingAnimParts) {
                for (PortalPart& part : portalParts) {
                    // Ending portals use the full mode, with ring depths; starting ones use the
                    // flat wave.
                    part.Update(b, isEndPortal(), std::nullopt);
                }
            } else if (PortalStaticActive) {
                PortalStaticActive->SetLocalEulerAngles(V3(0.0f, 360.0f * b, 0.0f));
            }
            break;
        case State::Deactivating: {
            if (finished) {
                state = State::Waiting;
                animTime = SlowActiveAnimTime;
                e = 0.75f;
            }
            // Deactivation is driven by the same progress run backwards: b = 0.25 gives t = 0.75.
            float t = 1.0f - b;
            if (usingAnimParts) {
                for (PortalPart& part : portalParts) {
                    part.Deactivate(t, t * 0.5f);
                }
            } else if (PortalStaticPassive) {
                PortalStaticPassive->SetLocalEulerAngles(V3(0.0f, 360.0f * t * t * t, 0.0f));
            }
            break;
        }
        case State::Waiting:
            break;
    }
    if (finished) {
        // Set after the switch, because the cases above have by then put the next state's length
        // in animTime.
        animTimer = animTime - e;
    }
}

}  // namespace game
