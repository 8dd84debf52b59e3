/*
 * Simulates showing ads: a show uses up the readiness flag, notes the ad and queues a Delivery,
 * which runs the caller's handlers on a later frame. The setters, the shows and the reports share
 * one static State, reached through S(). Each Delivery remembers the generation it was created in,
 * and ResetForTests raises that number so that reports still queued end without running.
 */
#include "engine/device/AdMediation.h"

#include <memory>
#include <utility>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

struct State {
    bool initialized = false;
    AdMediation::Settings settings;
    std::optional<bool> consent;
    bool videoReady = false;
    bool interstitialReady = false;
    AdMediation::VideoOutcome nextOutcome = AdMediation::VideoOutcome::Rewarded;
    std::vector<std::string> shown;
    // Raised by Deliver and lowered by Delivery just before the report runs.
    int32_t pending = 0;
    int32_t generation = 0;  // a reset drops the reports still on their way
};

State& S() {
    static State state;
    return state;
}

// Runs its report once the frame it waits for has begun.
class Delivery final : public AsyncOperation {
public:
    Delivery(int32_t dueFrame, std::function<void()> report)
        : dueFrame_(dueFrame), generation_(S().generation), report_(std::move(report)) {}

protected:
    void Advance() override {
        // A report from before a reset leaves `pending` alone: the reset has already set it to 0,
        // and lowering it here would give -1.
        if (generation_ != S().generation) {
            Complete();
            return;
        }
        if (Time::frameCount() < dueFrame_) {
            return;
        }
        --S().pending;
        // The operation is finished and the count lowered before the report runs, so a handler
        // that shows another ad finds consistent state.
        auto report = std::move(report_);
        Complete();
        if (report) {
            report();
        }
    }

private:
    int32_t dueFrame_;
    int32_t generation_;
    std::function<void()> report_;
};

void Deliver(std::function<void()> report) {
    ++S().pending;
    // The delay is at least one frame, so handlers do not run inside the show call. With a setting
    // of 0, a show on frame 10 reports on frame 11.
    const int32_t delay = AdMediation::callbackDelayFrames < 1 ? 1 : AdMediation::callbackDelayFrames;
    AsyncOperation::Schedule(std::make_shared<Delivery>(Time::frameCount() + delay, std::move(report)));
}

}  // namespace

void AdMediation::Initialize() {
    Initialize(Settings{});
}

void AdMediation::Initialize(Settings settings) {
    S().initialized = true;
    S().settings = std::move(settings);
}

const AdMediation::Settings& AdMediation::settings() {
    return S().settings;
}

bool AdMediation::initialized() {
    return S().initialized;
}

void AdMediation::SetConsent(bool given) {
    S().consent = given;
}

std::optional<bool> AdMediation::consent() {
    return S().consent;
}

bool AdMediation::IsRewardedVideoReady() {
    return S().videoReady;
}

bool AdMediation::IsInterstitialReady() {
    return S().interstitialReady;
}

void AdMediation::SetRewardedVideoReady(bool ready) {
    S().videoReady = ready;
}

void AdMediation::SetInterstitialReady(bool ready) {
    S().interstitialReady = ready;
}

void AdMediation::ScriptNextVideo(VideoOutcome outcome) {
    S().nextOutcome = outcome;
}

bool AdMediation::ShowRewardedVideo(VideoHandlers handlers) {
    State& s = S();
    if (!s.videoReady) {
        return false;
    }
    // Cleared at the show, not at the report, so a second show in between answers false unless
    // readiness is set again.
    s.videoReady = false;
    s.shown.emplace_back("video");
    // The outcome is fixed now and the script falls back to Rewarded, so one ScriptNextVideo
    // affects one video.
    const VideoOutcome outcome = s.nextOutcome;
    s.nextOutcome = VideoOutcome::Rewarded;
    Deliver([outcome, handlers = std::move(handlers)] {
        // Reloading comes before the handlers, so a handler can already show the next ad. It
        // happens after a failed video too.
        if (reloadAfterShow) {
            S().videoReady = true;
        }
        if (outcome == VideoOutcome::Failed) {
            if (handlers.onFailed) {
                handlers.onFailed();
            }
            return;
        }
        if (outcome == VideoOutcome::Rewarded && handlers.onRewarded) {
            handlers.onRewarded();
        }
        if (handlers.onClosed) {
            handlers.onClosed();
        }
    });
    return true;
}

bool AdMediation::ShowInterstitial(std::function<void()> onClosed) {
    State& s = S();
    if (!s.interstitialReady) {
        return false;
    }
    s.interstitialReady = false;
    s.shown.emplace_back("interstitial");
    Deliver([onClosed = std::move(onClosed)] {
        if (reloadAfterShow) {
            S().interstitialReady = true;
        }
        if (onClosed) {
            onClosed();
        }
    });
    return true;
}

const std::vector<std::string>& AdMediation::Shown() {
    return S().shown;
}

int32_t AdMediation::PendingCallbacks() {
    return S().pending;
}

void AdMediation::ResetForTests() {
    // The number must outlive the assignment below, which would put it back to 0 and let a queued
    // report of generation 0 match again.
    const int32_t generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
    callbackDelayFrames = 1;
    reloadAfterShow = true;
}

}  // namespace engine
