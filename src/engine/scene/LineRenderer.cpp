/*
 * Keeps the points of a line, with bounds checks on each access by index.
 */
#include "engine/scene/LineRenderer.h"

namespace engine {

void LineRenderer::SetPositionCount(int32_t count) {
    // A negative count empties the line; cast directly to size_t it would become a huge size.
    // Growing keeps the existing points.
    positions_.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

void LineRenderer::SetPosition(int32_t index, Vector3 position) {
    if (index >= 0 && static_cast<size_t>(index) < positions_.size()) {
        positions_[static_cast<size_t>(index)] = position;
    }
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
    if (index >= 0 && static_cast<size_t>(index) < positions_.size()) {
        return positions_[static_cast<size_t>(index)];
    }
    return Vector3::zero();
}

}  // namespace engine
