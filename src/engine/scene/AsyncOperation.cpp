/*
 * Steps unfinished operations once per AdvanceScheduled call and drops them when they complete or
 * throw. The shared list owns a reference to each, so an operation stays alive while scheduled
 * even if its starter lets go of it.
 */
#include "engine/scene/AsyncOperation.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Debug.h"

namespace engine {

namespace {
std::vector<std::shared_ptr<AsyncOperation>>& Scheduled() {
    static std::vector<std::shared_ptr<AsyncOperation>> operations;
    return operations;
}
}  // namespace

void AsyncOperation::Schedule(std::shared_ptr<AsyncOperation> operation) {
    // Duplicates are not filtered: an operation scheduled twice is stepped twice in a pass.
    if (operation != nullptr && !operation->isDone()) {
        Scheduled().push_back(std::move(operation));
    }
}

int32_t AsyncOperation::ScheduledCount() {
    return static_cast<int32_t>(Scheduled().size());
}

void AsyncOperation::SetProgress(float value) {
    if (done_) {
        return;
    }
    progress_ = std::clamp(value, 0.0f, 1.0f);
}

void AsyncOperation::Complete() {
    if (done_) {
        return;
    }
    // Marked done before the handlers run, so they see a finished operation and a nested Complete
    // does nothing.
    done_ = true;
    progress_ = 1.0f;
    completed.Invoke(*this);
}

// Operations scheduled during this pass get their first step next frame. A step that throws
// is logged and the operation is dropped, as nothing would ever complete it.
void AsyncOperation::AdvanceScheduled() {
    auto& operations = Scheduled();
    size_t count = operations.size();
    for (size_t i = 0; i < count; ++i) {
        // The copy is needed because a step may schedule another operation and reallocate the
        // vector, which would invalidate a reference into it.
        std::shared_ptr<AsyncOperation> operation = operations[i];
        if (operation->isDone()) {
            continue;
        }
        try {
            operation->Advance();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in an asynchronous operation: ") + e.what());
            // Cleared rather than erased, so the remaining indexes stay valid until the sweep
            // after the loop.
            operations[i] = nullptr;
        }
    }
    std::erase_if(operations,
                  [](const std::shared_ptr<AsyncOperation>& op) { return op == nullptr || op->isDone(); });
}

// Drops the operations without completing them, so their completed handlers are not invoked from
// here.
void AsyncOperation::ClearScheduled() {
    Scheduled().clear();
}

}  // namespace engine
