/*
 * Checks the two kinds of portal: PortalAnim, which plays engine clips, and PortalAnimator, which
 * moves dials, still versions and ring parts from its own timer. The portal's transforms and clips
 * are assigned first, then Initialize configures it as a starting portal (first argument false) or
 * an ending one (true), and it may be called again to reconfigure it. Clip portals advance with
 * Engine::Step alone. Procedural ones need Step for the frame time and then UpdatePortal, after
 * which the tests read the state, the timer and the transforms.
 */
#include "level/tiles/Portal.h"

#include <gtest/gtest.h>

#include "TrackTileFixture.h"
#include "engine/scene/Animation.h"
#include "foundation/Easing.h"

namespace game {
namespace {

using V3 = engine::Vector3;

// Supplies a ready-made procedural portal and the test for a hidden part. The portals made here
// are not initialised, so a test can still add dials or choose the kind of portal first.
class PortalTest : public TrackTileFixture {
protected:
    // The procedural portal hides a part by moving it far off to the side, not by deactivating it,
    // so visibility has to be read from the position. The clip portal's end pieces are checked
    // through activeSelf instead.
    static bool Hidden(const engine::Transform* t) { return t->localPosition().x < -50000.0f; }

    // A portal of still versions and both trimmings; with `parts`, that many "PortalGeo" parts
    // under "anim", each with two "state" frames.
    static PortalAnimator* MakeProcedural(int parts = 0) {
        // The animator is not given its "anim" child, so it has to find that by itself; tests read
        // AnimTransform after Initialize. The child order counts too: "state0" is child 0, the
        // first look, and "state1" is child 1, the second.
        auto* object = engine::GameObject::Create("Portal");
        engine::Transform* anim = Child(object->transform(), "anim");
        for (int k = 0; k < parts; ++k) {
            engine::Transform* part = Child(anim, "PortalGeo" + std::to_string(k));
            Child(part, "state0");
            Child(part, "state1");
        }
        auto* portal = object->AddComponent<PortalAnimator>();
        portal->PortalStaticActive = Child(object->transform(), "active");
        portal->PortalStaticPassive = Child(object->transform(), "passive");
        portal->PortalTrimmingOuterGroup = Child(object->transform(), "outer");
        portal->PortalTrimmingInnerGroup = Child(object->transform(), "inner");
        return portal;
    }
};

TEST_F(PortalTest, ClipPortalStartsAndEnds) {
    auto* object = engine::GameObject::Create("Portal");
    auto* portal = object->AddComponent<PortalAnim>();
    portal->AnimTransform = Child(object->transform(), "body");
    portal->EndTransforms.emplace_back(Child(object->transform(), "end"));
    portal->CommonAnim = object->AddComponent<engine::Animation>();
    portal->CommonAnim->playAutomatically = false;
    portal->CommonAnim->AddClip("Portal_Anim02", 0.5f);
    portal->CommonAnim->AddClip("Portal_Anim03", 1.0f);

    // A starting portal hides its end pieces and shrinks its body to three quarters. The same
    // object is set up as an ending portal further down, where both must be undone.
    portal->Initialize(false, true);
    EXPECT_FALSE(portal->EndTransforms[0]->gameObject()->activeSelf());
    EXPECT_EQ(portal->AnimTransform->localScale(), V3(0.75f, 0.75f, 0.75f));
    portal->TryActivate();
    EXPECT_TRUE(portal->CommonAnim->IsPlaying("Portal_Anim02"));
    // 40 steps of 0.02 s make 0.8 s: past the 0.5 s opening clip and well inside the one that
    // follows it.
    for (int i = 0; i < 40; ++i) {
        engine::Engine::Step(0.02f);
    }
    EXPECT_TRUE(portal->CommonAnim->IsPlaying("Portal_Anim03"));
    // The test never sets a wrap mode, so the looping comes from the portal.
    EXPECT_EQ(portal->CommonAnim->GetState("Portal_Anim03")->wrapMode, engine::WrapMode::Loop);
    portal->Deactivate();
    EXPECT_FALSE(portal->CommonAnim->isPlaying());

    portal->Initialize(true, true);
    EXPECT_TRUE(portal->EndTransforms[0]->gameObject()->activeSelf());
    EXPECT_EQ(portal->AnimTransform->localScale(), V3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(portal->AnimTransform->localPosition(), V3(0.5f, -0.49f, 0.0f));
    // Silences the player first, so that an opening clip seen after Activate could have been
    // started by that call alone.
    portal->CommonAnim->Stop();
    portal->Activate();  // an ending portal does not open
    EXPECT_FALSE(portal->CommonAnim->IsPlaying("Portal_Anim02"));
}

// The portal is stopped 0.1 s into the 0.5 s opening, then run for another 0.8 s, past the moment
// when the looping clip would have taken over. Stopping must cancel that follow-up as well as the
// clip now playing.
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
    // A dial shows one base-five digit at 72 degrees per step: dial 0 takes the number modulo 5,
    // dial 1 divides by 5 first. So 3 puts dial 0 at 216 degrees and dial 1 at 0. Without a start
    // number the dial begins half a turn away, below its end for dial 0 and above it for dial 1.
    // With one, it begins at that number's digit and takes the shorter way: from 72 to 288 would
    // be 216 degrees, so it ends at -72 instead. Equal digits, such as 6 and 1, do not animate.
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
        // The dial has no transform here; DialTo has to work out its angles without one.
        dial.Number = c.number;
        dial.DialTo(c.dialed, c.start);
        float expectedEnd = c.endingAngle;
        float expectedStart = c.startingAngle;
        // Replaces the angles in the table for this row: 17 / 5 = 3, so the dial ends at 3 x 72 =
        // 216 and, being odd, starts at 396.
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
    // Dials must be listed before Initialize, which the later dial test relies on to find
    // portalDials filled.
    portal->PortalDials.emplace_back(Child(object->transform(), "dial0"));
    portal->Initialize(false, false);
    using S = PortalAnimator::State;
    EXPECT_EQ(portal->state, S::Waiting);
    EXPECT_EQ(portal->portalNumber, 1);
    portal->DialTo(2);
    EXPECT_EQ(portal->state, S::Dialing);
    engine::Engine::Step(0.1f);
    // One update moves the portal from Dialing to Activating. The new phase starts with its full
    // 0.75 s; the frame that caused the change is not taken off.
    portal->UpdatePortal();
    EXPECT_EQ(portal->state, S::Activating);
    EXPECT_FLOAT_EQ(portal->animTimer, 0.75f);
    portal->TryActivate();  // only from Waiting
    EXPECT_FLOAT_EQ(portal->animTimer, 0.75f);
    engine::Engine::Step(0.5f);  // a long frame moves the portal on by 1/30 s only
    portal->UpdatePortal();
    EXPECT_NEAR(portal->animTimer, 0.75f - PortalAnimator::MaxDeltaTime, 1e-5f);
    // Steps of 0.05 s are also cut to 1/30 s, so the roughly 0.717 s left take 22 updates. The
    // limit of 30 ends the loop if the portal gets stuck, and the state check after it then fails.
    for (int i = 0; i < 30 && portal->state == S::Activating; ++i) {
        engine::Engine::Step(0.05f);
        portal->UpdatePortal();
    }
    EXPECT_EQ(portal->state, S::Active);
    // The 0.75 s spent activating counts towards the portal's 1.5 s phase, so Active begins with
    // the remainder and not with a full timer.
    EXPECT_NEAR(portal->animTimer, 1.5f - 0.75f, 1e-5f);
    EXPECT_TRUE(portal->portalStatic.IsAtFirst());  // the active still version once opened
    EXPECT_FALSE(Hidden(portal->PortalStaticActive.Get()));
    EXPECT_TRUE(Hidden(portal->PortalStaticPassive.Get()));
    portal->Deactivate();
    EXPECT_EQ(portal->state, S::Deactivating);
    // The passive version is shown as soon as the winding down begins, not once it has ended.
    EXPECT_TRUE(portal->portalStatic.IsAtLast());
}

TEST_F(PortalTest, ProceduralEndingPortalStandsActiveInItsOuterTrimming) {
    PortalAnimator* portal = MakeProcedural();
    portal->Initialize(true, false);
    EXPECT_EQ(portal->state, PortalAnimator::State::Active);
    EXPECT_EQ(portal->portalNumber, 0);
    EXPECT_FALSE(Hidden(portal->PortalTrimmingOuterGroup.Get()));
    EXPECT_TRUE(Hidden(portal->PortalTrimmingInnerGroup.Get()));
    EXPECT_FALSE(Hidden(portal->PortalStaticActive.Get()));
    EXPECT_TRUE(Hidden(portal->PortalStaticPassive.Get()));
    EXPECT_EQ(portal->AnimTransform->localScale(), V3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(portal->AnimTransform->localPosition(), V3(0.0f, 0.0f, 0.0f));
    EXPECT_NEAR(portal->AnimTransform->localEulerAngles().x, 90.0f, 1e-3f);

    // The active still version turns a full turn per phase, and the phase loops.
    for (int i = 0; i < 10; ++i) {
        engine::Engine::Step(0.025f);
        portal->UpdatePortal();
    }
    EXPECT_NEAR(portal->animTimer, 0.75f, 1e-4f);
    EXPECT_NEAR(portal->PortalStaticActive->localEulerAngles().y, 90.0f, 0.05f);
    for (int i = 0; i < 31; ++i) {
        engine::Engine::Step(0.025f);
        portal->UpdatePortal();
    }
    EXPECT_EQ(portal->state, PortalAnimator::State::Active);
    // 41 steps make 1.025 s, so the phase has wrapped once and the 0.025 s left over is already
    // taken off the new round.
    EXPECT_NEAR(portal->animTimer, 1.0f - 0.025f, 1e-3f);

    // Configured again as a starting portal: no trimming, the passive version, the small body.
    portal->Initialize(false, false);
    EXPECT_EQ(portal->state, PortalAnimator::State::Waiting);
    EXPECT_TRUE(Hidden(portal->PortalTrimmingOuterGroup.Get()));
    EXPECT_TRUE(Hidden(portal->PortalTrimmingInnerGroup.Get()));
    EXPECT_TRUE(Hidden(portal->PortalStaticActive.Get()));
    EXPECT_FALSE(Hidden(portal->PortalStaticPassive.Get()));
    EXPECT_EQ(portal->AnimTransform->localScale(), V3(0.75f, 0.75f, 0.75f));
    EXPECT_EQ(portal->AnimTransform->localPosition(), V3(0.0f, -0.49f, 0.0f));
    // The loop above left the active version about 9 degrees into its next turn; Initialize must
    // clear that even though this version is now hidden.
    EXPECT_NEAR(portal->PortalStaticActive->localEulerAngles().y, 0.0f, 1e-3f);
}

// Parts: the first on ring 0, then rings of 32; two full rings here.
TEST_F(PortalTest, ProceduralPartsLieOnRingsAndShowThePortalsLook) {
    // 65 parts are 1 + 32 + 32, which gives rings 0, 1 and 2. With two full rings the depth per
    // ring is 1 / 2, so offsets run 0, 0.5, 1 and starting heights -1, -0.5, 0. The percentage
    // runs along a ring from 0 at its first part to 1 at position 31.
    PortalAnimator* portal = MakeProcedural(65);
    portal->Initialize(false, true);
    ASSERT_EQ(portal->portalParts.size(), 65u);
    EXPECT_FLOAT_EQ(PortalAnimator::PortalPart::DepthPerRing, 0.5f);
    struct Expect {
        size_t k;
        int32_t ring;
        int32_t pos;
        float percent;
        float offset;
        float height;
    };
    for (const Expect& e : {Expect{0, 0, 0, 0.0f, 0.0f, -1.0f}, Expect{1, 1, 0, 0.0f, 0.5f, -0.5f},
                            Expect{32, 1, 31, 1.0f, 0.5f, -0.5f}, Expect{33, 2, 0, 0.0f, 1.0f, 0.0f}}) {
        const PortalAnimator::PortalPart& part = portal->portalParts[e.k];
        EXPECT_EQ(part.Ring, e.ring) << e.k;
        EXPECT_EQ(part.RingPos, e.pos) << e.k;
        EXPECT_FLOAT_EQ(part.RingPercent, e.percent) << e.k;
        EXPECT_FLOAT_EQ(part.RingOffset, e.offset) << e.k;
        EXPECT_FLOAT_EQ(part.startingHeight, e.height) << e.k;
    }
    EXPECT_EQ(portal->portalParts[32].ToString(), "PortalGeo32: 32 1 31 1");
    EXPECT_TRUE(Hidden(portal->PortalStaticActive.Get()));
    EXPECT_TRUE(Hidden(portal->PortalStaticPassive.Get()));
    // True when all parts show the given frame and hide the other, so a mix of looks fails for
    // both frames.
    auto shows = [portal](int32_t frame) {
        for (const auto& part : portal->portalParts) {
            if (Hidden(part.Transform->GetChild(frame)) || !Hidden(part.Transform->GetChild(1 - frame))) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(shows(1));  // a starting portal shows the second look
    // Switching flips between the two looks, and the phase length goes with them: 1 s for look 0,
    // 1.5 s for look 1.
    portal->SwitchPortal();
    EXPECT_EQ(portal->portalNumber, 0);
    EXPECT_FLOAT_EQ(portal->animTime, 1.0f);
    EXPECT_TRUE(shows(0));
    portal->SwitchPortal();
    EXPECT_FLOAT_EQ(portal->animTimer, 1.5f);
    EXPECT_TRUE(shows(1));

    // Activating: a ring rises a little until the activation passes its offset, then waves with the
    // activation's weight and shows the first look.
    portal->TryActivate();
    for (int i = 0; i < 8; ++i) {
        engine::Engine::Step(0.025f);
        portal->UpdatePortal();
    }
    // Eight steps are 0.2 s of the 0.75 s activation, about 0.27, so ring 1 with its offset of 0.5
    // has not been reached. The check that it stands above 0.01 rules out a part that simply never
    // moved.
    const float early = 1.0f - portal->animTimer / portal->animTime;
    EXPECT_NEAR(portal->portalParts[1].Transform->localPosition().y,
                0.1f * Easing::SineWave01(early / 0.5f * 0.5f), 1e-5f);
    EXPECT_GT(portal->portalParts[1].Transform->localPosition().y, 0.01f);
    EXPECT_TRUE(Hidden(portal->portalParts[1].Transform->GetChild(0)));
    for (int i = 0; i < 16; ++i) {
        engine::Engine::Step(0.025f);
        portal->UpdatePortal();
    }
    ASSERT_EQ(portal->state, PortalAnimator::State::Activating);
    const float t = 1.0f - portal->animTimer / portal->animTime;
    EXPECT_NEAR(t, 0.8f, 1e-4f);
    // The weight of ring 1 climbs from 0 at its offset to 1 at the end of the phase: (0.8 - 0.5) /
    // 0.5 = 0.6, which turns the wave's factor of 0.125 into 0.075.
    const float a = (t - 0.5f) / 0.5f;
    EXPECT_NEAR(portal->portalParts[1].Transform->localPosition().y,
                a * 0.125f * Easing::SineWave01(0.5f + t * 0.5f), 1e-5f);
    EXPECT_FALSE(Hidden(portal->portalParts[1].Transform->GetChild(0)));
    EXPECT_NEAR(portal->portalParts[33].Transform->localPosition().y, 0.1f * Easing::SineWave01(1.0f), 1e-5f);
    EXPECT_FALSE(Hidden(portal->portalParts[33].Transform->GetChild(1)));  // not yet reached

    // As an ending portal the parts wave with the full animation; ring 0 rests at its depth.
    portal->Initialize(true, true);
    for (int i = 0; i < 10; ++i) {
        engine::Engine::Step(0.025f);
        portal->UpdatePortal();
    }
    const float b = 1.0f - portal->animTimer / portal->animTime;
    EXPECT_NEAR(b, 0.25f, 1e-4f);
    EXPECT_NEAR(portal->portalParts[0].Transform->localPosition().y, -1.0f, 1e-5f);
    EXPECT_NEAR(portal->portalParts[33].Transform->localPosition().y,
                0.125f * Easing::SineWave01((0.0f + b + 1.0f) * 2.0f), 1e-5f);

    // Winding down, the outer rings settle first: a ring whose offset the fading activation no
    // longer passes waves with its weight and takes the last look; ring 0 only rises.
    EXPECT_TRUE(shows(0));
    portal->Deactivate();
    for (int i = 0; i < 10; ++i) {
        engine::Engine::Step(0.025f);
        portal->UpdatePortal();
    }
    const float fade = portal->animTimer / portal->animTime;  // 1 - the phase's progress
    EXPECT_NEAR(fade, 2.0f / 3.0f, 1e-4f);
    // A third of the 0.75 s is gone, so fade is 2/3 and the weight (2/3 - 0.5) / 0.5 = 1/3, which
    // leaves about 0.042 of the wave's 0.125.
    const float weight = (fade - 0.5f) / 0.5f;
    EXPECT_NEAR(portal->portalParts[33].Transform->localPosition().y,
                weight * 0.125f * Easing::SineWave01(1.0f + fade * 0.5f), 1e-5f);
    EXPECT_FALSE(Hidden(portal->portalParts[33].Transform->GetChild(1)));
    EXPECT_TRUE(Hidden(portal->portalParts[33].Transform->GetChild(0)));
    EXPECT_NEAR(portal->portalParts[0].Transform->localPosition().y, 0.1f * Easing::SineWave01(0.0f), 1e-5f);
    EXPECT_FALSE(Hidden(portal->portalParts[0].Transform->GetChild(0)));  // still the first look
}

// Deactivating winds the passive version back and returns to waiting; a dial eases to its angle.
TEST_F(PortalTest, ProceduralPortalWindsDownAndDialsEaseHome) {
    PortalAnimator* portal = MakeProcedural();
    engine::Transform* dialTransform = Child(portal->transform(), "dial0");
    portal->PortalDials.emplace_back(dialTransform);
    portal->Initialize(false, false);
    portal->DialTo(3, 1);  // from 72 to 216 degrees
    // The dial turns by the negative of its angle, and Euler angles are read back in 0 to 360, so
    // 72 degrees shows as 288.
    EXPECT_NEAR(dialTransform->localRotation().eulerAngles().y, 360.0f - 72.0f, 1e-2f);
    PortalAnimator::PortalDial& dial = portal->portalDials[0];
    dial.Update(0.5f);
    // Halfway between 72 and 216 is 144. The dial still counts as animating there and stops once
    // it has reached the end.
    EXPECT_NEAR(dialTransform->localRotation().eulerAngles().y, 360.0f - 144.0f, 1e-2f);
    EXPECT_TRUE(dial.animating);
    dial.Update(1.0f);
    EXPECT_NEAR(dialTransform->localRotation().eulerAngles().y, 360.0f - 216.0f, 1e-2f);
    EXPECT_FALSE(dial.animating);

    portal->Deactivate();
    EXPECT_FALSE(Hidden(portal->PortalStaticPassive.Get()));
    for (int i = 0; i < 10; ++i) {
        engine::Engine::Step(0.025f);
        portal->UpdatePortal();
    }
    const float t = 1.0f - 0.25f / 0.75f;  // a third of the phase gone
    // The turn shrinks with the cube of the remaining share: (2/3)^3 = 8/27 of 360, about 107
    // degrees, where an even unwinding would show 240.
    EXPECT_NEAR(portal->PortalStaticPassive->localEulerAngles().y, 360.0f * t * t * t, 0.05f);
    for (int i = 0; i < 30 && portal->state == PortalAnimator::State::Deactivating; ++i) {
        engine::Engine::Step(0.025f);
        portal->UpdatePortal();
    }
    EXPECT_EQ(portal->state, PortalAnimator::State::Waiting);
    // As on entering Active, the 0.75 s of the phase just finished is taken off the 1.5 s that
    // Waiting starts with.
    EXPECT_NEAR(portal->animTimer, 1.5f - 0.75f, 1e-5f);
    EXPECT_NEAR(portal->PortalStaticPassive->localEulerAngles().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace game
