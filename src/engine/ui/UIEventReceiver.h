#pragma once
#include "engine/scene/Math3D.h"

namespace engine {

class GameObject;

// What the toolkit's touch routing tells the components of the object a touch is on. A
// component that wants touches derives from this as well as from Component.
class UIEventReceiver {
public:
    virtual ~UIEventReceiver() = default;
    virtual void OnPress(bool pressed) { (void)pressed; }
    virtual void OnClick() {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vector2 delta) { (void)delta; }  // in screen pixels
    virtual void OnDragEnd() {}
};

}  // namespace engine
