/*
 * Steps the clip window routines directly, without the dispatch table, with the ball at chosen
 * distances d from a tile, and checks what gets shown, played, shaken or hidden. A test gives a
 * tile the parts it needs, queues an entry for it and feeds a list of distances to a routine
 * through StepAt or StepRowAt. The steps of one list build on each other, because the entry and
 * the tile remember what has already happened, so tests that loop over cases reset TileAnimator
 * and make a new tile for each. Positive d means the ball is still in front of the tile, negative
 * d that it has passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HazardFixture.h"
#include "level/animation/ClipWindowRoutines.h"
#include "foundation/TransformUtils.h"
#include "level/tiles/TileBallLink.h"

namespace game {
namespace {

class ClipWindowRoutinesTest : public HazardFixture {};

// Fills the fields the windows share. Others, such as BurstBelow and StopBelow, keep their
// AnimArgs defaults, so a test that needs them sets them afterwards.
AnimArgs Window(float show, float shown, float start, float hide, const char* clip, bool sound,
                TileAnimType hideType = TileAnimType::TeslaSlider) {
    AnimArgs a;
    a.ShowBelow = show;
    a.ShownAbove = shown;
    a.StartBelow = start;
    a.HideBelow = hide;
    a.clip = clip;
    a.playSound = sound;
    a.hideType = hideType;
    return a;
}

// The state expected after one step at distance d. The three counts are running totals for the
// case, not changes per step: a 1 that stays 1 in later frames shows that nothing was started
// twice.
struct Frame {
    float d;
    bool active;
    int plays;   // successful plays of the window's clip
    int sounds;  // the tile's sound
    int shakes;
};

struct WindowCase {
    const char* name;
    AnimRoutines::Fn routine;
    AnimArgs args;
    // Plays are counted under this name, which need not be the one in args: the door case counts
    // anim01.
    const char* clip;  // the clip the routine plays
    std::vector<Frame> frames;
};

TEST_F(ClipWindowRoutinesTest, WindowsShowStartAndHideByTheBallsDistance) {
    // Limits are strict. In the first case (18, -3, 8, -15) the object is hidden at 18.0, shown at
    // 10.0, starts its clip at 7.9, is still shown at -15.0 and is hidden at -15.1. The late
    // window stays hidden at 10.0 and appears together with its clip. The shake case starts its
    // clip at 6.0 and shakes once at 3.9; when the first step is already at 3.0, neither clip nor
    // shake follows. The breakable enemy hides at -5.1 although HideBelow is -15.
    const std::vector<WindowCase> cases = {
        {"named",
         ClipWindowRoutines::AnimateNamedClipWindow,
         Window(18, -3, 8, -15, "anim1", true),
         "anim1",
         {{18.0f, false, 0, 0, 0},
          {10.0f, true, 0, 0, 0},
          {7.9f, true, 1, 1, 0},
          {2.0f, true, 1, 1, 0},
          {-3.0f, true, 1, 1, 0},
          {-15.0f, true, 1, 1, 0},
          {-15.1f, false, 1, 1, 0}}},
        {"named without clip",
         ClipWindowRoutines::AnimateNamedClipWindow,
         Window(18, -3, 8, -15, "", false),
         "anim1",
         {{10.0f, true, 0, 0, 0}, {5.0f, true, 0, 0, 0}, {-16.0f, false, 0, 0, 0}}},
        {"late",
         ClipWindowRoutines::AnimateLateClipWindow,
         Window(18, -3, 8, -15, "anim1", false),
         "anim1",
         {{10.0f, false, 0, 0, 0}, {7.9f, true, 1, 0, 0}, {-16.0f, false, 1, 0, 0}}},
        {"shake band of 7",
         ClipWindowRoutines::AnimatorPlayShakeCamerastatic,
         Window(18, -3, 7, -15, "anim1", true, TileAnimType::EnemyLv32Cannon),
         "anim1",
         {{7.0f, true, 0, 0, 0},
          {6.0f, true, 1, 1, 0},
          {4.0f, true, 1, 1, 0},
          {3.9f, true, 1, 1, 1},
          {1.0f, true, 1, 1, 1},
          {-16.0f, false, 1, 1, 1}}},
        {"shake band skipped",
         ClipWindowRoutines::AnimatorPlayShakeCamerastatic,
         Window(18, -3, 7, -15, "anim1", true, TileAnimType::EnemyLv32Cannon),
         "anim1",
         {{3.0f, true, 0, 0, 0}, {1.0f, true, 0, 0, 0}}},
        {"wall",
         ClipWindowRoutines::AnimateEnemyLv28Wall2,
         Window(18, -3, 0, -15, "", false),
         "anim1",
         {{18.0f, false, 0, 0, 0}, {17.0f, true, 0, 0, 0}, {-16.0f, false, 0, 0, 0}}},
        {"door with dispatched distances",
         ClipWindowRoutines::AnimateClipWindow,
         Window(19, -5, 3, -8, "", false),
         "anim01",
         {{19.0f, false, 0, 0, 0},
          {18.0f, true, 0, 0, 0},
          {3.0f, true, 0, 0, 0},
          {2.9f, true, 1, 1, 0},
          {-8.0f, true, 1, 1, 0},
          {-8.1f, false, 1, 1, 0}}},
        {"breakable enemy",
         ClipWindowRoutines::AnimateEnemyDestroy,
         Window(18, -3, 8, -15, "anim1", false),
         "anim1",
         {{13.0f, false, 0, 0, 0},
          {12.9f, false, 0, 0, 0},
          {7.9f, true, 1, 0, 0},
          {-5.0f, true, 1, 0, 0},
          {-5.1f, false, 1, 0, 0}}},
    };
    for (const WindowCase& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        engine::Animation* animation = GiveClips(*tile, {"anim1", "anim01"});
        // Hidden at the start, so an active object in a later frame can only have been shown by
        // the routine.
        animation->gameObject()->SetActive(false);
        // The queued type merely provides an entry; the routine under test and its distances come
        // from the case.
        int32_t row = Queue(*tile, TileAnimType::EnemyPokerDoor);
        // The list of shakes outlives a case, and the counts in the frames start from zero.
        shakes.clear();
        // The same tile goes through all frames in order, so reordering or dropping a frame
        // changes what the later ones should expect.
        for (const Frame& f : c.frames) {
            StepAt(c.routine, row, *tile, f.d, c.args);
            EXPECT_EQ(Active(animation), f.active) << c.name << " d " << f.d;
            EXPECT_EQ(animation->PlayCount(c.clip), f.plays) << c.name << " d " << f.d;
            EXPECT_EQ(Sounds(*tile), f.sounds) << c.name << " d " << f.d;
            EXPECT_EQ(static_cast<int>(shakes.size()), f.shakes) << c.name << " d " << f.d;
        }
    }
}

// Both tiles are within the start distance, but a row starts at most one clip per step, the
// earliest queued first. At 5.0 the first tile plays and the second waits; at 4.9 the second plays
// and the first is not started again.
TEST_F(ClipWindowRoutinesTest, OneClipStartPerRowAndFrameInEntryOrder) {
    struct Case {
        AnimRoutines::Fn routine;
        AnimArgs args;
        const char* clip;
        // Named and plain windows already show an object that waits for its turn.
        // AnimateEnemyDestroy shows it only when its clip starts, so there the second tile is
        // still hidden after the first step.
        bool shownBeforeStart;  // the waiting entry's clip object
    };
    const std::vector<Case> cases = {
        {ClipWindowRoutines::AnimateNamedClipWindow, Window(18, -3, 8, -15, "anim1", false), "anim1", true},
        {ClipWindowRoutines::AnimateClipWindow, Window(22, -5, 10, -10, "", false), "anim01", true},
        {ClipWindowRoutines::AnimateEnemyDestroy, Window(18, -3, 8, -15, "up", false), "up", false},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* a = Hazard(1);
        Tile* b = Hazard(3);
        engine::Animation* clipA = GiveClips(*a, {c.clip});
        engine::Animation* clipB = GiveClips(*b, {c.clip});
        clipA->gameObject()->SetActive(false);
        clipB->gameObject()->SetActive(false);
        int32_t row = Queue(*a, TileAnimType::EnemyPokerDoor);
        // The returned row is not needed, as both tiles share the one from the call above.
        Queue(*b, TileAnimType::EnemyPokerDoor);
        StepRowAt(c.routine, row, 5.0f, c.args);
        EXPECT_EQ(clipA->PlayCount(c.clip), 1) << c.clip;
        EXPECT_EQ(clipB->PlayCount(c.clip), 0) << c.clip;
        EXPECT_TRUE(Active(clipA)) << c.clip;
        EXPECT_EQ(Active(clipB), c.shownBeforeStart) << c.clip;
        StepRowAt(c.routine, row, 4.9f, c.args);
        EXPECT_EQ(clipA->PlayCount(c.clip), 1) << c.clip;
        EXPECT_EQ(clipB->PlayCount(c.clip), 1) << c.clip;
        EXPECT_TRUE(Active(clipB)) << c.clip;
    }
}

// Covers two choices of the named window: whether hiding puts the object back at its local origin,
// which TeslaSlider does and EnemyLv32Cannon does not, and whether a restore in place plays the
// clip again, which depends on the distance at that moment.
TEST_F(ClipWindowRoutinesTest, HideTypeAndInPlaceReplay) {
    struct Case {
        TileAnimType hideType;
        bool restore;
        float resumeAt;
        engine::Vector3 hiddenAt;
        int plays;
    };
    const engine::Vector3 moved(0.0f, 0.0f, 2.0f);
    const std::vector<Case> cases = {
        {TileAnimType::TeslaSlider, false, 7.0f, engine::Vector3(0, 0, 0), 1},
        {TileAnimType::EnemyLv32Cannon, false, 7.0f, moved, 1},
        {TileAnimType::TeslaSlider, true, 7.0f, engine::Vector3(0, 0, 0), 2},  // 6 rows or more: replays
        {TileAnimType::TeslaSlider, true, 6.0f, engine::Vector3(0, 0, 0), 2},
        {TileAnimType::TeslaSlider, true, 5.9f, engine::Vector3(0, 0, 0), 1},  // nearer keeps its pose
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        engine::Animation* animation = GiveClips(*tile, {"anim1"});
        int32_t row = Queue(*tile, TileAnimType::EnemyPokerDoor);
        AnimArgs args = Window(18, -3, 8, -15, "anim1", false, c.hideType);
        // 7.5 is below the start distance of 8, so the clip has played once before the restore
        // step.
        StepAt(ClipWindowRoutines::AnimateNamedClipWindow, row, *tile, 7.5f, args);
        // The flag is on for a single step. Left on, it would also affect the hiding step below
        // and the next case.
        TileExternals::restoreAnimInSitu = c.restore;
        StepAt(ClipWindowRoutines::AnimateNamedClipWindow, row, *tile, c.resumeAt, args);
        TileExternals::restoreAnimInSitu = false;
        EXPECT_EQ(animation->PlayCount("anim1"), c.plays) << c.resumeAt;
        // Moves the object off its origin first; otherwise a reset on hiding could not be told
        // from no reset.
        animation->transform()->SetLocalPosition(moved);
        StepAt(ClipWindowRoutines::AnimateNamedClipWindow, row, *tile, -16.0f, args);
        EXPECT_FALSE(Active(animation));
        EXPECT_EQ(animation->transform()->localPosition(), c.hiddenAt);
    }
}

TEST_F(ClipWindowRoutinesTest, FreezeHoldsAtTheRowAndRewindsOutOfReach) {
    Tile* tile = Hazard();
    engine::Animation* animation = GiveClips(*tile, {"anim1"});
    engine::AnimationState* state = animation->GetState("anim1");
    int32_t row = Queue(*tile, TileAnimType::EnemyLv30SpiderDie);
    AnimArgs args = Window(18, -3, 10, -15, "anim1", false);
    StepAt(ClipWindowRoutines::AnimateClipWindowFreeze, row, *tile, 9.0f, args);
    EXPECT_TRUE(animation->IsPlaying("anim1"));
    EXPECT_FLOAT_EQ(state->speed, 1.0f);
    StepAt(ClipWindowRoutines::AnimateClipWindowFreeze, row, *tile, 0.5f, args);
    EXPECT_FLOAT_EQ(state->speed, 1.0f);
    // The freeze begins when d reaches 0: at 0.5 the speed is still 1. The clip is held by setting
    // its speed to 0.
    StepAt(ClipWindowRoutines::AnimateClipWindowFreeze, row, *tile, 0.0f, args);
    EXPECT_FLOAT_EQ(state->speed, 0.0f);
    // Puts the clip at a middle time, so the 0 expected next can only come from the rewind.
    state->SetNormalizedTime(0.4f);
    // 19 is beyond ShowBelow, so the tile counts as out of reach again: the clip is rewound and
    // stopped.
    StepAt(ClipWindowRoutines::AnimateClipWindowFreeze, row, *tile, 19.0f, args);
    EXPECT_NEAR(state->normalizedTime(), 0.0f, 1e-6f);
    EXPECT_FALSE(animation->IsPlaying("anim1"));
    // Shown again and left behind: posed at its start, stopped and hidden.
    StepAt(ClipWindowRoutines::AnimateClipWindowFreeze, row, *tile, 5.0f, args);
    EXPECT_TRUE(Active(animation));
    // Puts the clip in mid-play by hand, so the checks below do not depend on what the step at 5.0
    // left behind.
    animation->Play("anim1");
    state->SetNormalizedTime(0.4f);
    // Setting the time alone does not move the object. One extra sample shows that the starting
    // pose was applied before the object was hidden.
    int32_t samples = animation->sampleCount();
    StepAt(ClipWindowRoutines::AnimateClipWindowFreeze, row, *tile, -15.1f, args);
    EXPECT_EQ(animation->sampleCount(), samples + 1);
    EXPECT_NEAR(state->normalizedTime(), 0.0f, 1e-6f);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FALSE(Active(animation));
}

TEST_F(ClipWindowRoutinesTest, ParticleWindowCountsItsStages) {
    struct Case {
        std::vector<float> ds;
        int plays;
        int stage;
        bool active;
    };
    // The stage goes from 0 to 3. In the first case 19.0 raises it to 1 without a play, 10.0 plays
    // and raises it to 2, 5.0 does nothing, and -6.0 hides the object and sets 3. In the second
    // case the entry is already inside at stage 0, so it plays at stage 0 and again at stage 1,
    // then rests at 2. With -6.0 as the first step the stage stays 0 and the object stays visible.
    const std::vector<Case> cases = {
        {{19.0f, 10.0f, 5.0f, -6.0f}, 1, 3, false},  // shown, played once, hidden
        {{10.0f, 9.0f, 8.0f}, 2, 2, true},           // first stepped inside: two plays, then rests
        {{19.0f, 20.0f}, 0, 1, true},
        {{-6.0f}, 0, 0, true},  // never shown: nothing to hide
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        engine::Animation* animation = GiveClips(*tile, {"anim1"});
        tile->AnimParticleSystem = GiveParticles(*tile, "particles");
        // Taken before the first step and subtracted below, so that only plays caused by the
        // routine are compared.
        int32_t added = tile->AnimParticleSystem->playCount();  // started when added
        int32_t row = Queue(*tile, TileAnimType::Bean_603_Level50_PipeIn);
        // No start distance is set: for this routine, being below ShowBelow is enough to play.
        AnimArgs args;
        args.ShowBelow = 18;
        args.HideBelow = -5;
        args.clip = "anim1";
        for (float d : c.ds) {
            StepAt(ClipWindowRoutines::AnimateParticleClipWindow, row, *tile, d, args);
        }
        EXPECT_EQ(animation->PlayCount("anim1"), c.plays);
        EXPECT_EQ(tile->AnimParticleSystem->playCount() - added, c.plays);  // with the clip
        EXPECT_EQ(TileAnimator::GetRow(row).GetEntry(0).GetStage(), c.stage);
        EXPECT_EQ(Active(tile->AnimParticleSystem.Get()), c.active);
    }
}

TEST_F(ClipWindowRoutinesTest, AdditionWindowShowsOnceAndHidesBehind) {
    Tile* tile = Hazard();
    engine::Transform* addition = Child(tile->RootTransform.Get(), "addition");
    // This window works on the addition transform alone, so the tile is given no clip player.
    tile->SetAdditionTransform(addition);
    // Must begin hidden, or the first frame could not show that 18.0 is still outside the limit.
    addition->gameObject()->SetActive(false);
    int32_t row = Queue(*tile, TileAnimType::EnemyLv34Snow);
    AnimArgs args;
    args.ShowBelow = 18;
    args.ShownAbove = -3;
    args.HideBelow = -15;
    const std::vector<std::pair<float, bool>> frames = {
        {18.0f, false}, {10.0f, true}, {-15.0f, true}, {-15.5f, false}, {5.0f, false}};  // shown once only
    for (auto [d, active] : frames) {
        StepAt(ClipWindowRoutines::AnimateAdditionWindow, row, *tile, d, args);
        EXPECT_EQ(Active(addition), active) << d;
    }
}

TEST_F(ClipWindowRoutinesTest, ExtendingTileStartsInItsBandAndShowsParticlesOnlyAfterItsClip) {
    struct Case {
        float startBelow;
        std::vector<float> ds;
        int plays;
        bool particles;
    };
    // The start band has a lower end too. With a limit of 2.5, the steps 4.9 and 0.5 jump over it:
    // 4.9 is too far and 0.5 too near, so there is no clip and later no particles. Stepping 2.0
    // starts the clip, and 0.5 then shows the particles. At -9.0 they are hidden again.
    const std::vector<Case> cases = {
        {5.0f, {4.9f, 0.5f}, 1, true},   // world 20
        {2.5f, {4.9f, 0.5f}, 0, false},  // never started: no particles
        {2.5f, {2.0f, 1.0f, 0.5f}, 1, true},
        {2.5f, {2.0f, 0.5f, -9.0f}, 1, false},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        engine::Animation* animation = GiveClips(*tile, {"Take 001"});
        engine::Transform* part = Child(tile->RootTransform.Get(), "extend");
        part->gameObject()->SetActive(false);
        engine::Transform* const parts[] = {part};
        tile->extendPartices = parts;
        int32_t row = Queue(*tile, TileAnimType::EnemyExtendTile);
        AnimArgs args;
        args.StartBelow = c.startBelow;
        for (float d : c.ds) {
            StepAt(ClipWindowRoutines::AnimateEnemyExtendTile, row, *tile, d, args);
        }
        EXPECT_EQ(animation->PlayCount("Take 001"), c.plays) << c.startBelow;
        // The sound goes with the start of the clip, so the two totals have to match.
        EXPECT_EQ(Sounds(*tile), c.plays) << c.startBelow;
        EXPECT_EQ(Active(part), c.particles) << c.startBelow;
    }
}

TEST_F(ClipWindowRoutinesTest, TileBreaksUnderTheBallOnce) {
    struct Case {
        float d;
        int32_t lane;
        bool enabled;
        bool broken;
    };
    // A tile breaks only if three things hold: d is from -1 to 0 with both ends included, the ball
    // is in the tile's lane, here 2, and breaking is enabled. The first two cases meet all three;
    // the others each miss exactly one, by distance twice, then by lane, then by the switch.
    const std::vector<Case> cases = {
        {0.0f, 2, true, true},  {-1.0f, 2, true, true},  {0.1f, 2, true, false}, {-1.1f, 2, true, false},
        {-0.5f, 1, true, false}, {-0.5f, 2, false, false},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        shakes.clear();
        Tile* tile = Hazard(2);
        engine::Animation* animation = GiveClips(*tile, {"up"});
        tile->TileParticle = GiveParticles(*tile, "particle");
        int waves = 0;
        // Both hooks refer to variables of this pass of the loop, so they have to be installed
        // again in each pass before the routine is stepped.
        HazardLinks::ShowShockWave = [&waves] { waves += 1; };
        HazardLinks::BallLane = [&c] { return c.lane; };
        TileBallLink::breakEnable = c.enabled;
        int32_t row = Queue(*tile, TileAnimType::EnemyDestroyUp);
        AnimArgs args;
        args.StartBelow = 8;
        args.clip = "up";
        StepAt(ClipWindowRoutines::AnimateEnemyDestroy, row, *tile, c.d, args);
        StepAt(ClipWindowRoutines::AnimateEnemyDestroy, row, *tile, c.d, args);  // a second call does nothing
        // The switch is global, so it is turned off once the steps are done and before the checks.
        TileBallLink::breakEnable = false;
        EXPECT_EQ(tile->isBroken, c.broken) << c.d;
        EXPECT_EQ(waves, c.broken ? 1 : 0) << c.d;
        EXPECT_EQ(static_cast<int>(shakes.size()), c.broken ? 1 : 0) << c.d;
        EXPECT_EQ(Sounds(*tile), c.broken ? 1 : 0) << c.d;
        // Breaking swaps one object for another: the clip object disappears and the tile particle
        // plays in its place.
        EXPECT_EQ(Active(animation), !c.broken) << c.d;
        EXPECT_EQ(tile->TileParticle->isPlaying(), c.broken) << c.d;
    }
}

TEST_F(ClipWindowRoutinesTest, BurstStartsOnceAndStopsBehind) {
    Tile* tile = Hazard();
    tile->TileParticle = GiveParticles(*tile, "bats");
    // Particle systems start playing when they are added, so this one is switched off to make the
    // first frame, at 10.0, begin from rest.
    tile->TileParticle->gameObject()->SetActive(false);
    int32_t row = Queue(*tile, TileAnimType::EnemyBatSwarm);
    AnimArgs args;
    args.BurstBelow = 10;
    args.StopBelow = -15;
    struct Frame {
        float d;
        bool active;
        bool playing;
    };
    // The burst starts below 10 and stops below -15, both limits strict. After it has stopped,
    // coming back to 5.0 does not start it again.
    const std::vector<Frame> frames = {{10.0f, false, false}, {9.0f, true, true},    {0.0f, true, true},
                                       {-15.0f, true, true},  {-15.5f, false, false}, {5.0f, false, false}};
    for (const Frame& f : frames) {
        StepAt(ClipWindowRoutines::AnimateEnemyBatSwarm, row, *tile, f.d, args);
        EXPECT_EQ(Active(tile->TileParticle.Get()), f.active) << f.d;
        EXPECT_EQ(tile->TileParticle->isPlaying(), f.playing) << f.d;
    }
    // One sound for the six steps: it belongs to the start of the burst, not to each frame in
    // which it plays.
    EXPECT_EQ(Sounds(*tile), 1);
}

TEST_F(ClipWindowRoutinesTest, MissingPartsAreReportedOnceAndNothingRuns) {
    Tile* tile = Hazard();
    std::vector<std::string> missed;  // as the lookup hook hears them, below the tile
    // The hook keeps a reference to a local list, so it is removed before the test ends. Comparing
    // the transform proves that the report names the tile itself.
    TransformUtils::LookupMissed = [&missed, tile](TransformUtils::LookupKind, std::string_view what,
                                                   const engine::Transform* at) {
        missed.push_back(std::string(what) + (at == tile->transform() ? " on the tile" : " elsewhere"));
    };
    int32_t row = Queue(*tile, TileAnimType::EnemyBatSwarm);
    AnimArgs args = Window(18, -3, 8, -15, "anim1", true);
    args.BurstBelow = 10;
    args.StopBelow = -15;
    // All three distances are within BurstBelow and two are within StartBelow, so the missing
    // parts are the reason that nothing runs. Nine calls lead to three reports, because each part
    // is reported only the first time.
    for (float d : {9.0f, 7.0f, 5.0f}) {
        StepAt(ClipWindowRoutines::AnimateNamedClipWindow, row, *tile, d, args);
        StepAt(ClipWindowRoutines::AnimateEnemyBatSwarm, row, *tile, d, args);
        StepAt(ClipWindowRoutines::AnimateAdditionWindow, row, *tile, d, args);
    }
    TransformUtils::LookupMissed = nullptr;
    EXPECT_EQ(HazardLinks::MissingReports(), 3);  // clip player, tile particle, addition: once each
    // The order follows the first pass of the loop: named window, bat swarm, addition window.
    EXPECT_EQ(missed, (std::vector<std::string>{"clip player on the tile", "tile particle on the tile",
                                                "addition on the tile"}));
    EXPECT_TRUE(Logged("has no clip player"));
    // The args ask for a sound, but without a clip player the window never gets that far.
    EXPECT_EQ(Sounds(*tile), 0);
}

}  // namespace
}  // namespace game
