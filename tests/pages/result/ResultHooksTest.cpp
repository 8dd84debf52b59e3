#include "ResultPagesFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/LocalMessageType.h"
#include "framework/ResourceCache.h"
#include "meta/rewards/ReceiveUnlockLevelFragViewModule.h"
#include "pages/ingame/ArchivePointResurrectionViewModule.h"
#include "pages/ingame/InSituResurrectionViewModule.h"
#include "pages/ingame/PurchaseSuperHeartViewModule.h"
#include "pages/result/ResultNormalViewModule.h"
#include "run/BackKey.h"
#include "ui/framework/PageBase.h"

namespace resulttest {
namespace {

using game::PageBase;

class ResultHooksTest : public ResultPagesFixture {
protected:
    static void SetUpRun() { Post(static_cast<int32_t>(game::LocalMessageType::CC_ENTER_LEVEL)); }
    // The objects waiting out of play for a page to take them.
    static int32_t Waiting() {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            if (root->name == "PreparedPages") {
                return root->transform()->childCount();
            }
        }
        return 0;
    }
};

// Every run's set-up tops the ready pages (the fragment popup among them), background and cards up
// to what one run's end takes, however many runs came before and whichever page their ends opened.
TEST_F(ResultHooksTest, EachRunSetUpMakesTheFirstPagesReadyWithoutPilingThemUp) {
    using game::ResultNormalViewModule;
    const char* pages[] = {game::ResultDataModule::kBackgroundTemplate,
                           game::ResultDoubleRewardViewModule::kTemplate,
                           game::ArchivePointResurrectionViewModule::kTemplate,
                           game::InSituResurrectionViewModule::kTemplate,
                           game::PurchaseSuperHeartViewModule::kTemplate,
                           game::ReceiveUnlockLevelFragViewModule::kTemplate};
    for (int32_t run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        SetUpRun();
        for (const char* page : pages) {
            EXPECT_EQ(PageBase::PreparedCount(page), 1) << page;
        }
        EXPECT_EQ(PageBase::PreparedCount(ResultNormalViewModule::kItemTemplate),
                  ResultNormalViewModule::kUsualCards);
        EXPECT_EQ(Waiting(), 6 + ResultNormalViewModule::kUsualCards);
        // The run's end: a first completion's double reward page, then the normal result page.
        const char* view = run == 0 ? "ResultDoubleRewardViewModule" : "ResultNormalViewModule";
        EndRun(run == 0 ? 100 : 40);
        harness->Open(view);
        harness->Seconds(0.5f);
        EXPECT_TRUE(harness->IsOpen(view));
        EXPECT_EQ(PageBase::PreparedCount(game::ResultDataModule::kBackgroundTemplate), 0);
        ASSERT_TRUE(data->m_background);
        EXPECT_EQ(data->m_background->transform()->parent(), harness->root()->transform());
        harness->Close(view);
        harness->Step(2);
    }
    EXPECT_LT(PageBase::PreparedCount(ResultNormalViewModule::kItemTemplate),
              ResultNormalViewModule::kUsualCards);
    EXPECT_LT(PageBase::PreparedCount(game::ResultDoubleRewardViewModule::kTemplate), 2);
}

// The pictures the list's cards may show stay loaded from a set-up on, when what nothing holds is freed.
TEST_F(ResultHooksTest, ARunSetUpKeepsTheCardPicturesLoaded) {
    const std::vector<std::string> pictures = {game::ResultNormalViewModule::kNewLevelIcon, data->m_boxIcon,
                                               data->m_boxOpenIcon, data->m_fragIcon, data->m_towerIcon};
    const auto loadedAfterFreeing = [&pictures] {
        std::vector<std::weak_ptr<engine::Texture2D>> loaded;
        for (const std::string& path : pictures) {
            loaded.push_back(engine::Resources::Load<engine::Texture2D>(path));
            EXPECT_FALSE(loaded.back().expired()) << path;
        }
        game::ResourceCache::ReleaseUnused();
        int32_t kept = 0;
        for (const auto& picture : loaded) {
            kept += picture.expired() ? 0 : 1;
        }
        return kept;
    };
    EXPECT_EQ(loadedAfterFreeing(), 0);
    SetUpRun();
    EXPECT_EQ(loadedAfterFreeing(), static_cast<int32_t>(pictures.size()));
}

// The back key after a run's end tells the result pages it leaves the run (event 63) while the
// result data counts one of them open, the continue countdown page among them.
TEST_F(ResultHooksTest, TheBackKeyTellsAnOpenResultPageThatTheRunIsLeft) {
    EventLog leaving;
    Events().AddListener(63, &leaving);
    EndRun(40);
    game::BackKey::Apply();
    EXPECT_EQ(leaving.Count(63), 0);  // no result page open
    for (const char* page : {"ResultNormalViewModule", "ResultCountDownViewModule"}) {
        SCOPED_TRACE(page);
        harness->Open(page);
        game::BackKey::Apply();
        EXPECT_EQ(leaving.Count(63), 1);
        harness->Close(page);
        leaving.ids.clear();
    }
    Events().RemoveListener(63, &leaving);
}

}  // namespace
}  // namespace resulttest
