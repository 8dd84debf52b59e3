#pragma once
#include <cstdint>

namespace game {

// The executable's player: it reads the track as a player sees it, the rows ahead of the ball,
// and steers by touch. Skill 1 looks far ahead and always reacts; lower skills look less far
// and react on fewer frames; skill 0 never steers (and so falls at the first turn).
class Autopilot {
public:
    Autopilot(float skill, uint32_t seed);

    void Step();  // one frame's touch, scripted before the engine's frame
    int32_t presses() const { return presses_; }

private:
    float Draw();  // 0..1 from the pilot's own generator
    int32_t ChooseLane(int32_t row, int32_t lane) const;

    float skill_;
    uint32_t state_;
    bool down_ = false;
    int32_t presses_ = 0;
    int32_t targetLane_ = 2;
};

}  // namespace game
