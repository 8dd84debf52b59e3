/*
 * Drives a ViewModuleManager through registering, opening, closing and replacing views, and reads
 * the outcome from the scene objects it moves. The test views append their callbacks to one shared
 * log, and a listener on CC_CLOSE_VIEW adds the names it is sent, so one comparison checks the
 * order of callbacks and events together. The fixture builds a UI root with a camera for each test
 * and hands it to the manager. Many tests clear the log after their preparation, so that only the
 * step under test is compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIToolkit.h"
#include "framework/EventDispatcher.h"
#include "framework/ViewModuleManager.h"
#include "framework/XTSPanel.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::MutexType;
using game::ViewLayer;

// A view whose object carries panels with the given starting depths: the first on the root,
// the others on children, the last child inactive.
class PanelView : public game::IViewModule {
public:
    // The log is held by reference, so the vector passed in must outlive the view.
    PanelView(std::string name, std::vector<int32_t> depths, std::vector<std::string>& log)
        : name_(std::move(name)), depths_(std::move(depths)), log_(log) {}
    std::string GetName() const override { return name_; }
    void SubscribeEvents(game::EventDispatcher&) override {}
    void HandleEvent(const game::EventMessage&) override {}
    // Builds a new page at each call and appends its panels, so after a second creation `panels`
    // would still begin with the first page's pointers. The tests that read depths create their
    // page once.
    GameObject* OnCreate() override {
        log_.push_back(name_ + ".OnCreate");
        GameObject* root = GameObject::Create(name_ + "Page");
        // The scale is deliberately not 1, so that the unit scale found after opening can only
        // come from the manager.
        root->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
        for (size_t i = 0; i < depths_.size(); ++i) {
            GameObject* holder = root;
            if (i > 0) {
                holder = GameObject::Create("Part" + std::to_string(i));
                holder->transform()->SetParent(root->transform());
                // With three depths, i = 1 gives 2 < 3, active, and i = 2 gives 3 < 3, inactive.
                // The depth tests thereby cover panels on inactive children as well.
                holder->SetActive(i + 1 < depths_.size());
            }
            // The root carries an XTSPanel because the manager writes the view's name into it,
            // which PanelDepthsFollowTheLayerCounter reads back.
            engine::UIPanel* panel =
                i == 0 ? holder->AddComponent<game::XTSPanel>() : holder->AddComponent<engine::UIPanel>();
            panel->SetDepth(depths_[i]);
            panels.push_back(panel);
        }
        return root;
    }
    void OnOpen() override { log_.push_back(name_ + ".OnOpen"); }
    void OnClose() override { log_.push_back(name_ + ".OnClose"); }
    std::vector<engine::UIPanel*> panels;

private:
    std::string name_;
    std::vector<int32_t> depths_;
    std::vector<std::string>& log_;
};

// Records the names carried by CC_CLOSE_VIEW.
class CloseListener : public game::IEventHandler {
public:
    explicit CloseListener(std::vector<std::string>& log) : log_(log) {}
    void HandleEvent(const game::EventMessage& message) override {
        log_.push_back("closed:" + message.PayloadAs<std::string>());
    }

private:
    std::vector<std::string>& log_;
};

class ViewModuleManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Objects left by an earlier test must be gone before this test's root is made.
        engine::Engine::Reset();
        engine::UIToolkit::SetRunning(true);
        root = GameObject::Create("UIRoot");
        GameObject* camera = GameObject::Create("Camera");
        // The camera has to stay the root's first child: UIInputSwitchesToolkitAndCamera finds it
        // again with GetChild(0).
        camera->transform()->SetParent(root->transform());
        camera->AddComponent<engine::UICamera>();
        // Added before a test can add its own listener, so the "closed:" entry precedes theirs.
        // The nested close test compares exactly that order.
        dispatcher.AddListener(game::LocalMessageType::CC_CLOSE_VIEW, &closeListener);
        // The root is set before views are registered because the component form places its view
        // on the root at registration.
        manager.SetRoot(root);
    }
    void TearDown() override {
        // The running switch is global, so a test that stops between switching it off and on must
        // not pass the stopped state to the next one.
        engine::UIToolkit::SetRunning(true);
        engine::Engine::Reset();
    }
    // The returned pointer keeps the view alive for the test even after another view has been
    // registered under its name.
    std::shared_ptr<PanelView> Register(const std::string& name, std::vector<int32_t> depths,
                                        ViewLayer layer = ViewLayer::VL_NORMAL,
                                        MutexType group = MutexType::NONE_MUTEX) {
        auto view = std::make_shared<PanelView>(name, std::move(depths), log);
        manager.RegisterView(view, layer, group);
        return view;
    }
    // Only for views whose object exists: before the first opening GetViewObject returns null,
    // which is not checked here.
    float Z(const std::string& name) { return manager.GetViewObject(name)->transform()->localPosition().z; }
    static std::vector<int32_t> Depths(const PanelView& view) {
        std::vector<int32_t> depths;
        for (auto* panel : view.panels) {
            depths.push_back(panel->depth());
        }
        return depths;
    }

    // Members are built in this order and destroyed in reverse. The listener refers to the log and
    // the manager to the dispatcher, so those two have to come first.
    std::vector<std::string> log;
    game::EventDispatcher dispatcher;
    CloseListener closeListener{log};
    game::ViewModuleManager manager{dispatcher};
    GameObject* root = nullptr;
};

TEST_F(ViewModuleManagerTest, UnregisteredNamesDoNothing) {
    // One real view is registered, so the empty log also shows that an unknown name does not reach
    // some other view.
    Register("A", {});
    manager.OpenView("Nope");
    manager.CloseView("Nope");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(manager.IsViewOpen("Nope"));
    EXPECT_EQ(nullptr, manager.GetView<PanelView>("Nope"));
}

// A page whose create or open step fails.
class FailingView : public game::IViewModule {
public:
    // The flag picks the step that throws: true fails in OnCreate with a std::exception, false
    // lets the page be made and fails in OnOpen with a plain int.
    FailingView(std::string name, bool failOnCreate) : name_(std::move(name)), failOnCreate_(failOnCreate) {}
    std::string GetName() const override { return name_; }
    void SubscribeEvents(game::EventDispatcher&) override {}
    void HandleEvent(const game::EventMessage&) override {}
    GameObject* OnCreate() override {
        if (failOnCreate_) {
            throw std::runtime_error("no template");
        }
        return GameObject::Create(name_ + "Page");
    }
    void OnOpen() override {
        if (!failOnCreate_) {
            throw 42;  // not even an exception type
        }
    }
    void OnClose() override {}

private:
    std::string name_;
    bool failOnCreate_;
};

TEST_F(ViewModuleManagerTest, AFailingPageCallbackIsLoggedAndTheRegistryGoesOn) {
    engine::LogCapture capture;
    manager.RegisterView(std::make_shared<FailingView>("NoCreate", true), ViewLayer::VL_NORMAL,
                         MutexType::NONE_MUTEX);
    manager.RegisterView(std::make_shared<FailingView>("NoOpen", false), ViewLayer::VL_NORMAL,
                         MutexType::NONE_MUTEX);
    Register("A", {0});

    manager.OpenView("NoCreate");
    EXPECT_FALSE(manager.IsViewOpen("NoCreate"));
    EXPECT_EQ(nullptr, manager.GetViewObject("NoCreate"));
    EXPECT_TRUE(capture.Contains("VWMG: ERROR: NoCreate.OnCreate: no template"));

    manager.OpenView("NoOpen");
    EXPECT_TRUE(manager.IsViewOpen("NoOpen"));  // its object is shown; only the open step failed
    EXPECT_TRUE(capture.Contains("VWMG: ERROR: NoOpen.OnOpen failed"));

    manager.OpenView("A");
    EXPECT_TRUE(manager.IsViewOpen("A"));
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnCreate", "A.OnOpen"}));
}

// An opening raises the layer's counter by one and adds it to each panel's starting depth; the
// highest result becomes the new counter. From 10000, A gets 10001 + 0, + 2 and + 5, which leaves
// 10006, so B's only panel gets 10007.
TEST_F(ViewModuleManagerTest, PanelDepthsFollowTheLayerCounter) {
    auto a = Register("A", {0, 2, 5});
    auto b = Register("B", {0});
    auto c = Register("C", {});
    auto bottom = Register("Bottom", {0}, ViewLayer::VL_BOTTOM);
    manager.OpenView("A");
    EXPECT_EQ((std::vector<int32_t>{10001, 10003, 10006}), Depths(*a));
    EXPECT_EQ("A", static_cast<game::XTSPanel*>(a->panels[0])->viewModuleName());
    manager.OpenView("B");
    EXPECT_EQ((std::vector<int32_t>{10007}), Depths(*b));
    EXPECT_EQ(10007, manager.LayerDepth(ViewLayer::VL_NORMAL));
    // A page without panels still uses up one number: 10007 becomes 10008.
    manager.OpenView("C");
    EXPECT_EQ(10008, manager.LayerDepth(ViewLayer::VL_NORMAL));
    // Each layer counts for itself. The bottom layer gives 2 although the normal one already
    // stands at 10008.
    manager.OpenView("Bottom");
    EXPECT_EQ((std::vector<int32_t>{2}), Depths(*bottom));
    // Closing everything puts the counter back to 10000. A's panels still hold 10001, 10003 and
    // 10006, so the second opening must add to the remembered 0, 2 and 5; adding to the current
    // depths would make the first one 20002.
    manager.CloseAllViews();
    manager.OpenView("A");
    EXPECT_EQ((std::vector<int32_t>{10001, 10003, 10006}), Depths(*a));  // starting depths don't pile up
}

// Depths add up without limit; past the top they wrap as 32-bit integers do.
TEST_F(ViewModuleManagerTest, DepthsPastTheTopWrapAround) {
    // 2147483000 + 10001 is 2147493001, which is above 2147483647; taking away 2^32 leaves
    // -2147474295. The layer's counter takes over the wrapped value too.
    auto huge = Register("Huge", {2147483000});
    manager.OpenView("Huge");
    EXPECT_EQ((std::vector<int32_t>{-2147474295}), Depths(*huge));
    EXPECT_EQ(-2147474295, manager.LayerDepth(ViewLayer::VL_NORMAL));
}

// Reopening counts as a new opening for depth and position. A left the counter at 10006 and B at
// 10007, so A is renumbered from 10008, comes back to z = 0 and pushes B to 100.
TEST_F(ViewModuleManagerTest, OpeningAnOpenViewRunsOnOpenAgainWithoutCreating) {
    auto a = Register("A", {0, 2, 5});
    Register("B", {});
    manager.OpenView("A");
    manager.OpenView("B");
    log.clear();
    manager.OpenView("A");
    EXPECT_EQ((std::vector<std::string>{"A.OnOpen"}), log);
    EXPECT_EQ((std::vector<int32_t>{10008, 10010, 10013}), Depths(*a));
    EXPECT_FLOAT_EQ(0.0f, Z("A"));
    EXPECT_FLOAT_EQ(100.0f, Z("B"));
}

TEST_F(ViewModuleManagerTest, CreatedObjectGoesUnderTheRootWithUnitScale) {
    Register("A", {});
    // Registration alone makes no object; the first opening does.
    EXPECT_EQ(nullptr, manager.GetViewObject("A"));
    manager.OpenView("A");
    GameObject* object = manager.GetViewObject("A");
    ASSERT_NE(nullptr, object);
    EXPECT_EQ(root->transform(), object->transform()->parent());
    EXPECT_FLOAT_EQ(1.0f, object->transform()->localScale().x);
    manager.CloseView("A");
    EXPECT_TRUE(object->activeSelf());  // parked, never deactivated
    EXPECT_FLOAT_EQ(100000.0f, object->transform()->localPosition().x);
}

// Each opening moves the other open views 100 further back, so First stands at 300 after three
// more. The limit of 3000 is tested before the step: 2950 is below it and becomes 3050, and only
// the next opening finds it passed and sets the position to exactly (0, 0, 3000).
TEST_F(ViewModuleManagerTest, OpenViewsArePushedBackUntilTheBackPlane) {
    for (const char* name : {"First", "B", "C", "D", "E", "F"}) {
        Register(name, {});
    }
    manager.OpenView("First");
    manager.OpenView("B");
    manager.OpenView("C");
    manager.OpenView("D");
    EXPECT_FLOAT_EQ(300.0f, Z("First"));
    // The x and y of 5 and 6 are there to show that the back plane resets the whole position and
    // not just z.
    manager.GetViewObject("First")->transform()->SetLocalPosition({5.0f, 6.0f, 2950.0f});
    manager.OpenView("E");
    EXPECT_FLOAT_EQ(3050.0f, Z("First"));
    manager.OpenView("F");
    const Vector3 back = manager.GetViewObject("First")->transform()->localPosition();
    EXPECT_FLOAT_EQ(0.0f, back.x);
    EXPECT_FLOAT_EQ(0.0f, back.y);
    EXPECT_FLOAT_EQ(3000.0f, back.z);
}

// The group's open member is closed completely, its event included, before the new page is even
// created. Free belongs to no group and stays open.
TEST_F(ViewModuleManagerTest, OpeningAGroupMemberClosesTheOtherFirst) {
    Register("A", {}, ViewLayer::VL_NORMAL, MutexType::MUTEX_ONE);
    Register("B", {}, ViewLayer::VL_NORMAL, MutexType::MUTEX_ONE);
    Register("Free", {});
    manager.OpenView("Free");
    manager.OpenView("A");
    log.clear();
    manager.OpenView("B");
    EXPECT_EQ((std::vector<std::string>{"A.OnClose", "closed:A", "B.OnCreate", "B.OnOpen"}), log);
    EXPECT_FALSE(manager.IsViewOpen("A"));
    EXPECT_TRUE(manager.IsViewOpen("Free"));
}

// Closing by name asks only whether the object exists, not whether the view is open, so a second
// close runs OnClose, sends the event and parks the page again.
TEST_F(ViewModuleManagerTest, CloseRunsOnlyForCreatedViewsAndRepeatsWhenClosedAgain) {
    Register("A", {});
    manager.CloseView("A");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(manager.IsViewOpen("A"));
    manager.OpenView("A");
    EXPECT_TRUE(manager.IsViewOpen("A"));
    log.clear();
    manager.CloseView("A");
    // Moves the parked page away, so that the x of 100000 below must come from the second close.
    manager.GetViewObject("A")->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    manager.CloseView("A");
    EXPECT_EQ((std::vector<std::string>{"A.OnClose", "closed:A", "A.OnClose", "closed:A"}), log);
    EXPECT_FLOAT_EQ(100000.0f, manager.GetViewObject("A")->transform()->localPosition().x);
    EXPECT_FALSE(manager.IsViewOpen("A"));
}

// A view asks for itself: an instance of the same name that is not (or no longer) the
// registered one is never open.
TEST_F(ViewModuleManagerTest, AViewIsOpenOnlyWhileItIsTheRegisteredViewOfItsName) {
    auto first = Register("A", {});
    // Has the registered name but was never registered, so a check by name alone would wrongly
    // call it open.
    PanelView stranger("A", {}, log);
    EXPECT_FALSE(manager.IsViewOpen(*first));
    manager.OpenView("A");
    EXPECT_TRUE(manager.IsViewOpen(*first));
    EXPECT_FALSE(manager.IsViewOpen(stranger));

    // The second registration replaces the first, and from here the first instance counts as
    // closed although it was open a moment ago.
    auto second = Register("A", {});
    EXPECT_FALSE(manager.IsViewOpen(*first));
    // Asking by name and asking by the registered instance must agree, whichever answer that is at
    // this point.
    EXPECT_EQ(manager.IsViewOpen("A"), manager.IsViewOpen(*second));
    manager.CloseView("A");
    EXPECT_FALSE(manager.IsViewOpen(*second));
    manager.OpenView("A");
    EXPECT_TRUE(manager.IsViewOpen(*second));
}

// The close event's name comes from storage the registry keeps: a close made by a listener of
// another close must not change the name the outer event's later listeners read.
TEST_F(ViewModuleManagerTest, CloseEventsNestedInAListenerEachCarryTheirOwnName) {
    class Closer : public game::IEventHandler {
    public:
        Closer(game::ViewModuleManager& manager, std::vector<std::string>& log) : manager_(manager), log_(log) {}
        void HandleEvent(const game::EventMessage& message) override {
            const std::string* name = message.PayloadIf<std::string>();
            ASSERT_NE(nullptr, name);
            // Only the long name triggers the inner close; the event for B comes back to this same
            // handler and must not start another.
            if (*name == "ALongViewModuleNameBeyondShortText") {
                manager_.CloseView("B");
            }
            // Reads the payload again after the nested close, which is the moment when a shared or
            // moved name would show up as "B" or as garbage. The name's 34 characters exceed the
            // inline buffer of the usual std::string implementations, so its text lies on the
            // heap.
            log_.push_back("after:" + message.PayloadAs<std::string>());
        }

    private:
        game::ViewModuleManager& manager_;
        std::vector<std::string>& log_;
    };
    Closer closer(manager, log);
    dispatcher.AddListener(game::LocalMessageType::CC_CLOSE_VIEW, &closer);
    Register("ALongViewModuleNameBeyondShortText", {});
    Register("B", {});
    for (int round = 0; round < 2; ++round) {  // the second time reuses the kept names
        manager.OpenView("ALongViewModuleNameBeyondShortText");
        manager.OpenView("B");
        log.clear();
        manager.CloseView("ALongViewModuleNameBeyondShortText");
        EXPECT_EQ((std::vector<std::string>{"ALongViewModuleNameBeyondShortText.OnClose",
                                            "closed:ALongViewModuleNameBeyondShortText", "B.OnClose", "closed:B",
                                            "after:B", "after:ALongViewModuleNameBeyondShortText"}),
                  log);
    }
    // The closer is a local of this test while the dispatcher belongs to the fixture, so it has to
    // be taken off before it goes out of scope.
    dispatcher.RemoveListener(game::LocalMessageType::CC_CLOSE_VIEW, &closer);
}

TEST_F(ViewModuleManagerTest, DestroyedObjectLeavesTheViewClosedUntilReopenedAndRecreated) {
    Register("A", {});
    manager.OpenView("A");
    // The page disappears behind the manager's back. The view then counts as never created:
    // closing it runs no callback and sends no event.
    engine::DestroyImmediate(manager.GetViewObject("A"));
    EXPECT_FALSE(manager.IsViewOpen("A"));
    log.clear();
    manager.CloseView("A");
    manager.CloseAllViews();
    EXPECT_TRUE(log.empty());
    manager.OpenView("A");
    EXPECT_EQ((std::vector<std::string>{"A.OnCreate", "A.OnOpen"}), log);
    EXPECT_NE(nullptr, manager.GetViewObject("A"));
    EXPECT_TRUE(manager.IsViewOpen("A"));
}

TEST_F(ViewModuleManagerTest, CloseAllViewsClosesOpenViewsInRegistrationOrder) {
    Register("A", {});
    Register("B", {});
    Register("C", {});
    manager.OpenView("B");
    manager.CloseView("B");  // its object kept, hidden: closed already
    manager.OpenView("C");
    manager.OpenView("A");
    log.clear();
    // The order is that of registration, A before C, although C was opened first. B is skipped
    // here, whereas CloseView("B") would run its OnClose again.
    manager.CloseAllViews();
    EXPECT_EQ((std::vector<std::string>{"A.OnClose", "closed:A", "C.OnClose", "closed:C"}), log);
    EXPECT_EQ(10000, manager.LayerDepth(ViewLayer::VL_NORMAL));
}

// A page that destroys its object on close and is opened again within the frame gets a new
// object: the dying one would vanish at the frame's end and take the page with it.
TEST_F(ViewModuleManagerTest, ReopeningInTheFrameOfTheCloseMakesANewObject) {
    class DestroyingView : public PanelView {
    public:
        using PanelView::PanelView;
        // Remembers the newest page, so that OnClose destroys the one now in use.
        GameObject* OnCreate() override { return made = PanelView::OnCreate(); }
        void OnClose() override {
            PanelView::OnClose();
            engine::Destroy(made);
        }
        GameObject* made = nullptr;
    };
    auto view = std::make_shared<DestroyingView>("A", std::vector<int32_t>{}, log);
    manager.RegisterView(view, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    manager.OpenView("A");
    GameObject* first = manager.GetViewObject("A");
    manager.CloseView("A");
    log.clear();
    manager.OpenView("A");
    EXPECT_EQ((std::vector<std::string>{"A.OnCreate", "A.OnOpen"}), log);
    // The first object still exists here because Destroy waits for the end of the frame, so its
    // address cannot have been reused and comparing pointers is sound.
    EXPECT_NE(first, manager.GetViewObject("A"));
    engine::Engine::Step(0.0f);  // the end of the frame
    EXPECT_TRUE(manager.IsViewOpen("A"));
    EXPECT_NE(nullptr, manager.GetViewObject("A"));
}

TEST_F(ViewModuleManagerTest, GetViewAnswersOnlyTheMatchingType) {
    auto a = Register("A", {});
    EXPECT_EQ(a.get(), manager.GetView<PanelView>("A"));
    // The name is known but the type does not match, so the answer is null and not a wrongly cast
    // pointer.
    EXPECT_EQ(nullptr, manager.GetView<CloseListener>("A"));
}

TEST_F(ViewModuleManagerTest, UIInputSwitchesToolkitAndCamera) {
    game::EventDispatcher own;
    game::ViewModuleManager rootless(own);
    // Without a root the call changes nothing, not even the global toolkit switch.
    rootless.SetUIInputEnabled(false);
    EXPECT_TRUE(engine::UIToolkit::Running());
    GameObject* camera = root->transform()->GetChild(0)->gameObject();
    manager.SetUIInputEnabled(false);
    EXPECT_FALSE(engine::UIToolkit::Running());
    EXPECT_FALSE(camera->activeSelf());
    manager.SetUIInputEnabled(true);
    EXPECT_TRUE(engine::UIToolkit::Running());
    EXPECT_TRUE(camera->activeSelf());
}

// A view that is itself a component of the UI root.
class ComponentView : public engine::ComponentOf<ComponentView>, public game::IViewModule {
public:
    std::string GetName() const override { return "ComponentView"; }
    void SubscribeEvents(game::EventDispatcher&) override {}
    void HandleEvent(const game::EventMessage&) override {}
    GameObject* OnCreate() override {
        GameObject* page = GameObject::Create("ComponentPage");
        // The page is an object of its own, apart from the root that carries the component. Its
        // depth of 3 gives 10001 + 3 = 10004 when opened.
        page->AddComponent<engine::UIPanel>()->SetDepth(3);
        return page;
    }
    void OnOpen() override {}
    void OnClose() override {}
};

// With the flag set, the component is disabled from registration on, enabled by opening and
// disabled again by closing.
TEST_F(ViewModuleManagerTest, ComponentFormSwitchesItsComponentWithTheView) {
    manager.RegisterView<ComponentView>(true, MutexType::NONE_MUTEX);
    auto* view = manager.GetView<ComponentView>("ComponentView");
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(root, view->gameObject());
    EXPECT_FALSE(view->enabled());
    manager.OpenView("ComponentView");
    EXPECT_TRUE(view->enabled());
    EXPECT_EQ(10004, manager.LayerDepth(ViewLayer::VL_NORMAL));  // no layer list: the normal layer
    manager.CloseView("ComponentView");
    EXPECT_FALSE(view->enabled());
}

// With false the manager leaves the component alone, so it is still enabled after a close.
TEST_F(ViewModuleManagerTest, ComponentFormWithoutTheFlagStaysOn) {
    manager.RegisterView<ComponentView>(false, MutexType::NONE_MUTEX);
    auto* view = manager.GetView<ComponentView>("ComponentView");
    manager.OpenView("ComponentView");
    manager.CloseView("ComponentView");
    EXPECT_TRUE(view->enabled());
}

}  // namespace
