#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "ui/framework/CommonPagesFixture.h"

namespace {

class CommonPagesTest : public uitest::CommonPagesFixture {};

// A page whose object is destroyed while it is open shows nothing: it answers closed and is not
// among the open pages; a page made from its template shows again when opened again.
TEST_F(CommonPagesTest, APageWhoseObjectIsDestroyedWhileOpenAnswersClosedUntilOpenedAgain) {
    struct Case {
        const char* view;
        bool atOnce;    // destroyed at once, else at the end of the frame
        bool madeAnew;  // from its template, else the scene's one object
    };
    for (const Case& c : {Case{"ToastViewModule", true, true}, Case{"ToastViewModule", false, true},
                          Case{"DialogAllScreenTipsViewModule", false, true},
                          Case{"PromptViewModule", false, false}, Case{"ProcessingViewModule", true, false}}) {
        SCOPED_TRACE(std::string(c.view) + (c.atOnce ? " at once" : " at the frame's end"));
        views->OpenView(c.view);
        harness->Step();
        engine::GameObject* page = views->GetViewObject(c.view);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(harness->IsOpen(c.view));
        const std::string shown = PathOf(c.view, "");
        ASSERT_NE(harness->Find(shown), nullptr);
        if (c.atOnce) {
            engine::DestroyImmediate(page);
        } else {
            engine::Destroy(page);
            EXPECT_FALSE(views->IsViewOpen(c.view));  // gone at the frame's end already counts
            harness->Step();
        }
        EXPECT_FALSE(views->IsViewOpen(c.view));
        EXPECT_FALSE(harness->IsOpen(c.view));
        EXPECT_EQ(harness->Find(shown), nullptr);
        if (!c.madeAnew) {
            continue;
        }
        views->OpenView(c.view);
        harness->Step();
        EXPECT_TRUE(views->IsViewOpen(c.view));
        ASSERT_NE(views->GetViewObject(c.view), nullptr);
        EXPECT_TRUE(views->GetViewObject(c.view)->activeInHierarchy());
        views->CloseView(c.view);
        harness->Step();
    }
}

}  // namespace
