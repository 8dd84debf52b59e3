#pragma once
#include <map>
#include <optional>

#include "engine/scene/Component.h"
#include "foundation/IntPair.h"
#include "foundation/Tri.h"

namespace game {

// A frame-long store of riser values by tile index, emptied after every frame's updates.
class BatchAnimator : public engine::ComponentOf<BatchAnimator> {
public:
    static BatchAnimator& Instance();  // made on first request on a new "BatchController" object

    void BatchRiser(int32_t x, int32_t y, floatTriBool value);  // a key already stored keeps its value
    void BatchRiser(int32_t x, int32_t y, float i, float j, float k, bool boolean);
    bool RiserBatched(int32_t x, int32_t y);
    floatTriBool GetBatchedRiser(int32_t x, int32_t y) const;  // ask RiserBatched first: KeyNotFoundException

    void LateUpdate() override;
    void OnDestroy() override;

    struct KeyOrder {
        bool operator()(const mathutils::IntPair& a, const mathutils::IntPair& b) const {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        }
    };

    static inline BatchAnimator* instance = nullptr;
    std::optional<std::map<mathutils::IntPair, floatTriBool, KeyOrder>> batchedRisers;
};

}  // namespace game
