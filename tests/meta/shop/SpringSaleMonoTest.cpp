/*
 * Steps the sale page's animation component frame by frame and checks its three phases: the bar
 * and its marker fill, then the virtual bar, then the role picture shakes. Make sets the fragment
 * count and builds the page object from its real template, and Frames advances time by exact
 * amounts, so values in the middle of a phase can be worked out by hand. A phase that ends passes
 * the same frame on to the next one, and many of the expected numbers rest on that. The fill and
 * the virtual fill take two seconds each.
 */
#include "meta/shop/SpringSaleMono.h"

#include <gtest/gtest.h>

#include "ShopPagesFixture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "framework/TemplateLinks.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "ui/framework/PageBase.h"

namespace game {
namespace {

class SpringSaleMonoTest : public ShopPagesFixture {
protected:
    void SetUp() override {
        ShopPagesFixture::SetUp();
        // Both component types are registered before any page object is made, so the template can
        // be built with them and its four sprite links filled.
        TemplateLinks::RegisterType();
        SpringSaleMono::RegisterType();
        AddModule<RoleFragCollectDataModule>();
    }
    // The sale page's object as its page makes it, with the count of this moment.
    void Make(int32_t fragments) {
        PropUtil::Set_Role_Fragment(fragments);
        engine::GameObject* page = PageBase::Instantiate("Prefab/UI/SpringSaleUI");
        ASSERT_NE(page, nullptr);
        page->transform()->SetParent(harness->root()->transform(), false);
        mono = page->GetComponent<SpringSaleMono>();
        ASSERT_NE(mono, nullptr);
        ASSERT_TRUE(mono->mSpriteBar && mono->mSpriteFront && mono->mSpriteVirtual && mono->mSpriteRole)
            << "the template links the four sprites";
        // Emptied here before the first frame, so the expected values of the virtual fill start
        // from zero whatever the template holds.
        mono->mSpriteVirtual->SetFillAmount(0.0f);
    }
    // A dt of zero runs a frame without moving the animation, which the tests use to let the
    // component start.
    static void Frames(int32_t n, float dt) {
        for (int32_t i = 0; i < n; ++i) {
            engine::Engine::Step(dt);
        }
    }
    float Bar() const { return mono->mSpriteBar->fillAmount(); }
    float Virtual() const { return mono->mSpriteVirtual->fillAmount(); }
    float MarkerX() const { return mono->mSpriteFront->transform()->localPosition().x; }
    bool MarkerShown() const { return mono->mSpriteFront->gameObject()->activeSelf(); }
    // Read as an angle from 0 to 360, so a tilt to the negative side comes back as a value above
    // 180.
    float RoleAngle() const { return mono->mSpriteRole->transform()->localEulerAngles().z; }

    SpringSaleMono* mono = nullptr;
};

struct EndCase {
    int32_t fragments;
    float bar;
    float marker;
};

TEST_F(SpringSaleMonoTest, TheBarEndsAtTheCountOutOf200WithTheMarkerAtItsEnd) {
    // The bar is count / 200, at most 1, and the marker sits at -211 + 422 times the bar. So 50
    // gives 0.25 and -105.5, 100 gives 0.5 and 0, and 450 stops at the full bar and 211.
    const EndCase cases[] = {{0, 0.0f, -211.0f}, {50, 0.25f, -105.5f}, {100, 0.5f, 0.0f},
                             {200, 1.0f, 211.0f}, {450, 1.0f, 211.0f}};
    for (const EndCase& c : cases) {
        Make(c.fragments);
        Frames(130, 1.0f / 60.0f);  // a little over the fill's 2 s
        EXPECT_FLOAT_EQ(Bar(), c.bar) << c.fragments;
        EXPECT_NEAR(MarkerX(), c.marker, 1e-3f) << c.fragments;
        EXPECT_TRUE(MarkerShown()) << c.fragments;
        engine::Destroy(mono->gameObject());
        // Finishes the removal before the next case builds its page, without adding any animation
        // time.
        engine::Engine::Step(0.0f);
    }
}

TEST_F(SpringSaleMonoTest, HalfwayThroughTheFillTheHiddenMarkerFollowsTheBar) {
    Make(100);
    Frames(1, 0.0f);  // the component starts
    EXPECT_FALSE(MarkerShown());
    // Four quarters make one second, half of the fill. The target is 100 / 200 = 0.5, so the bar
    // stands at 0.25 and the marker at -211 + 105.5.
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(Bar(), 0.25f);
    EXPECT_FLOAT_EQ(MarkerX(), -105.5f);
    EXPECT_FALSE(MarkerShown());
    engine::Destroy(mono->gameObject());
    engine::Engine::Step(0.0f);

    Make(450);  // more than the bar holds fills at the pace of a full bar
    Frames(1, 0.0f);
    Frames(4, 0.25f);
    // The count is limited before the fill starts, so one second gives half of 1. Aiming at 450 /
    // 200 = 2.25 would already have passed the full bar by now.
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
}

TEST_F(SpringSaleMonoTest, TheVirtualBarFillsNextThenTheRoleShakesAndStopsUnrotated) {
    Make(0);
    Frames(1, 0.0f);
    // 1.75 s, one quarter short of the end, so the marker is still hidden even though an empty bar
    // has nothing to fill.
    Frames(7, 0.25f);
    EXPECT_FALSE(MarkerShown());
    Frames(1, 0.25f);  // the fill's 2 s end; the virtual fill takes the same frame
    EXPECT_TRUE(MarkerShown());
    EXPECT_FLOAT_EQ(MarkerX(), -211.0f);
    // The virtual fill gets the whole quarter second of the shared frame: 0.25 / 2 = 0.125. Four
    // more frames then make 0.625.
    EXPECT_FLOAT_EQ(Virtual(), 0.125f);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(Virtual(), 0.625f);
    EXPECT_NEAR(RoleAngle(), 0.0f, 1e-4f) << "no shake before the virtual bar is full";
    Frames(3, 0.25f);  // the virtual fill ends; the shake takes the same frame
    EXPECT_FLOAT_EQ(Virtual(), 1.0f);
    // Brings the angle back to the range around zero, so that 350 reads as -10 and can be compared
    // with a signed value.
    const float angle = RoleAngle() > 180.0f ? RoleAngle() - 360.0f : RoleAngle();
    // After the first quarter second the formula holds 1.75 and not 0.25: the shake runs on the
    // time left out of two seconds.
    EXPECT_NEAR(angle, 15.0f * sinf(40.0f * 1.75f), 1e-2f);
    // The remaining 1.75 s. The role must end exactly upright and not at whatever angle the last
    // swing had.
    Frames(7, 0.25f);
    EXPECT_NEAR(RoleAngle(), 0.0f, 1e-4f);
}

TEST_F(SpringSaleMonoTest, OneLongFrameEndsEveryPhaseAtOnce) {
    const float longest = engine::Time::maximumDeltaTime;
    // A frame's time is capped by this value, so it is raised to let 2.5 s through in one step. It
    // is global, and is put back before the checks.
    engine::Time::maximumDeltaTime = 3.0f;
    Make(100);
    Frames(1, 0.0f);
    // 2.5 s is longer than each phase alone but shorter than all of them in a row. They can end
    // together because each one receives the full frame time.
    Frames(1, 2.5f);
    engine::Time::maximumDeltaTime = longest;
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    EXPECT_TRUE(MarkerShown());
    EXPECT_FLOAT_EQ(Virtual(), 1.0f);
    EXPECT_NEAR(RoleAngle(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace game
