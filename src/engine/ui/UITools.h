#pragma once

namespace engine {

class GameObject;

// The toolkit's helpers for objects.
class UITools {
public:
    // Switches an object on or off as the toolkit does: its widgets and panels follow the object.
    // Switching on also switches on the children of an object whose children are all off, and so
    // on down.
    static void SetActive(GameObject* go, bool state);
    static void RegisterComponents();  // the toolkit's components for object templates; idempotent
};

}  // namespace engine
