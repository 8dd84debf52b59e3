#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The root of the toolkit's object tree; its first child carries the UICamera.
class UIRoot : public ComponentOf<UIRoot> {};

}  // namespace engine
