/*
 * Spreads bundle work over the frame loop: each request is scheduled when created, and its steps
 * run in Advance. Opening a bundle takes a single step, while loading handles one entry per step
 * and keeps the assets that pass the type filter.
 */
#include "engine/assets/AssetBundleRequest.h"

#include <utility>

#include "engine/assets/AssetBundle.h"

namespace engine {

void AssetBundleCreateRequest::Advance() {
    bundle_ = AssetBundle::LoadFromFile(path_);
    // Completes on failure too, so a caller tells the outcome from whether the bundle is null.
    Complete();
}

AssetBundleRequest::AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::vector<size_t> entries,
                                       Filter filter)
    : bundle_(std::move(bundle)), entries_(std::move(entries)), filter_(filter) {}

void AssetBundleRequest::Advance() {
    if (next_ < entries_.size()) {
        if (auto asset = bundle_->LoadEntry(entries_[next_]); asset && filter_(*asset)) {
            assets_.push_back(std::move(asset));
        }
        // Moves on even when the entry failed to load or was filtered out, so one bad entry cannot
        // stall the request.
        ++next_;
    }
    // An empty list, as from a name that was not found, completes on the first step and never
    // reaches the division below. With four entries, the first step reports 1 / 4 = 0.25.
    if (next_ >= entries_.size()) {
        Complete();
        return;
    }
    SetProgress(static_cast<float>(next_) / static_cast<float>(entries_.size()));
}

// Kept here rather than in AssetBundle.cpp so that only programs that load asynchronously need
// the frame loop's scheduler.
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    auto request = std::make_shared<AssetBundleCreateRequest>(path);
    AsyncOperation::Schedule(request);
    return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::StartRequest(std::vector<size_t> entries,
                                                              AssetBundleRequest::Filter filter) {
    // The request shares ownership of the bundle, which keeps it from being destroyed while
    // entries remain to be read.
    auto request = std::make_shared<AssetBundleRequest>(shared_from_this(), std::move(entries), filter);
    AsyncOperation::Schedule(request);
    return request;
}

}  // namespace engine
