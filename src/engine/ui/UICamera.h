#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The camera through which the toolkit routes input; it sits on the first child of the UI
// root. Deactivating its object, or switching the toolkit off, stops the routing.
class UICamera : public ComponentOf<UICamera> {};

}  // namespace engine
