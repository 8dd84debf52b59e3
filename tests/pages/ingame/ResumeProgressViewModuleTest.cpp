/*
 * Checks the resume dialog from the tap to the outcome message. A tap on resume first needs a
 * connection; then the dialog gives way to the processing page, SyncUserData is called, and
 * ResumeFinished ends the wait with a message. The tests replace SyncUserData and call
 * ResumeFinished themselves, so they can look at the pages between the two steps. Feedback and
 * language refresh are checked as paths apart from that request.
 */
#include "pages/ingame/ResumeProgressViewModule.h"

#include <gtest/gtest.h>

#include <vector>

#include "ReviveFixture.h"
#include "engine/device/NativeSdk.h"

namespace {

using Outcome = game::ResumeProgressViewModule::ResumeOutcome;

class ResumeProgressViewModuleTest : public uitest::ReviveFixture {
protected:
    // Native calls are recorded outside the fixture, so they are reset on both sides of a test:
    // the feedback test counts them and must see only its own.
    void SetUp() override {
        ReviveFixture::SetUp();
        engine::NativeSdk::ResetForTests();
    }
    void TearDown() override {
        engine::NativeSdk::ResetForTests();
        ReviveFixture::TearDown();
    }
    std::string DialogText() const { return Shown("DialogYesViewModule", "getfreeleabel"); }
};

TEST_F(ResumeProgressViewModuleTest, WithoutAConnectionTheDialogStaysAndNothingIsAsked) {
    game::RunExternals::NetworkReachable = [] { return false; };
    int32_t asked = 0;
    game::ResumeProgressViewModule::SyncUserData = [&](int32_t) { ++asked; };
    harness->Open(kResume);
    EXPECT_EQ(Shown(kResume, "Title"), Text(166));
    EXPECT_EQ(Shown(kResume, "ResumeProgress/ResumeProgressLabel"), Text(174));
    TapOn(kResume, "ResumeProgress");
    EXPECT_TRUE(views->IsViewOpen(kResume));
    EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));
    EXPECT_EQ(DialogText(), Text(46));
    EXPECT_EQ(Shown("DialogYesViewModule", "yesButton/yesLabel"), Text(58));
    // The message alone would not prove that the request was held back, hence the counter in the
    // replaced hook.
    EXPECT_EQ(asked, 0);
}

// Every request ends in an outcome; with no synchronisation service there is nothing to resume.
TEST_F(ResumeProgressViewModuleTest, ARequestEndsInItsOutcomeAndNeverInAnEndlessSpinner) {
    harness->Open(kResume);
    TapOn(kResume, "ResumeProgress");
    EXPECT_FALSE(views->IsViewOpen(kResume));
    EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));
    EXPECT_EQ(DialogText(), Text(169));

    std::vector<std::string> order;
    // The pages are noted from inside the request, since their state at that moment is what
    // matters: dialog already gone, processing page already up. A service answering at once would
    // otherwise find the wrong pages open.
    game::ResumeProgressViewModule::SyncUserData = [&](int32_t needResponse) {
        order.push_back(std::string(views->IsViewOpen(kResume) ? "dialog" : "no dialog") +
                        (views->IsViewOpen("ProcessingViewModule") ? ", busy " : ", idle ") +
                        std::to_string(needResponse));
    };
    harness->Open(kResume);
    TapOn(kResume, "ResumeProgress");
    // Comparing the whole list also proves that one tap makes one request, with the argument 1.
    EXPECT_EQ(order, std::vector<std::string>{"no dialog, busy 1"});
    // Stands in for the service's answer. Until this call the processing page stays up.
    game::ResumeProgressViewModule::ResumeFinished(Outcome::Restored);
    EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));
    EXPECT_EQ(DialogText(), Text(168));
    EXPECT_TRUE(Posted(game::LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER));
}

TEST_F(ResumeProgressViewModuleTest, FeedbackClosesAndOpensTheSecureFeedbackPageEvenOffline) {
    game::RunExternals::NetworkReachable = [] { return false; };
    harness->Open(kResume);
    TapOn(kResume, "Feedback");
    EXPECT_FALSE(views->IsViewOpen(kResume));
    const auto calls = engine::NativeSdk::CallsOf("openFeedback");
    // These two must stop the test on failure, because the lines after them index into the lists.
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 1u);
    EXPECT_EQ(calls[0].args[0], "https://" + game::ResumeProgressViewModule::feedbackHost + "/feedback/oskelt.html");

    harness->Open(kResume);
    TapOn(kResume, "All_close");
    EXPECT_FALSE(views->IsViewOpen(kResume));
}

TEST_F(ResumeProgressViewModuleTest, TheLanguageChangesTheOpenDialogAtOnceAndTheClosedOneNot) {
    events().Dispatch(game::EventMessage(game::LocalMessageType::CC_REFRESH_LANGUAGE));  // never opened
    harness->Open(kResume);
    // The label already holds the right text after opening, so it is spoiled first; only a real
    // refresh can bring Text(166) back.
    Object(kResume, "Title")->GetComponent<engine::UILabel>()->text = "stale";
    events().Dispatch(game::EventMessage(game::LocalMessageType::CC_REFRESH_LANGUAGE));
    EXPECT_EQ(Shown(kResume, "Title"), Text(166));
    harness->Close(kResume);
    // A refresh that arrives after closing must not bring the dialog back.
    events().Dispatch(game::EventMessage(game::LocalMessageType::CC_REFRESH_LANGUAGE));
    EXPECT_FALSE(views->IsViewOpen(kResume));
}

}  // namespace
