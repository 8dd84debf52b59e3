/*
 * Holds plug-in events in one first-in, first-out queue until Run calls them, on whichever thread
 * called Run.
 */
#include "engine/device/RenderThread.h"

#include <deque>
#include <utility>

namespace engine {

namespace {

std::deque<std::pair<RenderEventFunc, int32_t>>& queue() {
    static std::deque<std::pair<RenderEventFunc, int32_t>> events;
    return events;
}

}  // namespace

void GL::IssuePluginEvent(RenderEventFunc callback, int32_t eventId) {
    if (callback != nullptr) {
        queue().emplace_back(callback, eventId);
    }
}

int32_t RenderThread::Run() {
    int32_t ran = 0;
    while (!queue().empty()) {
        const auto [callback, eventId] = queue().front();
        // Removed before the call, so that events the callback issues join the queue and run in
        // this same loop.
        queue().pop_front();
        callback(eventId);
        ++ran;
    }
    return ran;
}

int32_t RenderThread::PendingEvents() {
    return static_cast<int32_t>(queue().size());
}

void RenderThread::ResetForTests() {
    queue().clear();
}

}  // namespace engine
