/*
 * Checks that hiding a popup plays its hide clip and destroys it once the clip is over, and that a
 * popup without an animation player is left alone. Time moves only through Engine::Step, so each
 * outcome depends on the number of frames stepped.
 */
#include "ui/framework/PopupMotion.h"

#include <gtest/gtest.h>

#include "engine/scene/Animation.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

TEST(PopupMotionTest, HidingPlaysTheHideClipAndDestroysThePopupWhenItEnds) {
    engine::Engine::Reset();
    engine::GameObject* popup = engine::GameObject::Create("Popup");
    // Kept inactive until the clips and their names are set, so that activation finds them and
    // plays "show" once.
    popup->SetActive(false);
    auto* player = popup->AddComponent<engine::Animation>();
    player->playAutomatically = false;
    player->AddClip("show", 0.3f);
    player->AddClip("hide", 0.5f);
    auto* motion = popup->AddComponent<game::PopupMotion>();
    motion->animationController = player;
    motion->animationShow = "show";
    motion->animationHide = "hide";
    popup->SetActive(true);
    EXPECT_EQ(player->PlayCount("show"), 1);
    EXPECT_FLOAT_EQ(motion->TimeHide(), 0.5f);
    // The reference turns false when the object is destroyed, which the raw pointer could not
    // tell.
    engine::Ref<engine::GameObject> alive(popup);
    motion->PlayHide();
    EXPECT_TRUE(player->IsPlaying("hide"));
    // 27 frames are 0.45 s, short of the 0.5 s clip; the 6 below make it 0.55 s.
    for (int i = 0; i < 27; ++i) {
        engine::Engine::Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(alive);
    for (int i = 0; i < 6; ++i) {
        engine::Engine::Step(1.0f / 60.0f);
    }
    EXPECT_FALSE(alive);
    engine::Engine::Reset();
}

TEST(PopupMotionTest, WithoutAPlayerNothingHappensAndThePopupStays) {
    engine::Engine::Reset();
    engine::GameObject* popup = engine::GameObject::Create("Popup");
    auto* motion = popup->AddComponent<game::PopupMotion>();
    motion->PlayHide();
    engine::Ref<engine::GameObject> alive(popup);
    for (int i = 0; i < 120; ++i) {
        engine::Engine::Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(alive);
    engine::Engine::Reset();
}

}  // namespace
