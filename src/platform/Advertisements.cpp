#include "platform/Advertisements.h"

#include <memory>
#include <utility>

#include "engine/device/AdMediation.h"

namespace game {

bool Advertisements::IsRewardVideoAvailable() {
    return engine::AdMediation::IsRewardedVideoReady();
}

bool Advertisements::IsInterstitialAvailable() {
    return engine::AdMediation::IsInterstitialReady();
}

bool Advertisements::ShowRewardedVideo(std::function<void(bool completed)> callback) {
    if (!IsRewardVideoAvailable()) {
        return false;
    }
    struct Pending {
        std::function<void(bool)> callback;
        bool rewarded = false;
    };
    auto pending = std::make_shared<Pending>(Pending{std::move(callback), false});
    auto finish = [pending] {
        auto held = std::move(pending->callback);
        pending->callback = nullptr;
        if (held) {
            held(pending->rewarded);
        }
    };
    return engine::AdMediation::ShowRewardedVideo({
        [pending] {
            if (pending->callback) {
                pending->rewarded = true;
            }
        },
        finish,
        finish,
    });
}

bool Advertisements::ShowInterstitial(std::function<void()> callback) {
    if (!IsInterstitialAvailable()) {
        return false;
    }
    return engine::AdMediation::ShowInterstitial(std::move(callback));
}

void Advertisements::Initialize() {
    engine::AdMediation::Initialize();
}

}  // namespace game
