#include "render/materials/MaterialManagerFields.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TemplateFields.h"
#include "engine/scene/ComponentFactory.h"
#include "foundation/GameLog.h"
#include "framework/ResourceCache.h"
#include "render/materials/MaterialManager.h"

namespace game {
namespace {

using Setter = engine::TemplateFields::Setter<MaterialManager>;

std::pair<std::string, Setter> TextureList(const char* name, MaterialManager::Textures MaterialManager::*list) {
    return {name, [list, name](MaterialManager& m, const nlohmann::json& paths) {
                MaterialManager::Textures textures;
                for (const nlohmann::json& path : paths) {
                    auto texture = ResourceCache::Load<engine::Texture2D>(path.get<std::string>());
                    if (texture == nullptr) {
                        GameLog::LogWarning(std::string("MTMN: WARNING: ") + name + ": no texture at '" +
                                            path.get<std::string>() + "'");
                    }
                    textures.push_back(std::move(texture));
                }
                m.*list = std::move(textures);
            }};
}

std::pair<std::string, Setter> EntryList(const char* name, std::vector<std::string> MaterialManager::*list) {
    return {name, [list](MaterialManager& m, const nlohmann::json& entries) {
                m.*list = entries.get<std::vector<std::string>>();
            }};
}

}  // namespace

void MaterialManagerFields::Register() {
    if (engine::ComponentFactory::IsRegistered("MaterialManager")) {
        return;
    }
    engine::RegisterComponentType<MaterialManager>("MaterialManager");
    using M = MaterialManager;
    engine::TemplateFields::Register<MaterialManager>(
        "MaterialManager",
        {TextureList("WorldBallQuadTextures", &M::WorldBallQuadTextures),
         TextureList("WorldGeneralTextures", &M::WorldGeneralTextures),
         TextureList("WorldFragileTextures", &M::WorldFragileTextures),
         TextureList("WorldFragileActiveTextures", &M::WorldFragileActiveTextures),
         TextureList("WorldMoverTextures", &M::WorldMoverTextures),
         TextureList("WorldMoverAutoTextures", &M::WorldMoverAutoTextures),
         TextureList("WorldEnemyTextures", &M::WorldEnemyTextures),
         TextureList("WorldBackgroundTextures", &M::WorldBackgroundTextures),
         TextureList("WorldShowTextures", &M::WorldShowTextures),
         TextureList("WorldThumbnailTextures", &M::WorldThumbnailTextures),
         EntryList("strWorldBallQuads", &M::strWorldBallQuads),
         EntryList("strWorldGenerals", &M::strWorldGenerals),
         EntryList("strWorldFragiles", &M::strWorldFragiles),
         EntryList("strWorldFragileActives", &M::strWorldFragileActives),
         EntryList("strWorldMovers", &M::strWorldMovers),
         EntryList("strWorldMoverAutos", &M::strWorldMoverAutos),
         EntryList("strWorldEnemys", &M::strWorldEnemys),
         EntryList("strWorldBackgrounds", &M::strWorldBackgrounds),
         EntryList("strWorldShowTextures", &M::strWorldShowTextures),
         EntryList("strWorldThumbnailTextures", &M::strWorldThumbnailTextures)});
}

}  // namespace game
