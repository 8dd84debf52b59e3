#include "level/tiles/BatchAnimator.h"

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
    if (!batchedRisers) {
        batchedRisers.emplace();
        return false;
    }
    return batchedRisers->contains(mathutils::IntPair(x, y));
}

floatTriBool BatchAnimator::GetBatchedRiser(int32_t x, int32_t y) const {
    return batchedRisers->at(mathutils::IntPair(x, y));
}

void BatchAnimator::LateUpdate() {
    if (batchedRisers && !batchedRisers->empty()) {
        batchedRisers->clear();
    }
}

void BatchAnimator::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace game
