/*
 * Drives a Firework frame by frame and checks its scale, its material values and its direction. A
 * burst explodes for 1 s and fades for 3 s, then hides itself. Steps of 0.25 s are exact in
 * binary, so the phase ends fall precisely on a frame.
 */
#include "render/effects/Firework.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Renderer.h"
#include "foundation/FrameFixture.h"

namespace game {
namespace {

class FireworkTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
        shared = std::make_shared<engine::Material>("Firework", nullptr);
    }
    Firework* Make(engine::Vector3 scale) {
        engine::GameObject* go = engine::GameObject::Create("Firework");
        // The object stays inactive until its scale and material are in place, so the component
        // finds them when it is activated. Activation leaves the scale at 0, so the full size must
        // be known by then.
        go->SetActive(false);
        go->transform()->SetLocalScale(scale);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
        auto* firework = go->AddComponent<Firework>();
        go->SetActive(true);
        return firework;
    }
    static engine::Material& Own(const Firework* f) {
        return *f->GetComponent<engine::Renderer>()->material();
    }
    static float Scale(const Firework* f) { return f->transform()->localScale().x; }

    std::shared_ptr<engine::Material> shared;
};

TEST_F(FireworkTest, ABurstGrowsBrightensFadesAndResets) {
    // Unequal axes show that only x counts: the full size is 2 on all three.
    Firework* f = Make(engine::Vector3(2.0f, 5.0f, 7.0f));
    EXPECT_EQ(Scale(f), 0.0f);
    f->SetEmit(true);
    EXPECT_TRUE(f->emit());
    Frame(0.25f);  // progress sin(pi/8): still growing
    EXPECT_FLOAT_EQ(Own(f).GetFloat("_Ammount"), std::sin(0.25f * 1.5707964f));
    // Progress sin(pi/8) is about 0.383, and the size reaches full at progress 0.5, so the scale
    // is 2 * 0.383 / 0.5, about 1.53.
    EXPECT_FLOAT_EQ(Scale(f), 2.0f * std::sin(0.25f * 1.5707964f) / 0.5f);
    Frame(0.25f);  // progress above 0.5: full size in all three axes
    EXPECT_EQ(f->transform()->localScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
    Frame(0.25f);
    Frame(0.25f);  // the explosion ends with progress exactly 1
    EXPECT_EQ(Own(f).GetFloat("_Ammount"), 1.0f);
    EXPECT_EQ(Own(f).GetFloat("_Alpha"), 1.0f);
    for (int frame = 0; frame < 6; ++frame) {
        Frame(0.25f);
    }
    // At 2.5 s the fade is half done, (2.5 - 1) / 3 = 0.5, which leaves an alpha of about 0.29.
    EXPECT_FLOAT_EQ(Own(f).GetFloat("_Alpha"), 1.0f - std::sin(0.5f * 1.5707964f));
    for (int frame = 0; frame < 5; ++frame) {
        Frame(0.25f);
    }
    EXPECT_TRUE(f->emit());
    Frame(0.25f);  // 4 s after Emit
    EXPECT_FALSE(f->emit());
    EXPECT_EQ(Scale(f), 0.0f);
    EXPECT_EQ(Own(f).GetFloat("_Ammount"), 0.0f);
    EXPECT_EQ(Own(f).GetFloat("_Alpha"), 1.0f);
    EXPECT_FALSE(shared->HasFloat("_Ammount"));  // the renderer's own copy, not the shared material
    EXPECT_EQ(f->TotalAnimTime(), 4.0f);
}

TEST_F(FireworkTest, EmitDuringABurstChangesNothingAndStopHidesAtOnce) {
    Firework* f = Make(engine::Vector3::one());
    f->SetEmit(true);
    Frame(0.25f);
    const float amount = Own(f).GetFloat("_Ammount");
    f->SetEmit(true);
    EXPECT_EQ(Own(f).GetFloat("_Ammount"), amount);
    Frame(0.25f);
    // A restarted burst would show the same amount again after one frame; growth proves the first
    // one went on.
    EXPECT_GT(Own(f).GetFloat("_Ammount"), amount);
    f->SetEmit(false);
    EXPECT_FALSE(f->emit());
    EXPECT_EQ(Scale(f), 0.0f);
    EXPECT_EQ(Own(f).GetFloat("_Ammount"), 0.0f);
}

TEST_F(FireworkTest, ABurstFacesAwayFromTheCamera) {
    Firework* f = Make(engine::Vector3::one());
    f->transform()->SetPosition(engine::Vector3(3.0f, 0.0f, 0.0f));
    f->Emit();
    // The firework sits off the camera's axis on purpose: an unturned forward of (0, 0, 1) would
    // give only 10 / sqrt(109), about 0.958. No frame runs, so Emit itself must do the turning.
    const engine::Vector3 away = f->transform()->position() - engine::Vector3(0.0f, 0.0f, -10.0f);
    const engine::Vector3 forward = f->transform()->forward();
    const float cosine = (forward.x * away.x + forward.y * away.y + forward.z * away.z) /
                         std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
    EXPECT_NEAR(cosine, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace game
