/*
 * Checks how widgets and clipping areas are fitted to the screen, either by an arrangement with an
 * extra amount or by insets from the edges. Sizes are read from the target itself, while positions
 * are projected through the camera and compared in screen pixels. The parameterised tests run on
 * several screens, including odd sizes; the others pick a screen on which the aspect, the rounding
 * or an unfit target can be seen. Each test sets up its screen before it makes any object.
 */
#include "ui/framework/NGUIMatchTool.h"

#include <gtest/gtest.h>

#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/UIFixture.h"

namespace {

using game::NGUIMatchTool;
using Side = NGUIMatchTool::Side;
using Arrangement = NGUIMatchTool::Arrangement;

class NGUIMatchToolTest : public uitest::UIFixture {
protected:
    engine::UISprite* CentredSprite(int32_t w, int32_t h) {
        auto* sprite = Child("Sprite")->AddComponent<engine::UISprite>();
        sprite->SetDimensions(w, h);
        return sprite;
    }
    engine::Vector3 OnScreen(engine::Vector3 world) const { return camera->WorldToScreenPoint(world); }
};

struct ScreenCase {
    int32_t width, height;
};

class NGUIMatchToolScreens : public NGUIMatchToolTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(NGUIMatchToolScreens, BothStretchesACentredSpriteOverTheScreen) {
    const auto [w, h] = GetParam();
    SetUpScreen(w, h);
    engine::UISprite* sprite = CentredSprite(100, 100);
    // The last argument is added to each stretched dimension. On a 720 by 1280 screen, 0 gives
    // exactly 720 by 1280, 30 gives a width of 750 and -20 a height of 1260. Horizontal and
    // Vertical leave the other dimension at its 100.
    NGUIMatchTool::SetArrangement(sprite, Arrangement::Both, 0);
    EXPECT_EQ(w, sprite->width());
    EXPECT_EQ(h, sprite->height());

    engine::UISprite* wide = CentredSprite(100, 100);
    NGUIMatchTool::SetArrangement(wide, Arrangement::Horizontal, 30);
    EXPECT_EQ(w + 30, wide->width());
    EXPECT_EQ(100, wide->height());

