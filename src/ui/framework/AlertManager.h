#pragma once
#include "engine/scene/Component.h"

namespace game {

// A marker that scenes and page templates may carry; it holds nothing and does nothing.
class AlertManager : public engine::ComponentOf<AlertManager> {
public:
    static void RegisterType();  // the component type "AlertManager"; idempotent
};

}  // namespace game
