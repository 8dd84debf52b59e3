#pragma once
// Internal to the scene layer: the run state of one started routine.
#include <coroutine>
#include <cstdint>
#include <memory>

#include "engine/scene/Routine.h"

namespace engine {
namespace detail {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<Routine::promise_type> handle;
    Component* host = nullptr;  // not to be touched once stopped
    Wait wait;
    bool waiting = false;
    bool running = false;   // inside a resume
    bool stopped = false;   // ended by a stop or by its host; frame freed when not running
    bool finished = false;  // ran to its end
    int32_t waitFrame = 0;
    uint64_t waitPass = 0;
    double resumeAt = 0.0;
    std::weak_ptr<RoutineState> waiter;  // a routine waiting for this one to end

    ~RoutineState() { DestroyFrame(); }
    bool ended() const { return stopped || finished; }
    void Stop();
    void DestroyFrame();
};

// Runs one step of a routine; the caller holds a reference to it.
void Resume(const std::shared_ptr<RoutineState>& state);
std::shared_ptr<RoutineState> Launch(Component* host, Routine routine);
void RunRoutinePass();     // every wait but end of frame
void RunEndOfFramePass();  // end-of-frame waits
void CompactRoutines();

}  // namespace detail
}  // namespace engine
