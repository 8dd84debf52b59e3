// The pools' set-up: the one-time set-up when the component is first enabled, the pool and
// path lists, and the filling for the current world before the menu and before each run.
#include <exception>
#include <utility>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameLog.h"
#include "level/GameManagerState.h"
#include "level/pools/BufferManager.h"
#include "level/pools/GeoBuffer.h"
#include "level/pools/PoolLists.h"

namespace game {
namespace {

// The base load gives the catalogue one empty map for each kind here before it reads the list. An
// entry whose kind has no map is logged and skipped, in the base list and in a world's list alike.
constexpr PrefabType kCatalogueKinds[] = {
    PrefabType::Debug,   PrefabType::Root,          PrefabType::Pickup,    PrefabType::Arrow,
    PrefabType::General, PrefabType::Ground,        PrefabType::Jump,      PrefabType::LaserTrigger,
    PrefabType::Bean,    PrefabType::BackwardQuery, PrefabType::Midground, PrefabType::Particles,
    PrefabType::Save,    PrefabType::Enemy,
};

bool IsPickupParticles(PrefabName name) {
    return name == PrefabName::Particles_PickupStar || name == PrefabName::Particles_PickupBig;
}

// The two pickup particle names share one template, the lighter one on the lowest quality.
BufferManager::Template PickupParticlesTemplate() {
    // Quality is asked when the template is filed, so a later change shows only once the name is
    // filed again.
    return BufferManager::GetRrefabByEnum(DeviceQualityChecker::QualityIsPour()
                                              ? PrefabName::Particles_PickupBigLight
                                              : PrefabName::Particles_PickupBig);
}

void File(BufferManager::TemplateMap& kind, PrefabName name, BufferManager::Template entry) {
    kind.Add(name, std::move(entry));  // ArgumentException for a name the kind holds already
}

}  // namespace

void BufferManager::OnEnable() {
    // A second live component takes its whole game object with it and never reaches the loading
    // below.
    if (BufferManager* registered = m_bufferManager.Get(); registered != nullptr && registered != this) {
        engine::Destroy(gameObject());
        return;
    }
    m_bufferManager = this;
    if (gameObject()->transform()->parent() == nullptr) {
        engine::DontDestroyOnLoad(gameObject());
    }
    // The flag is static and outlives the component. Enabling the recorded one again loads nothing
    // twice, and one on another transform is switched off.
    if (setup) {
        if (bufferManager.Get() != transform()) {
            SetEnabled(false);
        }
        return;
    }
    // The paths come first: outside build mode GetRrefabByEnum looks names up in this table, and
    // with it empty every base template would be filed empty.
    LoadPrefabPathsOnLoad();
    LoadPrefabByLevel(0);
    bufferManager = transform();
    setup = true;
}

void BufferManager::Initialize() {
    totalGeosCreated = 0;
    totalTilesBufferedNow = 0;
    totalTilesDestroyed = 0;
    int32_t applying = 0;
    for (PrefabName name : geoBuffers().Keys()) {
        const auto& pool = geoBuffers().Get(name);
        // Pools restricted to other worlds stay unfilled. One filled earlier still counts in
        // applying but adds 0 to the total: with a filled pool of 10 and an unfilled one of 6, the
        // log would say 6 geos of 2 types.
        if (pool != nullptr && pool->AppliesToCurrentWorld()) {
            totalGeosCreated += FillBuffer(name);
            ++applying;
        }
    }
    if (totalGeosCreated > 0 && debugPreBuffering) {
        GameLog::Log(
            engine::Format("BFMN: DEBUG: PrefBuffered {0} geos of {1} types", totalGeosCreated, applying));
    }
}

int32_t BufferManager::FillBuffer(PrefabName name) {
    // Tells the error text how far the call got: 0 while finding the pool, 1 while filling it, 2
    // once it is filled.
    int32_t step = 0;
    try {
        GeoBuffer& pool = *geoBuffers().Get(name);
        if (!pool.IsNotFilled()) {
            return 0;
        }
        step = 1;
        pool.Fill();
        step = 2;
        return pool.Size;
    } catch (const std::exception& failure) {
        const float progress = ProgressPercent ? ProgressPercent() : 0.0f;
        // Only the message of the first failure is carried on, not its type, so callers can't
        // catch by the original exception class.
        throw engine::Exception(engine::Format("===>FillBuffer==>{0}==>name:{1}==>worldNum:{2}:{3}==>{4}",
                                               step, engine::EnumToString(name), GameManagerState::WorldNum,
                                               progress, std::string(failure.what())));
    }
}

// Unlike Initialize, this fills the pools of any table handed to it, without checking world
// restrictions, updating the counters or adding context to a failure.
void BufferManager::LoadLevelBuffer(PoolTable& table) {
    for (auto& [name, pool] : table) {
        if (pool != nullptr && pool->IsNotFilled()) {
            pool->Fill();
        }
    }
}

BufferManager::PoolTable BufferManager::GetLevelBufferByLevelOnLoad(int32_t number) {
    PoolTable table;
    for (const PoolLists::Entry& entry :
         PoolLists::ParsePoolList(PoolLists::ReadText(PoolLists::PoolListPath(number)))) {
        // Built without world restrictions, so AppliesToCurrentWorld holds for every pool read
        // from a list. The ring has its slots but no instances until Fill runs.
        table.Add(entry.name, std::make_shared<GeoBuffer>(PrefabID(entry.kind, entry.name), entry.size));
    }
    engine::Resources::UnloadUnusedAssets();
    return table;
}

BufferManager::NameToKind BufferManager::GetPrefabNameByLevelOnLoad(int32_t number) {
    // Reads the same list as the pools of that number, but keeps just each name with its kind.
    NameToKind map = PoolLists::ParseNameToKind(PoolLists::ReadText(PoolLists::PoolListPath(number)));
    engine::Resources::UnloadUnusedAssets();
    return map;
}

void BufferManager::LoadPrefabPathsOnLoad() {
    // Starting from a new table means a repeated load keeps no path from the one before; both
    // lists then go into it.
    prefabPathsOnLoad_ = PathTable();
    PoolLists::ParsePathList(PoolLists::ReadText(PoolLists::kPathList), prefabPathsOnLoad_);
    PoolLists::ParsePathList(PoolLists::ReadText(PoolLists::kPathListNew), prefabPathsOnLoad_);
    engine::Resources::UnloadUnusedAssets();
}

void BufferManager::LoadPrefabByLevel(int32_t number) {
    if (number == 0) {
        // Any existing catalogue counts as loaded, even an empty one made by Prefabs().
        if (Prefabs_.has_value()) {
            return;
        }
        Prefabs_.emplace();
        for (PrefabType kind : kCatalogueKinds) {
            Prefabs_->Add(kind, TemplateMap());
        }
        for (const auto& [name, kind] : GetPrefabNameByLevelOnLoad(0)) {
            TemplateMap* map = Prefabs_->Find(kind);
            if (map == nullptr) {
                engine::Debug::LogError("Cannot find" + engine::EnumToString(name) + ":" +
                                        engine::EnumToString(kind));
                continue;
            }
            File(*map, name,
                 kind == PrefabType::Particles && IsPickupParticles(name) ? PickupParticlesTemplate()
                                                                          : GetRrefabByEnum(name));
        }
        return;
    }
    // Only what the previous world's loading filed is dropped: a base template stays.
    for (const auto& [name, kind] : levelFiled_) {
        // levelFiled_ holds the kind a template was filed under, which can differ from the listed
        // one, so the removal looks in the right map.
        TemplateMap* map = Prefabs_.has_value() ? Prefabs_->Find(kind) : nullptr;
        if (map != nullptr && map->Remove(name)) {
            engine::Debug::Log("bc === Remove2" + engine::EnumToString(kind) + " " +
                               engine::EnumToString(name));
        }
    }
    levelFiled_.Clear();
    levelPrefabs_.Clear();
    engine::Resources::UnloadUnusedAssets();
    levelPrefabs_ = GetPrefabNameByLevelOnLoad(number);
    Catalogue& catalogue = Prefabs();
    for (const auto& [name, kind] : levelPrefabs_) {
        // The listed kind must have a map even for a pickup particle name, although that name is
        // then filed under Particles whatever its list says.
        if (catalogue.Find(kind) == nullptr) {
            engine::Debug::LogError("Cannot find" + engine::EnumToString(name) + ":" +
                                    engine::EnumToString(kind));
            continue;
        }
        const PrefabType filedAs = IsPickupParticles(name) ? PrefabType::Particles : kind;
        File(catalogue.Get(filedAs), name,
             IsPickupParticles(name) ? PickupParticlesTemplate() : GetRrefabByEnum(name));
        // Recorded only after File succeeds. If File throws because a base template has the name,
        // the name stays out of levelFiled_ and the next world change leaves that base template
        // alone.
        levelFiled_.Add(name, filedAs);
    }
}

BufferManager::PoolTable& BufferManager::geoBuffers() {
    if (!geoBuffers_.has_value()) {
        // Build mode takes the built-in table, otherwise the list for number 0 is read. The pools
        // come back unfilled; Initialize or FillBuffer fills them.
        geoBuffers_ = IsBuildMode ? GetLevelBufferByLevel(0) : GetLevelBufferByLevelOnLoad(0);
    }
    return *geoBuffers_;
}

void BufferManager::SetGeoBuffers(std::optional<PoolTable> table) {
    // An empty optional makes the next geoBuffers() call build the base table anew.
    geoBuffers_ = std::move(table);
}

void BufferManager::PrintCreationDebug(const PrefabID& id, std::string_view objectName) {
    if (showCapacityWarnings) {
        GameLog::Log("BFMN: Needed to create new " + id.ToString() + " type: " + std::string(objectName));
    }
}

}  // namespace game
