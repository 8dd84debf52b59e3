#include "tables/SheetSource.h"

#include "engine/assets/TextAsset.h"
#include "framework/ResourceCache.h"

namespace game {

namespace {
SheetSource::Loader& Override() {
    static SheetSource::Loader loader;
    return loader;
}
}  // namespace

// A sheet is the text resource named by the sheet; its raw bytes are the binary sheet.
std::optional<std::vector<uint8_t>> SheetSource::Load(std::string_view sheetName) {
    if (Override()) {
        return Override()(sheetName);
    }
    const std::shared_ptr<engine::TextAsset> asset = ResourceCache::Load<engine::TextAsset>(sheetName);
    if (!asset) {
        return std::nullopt;
    }
    return asset->bytes();
}

void SheetSource::SetLoader(Loader loader) {
    Override() = std::move(loader);
}

}  // namespace game
