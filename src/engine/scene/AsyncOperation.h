#pragma once
#include <cstdint>
#include <memory>

#include "engine/runtime/Event.h"

namespace engine {

// A request that completes over later frames (asset loads, bundle loads). A routine can wait
// for one with `co_await op;` (op an AsyncOperation& or a shared_ptr to one).
//
// Subclasses report progress and completion with SetProgress/Complete. A subclass that needs a
// step every frame overrides Advance() and is handed to Schedule(): the frame loop then calls
// Advance() once per frame, right before routines are resumed, until the operation is done.
class AsyncOperation {
public:
    AsyncOperation() = default;
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }  // 0..1; 1 once done
    int32_t priority = 0;
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;  // fired once, when the operation completes

    static void Schedule(std::shared_ptr<AsyncOperation> operation);  // Advance() every frame until done
    static int32_t ScheduledCount();

protected:
    virtual void Advance() {}       // one frame's work of a scheduled operation
    void SetProgress(float value);  // clamped to 0..1; ignored once done
    void Complete();                // progress 1, done, completed fired; later calls do nothing

private:
    friend class Engine;
    static void AdvanceScheduled();  // the frame loop's step for scheduled operations
    static void ClearScheduled();

    bool done_ = false;
    float progress_ = 0.0f;
};

}  // namespace engine
