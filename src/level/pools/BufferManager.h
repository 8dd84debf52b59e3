#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/OrderedDictionary.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "level/pools/PrefabID.h"

namespace engine {
class GameObject;
class GameObjectTemplate;
class Material;
class Transform;
}  // namespace engine

namespace game {

// The geometry pools: one ring of ready-made instances per object template, filled before a
// run and lent while rows are shown, so that a run creates and destroys no geometry. The
// component is enabled once (it survives scene loads); every table and operation is static.
class BufferManager : public engine::ComponentOf<BufferManager> {
public:
    class GeoBuffer;

    // A template of the catalogue; empty when it could not be loaded. Templates from asset
    // bundles draw with the game's shared materials (swapped into each instance).
    struct Template {
        std::shared_ptr<engine::GameObjectTemplate> asset;
        bool sharedMaterials = false;
        explicit operator bool() const { return asset != nullptr; }
    };
    using PoolTable = engine::OrderedDictionary<PrefabName, std::shared_ptr<GeoBuffer>>;
    using TemplateMap = engine::OrderedDictionary<PrefabName, Template>;
    using Catalogue = engine::OrderedDictionary<PrefabType, TemplateMap>;
    using NameToKind = engine::OrderedDictionary<PrefabName, PrefabType>;
    using PathTable = engine::OrderedDictionary<PrefabName, std::string>;

    void OnEnable() override;  // the single instance reads the path lists and the base templates

    // ---- row display: the row 25 ahead of the ball is shown, built first when needed ----
    static constexpr int32_t kLeadingRows = 25;
    static int32_t GetLeadingRow();
    static void DisplayRow();
    static void DisplayRow(int32_t rowNumToDisplay);
    static void DisplayStartingRows(int32_t number);  // from that row up to the leading row
    static void TryAffectRow(int32_t rowNum, bool recordActions);

    // ---- lending and reclaiming ----
    static engine::Transform* GetGeo(PrefabType prefabType, PrefabName prefabName);
    static engine::Transform* GetGeo(const PrefabID& prefabType, bool res = false);
    static engine::Transform* GetGeoFromBuffer(const PrefabID& geoType);
    static void GiveGeo(engine::Transform* givenGeo, const PrefabID& givenGeoPrefabId);
    static void GiveGeo(engine::Transform* givenGeo, const PrefabID& givenGeoPrefabId, bool hideGivenGeo);
    static bool GiveGeoToBuffer(const PrefabID& geoType, engine::Transform* geoToAdd,
                                bool hideGeo);                         // refused
    static void QueueForDestruction(engine::Transform* geoToDestroy);  // a refused instance is parked
    static void HoldGeo(engine::Transform* geoToHold, bool hideHeldGeo);
    static void ParentToGroup(engine::Transform* geoToParent, bool moveGeo);
    static void TryToggle(engine::Transform* geoToToggle, bool enable);  // the older particle emitters
    static void Reclaim(bool fullReclaim);
    static engine::Transform* CreateGeo(const PrefabID& prefabId);
    static void AddTilePool(engine::Transform* AdditionTransform, const PrefabID& prefabId);
    static void RemoveFromTilePool(engine::Transform* key);
    static bool IsBufferable(const PrefabID& /*prefabId*/) { return true; }
    static bool IfGeoBuffersContain(PrefabName name);
    static engine::Transform* BufferedGeoParent();  // the holding group, none until first needed

    // ---- templates ----
    static bool HasPrefabs() { return Prefabs_.has_value(); }
    static Catalogue& Prefabs();  // created empty when absent
    static void SetPrefabs(std::optional<Catalogue> catalogue);
    static Template GetRrefabByEnum(PrefabName name);
    static void ApplyPrefabMaterials(engine::GameObject* instance);
    static const PathTable& prefabPaths();
    static const PathTable& prefabPathsNew();
    static const PathTable& prefabPathsOnLoad() { return prefabPathsOnLoad_; }

    // ---- set-up ----
    static void Initialize();  // fills the pools that apply to the current world
    static int32_t FillBuffer(PrefabName name);
    static void LoadLevelBuffer(PoolTable& table);
    static PoolTable GetLevelBufferByLevelOnLoad(int32_t number);
    static NameToKind GetPrefabNameByLevelOnLoad(int32_t number);
    static void LoadPrefabPathsOnLoad();
    static void LoadPrefabByLevel(int32_t number);
    static PoolTable& geoBuffers();  // the base table on first use
    static void SetGeoBuffers(std::optional<PoolTable> table);
    static void PrintCreationDebug(const PrefabID& id, std::string_view objectName);

    // ---- entering and leaving the main scene ----
    static void mergeBuffers();
    static void splitBuffers();
    static const PoolTable& levGeoBuffers() { return levGeoBuffers_; }
    static const NameToKind& levelPrefabs() { return levelPrefabs_; }

    // ---- the built-in pool table ----
    static PoolTable GetLevelBufferByLevel(int32_t levelId);        // empty outside 0..53
    static PrefabType GetPrefabTypeForPrefabName(PrefabName name);  // of the current world's table

    // The run's progress 0..1, for the fill error text; unset: 0.
    static inline std::function<float()> ProgressPercent;

    static inline bool IsBuildMode = false;
    static inline bool debugPreBuffering = false;
    static inline bool showCapacityWarnings = true;
    static inline bool debugsEnabled = false;
    static inline bool debugReuseWarnings = false;
    static inline std::string BenchmarkingString;
    static inline float BenchmarkingFloat = 0.0f;
    static inline int32_t totalGeosCreated = 0;
    static inline int32_t totalTilesBufferedNow = 0;
    static inline int32_t totalTilesDestroyed = 0;
    static inline const engine::Vector3 bufferedGeoParentPos{-1000.0f, -1000.0f, 0.0f};

    static void ResetForTests();  // no component, tables, catalogue or holding group

private:
    static bool ReadQtx();  // the material manager reads world images from files

    static engine::Ref<BufferManager> m_bufferManager;
    static bool setup;
    static engine::Ref<engine::Transform> bufferManager;
    static engine::Ref<engine::Transform> bufferedGeoParent;
    static std::optional<PoolTable> geoBuffers_;
    static std::optional<Catalogue> Prefabs_;
    static PathTable prefabPathsOnLoad_;
    static PoolTable levGeoBuffers_;
    static NameToKind levelPrefabs_;             // the world's templates with their listed kinds
    static NameToKind levelFiled_;               // those its entering filed into the catalogue
    static std::vector<PrefabName> levelAdded_;  // the world pools its entering added
    static std::optional<PoolTable> TongjiBuffers;
    static int32_t tongjiWorld_;  // the world TongjiBuffers was read for
};

}  // namespace game
