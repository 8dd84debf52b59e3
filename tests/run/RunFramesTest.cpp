/*
 * Plays levels frame by frame and checks that equal input gives equal frames and that steady play
 * allocates nothing. The fixture lays out the rows and turns a scripted run into a list of floats,
 * which one test compares across a restart. The allocation tests read a running allocation counter
 * before and after the work and expect no difference. Whatever may allocate has to be done before
 * the first reading, so the warm-up comes before the counted part.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "RunFixture.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/EventMessage.h"
#include "level/tiles/TileFrames.h"
#include "level/track/SegmentTracker.h"
#include "level/track/TileGrid.h"
#include "level/track/TileSegment.h"
#include "persistence/PlayerDataModule.h"
#include "run/RunClock.h"

namespace game {
namespace {

// The same level with gems and a gap, played with a finger that drags left and right.
class RunFramesTest : public RunFixture {
protected:
    void Layout(int32_t gapRow = 40) {
        level.Gem(10, 2);
        level.Gem(14, 1);
        level.Gap(gapRow);
    }

    // Every frame's ball and camera positions until the hand-over, and the pickups.
    std::vector<float> PlayScripted() {
        Layout();
        BuildScene();
        Frame();
        // Recording starts once the game listens for input, so the frames before that are not in
        // the trace.
        FramesUntil([] { return GameInput::m_isListen; });
        std::vector<float> trace;
        Frame(engine::TouchPhase::Began, 360.0f);
        // The loop ends at the hand-over or after 2000 frames. If the log still held ShowResult
        // from an earlier run, the body would not run at all and the trace would hold just the two
        // totals.
        for (int frame = 0; frame < 2000 && !RunCallLog::Contains("ResultFlow.ShowResult"); ++frame) {
            // The finger stays 40 frames at each of three positions, 240, 360 and 480, then starts
            // over. At frame 85, 85 / 40 is 2, so x is 360 + 240 - 120 = 480; at frame 120 it is
            // back at 240.
            const float x = 360.0f + 120.0f * static_cast<float>((frame / 40) % 3) - 120.0f;
            Frame(engine::TouchPhase::Moved, x);
            trace.push_back(Ball::Position.x);
            trace.push_back(Ball::Position.y);
            trace.push_back(Ball::Position.z);
            // A frame adds five values with a camera group and three without, so a group that
            // appears on a different frame also makes two traces differ.
            if (CameraControl::mainCamGroup) {
                trace.push_back(CameraControl::mainCamGroup->position().x);
                trace.push_back(CameraControl::mainCamGroup->position().y);
            }
        }
        trace.push_back(static_cast<float>(GameManager::GemsThisGame));
        trace.push_back(static_cast<float>(FinishManager::ProgressPercentage()));
        return trace;
    }
};

TEST_F(RunFramesTest, TheSameLevelSeedAndInputGiveTheSameFrames) {
    const std::vector<float> first = PlayScripted();
    Restart();
    const std::vector<float> second = PlayScripted();
    // Two runs that ended at once would also compare equal. More than 500 values means at least
    // 100 recorded frames at five values a frame.
    ASSERT_GT(first.size(), 500u);
    EXPECT_TRUE(RunCallLog::Contains("ResultFlow.ShowResult"));
    // The floats are compared exactly, without a tolerance: a difference in the last bit of one
    // position fails the test.
    EXPECT_EQ(first, second);
}

TEST_F(RunFramesTest, ASteadyFrameAllocatesNothing) {
    level.endRow = 600;
    // The gap moves from row 40 to row 590, near the end row, so that the ball does not fall into
    // it during the counted stretch.
    Layout(590);
    for (int32_t row : {120, 121, 200, 240}) {  // pickups, their effects and animations
        // The four gems lie in the counted stretch and are the "gems + 4" checked at the end. The
        // animated tiles follow ten rows later, at rows 130, 131, 210 and 250.
        level.Gem(row, 2);
        level.Animate(row + 10, 0);
    }
    level.Animate(30, 0);  // the animator's rows reach their number before the stretch
    level.Animate(31, 0);
    StartRun();
    // Past the intro, a checkpoint and the few seconds its effect's particles live, so that every
    // pool and list has reached its size.
    FramesUntil([] { return Ball::Position.y >= 20.0f; });
    Frames(360);
    const float from = Ball::Position.y;
    const int32_t gems = GameManager::GemsThisGame;
    // Half a minute of rolling, frame by frame: two hundred new rows, pickups with their effects
    // and score texts, animated tiles, the camera, the midground.
    int32_t allocatingFrames = 0;
    int64_t allocations = 0;
    for (int frame = 0; frame < 1800; ++frame) {
        // The counter is read directly around Frame, so what the test itself does between frames
        // is not counted.
        const int64_t before = game::testing::AllocationCount();
        Frame();
        const int64_t made = game::testing::AllocationCount() - before;
        allocations += made;
        // Counting the frames apart from the allocations tells one frame with many allocations
        // from a small one repeated in many frames.
        allocatingFrames += made > 0 ? 1 : 0;
    }
    EXPECT_EQ(0, allocations) << allocatingFrames << " frames allocated";
    // The distance, the gems and GameOver show that the ball really played the stretch; a run that
    // stood still could allocate nothing too.
    EXPECT_GT(Ball::Position.y - from, 200.0f);
    EXPECT_EQ(GameManager::GemsThisGame, gems + 4);
    EXPECT_FALSE(GameManager::GameOver);
}

// Storage a run keeps between uses: made ahead (while pools fill, at a run's set-up), its uses
// during play allocate nothing.
TEST(RunStorageTest, KeptStorageServesPlayWithoutAllocating) {
    struct Case {
        const char* name;
        std::function<void()> ahead;  // not counted
        std::function<void()> play;   // counted
    };
    engine::Engine::Reset();
    engine::Transform* geo = engine::GameObject::Create("geo")->transform();
    for (const char* child : {"state0", "state1", "state2", "state3"}) {
        engine::GameObject::Create(child)->transform()->SetParent(geo, false);
    }
    engine::MemoryStore store;
    std::string text;
    const auto prefs = std::make_shared<engine::MemoryStore>();
    engine::PlayerPrefs::SetBackend(prefs);
    // With no offset, local time equals UTC, so the login time expected at the end does not depend
    // on the machine's time zone.
    engine::Clock::SetLocalOffsetForTests(engine::TimeSpan(0));
    PlayerDataModule player;
    engine::GameObject* effect = engine::GameObject::Create("effect");
    effect->AddComponent<engine::ParticleSystem>()->main().playOnAwake = false;
    for (const char* part : {"sparks", "smoke"}) {
        engine::GameObject* child = engine::GameObject::Create(part);
        child->transform()->SetParent(effect->transform(), false);
        child->AddComponent<engine::ParticleSystem>();
    }
    // The functions are stored here, before a count is taken, so building them does not show up in
    // a case's result. They capture the locals above by reference and share them.
    const Case cases[] = {
        {"a frame list kept for an instance not shown yet", [&] { TileFrames::Keep(geo, "state"); },
         [&] {
             auto frames = TileFrames::Make(geo, "state");
             frames->Next();
         }},
        {"segments appended and passed after a reset", [] { SegmentTracker::Reset(); },
         [] {
             // Twenty rounds append 60 segments. The start value grows by 2 a segment, so a
             // round's three segments span 6, matched by the six forward moves that follow.
             for (int32_t number = 0; number < 60; number += 3) {
                 for (int32_t k = 0; k < 3; ++k) {
                     SegmentTracker::AddSegment(number + k, SegmentType::Level, 1, k, 2, 2.0f * (number + k),
                                                3, false);
                 }
                 for (int32_t row = 0; row < 6; ++row) {
                     SegmentTracker::OnMoveForward();
                 }
             }
         }},
        {"the window of segments at their largest",
         [] { TileSegment::Reserve(TileGrid::kSlots + 1, 40 * 5); },
         [] {
             // The array holds its grids until the function returns, so all kSlots are in use
             // together and one grid handed out repeatedly would not do. The reserve made ahead is
             // one grid more, with 40 * 5 = 200 cells.
             std::array<SegmentGrid, TileGrid::kSlots> held;
             for (SegmentGrid& segment : held) {
                 segment = TileSegment::Take(40, 5);
             }
         }},
        {"a stored time written over and read into a kept text",
         [&] {
             // The key exists before the counted write, and both times are 19 characters long, so
             // the new value needs no more room than the old. The 32 reserved characters also
             // cover the text read back.
             store.SetString("time", "2026-01-01 00:00:00");
             text.reserve(32);
         },
         [&] {
             store.SetString("time", "2026-12-31 23:59:59");
             store.ReadString("time", "", text);
             RunClock::WriteText(engine::DateTime(2027, 1, 2, 3, 4, 5, engine::DateTimeKind::Utc), text);
         }},
        {"the day's reset when the date changes in play",
         [&] {
             // The day before's reset has written every daily value and the login time once.
             engine::Clock::SetNowForTests(engine::DateTime(2026, 12, 31, 23, 0, 0, engine::DateTimeKind::Utc));
             player.HandleEvent(EventMessage(LocalMessageType::CC_REFRESH_TIME));
             // The clock moves on by an hour and five seconds, over midnight and into a new year.
             // The event handled in play is thus the first to see the new date.
             engine::Clock::SetNowForTests(engine::DateTime(2027, 1, 1, 0, 0, 5, engine::DateTimeKind::Utc));
         },
         [&] { player.HandleEvent(EventMessage(LocalMessageType::CC_REFRESH_TIME)); }},
        {"an effect played with its children", [] {},
         [&] {
             auto* system = effect->GetComponent<engine::ParticleSystem>();
             system->Play(true);
             // 120 steps of 1/60 add up to two seconds of simulated time.
             for (int i = 0; i < 120; ++i) {
                 system->Advance(1.0f / 60.0f);
             }
             system->Stop(true);
         }},
    };
    for (const Case& c : cases) {
        c.ahead();
        // The reading comes after ahead() and before play(), so the preparation's allocations drop
        // out of the difference.
        const int64_t before = game::testing::AllocationCount();
        c.play();
        EXPECT_EQ(game::testing::AllocationCount() - before, 0) << c.name;
    }
    // These two checks show that the day's reset did its work in the counted call: the stored
    // login time is the second clock setting, not the one from the evening before.
    EXPECT_FALSE(player.GetFlag());
    EXPECT_EQ(engine::PlayerPrefs::GetString("GetLastLoginTime"), "2027-01-01 00:00:05");
    // Clock, offset and preferences are process-wide, so they are handed back for the tests that
    // follow.
    engine::Clock::SetNowForTests(std::nullopt);
    engine::Clock::SetLocalOffsetForTests(std::nullopt);
    engine::PlayerPrefs::SetBackend(nullptr);
    engine::Engine::Reset();
}

}  // namespace
}  // namespace game
