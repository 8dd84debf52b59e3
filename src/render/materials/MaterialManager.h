#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collections/List.h"
#include "collections/SmartDict.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Material.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Shader.h"
#include "engine/scene/TextMesh.h"
#include "foundation/Index.h"
#include "render/materials/MaterialName.h"
#include "render/materials/TextureSet.h"
#include "render/materials/WorldColorSet.h"
#include "render/textures/QtxPathData.h"

namespace engine {
class Transform;
}

namespace game {

// The one owner of every shared material: objects take theirs from Materials by name, so a
// handful of material changes switch, recolour and blend a world's look. Set up once per
// program run (again only when a caller clears isSetup), shaders chosen by device quality,
// world colour sets applied at once or blended, two worlds' backdrops blended in the menu, and
// world textures taken from built-in arrays or loaded from files into two texture buffers.
class MaterialManager : public engine::ComponentOf<MaterialManager> {
public:
    using MaterialPtr = std::shared_ptr<engine::Material>;
    using TexturePtr = std::shared_ptr<engine::Texture2D>;
    using Textures = std::vector<TexturePtr>;
    using MaterialDict = ArrayUtils::SmartDict<MaterialName, MaterialPtr>;

    static constexpr int32_t kWorldCount = 53;
    static constexpr const char* dllFileName = "nativeulmec";

    // --- set-up and shaders ---
    static MaterialManager* m_materialManager();  // the live instance, none before the first enable
    static MaterialDict& Materials();             // the shared materials by name
    static ArrayUtils::Array<MaterialName>& texturedMaterials();  // the 15 slots of a texture set
    static std::vector<TextureSet>& WorldTextures();              // by theme index
    static TextureSet WorldTextureSet(
        int32_t index);            // an index outside WorldTextures logs and reads an empty set
    static void TrySetup();        // does nothing while isSetup is set
    static void ResetByQuality();  // chooses the shaders for the current device quality
    static void ApplyTexture(int32_t textureIndex);  // shows a theme's texture set
    void OnEnable() override;

    // --- colour sets and recolouring ---
    static const std::vector<WorldColorSet>& colorSets();
    static void Initialize(int32_t startingColorNum, engine::Transform* scoreTextTransform = nullptr);
    static int32_t StartRecolorTo(int32_t newColorNum);
    static int32_t StartSmartRecolor(int32_t currentkey, int32_t key);  // world indexes
    static int32_t StartSmartRecolor(bool toNext);
    static int32_t StartRecolor() { return StartSmartRecolor(true); }
    static void Recolor(float transitionPercent);
    static void Recolor(float transitionPercent, bool inversePercent);  // the blend at 1 - percent
    static void EndRecolor(bool bStart);
    static void MenuEndRecolor();
    static int32_t GetCurrentBallIndex() { return currentBallIndex; }
    static engine::Color GetCurrentBallColor() { return currentBallColor; }
    static void SetBallIndex(int32_t i);
    static void setBallColor(engine::Color c);

    // Page and particle colours of a world's first theme (starting: by 1-based world number;
    // next starting: the run's next world) or of the run's current theme.
#define MTMN_COLOR_GETTERS(Property, CurrentName)                 \
    static engine::Color GetStarting##Property(int32_t WorldNum); \
    static engine::Color CurrentName();                           \
    static engine::Color GetNextStarting##Property();
    MTMN_COLOR_GETTERS(PrimaryColor, GetCurrentPrimaryColor)
    MTMN_COLOR_GETTERS(SecondaryColor, GetCurrentSecondaryColor)
    MTMN_COLOR_GETTERS(GuiLightColor, GetCurrentGuiLightColor)
    MTMN_COLOR_GETTERS(GuiLightAltColor, GetGuiLightAltColor)
    MTMN_COLOR_GETTERS(GuiMidColor, GetCurrentGuiMidColor)
    MTMN_COLOR_GETTERS(GuiMidAltColor, GetCurrentGuiMidAltColor)
    MTMN_COLOR_GETTERS(GuiDarkColor, GetCurrentGuiDarkColor)
    MTMN_COLOR_GETTERS(GuiButtonTextColor, GetCurrentGuiButtonTextColor)
    MTMN_COLOR_GETTERS(GuiRevealColor, GetCurrentGuiRevealColor)
    MTMN_COLOR_GETTERS(GuiOverlayColor, GetCurrentGuiOverlayColor)
    MTMN_COLOR_GETTERS(EnergyHighColor, GetCurrentEnergyHighColor)
    MTMN_COLOR_GETTERS(EnergyMidHighColor, GetCurrentEnergyMidHighColor)
    MTMN_COLOR_GETTERS(EnergyColor, GetCurrentEnergyColor)
    MTMN_COLOR_GETTERS(EnergyMidLowColor, GetCurrentEnergyMidLowColor)
    MTMN_COLOR_GETTERS(EnergyLowColor, GetCurrentEnergyLowColor)
#undef MTMN_COLOR_GETTERS
    static float GetStartingGuiOverlayAlpha(int32_t WorldNum);
    static float GetCurrentGuiOverlayAlpha();
    static float GetNextStartingGuiOverlayAlpha();
    static WorldColorSet::ColorArray GetStartingEnergyColors(int32_t WorldNum);
    static WorldColorSet::ColorArray GetCurrentEnergyColors();
    static WorldColorSet::ColorArray GetNextStartingEnergyColors();
    static WorldColorSet::ColorArray GetStartingEnergyParticleColors(int32_t WorldNum);
    static WorldColorSet::ColorArray GetCurrentEnergyParticleColors();
    static WorldColorSet::ColorArray GetNextStartingEnergyParticleColors();
    static WorldColorSet::ColorArray GetStartingPickupParticleColors(int32_t WorldNum);
    static WorldColorSet::ColorArray GetCurrentPickupParticleColors();
    static WorldColorSet::ColorArray GetNextStartingPickupParticleColors();

