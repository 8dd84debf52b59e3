/*
 * Tests when a tile may sound, how loud it is, and what a reset takes back. A play passes the
 * sound setting, the run's switches and a limiter shared by the tiles of one danger type, and the
 * tests count what reaches the audio source. Time moves only through Engine::Step, so calls
 * without a step between them fall at the same moment. The reset tests configure tiles in many
 * ways and compare them with one that was never configured, then check what a reset must leave
 * alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TileFixture.h"
#include "engine/assets/AudioClip.h"
#include "engine/scene/AudioSource.h"
#include "persistence/UserSettings.h"

namespace game {
namespace {

using DT = TileDangerType;

class TileSoundsTest : public TileFixture {
protected:
    // A configured tile at its own cell with a main and an alternative sound source.
    Tile* Sounding(Cell cell) {
        // The cell's own index is overwritten so that tiles made in one test do not share a place:
        // five to a row, the seventh tile (next_ at 6) gets row 1, column 1.
        cell.index = mathutils::IntTrio(0, next_ / 5, next_ % 5);
        next_ += 1;
        Tile* tile = Make(cell);
        // The sources are attached after set-up, so a tile from Make alone has none, which the
        // test of missing sounds relies on.
        tile->AudioPlayer = AddSource(*tile, "sound");
        tile->AltAudioPlayer = AddSource(*tile, "altSound");
        return tile;
    }

    static engine::AudioSource* AddSource(Tile& tile, const char* name) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetParent(tile.transform());
        return object->AddComponent<engine::AudioSource>();
    }

    // This is a running total, so a test that plays a tile more than once compares the count
    // before and after.
    static int Plays(const Tile* tile) { return tile->AudioPlayer->playCount(); }

    int next_ = 0;
};

// The limiter counts plays per danger type in bursts of real time: two start together, one more
// only after 0.15 s since the last counted play; movers allow five and a gap of 0.1 s.
TEST_F(TileSoundsTest, LimiterTimelinePerDangerTypeAndForMovers) {
    Tile* crushers[] = {Sounding(Enemy(DT::Crusher)), Sounding(Enemy(DT::Crusher)),
                        Sounding(Enemy(DT::Crusher))};
    Tile* laser = Sounding(Enemy(DT::Laser));
    struct Event {
        float advance;  // real seconds before the play
        Tile* tile;
        bool sounds;
    };
    // At 0 s two crushers sound and the third is refused, while the laser has a count of its own.
    // At 0.1 s the gap is too short. At 0.2 s a new burst of two opens: the refused play at 0.1 s
    // did not restart the gap, or this would be refused as well. The third play of that burst
    // fails, and 0.16 s later one passes again.
    const Event timeline[] = {
        {0.0f, crushers[0], true}, {0.0f, crushers[1], true},  {0.0f, crushers[2], false},
        {0.0f, laser, true},       {0.1f, crushers[0], false}, {0.1f, crushers[2], true},
        {0.0f, crushers[0], true}, {0.0f, crushers[1], false}, {0.16f, crushers[1], true},
    };
    int step = 0;
    for (const Event& e : timeline) {
        SCOPED_TRACE("event " + std::to_string(step++));
        // Events with no advance must stay in the same instant as the one before, so the engine is
        // not stepped for them.
        if (e.advance > 0.0f) {
            engine::Engine::Step(e.advance);
        }
        int before = Plays(e.tile);
        e.tile->PlaySound();
        EXPECT_EQ(Plays(e.tile) - before, e.sounds ? 1 : 0);
    }

    std::vector<Tile*> movers;
    // Six fresh movers at one moment, one more than the burst of five allows, so the sixth stays
    // silent and is used for the gap below.
    for (int i = 0; i < 6; ++i) {
        movers.push_back(Sounding(WithValue(TileType::Mover, TileVal::Ground)));
    }
    int sounded = 0;
    for (Tile* mover : movers) {
        int before = Plays(mover);
        mover->PlaySound();
        sounded += Plays(mover) - before;
    }
    EXPECT_EQ(sounded, 5);
    engine::Engine::Step(0.05f);
    movers[5]->PlaySound();
    EXPECT_EQ(Plays(movers[5]), 0);
    // Now 0.11 s have passed since the last counted play: enough for the movers' 0.1 s but not for
    // the 0.15 s of the crushers, so the shorter gap is what lets it through.
    engine::Engine::Step(0.06f);
    movers[5]->PlaySound();
    EXPECT_EQ(Plays(movers[5]), 1);
}

TEST_F(TileSoundsTest, VolumeIsFullOnlyForLaserTriggers) {
    Tile* trigger = Sounding(WithValue(TileType::LaserTrigger, TileVal::TriggerGreenLaser));
    Tile* bean = Sounding(WithValue(TileType::Bean, TileVal::EnemyBigBean));
    Tile* crusher = Sounding(Enemy(DT::Crusher));
    // One tile of each kind, so the limiter does not get in the way of the volumes.
    for (Tile* tile : {trigger, bean, crusher}) {
        tile->PlaySound();
    }
    EXPECT_EQ(trigger->AudioPlayer->lastPlayVolume(), 1.0f);
    EXPECT_EQ(bean->AudioPlayer->lastPlayVolume(), 0.5f);
    EXPECT_EQ(crusher->AudioPlayer->lastPlayVolume(), 0.5f);

    Tile* laser = Sounding(Enemy(DT::Laser));
    // The alternative sound plays on its own source, and at half volume like the main sound of an
    // enemy.
    laser->PlayAltSound();
    EXPECT_EQ(laser->AltAudioPlayer->playCount(), 1);
    EXPECT_EQ(laser->AltAudioPlayer->lastPlayVolume(), 0.5f);
}

TEST_F(TileSoundsTest, SoundsWaitForTheSwitchTheRunAndTheStart) {
    Tile* bean = Sounding(WithValue(TileType::Bean, TileVal::EnemyBigBean));
    const std::function<void()> silencers[] = {
        [] { UserSettings::SetSoundTo(false); },
        [] { TileExternals::DisableSounds = true; },
        [] { TileExternals::GameStarted = [] { return false; }; },
    };
    for (const auto& silence : silencers) {
        // All three conditions are put back to allow sound before one is taken away, so each
        // silencer has to work alone.
        UserSettings::SetSoundTo(true);
        TileExternals::DisableSounds = false;
        TileExternals::GameStarted = [] { return true; };
        silence();
        bean->PlaySound();
    }
    EXPECT_EQ(Plays(bean), 0);

    // The alternative sound does not wait for the start.
    Tile* laser = Sounding(Enemy(DT::Laser));
    // The last silencer is still in force here: the setting is on and sounds are not disabled, but
    // the run has not started.
    laser->PlayAltSound();
    EXPECT_EQ(laser->AltAudioPlayer->playCount(), 1);
}

TEST_F(TileSoundsTest, MissingSoundsAreReported) {
    // The plain tile does have both sources attached. The message comes from its configuration,
    // which gives it no sound, and not from a missing source.
    Tile* ground = Sounding(Cell{});
    ground->PlaySound();
    ground->PlayAltSound();
    EXPECT_TRUE(
        log.Contains("TILE: ERROR: Attempt to PlaySound() on a tile WITHOUT a predefined sound effect: "));
    EXPECT_TRUE(
        log.Contains("TILE: ERROR: Attempt to PlayAltSound() on a tile WITHOUT a predefined sound effect: "));

    // The reverse case: the bean's configuration gives it a sound, but Make attaches no source. It
    // must report this and return without using the absent player.
    Tile* bean = Make(WithValue(TileType::Bean, TileVal::EnemyBigBean));
    bean->PlaySound();
    EXPECT_TRUE(
        log.Contains("Tile: No Audio Player attached when Has Audio Set to true with danger type: Danger"));
}

TEST_F(TileSoundsTest, OneOffSoundsPlayOnABorrowedSoundObject) {
    auto clip = std::make_shared<engine::AudioClip>("jump", 0.5f);
    std::vector<engine::GameObject*> lent;
    // Stands in for the pool and keeps the objects in the order lent, so that index i below is the
    // i-th call. The volume of 0.8 marks a source whose volume was left as it came.
    TileExternals::GetGeo = [&lent](const PrefabID& id) -> engine::Transform* {
        EXPECT_EQ(id, PrefabID(PrefabType::General, PrefabName::Sound));
        auto* object = engine::GameObject::Create("Sound");
        object->AddComponent<engine::AudioSource>()->volume = 0.8f;
        lent.push_back(object);
        return object->transform();
    };
    // Only Jump has a clip; for other names the lookup answers null.
    TileExternals::GetSound = [clip](AudioName name) { return name == AudioName::Jump ? clip : nullptr; };
    Tile* jump = Make(WithValue(TileType::Jump, TileVal::Jump));
    Tile* small = Make(WithValue(TileType::Jump, TileVal::BeanLv34Jump1Tile));
    jump->PlayNewSound(AudioName::Jump);
    small->PlayNewSound(AudioName::Jump);
    jump->PlayNewSound(AudioName::Fragile);
    // Three objects for three calls: one is borrowed even for Fragile, which has no clip here. The
    // assertion also guards the indexing below.
    ASSERT_EQ(lent.size(), 3u);
    auto source = [&](int i) { return lent[static_cast<size_t>(i)]->GetComponent<engine::AudioSource>(); };
    EXPECT_EQ(source(0)->clip, clip);
    // The ordinary jump tile sounds at 0.6 and the one-tile jump at 0.25. The same ordinary tile
    // leaves the source at its own 0.8 for Fragile, so the volume depends on the sound's name as
    // well as on the tile.
    EXPECT_EQ(source(0)->lastPlayVolume(), 0.6f);
    EXPECT_EQ(source(1)->lastPlayVolume(), 0.25f);
    EXPECT_EQ(source(2)->lastPlayVolume(), 0.8f);
    EXPECT_EQ(lent[0]->transform()->parent(), jump->transform());
}

// ---- reset ----

// Everything configuration can set that a new set-up would not overwrite; after a reset each
// must be as on a fresh tile.
#define CONFIGURED_FIELDS(X)                                                                                 \
    X(hasLimitedAudioPlay)                                                                                   \
    X(IsSecondFloor) X(leftAnimLimit) X(rightAnimLimit) X(leftAnimQueue) X(rightAnimQueue) X(hitMarginX)     \
        X(hitMarginY) X(movedOffset) X(AdditionPrefabID) X(AdditionOffset) X(direction) X(edge) X(HasEdge)   \
            X(HasTopEdge) X(HasBottomEdge) X(HasLeftEdge) X(HasRightEdge) X(Value) X(ExtraValuePercent)      \
                X(fakeType) X(secondDangerType) X(fakeDangerType) X(dangerSpreadType) X(dangerSpreadLength)  \
                    X(IsJump) X(IsSuperJump) X(IsSuccessiveJump) X(IsSimulationJump) X(HasPickup)            \
                        X(HasFakePickup) X(HasStar) X(HasAddition) X(HasAdditionShadow) X(HasAdditionBase)   \
                            X(HasAudio) X(HasAltAudio) X(IsGroundSwitchable) X(IsGroundRecolorable)          \
                                X(IsAdditionSwitchable) X(IsBeamSwitchable) X(IsAnimated) X(IsAnimChild)     \
                                    X(IsAnimParent) X(IsAnimSkipped) X(IsDangerous) X(IsDangerSpreader)      \
                                        X(IsDangerHeatSpreader) X(IsSlider) X(IsRoller) X(IsFragile)         \
                                            X(IsFallen) X(IsMover) X(IsMoverAuto) X(IsMobileTrigger)         \
                                                X(IsSpeeder) X(CanHaveMiniPickup) X(IsIsolated)              \
                                                    X(IsGeoHidden) X(IsAirbourne) X(IsFlipped) X(IsTurret)   \
                                                        X(IsNeedRotation) X(IsStarJumpSlider) X(IsShootBall) \
                                                            X(IsActivated) X(IsMoved) X(IsMoveReplaced)      \
                                                                X(IsScored) X(IsInUse) X(IsGeoDisplayed)     \
                                                                    X(IsAdditionDisplayed) X(IsHidden)       \
                                                                        X(isTrigger) X(yAngleIsInit)         \
                                                                            X(isEat) X(isBroken) X(isQuery)  \
                                                                                X(assignMaterial)

// Compares field by field, with the field's name as the failure message. A field missing from the
// list above is not compared, so a new field that configuration sets has to be added there. The
// alternate animation is compared through its two queries.
void ExpectAsFresh(const Tile& tile, const Tile& fresh) {
#define EXPECT_FIELD(f) EXPECT_TRUE(tile.f == fresh.f) << #f;
    CONFIGURED_FIELDS(EXPECT_FIELD)
#undef EXPECT_FIELD
    EXPECT_EQ(tile.alternateAnim.IsTrue(), fresh.alternateAnim.IsTrue());
    EXPECT_EQ(tile.alternateAnim.IsSpecialTrue(), fresh.alternateAnim.IsSpecialTrue());
}

TEST_F(TileSoundsTest, ResetRestoresEverythingConfigurationSet) {
    // The reference tile is never configured. Its index differs from the others, which does not
    // matter because the index is not among the compared fields.
    Tile* fresh = NewTile(mathutils::IntTrio(9, 9, 9));
    // Each entry puts a new tile through one way of being used. Between them they should touch the
    // listed fields, since a field that stays at its default proves nothing about the reset.
    const std::function<void(Tile&)> uses[] = {
        [](Tile& t) { Configure(t, Enemy(DT::CrusherSafe)); },
        [](Tile& t) { Configure(t, Enemy(DT::BinaryOffset, Direction::Right)); },
        [](Tile& t) { Configure(t, Enemy(DT::TurretOffset)); },
        [](Tile& t) { Configure(t, Enemy(DT::SimulationJumpTitle)); },
        [](Tile& t) { Configure(t, Enemy(DT::EnemySuccessiveJump)); },
        [](Tile& t) { Configure(t, Enemy(DT::FloaterAir)); },
        [](Tile& t) { Configure(t, WithValue(TileType::Mover, TileVal::Ground)); },
        [](Tile& t) { Configure(t, WithValue(TileType::LaserTrigger, TileVal::TriggerRedLaser)); },
        [](Tile& t) { Configure(t, WithValue(TileType::Bean, TileVal::BeanLv42ClownDown)); },
        [](Tile& t) {
            // Pickup, edge, flip, direction, ground and animation are set in one cell, so that a
            // single set-up reaches several groups of fields.
            Cell cell = WithValue(TileType::Ground, TileVal::PickupStarJumpRight);
            cell.pickup = TilePickupType::StarSlider;
            cell.edge = TileEdge::TopLeft;
            cell.flipped = true;
            cell.direction = Direction::Left;
            cell.ground = TileGroundType::Fragile1;
            cell.anim = TileAnimType::Rotation;
            Configure(t, cell);
        },
        [](Tile& t) {
            // Starts from a plain cell and then calls the changes made after set-up, which a
            // configuration alone would not reach.
            Configure(t, Cell{});
            t.MakeSuperRiser(3);
            t.SetAsDangerous(0.25f, 0.5f, DT::Heat);
            t.SetAsMoved(mathutils::IntPair(1, 1), true);
            t.SetFakeType(TileType::Jump, DT::Riser);
            t.SecondFloorVector3 = engine::Vector3(0.0f, 0.0f, -6.0f);
            t.IsSecondFloor = true;
            t.secondDangerType = TileSecondDangerType::RollOnDeath;
            t.ConfigureMovementLimits(1, 3, 0, 2);
            t.ConfigureAnimChild(0);
            t.ConfigureAnimParent(2);
            t.HideRoot(true);
            t.IsScored = true;
            t.isEat = true;
        },
    };
    int use = 0;
    for (const auto& configure : uses) {
        SCOPED_TRACE("use " + std::to_string(use++));
        Tile* tile = NewTile();
        configure(*tile);
        // The first reset after a use must report that it did something; a false here would mean
        // the tile already counted as reset.
        ASSERT_TRUE(tile->ResetTile());
        ExpectAsFresh(*tile, *fresh);
        // The last use hides the root, so the reset has to leave the object active again for its
        // next user.
        EXPECT_TRUE(tile->gameObject()->activeSelf());
    }
}

TEST_F(TileSoundsTest, ResetKeepsIdentityClearsSwitchesAndLeavesTheEngine) {
    Cell cell = Enemy(DT::Crusher);
    cell.index = mathutils::IntTrio(1, 2, 3);
    Tile* tile = Make(cell);
    auto ground = std::make_shared<FakeSwitch>();
    auto addition = std::make_shared<FakeSwitch>();
    tile->tileGroundSwitch = ground;  // not ground-switchable: left alone
    tile->tileAdditionSwitch = addition;
    // Queued under the tile's own index, so that the reset has an entry to take out and the count
    // of active rows falls to 0.
    TileAnimator::Add(tile->Index, TileAnimType::Crusher);

    EXPECT_TRUE(tile->ResetTile());
    EXPECT_EQ(ground->cleared, 0);
    EXPECT_EQ(addition->cleared, 1);
    EXPECT_EQ(TileAnimator::ActiveRowCount(), 0);
    // The type, danger type, index and position survive the reset. The position is the middle of
    // the cell: column 3 and row 2 give (3.5, 2.5).
    EXPECT_EQ(tile->dangerType, DT::Crusher);
    EXPECT_EQ(tile->type, TileType::Enemy);
    EXPECT_EQ(tile->TypeVal, 9);
    EXPECT_EQ(tile->Index, mathutils::IntTrio(1, 2, 3));
    EXPECT_EQ(tile->position, engine::Vector3(3.5f, 2.5f, 0.0f));
    EXPECT_TRUE(tile->IsReset());

    // A second reset answers false and leaves another tile's queued entry alone.
    Tile* other = Make(Cell{});
    // The entry uses the same index the reset tile still holds. If the second call cleared the
    // animator by index again, it would remove an entry that belongs to whoever uses that cell
    // now.
    TileAnimator::Add(mathutils::IntTrio(1, 2, 3), TileAnimType::Riser);
    EXPECT_FALSE(tile->ResetTile());
    EXPECT_EQ(TileAnimator::GetRow(0).GetEntryCount(), 1);
    (void)other;
}

}  // namespace
}  // namespace game
