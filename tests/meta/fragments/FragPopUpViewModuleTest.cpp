#include "meta/fragments/FragPopUpViewModule.h"

#include <gtest/gtest.h>

#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "framework/DataModuleManager.h"
#include "framework/TemplateLinks.h"
#include "level/GameManagerState.h"
#include "level/WorldProgressStore.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "support/pages/StandInPage.h"
#include "ui/framework/CommonPagesFixture.h"

namespace uitest {
namespace {

using game::RoleFragCollectDataModule;

class FragPopUpViewModuleTest : public CommonPagesFixture {
protected:
    static constexpr const char* kView = "FragPopUpViewModule";

    void SetUp() override {
        CommonPagesFixture::SetUp();
        // A fresh store per test keeps recorded runs and fragment counts from leaking into the
        // next one.
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        game::PropUtil::ResetForTests();
        game::TemplateLinks::RegisterType();
        game::RegisterFragmentTemplateTypes();
        store = std::make_shared<RoleFragCollectDataModule>();
        game::Singleton<game::DataModuleManager>::GetInstance().RegisterModule(store);
        popup = std::make_shared<game::FragPopUpViewModule>();
        Register(popup);
        page = std::make_shared<game::StandInPage>("RoleFragCollectViewModule");
        sale = std::make_shared<game::StandInPage>("SpringSaleViewModule");
        Register(page);
        Register(sale);
        game::GameManagerState::WorldNum = 7;
    }
    void TearDown() override {
        // The dispatcher is a singleton that outlives the fixture, so the popup and the store are
        // taken off it while both objects still exist.
        auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
        events.RemoveListener(game::LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT, popup.get());
        for (auto id : {game::LocalMessageType::CC_LAST_MAX_ROLE_FRAG, game::LocalMessageType::CC_ON_RESULT_RESTART,
                        game::LocalMessageType::CC_ON_GAMEPLAY_START, game::LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE}) {
            events.RemoveListener(id, store.get());
        }
        for (const char* name : {kView, "RoleFragCollectViewModule", "SpringSaleViewModule"}) {
            views->Remove(name);
        }
        CommonPagesFixture::TearDown();
        game::GameManagerState::WorldNum = 1;
        game::PropUtil::ResetForTests();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    // The latest run of world 7 and the fragments gained since the store's shown count.
    void Run(int32_t percent, int32_t gained) {
        // RecordRun is given 6 for world 7, one less than the number held in WorldNum.
        game::WorldProgressStore::RecordRun(6, percent, false);
        // The gain is the difference between the two counts, so the base of 30 has no weight of
        // its own: with gained at 16 the store holds 46 against 30 shown.
        store->mShownFragCount = 30;
        store->SetRoleFragCount(30 + gained);
    }
    float Fill() const { return harness->Fill(PathOf(kView, "sprite_progress")); }
    // Joins the visible marks in rising order with single spaces, so one string comparison also
    // catches a mark that should be hidden.
    std::string Marks() const {
        std::string shown;
        for (const char* mark : {"40", "70", "100"}) {
            if (harness->IsShown(PathOf(kView, std::string("sprite_reach_") + mark))) {
                shown += shown.empty() ? mark : std::string(" ") + mark;
            }
        }
        return shown;
    }

    std::shared_ptr<RoleFragCollectDataModule> store;
    std::shared_ptr<game::FragPopUpViewModule> popup;
    std::shared_ptr<game::StandInPage> page;
    std::shared_ptr<game::StandInPage> sale;
};

TEST_F(FragPopUpViewModuleTest, TheBarFillsFromTheAwardsEarlierMilestonesToTheRunsOwn) {
    struct Case {
        int32_t percent;
        int32_t gained;
        float from;
        const char* marksAtStart;
        float to;
        const char* marksAtEnd;
    };
    // The milestones award 4, 6 and 10. A gain of 16 at 100 percent is 6 + 10, so only the 40 mark
    // was reached earlier and the bar starts at 0.4; a gain of 20 covers the three and starts it
    // empty. With no gain at 100 percent it also starts empty, and a run at 0 percent still ends
    // at 0.4.
    const Case cases[] = {
        {100, 10, 0.7f, "40 70", 1.0f, "40 70 100"}, {100, 16, 0.4f, "40", 1.0f, "40 70 100"},
        {100, 20, 0.0f, "", 1.0f, "40 70 100"},      {100, 0, 0.0f, "", 1.0f, "40 70 100"},
        {85, 6, 0.4f, "40", 0.7f, "40 70"},          {85, 10, 0.0f, "", 0.7f, "40 70"},
        {55, 4, 0.0f, "", 0.4f, "40"},               {0, 0, 0.0f, "", 0.4f, "40"},
    };
    for (const Case& c : cases) {
        Run(c.percent, c.gained);
        harness->Open(kView);
        EXPECT_NEAR(Fill(), c.from, 0.02f) << c.percent << " " << c.gained;  // one frame in
        EXPECT_EQ(Marks(), c.marksAtStart) << c.percent << " " << c.gained;
        harness->Seconds(2.2f);
        EXPECT_FLOAT_EQ(Fill(), c.to) << c.percent << " " << c.gained;
        EXPECT_EQ(Marks(), c.marksAtEnd) << c.percent << " " << c.gained;
        // Closing lets the next case open the popup afresh with its own run and gain.
        harness->Close(kView);
    }
}

TEST_F(FragPopUpViewModuleTest, TheTitleCountsTheLatestAwardAndTheButtonLeadsToTheRolePage) {
    harness->Open(kView);
    EXPECT_EQ(LabelText(kView, "label_title"), engine::Format(Text(310), 0));  // no award yet
    EXPECT_EQ(LabelText(kView, "sprite_btn/btn_text"), Text(262));
    TapOn(kView, "sprite_btn");
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_EQ(page->opens, 1);
    // The opener is stored with the request, since the role page picks the ball for its middle
    // differently when it comes from this popup.
    EXPECT_EQ(store->mOpenType, RoleFragCollectDataModule::EOpenType::FragPopupUI);

    game::WorldProgressStore::RecordRun(6, 100, false);
    RoleFragCollectDataModule::AwardLevelProgressFrags(7, 100);  // the first run at 100 %: 20
    // The tap above left the role page open, so it is closed before the second round.
    harness->Close("RoleFragCollectViewModule");
    harness->Open("SpringSaleViewModule");
    harness->Open(kView);
    EXPECT_EQ(LabelText(kView, "label_title"), engine::Format(Text(310), 20));
    // The count stays at the 1 from the earlier tap: with the sale open, closing the popup does
    // not lead on to the role page.
    harness->Close(kView);  // as the back key does, while the sale is open
    EXPECT_EQ(page->opens, 1);
}

}  // namespace
}  // namespace uitest
