/*
 * Checks that a feedback report waits for the next frame and then leaves as one native call
 * carrying the text and the language index. Send only marks the report as pending, so the tests
 * run frames before they look at the recorded calls.
 */
#include "platform/FeedbackSender.h"

#include <memory>

#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/LocalMessageType.h"
#include "framework/RoutineSlots.h"
#include "persistence/LanguageDataModule.h"
#include "platform/PlatformFixture.h"

namespace game {
namespace {

class FeedbackSenderTest : public testing::PlatformFixture {
protected:
    // Routines stop first, so a report still waiting cannot run during the cleanup. The listener
    // is removed by its plain address while languages still owns the module.
    void TearDown() override {
        RoutineSlots::StopAllRoutines();
        if (languages) {
            Singleton<EventDispatcher>::GetInstance().RemoveListener(LocalMessageType::CC_REFRESH_LANGUAGE,
                                                                     languages.get());
            Singleton<DataModuleManager>::GetInstance().Remove("LanguageDataModule");
        }
        PlatformFixture::TearDown();
    }
    // Stays null in a test that registers no module, hence the check in TearDown.
    std::shared_ptr<LanguageDataModule> languages;
    static std::vector<engine::NativeSdk::Call> Sent() { return engine::NativeSdk::CallsOf("sendFeedback"); }
};

TEST_F(FeedbackSenderTest, TheReportGoesOutOnTheNextFrameInThePlayersLanguage) {
    languages = std::make_shared<LanguageDataModule>();
    Singleton<DataModuleManager>::GetInstance().RegisterModule(languages);
    languages->SetLanguageIndex(6);

    FeedbackSender::Send("the music stops");
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(FeedbackSender::IsPending());
    // The language is read when the report leaves, not when it was asked for.
    languages->SetLanguageIndex(9);
    // Index 6 was set at the request and 9 before this frame, so the call must carry "9".
    Frames(1);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].args, (std::vector<std::string>{"the music stops", "9"}));
    EXPECT_FALSE(FeedbackSender::IsPending());
    Frames(3);
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(FeedbackSenderTest, ALaterReportReplacesOneStillWaitingAndAnOffBridgeSendsNothing) {
    FeedbackSender::Send("first");
    FeedbackSender::Send("second");
    Frames(2);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].args, (std::vector<std::string>{"second", "0"}));  // no language module: English

    // With the bridge off the count stays at the one earlier call, yet the waiting report is still
    // used up.
    NativeUtils::Instance().m_enabled = false;
    FeedbackSender::Send("third");
    Frames(2);
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_FALSE(FeedbackSender::IsPending());
}

}  // namespace
}  // namespace game
