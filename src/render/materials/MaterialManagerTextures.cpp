/*
 * Loads theme textures from files into two reused buffers, so that the next theme can be ready
 * before it is shown. RunWalk does the loading for LoadAndApplyTexture, which also shows the
 * result, and for LoadTexturePre, which does not. RunStartLoad fills both buffers at the start of
 * a run, and SwitchThemeBuffers then shows one and refills the other at each theme change.
 * texSwitch records the buffer on show and curText the theme last recorded as loaded, with -1 for
 * none.
 */
#include "render/materials/MaterialManager.h"

#include <filesystem>
#include <system_error>

#include "content/RepositoryPaths.h"
#include "engine/device/NativeTexturePlugin.h"
#include "foundation/GameLog.h"
#include "framework/ResourceCache.h"
#include "render/materials/MaterialExternals.h"
#include "render/textures/NativeTextureLoader.h"

namespace game {

namespace {

using M = MaterialName;

// The entry of the background list used in place of the theme's own while the menu rule applies.
constexpr int32_t kMenuBackgroundEntry = 45;

// The file list that fills a slot's texture; the other slots share one of these textures.
std::optional<TextureIdx> SlotList(MaterialName slot) {
    // Some slots read a list of another name: the ball trail uses the enemy files and the
    // midground the fragile ones. A slot without a list gets no file of its own.
    switch (slot) {
        case M::BallQuad:
            return TextureIdx::BallQuad;
        case M::BallTrail:
            return TextureIdx::Enemy;
        case M::General:
            return TextureIdx::General;
        case M::FragileActive:
            return TextureIdx::FragileActive;
        case M::Mover:
            return TextureIdx::Mover;
        case M::MoverAuto:
            return TextureIdx::MoverAuto;
        case M::Midground:
            return TextureIdx::Fragile;
        case M::Background:
            return TextureIdx::Background;
        default:
            return std::nullopt;
    }
}

bool IsFile(const std::string& path) {
    // Passing an error code keeps the check from throwing; a path that cannot be examined counts
    // as not a file and leads to the fallback.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

void SetMainTexture(M name, const MaterialManager::TexturePtr& texture) {
    if (auto material = MaterialManager::Materials()[name].Value()) {
        material->SetMainTexture(texture);
    }
}

// One walk over the slots: which files go into buffer `pos`.
struct Walk {
    int32_t textureIndex;
    // The index given to WorldTextureSet, 0 or 1 for the two buffers.
    int32_t pos;
    bool onlyBackdrop;  // only the midground and background files
    bool menuRule;      // the background takes entry 45 while the launcher shows the menu
    // Handed unchanged to the loader: 1 when the textures are shown at once, 0 when they are
    // loaded ahead.
    int32_t sync;
    // When set, every slot's material takes its texture from the buffer, including slots whose
    // file was not loaded in this walk.
    bool applyMaterials;
};

}  // namespace

// True when no show texture was loaded, judged by the first entry alone. GetTextureByLevelNumber
// then reads files instead of the texture sets.
bool MaterialManager::IsReadQtx() const {
    return WorldShowTextures.empty() || !WorldShowTextures.front();
}

// The full path of a slot's file for a theme; none when the slot has no list, empty when the
// list has no such entry.
std::optional<std::string> MaterialManager::SlotFile(MaterialName slot, int32_t textureIndex,
                                                     bool menuBackground) {
    const auto list = SlotList(slot);
    if (!list) {
        return std::nullopt;
    }
    const int32_t entry = slot == M::Background && menuBackground ? kMenuBackgroundEntry : textureIndex;
    const auto& names = textuenamelist();
    const auto kind = static_cast<size_t>(*list);
    // The order matters: the list number is checked before it is used to index, and a negative
    // entry is caught before the cast would make it huge.
    if (kind >= names.size() || entry < 0 || static_cast<size_t>(entry) >= names[kind].size() ||
        names[kind][static_cast<size_t>(entry)].empty()) {
        return std::string();
    }
    // The two parts are joined with no separator, so the slash must come from one of them.
    return RepositoryPaths::DataRoot() + names[kind][static_cast<size_t>(entry)];
}

// Writes into the existing texture instead of making a new one, so materials already holding it
// show the new picture. Returns false when the buffer has no texture for the slot.
bool MaterialManager::FillFromFile(const TexturePtr& texture, const std::string& path, int32_t sync) {
    if (!texture) {
        return false;
    }
    return NativeTextureLoader::SetTextureData(texture, path, sync);
}

namespace {

// Loads the walk's files; a missing file starts the whole walk again with theme 0, once. When
// a file of theme 0 is missing too, its slot keeps what its texture held.
void RunWalk(const Walk& walk, bool mayFallBack,
             std::optional<std::string> (*slotFile)(MaterialName, int32_t, bool),
             bool (*fill)(const MaterialManager::TexturePtr&, const std::string&, int32_t)) {
    const TextureSet set = MaterialManager::WorldTextureSet(walk.pos);
    auto& slots = MaterialManager::texturedMaterials();
    for (int32_t k = 0; k < slots.Length(); ++k) {
        const MaterialName slot = slots[k].Value();
        const bool backdrop = slot == M::Midground || slot == M::Background;
        const std::optional<std::string> path =
            walk.onlyBackdrop && !backdrop
                ? std::nullopt
                : slotFile(slot, walk.textureIndex, walk.menuRule && MaterialExternals::InMenu());
        if (path) {
            if (path->empty() || !IsFile(*path)) {
                // The whole walk restarts so that a buffer does not mix two themes: if theme 12
                // has its general file but lacks a mover file, the general texture already loaded
                // is overwritten with theme 0's. Passing false limits this to one restart.
                if (mayFallBack) {
                    GameLog::Log("MTMN: a " + engine::EnumToString(slot) + " texture file of theme " +
                                 std::to_string(walk.textureIndex) + " is missing (" + *path + "); theme " +
                                 std::to_string(walk.textureIndex) + " loads theme 0 instead");
                    Walk fallback = walk;
                    fallback.textureIndex = 0;
                    RunWalk(fallback, false, slotFile, fill);
                    return;
                }
                GameLog::LogWarning("MTMN: ERROR: the " + engine::EnumToString(slot) +
                                    " texture file of theme " + std::to_string(walk.textureIndex) +
                                    " is missing too (" + *path + ")");
            } else {
                fill(set.Get(slot), *path, walk.sync);
            }
        }
        // Runs even when no file was loaded, because slots without a list still need the texture
        // they share from this buffer.
        if (walk.applyMaterials) {
            SetMainTexture(slot, set.Get(slot));
        }
    }
}

}  // namespace

// Theme 0 may not fall back, as restarting would only repeat the same walk.
void MaterialManager::LoadAndApplyTexture(int32_t textureIndex, int32_t pos, bool isOnlyBackup) {
    RunWalk(Walk{textureIndex, pos, isOnlyBackup, true, 1, true}, textureIndex != 0,
            &MaterialManager::SlotFile, &MaterialManager::FillFromFile);
}

// Leaves the materials alone and turns the menu rule off, so the buffer gets the theme's own
// background even if the menu is open. The textures are filled in place, so the buffer should not
// be the one on show.
void MaterialManager::LoadTexturePre(int32_t textureIndex, int32_t pos) {
    RunWalk(Walk{textureIndex, pos, false, false, 0, false}, textureIndex != 0, &MaterialManager::SlotFile,
            &MaterialManager::FillFromFile);
}

// Only points the materials at textures already loaded; no file is read.
void MaterialManager::SwitchTexture(int32_t pos) {
    const TextureSet set = WorldTextureSet(pos);
    auto& slots = texturedMaterials();
    for (int32_t k = 0; k < slots.Length(); ++k) {
        SetMainTexture(slots[k].Value(), set.Get(slots[k].Value()));
    }
}

// A run's first textures: the current theme into buffer 1 (shown), the next one into buffer 0.
void MaterialManager::RunStartLoad(int32_t textureIndex) {
    engine::NativePlugins::TexturePlugin(dllFileName).TexClear();
    const int32_t next = MaterialExternals::NextThemeIndex();
    // Skips the loads once and then clears itself. The state below is recorded either way, so
    // whoever sets the flag must have filled the buffers already.
    if (bIgnoreApplyTexture) {
        bIgnoreApplyTexture = false;
    } else {
        // The next theme goes first because each load also puts its buffer on the materials; the
        // current theme, loaded last, is the one left showing.
        LoadAndApplyTexture(next, 0, false);
        LoadAndApplyTexture(textureIndex, 1, false);
    }
    texSwitch = 1;
    curText = textureIndex;
}

// A theme change shows the buffer loaded ahead and refills the other with the then-next theme.
void MaterialManager::SwitchThemeBuffers(int32_t textureIndex) {
    if (curText == -1) {
        GameLog::Log("MTMN: theme switch before any textures were loaded; nothing to show");
        return;
    }
    // With texSwitch at 1, buffer 0 is shown and buffer 1 refilled; the next call does the
    // reverse.
    const int32_t showing = texSwitch == 1 ? 0 : 1;
    const int32_t refill = 1 - showing;
    const int32_t next = MaterialExternals::NextThemeIndex();
    GameLog::Log("MTMN: theme switch: showing buffer " + std::to_string(showing) + ", loading theme " +
                 std::to_string(next) + " into buffer " + std::to_string(refill));
    // Must come before the refill, which would otherwise overwrite textures still on the
    // materials.
    SwitchTexture(showing);
    LoadTexturePre(next, refill);
    texSwitch = texSwitch == 1 ? 0 : 1;
    curText = next;
    currentBallIndex = textureIndex;
}

// Loads and shows buffer 1 alone. Buffer 0 keeps what it held, and the next SwitchThemeBuffers
// will show that.
void MaterialManager::LoadGateStart(int32_t WorldIndex) {
    const int32_t theme = MaterialExternals::StartingThemeIndexFor(WorldIndex);
    LoadAndApplyTexture(theme, 1, false);
    texSwitch = 1;
    curText = theme;
}

void MaterialManager::SetinitialTextures(int32_t index) {
    TextureSet set = WorldTextureSet(index);
    const auto fragile = ResourceCache::Load<engine::Texture2D>("Base/Texture/Fragile1");
    set.SetTexture(M::Fragile, fragile);
    SetMainTexture(M::Fragile, fragile);
    const auto background = ResourceCache::Load<engine::Texture2D>("Base/Texture/Background1");
    set.SetTexture(M::Background, background);
    if (auto material = Material(M::Background)) {
        // The same picture goes into both texture slots, so blending between them changes nothing,
        // whatever the amount.
        material->SetTexture(kMainTex, background);
        material->SetTexture(kAltTex, background);
    }
}

MaterialManager::TexturePtr MaterialManager::GetTextureByLevelNumber(int32_t levelNumber,
                                                                     MaterialName materialName) {
    // Theme numbers count from 1, hence the theme - 1 wherever a set or list is indexed below.
    const int32_t theme = MaterialExternals::StartingThemeNumberFor(levelNumber);
    MaterialManager* m = m_materialManager();
    if (m == nullptr || !m->IsReadQtx()) {
        return WorldTextureSet(theme - 1).Get(materialName);
    }
    const std::vector<std::string>* entries = nullptr;
    // Slots grouped together share one list, so a laser or portal gets the same file as the enemy
    // of that theme.
    switch (materialName) {
        case M::General:
            entries = &m->strWorldGenerals;
            break;
        case M::Fragile:
        case M::Midground:
            entries = &m->strWorldFragiles;
            break;
        case M::FragileActive:
        case M::Finish:
            entries = &m->strWorldFragileActives;
            break;
        case M::Mover:
            entries = &m->strWorldMovers;
            break;
        case M::MoverAuto:
            entries = &m->strWorldMoverAutos;
            break;
        case M::Enemy:
        case M::BallTrail:
        case M::Pickup:
        case M::Laser:
        case M::Portal:
        case M::Particle:
            entries = &m->strWorldEnemys;
            break;
        case M::Ball:
            entries = &m->strWorldBallQuads;
            break;
        case M::Background:
            entries = &m->strWorldBackgrounds;
            break;
        default:
            GameLog::LogWarning("MTMN: WARNING: there are no texture files for " +
                                engine::EnumToString(materialName));
            return nullptr;
    }
    const int32_t entry = theme - 1;
    // Theme number 0 would give entry -1; an entry outside the list yields empty text instead of a
    // read out of bounds.
    const std::string text = entry >= 0 && static_cast<size_t>(entry) < entries->size()
                                 ? (*entries)[static_cast<size_t>(entry)]
                                 : "";
    return NativeTextureLoader::LoadTexture(QtxPathData(text));
}

}  // namespace game
