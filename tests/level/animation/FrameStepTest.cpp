#include <gtest/gtest.h>

#include <stdexcept>

#include "AnimationFixture.h"
#include "engine/scene/Animation.h"

namespace game {
namespace {

using AT = TileAnimType;
using R = AnimRoutine;
using IntTrio = mathutils::IntTrio;

class FrameStepTest : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        RecordAll();
    }

    std::vector<AT> SteppedTypes() const {
        std::vector<AT> types;
        for (const RoutineCall& call : calls) {
            types.push_back(call.type);
        }
        return types;
    }
};

// Removals asked for during a row's step are marked on their entries, so an entry that moves
// while the row is stepped still takes its own removal along.
TEST_F(FrameStepTest, RemovalsMarkedDuringTheStepRemoveTheirOwnEntries) {
    Queued(IntTrio(0, 0, 0), AT::Riser);
    Queued(IntTrio(0, 0, 1), AT::Tower);
    Queued(IntTrio(0, 0, 2), AT::Tree);
    OnRoutine(R::AnimateTower, [](int32_t row, int32_t entry, Tile&) {
        TileAnimator::QueueRemoval(row, entry);
        TileAnimator::Alter(IntTrio(0, 0, 0), AT::Building);  // Riser leaves the front: indexes shift
    });
    TileAnimator::UpdateAnimation();
    EXPECT_EQ(RowTypes(0), (std::vector<AT>{AT::Tree, AT::Building}));
    EXPECT_EQ(TileAnimator::pendingRemovals, 0);
}

// A mark on another row's entry is carried out after that row's own step.
TEST_F(FrameStepTest, EntriesMarkedInOtherRowsLeaveAfterTheirOwnRow) {
    Queued(IntTrio(0, 0, 0), AT::Riser);
    Queued(IntTrio(0, 1, 0), AT::Tower);
    Queued(IntTrio(0, 2, 0), AT::Tree);
    OnRoutine(R::AnimateTower, [](int32_t, int32_t, Tile&) {
        TileAnimator::QueueRemoval(0, 0);
        TileAnimator::QueueRemoval(2, 0);
    });
    TileAnimator::UpdateAnimation();
    EXPECT_EQ(RowTypes(0), std::vector<AT>{AT::Riser});
    EXPECT_TRUE(TileAnimator::GetRow(2).IsEmpty());
    EXPECT_EQ(TileAnimator::pendingRemovals, 1);
    actions.clear();
    TileAnimator::UpdateAnimation();
    EXPECT_TRUE(TileAnimator::GetRow(0).IsEmpty());
    EXPECT_EQ(TileAnimator::pendingRemovals, 0);
}

TEST_F(FrameStepTest, EntriesThatEndTogetherAreRemovedAfterTheRow) {
    Queued(IntTrio(0, 0, 0), AT::Riser);
    Queued(IntTrio(0, 0, 1), AT::Tower);
    Queued(IntTrio(0, 0, 2), AT::Tree);
    Queued(IntTrio(0, 0, 3), AT::RiserSlider);
    auto end = [](int32_t row, int32_t entry, Tile&) {
        TileAnimator::QueueRemoval(row, entry);
        EXPECT_EQ(TileAnimator::GetRow(row).GetEntryCount(), 4);  // nothing leaves during the walk
    };
    OnRoutine(R::AnimateRiser, end);
    OnRoutine(R::AnimateTree, end);
    TileAnimator::UpdateAnimation();
    // The slider's riser ended too: it stays as a Slider entry.
    EXPECT_EQ(RowTypes(0), (std::vector<AT>{AT::Tower, AT::Slider}));
    calls.clear();
    actions.clear();
    TileAnimator::UpdateAnimation();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].routine, R::StepSlider);
    EXPECT_EQ(calls[1].type, AT::Slider);
}

