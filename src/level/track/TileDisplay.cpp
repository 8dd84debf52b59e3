/*
 * Completes a tile's geometry after the tile has displayed itself: a piece that already hangs
 * under the root is kept, and a missing one is borrowed from the pool, so showing a tile again
 * does not borrow twice.
 */
#include "level/track/TileDisplay.h"

#include "level/GameManagerState.h"
#include "level/pools/BufferManager.h"
#include "level/tiles/Tile.h"

namespace game {
namespace {

// A piece counts as the tile's own only while it hangs under the tile's root: a root lent again
// has left its earlier pieces behind.
bool Holds(engine::Transform* root, engine::Transform* piece) {
    return piece != nullptr && piece->parent() == root;
}

engine::Transform* Lend(const PrefabID& id, engine::Transform* root) {
    engine::Transform* piece = BufferManager::GetGeo(id, true);
    if (piece == nullptr) {
        return nullptr;
    }
    piece->SetParent(root, false);
    piece->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    piece->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
    return piece;
}

}  // namespace

void TileDisplay::Show(Tile& tile) {
    tile.Display();
    engine::Transform* root = tile.transform();
    if (root == nullptr) {
        return;
    }
    if (!Holds(root, tile.GeoTransform()) && tile.PrefabID.IsNotNull()) {
        if (engine::Transform* ground = Lend(tile.PrefabID, root); ground != nullptr) {
            // Lend has just zeroed the rotation, so the turn must follow it. One quarter turn
            // gives -90 degrees, three give -270.
            ground->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -90.0f * tile.geoRotations));
            tile.SetGeoTransform(ground);
        }
    }
    if (tile.HasAddition && !Holds(root, tile.AdditionTransform()) && tile.AdditionPrefabID.IsNotNull()) {
        if (engine::Transform* addition = Lend(tile.AdditionPrefabID, root); addition != nullptr) {
            tile.SetAdditionTransform(addition);
            const auto cached = GameManagerState::additionDic.find(addition);
            // Points into the dictionary's own entry, so it holds only while that entry exists. An
            // addition without an entry clears the pointer.
            tile.m_tilePool = cached != GameManagerState::additionDic.end() ? &cached->second : nullptr;
        }
    }
}

}  // namespace game
