#include "pages/home/LocalLumbrelViewModule.h"

#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/ui/UIControls.h"

namespace game {
namespace {

class LocalLumbrelViewModuleTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        popup = std::make_shared<LocalLumbrelViewModule>();
        views().RegisterView(popup, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
        LocalLumbrelViewModule::CountShow = [this] { ++shows; };
        closed.clear();
        events().AddListener(LocalMessageType::CC_CLOSE_VIEW, &closed);
    }
    void TearDown() override {
        events().RemoveListener(LocalMessageType::CC_CLOSE_VIEW, &closed);
        LocalLumbrelViewModule::CountShow = nullptr;
        events().RemoveListener(LocalMessageType::CC_REFRESH_LANGUAGE, popup.get());
        views().Remove("LocalLumbrelViewModule");
        HomeFixture::TearDown();
    }
    void Tap(const char* name) { harness->Tap(std::string("LocalLumbrelUI/") + name); }
    // Close announcements and tab changes, in the order they come.
    struct Order : IEventHandler {
        void HandleEvent(const EventMessage& m) override { ids.push_back(m.id); }
        void clear() { ids.clear(); }
        std::vector<int32_t> ids;
    } closed;

    std::shared_ptr<LocalLumbrelViewModule> popup;
    int shows = 0;
};

TEST_F(LocalLumbrelViewModuleTest, EveryOpeningIsCounted) {
    views().OpenView("LocalLumbrelViewModule");
    ASSERT_NE(popup->Root(), nullptr);
    views().CloseView("LocalLumbrelViewModule");
    engine::Engine::Step(0.0f);
    views().OpenView("LocalLumbrelViewModule");
    EXPECT_EQ(shows, 2);
}

TEST_F(LocalLumbrelViewModuleTest, GoClosesBeforeTheLevelSetTabAndCloseOnlyCloses) {
    harness->Open("LocalLumbrelViewModule");
    events().AddListener(LocalMessageType::CC_REFRESH_TABNAME, &closed);
    Tap("btn_go");
    events().RemoveListener(LocalMessageType::CC_REFRESH_TABNAME, &closed);
    EXPECT_FALSE(views().IsViewOpen("LocalLumbrelViewModule"));
    EXPECT_EQ(closed.ids, (std::vector<int32_t>{81, 45}));
    EXPECT_TRUE(Posted(45, static_cast<int32_t>(TabNames::LevelSet)));

    harness->Open("LocalLumbrelViewModule");
    recorder.posts.clear();
    Tap("close");
    EXPECT_FALSE(views().IsViewOpen("LocalLumbrelViewModule"));
    EXPECT_FALSE(Posted(45, static_cast<int32_t>(TabNames::LevelSet)));
}

}  // namespace
}  // namespace game
