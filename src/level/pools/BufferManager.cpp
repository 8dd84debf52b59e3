/*
 * Lends track objects from pools, takes them back and creates new ones from a catalogue of
 * templates. GetGeo finds the pool by prefab name, checks its full type, fills it if needed and
 * returns an instance; GiveGeo reverses this, parking whatever no pool accepts under a holding
 * group. CreateGeo also records the named parts of some kinds in GameManagerState::additionDic, so
 * that later users need not search the hierarchy. Pools, catalogue and group are static and shared
 * by all callers.
 */
#include "level/pools/BufferManager.h"
#include "level/tiles/TileComponents.h"

#include <exception>
#include <utility>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "foundation/GameLog.h"
#include "foundation/TransformUtils.h"
#include "level/GameManagerState.h"
#include "level/pools/GeoBuffer.h"
#include "level/pools/PrefabPaths.h"
#include "level/tiles/Tile.h"
#include "render/materials/MaterialManager.h"

namespace game {

engine::Ref<BufferManager> BufferManager::m_bufferManager;
bool BufferManager::setup = false;
engine::Ref<engine::Transform> BufferManager::bufferManager;
engine::Ref<engine::Transform> BufferManager::bufferedGeoParent;
std::optional<BufferManager::PoolTable> BufferManager::geoBuffers_;
std::optional<BufferManager::Catalogue> BufferManager::Prefabs_;
BufferManager::PathTable BufferManager::prefabPathsOnLoad_;
BufferManager::PoolTable BufferManager::levGeoBuffers_;
BufferManager::NameToKind BufferManager::levelPrefabs_;
BufferManager::NameToKind BufferManager::levelFiled_;
std::vector<PrefabName> BufferManager::levelAdded_;
std::optional<BufferManager::PoolTable> BufferManager::TongjiBuffers;
int32_t BufferManager::tongjiWorld_ = 0;

namespace {

bool IsGone(const engine::Transform* transform) {
    // The order matters: the transform must be known to be alive before its game object is asked
    // for.
    return transform == nullptr || !engine::IsAlive(transform) || !engine::IsAlive(transform->gameObject());
}

std::string NameOf(PrefabName name) {
    return engine::EnumToString(name);
}

// The last object of that exact name in the instance and below, inactive ones included: the
// one a name map of the hierarchy keeps.
engine::Transform* LastNamed(engine::Transform* node, std::string_view name) {
    // Later matches replace earlier ones, so a match in the second child wins over one in the
    // first or in the node itself. A branch without a match leaves the earlier result in place.
    engine::Transform* found = node->gameObject()->name == name ? node : nullptr;
    for (int32_t i = 0; i < node->childCount(); ++i) {
        if (engine::Transform* below = LastNamed(node->GetChild(i), name); below != nullptr) {
            found = below;
        }
    }
    return found;
}

void ToggleEmitters(engine::Transform* node, bool enable) {
    engine::GameObject* object = node->gameObject();
    // An object can carry several emitters, so all its components are checked rather than the
    // first match.
    for (int32_t i = 0; i < object->ComponentCount(); ++i) {
        if (auto* emitter = dynamic_cast<engine::ParticleEmitter*>(object->GetComponentAt(i));
            emitter != nullptr) {
            emitter->emit = enable;
        }
    }
    for (int32_t i = 0; i < node->childCount(); ++i) {
        engine::Transform* child = node->GetChild(i);
        // An inactive child is skipped with everything below it, and its emitters keep their
        // setting. The starting node itself is not tested.
        if (child->gameObject()->activeInHierarchy()) {
            ToggleEmitters(child, enable);
        }
    }
}

// Tile roots name their tile component in their templates, the portal its own.
void RegisterTemplateComponents() {
    RegisterTileComponents();
}

std::vector<engine::Transform*> OrNone(const std::optional<std::vector<engine::Transform*>>& found) {
    // A search without a result becomes an empty list, so code that walks the cached parts needs
    // no separate check.
    return found.value_or(std::vector<engine::Transform*>());
}

}  // namespace

// ---- lending ----

engine::Transform* BufferManager::GetGeo(PrefabType prefabType, PrefabName prefabName) {
    return GetGeo(PrefabID(prefabType, prefabName), false);
}

engine::Transform* BufferManager::GetGeo(const PrefabID& prefabType, bool /*res*/) {
    return GetGeoFromBuffer(prefabType);
}

engine::Transform* BufferManager::GetGeoFromBuffer(const PrefabID& geoType) {
    // Marks how far the call got, for the error text: 0 looking up the pool, 1 type matched, 2
    // filled, 3 instance received.
    int32_t step = 0;
    try {
        const std::shared_ptr<GeoBuffer>* found = geoBuffers().Find(geoType.prefabName);
        if (found == nullptr || *found == nullptr) {
            // A missing pool is thrown and reaches the caller as the wrapped exception below,
            // whereas a type mismatch or a dead instance returns null. Callers have to expect
            // both.
            throw engine::KeyNotFoundException();
        }
        GeoBuffer& pool = **found;
        // The table is keyed by name alone, so a pool of the same name but another prefab type is
        // found too and must be turned away.
        if (!(pool.Type == geoType)) {
            GameLog::Log("BFMN: WARNING: Unable to find a geoBuffer for '" + geoType.ToString() +
                         "' type geometry - please define one to allow buffering of this type of geo)");
            return nullptr;
        }
        step = 1;
        // A pool is filled on its first use at the latest, which puts the cost of creating its
        // objects into this call.
        if (pool.IsNotFilled()) {
            GameLog::Log("BFMN: ERROR: Attempt to get geo " + geoType.ToString() +
                         " from Buffer before that buffer was filled with geo,  Filling buffer now.");
            pool.Fill();
        }
        step = 2;
        engine::Transform* instance = pool.Get();
        step = 3;
        // The pool may hand out an object that was destroyed while it was stored, so the instance
        // is checked before it is lent.
        if (IsGone(instance)) {
            GameLog::Log("BFMN: WARNING: Recieved null geo from apparently NON-empty geoBuffer: " +
                         pool.ToString());
            return nullptr;
        }
        return instance;
    } catch (const std::exception& failure) {
        GameLog::Log("BC not get" + NameOf(geoType.prefabName));
        // The original error survives only as text: its type is lost, so callers can't tell the
        // causes apart by catching specific exceptions.
        throw engine::Exception(
            engine::Format("==>GetGeoFromBuffer==>{0}==>prefabName:{1}==>!geoFound:{2}==>worldNum:{3}==>{4}",
                           step, NameOf(geoType.prefabName), std::string(), GameManagerState::WorldNum,
                           std::string(failure.what())));
    }
}

void BufferManager::GiveGeo(engine::Transform* givenGeo, const PrefabID& givenGeoPrefabId) {
    GiveGeo(givenGeo, givenGeoPrefabId, false);
}

void BufferManager::GiveGeo(engine::Transform* givenGeo, const PrefabID& givenGeoPrefabId,
                            bool hideGivenGeo) {
    GiveGeoToBuffer(givenGeoPrefabId, givenGeo, hideGivenGeo);
}

bool BufferManager::GiveGeoToBuffer(const PrefabID& geoType, engine::Transform* geoToAdd, bool hideGeo) {
    const std::shared_ptr<GeoBuffer>& pool =
        geoBuffers().Get(geoType.prefabName);  // absent: the caller's error
    // False means the pool took the object, true that it was refused and parked. A null pool entry
    // is handled like a type mismatch.
    if (pool != nullptr && pool->Type == geoType) {
        pool->Give(geoToAdd, hideGeo);
        ++totalTilesBufferedNow;
        return false;
    }
    GameLog::LogWarning("BFMN: WARNING: Unable to find a geoBuffer for '" + geoType.ToString() +
                        "' type geometry - please define one to allow buffering of this type of geo)");
    // Despite the name nothing is destroyed: the object goes to the holding group, and the counter
    // below counts refusals.
    QueueForDestruction(geoToAdd);
    ++totalTilesDestroyed;
    return true;
}

// A refused instance belongs to no pool that would take it: it is parked in the holding group.
void BufferManager::QueueForDestruction(engine::Transform* geoToDestroy) {
    // Checked first because the warning below reads the object's name.
    if (IsGone(geoToDestroy)) {
        GameLog::Log("BFMN: Attempt to park null gameObject");
        return;
    }
    GameLog::LogWarning("BFMN: Parking unneeded: " + geoToDestroy->gameObject()->name);
    HoldGeo(geoToDestroy, true);
}

void BufferManager::HoldGeo(engine::Transform* geoToHold, bool hideHeldGeo) {
    // Hiding here means moving the object to the group's position, not deactivating it. Its
    // emitters are stopped either way.
    ParentToGroup(geoToHold, hideHeldGeo);
    TryToggle(geoToHold, false);
}

void BufferManager::ParentToGroup(engine::Transform* geoToParent, bool moveGeo) {
    // The group is made on first need and again if it has been destroyed. Keeping it across scene
    // loads keeps the objects parked under it as well.
    if (IsGone(bufferedGeoParent.Get())) {
        engine::GameObject* group = engine::GameObject::Create("_Buffered");
        group->transform()->SetPosition(bufferedGeoParentPos);
        engine::DontDestroyOnLoad(group);
        bufferedGeoParent = group->transform();
    }
    if (IsGone(geoToParent)) {
        GameLog::Log("BFMN: ERROR: Attempted to parent Null geo to Buffer Parent Group");
        return;
    }
    geoToParent->SetParent(bufferedGeoParent.Get(), true);
    if (moveGeo) {
        // Zero local values place the object exactly on the group, wherever it stood before; its
        // scale is left alone.
        geoToParent->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        geoToParent->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
}

void BufferManager::TryToggle(engine::Transform* geoToToggle, bool enable) {
    // Gone objects are ignored silently, so HoldGeo can pass on whatever it was given.
    if (IsGone(geoToToggle)) {
        return;
    }
    ToggleEmitters(geoToToggle, enable);
}

// Walks the table in its order; nothing here adds or removes a pool, so no copy of the names
// is needed and the reclaim allocates nothing.
void BufferManager::Reclaim(bool fullReclaim) {
    // Step, cycleIndex and key exist for the error text: 2 to 4 cover the root search, 5 and 6 the
    // walk over the pools. The first failure ends the reclaim, and the pools after it are not
    // visited.
    int32_t step = 0;
    int32_t cycleIndex = 0;
    PrefabName key = PrefabName::Root;
    try {
        PoolTable& table = geoBuffers();
        // A partial reclaim handles the tile roots first, through ReclaimRoot on the first root
        // pool found. A full one skips this and goes straight to the walk below.
        if (!fullReclaim) {
            step = 2;
            bool found = false;
            for (auto& [name, pool] : table) {
                if (pool != nullptr && pool->IsRootBuffer) {
                    step = 3;
                    key = name;
                    pool->ReclaimRoot();
                    found = true;
                    break;
                }
            }
            if (!found) {
                step = 4;
                // A missing root pool is only logged; the other pools are still reclaimed.
                GameLog::Log(
                    "BFMN: ERROR: Was unable to find Tile Root buffer to trigger reclaimation of tiles");
            }
        }
        step = 5;
        cycleIndex = 0;
        // The root pool is visited here again, so after a partial reclaim it has had both
        // ReclaimRoot and Reclaim.
        for (auto& [name, pool] : table) {
            key = name;
            step = 6;
            pool->Reclaim(fullReclaim);
            ++cycleIndex;
        }
    } catch (const std::exception& failure) {
        throw engine::Exception(engine::Format(
            "===>Reclaim==>{0}==>cycleIndex:{1}==>geoBuffersKey:{2}==>worldNum:{3}==>{4}", step, cycleIndex,
            NameOf(key), GameManagerState::WorldNum, std::string(failure.what())));
    }
}

// A new instance of a catalogue template, tagged "Buffered" and kept across scene loads. A
// template missing from the catalogue is a data error: the ground tile TileO stands in for it.
engine::Transform* BufferManager::CreateGeo(const PrefabID& prefabId) {
    Catalogue& catalogue = Prefabs();
    const TemplateMap* kind = catalogue.Find(prefabId.prefabType);
    // Looked up in two stages, kind and then name, so an unknown kind ends in the same fallback as
    // an unknown name.
    const Template* entry = kind != nullptr ? kind->Find(prefabId.prefabName) : nullptr;
    if (entry == nullptr) {
        const std::string text =
            "BFMN: ERROR: Prefab " + prefabId.ToString() + " is NOT defined in OnEnable()!";
        GameLog::Log(text);
        engine::Debug::LogError(text);
        entry = &catalogue.Get(PrefabType::Ground).Get(PrefabName::TileO);
    }
    // An entry that exists but holds no loaded template is not replaced by the ground tile; it
    // throws.
    if (!*entry) {
        throw engine::NullReferenceException("The template of " + prefabId.ToString() + " was not loaded");
    }
    // Must come before Instantiate, because templates refer to their components by name. It runs
    // for each new instance, so the registration has to tolerate being repeated.
    RegisterTemplateComponents();
    engine::GameObject* instance = entry->asset->Instantiate();
    if (entry->sharedMaterials) {
        ApplyPrefabMaterials(instance);
    }
    instance->tag = "Buffered";
    // The parts are collected while the hierarchy is still as the template built it, before any
    // user can rename or move them.
    AddTilePool(instance->transform(), prefabId);
    engine::DontDestroyOnLoad(instance);
    return instance->transform();
}

void BufferManager::AddTilePool(engine::Transform* AdditionTransform, const PrefabID& prefabId) {
    const PrefabType kind = prefabId.prefabType;
    // Only these four kinds get a cache; for the others, such as ground tiles, additionDic holds
    // no entry from here.
    if (kind != PrefabType::Pickup && kind != PrefabType::Enemy && kind != PrefabType::Bean &&
        kind != PrefabType::BackwardQuery) {
        return;
    }
    // An object already listed keeps its first cache, so parts added to it later do not appear
    // there unless the entry is removed first.
    if (GameManagerState::additionDic.count(AdditionTransform) != 0 || IsGone(AdditionTransform)) {
        return;
    }
    AdditionPartCache cache;
    cache.parts = OrNone(TransformUtils::FindAll("part", AdditionTransform, false));
    cache.numberedParts = OrNone(TransformUtils::FindAll("part", AdditionTransform, true));
    cache.animParts = OrNone(TransformUtils::FindAll("anim", AdditionTransform, false));
    cache.anim = TransformUtils::Find("anim", AdditionTransform);
    cache.altAnim = TransformUtils::Find("altAnim", AdditionTransform);
    cache.shadow = TransformUtils::Find("shadow", AdditionTransform);
    cache.shadowAlt = TransformUtils::Find("shadowAlt", AdditionTransform);
    cache.pickup = TransformUtils::Find("pickup", AdditionTransform);
    const int32_t value = static_cast<int32_t>(prefabId.prefabName);
    // This is a range test on enum values, so the names from EnemyExtendTile1 to EnemyExtendTile4
    // must stay next to each other in PrefabName.
    if (value >= static_cast<int32_t>(PrefabName::EnemyExtendTile1) &&
        value <= static_cast<int32_t>(PrefabName::EnemyExtendTile4)) {
        cache.shrinkParts = OrNone(TransformUtils::FindAll("tx_shensuo", AdditionTransform, false));
    }
    // Names are compared exactly, so "particles" and "Particle" below are different parts with
    // separate fields. When a part is missing, its field keeps its default.
    if (engine::Transform* part1 = LastNamed(AdditionTransform, "part1"); part1 != nullptr) {
        cache.partAnimation = TransformUtils::Component<engine::Animation>(part1);
    }
    if (engine::Transform* particles = LastNamed(AdditionTransform, "particles"); particles != nullptr) {
        cache.particles = TransformUtils::Component<engine::ParticleSystem>(particles);
    }
    if (engine::Transform* particle = LastNamed(AdditionTransform, "Particle"); particle != nullptr) {
        cache.particle = TransformUtils::Component<engine::ParticleSystem>(particle);
    }
    GameManagerState::additionDic.emplace(AdditionTransform, std::move(cache));
}

void BufferManager::RemoveFromTilePool(engine::Transform* key) {
    // Must be called while the object is still alive: the entry of a gone key is not erased here.
    if (!IsGone(key)) {
        GameManagerState::additionDic.erase(key);
    }
}

bool BufferManager::ReadQtx() {
    const MaterialManager* manager = MaterialManager::m_materialManager();
    // Without a material manager the answer is false.
    return manager != nullptr && manager->IsReadQtx();
}

bool BufferManager::IfGeoBuffersContain(PrefabName name) {
    return geoBuffers().ContainsKey(name);
}

engine::Transform* BufferManager::BufferedGeoParent() {
    return bufferedGeoParent.Get();
}

// ---- templates ----

BufferManager::Catalogue& BufferManager::Prefabs() {
    // The catalogue is created empty on first access, so it can be filled or searched without a
    // separate setup call.
    if (!Prefabs_.has_value()) {
        Prefabs_.emplace();
    }
    return *Prefabs_;
}

void BufferManager::SetPrefabs(std::optional<Catalogue> catalogue) {
    // Passing no catalogue drops the current one, and the next Prefabs call starts an empty one.
    // References obtained from Prefabs earlier must not be used after this.
    Prefabs_ = std::move(catalogue);
}

const BufferManager::PathTable& BufferManager::prefabPaths() {
    return PrefabPaths::prefabPaths();
}

const BufferManager::PathTable& BufferManager::prefabPathsNew() {
    return PrefabPaths::prefabPathsNew();
}

void BufferManager::ResetForTests() {
    m_bufferManager.Reset();
    setup = false;
    bufferManager.Reset();
    // The group is marked to outlive scene loads, so it has to be destroyed explicitly, and before
    // the reference to it is reset.
    if (engine::Transform* group = bufferedGeoParent.Get(); group != nullptr) {
        engine::DestroyImmediate(group->gameObject());
    }
    bufferedGeoParent.Reset();
    geoBuffers_.reset();
    Prefabs_.reset();
    prefabPathsOnLoad_.Clear();
    levGeoBuffers_.Clear();
    levelPrefabs_.Clear();
    levelFiled_.Clear();
    levelAdded_.clear();
    TongjiBuffers.reset();
    tongjiWorld_ = 0;
    IsBuildMode = false;
    debugPreBuffering = false;
    debugReuseWarnings = false;
    totalGeosCreated = 0;
    totalTilesBufferedNow = 0;
    totalTilesDestroyed = 0;
    ProgressPercent = nullptr;
    // The keys are plain pointers to instances, so entries left from one test could match an
    // unrelated object at the same address in the next.
    GameManagerState::additionDic.clear();
}

}  // namespace game
