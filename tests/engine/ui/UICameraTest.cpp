/*
 * Checks how touches and the mouse travel through the UI: a camera raycast picks an object by
 * panel depth, widget depth and distance, and that object's receivers then hear press, drag,
 * release and click. Most tests build panels and widgets under the fixture's root, feed input at
 * offsets from the screen's centre and read an EventLog or the pointer's static state. The raycast
 * tests need no input, while the routing tests depend on frames being stepped between input
 * changes. The last test builds its scene from a loaded template instead and resets the shared
 * state itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "UIScene.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/runtime/EnumNames.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Debug.h"
#include "engine/ui/UIControls.h"

namespace engine::uitest {
namespace {

class UICameraTest : public UIScene {};

TEST_F(UICameraTest, TheRootScalesOneUnitToOnePixelAndFollowsTheScreenWhileTheToolkitRuns) {
    // The expected scale is 2 divided by the screen's height in pixels, so it has to change when
    // the resolution does.
    EXPECT_FLOAT_EQ(2.0f / 1280.0f, root->transform()->localScale().y);
    auto* panel = Panel(root, "Panel", 0);
    Widget(panel->gameObject(), "Button", {100.0f, -200.0f, 0.0f}, 40, 40);
    // The button is 40 wide around (100, -200), so it covers x 80 to 120 and y -220 to -180 from
    // the centre. The point (110, -190) is inside; x = 130 in the next check is 10 pixels past the
    // right edge.
    EXPECT_EQ("Button", uiCamera->Raycast({kCentreX + 110.0f, kCentreY - 190.0f})->name);
    EXPECT_EQ(nullptr, uiCamera->Raycast({kCentreX + 130.0f, kCentreY - 200.0f}));

    UIToolkit::SetRunning(false);
    Screen::SetResolution(1080, 1920);
    StepFrames(1);
    EXPECT_FLOAT_EQ(2.0f / 1280.0f, root->transform()->localScale().y);  // no root-scale work while off
    UIToolkit::SetRunning(true);
    StepFrames(1);
    EXPECT_FLOAT_EQ(2.0f / 1920.0f, root->transform()->localScale().y);
    // The centre of a 1080 x 1920 screen is (540, 960). The same pixel offset must hit the button
    // again, which holds if the new scale has reached the raycast.
    EXPECT_EQ("Button", uiCamera->Raycast({540.0f + 110.0f, 960.0f - 190.0f})->name);
}

TEST_F(UICameraTest, ATouchReachesTheFrontmostByPanelDepthThenWidgetDepth) {
    auto* back = Panel(root, "Back", 1);
    auto* front = Panel(root, "Front", 2);
    Widget(back->gameObject(), "HighWidgetInBackPanel", {}, 200, 200, 50);
    Widget(front->gameObject(), "LowWidget", {}, 200, 200, 0);
    Widget(front->gameObject(), "HighWidget", {50.0f, 0.0f, 0.0f}, 100, 100, 3);
    GameObject* bare = Child(front->gameObject(), "ColliderWithoutWidget", {-50.0f, 0.0f, 0.0f});
    bare->AddComponent<BoxCollider>()->size = {100.0f, 100.0f, 0.0f};

    struct Case {
        float x;
        const char* expected;
    };
    // HighWidget covers x 0 to 100, LowWidget -100 to 100 and the bare collider -100 to 0. At -50
    // and -90 the bare collider is also under the point but is passed over for lack of a widget.
    // The back panel's widget has depth 50 and still loses everywhere, because panel depth is
    // compared first.
    for (const Case& c : {Case{50.0f, "HighWidget"}, Case{-50.0f, "LowWidget"}, Case{-90.0f, "LowWidget"}}) {
        GameObject* hit = uiCamera->Raycast({kCentreX + c.x, kCentreY});
        ASSERT_NE(nullptr, hit) << c.x;
        EXPECT_EQ(c.expected, hit->name) << c.x;
    }
    // Depth 0 puts this panel below Back's 1, so its widgets drop behind together, whatever their
    // own depths.
    front->SetDepth(0);
    EXPECT_EQ("HighWidgetInBackPanel", uiCamera->Raycast({kCentreX + 50.0f, kCentreY})->name);
}

TEST_F(UICameraTest, DisabledCollidersInactiveObjectsAndOtherRootsAreNotReached) {
    auto* panel = Panel(root, "Panel", 0);
    Widget(panel->gameObject(), "Behind", {}, 200, 200, 0);
    UIWidget* front = Widget(panel->gameObject(), "Front", {}, 200, 200, 5);
    EXPECT_EQ("Front", uiCamera->Raycast({kCentreX, kCentreY})->name);

    front->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ("Behind", uiCamera->Raycast({kCentreX, kCentreY})->name);
    // The collider is switched on again first, so that the next miss can come from the inactive
    // object alone.
    front->GetComponent<BoxCollider>()->SetEnabled(true);
    front->gameObject()->SetActive(false);
    EXPECT_EQ("Behind", uiCamera->Raycast({kCentreX, kCentreY})->name);
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(nullptr, uiCamera->Raycast({kCentreX, kCentreY}));

    // A collider of another UI root, in front of everything, is not this camera's.
    GameObject* otherRoot = GameObject::Create("Other Root");
    otherRoot->AddComponent<UIRoot>();
    // With panel and widget depth 100 this one would win on depth. The first panel is still
    // inactive, so a hit here could be nothing but the foreign widget.
    Widget(Panel(otherRoot, "OtherPanel", 100)->gameObject(), "Foreign", {}, 200, 200, 100);
    EXPECT_EQ(nullptr, uiCamera->Raycast({kCentreX, kCentreY}));
}

TEST_F(UICameraTest, APointOutsideASoftClippingPanelFallsThroughToWhatIsBehind) {
    Widget(Panel(root, "Background", 0)->gameObject(), "Backdrop", {}, 600, 600);
    UIPanel* list = Panel(root, "List", 5);
    list->clipping = UIPanel::Clipping::SoftClip;
    // The region is centred on 0 and 200 wide, so the window runs from x = -100 to 100 while Item
    // covers 30 to 130. At 90 the point is in both; at 120 it is on Item but outside the window,
    // and the touch goes to Backdrop.
    list->baseClipRegion = {0.0f, 0.0f, 200.0f, 100.0f};
    Widget(list->gameObject(), "Item", {80.0f, 0.0f, 0.0f}, 100, 100);  // sticks out to x = 130

    EXPECT_EQ("Item", uiCamera->Raycast({kCentreX + 90.0f, kCentreY})->name);
    EXPECT_EQ("Backdrop", uiCamera->Raycast({kCentreX + 120.0f, kCentreY})->name);
    list->clipOffset = {40.0f, 0.0f};  // scrolled: the window now reaches x = 140
    EXPECT_EQ("Item", uiCamera->Raycast({kCentreX + 120.0f, kCentreY})->name);
    list->clipping = UIPanel::Clipping::None;
    EXPECT_EQ("Item", uiCamera->Raycast({kCentreX + 125.0f, kCentreY})->name);
}

TEST_F(UICameraTest, ATapPressesReleasesAndClicksAndKeepsThePointerUpToDate) {
    UIWidget* widget = Widget(Panel(root, "Panel", 0)->gameObject(), "Button", {}, 100, 100);
    auto* log = widget->gameObject()->AddComponent<EventLog>();

    Touch(TouchPhase::Began, 10.0f, 10.0f);
    // The event is in the log as soon as the helper returns, so each phase can be checked on its
    // own.
    EXPECT_EQ(std::vector<std::string>{"press"}, log->events);
    EXPECT_TRUE(UIPointer::IsOverUI());
    EXPECT_EQ(widget->gameObject(), UIPointer::hoveredObject());
    EXPECT_EQ(widget->gameObject(), UICamera::currentPressed());
    EXPECT_EQ(cameraObject, UIPointer::mainCamera());
    Touch(TouchPhase::Stationary, 10.0f, 10.0f);
    Touch(TouchPhase::Ended, 10.0f, 10.0f);
    EXPECT_EQ((std::vector<std::string>{"press", "release", "click"}), log->events);
    // The press and the hover are cleared by the Ended phase itself, before the touch is taken
    // away. Lift must then add no second release, hence the count of three below.
    EXPECT_EQ(nullptr, UICamera::currentPressed());
    EXPECT_FALSE(UIPointer::IsOverUI());  // the finger is gone: the game may read touches again
    EXPECT_EQ(nullptr, UIPointer::hoveredObject());
    Lift();
    EXPECT_EQ(3u, log->events.size());

    // A touch on nothing: the pointer is not over the UI.
    Touch(TouchPhase::Began, 300.0f, 300.0f);
    EXPECT_FALSE(UIPointer::IsOverUI());
    EXPECT_EQ(nullptr, UIPointer::hoveredObject());
    Lift();
    EXPECT_EQ(3u, log->events.size());
}

TEST_F(UICameraTest, ATouchThatIsClearedWithoutAnEndPhaseStillEndsWhereItWas) {
    auto* log = Widget(Panel(root, "Panel", 0)->gameObject(), "Button", {}, 100, 100)
                    ->gameObject()
                    ->AddComponent<EventLog>();
    // If the ending were placed at the mouse instead of the touch's last point, it would fall on
    // the screen's corner, far off the button.
    Input::SetMousePosition({0.0f, 0.0f, 0.0f});  // far from the touch
    Touch(TouchPhase::Began, 5.0f, 5.0f);
    Lift();
    EXPECT_EQ((std::vector<std::string>{"press", "release", "click"}), log->events);
}

TEST_F(UICameraTest, TheMouseButtonClicksWithoutTouchesAndTheMouseStillHoversAfterwards) {
    auto* log = Widget(Panel(root, "Panel", 0)->gameObject(), "Button", {}, 100, 100)
                    ->gameObject()
                    ->AddComponent<EventLog>();
    Input::SetMousePosition({kCentreX, kCentreY, 0.0f});
    Input::SetMouseButton(0, true);
    // Two frames with the button held must give a single press, since it is the change of state
    // that counts.
    StepFrames(2);
    Input::SetMouseButton(0, false);
    StepFrames(1);
    EXPECT_EQ((std::vector<std::string>{"press", "release", "click"}), log->events);
    // Unlike a lifted finger, the mouse still has a position after the release, so the hover
    // stays.
    EXPECT_TRUE(UIPointer::IsOverUI());
    EXPECT_EQ(log->gameObject(), UIPointer::hoveredObject());
}

TEST_F(UICameraTest, MovingPastTheThresholdIsADragAndNotAClick) {
    auto* log = Widget(Panel(root, "Panel", 0)->gameObject(), "Button", {}, 300, 300)
                    ->gameObject()
                    ->AddComponent<EventLog>();
    // Under the threshold: still a click.
    Touch(TouchPhase::Began, 0.0f, 0.0f);
    Touch(TouchPhase::Moved, 6.0f, 0.0f);
    Touch(TouchPhase::Ended, 6.0f, 0.0f);
    Lift();
    EXPECT_EQ(1, log->Count("click"));
    EXPECT_EQ(0, log->Count("dragstart"));

    // The first gesture left its own events in the log, and the next check compares the whole
    // list.
    log->events.clear();
    Touch(TouchPhase::Began, 0.0f, 0.0f);
    // Neither 8 px move passes 10 by itself; the distance is summed from the start of the touch.
    Touch(TouchPhase::Moved, 8.0f, 0.0f);
    Touch(TouchPhase::Moved, 16.0f, 0.0f);  // 16 px in all: past 10
    Touch(TouchPhase::Moved, 40.0f, -10.0f);
    Touch(TouchPhase::Ended, 40.0f, -10.0f);
    Lift();
    // The crossing move gives both dragstart and the first drag. The release comes before dragend,
    // and no click follows.
    EXPECT_EQ((std::vector<std::string>{"press", "dragstart", "drag", "drag", "release", "dragend"}),
              log->events);
    // The moves counted are 16 - 8 = 8 and 40 - 16 = 24, together 32. The first 8 px, made before
    // the drag began, are not delivered.
    EXPECT_FLOAT_EQ(32.0f, log->dragged.x);  // the moves from the one that crossed the threshold on
    EXPECT_FLOAT_EQ(-10.0f, log->dragged.y);
}

TEST_F(UICameraTest, ADisabledButtonSwallowsTheTapButRunsNothing) {
    UIPanel* panel = Panel(root, "Panel", 0);
    int behindClicks = 0;
    int frontClicks = 0;
    auto* behind =
        Widget(panel->gameObject(), "Behind", {}, 200, 200, 0)->gameObject()->AddComponent<UIButton>();
    behind->onClick.push_back([&] { ++behindClicks; });
    auto* front =
        Widget(panel->gameObject(), "Front", {}, 100, 100, 1)->gameObject()->AddComponent<UIButton>();
    front->onClick.push_back([&] { ++frontClicks; });

    front->SetIsEnabled(false);
    Tap(0.0f, 0.0f);
    EXPECT_EQ(0, frontClicks);
    // The disabled button still takes the hit, so the tap does not fall through to the one behind
    // it.
    EXPECT_EQ(0, behindClicks);
    front->SetIsEnabled(true);
    Tap(0.0f, 0.0f);
    EXPECT_EQ(1, frontClicks);
    // Front ends at x = 50 and Behind at 100, so x = 80 reaches Behind although Front is enabled.
    Tap(80.0f, 0.0f);
    EXPECT_EQ(1, behindClicks);
}

// A receiver whose click handler always fails, with a text that can be looked for in the log.
class Thrower : public ComponentOf<Thrower>, public UIEventReceiver {
public:
    void OnClick() override { throw std::runtime_error("receiver failed"); }
};

TEST_F(UICameraTest, AReceiverThatThrowsDoesNotStopTheOthersOnItsObject) {
    UIWidget* widget = Widget(Panel(root, "Panel", 0)->gameObject(), "Button", {}, 100, 100);
    widget->gameObject()->AddComponent<Thrower>();
    auto* log = widget->gameObject()->AddComponent<EventLog>();
    // The capture has to exist before the tap, because the message is logged while the click is
    // being delivered.
    LogCapture capture;
    Tap(0.0f, 0.0f);
    EXPECT_EQ(1, log->Count("click"));
    EXPECT_EQ(1, capture.CountContaining("receiver failed"));
}

TEST_F(UICameraTest, EqualDepthsGoToTheNearerColliderAndADisabledReceiverHearsNothing) {
    UIPanel* panel = Panel(root, "Panel", 0);
    Widget(panel->gameObject(), "Far", {0.0f, 0.0f, 5.0f}, 200, 200, 1);
    // Panel and widget depth are equal here, so distance decides: the smaller z is nearer to the
    // camera.
    UIWidget* nearWidget = Widget(panel->gameObject(), "Near", {0.0f, 0.0f, -5.0f}, 200, 200, 1);
    EXPECT_EQ("Near", uiCamera->Raycast({kCentreX, kCentreY})->name);

    auto* muted = nearWidget->gameObject()->AddComponent<EventLog>();
    auto* heard = nearWidget->gameObject()->AddComponent<EventLog>();
    muted->SetEnabled(false);
    Tap(0.0f, 0.0f);
    EXPECT_TRUE(muted->events.empty());
    EXPECT_EQ((std::vector<std::string>{"press", "release", "click"}), heard->events);

    // a drag that began on empty space moves nothing
    heard->events.clear();
    Touch(TouchPhase::Began, 300.0f, 0.0f);
    EXPECT_EQ(nullptr, UICamera::currentPressed());
    // The finger slides onto the widget and is lifted there, but the press had found no object, so
    // there is nothing to send the later phases to.
    Touch(TouchPhase::Moved, 0.0f, 0.0f);
    Touch(TouchPhase::Ended, 0.0f, 0.0f);
    Lift();
    EXPECT_TRUE(heard->events.empty());
}

TEST_F(UICameraTest, ACameraIsFoundForTheLayersItReceives) {
    // Each bit stands for one layer, so this mask accepts layer 5 and not layer 4. Layer 37 also
    // matches, since 37 - 32 = 5.
    uiCamera->eventReceiverMask = 1 << 5;
    EXPECT_EQ(uiCamera, UICamera::FindForLayer(5));
    EXPECT_EQ(uiCamera, UICamera::FindForLayer(37));  // layers wrap at 32
    EXPECT_EQ(nullptr, UICamera::FindForLayer(4));
    uiCamera->SetEnabled(false);
    EXPECT_EQ(nullptr, UICamera::FindForLayer(5));
    EXPECT_EQ(nullptr, UICamera::first());

    GameObject* blind = GameObject::Create("Blind");  // a UI camera without a camera sees nothing
    EXPECT_EQ(nullptr, blind->AddComponent<UICamera>()->Raycast({kCentreX, kCentreY}));
}

TEST_F(UICameraTest, AnUnclippedPanelSpansTheScreenSeenThroughTheCameraOfItsLayer) {
    UIPanel* full = Panel(root, "Full", 0);
    auto corners = full->worldCorners();
    const Vector3 low = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    const Vector3 high = camera->ScreenToWorldPoint({720.0f, 1280.0f, 0.0f});
    // The corners run from bottom left through top left and top right to bottom right.
    EXPECT_EQ(low, corners[0]);
    EXPECT_EQ(high, corners[2]);
    EXPECT_EQ(Vector3(low.x, high.y, low.z), corners[1]);

    uiCamera->SetEnabled(false);  // no routing camera: a camera that draws the layer
    camera->cullingMask = 1 << full->gameObject()->layer;
    EXPECT_EQ(camera, UIPanel::FindCameraForLayer(full->gameObject()->layer));
    EXPECT_EQ(high, full->worldCorners()[2]);
    camera->cullingMask = 0;  // none at all: the screen's pixels
    EXPECT_EQ(nullptr, UIPanel::FindCameraForLayer(full->gameObject()->layer));
    corners = full->worldCorners();
    EXPECT_EQ(Vector3(0.0f, 0.0f, 0.0f), corners[0]);
    EXPECT_EQ(Vector3(720.0f, 1280.0f, 0.0f), corners[2]);
    EXPECT_EQ(Vector3(720.0f, 0.0f, 0.0f), corners[3]);
    // The panel is a child of the root, and the search does not go down into children.
    EXPECT_EQ(nullptr, UIPanel::Find(root->transform()));
}

TEST_F(UICameraTest, APivotPlacesTheWidgetsRectangleAndItsColliderAroundItsPosition) {
    const struct {
        UIPivot pivot;
        Vector3 centre;  // of a 100 x 40 widget, in its own space
    } cases[] = {
        {UIPivot::TopLeft, {50, -20, 0}},   {UIPivot::Top, {0, -20, 0}},     {UIPivot::TopRight, {-50, -20, 0}},
        {UIPivot::Left, {50, 0, 0}},        {UIPivot::Center, {0, 0, 0}},    {UIPivot::Right, {-50, 0, 0}},
        {UIPivot::BottomLeft, {50, 20, 0}}, {UIPivot::Bottom, {0, 20, 0}},   {UIPivot::BottomRight, {-50, 20, 0}},
    };
    UIPanel* panel = Panel(root, "Panel", 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumToString(c.pivot));
        UIWidget* widget = Widget(panel->gameObject(), "W", {}, 100, 40);
        widget->pivot = c.pivot;
        // The collider is fitted after the pivot is set, so that its centre follows the new one.
        widget->ResizeCollider();
        EXPECT_EQ(c.centre, widget->localCenter());
        EXPECT_EQ(c.centre, widget->GetComponent<BoxCollider>()->center);
        GameObject* hit = uiCamera->Raycast({kCentreX + c.centre.x, kCentreY + c.centre.y});
        EXPECT_EQ(widget->gameObject(), hit);
        // The next case puts a widget of the same size and depth around the same position, and
        // this one must not be hit in its place.
        DestroyImmediate(widget->gameObject());
    }
}

TEST_F(UICameraTest, AWidgetFadesWithTheWidgetsAndPanelsAboveItAndItsOwnPanel) {
    UIPanel* panel = Panel(root, "Panel", 0);
    panel->alpha = 0.5f;
    UIWidget* frame = Widget(panel->gameObject(), "Frame", {}, 100, 100);
    frame->SetAlpha(0.5f);
    UIWidget* icon = Widget(frame->gameObject(), "Icon", {}, 10, 10);
    // Panel 0.5 times frame 0.5 gives 0.25. A panel on the icon itself then joins the product:
    // 0.25 times 0.5 is 0.125.
    EXPECT_FLOAT_EQ(0.25f, icon->finalAlpha());
    icon->gameObject()->AddComponent<UIPanel>()->alpha = 0.5f;
    EXPECT_FLOAT_EQ(0.125f, icon->finalAlpha());
    EXPECT_TRUE(icon->isVisible());
    // One zero above the icon makes the whole product zero, which hides it although its own alpha
    // is unchanged.
    frame->SetAlpha(0.0f);
    EXPECT_FALSE(icon->isVisible());
}

TEST_F(UICameraTest, NothingIsRoutedWhileTheToolkitIsOffOrTheCameraIsDisabled) {
    auto* log = Widget(Panel(root, "Panel", 0)->gameObject(), "Button", {}, 100, 100)
                    ->gameObject()
                    ->AddComponent<EventLog>();
    UIToolkit::SetRunning(false);
    Tap(0.0f, 0.0f);
    EXPECT_TRUE(log->events.empty());
    UIToolkit::SetRunning(true);
    uiCamera->SetEnabled(false);
    Tap(0.0f, 0.0f);
    EXPECT_TRUE(log->events.empty());
    uiCamera->SetEnabled(true);
    Tap(0.0f, 0.0f);
    // A count of exactly one also shows that the two earlier taps were dropped and not kept for
    // later.
    EXPECT_EQ(1, log->Count("click"));

    // Switched off in the middle of a press: no press is left in progress.
    Touch(TouchPhase::Began, 0.0f, 0.0f);
    EXPECT_EQ(log->gameObject(), UICamera::currentPressed());
    uiCamera->SetEnabled(false);
    // The press is gone at once, with no frame stepped in between. The Lift below therefore ends
    // nothing, and the click count stays at one.
    EXPECT_EQ(nullptr, UICamera::currentPressed());
    EXPECT_EQ(nullptr, UIPointer::mainCamera());
    Lift();
    EXPECT_EQ(1, log->Count("click"));
}

// The UI root the content generator writes for the start-up.
TEST(UIRootTemplateTest, TheGeneratedRootRoutesATouchToTheWidgetAtThatPixel) {
    // This test has no fixture, so it clears the static state of the engine, screen, pointer and
    // resources before loading anything.
    Engine::Reset();
    Screen::ResetForTests();
    UIToolkit::SetRunning(true);
    UIPointer::ResetForTests();
    Resources::ResetForTests();
    auto tmpl = Resources::Load<GameObjectTemplate>("Prefabs/UIRoot");
    ASSERT_NE(nullptr, tmpl);
    GameObject* root = tmpl->Instantiate();
    ASSERT_NE(nullptr, root);
    // The template must keep its camera object as the root's first child, as the test finds it by
    // index.
    Transform* eye = root->transform()->GetChild(0);
    auto* routing = eye->gameObject()->GetComponent<UICamera>();
    ASSERT_NE(nullptr, routing);
    auto* panel = GameObject::Create("Panel")->AddComponent<UIPanel>();
    panel->transform()->SetParent(root->transform(), false);
    GameObject* button = GameObject::Create("Button");
    button->transform()->SetParent(panel->transform(), false);
    button->transform()->SetLocalPosition({-200.0f, 300.0f, 0.0f});
    button->AddComponent<UIPlainWidget>()->SetDimensions(80, 40);
    button->AddComponent<BoxCollider>();
    // Fitting the collider comes last because it needs both the widget's dimensions and the
    // collider to be there.
    button->GetComponent<UIPlainWidget>()->ResizeCollider();
    auto* log = button->AddComponent<EventLog>();
    Engine::Step(0.02f);

    EXPECT_EQ(eye->gameObject(), UIPointer::mainCamera());
    engine::Touch touch;
    // The button's centre is at pixel (160, 940) and it covers x 120 to 200 and y 920 to 960. The
    // touch at (195, 925) is 5 pixels inside two edges, so a wrong scale or offset in the template
    // would miss.
    touch.position = {360.0f - 200.0f + 35.0f, 640.0f + 300.0f - 15.0f};
    Input::SetTouch(touch);
    Engine::Step(0.02f);
    // The touch is removed without an Ended phase, and the step after it delivers the release and
    // the click.
    Input::ClearTouches();
    Engine::Step(0.02f);
    EXPECT_EQ(1, log->Count("click"));
    // At x = 205 the point is 5 pixels past the right edge, which bounds the scale from the other
    // side.
    EXPECT_EQ(nullptr, routing->Raycast({360.0f - 200.0f + 45.0f, 640.0f + 300.0f}));
    // The state is static and would otherwise carry over into tests that run later in the same
    // process.
    Engine::Reset();
    Resources::ResetForTests();
    UIPointer::ResetForTests();
}

}  // namespace
}  // namespace engine::uitest
