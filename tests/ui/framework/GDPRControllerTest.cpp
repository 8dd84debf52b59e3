/*
 * Runs the consent routine of the menu's loading and checks that each answer is stored, reaches
 * the ad mediation as expected and makes the popup go away. Time is simulated: the harness moves
 * it on by seconds, so the delay and the hide clip pass without real waiting. Preferences,
 * mediation, engine and routine slots are global, so the fixture resets them around the test.
 */
#include "ui/framework/GDPRController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/device/AdMediation.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "framework/RoutineSlots.h"
#include "framework/TemplateLinks.h"
#include "persistence/SafePrefs.h"
#include "platform/ADUtils.h"
#include "run/MenuLoadingSequence.h"
#include "support/pages/PageHarness.h"

namespace {

// The consent popup as the menu's loading shows it: 2 s after the load, under the UI root.
class GDPRControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        engine::Engine::Reset();
        engine::AdMediation::ResetForTests();
        game::TemplateLinks::RegisterType();
        game::GDPRController::RegisterType();
        harness = std::make_unique<game::pages::PageHarness>();
        harness->root()->SetName("UI Root");  // as the scene names it
    }
    void TearDown() override {
        // Stopped while the harness still exists, because the consent routine puts its popup under
        // the harness's root.
        game::RoutineSlots::StopAllRoutines();
        harness.reset();
        engine::AdMediation::ResetForTests();
        engine::Engine::Reset();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    std::unique_ptr<game::pages::PageHarness> harness;
};

TEST_F(GDPRControllerTest, EachAnswerIsStoredAndHidesThePopup) {
    for (const bool agreed : {true, false}) {
        // The second round has to start without an answer; the 1 stored by agreeing would
        // otherwise still be there when refusing is tried.
        game::SafePrefs::DeleteKey(game::ADUtils::kConsentKey);
        engine::AdMediation::ResetForTests();
        game::RoutineSlots::StartRoutine(game::RoutinePurpose::WAIT_FOR_SHOW_GDPR,
                                         game::MenuLoadingSequence::ConsentPopupRoutine());
        harness->Seconds(1.9f);
        EXPECT_EQ(harness->Find("GDPRPopUp"), nullptr) << "shown 2 s after the load";
        harness->Seconds(0.2f);
        engine::GameObject* popup = harness->Find("GDPRPopUp");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->transform()->parent(), harness->root()->transform());
        EXPECT_EQ(popup->GetComponent<engine::Animation>()->PlayCount("GDPRPopUpShow"), 1);
        // The Ref turns empty when the object is destroyed. The plain pointer would dangle after
        // the hide clip and could not be asked.
        const engine::Ref<engine::GameObject> alive(popup);
        harness->Tap(agreed ? "GDPRPopUp/btn_agree" : "GDPRPopUp/btn_refuse");
        // The default of -1 tells a stored refusal, which is 0, from no stored answer.
        EXPECT_EQ(game::SafePrefs::GetInt(game::ADUtils::kConsentKey, -1), agreed ? 1 : 0);
        // Refusing leaves the mediation's consent unset, which is not the same as false.
        EXPECT_EQ(engine::AdMediation::consent(), agreed ? std::optional<bool>(true) : std::nullopt);
        EXPECT_TRUE(popup->GetComponent<engine::Animation>()->IsPlaying("GDPRPopUpHide"));
        harness->Seconds(0.4f);
        EXPECT_FALSE(alive) << "gone once its hide clip ends";
        EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_SHOW_GDPR));
    }
}

}  // namespace
