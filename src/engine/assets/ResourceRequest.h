#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/Asset.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

// An asynchronous built-in resource load: the file is read on the first frame after the
// request (progress 0.5) and decoded on the next, which completes it.
class ResourceRequest : public AsyncOperation {
public:
    using Decoder = std::shared_ptr<Asset> (*)(const AssetSource&);
    ResourceRequest(std::string path, std::type_index type, std::span<const std::string_view> extensions,
                    Decoder decode);

    const std::shared_ptr<Asset>& asset() const {
        return asset_;
    }  // none until done, or when nothing was found
    template <class T>
    std::shared_ptr<T> GetAsset() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }
    const std::string& path() const { return path_; }

protected:
    void Advance() override;

private:
    std::string path_;
    std::type_index type_;
    std::span<const std::string_view> extensions_;
    Decoder decode_;
    int step_ = 0;
    std::shared_ptr<Asset> asset_;
};

}  // namespace engine
