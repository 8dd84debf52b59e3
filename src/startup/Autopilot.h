#pragma once
#include <cstdint>

namespace game {

// The executable's player: it reads the track as a player sees it, the rows ahead of the ball,
// and steers by touch. Skill 1 looks far ahead and always reacts; lower skills look less far
// and react on fewer frames. The failing pilot plays well but steers off the track after a
// stretch of each run or resume, to show death, checkpoints and revives.
class Autopilot {
public:
    Autopilot(float skill, uint32_t seed, bool failing = false);
    static constexpr float kFailAfterSeconds = 25.0f;

    void Step();  // one frame's touch, scripted before the engine's frame
    int32_t presses() const { return presses_; }

private:
    float Draw();  // 0..1 from the pilot's own generator
    int32_t ChooseLane(int32_t row, int32_t lane) const;

    float skill_;
    bool failing_;
    float played_ = 0.0f;  // seconds since the last press
    uint32_t state_;
    bool down_ = false;
    int32_t presses_ = 0;
    int32_t targetLane_ = 2;
};

}  // namespace game
