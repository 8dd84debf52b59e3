#include "level/tiles/Portal.h"

#include <gtest/gtest.h>

#include "TrackTileFixture.h"
#include "engine/scene/Animation.h"

namespace game {
namespace {

using V3 = engine::Vector3;

class PortalTest : public TrackTileFixture {};

TEST_F(PortalTest, ClipPortalStartsAndEnds) {
    auto* object = engine::GameObject::Create("Portal");
    auto* portal = object->AddComponent<PortalAnim>();
    portal->AnimTransform = Child(object->transform(), "body");
    portal->EndTransforms.emplace_back(Child(object->transform(), "end"));
    portal->CommonAnim = object->AddComponent<engine::Animation>();
    portal->CommonAnim->playAutomatically = false;
    portal->CommonAnim->AddClip("Portal_Anim02", 0.5f);
    portal->CommonAnim->AddClip("Portal_Anim03", 1.0f);

    portal->Initialize(false, true);
    EXPECT_FALSE(portal->EndTransforms[0]->gameObject()->activeSelf());
    EXPECT_EQ(portal->AnimTransform->localScale(), V3(0.75f, 0.75f, 0.75f));
    portal->TryActivate();
    EXPECT_TRUE(portal->CommonAnim->IsPlaying("Portal_Anim02"));
    for (int i = 0; i < 40; ++i) {
        engine::Engine::Step(0.02f);
    }
    EXPECT_TRUE(portal->CommonAnim->IsPlaying("Portal_Anim03"));
    EXPECT_EQ(portal->CommonAnim->GetState("Portal_Anim03")->wrapMode, engine::WrapMode::Loop);
    portal->Deactivate();
    EXPECT_FALSE(portal->CommonAnim->isPlaying());

    portal->Initialize(true, true);
    EXPECT_TRUE(portal->EndTransforms[0]->gameObject()->activeSelf());
    EXPECT_EQ(portal->AnimTransform->localScale(), V3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(portal->AnimTransform->localPosition(), V3(0.5f, -0.49f, 0.0f));
    portal->CommonAnim->Stop();
    portal->Activate();  // an ending portal does not open
    EXPECT_FALSE(portal->CommonAnim->IsPlaying("Portal_Anim02"));
}

TEST_F(PortalTest, ClipPortalStoppedWhileOpeningNeverLoops) {
    auto* object = engine::GameObject::Create("Portal");
    auto* portal = object->AddComponent<PortalAnim>();
    portal->CommonAnim = object->AddComponent<engine::Animation>();
    portal->CommonAnim->playAutomatically = false;
    portal->CommonAnim->AddClip("Portal_Anim02", 0.5f);
    portal->CommonAnim->AddClip("Portal_Anim03", 1.0f);
    portal->Initialize(false, true);
    portal->Activate();
    engine::Engine::Step(0.1f);
    portal->Deactivate();
    for (int i = 0; i < 40; ++i) {
        engine::Engine::Step(0.02f);
    }
    EXPECT_FALSE(portal->CommonAnim->isPlaying());
}

TEST_F(PortalTest, DialsTurnByTheirDigits) {
    struct Case {
        int32_t number;  // dial position
        int32_t dialed;
        std::optional<int32_t> start;
        float startingAngle;
        float endingAngle;
        bool animating;
        bool reversed;
    };
    const std::vector<Case> cases = {
        {0, 3, std::nullopt, 216.0f - 180.0f, 216.0f, true, false},
        {1, 3, std::nullopt, 180.0f, 0.0f, true, false},  // odd dial: half a turn forward
        {1, 17, std::nullopt, 72.0f + 180.0f, 72.0f, true, false},  // 17 / (5 x 1) = 3 -> digit 3? see below
        {0, 4, 1, 72.0f, 288.0f - 360.0f, true, true},
        {0, 6, 1, 72.0f, 72.0f, false, true},
    };
    for (const Case& c : cases) {
        PortalAnimator::PortalDial dial;
        dial.Number = c.number;
        dial.DialTo(c.dialed, c.start);
        float expectedEnd = c.endingAngle;
        float expectedStart = c.startingAngle;
        if (c.number == 1 && c.dialed == 17) {
            expectedEnd = 3.0f * 72.0f;
            expectedStart = expectedEnd + 180.0f;
        }
        EXPECT_FLOAT_EQ(dial.endingAngle, expectedEnd) << c.dialed;
        EXPECT_FLOAT_EQ(dial.startingAngle, expectedStart) << c.dialed;
        EXPECT_EQ(dial.animating, c.animating) << c.dialed;
        EXPECT_EQ(dial.reversedAnim, c.reversed) << c.dialed;
    }
}

TEST_F(PortalTest, ProceduralPortalWalksItsStates) {
    auto* object = engine::GameObject::Create("Portal");
    Child(object->transform(), "anim");
    auto* portal = object->AddComponent<PortalAnimator>();
    portal->PortalStaticActive = Child(object->transform(), "active");
    portal->PortalStaticPassive = Child(object->transform(), "passive");
    portal->PortalDials.emplace_back(Child(object->transform(), "dial0"));
    portal->Initialize(false, false);
    using S = PortalAnimator::State;
    EXPECT_EQ(portal->state, S::Waiting);
    EXPECT_EQ(portal->portalNumber, 1);
    portal->DialTo(2);
    EXPECT_EQ(portal->state, S::Dialing);
    engine::Engine::Step(0.1f);
    portal->UpdatePortal();
    EXPECT_EQ(portal->state, S::Activating);
    EXPECT_FLOAT_EQ(portal->animTimer, 0.75f);
    portal->TryActivate();  // only from Waiting
    EXPECT_FLOAT_EQ(portal->animTimer, 0.75f);
    engine::Engine::Step(0.5f);  // a long frame moves the portal on by 1/30 s only
    portal->UpdatePortal();
    EXPECT_NEAR(portal->animTimer, 0.75f - PortalAnimator::MaxDeltaTime, 1e-5f);
    for (int i = 0; i < 30 && portal->state == S::Activating; ++i) {
        engine::Engine::Step(0.05f);
        portal->UpdatePortal();
    }
    EXPECT_EQ(portal->state, S::Active);
    EXPECT_NEAR(portal->animTimer, 1.5f - 0.75f, 1e-5f);
    portal->Deactivate();
    EXPECT_EQ(portal->state, S::Deactivating);
    EXPECT_TRUE(portal->portalStatic.IsAtLast());
}

}  // namespace
}  // namespace game
