/*
 * Checks the behaviour of a single GeoBuffer: lending slots as a ring, counting, reclaiming,
 * pulling back instances still near the ball, resetting, world restrictions and debug texts. The
 * usual path is to set up a pool, fill it, lend with Get, give back or reclaim, and then read the
 * pool's counters and slots, the lent transform or the captured log. The ball's tile position and
 * the world number are static state, so they are set ahead of the calls whose outcome turns on
 * them. Instances are made by Fill, so a template that a test needs must be filed before that
 * call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/ParticleEmitter.h"
#include "level/pools/PoolsFixture.h"
#include "level/tiles/Tile.h"

namespace game {
namespace {

using GeoBuffer = BufferManager::GeoBuffer;

class GeoBufferTest : public testing::PoolsFixture {
protected:
    const PrefabID riser{PrefabType::Enemy, PrefabName::Riser};
    // Used where the lent instance carries a Tile or has other objects hung under it.
    const PrefabID root{PrefabType::Root, PrefabName::Root};
};

// Five lends from three slots must yield slots 0, 1, 2, 0, 1, with nothing refused once the ring
// has gone round.
TEST_F(GeoBufferTest, RingLendsSlotsInTurnWhateverIsGivenBack) {
    GeoBuffer& pool = Pool(riser, 3);
    pool.Fill();
    std::vector<engine::Transform*> lent;
    for (int32_t i = 0; i < 5; ++i) {
        lent.push_back(pool.Get());
        // Slots 0 and 1 are out at this point. A free list would hand the returned slot 0 out
        // next, while the ring must go on to slot 2.
        if (i == 1) {
            pool.Give(lent[0], true);  // a give-back never changes which slot comes next
        }
    }
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(pool.Slot(i % 3), lent[static_cast<size_t>(i)]) << i;
    }
    // With one slot the index wraps onto itself, so the same instance comes back without having
    // been given back.
    GeoBuffer& single = Pool(PrefabID(PrefabType::Enemy, PrefabName::Crusher), 1);
    single.Fill();
    engine::Transform* only = single.Get();
    EXPECT_EQ(only, single.Get());
    EXPECT_EQ(only, single.Get());
}

// TotalActive counts lends, not distinct instances. Six lends from four slots give 6 active and 4
// - 6 = -2 available, so a negative number tells how many lends went beyond the pool's size.
TEST_F(GeoBufferTest, CountersFollowLendsAndGiveBacks) {
    GeoBuffer& pool = Pool(riser, 4);
    pool.Fill();
    EXPECT_EQ(0, pool.TotalActive);
    EXPECT_EQ(4, pool.TotalAvailable);
    EXPECT_EQ(4, pool.FewestAvailable);
    engine::Transform* first = nullptr;
    for (int32_t i = 0; i < 6; ++i) {
        engine::Transform* lent = pool.Get();
        first = first != nullptr ? first : lent;
    }
    EXPECT_EQ(6, pool.TotalActive);
    EXPECT_EQ(-2, pool.TotalAvailable);
    EXPECT_EQ(-2, pool.FewestAvailable);
    // A give-back moves the two running totals by one, but FewestAvailable is a low-water mark and
    // stays at -2.
    pool.Give(first, false);
    EXPECT_EQ(5, pool.TotalActive);
    EXPECT_EQ(-1, pool.TotalAvailable);
    EXPECT_EQ(-2, pool.FewestAvailable);
    // Give-backs advance an index of their own, which stands at 1 after one return although the
    // lending index has moved six times.
    EXPECT_EQ(1, pool.ReturnedSlot());
}

TEST_F(GeoBufferTest, ReclaimHoldsEveryInstanceAndRestartsTheRing) {
    GeoBuffer& unfilled = Pool(PrefabID(PrefabType::Enemy, PrefabName::Roller), 3);
    // Reclaiming before Fill must cope with empty slots and must not create instances to fill
    // them.
    unfilled.Reclaim(true);
    EXPECT_EQ(nullptr, unfilled.Slot(0));
    GeoBuffer& pool = Pool(riser, 3);
    pool.Fill();
    engine::Transform* lent = pool.Get();
    // The second lend moves the ring on to slot 2. Without it, getting slot 0 after the reclaim
    // would say less about the restart.
    pool.Get();
    engine::Transform* carrier = engine::GameObject::Create("carrier")->transform();
    // Being hung under a foreign object must not keep an instance out of the reclaim: the pool
    // reaches it through its slot, not through the holding group.
    lent->SetParent(carrier, false);
    lent->SetLocalPosition({1.0f, 5.0f, 0.0f});
    pool.Reclaim(false);  // in place
    EXPECT_EQ(BufferManager::BufferedGeoParent(), lent->parent());
    EXPECT_FLOAT_EQ(5.0f, lent->position().y);
    EXPECT_EQ(0, pool.CurrentSlot());
    EXPECT_EQ(lent, pool.Get());
    pool.Reclaim(true);  // to the group's position
    EXPECT_FLOAT_EQ(Parked().y, lent->position().y);
}

// An instance lent again while it still stands near the ball is in use twice. The pool then takes
// it back to the holding group, stops its emitter and logs that the pool is too small.
TEST_F(GeoBufferTest, InstancesStillNearTheBallArePulledBackAndTheUndersizeIsReported) {
    File(riser, Node("Riser", {Node("glow", {}, {"ParticleEmitter"})}));
    GeoBuffer& pool = Pool(riser, 1);
    pool.Fill();
    GameManagerState::BallTilePosition = {2, 100};
    struct Case {
        float y;
        bool pulledBack;
    };
    // With the ball on row 100 the two heights lie on either side of the limit: 90.5 is far enough
    // behind to be reused where it stands, 91.5 is not.
    for (const Case& c : {Case{90.5f, false}, Case{91.5f, true}}) {
        log.Clear();
        engine::Transform* instance = pool.Get();
        // Taking it out of any parent first makes the later parent check meaningful: it can be
        // under the holding group again only if the second lend put it there.
        instance->SetParent(nullptr, true);
        instance->SetPosition({2.5f, c.y, 0.0f});
        // The pool has one slot, so this lend must meet the instance just placed, which still
        // counts as lent.
        engine::Transform* again = pool.Get();
        ASSERT_EQ(instance, again);
        auto* emitter = again->Find("glow")->gameObject()->GetComponent<engine::ParticleEmitter>();
        EXPECT_EQ(c.pulledBack, again->parent() == BufferManager::BufferedGeoParent()) << c.y;
        EXPECT_EQ(c.pulledBack ? Parked().y : c.y, again->position().y) << c.y;
        EXPECT_EQ(!c.pulledBack, emitter->emit) << c.y;
        EXPECT_EQ(c.pulledBack, log.Contains("BFMN: Geo Buffer not large enough: Enemy.Riser of 1")) << c.y;
        EXPECT_FALSE(log.Contains("reusing active geo"));  // the per-lend text only with the debug switch
    }
    // The switch adds a second message for the individual lend, worded differently from the
    // undersize report checked above.
    BufferManager::debugReuseWarnings = true;
    engine::Transform* instance = pool.Get();
    instance->SetPosition({2.5f, 120.0f, 0.0f});
    pool.Get();
    EXPECT_TRUE(log.Contains("BFMN: Geo Buffer not large enough - reusing active geo for Enemy.Riser"));
}

// A score text ends at a far world point and is given back there: lent again, it is pulled back
// like any instance ahead of the ball, but it was free, so the pool is not undersized.
TEST_F(GeoBufferTest, AGivenBackInstanceParkedAheadIsNoUndersize) {
    File(riser, Node("Riser", {}));
    GeoBuffer& pool = Pool(riser, 1);
    pool.Fill();
    GameManagerState::BallTilePosition = {2, 100};
    engine::Transform* instance = pool.Get();
    instance->SetParent(nullptr, true);
    // Ten rows ahead of the ball is near enough to be pulled back, so the earlier give-back is
    // what keeps the undersize message away.
    instance->SetPosition({2.5f, 110.0f, 0.0f});
    pool.Give(instance, false);
    EXPECT_FLOAT_EQ(110.0f, instance->position().y);  // parked where it stood
    // Clearing here leaves just the second lend to be judged.
    log.Clear();
    EXPECT_EQ(instance, pool.Get());
    EXPECT_EQ(BufferManager::BufferedGeoParent(), instance->parent());
    EXPECT_FALSE(log.Contains("BFMN: Geo Buffer not large enough"));
}

// An addition its window hid stays under its root, which the root pool lends again to a row
// ahead: it is pulled back when its own pool lends it, but it was out of view, so the pool is not
// undersized.
TEST_F(GeoBufferTest, AHiddenInstanceCarriedAheadIsNoUndersize) {
    File(riser, Node("Riser", {}));
    GeoBuffer& pool = Pool(riser, 1);
    pool.Fill();
    GameManagerState::BallTilePosition = {2, 100};
    for (const bool hidden : {true, false}) {
        log.Clear();
        engine::Transform* instance = pool.Get();
        instance->SetParent(nullptr, true);
        instance->SetPosition({2.5f, 110.0f, 0.0f});
        // The state is set outright in both passes, so the visible pass does not depend on what
        // the hidden one left behind.
        instance->gameObject()->SetActive(!hidden);
        EXPECT_EQ(instance, pool.Get());
        EXPECT_EQ(BufferManager::BufferedGeoParent(), instance->parent()) << hidden;
        EXPECT_EQ(!hidden, log.Contains("BFMN: Geo Buffer not large enough")) << hidden;
    }
}

TEST_F(GeoBufferTest, ObjectsOthersHungUnderALentRootStayBehind) {
    GeoBuffer& pool = Pool(root, 1);
    pool.Fill();
    engine::Transform* tileRoot = pool.Get();
    engine::GameObject* geometry = engine::GameObject::Create("geometry");
    // The tag marks an object as pool geometry, and Fill gives it to its instances. When the root
    // is lent again, the tagged child goes back to the holding group while the untagged one stays
    // with its root.
    geometry->tag = "Buffered";
    geometry->transform()->SetParent(tileRoot, false);
    engine::GameObject* own = engine::GameObject::Create("own");
    own->transform()->SetParent(tileRoot, false);
    ASSERT_EQ(tileRoot, pool.Get());
    EXPECT_EQ(BufferManager::BufferedGeoParent(), geometry->transform()->parent());
    EXPECT_EQ(tileRoot, own->transform()->parent());
}

TEST_F(GeoBufferTest, FillingTwiceLogsAndCreatesNothing) {
    GeoBuffer& pool = Pool(riser, 2);
    pool.Fill();
    engine::Transform* first = pool.Slot(0);
    pool.Fill();
    // The text is matched exactly as it is logged, spelling included.
    EXPECT_TRUE(log.Contains("BFMN: ERROR: Attempt to reundantly fill already filled buffer: Enemy.Riser"));
    // A second round of creation would show here as 4, or as a different instance in slot 0 below.
    EXPECT_EQ(2, pool.TotalAvailable);
    EXPECT_EQ(first, pool.Slot(0));
    EXPECT_EQ("Buffered", first->gameObject()->tag);
}

TEST_F(GeoBufferTest, AResetPoolDestroysItsInstancesAndCanBeFilledAgain) {
    GeoBuffer& pool = Pool(riser, 2);
    pool.Fill();
    // The reference turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::Transform> old = pool.Slot(1);
    // Moves the ring off slot 0, so that getting slot 0 after the refill proves that Reset
    // restarted it.
    pool.Get();
    pool.Reset();
    engine::Engine::Step(0.02f);  // destroys take effect at the end of the frame
    EXPECT_FALSE(old);
    EXPECT_FALSE(pool.IsFilled);
    pool.Fill();
    EXPECT_TRUE(pool.IsFilled);
    EXPECT_EQ(2, pool.TotalAvailable);
    ASSERT_NE(nullptr, pool.Slot(1));
    EXPECT_EQ(pool.Slot(0), pool.Get());
}

// A lone negative number excludes a world: -7 gives 53 entries, 0 to 53 without 7. The length
// stays 53 when the number is beyond the range, so -60 ends at 52 and world 53 is not served. Next
// to a second entry the minus sign loses that meaning: {-7, 3} keeps its two entries, serving 3
// but not 1.
TEST_F(GeoBufferTest, WorldRestrictionsNameTheWorldsServed) {
    struct Case {
        std::vector<int32_t> restriction;
        size_t count;
        std::vector<int32_t> served;
        std::vector<int32_t> notServed;
    };
    for (const Case& c : {Case{{-7}, 53, {0, 6, 8, 53}, {7}}, Case{{-53}, 53, {0, 52}, {53}},
                          Case{{-60}, 53, {0, 52}, {53, 60}}, Case{{7}, 1, {7}, {6, 8}},
                          Case{{-7, 3}, 2, {3}, {7, 1}}, Case{{0}, 1, {0}, {1}}}) {
        GeoBuffer pool(riser, 1, c.restriction);
        ASSERT_TRUE(pool.HasWorldRestrictions);
        EXPECT_EQ(static_cast<int32_t>(c.count), pool.WorldRestrictions->Length());
        for (int32_t world : c.served) {
            GameManagerState::WorldNum = world;
            EXPECT_TRUE(pool.AppliesToCurrentWorld()) << c.restriction.front() << " serves " << world;
        }
        for (int32_t world : c.notServed) {
            GameManagerState::WorldNum = world;
            EXPECT_FALSE(pool.AppliesToCurrentWorld()) << c.restriction.front() << " skips " << world;
        }
    }
    // Without a restriction the pool applies although WorldNum is still 1, the last value the loop
    // set.
    GeoBuffer open(riser, 1);
    EXPECT_FALSE(open.HasWorldRestrictions);
    EXPECT_TRUE(open.AppliesToCurrentWorld());
}

TEST_F(GeoBufferTest, DebugTextsAlignTheNameAndTheCounts) {
    // Before Fill the text holds just the size, padded to three columns.
    GeoBuffer unfilled(riser, 12);
    EXPECT_EQ(" 12", unfilled.GetAsString(false, false));
    EXPECT_EQ("Enemy.Riser         :  12", unfilled.ToString());
    GeoBuffer& pool = Pool(root, 2);
    pool.Fill();
    pool.Get();
    pool.Get();
    pool.Get();
    pool.Give(pool.Slot(0), false);
    // The name is padded to 20 columns. Three lends from two slots took the low-water mark to 2 -
    // 3 = -1, and the give-back did not raise it; the 2 is the pool's size.
    EXPECT_EQ("Root.Root           :  -1,   2", pool.ToString());
    EXPECT_EQ(" -1,   2\n  1,   1", pool.GetAsString(false, true));
}

TEST_F(GeoBufferTest, GiveBacksWarnOfNothingAndResetRootsStillInUse) {
    GeoBuffer& pool = Pool(root, 1);
    pool.Fill();
    // A null is reported with the pool's text and otherwise ignored, so TotalActive does not drop
    // below 0.
    pool.Give(nullptr, false);
    EXPECT_TRUE(log.Contains(
        "BFMN: Geo Buffer Warning: Attempt to add null geometry to geoBuffer: Root.Root           : "
        "  1,   1"));
    EXPECT_EQ(0, pool.TotalActive);
    File(root, Node("Root", {}, {"Tile"}));
    GeoBuffer& roots = Pool(root, 2);
    roots.Fill();
    engine::Transform* tileRoot = roots.Get();
    Tile* tile = tileRoot->gameObject()->GetComponent<Tile>();
    ASSERT_NE(nullptr, tile);
    // Giving back a root whose tile is still marked as in use resets the tile and logs it. The
    // second give-back below finds the tile already reset and must stay quiet.
    tile->IsInUse = true;
    roots.Give(tileRoot, false);
    EXPECT_TRUE(log.Contains("BFMN: Geo Buffer recevied non-reset Tile.  Resetting now: (Root(Clone))"));
    EXPECT_FALSE(tile->IsInUse);
    log.Clear();
    roots.Give(tileRoot, false);
    EXPECT_FALSE(log.Contains("non-reset"));
}

TEST_F(GeoBufferTest, ResettingTheTilesOfAnUnfilledRootPoolFailsAtItsFirstSlot) {
    GeoBuffer pool(root, 3);
    try {
        pool.ReclaimRoot();
        FAIL() << "expected the ReclaimRoot error";
    } catch (const engine::Exception& failure) {
        // The result must be 0, not merely found: the trace has to open the message. It names the
        // first slot, index 0, and says that it is empty.
        EXPECT_EQ(0u, std::string(failure.what())
                          .find("===>ReclaimRoot==>Name:Root==>cycleIndex:0==>ifStoredGeoNull:True"));
    }
    File(root, Node("Root", {}, {"Tile"}));
    GeoBuffer& roots = Pool(root, 2);
    roots.Fill();
    roots.Slot(0)->gameObject()->GetComponent<Tile>()->IsInUse = true;
    roots.ReclaimRoot();
    EXPECT_FALSE(roots.Slot(0)->gameObject()->GetComponent<Tile>()->IsInUse);
}

}  // namespace
}  // namespace game
