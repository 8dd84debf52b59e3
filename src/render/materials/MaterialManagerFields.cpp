/*
 * Builds the list of named fields through which an object template fills in a MaterialManager.
 * Each helper returns a field name with a setter that remembers a pointer to the member it fills;
 * the setter does its work later, when given a manager and the field's JSON value. Register
 * collects the texture lists, entry lists, materials and shaders and hands them to the template
 * system under the component's name. Material and shader fields come from two tables in the
 * header, matched by position with the member tables here.
 */
#include "render/materials/MaterialManagerFields.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TemplateFields.h"
#include "engine/runtime/EnumNames.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Material.h"
#include "engine/scene/Shader.h"
#include "foundation/GameLog.h"
#include "framework/ResourceCache.h"
#include "render/materials/MaterialManager.h"

namespace game {
namespace {

using Setter = engine::TemplateFields::Setter<MaterialManager>;

// The setter keeps the name as a bare pointer for its log line, so the name must outlive it; the
// string literals passed in Register do.
std::pair<std::string, Setter> TextureList(const char* name, MaterialManager::Textures MaterialManager::*list) {
    return {name, [list, name](MaterialManager& m, const nlohmann::json& paths) {
                MaterialManager::Textures textures;
                for (const nlohmann::json& path : paths) {
                    auto texture = ResourceCache::Load<engine::Texture2D>(path.get<std::string>());
                    if (texture == nullptr) {
                        GameLog::LogWarning(std::string("MTMN: WARNING: ") + name + ": no texture at '" +
                                            path.get<std::string>() + "'");
                    }
                    // A texture that failed to load is still pushed, because position is meaning
                    // here: if the second of three paths fails, the third must stay at index 2 to
                    // match its theme.
                    textures.push_back(std::move(texture));
                }
                // The list is replaced as a whole, not added to. As this happens last, a path that
                // is not a string throws before the old list is touched.
                m.*list = std::move(textures);
            }};
}

// Stores the strings unparsed; they are read when a texture is asked for, as in
// GetTextureByLevelNumber. A JSON value that is not a list of strings throws.
std::pair<std::string, Setter> EntryList(const char* name, std::vector<std::string> MaterialManager::*list) {
    return {name, [list](MaterialManager& m, const nlohmann::json& entries) {
                m.*list = entries.get<std::vector<std::string>>();
            }};
}

// The component's material and shader references, in the order of the field tables.
using M = MaterialManager;
// Row i here is filled by the field in row i of kMaterials. All members have the same type, so two
// swapped rows would still compile and put materials in the wrong places.
constexpr MaterialManager::MaterialPtr MaterialManager::*kMaterialMembers[] = {
    &M::generalMasterMaterial, &M::fragileMasterMaterial, &M::fragileActiveMasterMaterial,
    &M::moverMasterMaterial,   &M::moverAutoMasterMaterial, &M::enemyMasterMaterial,
    &M::ballMaterial,          &M::ballQuadMaterial,      &M::ballTrailMaterial,
    &M::ballInnerMaterial,     &M::pickupMaterial,        &M::laserMaterial,
    &M::portalMaterial,        &M::particleMaterial,      &M::finishMaterial,
    &M::midgroundMaterial,     &M::backgroundMaterial,    &M::hudForegroundMaterial,
    &M::hudBackgroundMaterial, &M::inGameHudMaterial,     &M::menuOverlayMaterial,
    &M::nextWorldRevealMaterial, &M::propMaterial,        &M::displayDefaultBallMaterial,
};
// Matched by position with kShaders. StartingShader also picks rows 7 and 9 of that table by
// number, so moving rows there means updating both places.
constexpr engine::Shader* MaterialManager::*kShaderMembers[] = {
    &M::unlitShader,           &M::unlitBallQuadShader,    &M::litBallGeoShader,
    &M::litPickupShader,       &M::litEnemyShader,         &M::fullPickupShader,
    &M::transparentShader,     &M::backgroundShaderNormal, &M::backgroundShaderLerped,
    &M::midgroundShaderNormal, &M::midgroundShaderLerped,  &M::fullBallInnerShader,
    &M::basicBallInnerShader,
};
// Register walks each pair of tables with one index, so a shorter member table would be read past
// its end. These checks compare lengths only, not order.
static_assert(std::size(kMaterialMembers) == std::size(MaterialManagerFields::kMaterials));
static_assert(std::size(kShaderMembers) == std::size(MaterialManagerFields::kShaders));

// Through the asset cache, which answers every renderer naming the path with this same object.
std::pair<std::string, Setter> MaterialRef(const char* name, MaterialManager::MaterialPtr MaterialManager::*member) {
    return {name, [member, name](MaterialManager& m, const nlohmann::json& path) {
                auto material = ResourceCache::Load<engine::Material>(path.get<std::string>());
                if (material == nullptr) {
                    GameLog::LogWarning(std::string("MTMN: WARNING: ") + name + ": no material at '" +
                                        path.get<std::string>() + "'");
                }
                // A material that was not found is stored as null, replacing what the member held.
                // Code that uses the materials therefore tests them first.
                m.*member = std::move(material);
            }};
}

// Shaders are engine objects known by name; a name no material registered yet is registered
// here, as a material naming it would.
std::pair<std::string, Setter> ShaderRef(const char* name, engine::Shader* MaterialManager::*member) {
    // The manager holds a plain pointer and does not own the shader. No field name is captured
    // because nothing is logged here: an unknown name is registered, not reported.
    return {name, [member](MaterialManager& m, const nlohmann::json& shaderName) {
                const std::string text = shaderName.get<std::string>();
                engine::Shader* shader = engine::Shader::Find(text);
                m.*member = shader != nullptr ? shader : engine::Shader::Register(text);
            }};
}

}  // namespace

// The path is built from the enumerator's spelling, so renaming an enumerator changes which asset
// is looked for.
std::string MaterialManagerFields::MaterialPath(MaterialName name) {
    return "Base/World/Materials/" + engine::EnumToString(name);
}

std::string MaterialManagerFields::StartingShader(MaterialName name) {
    switch (name) {
        // The backdrops start with the shader that shows one texture: row 7 is
        // "Track/BackgroundNormal" and row 9, below, is "Track/MidgroundNormal". The lerping
        // variants are put on only while two worlds are blended.
        case MaterialName::Background:
            return kShaders[7].shader;
        case MaterialName::Midground:
            return kShaders[9].shader;
        case MaterialName::Ball:
            return kLitBallGeoShader;
        default:
            // For example, Enemy gives "Track/Enemy", which is a different shader from the
            // "Track/LitEnemy" named in the table.
            return "Track/" + engine::EnumToString(name);
    }
}

void MaterialManagerFields::Register() {
    // The registered component type doubles as the marker that the fields are in place too, so
    // both must be registered in this one function.
    if (engine::ComponentFactory::IsRegistered("MaterialManager")) {
        return;
    }
    engine::RegisterComponentType<MaterialManager>("MaterialManager");
    // The strings are the keys that templates use, so changing one breaks the templates that name
    // it, even if the member keeps its name.
    std::vector<std::pair<std::string, Setter>> fields = {
         TextureList("WorldBallQuadTextures", &M::WorldBallQuadTextures),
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
         EntryList("strWorldThumbnailTextures", &M::strWorldThumbnailTextures)};
    // Index i ties a field name to its member: row 6, for instance, joins "ballMaterial" with the
    // ballMaterial member.
    for (size_t i = 0; i < std::size(kMaterials); ++i) {
        fields.push_back(MaterialRef(kMaterials[i].field, kMaterialMembers[i]));
    }
    for (size_t i = 0; i < std::size(kShaders); ++i) {
        fields.push_back(ShaderRef(kShaders[i].field, kShaderMembers[i]));
    }
    engine::TemplateFields::Register<MaterialManager>("MaterialManager", std::move(fields));
}

}  // namespace game
