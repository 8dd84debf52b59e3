/*
 * Holds riser values under a tile index for the length of one frame. Callers store a value with
 * BatchRiser, ask RiserBatched whether an index has one and read it with GetBatchedRiser, until
 * LateUpdate empties the map. The component registers itself through Instance on first request and
 * drops the registration when destroyed, so a later request builds a new one.
 */
#include "level/tiles/BatchAnimator.h"

#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Format.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameLog.h"

namespace game {

BatchAnimator& BatchAnimator::Instance() {
    if (instance == nullptr) {
        instance = engine::GameObject::Create("BatchController")->AddComponent<BatchAnimator>();
    }
    return *instance;
}

void BatchAnimator::BatchRiser(int32_t x, int32_t y, floatTriBool value) {
    if (!batchedRisers) {
        batchedRisers.emplace();
    }
    mathutils::IntPair key(x, y);
    if (!batchedRisers->emplace(key, value).second) {
        GameLog::Log(
            "Error BRS_RAE - attempt to redundantly batch already existing riser anim values for tile index: " +
            key.ToString());
    }
}

void BatchAnimator::BatchRiser(int32_t x, int32_t y, float i, float j, float k, bool boolean) {
    BatchRiser(x, y, floatTriBool(i, j, k, boolean));
}

bool BatchAnimator::RiserBatched(int32_t x, int32_t y) {
    // The store is made by whichever of RiserBatched or BatchRiser comes first, and clearing it
    // later leaves it in place.
    if (!batchedRisers) {
        batchedRisers.emplace();
        return false;
    }
    return batchedRisers->contains(mathutils::IntPair(x, y));
}

// A riser that is not batched, also before the store exists, is the caller's error.
floatTriBool BatchAnimator::GetBatchedRiser(int32_t x, int32_t y) const {
    if (batchedRisers) {
        if (const auto found = batchedRisers->find(mathutils::IntPair(x, y)); found != batchedRisers->end()) {
            return found->second;
        }
    }
    throw engine::KeyNotFoundException("The given key '" + mathutils::IntPair(x, y).ToString() +
                                       "' was not present in the dictionary.");
}

void BatchAnimator::LateUpdate() {
    if (batchedRisers && !batchedRisers->empty()) {
        batchedRisers->clear();
    }
}

void BatchAnimator::OnDestroy() {
    // Only the registered component clears the pointer, so destroying another one leaves Instance
    // valid.
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace game
