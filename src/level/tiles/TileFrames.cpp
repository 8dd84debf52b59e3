#include "level/tiles/TileFrames.h"

#include <string>
#include <unordered_map>

#include "engine/scene/Ref.h"

namespace game {
namespace {

struct Kept {
    engine::Ref<engine::Transform> root;  // tells a live instance from a new one at the same address
    std::string prefix;
    std::shared_ptr<TileFrames> frames;
};

constexpr size_t kPurgeAbove = 8192;

std::unordered_multimap<const engine::Transform*, Kept>& KeptLists() {
    static std::unordered_multimap<const engine::Transform*, Kept> kept;
    return kept;
}

void PurgeDestroyed() {
    auto& kept = KeptLists();
    for (auto it = kept.begin(); it != kept.end();) {
        it = it->second.root.Get() == nullptr ? kept.erase(it) : std::next(it);
    }
}

}  // namespace

std::shared_ptr<TileFrameSwitch> TileFrames::Make(engine::Transform* root, std::string_view prefix) {
    auto& kept = KeptLists();
    auto [first, last] = kept.equal_range(root);
    for (auto it = first; it != last; ++it) {
        Kept& entry = it->second;
        if (entry.prefix != prefix) {
            continue;
        }
        if (entry.root.Get() != root) {
            kept.erase(it);  // the instance it was built for is gone
            break;
        }
        if (entry.frames.use_count() == 1) {
            entry.frames->Rebuild(root, prefix);
            return entry.frames;
        }
        return std::make_shared<TileFrames>(root, prefix);  // still held by an earlier display
    }
    if (kept.size() > kPurgeAbove) {
        PurgeDestroyed();
    }
    auto frames = std::make_shared<TileFrames>(root, prefix);
    kept.emplace(root, Kept{engine::Ref<engine::Transform>(root), std::string(prefix), frames});
    return frames;
}

}  // namespace game
