/*
 * Fades the background and midground from one world's textures to another's. StartSmartLerping
 * puts both worlds' textures and the two-texture shaders on the materials, UpdateLerping moves the
 * blend, and EndLerping brings back the normal shaders. The state lives in the shared materials,
 * so the three calls must come in that order.
 */
#include "render/materials/MaterialManager.h"

#include "foundation/GameLog.h"
#include "render/materials/MaterialExternals.h"

namespace game {

namespace {

using M = MaterialName;

// When the second world is 33, theme set 51 is replaced by 52 on either side of the blend. For
// other worlds set 51 is used as it is.
constexpr int32_t kRemappedWorld = 33;
constexpr int32_t kRemappedFrom = 51;
constexpr int32_t kRemappedTo = 52;

// The main texture is the world being left and the alternate one the world being entered.
void SetBackdropTextures(const TextureSet& main, const TextureSet& alternate) {
    for (const M name : {M::Background, M::Midground}) {
        if (auto material = MaterialManager::Materials()[name].Value()) {
            material->SetTexture(MaterialManager::kMainTex, main.Get(name));
            material->SetTexture(MaterialManager::kAltTex, alternate.Get(name));
        }
    }
}

void SetBackdropShaders(engine::Shader* background, engine::Shader* midground) {
    if (auto material = MaterialManager::Materials()[M::Background].Value()) {
        material->shader = background;
    }
    if (auto material = MaterialManager::Materials()[M::Midground].Value()) {
        material->shader = midground;
    }
}

}  // namespace

void MaterialManager::StartSmartLerping(int32_t firstWorldIndex, int32_t secondWorldIndex,
                                        bool /*IsReversed*/) {
    int32_t firstSet = MaterialExternals::StartingThemeIndexFor(firstWorldIndex);
    int32_t secondSet = MaterialExternals::StartingThemeIndexFor(secondWorldIndex);
    GameLog::Log("secondWorldIndex = " + std::to_string(secondWorldIndex) + "firstTextureIndex = " +
                 std::to_string(firstSet) + "secondTextureIndex = " + std::to_string(secondSet));
    if (secondWorldIndex == kRemappedWorld) {
        // With sets 51 and 40 on the way to world 33, the pair becomes 52 and 40.
        firstSet = firstSet == kRemappedFrom ? kRemappedTo : firstSet;
        secondSet = secondSet == kRemappedFrom ? kRemappedTo : secondSet;
    }
    if (bWorkInSpecTexture) {
        // Loads only the backdrop files, the first world into buffer 0 and the second into buffer
        // 1. Recording buffer 1 as the shown one keeps a later SwitchThemeBuffers in step.
        LoadAndApplyTexture(firstSet, 0, true);
        LoadAndApplyTexture(secondSet, 1, true);
        texSwitch = 1;
        curText = secondSet;
    }
    SetBackdropShaders(backgroundShader.Alternate, midgroundShader.Alternate);
    UpdateLerping(0.0f);
    // Comes after the loads because they set main textures themselves, ending with buffer 1. In
    // file mode the sets are named by buffer, otherwise by theme.
    if (bWorkInSpecTexture) {
        SetBackdropTextures(WorldTextureSet(0), WorldTextureSet(1));
    } else {
        SetBackdropTextures(WorldTextureSet(firstSet), WorldTextureSet(secondSet));
    }
}

// Touches nothing but the blend amount, so it is cheap to call each frame; 0 is the start, and the
// value is not clamped.
void MaterialManager::UpdateLerping(float lerpPercent) {
    for (const M name : {M::Background, M::Midground}) {
        if (auto material = Materials()[name].Value()) {
            material->SetFloat(kAmmount, lerpPercent);
        }
    }
}

// Without an index the materials keep the textures they had. With one, it means a buffer in file
// mode and a theme otherwise, as in StartSmartLerping.
void MaterialManager::EndLerping(std::optional<int32_t> endingTextureIndex) {
    SetBackdropShaders(backgroundShader.Normal, midgroundShader.Normal);
    if (!endingTextureIndex) {
        return;
    }
    const TextureSet set = WorldTextureSet(*endingTextureIndex);
    for (const M name : {M::Background, M::Midground}) {
        if (auto material = Materials()[name].Value()) {
            material->SetMainTexture(set.Get(name));
        }
    }
}

}  // namespace game
