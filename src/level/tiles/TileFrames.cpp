#include "level/tiles/TileFrames.h"

#include <algorithm>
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
// A pool lends an instance again once its ring comes round, while the tile that showed it last
// may still hold its list: two lists are kept for each instance.
constexpr size_t kKeptPerInstance = 2;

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

// Lists of destroyed instances go once the lists outgrow a bound; the bound follows what is
// left, so that a large set of live pooled instances is not walked again at every new list.
void PurgeWhenLarge() {
    static size_t bound = kPurgeAbove;
    if (KeptLists().size() > bound) {
        PurgeDestroyed();
        bound = std::max(kPurgeAbove, 2 * KeptLists().size());
    }
}

}  // namespace

std::shared_ptr<TileFrameSwitch> TileFrames::Make(engine::Transform* root, std::string_view prefix) {
    auto& kept = KeptLists();
    // An instance shown again while an earlier display still holds its list gets a second list,
    // kept too, so that showing it again later reuses one instead of making another.
    auto [first, last] = kept.equal_range(root);
    for (auto it = first; it != last;) {
        Kept& entry = it->second;
        if (entry.prefix != prefix) {
            ++it;
            continue;
        }
        if (entry.root.Get() != root) {
            it = kept.erase(it);  // the instance it was built for is gone
            continue;
        }
        if (entry.frames.use_count() == 1) {
            entry.frames->Rebuild(root, prefix);
            return entry.frames;
        }
        ++it;
    }
    PurgeWhenLarge();
    auto frames = std::make_shared<TileFrames>(root, prefix);
    kept.emplace(root, Kept{engine::Ref<engine::Transform>(root), std::string(prefix), frames});
    return frames;
}

void TileFrames::Keep(engine::Transform* root, std::string_view prefix, bool evenEmpty) {
    if (root == nullptr) {
        return;
    }
    auto& kept = KeptLists();
    size_t have = 0;
    auto [first, last] = kept.equal_range(root);
    for (auto it = first; it != last; ++it) {
        if (it->second.prefix == prefix && it->second.root.Get() == root) {
            ++have;
        }
    }
    for (; have < kKeptPerInstance; ++have) {
        auto frames = std::make_shared<TileFrames>(nullptr, prefix);
        if (!frames->frames_.ReserveFor(root, prefix) && !evenEmpty) {
            return;
        }
        PurgeWhenLarge();
        kept.emplace(root, Kept{engine::Ref<engine::Transform>(root), std::string(prefix), std::move(frames)});
    }
}

}  // namespace game
