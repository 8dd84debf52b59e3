/*
 * Drives the two-button dialog, the one-button notice and the tips page as a player would, and
 * checks their texts, layout, callbacks and open state. Dialogs are shown through UIHelper, the
 * tips page through the view manager, and buttons are pressed with the fixture's TapOn, which also
 * requires that the button is what a touch at that point reaches. Callbacks write labels into a
 * shared list, so a test sees which ran, how often and in what order. Notices show only after
 * OnHomePageOpened; until then they wait in a queue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/EventMessage.h"
#include "run/MenuViewOptions.h"
#include "ui/framework/CommonPagesFixture.h"
#include "framework/UIHelper.h"

namespace {

using game::UIHelper;
constexpr const char* kDialog = "DialogViewModule";
constexpr const char* kDialogYes = "DialogYesViewModule";
constexpr const char* kTips = "DialogAllScreenTipsViewModule";

class DialogViewModuleTest : public uitest::CommonPagesFixture {
protected:
    // Local to the parent object, not a screen position. The page must have an object at this
    // path, since the lookup's result is used directly.
    float Y(const char* view, const char* path) const {
        return Object(view, path)->transform()->localPosition().y;
    }
    // The test framework makes a new fixture object for each test, so the list starts empty, but
    // it is not cleared between the dialogs of one test.
    std::vector<std::string> calls;
};

TEST_F(DialogViewModuleTest, TheTwoButtonDialogShowsItsTextsAndYesRunsOnlyItsCallbackThenCloses) {
    // Of the last two arguments, the first turns the All_close object on (1) or off (0) and the
    // second picks the layout.
    UIHelper::ShowDialog(
        "Use a shield?", "Yes", "No", [&] { calls.push_back("yes"); }, [&] { calls.push_back("no"); }, 0, 0);
    ASSERT_TRUE(views->IsViewOpen(kDialog));
    EXPECT_TRUE(game::GameManager::isDialogShow);
    EXPECT_EQ(LabelText(kDialog, "getfreeleabel"), "Use a shield?");
    EXPECT_EQ(LabelText(kDialog, "yesButton/yesLabel"), "Yes");
    EXPECT_EQ(LabelText(kDialog, "noButton/noLabel"), "No");
    EXPECT_FALSE(Object(kDialog, "All_close")->activeSelf());
    TapOn(kDialog, "yesButton");
    EXPECT_EQ(calls, std::vector<std::string>{"yes"});
    EXPECT_FALSE(views->IsViewOpen(kDialog));
    EXPECT_FALSE(game::GameManager::isDialogShow);

    // The same page is shown a second time. The earlier "yes" is still in the list, so this press
    // may add only "no".
    UIHelper::ShowDialog(
        "Again?", "Yes", "No", [&] { calls.push_back("yes"); }, [&] { calls.push_back("no"); }, 0, 0);
    TapOn(kDialog, "noButton");
    EXPECT_EQ(calls, (std::vector<std::string>{"yes", "no"}));
    EXPECT_FALSE(views->IsViewOpen(kDialog));
}

TEST_F(DialogViewModuleTest, OnlyLayoutOneIsTall) {
    struct Case {
        int32_t layout;
        float buttonY;
        int32_t labelHeight, backgroundHeight;
    };
    // Layout 1 comes back after layout 0, so each has to set every value itself and not rely on
    // what the other left. 2 and -1 show that any value but 1 here gives the compact layout.
    for (const Case c : {Case{1, -220, 430, 600}, Case{0, -80, 130, 300}, Case{1, -220, 430, 600},
                         Case{2, -80, 130, 300}, Case{-1, -80, 130, 300}}) {
        // The dialog is not closed between passes, so from the second on it is laid out while
        // already open.
        UIHelper::ShowDialog("t", "y", "n", nullptr, nullptr, 0, c.layout);
        EXPECT_FLOAT_EQ(Y(kDialog, "yesButton"), c.buttonY) << c.layout;
        EXPECT_FLOAT_EQ(Y(kDialog, "noButton"), c.buttonY) << c.layout;
        EXPECT_FLOAT_EQ(Object(kDialog, "yesButton")->transform()->localPosition().x, 160.0f);
        EXPECT_FLOAT_EQ(Object(kDialog, "noButton")->transform()->localPosition().x, -160.0f);
        EXPECT_EQ(Part<engine::UILabel>(kDialog, "getfreeleabel")->height(), c.labelHeight) << c.layout;
        EXPECT_EQ(Part<engine::UISprite>(kDialog, "bg")->height(), c.backgroundHeight) << c.layout;
    }
    // The tall layout's buttons still take taps where they now stand.
    UIHelper::ShowDialog(
        "t", "y", "n", [&] { calls.push_back("yes"); }, nullptr, 0, 1);
    TapOn(kDialog, "yesButton");
    EXPECT_EQ(calls, std::vector<std::string>{"yes"});
}

TEST_F(DialogViewModuleTest, TheCloseAllObjectClosesWithoutAnyCallback) {
    UIHelper::ShowDialog(
        "t", "y", "n", [&] { calls.push_back("yes"); }, [&] { calls.push_back("no"); }, 1, 0);
    ASSERT_TRUE(Object(kDialog, "All_close")->activeSelf());
    TapOn(kDialog, "All_close");
    EXPECT_FALSE(views->IsViewOpen(kDialog));
    // An empty list proves that this way out runs neither the yes nor the no callback.
    EXPECT_TRUE(calls.empty());
    // A callback that fails is logged and the dialog still closes.
    UIHelper::ShowDialog(
        "t", "y", "n", [] { throw std::runtime_error("store gone"); }, nullptr, 1, 0);
    TapOn(kDialog, "yesButton");
    EXPECT_FALSE(views->IsViewOpen(kDialog));
    // Closed by name (the back key): no callback either; empty callbacks only close.
    UIHelper::ShowDialog("t", "y", "n", nullptr, nullptr, 1, 0);
    views->CloseView(kDialog);
    // The flag must drop on this path too, where no button press was involved.
    EXPECT_FALSE(game::GameManager::isDialogShow);
    UIHelper::ShowDialog("t", "y", "n", nullptr, nullptr, 1, 0);
    TapOn(kDialog, "noButton");
    EXPECT_FALSE(views->IsViewOpen(kDialog));
}

TEST_F(DialogViewModuleTest, ASecondShowBeforeAnyPressReplacesTextsAndCallbacks) {
    // Shown with All_close on, while the second call turns it off, so a setting left over from the
    // first would be noticed.
    UIHelper::ShowDialog(
        "first", "y1", "n1", [&] { calls.push_back("yes 1"); }, [&] { calls.push_back("no 1"); }, 1, 0);
    UIHelper::ShowDialog(
        "second", "y2", "n2", [&] { calls.push_back("yes 2"); }, nullptr, 0, 0);
    EXPECT_EQ(LabelText(kDialog, "getfreeleabel"), "second");
    EXPECT_FALSE(Object(kDialog, "All_close")->activeSelf());
    // Just "yes 2" may run: the callbacks of the replaced dialog are dropped, not queued behind
    // the new ones.
    TapOn(kDialog, "yesButton");
    EXPECT_EQ(calls, std::vector<std::string>{"yes 2"});
}

TEST_F(DialogViewModuleTest, AYesCallbackThatShowsTheDialogAgainKeepsTheNewDialogOpen) {
    // This callback opens the dialog again while the press on its yes button is still being
    // handled. The close that follows a press must notice this, or it would shut the new dialog at
    // once.
    UIHelper::ShowDialog(
        "Switch ball?", "Yes", "No",
        [&] {
            calls.push_back("yes 1");
            UIHelper::ShowDialog(
                "Sure?", "Really", "Back", [&] { calls.push_back("yes 2"); },
                [&] { calls.push_back("no 2"); }, 0, 0);
        },
        nullptr, 0, 0);
    TapOn(kDialog, "yesButton");
    ASSERT_TRUE(views->IsViewOpen(kDialog));
    EXPECT_TRUE(game::GameManager::isDialogShow);
    EXPECT_EQ(LabelText(kDialog, "getfreeleabel"), "Sure?");
    EXPECT_EQ(LabelText(kDialog, "yesButton/yesLabel"), "Really");
    // The second press has to reach the callback given by the nested call and then close the page
    // as usual.
    TapOn(kDialog, "yesButton");
    EXPECT_EQ(calls, (std::vector<std::string>{"yes 1", "yes 2"}));
    EXPECT_FALSE(views->IsViewOpen(kDialog));
}

// Listens for the close event and keeps the view names it carries, in order of arrival.
class ClosedViews : public game::IEventHandler {
public:
    void HandleEvent(const game::EventMessage& message) override {
        names.push_back(message.PayloadAs<std::string>());
    }
    std::vector<std::string> names;
};

TEST_F(DialogViewModuleTest, NoticesBeforeTheHomePageWaitAndFollowOneAnotherOnceItOpens) {
    ClosedViews closed;
    auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
    events.AddListener(game::LocalMessageType::CC_CLOSE_VIEW, &closed);
    // Opened by name before the home page, the dialog closes itself at once.
    views->OpenView(kDialogYes);
    EXPECT_FALSE(views->IsViewOpen(kDialogYes));
    // Exactly one close event, with the view's name as its payload.
    EXPECT_EQ(closed.names, std::vector<std::string>{kDialogYes});

    UIHelper::ShowDialogYes(
        "No data to restore", "OK", [&] { calls.push_back("first"); }, 0);
    UIHelper::ShowDialogYes(
        "Rules", "Got it", [&] { calls.push_back("second"); }, 1);
    EXPECT_FALSE(views->IsViewOpen(kDialogYes));
    // Two and not three: the earlier opening by name left nothing in the queue.
    EXPECT_EQ(game::DialogYesViewModule::WaitingCount(), 2u);

    // Releases the queue from its front. One notice shows at a time, so "Rules" waits until the
    // first is answered.
    game::DialogYesViewModule::OnHomePageOpened();
    ASSERT_TRUE(views->IsViewOpen(kDialogYes));
    EXPECT_EQ(LabelText(kDialogYes, "getfreeleabel"), "No data to restore");
    EXPECT_EQ(LabelText(kDialogYes, "yesButton/yesLabel"), "OK");
    // One press does three things: it runs the first callback, closes that notice and brings up
    // the next, which is why the page is found open right after.
    TapOn(kDialogYes, "yesButton");
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    ASSERT_TRUE(views->IsViewOpen(kDialogYes));  // the next notice follows
    EXPECT_EQ(LabelText(kDialogYes, "getfreeleabel"), "Rules");
    // The second notice asked for layout 1, so the page must be laid out anew between notices; the
    // compact layout has this button at -67.
    EXPECT_FLOAT_EQ(Y(kDialogYes, "yesButton"), -280.0f);
    TapOn(kDialogYes, "yesButton");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(views->IsViewOpen(kDialogYes));
    EXPECT_EQ(game::DialogYesViewModule::WaitingCount(), 0u);
    // The dispatcher was given the address of a local object, so the listener has to come off
    // before that object goes out of scope.
    events.RemoveListener(game::LocalMessageType::CC_CLOSE_VIEW, &closed);
}

TEST_F(DialogViewModuleTest, TheOneButtonDialogsCompactLayoutCentresTheTextAgainAfterATallOne) {
    game::DialogYesViewModule::OnHomePageOpened();
    // Taken from the pool object because the page has not been opened yet. The pointer stays good
    // for both shows below, as they reuse this one object.
    auto* content = PoolPart<engine::UILabel>(pool->m_dialogYes.Get(), "getfreeleabel");
    // A place that neither layout sets by itself, so the checks below can tell a label that was
    // moved from one that was left alone.
    content->transform()->SetLocalPosition({-250.0f, 200.0f, 0.0f});
    UIHelper::ShowDialogYes("long rules", "OK", nullptr, 1);
    EXPECT_EQ(content->pivot, engine::UIPivot::TopLeft);
    EXPECT_EQ(content->height(), 500);
    EXPECT_EQ(Part<engine::UISprite>(kDialogYes, "bg")->height(), 750);
    // The tall layout keeps the text's box where it stood; only the point it hangs from moves.
    EXPECT_FLOAT_EQ(content->transform()->localPosition().x + content->localCenter().x, -250.0f);
    // The position is the point the label hangs from, and localCenter leads from there to the
    // middle of its box. Hung from the top with a height of 500, the middle lies 250 lower, so y
    // has to be 450 for the sum to stay 200.
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y + content->localCenter().y, 200.0f);
    // Shown over the tall layout without a close, so pivot, heights and positions must all be set
    // back.
    UIHelper::ShowDialogYes(
        "short", "OK", [&] { calls.push_back("ok"); }, 0);
    EXPECT_EQ(content->pivot, engine::UIPivot::Center);
    EXPECT_EQ(content->height(), 145);
    EXPECT_EQ(Part<engine::UISprite>(kDialogYes, "bg")->height(), 290);
    EXPECT_FLOAT_EQ(content->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 57.0f);
    EXPECT_FLOAT_EQ(Y(kDialogYes, "yesButton"), -67.0f);
    TapOn(kDialogYes, "yesButton");
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_FALSE(views->IsViewOpen(kDialogYes));
}

// Where a player reads a dialog's text: above its buttons and their captions in either layout,
// whichever came before (the tall one-button layout hangs its text from the top left).
TEST_F(DialogViewModuleTest, ADialogsTextStandsAboveItsButtonsInEitherLayout) {
    game::DialogYesViewModule::OnHomePageOpened();
    // Takes the lowest of the corners, so it does not depend on their order. World coordinates let
    // widgets under different parents be compared.
    const auto bottom = [](const engine::UIWidget& widget) {
        float y = widget.worldCorners()[0].y;
        for (const engine::Vector3& corner : widget.worldCorners()) {
            y = std::min(y, corner.y);
        }
        return y;
    };
    // The counterpart for the upper edge, taken as the highest corner.
    const auto top = [](const engine::UIWidget& widget) {
        float y = widget.worldCorners()[0].y;
        for (const engine::Vector3& corner : widget.worldCorners()) {
            y = std::max(y, corner.y);
        }
        return y;
    };
    const struct {
        const char* view;
        std::vector<const char*> buttons;  // each with its caption below it
    } dialogs[] = {{kDialog, {"yesButton", "yesButton/yesLabel", "noButton", "noButton/noLabel"}},
                   {kDialogYes, {"yesButton", "yesButton/yesLabel"}}};
    for (const auto& dialog : dialogs) {
        // Covers the changes from tall to compact, compact to tall and tall to tall, as a leftover
        // from the previous layout would show only in some of them.
        for (const int32_t layout : {1, 0, 1, 1, 0}) {
            SCOPED_TRACE(std::string(dialog.view) + " layout " + std::to_string(layout));
            const std::string text(200, 'x');
            // Compares pointers, not characters. This works because the table's entries were
            // filled from these same constants.
            if (dialog.view == kDialog) {
                UIHelper::ShowDialog(text, "Yes", "No", nullptr, nullptr, 0, layout);
            } else {
                UIHelper::ShowDialogYes(text, "OK", nullptr, layout);
            }
            // Runs 6 frames of 1/60 second, so the layout is measured after the page has been
            // updated.
            Seconds(0.1f);
            ASSERT_TRUE(harness->IsShown(PathOf(dialog.view, "getfreeleabel")));
            const float textBottom = bottom(*Part<engine::UILabel>(dialog.view, "getfreeleabel"));
            for (const char* piece : dialog.buttons) {
                // Touching edges pass. Captions are measured apart from their buttons because a
                // caption's box need not lie within its button.
                EXPECT_GE(textBottom, top(*Part<engine::UIWidget>(dialog.view, piece))) << piece;
            }
        }
    }
}

TEST_F(DialogViewModuleTest, TheTipsPageIsANewInstanceEachOpeningAndPlacesItsSpriteByHowHomeWasEntered) {
    const auto page = engine::Resources::Load<engine::GameObjectTemplate>(
        game::DialogAllScreenTipsViewModule::kTemplatePath);
    ASSERT_NE(page, nullptr);
    float templateY = 0.0f;
    // Looks at the root's direct children only and remembers the sprite's designed height, so the
    // test follows the template if that is moved.
    for (const engine::TemplateNode& child : page->root().children) {
        if (child.name == "Leaderboard") {
            templateY = child.position[1];
        }
    }
    int32_t selectType = static_cast<int32_t>(game::SelectType::ListIn);
    // Captures the variable by reference, so assigning selectType below changes what the next
    // opening is told.
    game::DialogAllScreenTipsViewModule::GetSelectType = [&] { return selectType; };
    views->OpenView(kTips);
    engine::GameObject* first = views->GetViewObject(kTips);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LabelText(kTips, "Label_Tips"), Text(233));
    EXPECT_EQ(LabelText(kTips, "Button_OK/Label_ok"), Text(30));
    EXPECT_FLOAT_EQ(Y(kTips, "Leaderboard"), -80.0f);
    // A plain pointer could not be tested after the object is gone; this reference turns false
    // once it is destroyed.
    engine::Ref<engine::GameObject> firstRef(first);
    TapOn(kTips, "Button_OK");
    EXPECT_FALSE(views->IsViewOpen(kTips));
    EXPECT_FALSE(firstRef);  // destroyed with the close

    selectType = static_cast<int32_t>(game::SelectType::LevelSetIn);
    views->OpenView(kTips);
    EXPECT_NE(views->GetViewObject(kTips), nullptr);
    // The first opening had moved the sprite to -80. Finding the template's height here shows that
    // the move did not carry over to the new instance.
    EXPECT_FLOAT_EQ(Y(kTips, "Leaderboard"), templateY);  // where the template has it
    selectType = static_cast<int32_t>(game::SelectType::DefaultIn);
    // Opened again with no close in between; the sprite must still follow the new value.
    views->OpenView(kTips);
    EXPECT_FLOAT_EQ(Y(kTips, "Leaderboard"), -188.0f);
}

TEST_F(DialogViewModuleTest, TheTipsPageTakesTheNewLanguageWhileItIsOpen) {
    views->OpenView(kTips);
    // SetText does nothing if the language manager offers no way to set a text, so the checks
    // below compare with Text(id) and not with these words.
    SetText(233, "new tips");
    SetText(30, "new ok");
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_REFRESH_LANGUAGE, 1));
    // Read straight after the dispatch with no frame in between, so the labels must change within
    // the event itself.
    EXPECT_EQ(LabelText(kTips, "Label_Tips"), Text(233));
    EXPECT_EQ(LabelText(kTips, "Button_OK/Label_ok"), Text(30));
    views->CloseView(kTips);
    engine::Engine::Step(1.0f / 60.0f);
    // Closed, the page has no instance to refresh.
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_REFRESH_LANGUAGE, 2));
    // The second event must neither fail on the missing page nor bring it back.
    EXPECT_EQ(views->GetViewObject(kTips), nullptr);
}

}  // namespace
