/*
 * Steps the engine by hand to check that a spring moves its object to the target in shrinking
 * steps, lands exactly on it, disables itself and calls its handler once. Begin on an object that
 * already has a spring must return that same component, restarted.
 */
#include <gtest/gtest.h>

#include "UIScene.h"
#include "engine/ui/SpringPosition.h"

namespace engine::uitest {
namespace {

class SpringPositionTest : public UIScene {};

TEST_F(SpringPositionTest, ItSlowsTowardsItsTargetThenStopsAndSaysSoOnce) {
    GameObject* go = GameObject::Create("Card");
    go->transform()->SetParent(root->transform(), false);
    int finished = 0;
    SpringPosition* spring = SpringPosition::Begin(go, Vector3{0.0f, -300.0f, 0.0f}, 15.0f);
    spring->onFinished = [&finished] { ++finished; };
    Engine::Step(kDt);
    const float first = go->transform()->localPosition().y;
    EXPECT_LT(first, 0.0f);
    EXPECT_GT(first, -300.0f);
    Engine::Step(kDt);
    EXPECT_LT(go->transform()->localPosition().y - first, 0.0f);
    // Both moves are negative, so greater means shorter: a first move of -60 and a second of -48
    // would pass.
    EXPECT_GT(go->transform()->localPosition().y - first, first);  // a smaller step than the first
    for (int i = 0; i < 200; ++i) {
        Engine::Step(kDt);
    }
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{0.0f, -300.0f, 0.0f}));
    EXPECT_FALSE(spring->enabled());
    EXPECT_EQ(finished, 1);
    // Begun again it aims anew and forgets the handler.
    EXPECT_EQ(SpringPosition::Begin(go, Vector3{}, 15.0f), spring);
    EXPECT_TRUE(spring->enabled());
    EXPECT_FALSE(spring->onFinished);
}

}  // namespace
}  // namespace engine::uitest
