#include "engine/scene/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/scene/RoutineState.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Time.h"

namespace engine {

namespace detail {

namespace {
uint64_t g_passSeq = 0;                  // counts routine and end-of-frame passes
constexpr double kTimeTolerance = 1e-6;  // sums of float steps land a hair short of the target

void ForgetFromHost(RoutineState& state) {
    if (state.host == nullptr) {
        return;
    }
    auto& list = SceneRuntime::RoutinesOf(state.host);
    auto it = std::find_if(list.begin(), list.end(), [&state](const auto& p) { return p.get() == &state; });
    if (it != list.end()) {
        list.erase(it);
    }
}

// A predicate that throws ends its routine, logged like any routine failure.
bool Check(const std::shared_ptr<RoutineState>& state, const std::function<bool()>& predicate, bool want) {
    try {
        return static_cast<bool>(predicate()) == want;
    } catch (const std::exception& e) {
        SceneRuntime::LogException(state->host, "a routine's wait condition", e.what());
    } catch (...) {
        SceneRuntime::LogException(state->host, "a routine's wait condition", "unknown exception");
    }
    ForgetFromHost(*state);
    state->Stop();
    return false;
}

bool Due(const std::shared_ptr<RoutineState>& state) {
    const Wait& wait = state->wait;
    switch (wait.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return Time::preciseTime() + kTimeTolerance >= state->resumeAt;
        case WaitKind::Realtime:
            return Time::preciseRealtime() + kTimeTolerance >= state->resumeAt;
        case WaitKind::Until:
            return !wait.predicate || Check(state, wait.predicate, true);
        case WaitKind::While:
            return !wait.predicate || Check(state, wait.predicate, false);
        case WaitKind::Async:
            return wait.operation == nullptr || wait.operation->isDone();
        case WaitKind::Nested:
            return wait.nested == nullptr || wait.nested->ended();  // a stopped nested routine
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

bool Resumable(const std::shared_ptr<RoutineState>& state) {
    return !state->ended() && state->waiting && !state->running && !SceneRuntime::PendingDestroy(state->host);
}
}  // namespace

void RoutineState::Stop() {
    if (ended()) {
        return;
    }
    stopped = true;
    waiting = false;
    wait = Wait{};
    if (!running) {
        DestroyFrame();
    }
}

void RoutineState::DestroyFrame() {
    if (handle) {
        std::exchange(handle, {}).destroy();
    }
}

void Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->ended() || state->running || !state->handle) {
        return;
    }
    SceneRuntime::State& s = SceneRuntime::S();
    state->waiting = false;
    state->wait = Wait{};
    state->running = true;
    ++s.callDepth;
    state->handle.resume();
    state->running = false;
    if (std::exception_ptr error = std::exchange(state->handle.promise().error, nullptr); error != nullptr) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            SceneRuntime::LogException(state->host, "a routine", e.what());
        } catch (...) {
            SceneRuntime::LogException(state->host, "a routine", "unknown exception");
        }
        if (!state->stopped) {
            state->finished = true;
            ForgetFromHost(*state);
        }
    } else if (state->handle.done() && !state->stopped) {
        state->finished = true;
        ForgetFromHost(*state);
    }
    --s.callDepth;
    if (!state->ended()) {
        return;
    }
    bool finished = state->finished;
    state->DestroyFrame();
    if (!finished) {
        return;
    }
    if (auto waiter = state->waiter.lock();
        waiter != nullptr && waiter->waiting && waiter->wait.kind == WaitKind::Nested &&
        waiter->wait.nested == state && !SceneRuntime::PendingDestroy(waiter->host)) {
        Resume(waiter);
    }
}

std::shared_ptr<RoutineState> Launch(Component* host, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->handle.promise().state = state.get();
    state->host = host;
    SceneRuntime::RoutinesOf(host).push_back(state);
    SceneRuntime::S().routines.push_back(state);
    Resume(state);
    return state;
}

bool SetWait(RoutineState* state, Wait wait) {
    if (state == nullptr) {
        return false;
    }
    if (wait.kind == WaitKind::Nested) {
        if (wait.nested == nullptr || wait.nested->ended()) {
            return false;
        }
        wait.nested->waiter = state->weak_from_this();
    }
    state->waitFrame = Time::frameCount();
    state->waitPass = g_passSeq;
    if (wait.kind == WaitKind::Seconds) {
        state->resumeAt = Time::preciseTime() + static_cast<double>(wait.seconds);
    } else if (wait.kind == WaitKind::Realtime) {
        state->resumeAt = Time::preciseRealtime() + static_cast<double>(wait.seconds);
    }
    state->wait = std::move(wait);
    state->waiting = true;
    return true;
}

std::shared_ptr<RoutineState> StartNested(RoutineState* parent, Routine routine) {
    if (parent == nullptr || !routine.valid() || parent->host == nullptr) {
        return nullptr;
    }
    return Launch(parent->host, std::move(routine));
}

// Routines started during the pass wait for the next one; each one resumes at most once.
void RunRoutinePass() {
    ++g_passSeq;
    auto& list = SceneRuntime::S().routines;
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> state = list[i];
        if (!Resumable(state) || state->wait.kind == WaitKind::EndOfFrame) {
            continue;
        }
        if (Time::frameCount() <= state->waitFrame) {
            continue;
        }
        if (Due(state)) {
            Resume(state);
        }
    }
}

void RunEndOfFramePass() {
    uint64_t pass = ++g_passSeq;
    auto& list = SceneRuntime::S().routines;
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> state = list[i];
        if (Resumable(state) && state->wait.kind == WaitKind::EndOfFrame && state->waitPass < pass) {
            Resume(state);
        }
    }
}

void CompactRoutines() {
    std::erase_if(SceneRuntime::S().routines, [](const auto& state) { return state->ended(); });
}

}  // namespace detail

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state != nullptr && !state->ended();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.valid()) {
        return {};
    }
    if (gameObject_ == nullptr || destroying_ || !gameObject_->activeInHierarchy()) {
        Debug::LogError("A routine couldn't be started because the game object '" +
                            (gameObject_ != nullptr ? gameObject_->name : name) + "' is inactive",
                        gameObject_);
        return {};
    }
    return RoutineHandle(detail::Launch(this, std::move(routine)));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    auto state = handle.Lock();
    if (state == nullptr || state->ended() || state->host != this) {
        return;
    }
    detail::ForgetFromHost(*state);
    state->Stop();
}

void Component::StopAllRoutines() {
    SceneRuntime::StopRoutinesOf(this);
}

int32_t Component::RoutineCount() const {
    return static_cast<int32_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& state) { return !state->ended(); }));
}

}  // namespace engine
