/*
 * Evaluates a piecewise cubic curve over a list of keys sorted by time. Every key enters through
 * AddKey, including those from the constructor and the two factories, and Evaluate relies on that
 * order to find its segment.
 */
#include "engine/scene/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) {
        AddKey(key);
    }
}

void AnimationCurve::AddKey(Keyframe key) {
    // A key with the same time as an existing one goes after it, so equal times keep their
    // insertion order and form a step.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    size_t i = 1;
    // For a time strictly between the first and last keys, this stops at the first key not before
    // it.
    while (keys_[i].time < time) {
        ++i;
    }
    const Keyframe& a = keys_[i - 1];
    const Keyframe& b = keys_[i];
    const float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    // Slopes are per unit of time while t runs from 0 to 1, hence the factor span. From (0, 0) to
    // (2, 10) with both slopes 5, time 1 gives t = 0.5 and 0.125 * 2 * 5 + 0.5 * 10 - 0.125 * 2 *
    // 5 = 5.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // Two keys at one time would divide by zero, so their slope is 0.
    const float slope = span == 0.0f ? 0.0f : (valueEnd - valueStart) / span;
    return AnimationCurve{{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}};
}

}  // namespace engine
