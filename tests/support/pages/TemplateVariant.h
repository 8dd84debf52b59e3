#pragma once
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/TempFolder.h"
#include "framework/ResourceCache.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "support/pages/PageHarness.h"

namespace game::pages {

// A page template as the game ships it but without one named object (and what hangs below
// it), found before the shipped one while the variant lives.
class TemplateVariant {
public:
    TemplateVariant(const std::string& templatePath, const std::string& withoutChild) : templatePath_(templatePath) {
        std::optional<std::filesystem::path> shipped;
        for (const std::filesystem::path& root : engine::Resources::Roots()) {
            if (std::filesystem::exists(root / (templatePath + ".prefab"))) {
                shipped = root / (templatePath + ".prefab");
                break;
            }
        }
        if (!shipped) {
            throw std::runtime_error("no template " + templatePath);
        }
        nlohmann::json tree = nlohmann::json::parse(std::ifstream(*shipped));
        if (!Remove(tree, withoutChild)) {
            throw std::runtime_error(templatePath + " has no " + withoutChild);
        }
        const std::filesystem::path variant = folder_.Path() / (templatePath + ".prefab");
        std::filesystem::create_directories(variant.parent_path());
        std::ofstream(variant) << tree.dump();
        Forget();
        engine::Resources::AddRoot(folder_.Path());
    }
    ~TemplateVariant() {
        engine::Resources::SetRoots(roots_);
        Forget();
    }

    // Objects at the top of the scene whose name begins with the template's own name.
    static int32_t Instances(std::string_view templateName) {
        int32_t count = 0;
        for (engine::GameObject* object : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            count += object->name.rfind(templateName, 0) == 0 ? 1 : 0;
        }
        return count;
    }

private:
    // Nothing loaded before stands in for the template: the next load reads the roots again.
    // Only the template is forgotten, so the running app's other assets stay the objects it holds.
    void Forget() {
        ResourceCache::Unload({templatePath_});
        engine::Resources::ForgetForTests(templatePath_);
    }
    static bool Remove(nlohmann::json& node, const std::string& name) {
        if (!node.contains("children")) {
            return false;
        }
        auto& children = node["children"];
        for (auto it = children.begin(); it != children.end(); ++it) {
            if (it->value("name", "") == name) {
                children.erase(it);
                return true;
            }
            if (Remove(*it, name)) {
                return true;
            }
        }
        return false;
    }
    std::string templatePath_;
    std::vector<std::filesystem::path> roots_ = engine::Resources::Roots();
    engine::testing::TempFolder folder_;
};

// A page template that cannot be made: a damaged file, found before the shipped one while this
// lives.
class UnreadableTemplate {
public:
    explicit UnreadableTemplate(const std::string& templatePath) : templatePath_(templatePath) {
        const std::filesystem::path file = folder_.Path() / (templatePath + ".prefab");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "not a template";
        Forget();
        engine::Resources::AddRoot(folder_.Path());
    }
    ~UnreadableTemplate() {
        engine::Resources::SetRoots(roots_);
        Forget();
    }

private:
    void Forget() {
        ResourceCache::Unload({templatePath_});
        engine::Resources::ForgetForTests(templatePath_);
    }
    std::string templatePath_;
    std::vector<std::filesystem::path> roots_ = engine::Resources::Roots();
    engine::testing::TempFolder folder_;
};

// A page opened twice, as a player would try it, on its template without one named part.
struct PartMissing {
    const char* page;
    const char* templatePath;
    const char* templateName;  // the name its copies carry in the scene
    const char* part;
};

// What those two tries leave: whether the page stands open, how often the missing part was
// reported, and how many copies of the template stay in the scene.
struct PartMissingOutcome {
    bool open = false;
    int32_t reports = 0;
    int32_t copies = 0;
};

inline PartMissingOutcome TryWithout(PageHarness& harness, const PartMissing& c) {
    engine::LogCapture log;
    const TemplateVariant variant(c.templatePath, c.part);
    harness.Open(c.page);
    harness.Open(c.page);
    harness.Step();
    PartMissingOutcome outcome;
    outcome.open = Singleton<ViewModuleManager>::GetInstance().IsViewOpen(c.page);
    outcome.reports =
        log.CountContaining(std::string(c.page) + ".OnCreate: The given key '" + c.part + "' was not present");
    outcome.copies = TemplateVariant::Instances(c.templateName);
    return outcome;
}

}  // namespace game::pages
