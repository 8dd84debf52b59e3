/*
 * Steps a bare ClimbingTowerMono through fixed frames, with no page around it, and checks where
 * its hand, gift and mask stand at chosen moments. The fixture builds a small object tree, gives
 * the widget its tweens by hand and registers a tower module, whose floor number the hand
 * animations depend on. A test sets the floor, calls a Play method, then advances the engine.
 * Since the engine, the module manager and the prefs are shared by the process, SetUp and TearDown
 * both reset them.
 */
#include "meta/events/ClimbingTowerMono.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TowerTestSupport.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

namespace game {
namespace {

using namespace towertest;
constexpr float kFrame = 1.0f / 60.0f;

// The widget on an object of its own, with the hand's three tweens as the page's template
// gives them: the hand's parent glides, the hand taps, the point under it pulses.
class ClimbingTowerMonoTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        PropUtil::ResetForTests();
        tower = std::make_shared<ClimbingTowerDataModule>();
        Singleton<DataModuleManager>::GetInstance().RegisterModule(tower);
        root = engine::GameObject::Create("tower");
        mono = root->AddComponent<ClimbingTowerMono>();
        engine::GameObject* parent = Child(root, "hand_parent");
        engine::GameObject* hand = Child(parent, "hand");
        engine::GameObject* pointer = Child(parent, "pointer");
        engine::GameObject* point = Child(pointer, "point");
        mono->parentTP = parent->AddComponent<engine::TweenPosition>();
        mono->handTP = hand->AddComponent<engine::TweenPosition>();
        mono->pointVirtualTS = point->AddComponent<engine::TweenScale>();
        // The tweens start disabled, so any movement a test sees was begun by the widget. Their
        // half second is what the 0.55 s waits below are measured against.
        for (engine::UITweener* tween : {static_cast<engine::UITweener*>(mono->parentTP.Get()),
                                         static_cast<engine::UITweener*>(mono->handTP.Get()),
                                         static_cast<engine::UITweener*>(mono->pointVirtualTS.Get())}) {
            tween->duration = 0.5f;
            tween->SetEnabled(false);
        }
        gift = Child(root, "gift")->transform();
    }
    void TearDown() override {
        Singleton<DataModuleManager>::GetInstance().Remove("ClimbingTowerDataModule");
        engine::Engine::Reset();
        PropUtil::ResetForTests();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    static void Seconds(float seconds) {
        // The added half rounds to the nearest frame instead of cutting down: 0.55 s is 33 frames,
        // even if the float division gives 32.9999.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            engine::Engine::Step(kFrame);
        }
    }
    engine::Vector3 HandAt() const { return mono->parentTP->transform()->localPosition(); }
    // The pulse tween sits on "point", but the object shown and hidden is its parent "pointer".
    bool PointerShown() const { return mono->pointVirtualTS->transform()->parent()->gameObject()->activeSelf(); }
    float GiftAngle() const {
        // The angle is read as a turn up to 360, so a swing to the other side of rest comes back
        // as 350 and is turned into -10.
        const float z = gift->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    std::shared_ptr<ClimbingTowerDataModule> tower;
    engine::GameObject* root = nullptr;
    ClimbingTowerMono* mono = nullptr;
    engine::Transform* gift = nullptr;
};

TEST_F(ClimbingTowerMonoTest, TheHandWaitsForTheStartThenTapsAndThePointPulsesInTurn) {
    tower->SetCurrentTowerLevel(3);
    mono->PlayStartHandAni();
    // Asked for before its first frame, the hand has not moved from the origin; the request is
    // kept and carried out when the widget starts.
    EXPECT_EQ(HandAt(), engine::Vector3());
    engine::Engine::Step(kFrame);  // the widget starts
    EXPECT_EQ(HandAt(), engine::Vector3(-80.0f, 30.0f, 0.0f));
    EXPECT_TRUE(mono->handTP->enabled());
    Seconds(0.55f);  // the tap ends: the point pulses
    EXPECT_TRUE(PointerShown());
    Seconds(0.55f);  // the pulse ends: the hand taps again
    EXPECT_FALSE(PointerShown());
    EXPECT_TRUE(mono->handTP->enabled());
}

TEST_F(ClimbingTowerMonoTest, TheHandGlidesUpFromTheFloorBelowOnlyOnFloorsTwoToSix) {
    engine::Engine::Step(kFrame);
    tower->SetCurrentTowerLevel(2);
    mono->PlayHandAni(true);
    EXPECT_EQ(HandAt(), engine::Vector3(200.0f, -290.0f, 0.0f));
    EXPECT_FALSE(PointerShown());
    Seconds(0.55f);
    EXPECT_EQ(HandAt(), engine::Vector3(-80.0f, -290.0f, 0.0f));
    EXPECT_TRUE(PointerShown()) << "the tap loop starts again where the hand arrived";

    // Floors 1 and 7 are the two just outside the range, so a glide asked for there must show the
    // hand without moving it.
    for (int32_t floor : {1, 7}) {
        tower->SetCurrentTowerLevel(floor);
        mono->StopHandAni();
        const engine::Vector3 before = HandAt();
        mono->PlayHandAni(true);
        if (floor == 7) {
            mono->PlayHandAni(false);
        }
        EXPECT_TRUE(mono->IsHandShown()) << floor;
        EXPECT_EQ(HandAt(), before) << floor;
    }
}

// Five swings of ten degrees in the first quarter pi seconds of each two-second cycle, then rest.
TEST_F(ClimbingTowerMonoTest, TheGiftSwingsFiveTimesAtTheStartOfEveryTwoSeconds) {
    engine::Engine::Step(kFrame);
    mono->PlayShakeAni(gift);
    int32_t swings = 0;
    float last = 0.0f;
    float largest = 0.0f;
    // Frames count from 1 because each angle is read after its step. A quarter pi seconds is 47
    // whole frames, and sin(40t) goes through five full periods in that time.
    for (int frame = 1; frame * kFrame < ClimbingTowerMono::kSwingSeconds; ++frame) {
        engine::Engine::Step(kFrame);
        const float angle = GiftAngle();
        EXPECT_NEAR(angle, sinf(static_cast<float>(frame) * kFrame * 40.0f) * 10.0f, 0.05f) << frame;
        // Counts only crossings from below zero. The first swing starts from 0 and adds none, and
        // the fifth return to zero falls just after frame 47, hence four.
        swings += (last < 0.0f && angle >= 0.0f) ? 1 : 0;
        largest = std::max(largest, std::fabs(angle));
        last = angle;
    }
    EXPECT_EQ(swings, 4) << "four turns back up between five swings";
    // A frame advances the sine by 0.67 radians, so samples can miss the exact peak of 10 degrees.
    EXPECT_GT(largest, 9.5f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(GiftAngle(), 0.0f) << "at rest";
    Seconds(1.0f);
    EXPECT_NE(GiftAngle(), 0.0f) << "the next cycle";
    mono->StopShake();
    EXPECT_FLOAT_EQ(GiftAngle(), 0.0f);
    EXPECT_FALSE(mono->IsShaking());
}

TEST_F(ClimbingTowerMonoTest, AMaskFillShowsItsGiftAndRunsItsRewardOnceAtTheEnd) {
    engine::Engine::Step(kFrame);
    engine::GameObject* maskObject = Child(root, "mask");
    auto* mask = maskObject->AddComponent<engine::UISprite>();
    engine::GameObject* marker = Child(root, "marker");
    marker->SetActive(false);
    int32_t rewards = 0;
    mono->PlayMaskAni(mask, 0.0f, 0.5f, [&rewards] { ++rewards; }, marker);
    EXPECT_FLOAT_EQ(mask->drawRegion.w, 0.0f);
    Seconds(1.0f);
    // A quarter after one second is half of the way from 0 to 0.5, so the whole fill takes two
    // seconds.
    EXPECT_NEAR(mask->drawRegion.w, 0.25f, 0.01f);
    EXPECT_FALSE(marker->activeSelf());
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(mask->drawRegion.w, 0.5f);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(rewards, 1);
    // Another second past the end would expose a callback that runs again on later frames.
    Seconds(1.0f);
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace game
