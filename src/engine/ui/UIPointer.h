#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

// The toolkit's pointer state as the game asks for it: whether the pointer is over a widget,
// the toolkit's camera and the object under the pointer. The toolkit's input routing (or a
// test) keeps it up to date.
class UIPointer {
public:
    static bool IsOverUI() { return overUI_; }
    static GameObject* hoveredObject() { return hovered_.Get(); }
    static GameObject* mainCamera() { return camera_.Get(); }  // the toolkit's camera object

    static void SetOverUI(bool value) { overUI_ = value; }
    static void SetHoveredObject(GameObject* object) { hovered_ = object; }
    static void SetMainCamera(GameObject* object) { camera_ = object; }
    static void ResetForTests() {
        overUI_ = false;
        hovered_ = nullptr;
        camera_ = nullptr;
    }

private:
    static inline bool overUI_ = false;
    static inline Ref<GameObject> hovered_;
    static inline Ref<GameObject> camera_;
};

}  // namespace engine
