#include <functional>
#include <string>
#include <vector>

#include "HeadlessRunFixture.h"
#include "engine/ui/UIWidget.h"
#include "framework/ViewModuleManager.h"
#include "level/GameManagerState.h"
#include "level/UnlockDataModule.h"
#include "level/WorldProgressStore.h"
#include "level/objects/CrownBoxManager.h"
#include "run/RunExternals.h"

namespace startup_tests {
namespace {

using CrownType = game::CrownBoxManager::CrownType;

engine::Transform* FindBelow(engine::Transform* parent, const std::string& name) {
    for (int32_t i = 0; parent != nullptr && i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->gameObject()->name == name) {
            return child;
        }
        if (engine::Transform* found = FindBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Passes each crown place's deal on, noting it.
struct Recording {
    std::function<CrownType(int32_t&)> deal;
    std::vector<std::pair<int32_t, CrownType>>* dealt;
    CrownType operator()(int32_t& index) const {
        const CrownType slot = deal(index);
        dealt->emplace_back(index, slot);
        return slot;
    }
};

}  // namespace

// A crown level played out by the pilot as a player aiming for its crowns: over the ten crown
// places its sequence deals, three hold crowns and two boxes, and the crowns taken reach the HUD's
// counter, the result page's crown marks and the world's crowns in the store.
TEST_F(HeadlessRunTest, ACrownLevelDealsItsCrownsAndBoxesAndItsCrownsReachTheHudTheResultPageAndTheStore) {
    ASSERT_TRUE(InMenu());
    constexpr int32_t kLevel = 10;  // a crown level of the level table
    const int32_t storedBefore = game::WorldProgressStore::GetCrowns(kLevel - 1);
    // What each crown place built was dealt, in the order they were built.
    std::vector<std::pair<int32_t, CrownType>> dealt;
    game::UnlockDataModule::SetLockState(kLevel, game::UnlockDataModule::eLockState::UNLOCK);
    run->SetLevel(kLevel);
    run->SetPilotActive(true);
    run->ResetResult();
    // The run sets its hook as it starts: noted from the first frame that finds it.
    auto& hook = game::GameManagerState::NextCrownSlot;
    const HeadlessRun::Result result = run->Play([&](const HeadlessRun::Progress&) {
        if (hook && hook.target<Recording>() == nullptr) {
            hook = Recording{hook, &dealt};
        }
    });
    if (const Recording* recording = hook.target<Recording>()) {
        hook = recording->deal;
    }
    ASSERT_TRUE(result.handedOver);
    EXPECT_EQ(result.percent, 100);

    // The run's own hand-out starts at slot 0 once its first rows are built.
    size_t first = 0;
    for (size_t k = 0; k < dealt.size(); ++k) {
        if (dealt[k].first == 0) {
            first = k;
        }
    }
    // Each place the run meets takes the sequence's next slot, none twice; a run that meets all
    // ten shows the whole sequence. How many it meets depends on the segments it is dealt.
    int32_t crowns = 0;
    int32_t boxes = 0;
    int32_t empty = 0;
    int32_t met = 0;
    for (size_t k = first; k < dealt.size() && dealt[k].first < 10; ++k) {
        EXPECT_EQ(dealt[k].first, met) << "the crown place " << k - first << " of the run";
        ++met;
        crowns += dealt[k].second == CrownType::CROWN ? 1 : 0;
        boxes += dealt[k].second == CrownType::BOX ? 1 : 0;
        empty += dealt[k].second == CrownType::NOTHING ? 1 : 0;
    }
    EXPECT_GE(met, 5);
    EXPECT_LE(crowns, 3);
    EXPECT_LE(boxes, 2);
    if (met == 10) {
        EXPECT_EQ(crowns, 3);
        EXPECT_EQ(boxes, 2);
        EXPECT_EQ(empty, 5);
    }

    EXPECT_GT(result.crowns, 0);
    EXPECT_EQ(result.hudCrowns, std::to_string(result.crowns));
    EXPECT_EQ(game::WorldProgressStore::GetCrowns(kLevel - 1), std::max(storedBefore, std::min(result.crowns, 3)));

    // The first completion's page shows one crown mark a crown, three at most, once its tweens ran.
    run->SetPilotActive(false);
    run->StepUntil([] { return false; }, 120);
    auto& views = game::Singleton<game::ViewModuleManager>::GetInstance();
    ASSERT_TRUE(views.IsViewOpen("ResultDoubleRewardViewModule"));
    engine::GameObject* page = views.GetViewObject("ResultDoubleRewardViewModule");
    ASSERT_NE(page, nullptr);
    for (int32_t k = 1; k <= 3; ++k) {
        engine::Transform* front = FindBelow(page->transform(), "sprite_crown_front_" + std::to_string(k));
        ASSERT_NE(front, nullptr) << k;
        const auto* widget = front->gameObject()->GetComponent<engine::UIWidget>();
        ASSERT_NE(widget, nullptr) << k;
        EXPECT_FLOAT_EQ(widget->finalAlpha(), k <= result.crowns ? 1.0f : 0.0f) << "crown mark " << k;
    }
    LeaveResultPagesToMenu();
    EXPECT_TRUE(InMenu());
    run->SetLevel(1);
}

}  // namespace startup_tests
