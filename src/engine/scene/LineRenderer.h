#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Renderer.h"

namespace engine {

// A line through a list of points.
class LineRenderer : public RendererOf<LineRenderer> {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;

    int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
    void SetPositionCount(int32_t count);               // new points at the origin
    void SetPosition(int32_t index, Vector3 position);  // ignored outside the range
    Vector3 GetPosition(int32_t index) const;           // zero outside the range
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
