#pragma once
#include <cstdint>

#include "engine/scene/Renderer.h"

namespace engine {

// A trail behind a moving object; headless it keeps its settings and counts clears.
class TrailRenderer : public RendererOf<TrailRenderer> {
public:
    float time = 5.0f;  // seconds a trail point lasts
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool autodestruct = false;

    void Clear() { ++clearCount_; }
    int32_t clearCount() const { return clearCount_; }

private:
    int32_t clearCount_ = 0;
};

}  // namespace engine
