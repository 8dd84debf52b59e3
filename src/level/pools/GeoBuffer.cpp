#include "level/pools/GeoBuffer.h"

#include <exception>
#include <utility>

#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Renderer.h"
#include "foundation/GameLog.h"
#include "foundation/TransformUtils.h"
#include "level/GameManagerState.h"
#include "level/animation/ParticleSpinRoutines.h"
#include "level/pools/RootTile.h"
#include "level/tiles/Tile.h"
#include "level/tiles/FinishManager.h"
#include "level/tiles/TileFrames.h"
#include "render/CollectionTextAnimator.h"
#include "render/effects/ParticleRecycler.h"

namespace game {
namespace {

constexpr const char* kBufferedTag = "Buffered";

bool IsAdditionKind(PrefabType kind) {
    switch (kind) {
        case PrefabType::Ground:
        case PrefabType::Root:
        case PrefabType::Midground:
        case PrefabType::Particles:
        case PrefabType::General:
        case PrefabType::Debug:
        case PrefabType::Null:
            return false;
        default:
            return true;
    }
}

bool IsGone(const engine::Transform* transform) {
    return transform == nullptr || !engine::IsAlive(transform) || !engine::IsAlive(transform->gameObject());
}

// The frame lists a tile's display builds over an instance ("state" over geometry and additions,
// "beam" over a beam), reserved while the pool fills: the first show of an instance during play
// must not allocate. An addition's tile may ask for its "state" list though none of its parts
// is a frame: an empty one is kept for it.
void KeepFrameLists(engine::Transform* instance, bool addition) {
    if (engine::Transform* anim = instance->Find("anim")) {  // a goal wall: one list per block
        bool wall = false;
        for (int32_t i = 0; i < anim->childCount(); ++i) {
            engine::Transform* child = anim->GetChild(i);
            if (FinishManager::StartsWith(child->gameObject()->name, FinishManager::wallTileName)) {
                TileFrames::Keep(child, "state");
                wall = true;
            }
        }
        if (wall) {
            return;
        }
    }
    TileFrames::Keep(instance, "state", addition);
    if (instance->gameObject()->name == "beam") {
        TileFrames::Keep(instance, "beam");
        return;
    }
    for (engine::Transform* node : instance->Walk(true)) {
        if (node != instance && node->gameObject()->name == "beam") {
            TileFrames::Keep(node, "beam");
            return;
        }
    }
}

}  // namespace

BufferManager::GeoBuffer::GeoBuffer(PrefabID bufferType, int32_t bufferSize) {
    ConfigureGeoBuffer(bufferType, bufferSize, std::nullopt);
}

BufferManager::GeoBuffer::GeoBuffer(PrefabID bufferType, int32_t bufferSize,
                                    const std::vector<int32_t>& worldRestrictions) {
    ConfigureGeoBuffer(bufferType, bufferSize, worldRestrictions);
}

void BufferManager::GeoBuffer::ConfigureGeoBuffer(
    PrefabID bufferType, int32_t bufferSize, const std::optional<std::vector<int32_t>>& worldRestrictions) {
    Type = bufferType;
    Size = bufferSize;
    storedGeo.assign(static_cast<size_t>(bufferSize > 0 ? bufferSize : 0), engine::Ref<engine::Transform>());
    HasWorldRestrictions = worldRestrictions.has_value();
    WorldRestrictions.reset();
    if (HasWorldRestrictions) {
        std::vector<int32_t> worlds = *worldRestrictions;
        if (worlds.size() == 1 && worlds.front() < 0) {  // -w: every world but w
            const int32_t excluded = -worlds.front();
            worlds.clear();
            for (int32_t i = 0; i < 53; ++i) {
                worlds.push_back(i < excluded ? i : i + 1);
            }
        }
        WorldRestrictions.emplace(worlds);
    }
    Name = Type.ToString();
    currentIndex = MathUtils::Index(Size);
    returnedIndex = MathUtils::Index(Size);
    TotalActive = 0;
    TotalAvailable = 0;
    FewestAvailable = 0;
    IsFilled = false;
    undersizeReported_ = false;
    IsRootBuffer = Type.prefabType == PrefabType::Root && Type.prefabName == PrefabName::Root;
}

void BufferManager::GeoBuffer::Fill() {
    if (IsFilled) {
        GameLog::Log("BFMN: ERROR: Attempt to reundantly fill already filled buffer: " + Type.ToString());
        return;
    }
    for (int32_t i = 0; i < Size; ++i) {
        CreateGeo();
    }
    IsFilled = true;
    FewestAvailable = TotalAvailable;
    lendsSinceReclaim_ = 0;
}

namespace {
constexpr int32_t kRootChildRoom = 8;
constexpr int32_t kChildRoom = 2;
// A falling or moving section hangs its members' ground under the first one's: room for a row.
constexpr int32_t kCarriedRoom = 8;
constexpr size_t kPartRoom = 32;  // the most parts an addition has, the tallest stacks
}  // namespace

// One new instance, hidden in the holding group, into the next free slot.
void BufferManager::GeoBuffer::CreateGeo() {
    const int32_t availableBefore = TotalAvailable;
    const int32_t slots = static_cast<int32_t>(storedGeo.size());
    int32_t step = 0;
    try {
        engine::Transform* instance = BufferManager::CreateGeo(Type);
        if (instance != nullptr) {
            // A root carries a tile's geometry and additions, and geometry can carry additions:
            // parenting them during the run must not grow a child list.
            const int32_t room = Type.prefabType == PrefabType::Root     ? kRootChildRoom
                                 : Type.prefabType == PrefabType::Ground ? instance->childCount() + kCarriedRoom
                                                                         : instance->childCount() + kChildRoom;
            instance->ReserveChildren(room);
            // What the run adds to an effect or a score text the first time it shows one, added
            // while the pool fills instead.
            engine::GameObject* object = instance->gameObject();
            if (Tile* tile = object->GetComponent<Tile>(); tile != nullptr) {
                if (!tile->childrenTileGeos) {
                    tile->childrenTileGeos.emplace().reserve(kCarriedRoom);
                }
                tile->AnimPartTransforms.reserve(kPartRoom);  // the parts its animator set-up finds
                tile->m_targets.reserve(kPartRoom);
            }
            if (Type.prefabType == PrefabType::Particles && object->GetComponent<ParticleRecycler>() == nullptr) {
                object->AddComponent<ParticleRecycler>();
            } else if (Type.prefabName == PrefabName::PickupText) {
                if (object->GetComponent<CollectionTextAnimator>() == nullptr) {
                    object->AddComponent<CollectionTextAnimator>();
                }
                CollectionTextAnimator::PrepareTextParent();
            } else if (Type.prefabName == PrefabName::BeanLv44_Net) {
                // The net's routine fades a copy of its own of the net's material, from 0.
                engine::Transform* net = TransformUtils::FindPath(instance, ParticleSpinRoutines::kNetPath);
                auto* renderer = TransformUtils::Component<engine::MeshRenderer>(net);
                if (const auto material = renderer != nullptr ? renderer->material() : nullptr) {
                    material->SetFloat(ParticleSpinRoutines::kNetProperty, 0.0f);
                }
            }
            KeepFrameLists(instance, IsAdditionKind(Type.prefabType));
        }
        step = 2;
        BufferManager::HoldGeo(instance, true);
        step = 3;
        if (TotalAvailable < 0 || TotalAvailable >= slots) {
            throw engine::IndexOutOfRangeException();
        }
        storedGeo[static_cast<size_t>(TotalAvailable)] = instance;
        ++TotalAvailable;
    } catch (const std::exception& failure) {
        throw engine::Exception(
            engine::Format("===>GeoBuffer.CreateGeo==>{0}==>PrefabName:{1}==>TotalAvailable:{2}==>"
                           "storedGeoLength{3}==>worldNum:{4}"
                           "==>{5}",
                           step, engine::EnumToString(Type.prefabName), availableBefore, slots,
                           GameManagerState::WorldNum, std::string(failure.what())));
    }
}

engine::Transform* BufferManager::GeoBuffer::Get() {
    if (storedGeo.empty()) {
        throw engine::IndexOutOfRangeException();
    }
    engine::Transform* instance = storedGeo[static_cast<size_t>(currentIndex.Value)].Get();
    // An addition its window hid stays under its root when the root is lent again, and travels
    // with it: hidden, it takes nothing from view when it is lent.
    const bool shown = instance != nullptr && instance->gameObject()->activeInHierarchy();
    currentIndex.Append();
    const bool ringCameRound = lendsSinceReclaim_ >= Size;
    if (!ringCameRound) {
        ++lendsSinceReclaim_;
    }
    BufferManager::TryToggle(instance, true);
    ++TotalActive;
    --TotalAvailable;
    if (TotalAvailable < FewestAvailable) {
        FewestAvailable = TotalAvailable;
    }
    if (instance == nullptr) {
        return nullptr;
    }
    ReleasePassengers(instance);
    const float ballRow = static_cast<float>(GameManagerState::BallTilePosition.y);
    if (instance->position().y > ballRow - kReuseDistance) {
        if (BufferManager::debugReuseWarnings) {
            GameLog::LogWarning("BFMN: Geo Buffer not large enough - reusing active geo for " + Name);
        }
        // Only an instance its borrower has not given back is still in use: one given back and
        // parked where it stood (a score text ends at a far world point) is free to lend.
        const bool stillLent = TotalAvailable < 0 && shown;
        if (ringCameRound && stillLent && !undersizeReported_) {
            undersizeReported_ = true;
            engine::Debug::LogWarning("BFMN: Geo Buffer not large enough: " + Name + " of " +
                                      std::to_string(Size) + " lent an instance still in use near the ball");
        }
        BufferManager::HoldGeo(instance, true);
    }
    return instance;
}

// Objects that another borrower hung under this instance (tagged "Buffered") stay where they
// stand, under the holding group, when the instance is lent again.
void BufferManager::GeoBuffer::ReleasePassengers(engine::Transform* node) {
    int32_t i = 0;
    while (i < node->childCount()) {
        engine::Transform* child = node->GetChild(i);
        engine::GameObject* object = child->gameObject();
        if (!object->activeInHierarchy()) {
            ++i;
            continue;
        }
        if (object->CompareTag(kBufferedTag)) {
            BufferManager::HoldGeo(child, false);
            if (i < node->childCount() && node->GetChild(i) == child) {
                ++i;  // it could not be moved
            }
            continue;
        }
        ReleasePassengers(child);
        ++i;
    }
}

bool BufferManager::GeoBuffer::Give(engine::Transform* geoToAdd, bool hideGeo) {
    if (IsGone(geoToAdd)) {
        GameLog::LogWarning("BFMN: Geo Buffer Warning: Attempt to add null geometry to geoBuffer: " +
                            GetAsString(true, false));
        return false;
    }
    BufferManager::HoldGeo(geoToAdd, hideGeo);
    --TotalActive;
    ++TotalAvailable;
    returnedIndex.Append();
    if (IsRootBuffer && RootTile::IsInUse(geoToAdd->gameObject())) {
        GameLog::LogWarning("BFMN: Geo Buffer recevied non-reset Tile.  Resetting now: (" +
                            geoToAdd->gameObject()->name + ")");
        RootTile::Reset(geoToAdd->gameObject());
    }
    return false;
}

void BufferManager::GeoBuffer::Reclaim(bool moveOffscreen) {
    if (!IsFilled) {
        return;
    }
    for (const auto& slot : storedGeo) {
        BufferManager::HoldGeo(slot.Get(), moveOffscreen);
    }
    currentIndex.Reset();
    lendsSinceReclaim_ = 0;
}

void BufferManager::GeoBuffer::ReclaimRoot() {
    for (size_t i = 0; i < storedGeo.size(); ++i) {
        engine::Transform* instance = storedGeo[i].Unchecked();
        const bool slotEmpty = instance == nullptr;
        const bool objectGone = slotEmpty || IsGone(storedGeo[i].Get());
        const bool tileMissing = objectGone || !RootTile::Has(instance->gameObject());
        if (slotEmpty || objectGone || tileMissing) {
            throw engine::Exception(engine::Format(
                "===>ReclaimRoot==>Name:{0}==>cycleIndex:{1}==>ifStoredGeoNull:{2}==>ifGameObjNull:{3}==>"
                "ifTileNull:{4}==>worldNum:{5}==>{6}",
                engine::EnumToString(Type.prefabName), static_cast<int32_t>(i), slotEmpty, objectGone,
                tileMissing, GameManagerState::WorldNum,
                std::string(engine::NullReferenceException().what())));
        }
        RootTile::Reset(instance->gameObject());
    }
}

// Destroys the instances and empties the ring, so that the pool can be filled anew.
void BufferManager::GeoBuffer::Reset() {
    if (IsFilled) {
        currentIndex.Reset();
        IsFilled = false;
    }
    for (auto& slot : storedGeo) {
        engine::Transform* instance = slot.Get();
        if (instance != nullptr && engine::IsAlive(instance->gameObject())) {
            BufferManager::RemoveFromTilePool(instance);
            engine::Destroy(instance->gameObject());
        }
        slot.Reset();
    }
    currentIndex.Reset();
    returnedIndex.Reset();
    TotalActive = 0;
    TotalAvailable = 0;
    FewestAvailable = 0;
    undersizeReported_ = false;
    lendsSinceReclaim_ = 0;
}

void BufferManager::GeoBuffer::Clear() {
    storedGeo.clear();
    IsFilled = false;
}

bool BufferManager::GeoBuffer::AppliesToCurrentWorld() const {
    if (!HasWorldRestrictions) {
        return true;
    }
    return WorldRestrictions->Contains(GameManagerState::WorldNum);
}

std::string BufferManager::GeoBuffer::GetAsString(bool includeName, bool fullInfo) const {
    const std::string prefix = includeName ? engine::Format("{0,-20}: ", Name) : std::string();
    std::string text = IsFilled ? engine::Format("{0}{1,3}, {2,3}", prefix, FewestAvailable, Size)
                                : engine::Format("{0}{1,3}", prefix, Size);
    if (fullInfo) {
        text = engine::Format("{0}\n{1,3}, {2,3}", text, currentIndex.Value, returnedIndex.Value);
    }
    return text;
}

engine::Transform* BufferManager::GeoBuffer::Slot(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(storedGeo.size())) {
        return nullptr;
    }
    return storedGeo[static_cast<size_t>(index)].Get();
}

bool BufferManager::GeoBuffer::Holds(const engine::Transform* instance) const {
    for (const auto& slot : storedGeo) {
        if (instance != nullptr && slot.Get() == instance) {
            return true;
        }
    }
    return false;
}

}  // namespace game
