/*
 * Drives coroutines that components host. Launch ties a coroutine to a shared RoutineState, enters
 * it in the host's list and the global list, and runs its first step. Inside a step, co_await ends
 * up in one of the Set...Wait functions, which record what the routine waits for, and the two
 * passes later check those records and call Resume. A routine ends by finishing, by throwing or by
 * Stop; its frame is freed then, while its state stays in the global list until CompactRoutines
 * removes it. CompactRoutines must not run during a pass, since the passes hold raw state
 * pointers.
 */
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
uint64_t g_startSeq = 0;                 // counts started routines
constexpr double kTimeTolerance = 1e-6;  // sums of float steps land a hair short of the target
constexpr size_t kPrefetchAhead = 8;

// Drops only the host's share of the state; the global list still owns it until CompactRoutines. A
// state already taken out of the host's list is simply not found.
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
bool Check(RoutineState* state, bool want) {
    try {
        return static_cast<bool>(state->predicate()) == want;
    } catch (const std::exception& e) {
        SceneRuntime::LogException(state->host, "a routine's wait condition", e.what());
    } catch (...) {
        SceneRuntime::LogException(state->host, "a routine's wait condition", "unknown exception");
    }
    // The host's list is reached through state->host, so the routine leaves it before it is
    // stopped. The false returned afterwards makes the pass skip the routine whose frame was just
    // freed.
    ForgetFromHost(*state);
    state->Stop();
    return false;
}

// Whether the wait is over, for the waits that need no call into game code.
bool DueWithoutCalls(const RoutineState* state) {
    switch (state->waitKind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            // With resumeAt at 1.0 and a summed clock of 0.9999995, the sum is 1.0000005, so the
            // wait ends this frame and not one frame late.
            return Time::preciseTime() + kTimeTolerance >= state->resumeAt;
        case WaitKind::Realtime:
            return Time::preciseRealtime() + kTimeTolerance >= state->resumeAt;
        case WaitKind::Async:
            return state->operation == nullptr || state->operation->isDone();
        case WaitKind::Nested:
            return state->nested == nullptr || state->nested->ended();  // a stopped nested routine
        default:
            return false;
    }
}

bool Waiting(const RoutineState* state) {
    return state->waiting && !state->ended() && !state->running;
}

}  // namespace

// May be called from inside the routine's own step. A running coroutine's frame cannot be
// destroyed, so then only the flag is set and Resume frees the frame once the body suspends.
void RoutineState::Stop() {
    if (ended()) {
        return;
    }
    stopped = true;
    ++SceneRuntime::S().routinesEnded;
    ClearWait();
    if (!running) {
        DestroyFrame();
    }
}

void RoutineState::DestroyFrame() {
    if (handle) {
        // The handle is emptied before the frame goes, so a destructor of a coroutine local that
        // gets back here finds nothing left to destroy.
        std::exchange(handle, {}).destroy();
    }
}

void Resume(RoutineState* state) {
    if (state->ended() || state->running || !state->handle) {
        return;
    }
    SceneRuntime::State& s = SceneRuntime::S();
    // Cleared before the step, because the body records its next wait while it runs; clearing
    // afterwards would wipe that out.
    state->ClearWait();
    state->running = true;
    // While this is above zero, scene loads are queued and the graveyard is not flushed, so a body
    // that destroys its own host does not have it freed underneath.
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
        // A routine stopped during its own step was already counted by Stop, so it is not marked
        // finished as well.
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
    // Stop counts the routines it ends and this counts those that finished, so each ended routine
    // adds one to the counter.
    if (state->finished) {
        ++s.routinesEnded;
    }
    bool finished = state->finished;
    state->DestroyFrame();
    // A routine waiting for a stopped one is not resumed here; the next routine pass that reaches
    // it sees nested->ended() and lets it go on.
    if (!finished) {
        return;
    }
    // The waiter may have been stopped or have moved on to another wait, so it must still be
    // waiting for this very routine. It then resumes in the same step, without losing a frame.
    if (auto waiter = state->waiter.lock();
        waiter != nullptr && waiter->waiting && waiter->waitKind == WaitKind::Nested &&
        waiter->nested.get() == state && !SceneRuntime::PendingDestroy(waiter->host)) {
        Resume(waiter.get());
    }
}

std::shared_ptr<RoutineState> Launch(Component* host, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    // The awaits in the body pass promise.state on, so it has to be set before the first Resume.
    // The lists are filled before it too, so that a first step which stops its host's routines
    // finds this one.
    state->handle.promise().state = state.get();
    state->host = host;
    state->startOrder = ++g_startSeq;
    SceneRuntime::RoutinesOf(host).push_back(state);
    SceneRuntime::S().routines.push_back(state);
    Resume(state.get());
    return state;
}

namespace {
// Stores the frame and the pass the wait was set in; the passes compare them so that a wait never
// ends in the pass that set it. Returning true makes the coroutine suspend.
bool Begin(RoutineState* state, WaitKind kind) {
    state->waitKind = kind;
    state->waitFrame = Time::frameCount();
    state->waitPass = g_passSeq;
    state->waiting = true;
    return true;
}
}  // namespace

bool SetWait(RoutineState* state, WaitKind kind, float seconds) {
    if (state == nullptr) {
        return false;
    }
    if (kind == WaitKind::Seconds) {
        // The wait counts from this call: 0.5 seconds set at 2.0 is due at 2.5. Zero or negative
        // seconds are due at once but still take until the next frame.
        state->resumeAt = Time::preciseTime() + static_cast<double>(seconds);
    } else if (kind == WaitKind::Realtime) {
        state->resumeAt = Time::preciseRealtime() + static_cast<double>(seconds);
    } else if (kind == WaitKind::EndOfFrame) {
        SceneRuntime::S().endOfFrame.push_back(state);
    }
    return Begin(state, kind);
}

