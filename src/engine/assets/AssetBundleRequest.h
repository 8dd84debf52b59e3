#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/AsyncOperation.h"

namespace engine {

class AssetBundle;

// Opening a bundle over the next frame.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    explicit AssetBundleCreateRequest(std::string path) : path_(std::move(path)) {}
    const std::shared_ptr<AssetBundle>& assetBundle() const {
        return bundle_;
    }  // none until done, or if it failed

protected:
    void Advance() override;

private:
    std::string path_;
    std::shared_ptr<AssetBundle> bundle_;
};

// Loading assets of one type from a bundle, one entry per frame, with progress.
class AssetBundleRequest : public AsyncOperation {
public:
    using Filter = bool (*)(const Asset&);
    AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::vector<size_t> entries, Filter filter);

    std::shared_ptr<Asset> asset() const {
        return assets_.empty() ? nullptr : assets_.front();
    }  // the first loaded
    const std::vector<std::shared_ptr<Asset>>& allAssets() const { return assets_; }
    template <class T>
    std::shared_ptr<T> GetAsset() const {
        return std::dynamic_pointer_cast<T>(asset());
    }

protected:
    void Advance() override;

private:
    std::shared_ptr<AssetBundle> bundle_;
    std::vector<size_t> entries_;
    Filter filter_;
    size_t next_ = 0;
    std::vector<std::shared_ptr<Asset>> assets_;
};

}  // namespace engine
