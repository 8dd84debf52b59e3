#include "level/tiles/TileFrames.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

class TileFramesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    static engine::Transform* Geometry(const char* name) {
        auto* root = engine::GameObject::Create(name)->transform();
        for (const char* child : {"state0", "state1", "state2"}) {
            engine::GameObject::Create(child)->transform()->SetParent(root, false);
        }
        return root;
    }
};

// A pooled instance shown again gets its kept list back, rebuilt as new; while an earlier
// display still holds it, or for another prefix, it gets a list of its own.
TEST_F(TileFramesTest, KeptListIsReusedOnlyWhenFree) {
    engine::Transform* geo = Geometry("geo");
    auto first = TileFrames::Make(geo, "state");
    TileFrameSwitch* kept = first.get();
    first->Next();
    first->Next();
    ASSERT_TRUE(first->IsAtLast());

    auto whileHeld = TileFrames::Make(geo, "state");
    EXPECT_NE(whileHeld.get(), kept);
    EXPECT_NE(TileFrames::Make(geo, "beam").get(), kept);

    TileFrameSwitch* second = whileHeld.get();
    first.reset();
    whileHeld.reset();
    auto again = TileFrames::Make(geo, "state");  // one of the two kept lists, rebuilt
    EXPECT_TRUE(again.get() == kept || again.get() == second);
    auto both = TileFrames::Make(geo, "state");
    EXPECT_TRUE(both.get() == kept || both.get() == second);
    EXPECT_NE(both.get(), again.get());
    EXPECT_TRUE(again->IsAtFirst());
    EXPECT_EQ(static_cast<TileFrames*>(again.get())->Count(), 3);
}

// A list kept ahead for an instance not shown yet leaves the instance as it is, and its first
// show gets that list built as a new one; an instance with nothing to switch keeps nothing.
TEST_F(TileFramesTest, AListKeptAheadServesTheFirstShow) {
    engine::Transform* geo = Geometry("geo");
    TileFrames::Keep(geo, "state");
    TileFrames::Keep(geo, "state");  // once is enough
    for (const char* child : {"state0", "state1", "state2"}) {
        EXPECT_EQ(geo->Find(child)->localPosition().x, 0.0f) << child;
    }
    auto first = TileFrames::Make(geo, "state");
    auto second = TileFrames::Make(geo, "state");  // the kept one is held: a list of its own
    EXPECT_NE(first.get(), second.get());
    auto* frames = static_cast<TileFrames*>(first.get());
    EXPECT_EQ(frames->Count(), 3);
    EXPECT_TRUE(frames->IsAtFirst());
    EXPECT_GT(geo->Find("state0")->localPosition().x, -50000.0f);
    EXPECT_LT(geo->Find("state1")->localPosition().x, -50000.0f);

    engine::Transform* plain = engine::GameObject::Create("plain")->transform();
    TileFrames::Keep(plain, "state");
    EXPECT_EQ(static_cast<TileFrames*>(TileFrames::Make(plain, "state").get())->Count(), 0);
}

// A list kept for a destroyed instance never serves a new one, even at the same address.
TEST_F(TileFramesTest, DestroyedInstanceLosesItsList) {
    engine::Transform* geo = Geometry("geo");
    TileFrames::Make(geo, "state").reset();
    engine::DestroyImmediate(geo->gameObject());
    engine::Transform* other = Geometry("other");
    auto frames = TileFrames::Make(other, "state");
    EXPECT_EQ(static_cast<TileFrames*>(frames.get())->Count(), 3);
    frames->Next();
    EXPECT_GT(other->Find("state0")->localPosition().x, -200000.0f);
    EXPECT_LT(other->Find("state0")->localPosition().x, -50000.0f);
}

}  // namespace
}  // namespace game
