// What the pages of the started game get from their neighbours: the storage dialogs of a failed
// file operation (the share picture's among them), the shop as a tab of the home page.
#include "HeadlessRunFixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/device/DeviceServices.h"
#include "engine/device/NativeSdk.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UILabel.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "meta/social/ShareViewModule.h"
#include "platform/NativeDialogs.h"
#include "run/MenuViewOptions.h"
#include "ui/framework/PageObjects.h"
#include "ui/localisation/LanguageManager.h"

namespace startup_tests {
namespace {

using game::NativeDialogs;
using game::ViewModuleManager;

ViewModuleManager& Views() {
    return game::Singleton<ViewModuleManager>::GetInstance();
}

std::string Text(int32_t id) {
    return game::Singleton<game::LanguageManager>::GetInstance().GetText(id);
}

std::string DialogMessage() {
    engine::GameObject* dialog = Views().GetViewObject("DialogYesViewModule");
    if (dialog == nullptr) {
        return {};
    }
    for (engine::Transform* node : dialog->transform()->Walk(false)) {
        if (node->gameObject()->name == "getfreeleabel") {
            const auto* label = node->gameObject()->GetComponent<engine::UILabel>();
            return label != nullptr ? label->text : std::string();
        }
    }
    return {};
}

TEST_F(HeadlessRunTest, TheStorageDialogsShowWhatIsMissing) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    const auto freeStorage = NativeDialogs::FreeStorage;
    NativeDialogs::FreeStorage = [] { return NativeDialogs::kDownloadMinimum - 1024 * 1024; };  // 49 MB free
    game::Singleton<NativeDialogs>::GetInstance().ShowStorageDialog();
    ASSERT_TRUE(Views().IsViewOpen("DialogYesViewModule"));
    EXPECT_EQ(DialogMessage(), engine::Format(Text(100), 1));
    Views().CloseView("DialogYesViewModule");
    NativeDialogs::FreeStorage = freeStorage;

    engine::NativeSdk::SetAnswer("hasStoragePermission", std::string("false"));
    game::Singleton<NativeDialogs>::GetInstance().ShowStorageDialog();
    ASSERT_TRUE(Views().IsViewOpen("DialogYesViewModule"));
    EXPECT_EQ(DialogMessage(), Text(NativeDialogs::kTextNoPermission));
    EXPECT_FALSE(DialogMessage().empty());
    Views().CloseView("DialogYesViewModule");
    engine::NativeSdk::SetAnswer("hasStoragePermission", std::string("true"));
    run->StepFrame();
    EXPECT_TRUE(InMenu());
}

// The share picture goes through the file layer: a write that fails on a nearly full disk shows
// the storage dialog, and no share sheet opens.
TEST_F(HeadlessRunTest, AShareWhoseWriteFailsShowsTheStorageDialogAndNoShareSheet) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    engine::ShareSheet::ResetForTests();
    const auto freeStorage = NativeDialogs::FreeStorage;
    NativeDialogs::FreeStorage = [] { return NativeDialogs::kDownloadMinimum - 3 * 1024 * 1024; };
    // In a data folder of its own, a folder with a file inside in the picture's place cannot be
    // deleted nor written over.
    const std::string dataFolder = engine::Application::persistentDataPath();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("share-write-" + std::to_string(::getpid()));
    engine::Application::SetPersistentDataPath(folder.string());
    const std::filesystem::path blocker = game::ShareViewModule::SharePath(game::ShareViewModule::ShareFileName);
    std::filesystem::create_directories(blocker);
    std::ofstream(blocker / "keep") << "x";
    Views().OpenView("ShareViewModule");
    run->StepUntil([] { return !Views().IsViewOpen("ShareViewModule"); }, 10);
    EXPECT_FALSE(Views().IsViewOpen("ShareViewModule"));
    EXPECT_TRUE(engine::ShareSheet::Shared().empty());
    ASSERT_TRUE(Views().IsViewOpen("DialogYesViewModule"));
    EXPECT_EQ(DialogMessage(), engine::Format(Text(100), 3));
    Views().CloseView("DialogYesViewModule");
    NativeDialogs::FreeStorage = freeStorage;
    engine::Application::SetPersistentDataPath(dataFolder);
    std::filesystem::remove_all(folder);
    engine::ShareSheet::ResetForTests();
    run->StepFrame();
    EXPECT_TRUE(InMenu());
}

// The home page's shop tab lays the shop out as a tab; leaving the tab closes it.
TEST_F(HeadlessRunTest, TheHomePagesShopTabShowsTheShopAsATab) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
    events.Dispatch(game::EventMessage(game::LocalMessageType::CC_REFRESH_TABNAME, game::TabNames::Shopping));
    run->StepUntil([] { return Views().IsViewOpen("ShoppingViewModule"); }, 60);
    ASSERT_TRUE(Views().IsViewOpen("ShoppingViewModule"));
    EXPECT_EQ(game::PageObjects::TemplateName(Views().GetViewObject("ShoppingViewModule")), "Shopping_UI_Tab");
    events.Dispatch(game::EventMessage(game::LocalMessageType::CC_REFRESH_TABNAME, game::TabNames::Home));
    run->StepUntil([] { return !Views().IsViewOpen("ShoppingViewModule"); }, 60);
    EXPECT_FALSE(Views().IsViewOpen("ShoppingViewModule"));
    EXPECT_TRUE(InMenu());
}

}  // namespace
}  // namespace startup_tests
