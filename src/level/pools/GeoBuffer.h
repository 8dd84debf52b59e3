#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "collections/List.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/MathUtils.h"
#include "level/pools/BufferManager.h"
#include "level/pools/PrefabID.h"

namespace game {

// The pool of ready-made instances of one template. It creates them all when filled and then
// lends them in strict rotation, like a ring, whether or not they were given back: the ring
// takes an instance again when its turn comes. An instance that still stands within nine rows
// of the ball, or ahead of it, is pulled back first and the pool is reported as undersized.
// The root pool (Root.Root) holds the tile roots; it resets their tiles.
class BufferManager::GeoBuffer {
public:
    GeoBuffer(PrefabID bufferType, int32_t bufferSize);
    GeoBuffer(PrefabID bufferType, int32_t bufferSize, const std::vector<int32_t>& worldRestrictions);

    // Rows behind the ball from which an instance still counts as in use: with the rows shown
    // ahead (kLeadingRows), what a pool must hold at once.
    static constexpr float kReuseDistance = 9.0f;

    void ConfigureGeoBuffer(PrefabID bufferType, int32_t bufferSize,
                            const std::optional<std::vector<int32_t>>& worldRestrictions);
    void Fill();                                           // creates Size instances; once until Reset
    engine::Transform* Get();                              // lends the next instance of the ring
    bool Give(engine::Transform* geoToAdd, bool hideGeo);  // takes one back; always false
    void Reclaim(bool moveOffscreen);                      // every instance held, ring back to slot 0
    void ReclaimRoot();                                    // resets the tile of every slot
    void Reset();                                          // destroys every instance; fillable again
    void Clear();                                          // drops the slots, unfilled
    bool AppliesToCurrentWorld() const;
    std::string GetAsString(bool includeName, bool fullInfo) const;
    std::string ToString() const { return GetAsString(true, false); }
    std::string ToString(bool includeName) const { return GetAsString(includeName, false); }
    std::string ToString(bool includeName, bool fullInfo) const { return GetAsString(includeName, fullInfo); }

    bool IsNotFilled() const { return !IsFilled; }
    bool IsNotRootBuffer() const { return !IsRootBuffer; }
    int32_t CurrentSlot() const { return currentIndex.Value; }
    int32_t ReturnedSlot() const { return returnedIndex.Value; }
    engine::Transform* Slot(int32_t index) const;  // the instance created into that slot, or none
    bool Holds(const engine::Transform* instance) const;

    PrefabID Type;
    int32_t Size = 0;
    std::string Name;
    bool IsFilled = false;
    int32_t TotalActive = 0;
    int32_t TotalAvailable = 0;
    int32_t FewestAvailable = 0;
    bool IsRootBuffer = false;
    bool HasWorldRestrictions = false;
    std::optional<ArrayUtils::Array<int32_t>> WorldRestrictions;  // the worlds served, when restricted

private:
    void CreateGeo();
    void ReleasePassengers(engine::Transform* node);

    std::vector<engine::Ref<engine::Transform>> storedGeo;
    MathUtils::Index currentIndex{0};
    MathUtils::Index returnedIndex{0};
    bool undersizeReported_ = false;
    int32_t lendsSinceReclaim_ = 0;  // a slot is lent again only once the ring has come round
};

}  // namespace game
