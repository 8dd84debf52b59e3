/*
 * Chooses the picture of a level from the built-in textures or from image files, falling back to a
 * resource in most cases. Levels count from 1 and the lists from 0, so each method works with
 * level - 1. File pictures pass through Record, which fetches the entry, and FileTexture, which
 * checks the file before NativeTextureLoader loads and caches it. ReleaseWorldTextures takes those
 * cached entries out again.
 */
#include "render/textures/WorldTextureLoader.h"

#include "content/RepositoryPaths.h"
#include "engine/device/PngFile.h"
#include "foundation/GameLog.h"
#include "framework/ResourceCache.h"
#include "render/materials/MaterialManager.h"
#include "render/textures/NativeTextureLoader.h"
#include "render/textures/QtxPathData.h"

namespace game {
namespace {

using TexturePtr = WorldTextureLoader::TexturePtr;

// Copies the entry into the caller's holder and returns a pointer to that holder, or none when the
// index is outside the list. The pointer is good only while the holder lives and is not reused, so
// callers keep separate holders for show and thumbnail.
const QtxPathData* Record(ArrayUtils::Array<QtxPathData>& list, int32_t index, QtxPathData& holder) {
    if (index < 0 || index >= list.Length()) {
        return nullptr;
    }
    holder = list[index].Value();
    return &holder;
}

// The decoded file of a record, or none when there is no file or its size is not the record's.
TexturePtr FileTexture(const QtxPathData* record) {
    if (record == nullptr || !NativeTextureLoader::HasLocalFile(*record)) {
        return nullptr;
    }
    // The size is checked before loading because LoadTexture creates the texture from the recorded
    // size, not from the file.
    const auto header = engine::PngFile::ReadHeader(RepositoryPaths::DataRoot() + record->m_savePath);
    if (!header || header->width != record->m_width || header->height != record->m_height) {
        GameLog::LogWarning("WTXL: WARNING: the image " + record->m_savePath + " does not have its recorded size");
        return nullptr;
    }
    return NativeTextureLoader::LoadTexture(*record);
}

// An index outside the list gives none, including -1, which GetShowPicture passes for level 0.
TexturePtr BuiltIn(const MaterialManager::Textures& textures, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= textures.size()) {
        return nullptr;
    }
    return textures[static_cast<size_t>(index)];
}

}  // namespace

TexturePtr WorldTextureLoader::GetWorldTexture(int32_t level, std::string_view fallbackPath) {
    // Zero and negative levels show the picture of level 36, which is index 35.
    if (level <= 0) {
        level = 36;
    }
    const int32_t i = level - 1;
    // Without a callback every level counts as not flagged. The callback receives the 1-based
    // level, after the replacement above.
    const bool present = IsLevelFlagSet && IsLevelFlagSet(level);
    MaterialManager* materials = MaterialManager::m_materialManager();
    const bool filesMode = materials != nullptr && materials->IsReadQtx();
    QtxPathData show;
    QtxPathData thumb;
    if (!filesMode) {
        if (materials == nullptr) {
            return nullptr;
        }
        // The built-in lists have no fallback here: a level beyond the chosen list gives none.
        return BuiltIn(present ? materials->WorldShowTextures : materials->WorldThumbnailTextures, i);
    }
    const QtxPathData* thumbnail = Record(MaterialManager::m_worldThumbnailQtxPaths(), i, thumb);
    // A flagged level tries its show picture, then its thumbnail, then the caller's fallback path.
    // An unflagged one tries only the thumbnail and ends at the default world picture, leaving
    // fallbackPath unused.
    if (present) {
        if (TexturePtr texture = FileTexture(Record(MaterialManager::m_worldShowQtxPaths(), i, show))) {
            return texture;
        }
        if (TexturePtr texture = FileTexture(thumbnail)) {
            return texture;
        }
        return ResourceCache::Load<engine::Texture2D>(fallbackPath);
    }
    if (TexturePtr texture = FileTexture(thumbnail)) {
        return texture;
    }
    return ResourceCache::Load<engine::Texture2D>("Base/Texture/default_world");
}

// Neither the level flag nor IsReadQtx is consulted: a built-in show texture wins, then the show
// file, then the thumbnail file. Level 0 is not replaced by 36; it matches no list and gets the
// default picture.
TexturePtr WorldTextureLoader::GetShowPicture(int32_t level) {
    const int32_t i = level - 1;
    if (const MaterialManager* materials = MaterialManager::m_materialManager()) {
        if (TexturePtr texture = BuiltIn(materials->WorldShowTextures, i)) {
            return texture;
        }
    }
    QtxPathData show;
    if (TexturePtr texture = FileTexture(Record(MaterialManager::m_worldShowQtxPaths(), i, show))) {
        return texture;
    }
    QtxPathData thumb;
    if (TexturePtr texture = FileTexture(Record(MaterialManager::m_worldThumbnailQtxPaths(), i, thumb))) {
        return texture;
    }
    return ResourceCache::Load<engine::Texture2D>("Base/Texture/default_world");
}

void WorldTextureLoader::ReleaseWorldTextures(int32_t level) {
    const MaterialManager* materials = MaterialManager::m_materialManager();
    // Only file mode puts level pictures into the native cache through GetWorldTexture, so there
    // is nothing to unload for built-in textures. A level below 1 unloads nothing, although
    // GetWorldTexture shows level 36 for it.
    if (level >= 1 && materials != nullptr && materials->IsReadQtx()) {
        QtxPathData show;
        QtxPathData thumb;
        std::vector<std::string> paths;
        if (const QtxPathData* record = Record(MaterialManager::m_worldShowQtxPaths(), level - 1, show)) {
            paths.push_back(record->m_savePath);
        }
        if (const QtxPathData* record = Record(MaterialManager::m_worldThumbnailQtxPaths(), level - 1, thumb)) {
            paths.push_back(record->m_savePath);
        }
        NativeTextureLoader::UnloadTextures(paths);
    }
    // Runs for every level and mode, after the cache has let go of its textures.
    ResourceCache::ReleaseUnused();
}

}  // namespace game