bool SetConditionWait(RoutineState* state, WaitKind kind, std::function<bool()>&& predicate) {
    if (state == nullptr) {
        return false;
    }
    // An empty predicate counts as met: the routine pass does not call it and resumes the routine
    // on the next frame.
    state->predicate = std::move(predicate);
    return Begin(state, kind);
}

bool SetAsyncWait(RoutineState* state, AsyncOperation* operation, std::shared_ptr<AsyncOperation> keep) {
    if (state == nullptr) {
        return false;
    }
    // When keep is empty, only this raw pointer is held, and whoever awaited the operation by
    // reference must keep it alive until the wait ends.
    state->operation = operation;
    state->operationKeep = std::move(keep);
    return Begin(state, WaitKind::Async);
}

bool SetNestedWait(RoutineState* state, std::shared_ptr<RoutineState> nested) {
    if (state == nullptr || nested == nullptr || nested->ended()) {
        return false;
    }
    // There is room for one waiter. If a second routine waits for the same one, it replaces the
    // first, which is then resumed by the routine pass when it sees that the nested one has ended.
    nested->waiter = state->weak_from_this();
    state->nested = std::move(nested);
    return Begin(state, WaitKind::Nested);
}

std::shared_ptr<RoutineState> StartNested(RoutineState* parent, Routine routine) {
    if (parent == nullptr || !routine.valid() || parent->host == nullptr) {
        return nullptr;
    }
    // The child's first step runs here, before the parent's wait is recorded. A child that
    // finishes in it makes SetNestedWait return false, and the parent goes on without suspending.
    return Launch(parent->host, std::move(routine));
}

// Routines started during the pass wait for the next one; each one resumes at most once.
// The routine list only grows during the pass, and its entries keep the routines alive.
void RunRoutinePass() {
    ++g_passSeq;
    auto& list = SceneRuntime::S().routines;
    const size_t count = list.size();
    const int32_t frame = Time::frameCount();
    // Indexed, not iterated, because a resumed routine may start others and make the vector
    // reallocate.
    for (size_t i = 0; i < count; ++i) {
        // The states and their frames lie apart in memory: ask for those a few places ahead early.
        if (i + kPrefetchAhead < count) {
            __builtin_prefetch(list[i + kPrefetchAhead].get());
        }
        if (i + kPrefetchAhead / 2 < count && list[i + kPrefetchAhead / 2]->handle) {
            __builtin_prefetch(list[i + kPrefetchAhead / 2]->handle.address());
        }
        RoutineState* state = list[i].get();
        // A wait set in frame 10 is passed over until frame 11, even if its time or condition is
        // already met.
        if (!Waiting(state) || state->waitKind == WaitKind::EndOfFrame || frame <= state->waitFrame) {
            continue;
        }
        const WaitKind kind = state->waitKind;
        if (kind == WaitKind::Until || kind == WaitKind::While) {
            // A condition is game code: asked only of a routine that could resume.
            if (SceneRuntime::PendingDestroy(state->host) ||
                (state->predicate && !Check(state, kind == WaitKind::Until))) {
                continue;
            }
        } else if (!DueWithoutCalls(state) || SceneRuntime::PendingDestroy(state->host)) {
            continue;
        }
        Resume(state);
    }
}

// Only the routines that wait for it, in the order they were started.
void RunEndOfFramePass() {
    SceneRuntime::State& s = SceneRuntime::S();
    uint64_t pass = ++g_passSeq;
    if (s.endOfFrame.empty()) {
        return;
    }
    auto& running = s.endOfFrameRunning;
    running.clear();
    running.swap(s.endOfFrame);  // waits set from here on are for the next frame
    // Waits are appended in the order they were set, which can differ from the start order:
    // routine 3 may have waited before routine 1.
    auto byStart = [](const RoutineState* a, const RoutineState* b) { return a->startOrder < b->startOrder; };
    if (!std::is_sorted(running.begin(), running.end(), byStart)) {
        std::sort(running.begin(), running.end(), byStart);
    }
    for (size_t i = 0; i < running.size(); ++i) {
        RoutineState* state = running[i];
        if (state->waitKind != WaitKind::EndOfFrame || !Waiting(state)) {
            continue;  // stopped meanwhile
        }
        // A wait set in routine pass 7 is resumed in end-of-frame pass 8, as 7 < 8. One whose host
        // is about to be destroyed is put back in the list, not resumed.
        if (state->waitPass < pass && !SceneRuntime::PendingDestroy(state->host)) {
            Resume(state);
        } else {
            s.endOfFrame.push_back(state);  // still waiting
        }
    }
    running.clear();
}

// The end-of-frame list may still name a routine that ends here: it goes first.
void CompactRoutines() {
    SceneRuntime::State& s = SceneRuntime::S();
    // The counter spares both scans in frames where no routine ended.
    if (s.routinesEnded == 0) {
        return;
    }
    s.routinesEnded = 0;
    std::erase_if(s.endOfFrame, [](const RoutineState* state) { return state->ended(); });
    std::erase_if(s.routines, [](const auto& state) { return state->ended(); });
}

}  // namespace detail

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state != nullptr && !state->ended();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Assigning a routine to itself must not destroy the coroutine it holds.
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
    // The routine passed in is freed unrun when it is refused, and the caller gets an empty
    // handle.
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
    // A handle from another component is ignored. The locked pointer keeps the state alive through
    // Stop even after the host's list has let go of it.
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
