#include "engine/assets/ResourceRequest.h"

#include <utility>

#include "engine/assets/Resources.h"

namespace engine {

ResourceRequest::ResourceRequest(std::string path, std::type_index type,
                                 std::span<const std::string_view> extensions, Decoder decode)
    : path_(std::move(path)), type_(type), extensions_(extensions), decode_(decode) {}

void ResourceRequest::Advance() {
    if (step_++ == 0) {
        SetProgress(0.5f);
        return;
    }
    // A load of the same path that finished meanwhile keeps its object: one object per path.
    asset_ = Resources::LoadWith(path_, type_, extensions_, decode_);
    Complete();
}

// Kept here rather than in Resources.cpp so that only programs that load asynchronously need the
// frame loop's scheduler.
std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    return StartRequest(path, typeid(Asset), Resources::AnyExtensions(), &DecodeAnyAsset);
}

std::shared_ptr<ResourceRequest> Resources::StartRequest(std::string_view path, std::type_index type,
                                                         std::span<const std::string_view> extensions,
                                                         Decoder decode) {
    auto request = std::make_shared<ResourceRequest>(std::string(path), type, extensions, decode);
    AsyncOperation::Schedule(request);
    return request;
}

}  // namespace engine
