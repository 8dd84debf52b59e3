#pragma once

#include "engine/scene/GameObject.h"
#include "framework/IModule.h"

namespace game {

// One page, popup or overlay, known by its name in ViewModuleNames.
class IViewModule : public IModule {
public:
    virtual engine::GameObject*
    OnCreate() = 0;              // the view's root object; asked again only once it was destroyed
    virtual void OnOpen() = 0;   // the view is being shown (may come again while open)
    virtual void OnClose() = 0;  // the view has been hidden (may come again while closed)
};

}  // namespace game
