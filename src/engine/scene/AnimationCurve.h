#pragma once
#include <initializer_list>
#include <vector>

namespace engine {

// One key of a curve: a time, a value and the slopes on either side of it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve from time to a float, edited with an object template: cubic Hermite segments between
// keys, clamped to the first and last key outside them.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    float Evaluate(float time) const;  // 0 for a curve without keys
    void AddKey(Keyframe key);         // kept in time order
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
