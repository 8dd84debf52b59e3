/*
 * Holds the state behind the shared materials and sets them up from the live manager's scene
 * settings. Enabling the first manager runs TrySetup, which fills the material dictionary, parses
 * the texture entry texts, builds one texture set per theme and then picks shaders for the device
 * quality. Each step reads what an earlier one left behind, so their order matters. ApplyTexture
 * later puts a theme's set on the materials, or passes the request to the buffer-switching path
 * when textures come from files. The state is static and shared by all callers, and ResetForTests
 * returns it to its starting values.
 */
#include "render/materials/MaterialManager.h"

#include <utility>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/device/GpuTextures.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameLog.h"

namespace game {

namespace {

using M = MaterialName;

// Everything here is replaced as a whole by ResetForTests. The dictionary and the two path arrays
// sit behind pointers and are also made anew during set-up, so a reference taken from Materials()
// or the path getters must not be kept across either call.
struct State {
    engine::Ref<MaterialManager> instance;
    std::unique_ptr<MaterialManager::MaterialDict> materials =
        std::make_unique<MaterialManager::MaterialDict>();
    std::vector<TextureSet> worldTextures;
    std::vector<std::vector<std::string>> nameList;
    std::vector<int32_t> widthList;
    std::vector<int32_t> heightList;
    std::unique_ptr<ArrayUtils::Array<QtxPathData>> showPaths =
        std::make_unique<ArrayUtils::Array<QtxPathData>>(MaterialManager::kWorldCount);
    std::unique_ptr<ArrayUtils::Array<QtxPathData>> thumbnailPaths =
        std::make_unique<ArrayUtils::Array<QtxPathData>>(MaterialManager::kWorldCount);
    std::optional<mathutils::Index> worldNext;
};

// A function-local static is built on first use, so code that runs during static initialisation in
// another source file can still reach a finished State.
State& S() {
    static State state;
    return state;
}

// The texture kinds in TextureIdx order, each with its scene texture array and entry texts.
struct Kind {
    MaterialManager::Textures MaterialManager::*textures;
    std::vector<std::string> MaterialManager::*entries;
};
// Member pointers let one loop serve all eight kinds on a given manager. The same index also
// selects the row in the name, width and height lists, and BuildTextureSets indexes this table by
// TextureIdx, so reordering it alone would pair a kind with the wrong textures and sizes.
constexpr Kind kKinds[8] = {
    {&MaterialManager::WorldBallQuadTextures, &MaterialManager::strWorldBallQuads},
    {&MaterialManager::WorldGeneralTextures, &MaterialManager::strWorldGenerals},
    {&MaterialManager::WorldFragileTextures, &MaterialManager::strWorldFragiles},
    {&MaterialManager::WorldFragileActiveTextures, &MaterialManager::strWorldFragileActives},
    {&MaterialManager::WorldMoverTextures, &MaterialManager::strWorldMovers},
    {&MaterialManager::WorldMoverAutoTextures, &MaterialManager::strWorldMoverAutos},
    {&MaterialManager::WorldEnemyTextures, &MaterialManager::strWorldEnemys},
    {&MaterialManager::WorldBackgroundTextures, &MaterialManager::strWorldBackgrounds},
};

// The texture kind of each slot of a texture set, in slot order.
constexpr TextureIdx kSlotKinds[15] = {
    TextureIdx::BallQuad,      TextureIdx::Enemy,         TextureIdx::Fragile,    TextureIdx::General,
    TextureIdx::Fragile,       TextureIdx::FragileActive, TextureIdx::Mover,      TextureIdx::MoverAuto,
    TextureIdx::Enemy,         TextureIdx::Enemy,         TextureIdx::Enemy,      TextureIdx::Enemy,
    TextureIdx::FragileActive, TextureIdx::Fragile,       TextureIdx::Background,
};

// A list may be shorter than the number of themes; the slot then gets a null texture instead of an
// out-of-range read.
MaterialManager::TexturePtr Entry(const MaterialManager::Textures& list, size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

// Changes the material object itself, so whoever shares that material sees the new shader. An
// entry holding no material is skipped, while a null shader is still assigned.
void SetShader(M name, engine::Shader* shader) {
    if (auto material = MaterialManager::Materials()[name].Value()) {
        material->shader = shader;
    }
}

}  // namespace

MaterialManager* MaterialManager::m_materialManager() {
    return S().instance.Get();
}

MaterialManager::MaterialDict& MaterialManager::Materials() {
    return *S().materials;
}

// This order must match kSlotKinds, because BuildTextureSets fills slots by position. For example
// slot 1 is BallTrail and slot 8 is Enemy, and both take the Enemy texture; slot 13, Midground,
// takes the Fragile one.
ArrayUtils::Array<MaterialName>& MaterialManager::texturedMaterials() {
    static ArrayUtils::Array<MaterialName> slots{M::BallQuad, M::BallTrail,     M::Pickup,    M::General,
                                                 M::Fragile,  M::FragileActive, M::Mover,     M::MoverAuto,
                                                 M::Enemy,    M::Laser,         M::Portal,    M::Particle,
                                                 M::Finish,   M::Midground,     M::Background};
    return slots;
}

std::vector<TextureSet>& MaterialManager::WorldTextures() {
    return S().worldTextures;
}

// The set is returned by value, so a caller's copy stays usable when the list is rebuilt. The
// negative test comes first, since the later cast to size_t would turn -1 into a huge index.
TextureSet MaterialManager::WorldTextureSet(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(WorldTextures().size())) {
        GameLog::LogWarning("MTMN: ERROR: there is no world texture set " + std::to_string(index) + " of " +
                            std::to_string(WorldTextures().size()));
        return TextureSet();
    }
    return WorldTextures()[static_cast<size_t>(index)];
}

std::vector<std::vector<std::string>>& MaterialManager::textuenamelist() {
    return S().nameList;
}
std::vector<int32_t>& MaterialManager::textuewidthlist() {
    return S().widthList;
}
std::vector<int32_t>& MaterialManager::textueheightlist() {
    return S().heightList;
}
ArrayUtils::Array<QtxPathData>& MaterialManager::m_worldShowQtxPaths() {
    return *S().showPaths;
}
ArrayUtils::Array<QtxPathData>& MaterialManager::m_worldThumbnailQtxPaths() {
    return *S().thumbnailPaths;
}
std::optional<mathutils::Index>& MaterialManager::worldNext() {
    return S().worldNext;
}

// The first instance survives scene loads and sets up; any later one removes its own object.
void MaterialManager::OnEnable() {
    // The same object being enabled again passes this test, and TrySetup then returns early
    // because isSetup is already set.
    if (MaterialManager* live = m_materialManager(); live != nullptr && live != this) {
        engine::Destroy(gameObject());
        return;
    }
    // Must precede TrySetup, which finds its settings through m_materialManager() and does nothing
    // without an instance.
    S().instance = engine::Ref<MaterialManager>(this);
    engine::DontDestroyOnLoad(gameObject());
    TrySetup();
}

void MaterialManager::TrySetup() {
    MaterialManager* m = m_materialManager();
    if (isSetup || m == nullptr) {
        return;
    }
    BuildMaterials(*m);
    // Equal counts choose textures from files; two empty lists count as equal. The comparison has
    // to happen before BuildTextureSets, which may lengthen WorldBackgroundTextures and so change
    // the answer.
    if (m->WorldBackgroundTextures.size() == m->strWorldBackgrounds.size()) {
        bWorkInSpecTexture = true;
    }
    ReadTextureLists(*m);
    // Needs the widths and heights that ReadTextureLists has just stored, since they size the
    // buffers.
    BuildTextureSets(*m);
    // Looks materials up in the dictionary, so it has to follow BuildMaterials.
    ResetByQuality();
    backgroundShader = ShaderPair{m->backgroundShaderNormal, m->backgroundShaderLerped};
    midgroundShader = ShaderPair{m->midgroundShaderNormal, m->midgroundShaderLerped};
    currentBallIndex = 0;
    isSetup = true;
}

void MaterialManager::BuildMaterials(MaterialManager& m) {
    // Starts from an empty dictionary, so a repeated set-up carries over no entries from the
    // previous one.
    S().materials = std::make_unique<MaterialDict>();
    const std::pair<M, MaterialPtr MaterialManager::*> order[] = {
        {M::General, &MaterialManager::generalMasterMaterial},
        {M::Fragile, &MaterialManager::fragileMasterMaterial},
        {M::FragileActive, &MaterialManager::fragileActiveMasterMaterial},
        {M::Mover, &MaterialManager::moverMasterMaterial},
        {M::MoverAuto, &MaterialManager::moverAutoMasterMaterial},
        {M::Enemy, &MaterialManager::enemyMasterMaterial},
        {M::Midground, &MaterialManager::midgroundMaterial},
        {M::Background, &MaterialManager::backgroundMaterial},
        {M::Pickup, &MaterialManager::pickupMaterial},
        {M::Finish, &MaterialManager::finishMaterial},
        {M::Laser, &MaterialManager::laserMaterial},
        {M::Portal, &MaterialManager::portalMaterial},
        {M::Particle, &MaterialManager::particleMaterial},
        {M::HudForeground, &MaterialManager::hudForegroundMaterial},
        {M::HudBackground, &MaterialManager::hudBackgroundMaterial},
        {M::InGameHud, &MaterialManager::inGameHudMaterial},
        {M::MenuOverlay, &MaterialManager::menuOverlayMaterial},
        {M::NextWorldReveal, &MaterialManager::nextWorldRevealMaterial},
        {M::Ball, &MaterialManager::ballMaterial},
        {M::BallQuad, &MaterialManager::ballQuadMaterial},
        {M::BallTrail, &MaterialManager::ballTrailMaterial},
        {M::BallInner, &MaterialManager::ballInnerMaterial},
        {M::Props, &MaterialManager::propMaterial},
        {M::DisplayDefaultBall, &MaterialManager::displayDefaultBallMaterial},
    };
    for (const auto& [name, field] : order) {
        // Copies the shared pointer, not the material: the dictionary and the manager's field
        // refer to one object. A field left unset is added as null, which is why users of an entry
        // test it first.
        Materials().Add(name, m.*field);
    }
}

// Each entry is "path|width|height"; the last entry's size stands for its kind. An entry
// that does not read keeps its path and leaves the kind's size as it was, with a warning.
void MaterialManager::ReadTextureLists(MaterialManager& m) {
    // Sizes start at 0, and a kind with no well-formed entry keeps 0 by 0.
    S().nameList.assign(8, {});
    S().widthList.assign(8, 0);
    S().heightList.assign(8, 0);
    S().showPaths = std::make_unique<ArrayUtils::Array<QtxPathData>>(kWorldCount);
    S().thumbnailPaths = std::make_unique<ArrayUtils::Array<QtxPathData>>(kWorldCount);
    for (size_t kind = 0; kind < 8; ++kind) {
        const std::vector<std::string>& entries = m.*kKinds[kind].entries;
        std::vector<std::string>& names = S().nameList[kind];
        names.resize(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            const QtxPathData record(entries[i]);
            // Stored before the format check so that a name's position stays equal to its entry's
            // position, even after a bad entry.
            names[i] = record.m_savePath;
            if (!record.IsWellFormed()) {
                GameLog::LogWarning("MTMN: WARNING: texture entry '" + entries[i] +
                                    "' is not of the form path|width|height");
                continue;
            }
            // Overwritten by each good entry: "a|512|256" followed by "b|1024|512" leaves 1024 by
            // 512 for the kind.
            S().widthList[kind] = record.m_width;
            S().heightList[kind] = record.m_height;
        }
    }
    const size_t records = m.strWorldShowTextures.size();
    if (records > static_cast<size_t>(kWorldCount)) {
        GameLog::LogWarning("MTMN: WARNING: " + std::to_string(records) +
                            " world image entries; only the first " + std::to_string(kWorldCount) +
                            " are kept");
    }
    // Given 60 entries, indexes 0 to 52 are read and 7 are dropped; given 3, the records from
    // index 3 on stay as constructed.
    for (int32_t i = 0; i < static_cast<int32_t>(records) && i < kWorldCount; ++i) {
        m_worldShowQtxPaths()[i] = QtxPathData(m.strWorldShowTextures[static_cast<size_t>(i)]);
        // Thumbnails pair with world images by index. A missing one is parsed from an empty text,
        // and thumbnails beyond the last world image are not read.
        const std::string thumbnail = static_cast<size_t>(i) < m.strWorldThumbnailTextures.size()
                                          ? m.strWorldThumbnailTextures[static_cast<size_t>(i)]
                                          : std::string();
        m_worldThumbnailQtxPaths()[i] = QtxPathData(thumbnail);
    }
}

void MaterialManager::BuildTextureSets(MaterialManager& m) {
    // The general textures alone decide how many themes there are; the other lists are fitted to
    // this count.
    const size_t count = m.WorldGeneralTextures.size();
    S().worldTextures.assign(count, TextureSet());
    for (size_t i = 0; i < count; ++i) {
        if (bWorkInSpecTexture) {
            for (size_t kind = 0; kind < 8; ++kind) {
                Textures& list = m.*kKinds[kind].textures;
                if (list.size() <= i) {
                    list.resize(i + 1);
                }
                // Themes share two buffers per kind. With 4 themes, index 0 and index 1 each get a
                // new texture, and 2 and 3 point at the one from index 1. Ascending order
                // guarantees list[1] is filled before it is reused.
                list[i] = i < 2
                              ? engine::GpuTextures::Create(S().widthList[kind], S().heightList[kind], false)
                              : list[1];
            }
        }
        std::vector<TexturePtr> slots;
        for (const TextureIdx kind : kSlotKinds) {
            slots.push_back(Entry(m.*kKinds[static_cast<size_t>(kind)].textures, i));
        }
        S().worldTextures[i] = TextureSet(slots);
    }
}

void MaterialManager::ResetByQuality() {
    MaterialManager* m = m_materialManager();
    // These flags are set before the instance test, so they follow the device quality even when no
    // manager is live.
    usingLitShaders = DeviceQualityChecker::QualityIsNotPour();
    usingGeoBall = usingLitShaders;
    usingFullShaders = DeviceQualityChecker::QualityIsHigh();
    if (m == nullptr) {
        return;
    }
    switch (DeviceQualityChecker::GetDeviceQuality()) {
        case DeviceQuality::High:
            SetShader(M::Enemy, m->litEnemyShader);
            SetShader(M::Fragile, m->transparentShader);
            SetShader(M::FragileActive, m->unlitShader);
            SetShader(M::Finish, m->transparentShader);
            SetShader(M::BallInner, m->fullBallInnerShader);
            SetShader(M::Pickup, m->fullPickupShader);
            if (auto pickup = Materials()[M::Pickup].Value()) {
                // Gloss is written in this case only; the other two leave the material's value
                // alone.
                pickup->SetFloat(kGloss, pickupGloss);
            }
            SetShader(M::Ball, m->litBallGeoShader);
            break;
        case DeviceQuality::Low:
            SetShader(M::Enemy, m->litEnemyShader);
            SetShader(M::Pickup, m->litPickupShader);
            SetShader(M::Fragile, m->transparentShader);
            SetShader(M::FragileActive, m->unlitShader);
            SetShader(M::Finish, m->transparentShader);
            SetShader(M::BallInner, m->basicBallInnerShader);
            SetShader(M::Ball, m->litBallGeoShader);
            break;
        // The one case that sets the BallQuad shader; Ball keeps whatever shader it already has.
        case DeviceQuality::Pour:
            SetShader(M::Pickup, m->unlitShader);
            SetShader(M::Enemy, m->unlitShader);
            SetShader(M::Fragile, m->unlitShader);
            SetShader(M::FragileActive, m->unlitShader);
            SetShader(M::Finish, m->unlitShader);
            SetShader(M::BallInner, m->basicBallInnerShader);
            SetShader(M::BallQuad, m->unlitBallQuadShader);
            break;
    }
}

void MaterialManager::ApplyTexture(int32_t textureIndex) {
    // The buffer path takes over completely: nothing below runs, including the update of
    // currentBallIndex.
    if (bWorkInSpecTexture) {
        SwitchThemeBuffers(textureIndex);
        return;
    }
    // Fetched once, so a bad index logs one warning and not one for each slot.
    const TextureSet set = WorldTextureSet(textureIndex);
    for (int32_t slot = 0; slot < texturedMaterials().Length(); ++slot) {
        const MaterialName name = texturedMaterials()[slot].Value();
        if (auto material = Material(name)) {
            material->SetMainTexture(set.Get(name));
        }
    }
    currentBallIndex = textureIndex;
}

MaterialManager::MaterialPtr MaterialManager::Material(MaterialName name) {
    return Materials()[name].Value();
}

// Assigning a new State covers only what S() holds. The static members declared in the class are
// reset one by one, so a newly added one needs its own line here. Material objects owned elsewhere
// keep the shaders and textures they were given.
void MaterialManager::ResetForTests() {
    S() = State{};
    isSetup = false;
    bWorkInSpecTexture = false;
    usingLitShaders = usingGeoBall = usingFullShaders = false;
    backgroundShader = ShaderPair{};
    midgroundShader = ShaderPair{};
    currentBallIndex = 0;
    currentColorNum = 0;
    lastColorNum = 0;
    transitioning = false;
    score = engine::Ref<engine::TextMesh>();
    currentBallColor = engine::Color();
    curText = -1;
    texSwitch = 1;
    bIgnoreApplyTexture = false;
}

}  // namespace game
