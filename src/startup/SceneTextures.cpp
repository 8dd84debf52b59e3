/*
 * Fills the material manager's texture lists by loading numbered built-in resources, where each
 * name is a prefix followed by a number.
 */
#include "startup/SceneTextures.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "level/LoginDataModule.h"
#include "render/materials/MaterialManager.h"

namespace game {
namespace {

constexpr int32_t kThemeCount = 75;  // theme indices 0 to 74

// Clears the list first, so a second call replaces the textures instead of appending. Entry i
// holds number first + i, and the lists therefore depend on load order.
void Fill(MaterialManager::Textures& textures, const std::string& prefix, int32_t first, int32_t count) {
    textures.clear();
    for (int32_t i = 0; i < count; ++i) {
        textures.push_back(engine::Resources::Load<engine::Texture2D>(prefix + std::to_string(first + i)));
    }
}

}  // namespace

void FillSceneTextures(MaterialManager& m) {
    const std::string world = "Base/Texture/World/";
    // Theme lists count from 0, so entry 12 is BallQuad12 and the index is the theme index.
    Fill(m.WorldBallQuadTextures, world + "BallQuad", 0, kThemeCount);
    Fill(m.WorldGeneralTextures, world + "General", 0, kThemeCount);
    Fill(m.WorldFragileTextures, world + "Fragile", 0, kThemeCount);
    Fill(m.WorldFragileActiveTextures, world + "FragileActive", 0, kThemeCount);
    Fill(m.WorldMoverTextures, world + "Mover", 0, kThemeCount);
    Fill(m.WorldMoverAutoTextures, world + "MoverAuto", 0, kThemeCount);
    Fill(m.WorldEnemyTextures, world + "Enemy", 0, kThemeCount);
    Fill(m.WorldBackgroundTextures, world + "Background", 0, kThemeCount);
    // Level pictures count from 1, so level 5 is entry 4.
    Fill(m.WorldShowTextures, "Base/Texture/WorldShow/WorldShow", 1, LoginDataModule::kLevelCount);
    Fill(m.WorldThumbnailTextures, "Base/Texture/WorldThumbnail/WorldThumbnail", 1, LoginDataModule::kLevelCount);
}

}  // namespace game