    engine::UISprite* tall = CentredSprite(100, 100);
    NGUIMatchTool::SetArrangement(tall, Arrangement::Vertical, -20);
    EXPECT_EQ(100, tall->width());
    EXPECT_EQ(h - 20, tall->height());
}

TEST_P(NGUIMatchToolScreens, InsetsMakeARectangleBetweenTheBars) {
    const auto [w, h] = GetParam();
    SetUpScreen(w, h);
    engine::UISprite* sprite = CentredSprite(10, 10);
    // The last two insets are top and bottom. On a 720 by 1280 screen they leave 1280 - 320 - 130
    // = 830 of height, and the larger top inset moves the centre down by half the difference, (320
    // - 130) / 2 = 95, to a screen y of 545.
    NGUIMatchTool::SetArrangement(sprite, 0.0f, 0.0f, 320.0f, 130.0f);
    EXPECT_EQ(h - 450, sprite->height());
    EXPECT_EQ(w, sprite->width());
    const engine::Vector3 centre = OnScreen(sprite->transform()->position());
    EXPECT_NEAR(static_cast<float>(h) / 2.0f - 95.0f, centre.y, 0.01f);
    EXPECT_NEAR(static_cast<float>(w) / 2.0f, centre.x, 0.01f);
}

TEST_P(NGUIMatchToolScreens, SidePointsProjectToTheirScreenPoints) {
    const auto [w, h] = GetParam();
    SetUpScreen(w, h);
    // Screen y grows upwards from 0 at the bottom. The middles use integer division on purpose of
    // the expected values: a height of 1921 gives 960, not 960.5, and the tolerance of 0.02 is
    // tight enough to tell the two apart.
    const struct {
        Side side;
        float x, y;
    } points[] = {{Side::BottomLeft, 0, 0},
                  {Side::Left, 0, static_cast<float>(h / 2)},
                  {Side::TopLeft, 0, static_cast<float>(h)},
                  {Side::Top, static_cast<float>(w / 2), static_cast<float>(h)},
                  {Side::TopRight, static_cast<float>(w), static_cast<float>(h)},
                  {Side::Right, static_cast<float>(w), static_cast<float>(h / 2)},
                  {Side::BottomRight, static_cast<float>(w), 0},
                  {Side::Bottom, static_cast<float>(w / 2), 0},
                  {Side::Center, static_cast<float>(w / 2), static_cast<float>(h / 2)}};
    for (const auto& p : points) {
        const engine::Vector3 screen = OnScreen(NGUIMatchTool::GetAnchorPosition(p.side));
        EXPECT_NEAR(p.x, screen.x, 0.02f) << static_cast<int>(p.side);
        EXPECT_NEAR(p.y, screen.y, 0.02f) << static_cast<int>(p.side);
    }
}

// The first two screens have the same 9 by 16 shape, so only the scale differs. The third is
// narrower with an odd width, the last has an odd height; both make the halves uneven.
INSTANTIATE_TEST_SUITE_P(Screens, NGUIMatchToolScreens,
                         ::testing::Values(ScreenCase{720, 1280}, ScreenCase{1080, 1920}, ScreenCase{1125, 2436},
                                           ScreenCase{1080, 1921}));

TEST_F(NGUIMatchToolTest, EqualRatioKeepsTheAspectOfTheWidget) {
    SetUpScreen(720, 1280);
    auto* texture = Child("Texture")->AddComponent<engine::UITexture>();
    texture->SetDimensions(200, 100);
    // The amount is added to the screen's height, so 1280 + (150 - 1280) asks for exactly 150. The
    // width follows from the 200 by 100 the texture had, two to one, and becomes 300.
    NGUIMatchTool::SetArrangement(texture, Arrangement::EqualRatioVertical, 150 - 1280);
    EXPECT_EQ(150, texture->height());
    EXPECT_EQ(300, texture->width());
    // Across the screen's width, the height follows: 720 wide from 300 by 150.
    NGUIMatchTool::SetArrangement(texture, Arrangement::EqualRatioHorizontal, 0);
    EXPECT_EQ(720, texture->width());
    EXPECT_EQ(360, texture->height());
}

TEST_F(NGUIMatchToolTest, ClipRegionsKeepFractionsWhileWidgetSizesRoundHalvesToEven) {
    SetUpScreen(720, 1281);  // the UI camera's centre lies half a pixel off the grid
    auto* scrollObject = Child("Scroll View");
    auto* panel = scrollObject->AddComponent<engine::UIPanel>();
    panel->clipping = engine::UIPanel::Clipping::SoftClip;
    // Starts away from zero so that the check below can see the arrangement clear it.
    panel->clipOffset = {5.0f, 5.0f};
    auto* scroll = scrollObject->AddComponent<engine::UIScrollView>();
    NGUIMatchTool::SetArrangement(scroll, 0.0f, 0.0f, 0.0f, 0.5f);
    // In the clip region z is the width and w the height. Both are floats, so 1281 - 0.5 stays
    // 1280.5.
    EXPECT_FLOAT_EQ(1280.5f, panel->baseClipRegion.w);
    EXPECT_FLOAT_EQ(720.0f, panel->baseClipRegion.z);
    EXPECT_EQ(engine::Vector2(0.0f, 0.0f), panel->clipOffset);

    engine::UISprite* sprite = CentredSprite(10, 10);
    // The same inset on a widget, whose height is a whole number. 1280.5 is a tie, and rounding
    // halves up would give 1281, so this size tells the two rules apart.
    NGUIMatchTool::SetArrangement(sprite, 0.0f, 0.0f, 0.0f, 0.5f);
    EXPECT_EQ(1280, sprite->height());  // 1280.5 to the even neighbour
}

TEST_F(NGUIMatchToolTest, NothingChangesForMissingOrUnfitTargets) {
    SetUpScreen(720, 1280);
    // Neither 9 nor -1 is one of the sides, and such a value has to give the zero vector.
    EXPECT_EQ(engine::Vector3::zero(), NGUIMatchTool::GetAnchorPosition(static_cast<Side>(9)));
    EXPECT_EQ(engine::Vector3::zero(), NGUIMatchTool::GetAnchorPosition(static_cast<Side>(-1)));
    EXPECT_EQ(engine::Vector3::zero(), NGUIMatchTool::GetLocalDistance(nullptr, Side::Left));
    engine::UISprite* sprite = CentredSprite(40, 30);
    // 5 matches no arrangement, so the sprite keeps its size.
    NGUIMatchTool::SetArrangement(sprite, static_cast<Arrangement>(5), 0);
    EXPECT_EQ(40, sprite->width());
    // The cast gives the null pointer a type, so that the call can be matched to a SetArrangement;
    // it then has to return without touching the target.
    NGUIMatchTool::SetArrangement(static_cast<engine::UISprite*>(nullptr), Arrangement::Both, 0);
    auto* panel = Child("Panel")->AddComponent<engine::UIPanel>();  // not clipping: left alone
    NGUIMatchTool::SetArrangement(panel, 0.0f, 0.0f, 10.0f, 10.0f);
    // 300 is the width the panel had from the start. With clipping on, side insets of 0 would have
    // made it 720.
    EXPECT_FLOAT_EQ(300.0f, panel->baseClipRegion.z);
}

}  // namespace
