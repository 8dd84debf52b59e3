/*
 * Pushes a theme's colours onto the shared materials, camera, fog and score label, either at once
 * or as a blend of two themes. StartRecolorTo or a StartSmartRecolor picks the target, Recolor is
 * then called with a rising fraction, and EndRecolor lands on the target, changes the textures and
 * closes the transition. These steps share lastColorNum (the from-set), currentColorNum (the
 * to-set) and transitioning. ApplyColors does the writing for both the blend and the landing,
 * while MenuEndRecolor writes a smaller group itself. The getters at the end read the colour table
 * without touching that state.
 */
#include "foundation/TransformUtils.h"
#include "render/materials/MaterialManager.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderSettings.h"
#include "foundation/GameLog.h"
#include "foundation/MathUtils.h"
#include "render/materials/MaterialExternals.h"

namespace game {

namespace {

using M = MaterialName;
using engine::Color;

// Writes to the material held in the shared table, so whatever draws with it changes too. A slot
// with no material is skipped silently, which lets ApplyColors run with a partly filled table.
void SetColor(M name, const char* property, Color value) {
    if (auto material = MaterialManager::Materials()[name].Value()) {
        material->SetColor(property, value);
    }
}

void SetFloat(M name, const char* property, float value) {
    if (auto material = MaterialManager::Materials()[name].Value()) {
        material->SetFloat(property, value);
    }
}

// A colour of the to-set, or its blend from the from-set at t.
Color Pick(const Color255::Ptr WorldColorSet::*field, const WorldColorSet& to, const WorldColorSet* from,
           float t) {
    // The pointer-to-member lets one function serve every colour field. The colours are held by
    // pointer and read without a null check, so each set must have them all filled in. With no
    // from-set, t is ignored.
    return from == nullptr ? (to.*field)->color : (from->*field)->LerpColor(*(to.*field), t);
}

float PickFloat(float WorldColorSet::*field, const WorldColorSet& to, const WorldColorSet* from, float t) {
    // For example, from 0.2 to 0.6 at t = 0.5 gives 0.4; with no from-set the result is 0.6
    // whatever t is.
    return from == nullptr ? to.*field : MathUtils::Lerp(from->*field, to.*field, t);
}

// The result is a whole number, so fog distances move in whole units during a blend: from 10 to 20
// at t = 0.5 gives 15.
int32_t PickInt(int32_t WorldColorSet::*field, const WorldColorSet& to, const WorldColorSet* from, float t) {
    return from == nullptr ? to.*field : MathUtils::Lerp(from->*field, to.*field, t);
}

void SetBackdrop(Color background, Color fog, int32_t fogStart, int32_t fogEnd) {
    // A scene may have no main camera at this point. The fog lives in the global render settings,
    // so it is still set then.
    if (engine::Camera* camera = engine::Camera::main(); camera != nullptr) {
        camera->backgroundColor = background;
    }
    engine::RenderSettings::fogColor = fog;
    engine::RenderSettings::fogStartDistance = static_cast<float>(fogStart);
    engine::RenderSettings::fogEndDistance = static_cast<float>(fogEnd);
}

}  // namespace

const std::vector<WorldColorSet>& MaterialManager::colorSets() {
    return WorldColorSets::All();
}

// Every caller passes a theme index 0..74; anything else is logged and wrapped into the table.
const WorldColorSet& MaterialManager::ColorSet(int32_t index) {
    const auto& sets = colorSets();
    // The count is made signed so that a negative index compares as negative; against an unsigned
    // size, -1 would turn into a huge number.
    const int32_t count = static_cast<int32_t>(sets.size());
    if (index < 0 || index >= count) {
        // With 75 sets, index 80 shows set 5. The log names both numbers, so the bad caller can be
        // traced while the game goes on.
        const int32_t wrapped = MathUtils::Indexed(index, count);
        GameLog::LogWarning("MTMN: ERROR: there is no colour set " + std::to_string(index) +
                            "; showing set " + std::to_string(wrapped));
        index = wrapped;
    }
    return sets[static_cast<size_t>(index)];
}

// Jumps straight to the starting theme with no blend. Being called before setup is logged but does
// not stop the work.
void MaterialManager::Initialize(int32_t startingColorNum, engine::Transform* scoreTextTransform) {
    if (!isSetup) {
        GameLog::LogWarning(
            "MTMN: ERROR: Attempt to Initialize() MaterialManager BEFORE it was setup in this scene");
    }
    // The caller counts themes from 1 and the table from 0, so starting number 1 selects set 0.
    currentColorNum = startingColorNum - 1;
    // The stepping index starts at the same set, so a later StartSmartRecolor(bool) moves on from
    // the theme on show.
    worldNext() = mathutils::Index(WorldColorSets::kCount, currentColorNum);
    if (scoreTextTransform != nullptr) {
        score = engine::Ref<engine::TextMesh>(
            TransformUtils::ComponentInChildren<engine::TextMesh>(scoreTextTransform, true));
    }
    // Must follow the score lookup above, because ApplyColors colours the label through score.
    // Passing true asks for the first texture load in place of an ordinary texture change.
    EndRecolor(true);
    SetFloat(M::Ball, kAmmount, 0.0f);
}

// At rest lastColorNum already equals currentColorNum, because EndRecolor left them equal, so it
// needs no update. If a blend is running, its target becomes the new from-set: resting on 3, going
// to 5 gives from 3 to 5, and a call for 7 halfway gives from 5 to 7. Nothing is drawn until
// Recolor is called.
int32_t MaterialManager::StartRecolorTo(int32_t newColorNum) {
    if (transitioning) {
        lastColorNum = currentColorNum;
    }
    currentColorNum = newColorNum;
    transitioning = true;
    return currentColorNum;
}

// Both keys are world indexes counted from 0, unlike the 1-based WorldNum of the getters. Each is
// turned into the first theme of its world. If a transition is already running, StartRecolorTo
// sets the from-set again, to the former target.
int32_t MaterialManager::StartSmartRecolor(int32_t currentkey, int32_t key) {
    lastColorNum = MaterialExternals::StartingThemeIndexFor(currentkey);
    StartRecolorTo(MaterialExternals::StartingThemeIndexFor(key));
    return currentColorNum;
}

// The stepping index runs over the 75 sets; the world it names is wrapped into the 53 worlds.
int32_t MaterialManager::StartSmartRecolor(bool toNext) {
    if (transitioning) {
        lastColorNum = currentColorNum;
    }
    // Stays -1 when there is no valid stepping index, and that value is then passed on to the
    // theme lookup.
    int32_t worldIndex = -1;
    if (worldNext() && worldNext()->IsValid) {
        if (toNext) {
            worldNext()->Append();
        } else {
            worldNext()->Descend();
        }
        // The step changes the shared index itself, so calls add up. Only the copy used here is
        // wrapped: a stepping value of 60 names world 7, while the index stays at 60.
        worldIndex = MathUtils::Indexed(worldNext()->Value, kWorldCount);
    }
    const int32_t newSet = MaterialExternals::StartingThemeIndexFor(worldIndex);
    GameLog::Log("Ne wWorld: " + std::to_string(worldIndex) + ", New Color: " + std::to_string(newSet));
    StartRecolorTo(newSet);
    return currentColorNum;
}

// Blends colours only; the textures stay as they are until the fraction reaches 1 and EndRecolor
// runs. Values below 0 are not clamped here. Each further call at 1 or above runs EndRecolor
// again, including its texture step.
void MaterialManager::Recolor(float transitionPercent) {
    if (transitionPercent >= 1.0f) {
        EndRecolor(false);
        return;
    }
    ApplyColors(&ColorSet(currentColorNum), &ColorSet(lastColorNum), transitionPercent);
}

// Takes the fraction still to go: 0.25 blends at 0.75, and 0 ends the transition. The flag serves
// to select this overload, and its value is ignored.
void MaterialManager::Recolor(float transitionPercent, bool /*inversePercent*/) {
    Recolor(1.0f - transitionPercent);
}

void MaterialManager::EndRecolor(bool bStart) {
    // Makes the theme just reached the from-set of the next transition, which StartRecolorTo
    // relies on when it is called at rest.
    lastColorNum = currentColorNum;
    // Themes can outnumber texture sets, so the colour index is wrapped by the texture count: with
    // 50 texture sets, theme 52 would use textures 2.
    const int32_t textureIndex =
        MathUtils::Indexed(currentColorNum, static_cast<int32_t>(WorldTextures().size()));
    // The first load fills both texture buffers from files. It is wanted only at the start and
    // only when textures are read that way; other cases take the ordinary change.
    if (bWorkInSpecTexture && bStart) {
        RunStartLoad(textureIndex);
    } else {
        ApplyTexture(textureIndex);
    }
    ApplyColors(&ColorSet(currentColorNum), nullptr, 1.0f);
    transitioning = false;
}

// The colours of the to-set, or the blend from the from-set at t: materials by the shader
// flags, then the ball glow and fade, sky, fog, score and HUD.
void MaterialManager::ApplyColors(const WorldColorSet* to, const WorldColorSet* from, float t) {
    // The to-set is dereferenced unchecked and must not be null; a null from-set means the to-set
    // is applied unblended.
    const WorldColorSet& s = *to;
    if (usingLitShaders) {
        if (usingFullShaders) {
            SetColor(M::Pickup, kColorD, Pick(&WorldColorSet::PickupDiffuseColor, s, from, t));
            SetColor(M::Pickup, kColorS, Pick(&WorldColorSet::PickupSpecularColor, s, from, t));
            SetColor(M::Pickup, kColorR, Pick(&WorldColorSet::PickupRimColor, s, from, t));
            SetColor(M::BallInner, kColorE, Pick(&WorldColorSet::EnergyHighColor, s, from, t));
            SetColor(M::BallInner, kColorEAlt, Pick(&WorldColorSet::EnergyLowColor, s, from, t));
        } else {
            // The simpler pickup shader has a single colour, which is fed from the specular
            // colour; the diffuse and rim colours go unused in this branch.
            SetColor(M::Pickup, kColor, Pick(&WorldColorSet::PickupSpecularColor, s, from, t));
            SetFloat(M::Pickup, kSpecular, PickFloat(&WorldColorSet::Specular, s, from, t));
            SetFloat(M::Pickup, kGloss, PickFloat(&WorldColorSet::Gloss, s, from, t));
        }
        // Under lit shaders the ball's three surface colours are written only for the geometry
        // ball, whereas the unlit branch below writes them every time.
        if (usingGeoBall) {
            SetColor(M::Ball, kColorD, Pick(&WorldColorSet::BallDiffuseColor, s, from, t));
            SetColor(M::Ball, kColorS, Pick(&WorldColorSet::BallSpecularColor, s, from, t));
            SetColor(M::Ball, kColorSa, Pick(&WorldColorSet::BallSpecularAltColor, s, from, t));
        }
        SetColor(M::Enemy, kColor, Pick(&WorldColorSet::EnemyColor, s, from, t));
        SetFloat(M::Enemy, kSpecular, PickFloat(&WorldColorSet::Specular, s, from, t));
        SetFloat(M::Enemy, kGloss, PickFloat(&WorldColorSet::Gloss, s, from, t));
        SetColor(M::Midground, kColorF, Pick(&WorldColorSet::FadeColor, s, from, t));
    } else {
        SetColor(M::Ball, kColorD, Pick(&WorldColorSet::BallDiffuseColor, s, from, t));
        SetColor(M::Ball, kColorS, Pick(&WorldColorSet::BallSpecularColor, s, from, t));
        SetColor(M::Ball, kColorSa, Pick(&WorldColorSet::BallSpecularAltColor, s, from, t));
    }
    SetColor(M::BallInner, kColor, Pick(&WorldColorSet::EnergyColor, s, from, t));
    SetColor(M::Ball, kColorF, Pick(&WorldColorSet::FadeColor, s, from, t));
    SetBackdrop(Pick(&WorldColorSet::BackgroundColor, s, from, t), Pick(&WorldColorSet::FogColor, s, from, t),
                PickInt(&WorldColorSet::FogStart, s, from, t), PickInt(&WorldColorSet::FogEnd, s, from, t));
    // Picked once and used for both the label and the HUD material, so the two cannot drift apart
    // during a blend.
    const Color scoreColor = Pick(&WorldColorSet::ScoreColor, s, from, t);
    if (engine::TextMesh* label = score.Get(); label != nullptr) {
        label->color = scoreColor;
    }
    SetColor(M::InGameHud, kColor, scoreColor);
    SetColor(M::NextWorldReveal, kColor, Pick(&WorldColorSet::GuiRevealColor, s, from, t));
    SetColor(M::MenuOverlay, kColor, Pick(&WorldColorSet::GuiOverlayColor, s, from, t));
    SetFloat(M::MenuOverlay, kAlpha, PickFloat(&WorldColorSet::GuiOverlayAlpha, s, from, t));
    // Kept up to date on every call, even when the branches above left the ball material's own
    // diffuse colour alone.
    currentBallColor = Pick(&WorldColorSet::BallDiffuseColor, s, from, t);
}

// Ends a transition for the backdrop, score, HUD, overlays and midground fade. Textures, ball,
// pickup and enemy materials and currentBallColor stay as they were, so this does not replace
// EndRecolor where the track itself must match. The midground fade is written here whatever the
// shader flags say.
void MaterialManager::MenuEndRecolor() {
    lastColorNum = currentColorNum;
    const WorldColorSet& s = ColorSet(currentColorNum);
    SetBackdrop(s.BackgroundColor->color, s.FogColor->color, s.FogStart, s.FogEnd);
    if (engine::TextMesh* label = score.Get(); label != nullptr) {
        label->color = s.ScoreColor->color;
    }
    SetColor(M::InGameHud, kColor, s.ScoreColor->color);
    SetColor(M::NextWorldReveal, kColor, s.GuiRevealColor->color);
    SetColor(M::MenuOverlay, kColor, s.GuiOverlayColor->color);
    SetFloat(M::MenuOverlay, kAlpha, s.GuiOverlayAlpha);
    SetColor(M::Midground, kColorF, s.FadeColor->color);
    transitioning = false;
}

// Changes only the texture on the ball quad's material; currentBallIndex is not updated.
void MaterialManager::SetBallIndex(int32_t i) {
    if (auto material = Material(M::BallQuad)) {
        material->SetMainTexture(WorldTextureSet(i).Get(M::BallQuad));
    }
}

// Overrides the material alone and leaves currentBallColor unchanged. The next ApplyColors that
// writes the ball's diffuse colour replaces this one.
void MaterialManager::setBallColor(Color c) {
    SetColor(M::Ball, kColorD, c);
}

// --- getters: a world's first theme by 1-based number, the run's current theme, the next world ---

#define MTMN_COLOR_GETTER_BODIES(Property, CurrentName)                                                \
    Color MaterialManager::GetStarting##Property(int32_t WorldNum) {                                   \
        return ColorSet(MaterialExternals::StartingThemeIndexFor(WorldNum - 1)).Property->color;       \
    }                                                                                                  \
    Color MaterialManager::CurrentName() {                                                             \
        return ColorSet(MaterialExternals::CurrentThemeIndex()).Property->color;                       \
    }                                                                                                  \
    Color MaterialManager::GetNextStarting##Property() {                                               \
        return ColorSet(MaterialExternals::StartingThemeIndexFor(MaterialExternals::NextWorldIndex())) \
            .Property->color;                                                                          \
    }
