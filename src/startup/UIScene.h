#pragma once

namespace engine {
class GameObject;
}

namespace game {

class ViewPool;

// The first scene's UI: the root with its UI camera, and the page objects the view pool holds,
// each built from its template.
class UIScene {
public:
    static constexpr const char* kRootTemplate = "Prefabs/UIRoot";
    static constexpr const char* kPoolFolder = "Prefabs/ViewPool/";

    // The UI root, kept across scenes; none (and logged) when its template is missing.
    static engine::GameObject* BuildRoot();
    // A view pool whose page objects are made from their templates under the root, parked where
    // the view registry keeps closed pages; a page whose template is missing stays empty.
    static ViewPool* BuildViewPool(engine::GameObject* root);
};

}  // namespace game
