/*
 * Checks the static side of BufferManager, where callers ask for geometry by kind and name:
 * lending, giving back, parking under the holding group, reclaiming all pools and creating
 * instances from the template catalogue. A request finds its pool by name, compares the kind, and
 * fills the pool first if that has not happened yet. Depending on the case, failures show as a
 * null result, a log entry or an exception, and the tests pin down which. The pool table, the
 * catalogue, the holding group, the totals and the record of additions are shared static state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Animation.h"
#include "engine/scene/ParticleSystem.h"
#include "level/pools/PoolsFixture.h"
#include "level/tiles/Tile.h"

namespace game {
namespace {

class LendingTest : public testing::PoolsFixture {
protected:
    const PrefabID ball{PrefabType::General, PrefabName::Ball};
    const PrefabID root{PrefabType::Root, PrefabName::Root};

    // Turns a thrown error into its text, so a test can compare the start of the message in a
    // plain expectation. A call that does not throw yields "no error", which fails such a
    // comparison instead of passing unnoticed.
    static std::string Message(const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& failure) {
            return failure.what();
        }
        return "no error";
    }
};

// Pools are keyed by name alone, so Ground.Ball does find the Ball pool and is then turned away
// because the kind differs. The pool has one slot, which is why two lends can be compared for the
// same instance.
TEST_F(LendingTest, BothLendingFormsReachOnePoolWhoseKindMustMatch) {
    Pool(ball, 1).Fill();
    engine::Transform* byParts = BufferManager::GetGeo(PrefabType::General, PrefabName::Ball);
    ASSERT_NE(nullptr, byParts);
    EXPECT_EQ(byParts, BufferManager::GetGeo(ball));
    EXPECT_EQ(nullptr, BufferManager::GetGeo(PrefabID(PrefabType::Ground, PrefabName::Ball)));
    EXPECT_TRUE(
        log.Contains("BFMN: WARNING: Unable to find a geoBuffer for 'Ground.Ball' type geometry - please "
                     "define one to allow buffering of this type of geo)"));
    // The third part of the identifier takes part in the match too: with it set, the same kind and
    // name get nothing.
    EXPECT_EQ(nullptr, BufferManager::GetGeo(PrefabID(PrefabType::General, PrefabName::Ball, true)));
}

// The number in the trace tells how far the lend got: 0 when no pool has the name, 2 when the pool
// exists but has no slot to lend.
TEST_F(LendingTest, LendingByANameWithoutAPoolRaisesWithItsStep) {
    Pool(ball, 1);
    const std::string message = Message([] { BufferManager::GetGeo(PrefabType::Enemy, PrefabName::Wyrm); });
    EXPECT_EQ(0u, message.find("==>GetGeoFromBuffer==>0==>prefabName:Wyrm==>!geoFound:==>worldNum:1==>"));
    EXPECT_TRUE(log.Contains("BC not getWyrm"));
    // A pool of size 0 is found by name, so the call passes the first step and fails later.
    Pool(PrefabID(PrefabType::Enemy, PrefabName::Riser), 0);
    EXPECT_EQ(0u, Message([] {
                      BufferManager::GetGeo(PrefabType::Enemy, PrefabName::Riser);
                  }).find("==>GetGeoFromBuffer==>2==>prefabName:Riser"));
}

// A missed Fill is logged as an error, yet the caller still gets slot 0 of the pool filled on the
// spot.
TEST_F(LendingTest, TheFirstLendFillsAPoolThatWasNeverFilled) {
    BufferManager::GeoBuffer& pool = Pool(ball, 2);
    engine::Transform* lent = BufferManager::GetGeo(ball);
    EXPECT_TRUE(
        log.Contains("BFMN: ERROR: Attempt to get geo General.Ball from Buffer before that buffer was filled "
                     "with geo,  Filling buffer now."));
    EXPECT_TRUE(pool.IsFilled);
    EXPECT_EQ(pool.Slot(0), lent);
}

TEST_F(LendingTest, GivingBackParksInPlaceOrAtTheGroupsPosition) {
    Pool(ball, 1).Fill();
    engine::Transform* lent = BufferManager::GetGeo(ball);
    lent->SetParent(nullptr, true);
    lent->SetPosition({3.0f, 40.0f, 1.0f});
    lent->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // Without the third argument the instance changes its parent but keeps its world position, so
    // it stays at y 40.
    BufferManager::GiveGeo(lent, ball);
    EXPECT_EQ(BufferManager::BufferedGeoParent(), lent->parent());
    EXPECT_FLOAT_EQ(40.0f, lent->position().y);
    BufferManager::GiveGeo(lent, ball, true);
    EXPECT_FLOAT_EQ(Parked().x, lent->position().x);
    EXPECT_FLOAT_EQ(Parked().y, lent->position().y);
    // After the two give-backs nothing of the 90 degree turn may remain, or the next borrower
    // would inherit it.
    EXPECT_NEAR(0.0f, lent->localEulerAngles().z, 0.001f);
    // The total counts give-back calls: one instance returned twice makes 2.
    EXPECT_EQ(2, BufferManager::totalTilesBufferedNow);
}

// The name leads to the General.Ball pool, but the kind is Enemy, so the pool does not take the
// object. It is parked at the group's position even though the last argument asks for parking in
// place, and the call still returns true.
TEST_F(LendingTest, ARefusedGiveBackIsParkedAndCounted) {
    Pool(ball, 1).Fill();
    engine::GameObject* stray = engine::GameObject::Create("stray");
    stray->transform()->SetPosition({1.0f, 30.0f, 0.0f});
    EXPECT_TRUE(BufferManager::GiveGeoToBuffer(PrefabID(PrefabType::Enemy, PrefabName::Ball),
                                               stray->transform(), false));
    EXPECT_TRUE(log.Contains("BFMN: Parking unneeded: stray"));
    EXPECT_EQ(BufferManager::BufferedGeoParent(), stray->transform()->parent());
    EXPECT_FLOAT_EQ(Parked().y, stray->transform()->position().y);
    // The counter goes up although the object is parked and still exists.
    EXPECT_EQ(1, BufferManager::totalTilesDestroyed);
    // A name without any pool is a different case from a wrong kind: it throws instead of parking
    // the object.
    EXPECT_THROW(BufferManager::GiveGeo(stray->transform(), PrefabID(PrefabType::Enemy, PrefabName::Wyrm)),
                 engine::KeyNotFoundException);
}

TEST_F(LendingTest, OneHoldingGroupUntilItIsDestroyed) {
    BufferManager::HoldGeo(nullptr, true);
    EXPECT_EQ(1, log.CountContaining("BFMN: ERROR: Attempted to parent Null geo to Buffer Parent Group"));
    engine::Transform* group = BufferManager::BufferedGeoParent();
    ASSERT_NE(nullptr, group);
    EXPECT_EQ("_Buffered", group->gameObject()->name);
    EXPECT_FLOAT_EQ(-1000.0f, group->position().x);
    BufferManager::HoldGeo(engine::GameObject::Create("a")->transform(), true);
    EXPECT_EQ(group, BufferManager::BufferedGeoParent());
    // Destroyed at once, not at the end of the frame, so the next HoldGeo already has to do
    // without the old group.
    engine::DestroyImmediate(group->gameObject());
    BufferManager::HoldGeo(engine::GameObject::Create("b")->transform(), false);
    ASSERT_NE(nullptr, BufferManager::BufferedGeoParent());
    // The new group holds "b" alone, since "a" was destroyed together with the group it hung
    // under.
    EXPECT_EQ(1, BufferManager::BufferedGeoParent()->childCount());
}

// The flag selects between two jobs. With true the instances move to the group's position and the
// tiles keep their state; with false the tiles are reset and the instances keep their position.
TEST_F(LendingTest, PartialReclaimResetsTheTilesAndTheFullOneParksEverything) {
    File(root, Node("Root", {}, {"Tile"}));
    BufferManager::GeoBuffer& roots = Pool(root, 2);
    BufferManager::GeoBuffer& balls = Pool(ball, 1);
    roots.Fill();
    balls.Fill();
    engine::Transform* tileRoot = BufferManager::GetGeo(root);
    engine::Transform* lentBall = BufferManager::GetGeo(ball);
    lentBall->SetParent(nullptr, true);
    lentBall->SetPosition({2.5f, 12.0f, 0.0f});
    tileRoot->gameObject()->GetComponent<Tile>()->IsInUse = true;
    BufferManager::Reclaim(true);
    EXPECT_TRUE(tileRoot->gameObject()->GetComponent<Tile>()->IsInUse);
    EXPECT_FLOAT_EQ(Parked().y, lentBall->position().y);
    // The ball pool has one slot, so this lend returns the same transform as lentBall, which the
    // check below reads.
    BufferManager::GetGeo(ball)->SetPosition({2.5f, 12.0f, 0.0f});
    BufferManager::Reclaim(false);
    EXPECT_FALSE(tileRoot->gameObject()->GetComponent<Tile>()->IsInUse);
    EXPECT_FLOAT_EQ(12.0f, lentBall->position().y);
    // One of the two roots was lent, so the index would stand at 1 if the reclaim had not
    // restarted the ring.
    EXPECT_EQ(0, roots.CurrentSlot());
    // A table with a pool but no tile roots: the reclaim must log the missing root pool and carry
    // on without throwing.
    BufferManager::SetGeoBuffers(BufferManager::PoolTable());
    BufferManager::geoBuffers().Add(ball.prefabName, std::make_shared<BufferManager::GeoBuffer>(ball, 1));
    BufferManager::Reclaim(false);
    EXPECT_TRUE(
        log.Contains("BFMN: ERROR: Was unable to find Tile Root buffer to trigger reclaimation of tiles"));
}

TEST_F(LendingTest, ATemplateMissingFromTheCatalogueIsAnErrorAndTheGroundTileStandsIn) {
    File(PrefabID(PrefabType::Ground, PrefabName::TileO), Node("TileO"));
    // The kind is present but empty, so the search fails at the name and not at the kind.
    BufferManager::Prefabs().Add(PrefabType::Enemy, BufferManager::TemplateMap());
    engine::Transform* made = BufferManager::CreateGeo(PrefabID(PrefabType::Enemy, PrefabName::Wyrm));
    EXPECT_EQ("TileO(Clone)", made->gameObject()->name);
    EXPECT_EQ("Buffered", made->gameObject()->tag);
    EXPECT_EQ(1, log.Count(engine::LogType::Error));
    EXPECT_TRUE(log.Contains("BFMN: ERROR: Prefab Enemy.Wyrm is NOT defined in OnEnable()!"));
    // An entry that exists but holds no asset does not count as missing: no ground tile stands in,
    // and the call throws.
    BufferManager::Prefabs().Get(PrefabType::Enemy).Add(PrefabName::Riser, BufferManager::Template{});
    EXPECT_THROW(BufferManager::CreateGeo(PrefabID(PrefabType::Enemy, PrefabName::Riser)), engine::Exception);
}

// Creating an addition records its parts under its transform, so that later code need not search
// the hierarchy. The name "particles" is recorded as a part as well, which makes three parts from
// this template.
TEST_F(LendingTest, AdditionsRecordTheirNamedPartsOnceWhenCreated) {
    engine::TemplateNode part1 = Node("part1", {}, {"Animation"});
    engine::TemplateNode particles = Node("particles", {}, {"ParticleSystem"});
    File(PrefabID(PrefabType::Enemy, PrefabName::Crusher),
         Node("Crusher", {Node("anim", {part1, Node("part2")}), particles, Node("Shadow")}));
    engine::Transform* enemy = BufferManager::CreateGeo(PrefabID(PrefabType::Enemy, PrefabName::Crusher));
    ASSERT_EQ(1u, GameManagerState::additionDic.count(enemy));
    const AdditionPartCache& cache = GameManagerState::additionDic.at(enemy);
    ASSERT_EQ(3u, cache.parts.size());
    EXPECT_EQ("part1", cache.parts[0]->gameObject()->name);
    EXPECT_EQ("particles", cache.parts[2]->gameObject()->name);
    ASSERT_EQ(3u, cache.numberedParts.size());
    EXPECT_EQ("part2", cache.numberedParts[1]->gameObject()->name);
    EXPECT_EQ("particles", cache.numberedParts[2]->gameObject()->name);  // no number: after the numbered ones
    EXPECT_EQ(enemy->Find("anim"), cache.anim);
    EXPECT_EQ(enemy->Find("Shadow"), cache.shadow);  // found without regard to case
    EXPECT_NE(nullptr, cache.partAnimation);
    EXPECT_NE(nullptr, cache.particles);
    // The two names are kept apart: the child called "particles" fills one field and leaves the
    // other null.
    EXPECT_EQ(nullptr, cache.particle);
    EXPECT_TRUE(cache.shrinkParts.empty());
    // Creation has already recorded this transform, so a second call must not add another entry.
    BufferManager::AddTilePool(enemy, PrefabID(PrefabType::Enemy, PrefabName::Crusher));
    EXPECT_EQ(1u, GameManagerState::additionDic.size());
    // A ground tile is not recorded even though it has a child named like a part: the kind
    // decides, not the children.
    File(PrefabID(PrefabType::Ground, PrefabName::TileX), Node("TileX", {Node("part1")}));
    BufferManager::CreateGeo(PrefabID(PrefabType::Ground, PrefabName::TileX));
    EXPECT_EQ(1u, GameManagerState::additionDic.size());
    BufferManager::RemoveFromTilePool(enemy);
    EXPECT_TRUE(GameManagerState::additionDic.empty());

    // The last extending tile keeps its shrinking parts too, and event tiles are additions.
    const PrefabID extend(PrefabType::Enemy, PrefabName::EnemyExtendTile4);
    File(extend, Node("Extend", {Node("tx_shensuo1"), Node("tx_shensuo2")}));
    EXPECT_EQ(2u, GameManagerState::additionDic.at(BufferManager::CreateGeo(extend)).shrinkParts.size());
    const PrefabID query(PrefabType::BackwardQuery, PrefabName::BackwardQueryLv26shunyiStart);
    File(query, Node("Query", {Node("pickup")}));
    engine::Transform* event = BufferManager::CreateGeo(query);
    ASSERT_EQ(1u, GameManagerState::additionDic.count(event));
    EXPECT_EQ(event->Find("pickup"), GameManagerState::additionDic.at(event).pickup);
}

}  // namespace
}  // namespace game