// Each line defines three getters. The second argument spells out the current-theme name because
// not all of them follow one pattern, as GetGuiLightAltColor shows. World number 1 is looked up as
// index 0, while the next world is already an index and is not shifted. All of them go through
// ColorSet, so an index outside the table is logged and wrapped.
MTMN_COLOR_GETTER_BODIES(PrimaryColor, GetCurrentPrimaryColor)
MTMN_COLOR_GETTER_BODIES(SecondaryColor, GetCurrentSecondaryColor)
MTMN_COLOR_GETTER_BODIES(GuiLightColor, GetCurrentGuiLightColor)
MTMN_COLOR_GETTER_BODIES(GuiLightAltColor, GetGuiLightAltColor)
MTMN_COLOR_GETTER_BODIES(GuiMidColor, GetCurrentGuiMidColor)
MTMN_COLOR_GETTER_BODIES(GuiMidAltColor, GetCurrentGuiMidAltColor)
MTMN_COLOR_GETTER_BODIES(GuiDarkColor, GetCurrentGuiDarkColor)
MTMN_COLOR_GETTER_BODIES(GuiButtonTextColor, GetCurrentGuiButtonTextColor)
MTMN_COLOR_GETTER_BODIES(GuiRevealColor, GetCurrentGuiRevealColor)
MTMN_COLOR_GETTER_BODIES(GuiOverlayColor, GetCurrentGuiOverlayColor)
MTMN_COLOR_GETTER_BODIES(EnergyHighColor, GetCurrentEnergyHighColor)
MTMN_COLOR_GETTER_BODIES(EnergyMidHighColor, GetCurrentEnergyMidHighColor)
MTMN_COLOR_GETTER_BODIES(EnergyColor, GetCurrentEnergyColor)
MTMN_COLOR_GETTER_BODIES(EnergyMidLowColor, GetCurrentEnergyMidLowColor)
MTMN_COLOR_GETTER_BODIES(EnergyLowColor, GetCurrentEnergyLowColor)
#undef MTMN_COLOR_GETTER_BODIES

#define MTMN_FIELD_GETTER_BODIES(Type, Property)                                                       \
    Type MaterialManager::GetStarting##Property(int32_t WorldNum) {                                    \
        return ColorSet(MaterialExternals::StartingThemeIndexFor(WorldNum - 1)).Property;              \
    }                                                                                                  \
    Type MaterialManager::GetCurrent##Property() {                                                     \
        return ColorSet(MaterialExternals::CurrentThemeIndex()).Property;                              \
    }                                                                                                  \
    Type MaterialManager::GetNextStarting##Property() {                                                \
        return ColorSet(MaterialExternals::StartingThemeIndexFor(MaterialExternals::NextWorldIndex())) \
            .Property;                                                                                 \
    }
MTMN_FIELD_GETTER_BODIES(float, GuiOverlayAlpha)
MTMN_FIELD_GETTER_BODIES(WorldColorSet::ColorArray, EnergyColors)
MTMN_FIELD_GETTER_BODIES(WorldColorSet::ColorArray, EnergyParticleColors)
MTMN_FIELD_GETTER_BODIES(WorldColorSet::ColorArray, PickupParticleColors)
#undef MTMN_FIELD_GETTER_BODIES

}  // namespace game
