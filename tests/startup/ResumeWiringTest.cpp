// The resume dialog of the started game asks the data service (here an HTTPS server of the test)
// and ends in one outcome dialog, with the busy overlay closed.
#include "HeadlessRunFixture.h"

#include <atomic>
#include <chrono>
#include <string>

#include "engine/net/TestHttps.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UILabel.h"
#include "framework/ViewModuleManager.h"
#include "persistence/SynchronizeDataManager.h"
#include "ui/framework/PageObjects.h"
#include "ui/localisation/LanguageManager.h"

namespace startup_tests {
namespace {

using game::ViewModuleManager;

ViewModuleManager& Views() {
    return game::Singleton<ViewModuleManager>::GetInstance();
}

std::string PathTo(const char* view, const char* child) {
    engine::GameObject* page = Views().GetViewObject(view);
    if (page == nullptr) {
        return {};
    }
    for (engine::Transform* node : page->transform()->Walk(false)) {
        if (node->gameObject()->name == child) {
            std::string path;
            for (engine::Transform* at = node; at != nullptr && at->gameObject() != page; at = at->parent()) {
                path = "/" + at->gameObject()->name + path;
            }
            return std::string(game::PageObjects::TemplateName(page)) + path;
        }
    }
    return {};
}

std::string ShownText(const char* view) {
    engine::GameObject* page = Views().GetViewObject(view);
    std::string text;
    if (page != nullptr) {
        for (engine::Transform* node : page->transform()->Walk(false)) {
            if (const auto* label = node->gameObject()->GetComponent<engine::UILabel>()) {
                text += label->text + "|";
            }
        }
    }
    return text;
}

TEST_F(HeadlessRunTest, TheResumeDialogAsksTheDataServiceAndShowsOneOutcome) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    engine::testing::TestClientSettings client;
    engine::testing::TestHttpsServer server;
    std::atomic<int> requests{0};
    server.server().Post("/oskelt/b/p", [&requests](const httplib::Request& req, httplib::Response& res) {
        ++requests;
        const bool idRequest = req.get_header_value("pv") == "100004";
        res.set_content(idRequest ? R"({"res_code":"0","data":{"userid":"u-1","idType":"1"}})"
                                  : R"({"res_code":"0","data":{"needresponse":"2"}})",
                        "application/json");
    });
    server.Start();
    const std::string host = game::SynchronizeDataManager::serviceHost;
    game::SynchronizeDataManager::serviceHost = server.Url("");

    // The data service's own outcome dialog stays unused: the page shows the one outcome.
    const auto serviceDialog = game::SyncHooks::ShowDialogYes;
    int serviceDialogs = 0;
    game::SyncHooks::ShowDialogYes = [&](const std::string& message, const std::string& button) {
        ++serviceDialogs;
        serviceDialog(message, button);
    };
    Views().OpenView("ResumeProgressViewModule");
    run->StepFrame();
    const std::string resume = PathTo("ResumeProgressViewModule", "ResumeProgress");
    ASSERT_TRUE(Views().IsViewOpen("ResumeProgressViewModule"));
    run->TapObject(resume);  // the dialog closes as its button is pressed
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The answer comes on the service's own thread: wait for the outcome, not only for the
    // processing page, which a loaded machine may not have opened yet.
    while ((Views().IsViewOpen("ProcessingViewModule") || !Views().IsViewOpen("DialogYesViewModule")) &&
           std::chrono::steady_clock::now() < end) {
        run->StepFrame();
    }
    EXPECT_GE(requests.load(), 1);
    EXPECT_FALSE(Views().IsViewOpen("ProcessingViewModule"));
    EXPECT_FALSE(Views().IsViewOpen("ResumeProgressViewModule"));
    ASSERT_TRUE(Views().IsViewOpen("DialogYesViewModule"));
    const std::string nothingKept = game::Singleton<game::LanguageManager>::GetInstance().GetText(169);
    EXPECT_NE(ShownText("DialogYesViewModule").find(nothingKept), std::string::npos) << ShownText("DialogYesViewModule");
    EXPECT_EQ(serviceDialogs, 0);

    game::SyncHooks::ShowDialogYes = serviceDialog;
    game::SynchronizeDataManager::serviceHost = host;
    Views().CloseView("DialogYesViewModule");
    run->StepFrame();
    EXPECT_TRUE(InMenu());
}

}  // namespace
}  // namespace startup_tests