    // --- two-world blending ---
    static void StartSmartLerping(int32_t firstWorldIndex, int32_t secondWorldIndex, bool IsReversed);
    static void UpdateLerping(float lerpPercent);
    static void EndLerping(std::optional<int32_t> endingTextureIndex = std::nullopt);

    // --- world textures from files ---
    bool IsReadQtx() const;  // entry 0 of WorldShowTextures is missing
    static ArrayUtils::Array<QtxPathData>& m_worldShowQtxPaths();
    static ArrayUtils::Array<QtxPathData>& m_worldThumbnailQtxPaths();
    static void LoadAndApplyTexture(int32_t textureIndex, int32_t pos, bool isOnlyBackup);
    static void LoadTexturePre(int32_t textureIndex, int32_t pos);
    static void SwitchTexture(int32_t pos);
    static void LoadGateStart(int32_t WorldIndex);
    static void SetinitialTextures(int32_t index);
    static TexturePtr GetTextureByLevelNumber(int32_t levelNumber, MaterialName materialName);

    static void ResetForTests();  // program start: no instance, nothing set up, every state at its start

    // --- scene settings ---
    MaterialPtr generalMasterMaterial, fragileMasterMaterial, fragileActiveMasterMaterial,
        moverMasterMaterial, moverAutoMasterMaterial, enemyMasterMaterial, ballMaterial, ballQuadMaterial,
        ballTrailMaterial, ballInnerMaterial, pickupMaterial, laserMaterial, portalMaterial, particleMaterial,
        finishMaterial, midgroundMaterial, backgroundMaterial, hudForegroundMaterial, hudBackgroundMaterial,
        inGameHudMaterial, menuOverlayMaterial, nextWorldRevealMaterial, propMaterial,
        displayDefaultBallMaterial;
    engine::Shader *unlitShader = nullptr, *unlitBallQuadShader = nullptr, *litBallGeoShader = nullptr,
                   *litPickupShader = nullptr, *litEnemyShader = nullptr, *fullPickupShader = nullptr,
                   *transparentShader = nullptr, *backgroundShaderNormal = nullptr,
                   *backgroundShaderLerped = nullptr, *midgroundShaderNormal = nullptr,
                   *midgroundShaderLerped = nullptr, *fullBallInnerShader = nullptr,
                   *basicBallInnerShader = nullptr;
    Textures WorldBallQuadTextures, WorldGeneralTextures, WorldFragileTextures, WorldFragileActiveTextures,
        WorldMoverTextures, WorldMoverAutoTextures, WorldEnemyTextures, WorldBackgroundTextures,
        WorldShowTextures, WorldThumbnailTextures;
    std::vector<std::string> strWorldBallQuads, strWorldGenerals, strWorldFragiles, strWorldFragileActives,
        strWorldMovers, strWorldMoverAutos, strWorldEnemys, strWorldBackgrounds, strWorldShowTextures,
        strWorldThumbnailTextures;

    // --- static state ---
    static inline bool isSetup = false;
    static inline bool bWorkInSpecTexture = false;
    static inline bool usingLitShaders = false;
    static inline bool usingGeoBall = false;
    static inline bool usingFullShaders = false;
    static inline ShaderPair backgroundShader;
    static inline ShaderPair midgroundShader;
    static inline int32_t currentBallIndex = 0;
    static inline int32_t currentColorNum = 0;
    static inline int32_t lastColorNum = 0;
    static inline bool transitioning = false;
    static inline engine::Ref<engine::TextMesh> score;
    static inline engine::Color currentBallColor;
    static inline int32_t curText = -1;
    static inline int32_t texSwitch = 1;
    static inline bool bIgnoreApplyTexture = false;
    static std::vector<std::vector<std::string>>& textuenamelist();  // by TextureIdx, then theme index
    static std::vector<int32_t>& textuewidthlist();                  // by TextureIdx
    static std::vector<int32_t>& textueheightlist();
    static std::optional<mathutils::Index>& worldNext();

    // Names of the shader properties this manager writes.
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kColorD = "_ColorD";
    static constexpr const char* kColorS = "_ColorS";
    static constexpr const char* kColorSa = "_ColorSa";
    static constexpr const char* kColorR = "_ColorR";
    static constexpr const char* kColorE = "_ColorE";
    static constexpr const char* kColorEAlt = "_ColorEAlt";
    static constexpr const char* kColorF = "_ColorF";
    static constexpr const char* kAmmount = "_Ammount";
    static constexpr const char* kSpecular = "_Specular";
    static constexpr const char* kGloss = "_Gloss";
    static constexpr const char* kAlpha = "_Alpha";
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kAltTex = "_AltTex";
    static constexpr float pickupGloss = 0.05f;
    static constexpr float ScoreBrightness = 0.65f;

private:
    static MaterialPtr Material(MaterialName name);  // the dictionary's entry; logs a missing one
    static void BuildMaterials(MaterialManager& m);
    static void ReadTextureLists(MaterialManager& m);
    static void BuildTextureSets(MaterialManager& m);
    static void ApplyColors(const WorldColorSet* to, const WorldColorSet* from, float t);
    static void RunStartLoad(int32_t textureIndex);
    static void SwitchThemeBuffers(int32_t textureIndex);
    static std::optional<std::string> SlotFile(MaterialName slot, int32_t textureIndex, bool menuBackground);
    static const WorldColorSet& ColorSet(int32_t index);
    static bool FillFromFile(const TexturePtr& texture, const std::string& path, int32_t sync);
};

}  // namespace game
