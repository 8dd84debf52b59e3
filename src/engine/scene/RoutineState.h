#pragma once
// Internal to the scene layer: the run state of one started routine.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Routine.h"

namespace engine {
namespace detail {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<Routine::promise_type> handle;
    Component* host = nullptr;  // not to be touched once stopped
    WaitKind waitKind = WaitKind::NextFrame;
    bool waiting = false;
    bool running = false;   // inside a resume
    bool stopped = false;   // ended by a stop or by its host; frame freed when not running
    bool finished = false;  // ran to its end
    int32_t waitFrame = 0;
    uint64_t waitPass = 0;
    uint64_t startOrder = 0;  // routines resume in the order they were started
    double resumeAt = 0.0;
    // What a wait holds beyond its kind; set only by the waits that need it.
    AsyncOperation* operation = nullptr;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operationKeep;
    std::shared_ptr<RoutineState> nested;
    std::weak_ptr<RoutineState> waiter;  // a routine waiting for this one to end

    ~RoutineState() { DestroyFrame(); }
    bool ended() const { return stopped || finished; }
    void Stop();
    void DestroyFrame();
    void ClearWait() {
        waiting = false;
        switch (waitKind) {
            case WaitKind::Until:
            case WaitKind::While:
                predicate = nullptr;
                break;
            case WaitKind::Async:
                operation = nullptr;
                operationKeep.reset();
                break;
            case WaitKind::Nested:
                nested.reset();
                break;
            default:
                break;
        }
        waitKind = WaitKind::NextFrame;
    }
};

// Runs one step of a routine; the routine list or its caller keeps it alive meanwhile.
void Resume(RoutineState* state);
std::shared_ptr<RoutineState> Launch(Component* host, Routine routine);
void RunRoutinePass();     // every wait but end of frame
void RunEndOfFramePass();  // end-of-frame waits
void CompactRoutines();

}  // namespace detail
}  // namespace engine
