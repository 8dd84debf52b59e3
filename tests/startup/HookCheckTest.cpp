// Every hook that a lower area owns is set by the start-up, so that no part of the game quietly
// answers as an absent module would. The hooks come from the build's scan of the headers; a
// hook left unset on purpose says why where it is declared ("Unset on purpose: ...").
#include "HeadlessRunFixture.h"

#include <iostream>
#include <string>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "framework/ViewModuleManager.h"
#include "platform/ADUtils.h"
#include "startup/HookTable.h"
#include "startup/ModuleRegistrar.h"

namespace startup_tests {
namespace {

using game::ADUtils;
using game::RunExternals;
using game::ViewModuleManager;

std::string Lines(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        list += "\n  " + name;
    }
    return list;
}

TEST_F(HeadlessRunTest, TheStartUpSetsEveryHookTheHeadersDeclare) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    LaunchToPrompt();  // the run's own hooks are set when its game manager is made
    ASSERT_TRUE(InGame());
    ASSERT_FALSE(ScannedHooks().empty()) << "the build's scan found no hook at all";
    std::vector<std::string> unset;
    std::vector<std::string> markedButSet;
    for (const ScannedHook& hook : ScannedHooks()) {
        const bool set = hook.isSet();
        const bool onPurpose = hook.unsetReason[0] != '\0';
        if (!set && !onPurpose) {
            unset.push_back(std::string(hook.name) + " (" + hook.header + ")");
        } else if (set && onPurpose) {
            markedButSet.push_back(hook.name);
        } else if (onPurpose) {
            std::cout << "unset on purpose: " << hook.name << ": " << hook.unsetReason << "\n";
        }
    }
    EXPECT_TRUE(unset.empty()) << unset.size() << " hooks left unset:" << Lines(unset);
    EXPECT_TRUE(markedButSet.empty()) << "set, yet declared unset on purpose:" << Lines(markedButSet);
    EXPECT_TRUE(RunExternals::StandInsInUse().empty()) << "the run still talks to a stand-in";
    run->PressEscape();
    BackToMenu();
}

// A rewarded video's result goes to the page of its ad scene, or to the handler a higher area
// set for a scene without a page.
TEST_F(HeadlessRunTest, EveryAdSceneReachesAPageThatTakesVideosOrAHandler) {
    ASSERT_TRUE(booted);
    const auto& views = game::Singleton<ViewModuleManager>::GetInstance();
    std::vector<std::string> lost;
    for (int32_t scene = 0; scene < 64; ++scene) {
        const ADUtils::Route* route = ADUtils::RouteOf(scene);
        if (route == nullptr) {
            continue;
        }
        if (route->view.empty()) {
            if (!ADUtils::HasSceneHandler(scene)) {
                lost.push_back("scene " + std::to_string(scene) + ": no handler");
            }
        } else if (views.GetView<game::IAdVideoReceiver>(route->view) == nullptr) {
            lost.push_back("scene " + std::to_string(scene) + ": " + std::string(route->view) +
                           " is no registered page that takes videos");
        }
    }
    EXPECT_TRUE(lost.empty()) << Lines(lost);
}

// Each registered view that names a template of its own instantiates it; the template is made
// apart from the view, so no page is touched.
TEST_F(HeadlessRunTest, EveryRegisteredViewsTemplateInstantiates) {
    ASSERT_TRUE(booted);
    const auto& views = game::Singleton<ViewModuleManager>::GetInstance();
    const auto& templates = game::ModuleRegistrar::ViewTemplates();
    ASSERT_FALSE(templates.empty());
    std::vector<std::string> broken;
    for (const auto& [view, path] : templates) {
        EXPECT_NE(views.GetView<game::IViewModule>(view), nullptr) << view;
        const auto made = engine::Resources::Load<engine::GameObjectTemplate>(path);
        engine::GameObject* copy = made != nullptr ? made->Instantiate() : nullptr;
        if (copy == nullptr) {
            broken.push_back(view + ": " + path);
            continue;
        }
        engine::Destroy(copy);
    }
    run->StepFrame();
    EXPECT_TRUE(broken.empty()) << "views whose template does not instantiate:" << Lines(broken);
}

}  // namespace
}  // namespace startup_tests
