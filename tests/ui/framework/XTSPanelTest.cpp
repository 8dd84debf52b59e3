/*
 * Checks how a panel reacts to clicks on its picture and beside it. The fixture wraps a page built
 * in the test in a small view module and registers it with the shared view manager. The tests open
 * that page, run a frame so the panel starts, and then touch the screen. They look at whether the
 * panel keeps the touch from what lies behind it and whether the page is still open.
 */
#include "framework/XTSPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Physics.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/IViewModule.h"
#include "framework/ViewModuleManager.h"
#include "ui/framework/UIFixture.h"

namespace {

using game::PanelClickedOperation;
using game::ViewModuleManager;
using game::XTSPanel;
using PCO = game::PanelClickedOperation;

// A page whose object the test made: a 200 x 200 sprite in the middle of the screen on an XTSPanel.
class PanelPage : public game::IViewModule {
public:
    // The page belongs to the scene; this class just keeps the pointer and hands it out in
    // OnCreate.
    explicit PanelPage(engine::GameObject* page) : page_(page) {}
    std::string GetName() const override { return "PanelTestViewModule"; }
    void SubscribeEvents(game::EventDispatcher&) override {}
    void HandleEvent(const game::EventMessage&) override {}
    engine::GameObject* OnCreate() override { return page_; }
    void OnOpen() override {}
    void OnClose() override {}

private:
    engine::GameObject* page_;
};

// The first three fields set up the panel and touchInside picks the touched point. The last two
// are the expected results: the page is closed after the release, and the touch is held back
// during the press.
struct Case {
    PCO inside;
    PCO outside;
    bool tip;
    bool touchInside;
    bool closes;
    bool interrupts;
};

// Kept apart from the parameterised class, so that plain tests can use the same page without a
// Case.
class XTSPanelFixture : public uitest::UIFixture {
protected:
    void SetUp() override {
        SetUpScreen(720, 1280);
        page = Child("Page");
        panel = page->AddComponent<XTSPanel>();
        sprite = Child("Picture", page)->AddComponent<engine::UISprite>();
        sprite->SetDimensions(200, 200);
        views = &game::Singleton<ViewModuleManager>::GetInstance();
        views->SetRoot(root);
        // The name returned by PanelPage::GetName is the one the tests pass to OpenView, so the
        // two must stay equal.
        views->RegisterView(std::make_shared<PanelPage>(page), game::ViewLayer::VL_NORMAL, game::MutexType::NONE_MUTEX);
    }
    void TearDown() override {
        // The manager is a singleton that outlives the test, so it lets go of the root before the
        // base class destroys the scene.
        views->SetRoot(nullptr);
        uitest::UIFixture::TearDown();
    }
    // The screen is 720 x 1280, so 360, 640 is its middle. The centred 200 x 200 sprite reaches
    // from 260 to 460 across and from 540 to 740 up, which leaves 40, 40 well outside.
    static engine::Vector2 Point(bool inside) { return inside ? engine::Vector2{360, 640} : engine::Vector2{40, 40}; }

    engine::GameObject* page = nullptr;
    XTSPanel* panel = nullptr;
    engine::UISprite* sprite = nullptr;
    ViewModuleManager* views = nullptr;
};

class XTSPanelTest : public XTSPanelFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(XTSPanelTest, AClickOnThePanelDoesWhatItsOperationSays) {
    const Case c = GetParam();
    // The operations are set before the page opens, because the panel starts on the first frame
    // after that.
    panel->m_insidePanelClickedOperation = c.inside;
    panel->m_outOfPanelClickedOperation = c.outside;
    panel->m_isTip = c.tip;
    views->OpenView("PanelTestViewModule");
    engine::Engine::Step(1.0f / 60.0f);  // the panel starts
    EXPECT_EQ("PanelTestViewModule", panel->viewModuleName());

    const engine::Vector2 at = Point(c.touchInside);
    engine::Touch touch;
    touch.position = at;
    engine::Input::SetTouch(touch);
    engine::Engine::Step(1.0f / 60.0f);
    // Read while the finger is still down; the closing is checked after the release frame.
    EXPECT_EQ(c.interrupts, panel->isInterruptTouchEvent());
    touch.phase = engine::TouchPhase::Ended;
    engine::Input::SetTouch(touch);
    engine::Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(!c.closes, views->IsViewOpen("PanelTestViewModule"));
}

// The side that is touched picks the operation. With PassTouchEvent inside and CloseView outside,
// a touch on the picture neither closes nor holds the touch, while one beside it does both. For a
// tip the side still matters to the touch: inside it is held back, outside it passes on.
INSTANTIATE_TEST_SUITE_P(
    Operations, XTSPanelTest,
    ::testing::Values(Case{PCO::PCO_None, PCO::PCO_None, false, true, false, true},
                      Case{PCO::PCO_None, PCO::PCO_None, false, false, false, true},
                      Case{PCO::PCO_None, PCO::PCO_CloseView, false, true, false, true},
                      Case{PCO::PCO_None, PCO::PCO_CloseView, false, false, true, true},
                      Case{PCO::PCO_PassTouchEvent, PCO::PCO_CloseView, false, true, false, false},
                      Case{PCO::PCO_PassTouchEvent, PCO::PCO_CloseView, false, false, true, true},
                      Case{PCO::PCO_CloseViewAndPassTouchEvent, PCO::PCO_None, false, true, true, false},
                      // A tip closes on any click, whatever the template says.
                      Case{PCO::PCO_None, PCO::PCO_None, true, true, true, true},
                      Case{PCO::PCO_None, PCO::PCO_None, true, false, true, false}));

TEST_F(XTSPanelFixture, AButtonOnATipTakesItsClickAndTheTipStaysOpen) {
    panel->m_isTip = true;
    sprite->gameObject()->AddComponent<engine::BoxCollider>();
    sprite->autoResizeBoxCollider = true;
    // Fits the new collider to the 200 x 200 sprite, so the tap in the middle lands on the button
    // and the one at 40, 40 misses it.
    sprite->ResizeCollider();
    int clicks = 0;
    sprite->gameObject()->AddComponent<engine::UIButton>()->onClick.push_back([&] { ++clicks; });
    views->OpenView("PanelTestViewModule");
    engine::Engine::Step(1.0f / 60.0f);
    Tap(360, 640);
    EXPECT_EQ(1, clicks);
    EXPECT_TRUE(views->IsViewOpen("PanelTestViewModule"));
    Tap(40, 40);  // beside the button: the tip's panel closes it
    EXPECT_EQ(1, clicks);
    EXPECT_FALSE(views->IsViewOpen("PanelTestViewModule"));
}

TEST_F(XTSPanelFixture, ItsColliderCoversFourScreensAroundThePage) {
    views->OpenView("PanelTestViewModule");
    // The collider is looked up after a frame, once the panel has started. On this screen it
    // measures 2880 x 5120.
    engine::Engine::Step(1.0f / 60.0f);
    const auto* box = page->GetComponent<engine::BoxCollider>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(engine::Vector3(4 * 720.0f, 4 * 1280.0f, 0.0f), box->size);
}

}  // namespace
