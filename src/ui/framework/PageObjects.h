#pragma once
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// Objects of the open pages by path, as a player names what they see: "PageRoot/child" from
// the root of an open page under the UI root (its name without the "(Clone)" an instance
// gets), else from a direct child of the UI root, else a path whose first name is looked for
// anywhere below the open pages (the first in depth-first order, inactive objects included).
class PageObjects {
public:
    static std::string_view TemplateName(const engine::GameObject* go);
    static std::vector<engine::GameObject*> OpenPages(const engine::GameObject* uiRoot);
    static engine::GameObject* Find(const engine::GameObject* uiRoot, std::string_view path);  // none when nothing matches
};

}  // namespace game
