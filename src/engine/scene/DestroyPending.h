#pragma once

namespace engine {

class GameObject;

// Destroy was called on the object (or it is being destroyed): it is still alive, but gone at
// the end of the frame.
bool IsDestroyPending(const GameObject* go);

}  // namespace engine
