#pragma once
#include <string>

#include "render/materials/MaterialName.h"

namespace game {

// How an object template sets up the materials object: the component type "MaterialManager"
// with its world texture lists as fields, each a list of texture paths in theme-index (or world)
// order ("WorldGeneralTextures": ["Base/Texture/World/General0", ...]), and the file-mode entry
// lists ("strWorldGenerals": ["path|w|h", ...]). A path with no texture is logged and leaves an
// empty entry, which the texture sets read as no texture. Registering twice does nothing more.
//
// Its 24 material fields name material assets by path ("generalMasterMaterial":
// "Base/World/Materials/General"): the asset cache answers one object per path, so the manager
// holds the very material every renderer naming that path shows. Its 13 shader fields name
// shaders ("unlitShader": "Track/Unlit"), found in the shader registry when the template is read.
class MaterialManagerFields {
public:
    static void Register();

    struct MaterialField {
        const char* field;
        MaterialName name;
    };
    struct ShaderField {
        const char* field;
        const char* shader;
    };
    static constexpr MaterialField kMaterials[24] = {
        {"generalMasterMaterial", MaterialName::General},
        {"fragileMasterMaterial", MaterialName::Fragile},
        {"fragileActiveMasterMaterial", MaterialName::FragileActive},
        {"moverMasterMaterial", MaterialName::Mover},
        {"moverAutoMasterMaterial", MaterialName::MoverAuto},
        {"enemyMasterMaterial", MaterialName::Enemy},
        {"ballMaterial", MaterialName::Ball},
        {"ballQuadMaterial", MaterialName::BallQuad},
        {"ballTrailMaterial", MaterialName::BallTrail},
        {"ballInnerMaterial", MaterialName::BallInner},
        {"pickupMaterial", MaterialName::Pickup},
        {"laserMaterial", MaterialName::Laser},
        {"portalMaterial", MaterialName::Portal},
        {"particleMaterial", MaterialName::Particle},
        {"finishMaterial", MaterialName::Finish},
        {"midgroundMaterial", MaterialName::Midground},
        {"backgroundMaterial", MaterialName::Background},
        {"hudForegroundMaterial", MaterialName::HudForeground},
        {"hudBackgroundMaterial", MaterialName::HudBackground},
        {"inGameHudMaterial", MaterialName::InGameHud},
        {"menuOverlayMaterial", MaterialName::MenuOverlay},
        {"nextWorldRevealMaterial", MaterialName::NextWorldReveal},
        {"propMaterial", MaterialName::Props},
        {"displayDefaultBallMaterial", MaterialName::DisplayDefaultBall},
    };
    // The lit ball geometry's shader: the clone ball's look finds the ball's parts by it.
    static constexpr const char* kLitBallGeoShader =
        "Vostrel/Lit/Diffuse (with Ambient) Specular (with Gloss and Ambient), Custom Fog";
    static constexpr ShaderField kShaders[13] = {
        {"unlitShader", "Track/Unlit"},
        {"unlitBallQuadShader", "Track/UnlitBallQuad"},
        {"litBallGeoShader", kLitBallGeoShader},
        {"litPickupShader", "Track/LitPickup"},
        {"litEnemyShader", "Track/LitEnemy"},
        {"fullPickupShader", "Track/FullPickup"},
        {"transparentShader", "Track/Transparent"},
        {"backgroundShaderNormal", "Track/BackgroundNormal"},
        {"backgroundShaderLerped", "Track/BackgroundLerped"},
        {"midgroundShaderNormal", "Track/MidgroundNormal"},
        {"midgroundShaderLerped", "Track/MidgroundLerped"},
        {"fullBallInnerShader", "Track/FullBallInner"},
        {"basicBallInnerShader", "Track/BasicBallInner"},
    };

    // The asset path of a shared material.
    static std::string MaterialPath(MaterialName name);
    // The shader a shared material's asset starts with: the backdrops their normal shaders, the
    // ball its lit shader, every other material one of its own name.
    static std::string StartingShader(MaterialName name);
};

}  // namespace game