TEST_F(FrameStepTest, InvalidTilesLeaveTheLoopWithTheirReason) {
    Queued(IntTrio(0, 0, 0), AT::Riser)->ResetTile();  // not in use; its entry went with the reset
    TileAnimator::Add(IntTrio(0, 0, 0), AT::Riser);    // queued again for a tile not in use
    TileAnimator::Add(IntTrio(0, 0, 1), AT::Tower);    // no tile at all
    Queued(IntTrio(0, 0, 2), AT::Tree);
    TileAnimator::UpdateAnimation();
    EXPECT_EQ(RowTypes(0), (std::vector<AT>{AT::Tree}));
    EXPECT_TRUE(
        log.Contains("TLAN: Attempt to animate invalid Tile index 0, 0, 0. Removing tile from animation loop "
                     "(InUse: False)"));
    EXPECT_TRUE(
        log.Contains("TLAN: Attempt to animate invalid Tile index 0, 0, 1. Removing tile from animation loop "
                     "(NULL)"));
    EXPECT_EQ(SteppedTypes(), (std::vector<AT>{AT::Tree}));
}

TEST_F(FrameStepTest, HiddenTilesKeepTheirEntryWithoutBeingStepped) {
    Tile* tile = Queued(IntTrio(0, 0, 0), AT::Riser);
    tile->IsHidden = true;
    TileAnimator::UpdateAnimation();
    EXPECT_TRUE(calls.empty());
    tile->IsHidden = false;
    TileAnimator::UpdateAnimation();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(FrameStepTest, AlteringDuringTheStepMovesTheEntryBehindTheOthers) {
    Queued(IntTrio(0, 0, 0), AT::Riser);
    Queued(IntTrio(0, 0, 1), AT::Tower);
    Queued(IntTrio(0, 0, 2), AT::Tree);
    Queued(IntTrio(0, 0, 3), AT::Pyramid);
    // Altering the entry being stepped: the one after it is skipped this frame, the altered one
    // is stepped again at the end.
    OnRoutine(R::AnimateTower,
              [](int32_t, int32_t, Tile&) { TileAnimator::Alter(IntTrio(0, 0, 1), AT::Building); });
    TileAnimator::UpdateAnimation();
    EXPECT_EQ(SteppedTypes(), (std::vector<AT>{AT::Riser, AT::Tower, AT::Pyramid, AT::Building}));

    // Altering one behind: every entry is stepped once.
    calls.clear();
    actions.clear();
    OnRoutine(R::AnimateRiser,
              [](int32_t, int32_t, Tile&) { TileAnimator::Alter(IntTrio(0, 0, 3), AT::Tesla); });
    TileAnimator::UpdateAnimation();
    EXPECT_EQ(SteppedTypes(), (std::vector<AT>{AT::Riser, AT::Tree, AT::Building, AT::Tesla}));
}

TEST_F(FrameStepTest, RowsGainingEntriesDuringTheStep) {
    Queued(IntTrio(0, 0, 0), AT::Riser);
    Queued(IntTrio(0, 1, 0), AT::Tower);
    Queued(IntTrio(0, 2, 0), AT::Tree);
    TileAnimator::TryRemove(IntTrio(0, 0, 0));  // row 0 is now empty and first in line for reuse
    Cell ahead;
    ahead.index = IntTrio(0, 5, 0);
    Make(ahead);
    Cell behind;
    behind.index = IntTrio(0, 6, 0);
    Make(behind);
    OnRoutine(R::AnimateTower, [](int32_t, int32_t, Tile&) {
        TileAnimator::Add(IntTrio(0, 5, 0), AT::Pyramid);  // re-keys row 0: before the walk, so next frame
    });
    OnRoutine(R::AnimateTree, [](int32_t, int32_t, Tile&) {
        TileAnimator::Add(IntTrio(0, 6, 0), AT::Tesla);  // a new row after the walk: this frame
    });
    TileAnimator::UpdateAnimation();
    EXPECT_EQ(SteppedTypes(), (std::vector<AT>{AT::Tower, AT::Tree, AT::Tesla}));
    EXPECT_EQ(TileAnimator::GetRow(0).Row, 5);
}

TEST_F(FrameStepTest, EveryRowEndsItsFrame) {
    Queued(IntTrio(0, 3, 0), AT::Riser);
    OnRoutine(R::AnimateRiser, [](int32_t row, int32_t entry, Tile&) {
        AnimatedRow& r = TileAnimator::GetRow(row);
        float first = r.GetDistance();
        TileAnimator::BallPos.y += 1.0f;
        EXPECT_EQ(r.GetDistance(), first);  // one distance per row and frame
        r.playedThisFrame = true;
        TileAnimator::QueueRemoval(row, entry);
    });
    TileAnimator::UpdateAnimation();
    const AnimatedRow& row = TileAnimator::GetRow(0);
    EXPECT_TRUE(row.IsEmpty());
    EXPECT_FALSE(row.distanceCache.has_value());
    EXPECT_FALSE(row.playedThisFrame);
}

TEST_F(FrameStepTest, TheInSituRestoreFlagLastsOneStep) {
    TileExternals::restoreAnimInSitu = true;
    bool seen = false;
    Queued(IntTrio(0, 0, 0), AT::Riser);
    OnRoutine(R::AnimateRiser, [&seen](int32_t, int32_t, Tile&) { seen = TileExternals::restoreAnimInSitu; });
    TileAnimator::UpdateAnimation();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(TileExternals::restoreAnimInSitu);
    TileAnimator::UpdateAnimation();
    EXPECT_FALSE(seen);
}

TEST_F(FrameStepTest, AFailingRoutineIsReportedAndTheStepGoesOn) {
    Queued(IntTrio(0, 0, 0), AT::Riser);
    Queued(IntTrio(0, 0, 1), AT::Tower);
    OnRoutine(R::AnimateRiser,
              [](int32_t, int32_t, Tile&) { throw std::runtime_error("Riser==>rise==>3==>0, 0, 0==>boom"); });
    TileAnimator::UpdateAnimation();
    EXPECT_EQ(SteppedTypes(), (std::vector<AT>{AT::Riser, AT::Tower}));
    EXPECT_TRUE(log.Contains("Riser==>rise==>3==>0, 0, 0==>boom"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

// The game run steps only unpaused frames; the pause itself freezes every animated tile's clips.
TEST_F(FrameStepTest, PauseSetsEveryClipSpeedAndResumeRestoresIt) {
    TileAnimator::AnimationPause(true);  // no rows: nothing to do
    Tile* clipped = Queued(IntTrio(0, 0, 0), AT::EnemyCube1);
    Queued(IntTrio(0, 0, 1), AT::Riser);  // no clip player
    auto* clips = engine::GameObject::Create("part1")->AddComponent<engine::Animation>();
    clips->AddClip("anim1", 1.0f);
    clips->AddClip("anim2", 1.0f);
    clipped->newAnimTrasFromAnimation = clips;

    TileAnimator::AnimationPause(true);
    EXPECT_EQ(clips->GetState("anim1")->speed, 0.0f);
    EXPECT_EQ(clips->GetState("anim2")->speed, 0.0f);
    TileAnimator::AnimationPause(false);
    EXPECT_EQ(clips->GetState("anim1")->speed, 1.0f);
    EXPECT_EQ(clips->GetState("anim2")->speed, 1.0f);
}

// A failure while walking is reported with the composed message, and the walk goes on, so that
// no tile is left playing while the game is paused.
TEST_F(FrameStepTest, PauseFailuresAreReportedAndTheWalkGoesOn) {
    Queued(IntTrio(0, 0, 0), AT::Riser);
    Tile* clipped = Queued(IntTrio(0, 0, 1), AT::EnemyCube1);
    auto* clips = engine::GameObject::Create("part1")->AddComponent<engine::Animation>();
    clips->AddClip("anim1", 1.0f);
    clipped->newAnimTrasFromAnimation = clips;
    auto lookup = TileExternals::GetTile;
    TileExternals::GetTile = [lookup](IntTrio index) -> Tile* {
        if (index.z == 0) {
            throw std::runtime_error("lookup failed");
        }
        return lookup(index);
    };
    GameManagerState::WorldNum = 12;
    TileAnimator::AnimationPause(true);
    EXPECT_TRUE(log.Contains(
        "==>AnimationPause==>4==>isPause:True==>IntTrio:0, 0, 0==>animatedRows[0][0]==>worldNum:12"
        "==>lookup failed"));
    EXPECT_EQ(clips->GetState("anim1")->speed, 0.0f);
}

}  // namespace
}  // namespace game
