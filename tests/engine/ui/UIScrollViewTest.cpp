#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIScene.h"
#include "engine/ui/UIScrollView.h"

namespace engine::uitest {
namespace {

// A horizontal list clipped to a 300 x 200 window at the centre of the screen.
class UIScrollViewTest : public UIScene {
protected:
    void SetUp() override {
        UIScene::SetUp();
        panel = Panel(root, "List", 1);
        panel->clipping = UIPanel::Clipping::SoftClip;
        panel->baseClipRegion = {0.0f, 0.0f, 300.0f, 200.0f};
        scroll = panel->gameObject()->AddComponent<UIScrollView>();
        scroll->onDragStarted = [this] { ++dragStarts; };
        scroll->onDragFinished = [this] { ++dragEnds; };
        scroll->onStoppedMoving = [this] { ++stops; };
    }
    // Five items of 100 x 100, their centres 100 apart from `first`.
    void Items(GameObject* parent, float first) {
        for (int i = 0; i < 5; ++i) {
            UIWidget* item = Widget(parent, "Item" + std::to_string(i),
                                    {first + 100.0f * static_cast<float>(i), 0.0f, 0.0f}, 100, 100);
            item->gameObject()->AddComponent<UIDragScrollView>();
        }
    }
    // A finger pressed at the centre and moved by `step` pixels on each of `moves` frames, then lifted.
    void Swipe(float step, int moves) {
        Touch(TouchPhase::Began, 0.0f, 0.0f);
        for (int i = 1; i <= moves; ++i) {
            Touch(TouchPhase::Moved, step * static_cast<float>(i), 0.0f);
        }
        Touch(TouchPhase::Ended, step * static_cast<float>(moves), 0.0f);
        Input::ClearTouches();
    }
    float PanelX() const { return panel->transform()->localPosition().x; }

