/*
 * Puts the game's own rules around the mediation SDK: show calls check readiness first, a video's
 * separate reports become one yes or no, and the SDK starts only with settings that passed every
 * check. Initialize loads the block, ReadSettings decodes and checks it, and a failure at either
 * step leaves the SDK unstarted.
 */
#include "platform/Advertisements.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/AdMediation.h"
#include "engine/scene/Debug.h"
#include "foundation/RsaBlobDecoder.h"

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
    // Shared by the three SDK callbacks below, so that the closing one sees the reward noted by
    // another. Copies of their own would each keep a separate flag.
    struct Pending {
        std::function<void(bool)> callback;
        bool rewarded = false;
    };
    auto pending = std::make_shared<Pending>(Pending{std::move(callback), false});
    auto finish = [pending] {
        // The callback is taken out before it runs, so a second report, even one made during the
        // call, finds nothing. The explicit null is needed because a moved-from std::function has
        // no guaranteed state.
        auto held = std::move(pending->callback);
        pending->callback = nullptr;
        if (held) {
            held(pending->rewarded);
        }
    };
    return engine::AdMediation::ShowRewardedVideo({
        [pending] {
            // Reward then close gives true; close then reward gives false, as the callback is gone
            // by then.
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

std::optional<engine::AdMediation::Settings> Advertisements::ReadSettings(const std::vector<uint8_t>& blob) {
    // With exceptions switched off, bad JSON yields a discarded value, which is not an object and
    // so fails the next check.
    const nlohmann::json json = nlohmann::json::parse(RsaBlobDecoder::DecodeBlob(blob, true), nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    engine::AdMediation::Settings settings;
    const auto key = json.find("appKey");
    // The type is tested before get_ref, which would throw on a value that is not a string.
    if (key == json.end() || !key->is_string() || key->get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    settings.appKey = key->get<std::string>();
    if (const auto placements = json.find("placements"); placements != json.end()) {
        if (!placements->is_array()) {
            return std::nullopt;
        }
        for (const auto& placement : *placements) {
            // One entry of the wrong type rejects the whole block, so a partial list is never
            // used.
            if (!placement.is_string()) {
                return std::nullopt;
            }
            settings.placements.push_back(placement.get<std::string>());
        }
    }
    if (const auto test = json.find("testMode"); test != json.end()) {
        if (!test->is_boolean()) {
            return std::nullopt;
        }
        settings.testMode = test->get<bool>();
    }
    if (const auto region = json.find("region"); region != json.end()) {
        if (!region->is_string()) {
            return std::nullopt;
        }
        settings.region = region->get<std::string>();
    }
    return settings;
}

bool Advertisements::Initialize() {
    const auto asset = engine::Resources::Load<engine::TextAsset>(settingsResource);
    // A missing asset is passed on as an empty block, so it needs no failure path of its own.
    auto settings = ReadSettings(asset ? asset->bytes() : std::vector<uint8_t>{});
    if (!settings) {
        // The settings hold the app's key: nothing of them is logged.
        engine::Debug::LogError("ADS: ERROR: the ad settings cannot be read; the ads stay off");
        return false;
    }
    engine::AdMediation::Initialize(std::move(*settings));
    return true;
}

}  // namespace game
