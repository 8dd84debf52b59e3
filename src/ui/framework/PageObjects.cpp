/*
 * Finds a UI object from a slash-separated path below a given root. The first part picks a
 * starting object by name, with open pages tried before other objects, and the rest is followed
 * down from there. The registry decides which pages are open.
 */
#include "ui/framework/PageObjects.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/ViewModuleManager.h"

namespace game {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

engine::GameObject* FindBelow(engine::GameObject* top, std::string_view name) {
    // The top object itself is passed over even if its name fits. Names must match exactly here, a
    // "(Clone)" ending included.
    for (engine::Transform* node : top->transform()->Walk(true)) {
        if (node->gameObject() != top && node->gameObject()->name == name) {
            return node->gameObject();
        }
    }
    return nullptr;
}

}  // namespace

std::string_view PageObjects::TemplateName(const engine::GameObject* go) {
    std::string_view name = go->name;
    // "Shop(Clone)" becomes "Shop", while a name that is nothing but the suffix stays whole. The
    // result is a view into the object's name and holds only while that name is unchanged.
    if (name.size() > kCloneSuffix.size() && name.substr(name.size() - kCloneSuffix.size()) == kCloneSuffix) {
        name.remove_suffix(kCloneSuffix.size());
    }
    return name;
}

std::vector<engine::GameObject*> PageObjects::OpenPages(const engine::GameObject* uiRoot) {
    std::vector<engine::GameObject*> pages;
    if (uiRoot == nullptr) {
        return pages;
    }
    ViewModuleManager& registry = Singleton<ViewModuleManager>::GetInstance();
    for (const std::string& name : registry.Keys()) {
        if (!registry.IsViewOpen(name)) {
            continue;
        }
        engine::GameObject* page = registry.GetViewObject(name);
        // Pages that are open but sit under another root are left out.
        if (page != nullptr && page->transform()->IsChildOf(uiRoot->transform())) {
            pages.push_back(page);
        }
    }
    return pages;
}

engine::GameObject* PageObjects::Find(const engine::GameObject* uiRoot, std::string_view path) {
    if (uiRoot == nullptr || path.empty()) {
        return nullptr;
    }
    const size_t slash = path.find('/');
    // "a/b/c" splits into "a" and "b/c". Without a slash the whole path is the head, and the empty
    // rest makes the starting object the answer.
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    engine::GameObject* start = nullptr;
    const std::vector<engine::GameObject*> pages = OpenPages(uiRoot);
    for (engine::GameObject* page : pages) {
        if (TemplateName(page) == head) {
            start = page;
            break;
        }
    }
    engine::Transform* r = uiRoot->transform();
    // Each later search runs only while nothing has been found, so an open page wins over a root
    // child of the same name, and that child over anything deeper inside a page.
    for (int32_t i = 0; i < r->childCount() && start == nullptr; ++i) {
        engine::GameObject* child = r->GetChild(i)->gameObject();
        start = TemplateName(child) == head ? child : nullptr;
    }
    for (size_t i = 0; i < pages.size() && start == nullptr; ++i) {
        start = FindBelow(pages[i], head);
    }
    if (start == nullptr || rest.empty()) {
        return start;
    }
    // The starting object is final: if the rest is not found below it, the result is null and no
    // other object with that name is tried.
    engine::Transform* found = TransformUtils::FindPath(start, rest);
    return found == nullptr ? nullptr : found->gameObject();
}

}  // namespace game