    UIPanel* panel = nullptr;
    UIScrollView* scroll = nullptr;
    int dragStarts = 0;
    int dragEnds = 0;
    int stops = 0;
};

TEST_F(UIScrollViewTest, DraggingMovesTheContentUnderAFixedWindowThenMomentumCarriesItOnUntilItStops) {
    Items(panel->gameObject(), -100.0f);  // content from -150 to 350
    Swipe(-30.0f, 3);
    EXPECT_EQ(1, dragStarts);
    EXPECT_EQ(1, dragEnds);
    EXPECT_FALSE(scroll->isDragging());
    const float released = PanelX();
    EXPECT_LE(released, -90.0f);
    EXPECT_FLOAT_EQ(-PanelX(), panel->clipOffset.x);  // the window stays where it is on screen

    StepFrames(5);
    EXPECT_LT(PanelX(), released - 20.0f);  // carried on in the drag's direction
    EXPECT_EQ(0, stops);
    StepFrames(200);
    EXPECT_EQ(1, stops);
    EXPECT_FLOAT_EQ(0.0f, scroll->currentMomentum().x);
    const float stopped = PanelX();
    StepFrames(5);
    EXPECT_FLOAT_EQ(stopped, PanelX());
    EXPECT_GT(stopped, -200.0f);  // still inside the content: no restriction needed
    EXPECT_FLOAT_EQ(-PanelX(), panel->clipOffset.x);
}

TEST_F(UIScrollViewTest, AFingerThatRestsBeforeItLiftsDoesNotFling) {
    Items(panel->gameObject(), -100.0f);
    Touch(TouchPhase::Began, 0.0f, 0.0f);
    Touch(TouchPhase::Moved, -30.0f, 0.0f);
    Touch(TouchPhase::Moved, -60.0f, 0.0f);
    for (int i = 0; i < 30; ++i) {
        Touch(TouchPhase::Stationary, -60.0f, 0.0f);
    }
    const float held = PanelX();
    EXPECT_NEAR(-60.0f, held, 1e-2f);
    Touch(TouchPhase::Ended, -60.0f, 0.0f);
    Lift();
    StepFrames(200);
    EXPECT_NEAR(held, PanelX(), 1.0f);
    EXPECT_EQ(1, stops);
}

TEST_F(UIScrollViewTest, ContentDraggedPastItsStartIsBroughtBackInsideTheWindow) {
    Items(panel->gameObject(), -100.0f);
    Swipe(30.0f, 3);
    StepFrames(200);
    EXPECT_EQ(1, stops);
    EXPECT_NEAR(0.0f, PanelX(), 1e-3f);  // the first item's left edge back at the window's
    EXPECT_NEAR(0.0f, panel->clipOffset.x, 1e-3f);

    scroll->MoveRelative({-400.0f, 0.0f, 0.0f});       // past the end
    EXPECT_TRUE(scroll->RestrictWithinBounds(false));  // springs back over frames
    StepFrames(200);
    EXPECT_NEAR(-200.0f, PanelX(), 1e-2f);  // the last item's right edge at the window's
    EXPECT_FALSE(scroll->RestrictWithinBounds(true));
}

TEST_F(UIScrollViewTest, ContentSmallerThanTheWindowKeepsToItsStart) {
    struct Case {
        UIScrollView::Movement movement;
        Vector3 item;    // one 100 x 100 item, away from the start
        Vector2 offset;  // the clip offset once it is restricted
    };
    for (const Case& c : {Case{UIScrollView::Movement::Horizontal, {20.0f, 0.0f, 0.0f}, {120.0f, 0.0f}},
                          Case{UIScrollView::Movement::Vertical, {0.0f, -30.0f, 0.0f}, {0.0f, -80.0f}}}) {
        panel->transform()->SetLocalPosition({});
        panel->clipOffset = {};
        scroll->movement = c.movement;
        UIWidget* item = Widget(panel->gameObject(), "Item", c.item, 100, 100);
        EXPECT_TRUE(scroll->RestrictWithinBounds(true));
        // Its left edge (horizontal) or top edge (vertical) is at the window's.
        EXPECT_NEAR(c.offset.x, panel->clipOffset.x, 1e-2f);
        EXPECT_NEAR(c.offset.y, panel->clipOffset.y, 1e-2f);
        DestroyImmediate(item->gameObject());
    }
}

TEST_F(UIScrollViewTest, DragAmountPlacesTheWindowAlongTheContent) {
    Items(panel->gameObject(), -100.0f);
    scroll->SetDragAmount(1.0f, 0.0f);
    EXPECT_NEAR(200.0f, panel->clipOffset.x, 1e-3f);
    EXPECT_NEAR(-200.0f, PanelX(), 1e-3f);
    scroll->ResetPosition();
    EXPECT_NEAR(0.0f, panel->clipOffset.x, 1e-3f);
}

TEST_F(UIScrollViewTest, AVerticalListMovesOnlyUpAndDownAndLeavesHiddenItemsOut) {
    scroll->movement = UIScrollView::Movement::Vertical;
    std::vector<UIWidget*> items;
    for (int i = 0; i < 5; ++i) {  // a column from y = 50 down to -450
        items.push_back(Widget(panel->gameObject(), "Row" + std::to_string(i),
                               {0.0f, -100.0f * static_cast<float>(i), 0.0f}, 100, 100));
        items.back()->gameObject()->AddComponent<UIDragScrollView>();
    }
    scroll->SetDragAmount(0.0f, 1.0f);
    EXPECT_NEAR(350.0f, panel->transform()->localPosition().y, 1e-3f);  // the last row's bottom at the window's
    EXPECT_NEAR(0.0f, PanelX(), 1e-3f);
    scroll->ResetPosition();
    EXPECT_NEAR(50.0f, panel->transform()->localPosition().y, 1e-3f);  // the first row's top at the window's
    EXPECT_NEAR(-50.0f, panel->clipOffset.y, 1e-3f);

    items[4]->gameObject()->SetActive(false);
    scroll->SetDragAmount(0.0f, 1.0f);
    EXPECT_NEAR(250.0f, panel->transform()->localPosition().y, 1e-3f) << "a hidden row is not content";

    scroll->ResetPosition();
    Touch(TouchPhase::Began, 0.0f, 0.0f);
    Touch(TouchPhase::Moved, 20.0f, 30.0f);
    Touch(TouchPhase::Moved, 40.0f, 60.0f);
    EXPECT_NEAR(0.0f, PanelX(), 1e-3f) << "a sideways part of the drag moves nothing";
    EXPECT_GT(panel->transform()->localPosition().y, 50.0f + 20.0f);
    Touch(TouchPhase::Ended, 40.0f, 60.0f);
    Input::ClearTouches();
    EXPECT_EQ(1, dragStarts);

    const float y = panel->transform()->localPosition().y;
    const float clip = panel->clipOffset.y;
    scroll->MoveAbsolute(panel->transform()->TransformVector({0.0f, 10.0f, 0.0f}));  // a world offset
    EXPECT_NEAR(y + 10.0f, panel->transform()->localPosition().y, 1e-3f);
    EXPECT_NEAR(clip - 10.0f, panel->clipOffset.y, 1e-3f);
}

TEST_F(UIScrollViewTest, CentreOnChildTellsWhichChildItCentresAndSpringsItToTheMiddle) {
    GameObject* grid = Child(panel->gameObject(), "Grid", {-200.0f, 0.0f, 0.0f});
    Items(grid, 0.0f);  // centres at -200 .. 200 in the panel
    auto* centre = grid->AddComponent<UICenterOnChild>();
    std::vector<std::string> centred;
    int arrived = 0;
    centre->onCenter = [&](GameObject* child) { centred.push_back(child->name); };
    centre->onFinished = [&] { ++arrived; };
    StepFrames(2);  // it starts, centres the middle child and takes over the scroll view's drag end
    EXPECT_EQ(std::vector<std::string>{"Item2"}, centred);
    EXPECT_EQ(1, arrived);

    Swipe(-30.0f, 3);  // released with the window's centre 10 px left of Item3's
    EXPECT_EQ((std::vector<std::string>{"Item2", "Item3"}), centred);
    EXPECT_EQ("Item3", centre->centeredObject()->name);
    StepFrames(300);
    EXPECT_EQ(2, arrived);
    const Vector3 item =
        panel->transform()->InverseTransformPoint(grid->transform()->Find("Item3")->position());
    EXPECT_NEAR(panel->finalClipRegion().x, item.x, 0.5f);

    // Off while a drag moves the list freely, on again once it rests: it centres then.
    centre->SetEnabled(false);
    Swipe(-30.0f, 2);
    StepFrames(300);
    EXPECT_EQ(2u, centred.size());
    centre->SetEnabled(true);
    ASSERT_EQ(3u, centred.size());
    StepFrames(300);
    const Vector3 now =
        panel->transform()->InverseTransformPoint(centre->centeredObject()->transform()->position());
    EXPECT_NEAR(panel->finalClipRegion().x, now.x, 0.5f);
}

// Lays its children out in one column, upwards.
class ColumnGrid : public UIGrid {
public:
    int calls = 0;
    void Reposition() override {
        ++calls;
        int i = 0;
        for (Transform* child : GetChildList()) {
            child->SetLocalPosition({0.0f, 10.0f * static_cast<float>(i++), 0.0f});
        }
    }
};

// Keeps the toolkit's child list and reposition flow and replaces only the placing: one row from
// the right, 10 units apart.
class RightToLeftGrid : public UIGrid {
public:
    std::vector<std::string> placed;

protected:
    void ResetPosition(const std::vector<Transform*>& children) override {
        placed.clear();
        float x = 0.0f;
        for (Transform* child : children) {
            placed.push_back(child->gameObject()->name);
            child->SetLocalPosition({x, 0.0f, 0.0f});
            x -= 10.0f;
        }
    }
};

class UIGridTest : public UIScene {};

TEST_F(UIGridTest, RepositionLaysOutTheShownChildrenInCellsByLine) {
    GameObject* holder = Child(root, "Grid");
    for (const char* name : {"e", "d", "hidden", "c", "b", "a"}) {
        Child(holder, name, {7.0f, 7.0f, 3.0f});
    }
    holder->transform()->Find("hidden")->gameObject()->SetActive(false);
    auto* grid = holder->AddComponent<UIGrid>();
    grid->cellWidth = 100.0f;
    grid->cellHeight = 50.0f;
    grid->maxPerLine = 2;
    grid->sorting = UIGrid::Sorting::Alphabetic;
    int repositions = 0;
    grid->onReposition = [&] { ++repositions; };
    StepFrames(1);
    EXPECT_EQ(1, repositions);

    struct Case {
        const char* name;
        float x, y;
    };
    for (const Case& c : {Case{"a", 0.0f, 0.0f}, Case{"b", 100.0f, 0.0f}, Case{"c", 0.0f, -50.0f},
                          Case{"d", 100.0f, -50.0f}, Case{"e", 0.0f, -100.0f}, Case{"hidden", 7.0f, 7.0f}}) {
        const Vector3 at = holder->transform()->Find(c.name)->localPosition();
        EXPECT_FLOAT_EQ(c.x, at.x) << c.name;
        EXPECT_FLOAT_EQ(c.y, at.y) << c.name;
        EXPECT_FLOAT_EQ(3.0f, at.z) << c.name;  // depth kept
    }

    grid->arrangement = UIGrid::Arrangement::Vertical;
    grid->repositionNow = true;
    StepFrames(1);
    EXPECT_EQ(2, repositions);
    EXPECT_FLOAT_EQ(-50.0f, holder->transform()->Find("b")->localPosition().y);
    EXPECT_FLOAT_EQ(100.0f, holder->transform()->Find("c")->localPosition().x);
    EXPECT_FALSE(grid->repositionNow);
}

TEST_F(UIGridTest, ASubclassLaysOutItsOwnWayAtStartAndWhenAskedAgain) {
    GameObject* holder = Child(root, "Grid");
    for (const char* name : {"a", "b", "c"}) {
        Child(holder, name);
    }
    auto* grid = holder->AddComponent<ColumnGrid>();
    StepFrames(1);
    EXPECT_EQ(1, grid->calls);
    EXPECT_FLOAT_EQ(20.0f, holder->transform()->Find("c")->localPosition().y);
    UIToolkit::SetRunning(false);
    grid->repositionNow = true;
    StepFrames(1);
    EXPECT_EQ(1, grid->calls);  // no layout while the toolkit is off
    UIToolkit::SetRunning(true);
    StepFrames(1);
    EXPECT_EQ(2, grid->calls);
    static_cast<UIGrid*>(grid)->Reposition();
    EXPECT_EQ(3, grid->calls);
}

TEST_F(UIGridTest, ASubclassMayReplaceOnlyTheLayoutStepAndGetsTheSortedShownChildren) {
    GameObject* holder = Child(root, "Grid");
    for (const char* name : {"b", "off", "c", "a"}) {
        Child(holder, name);
    }
    holder->transform()->Find("off")->gameObject()->SetActive(false);
    auto* grid = holder->AddComponent<RightToLeftGrid>();
    grid->sorting = UIGrid::Sorting::Alphabetic;
    int repositions = 0;
    grid->onReposition = [&] { ++repositions; };
    StepFrames(1);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), grid->placed);
    EXPECT_FLOAT_EQ(-20.0f, holder->transform()->Find("c")->localPosition().x);
    EXPECT_EQ(1, repositions);

    grid->sorting = UIGrid::Sorting::Horizontal;  // by x, ascending: c, b, a
    grid->repositionNow = true;
    StepFrames(1);
    EXPECT_EQ((std::vector<std::string>{"c", "b", "a"}), grid->placed);
    EXPECT_EQ(2, repositions);
}

}  // namespace
}  // namespace engine::uitest
