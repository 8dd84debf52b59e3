/*
 * Checks how the ball models of a role page look and move: where they stand, which geometry is in
 * view, and which clips and effects run at what time. Show sets the device quality and has the
 * DisplayBallMono host build the skin for a ball type, and Frames then steps the engine so that
 * timed parts can be judged at a known moment. Results are read back by object name, either from
 * the whole model or from the group of the quality shown. Parts can leave the view by being moved
 * far along -x while staying active, so many checks ask for a position and not for activeSelf.
 * Parameterised suites hold rows for place, geometry, pose and clip, while the single tests follow
 * sequences and the host's calls to its page.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "../BallFixture.h"
#include "ball/BallChildMap.h"
#include "ball/display/AnimationCurveForBall.h"
#include "ball/display/DisplayBallMono.h"
#include "ball/display/FloatBallSkin.h"
#include "ball/display/SoundBallSkin.h"
#include "engine/assets/TemplateFields.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Material.h"
#include "framework/ResourceCache.h"
#include "persistence/UserSettings.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "render/materials/MaterialManagerFields.h"

namespace game {
namespace {

// Builds the smallest scene the host needs: a page object carrying the host, and a group under it
// that becomes the parent of the models.
class DisplayModelsTest : public BallFixture {
protected:
    void SetUp() override {
        BallFixture::SetUp();
        auto* page = engine::GameObject::Create("RoleFragPage");
        group = engine::GameObject::Create("Group")->transform();
        group->SetParent(page->transform(), false);
        host = page->AddComponent<DisplayBallMono>();
        // The group has to be set before the first Show, because the models are expected to hang
        // directly under it.
        host->mGroup = group;
        // FindPage is static and the lambda captures this fixture, so the hook must not outlive
        // the test; TearDown clears it while fakePage still exists.
        DisplayBallMono::FindPage = [this] { return &fakePage; };
    }
    void TearDown() override {
        DisplayBallMono::FindPage = nullptr;
        BallFixture::TearDown();
    }

    // Quality is set before ChangeBall so that the new skin is built for it. The function returns
    // void because ASSERT_TRUE needs that.
    void Show(BallType type, DeviceQuality quality) {
        DeviceQualityChecker::SetDeviceQuality(quality);
        host->ChangeBall(type);
        ASSERT_TRUE(host->mDisplayBall);
    }
    // Time passes in fixed steps of kDt, so a frame count is also a time: 60 frames make one
    // second, and 45 make the 0.75 s used for the bob.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Step(kDt);
        }
    }
    engine::GameObject* Model() { return host->mDisplayBall->m_model.Get(); }
    // Searches below the active group, so the same name can lead to a different object after Show
    // is called with another quality. Pointers from an earlier Show should therefore be fetched
    // again.
    engine::GameObject* InActive(const std::string& name) { return BallChildMap(host->mDisplayBall->GetActiveGroup()).Get(name); }
    engine::GameObject* InModel(const std::string& name) { return BallChildMap(Model()).Get(name); }
    // Geometry put aside sits at local x -100000 and geometry in view near 0; the limit halfway
    // between them tells the two apart without an exact compare. It looks at the object's own
    // local x, so a parent that was moved aside does not count.
    static bool InPlace(engine::GameObject* go) { return go->transform()->localPosition().x > -50000.0f; }

    // Stands in for the real page and counts the host's calls. The dragging flag is the input:
    // tests set it to choose whether scale updates are due.
    struct FakePage : IDisplayBallPage {
        void UpdateBallCells() override { ++cells; }
        bool IsDragging() const override { return dragging; }
        void UpdateBallScale() override { ++scales; }
        int cells = 0;
        int scales = 0;
        bool dragging = false;
    };

    FakePage fakePage;
    engine::Transform* group = nullptr;
    DisplayBallMono* host = nullptr;
};

// The expected place is the local position straight after Show, before a frame has run; turns and
// bobs describe what may change from there.
struct PlaceCase {
    BallType type;
    engine::Vector3 place;
    bool turns;
    bool bobs;
};

class ModelPlaceTest : public DisplayModelsTest, public ::testing::WithParamInterface<PlaceCase> {};

// Every model stands at its place with the geometry of the quality shown, turning and bobbing only
// where its Part says so.
TEST_P(ModelPlaceTest, StandsAtItsPlaceAndMovesOnlyAsItsKindDoes) {
    const PlaceCase& c = GetParam();
    Show(c.type, DeviceQuality::High);
    engine::GameObject* model = Model();
    EXPECT_EQ(model->transform()->parent(), group);
    EXPECT_FLOAT_EQ(model->transform()->localScale().x, 1.0f);
    EXPECT_NEAR(model->transform()->localPosition().z, c.place.z, 1e-5f);
    EXPECT_NEAR(model->transform()->localPosition().y, c.place.y, 1e-5f);
    // The default ball is the exception in this suite: even on High it keeps the high geometry
    // aside, while the other types bring it into view.
    const bool defaultBall = c.type == BallType::DefaultBall;
    EXPECT_EQ(InPlace(InModel("BallGeo_HighPoly")), !defaultBall);
    EXPECT_FALSE(InPlace(InModel("BallGeo_LowPoly")));
    EXPECT_FALSE(InPlace(InModel("BallQuad")));
    const engine::Quaternion before = InModel("BallGeo_HighPoly")->transform()->localRotation();
    Frames(45);  // 0.75 s: the top of a bob
    const float y = model->transform()->localPosition().y;
    // The top of the bob is y 0.1 whatever the starting height: Basketball rises there from 0 and
    // DefaultBall from -0.04. Types that do not bob must still be at their starting height.
    EXPECT_NEAR(y, c.bobs ? 0.1f : c.place.y, 1e-3f);
    EXPECT_FLOAT_EQ(model->transform()->localPosition().x, 0.0f);
    const float turned = engine::Quaternion::Angle(before, InModel("BallGeo_HighPoly")->transform()->localRotation());
    // One degree is the dividing line, so rounding in the quaternion maths does not pass for a
    // turn.
    EXPECT_EQ(turned > 1.0f, c.turns);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ModelPlaceTest,
    ::testing::Values(PlaceCase{BallType::DefaultBall, {0, -0.04f, 1.6f}, false, true},
                      PlaceCase{BallType::ShieldBall, {0, -0.04f, 1.4f}, false, false},
                      PlaceCase{BallType::Basketball, {0, 0, 1.4f}, true, true},
                      PlaceCase{BallType::MummyBall, {0, -0.04f, 1.3f}, false, false},
                      PlaceCase{BallType::EyeBall, {0, 0, 1.4f}, false, false},
                      PlaceCase{BallType::MechanicsBall, {0, 0, 1.6f}, false, false},
                      PlaceCase{BallType::SnowBall, {0, -0.04f, 1.6f}, false, false},
                      PlaceCase{BallType::SoundBall, {0, -0.04f, 1.9f}, false, false},
                      PlaceCase{BallType::FloatBall, {0, -0.2f, 1.8f}, false, false},
                      PlaceCase{BallType::ClownBall, {0, -0.35f, 2.2f}, false, false},
                      PlaceCase{BallType::FootBall, {0, 0, 1.4f}, true, true},
                      PlaceCase{BallType::AloneBall, {0, -0.04f, 1.6f}, false, true},
                      PlaceCase{BallType::NanguaBall, {0, -0.04f, 1.6f}, false, false}));

// Local x of the four geometry objects once shown, against their template place (0): frame 0 of the
// quality list is "QuadGroup" for the placed members (moved a further 100000 towards -x when another
// quality shows), "BallQuad" for the default and clown balls.
struct GeometryCase {
    // Becomes the last part of the test name through the lambda below, so it must be unique in the
    // suite and made of letters, digits or underscores.
    const char* name;
    BallType type;
    DeviceQuality quality;
    float quadGroupX;
    float ballQuadX;
    float lowX;
    float highX;
    const char* turning;  // the geometry that turns; nullptr: none
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of the struct. Failures then show the row's name and not its raw bytes.
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class ModelGeometryTest : public DisplayModelsTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(ModelGeometryTest, ShowsTheGeometryOfTheQualityAndTurnsOnlyItsOwn) {
    const GeometryCase& c = GetParam();
    Show(c.type, c.quality);
    constexpr float aside = -100000.0f;
    const auto at = [this](const char* name) { return InModel(name)->transform()->localPosition(); };
    EXPECT_FLOAT_EQ(at("QuadGroup").x, c.quadGroupX);
    EXPECT_FLOAT_EQ(at("BallQuad").x, c.ballQuadX);
    EXPECT_FLOAT_EQ(at("BallGeo_LowPoly").x, c.lowX);
    EXPECT_FLOAT_EQ(at("BallGeo_HighPoly").x, c.highX);
    for (const char* name : {"BallQuad", "BallGeo_LowPoly", "BallGeo_HighPoly"}) {
        // The exact compare is sound because -100000 is a whole number that float holds without
        // rounding. Geometry put aside must also have y and z at exactly 0, so the move replaces
        // the whole position.
        if (at(name).x == aside) {
            EXPECT_EQ(at(name), (engine::Vector3{aside, 0.0f, 0.0f})) << name;
        }
    }
    // Rotations are taken after Show and before the ten frames, in the order of the geometry list,
    // so that index i means the same object in both loops.
    std::vector<engine::Quaternion> before;
    const std::vector<const char*> geometry{"BallQuad", "BallGeo_LowPoly", "BallGeo_HighPoly"};
    for (const char* name : geometry) {
        before.push_back(InModel(name)->transform()->localRotation());
    }
    Frames(10);
    for (size_t i = 0; i < geometry.size(); ++i) {
        const bool turned = engine::Quaternion::Angle(before[i], InModel(geometry[i])->transform()->localRotation()) > 1.0f;
        // The name is turned into a std::string because comparing two const char pointers would
        // compare addresses, not text. With a null turning name the first half is false, so no
        // geometry may have turned.
        EXPECT_EQ(turned, c.turning != nullptr && std::string(c.turning) == geometry[i]) << geometry[i];
    }
    if (c.turning != nullptr) {  // by the row's speed and the frame's time
        // Overwriting the speed in the live skin shows that it is read again on the next frame.
        // One frame at speed 2 must turn the geometry by 2 * DegreesPerSecond * kDt degrees, which
        // ties the turn to the frame's time and not to the frame count.
        host->mDisplayBall->m_rotationSpeed = 2.0f;
        const engine::Quaternion start = InModel(c.turning)->transform()->localRotation();
        Frames(1);
        EXPECT_NEAR(engine::Quaternion::Angle(start, InModel(c.turning)->transform()->localRotation()),
                    2.0f * BallSkin::DegreesPerSecond * kDt, 0.01f);
    }
}

// Two ways of clearing the quad appear in the rows. BasketballLow expects both QuadGroup and
// BallQuad at -100000, while ClownLow leaves QuadGroup at 0 and moves BallQuad alone. DefaultLow
// has all three geometries aside, since that ball shows none of them.
INSTANTIATE_TEST_SUITE_P(
    Qualities, ModelGeometryTest,
    ::testing::Values(
        GeometryCase{"BasketballLow", BallType::Basketball, DeviceQuality::Low, -100000, -100000, 0, -100000, "BallGeo_LowPoly"},
        GeometryCase{"FootballPour", BallType::FootBall, DeviceQuality::Pour, 0, 0, -100000, -100000, "BallQuad"},
        GeometryCase{"AloneHigh", BallType::AloneBall, DeviceQuality::High, -100000, -100000, -100000, 0, nullptr},
        GeometryCase{"DefaultPour", BallType::DefaultBall, DeviceQuality::Pour, 0, -100000, -100000, -100000, nullptr},
        GeometryCase{"DefaultLow", BallType::DefaultBall, DeviceQuality::Low, 0, -100000, -100000, -100000, nullptr},
        GeometryCase{"MechanicsLow", BallType::MechanicsBall, DeviceQuality::Low, -100000, -100000, 0, -100000, nullptr},
        GeometryCase{"SnowPour", BallType::SnowBall, DeviceQuality::Pour, 0, 0, -100000, -100000, nullptr},
        GeometryCase{"ClownLow", BallType::ClownBall, DeviceQuality::Low, 0, -100000, 0, -100000, nullptr},
        GeometryCase{"ClownHigh", BallType::ClownBall, DeviceQuality::High, 0, -100000, -100000, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayModelsTest, BasketballOnLowStandsAtItsPlaceBeforeItsFirstFrame) {
    // No Frames call follows on purpose of the check: the place must come from ChangeBall itself,
    // although this ball starts to bob as soon as frames run.
    Show(BallType::Basketball, DeviceQuality::Low);
    EXPECT_EQ(Model()->transform()->localPosition(), (engine::Vector3{0.0f, 0.0f, 1.4f}));
}

// Rotations compose z, then x, then y about the parent's axes.
engine::Quaternion Posed(float x, float y, float z) {
    // The product applies from right to left, so z comes first. Posed(35, 0, 180) makes the half
    // turn about z and then tips by 35 about x; with the two swapped the tip would come out as
    // -35.
    return engine::Quaternion::AngleAxis(y, engine::Vector3::up()) * engine::Quaternion::AngleAxis(x, engine::Vector3::right()) *
           engine::Quaternion::AngleAxis(z, engine::Vector3::forward());
}

// A pose belongs either to the model or to the parent of the active group, and the flag picks
// which; the test then requires the other one to be unrotated.
struct PoseCase {
    const char* name;
    BallType type;
    DeviceQuality quality;
    bool onGroupParent;  // else on the model
    engine::Quaternion pose;
};
void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }

class ModelPoseTest : public DisplayModelsTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(ModelPoseTest, ShowPosesItsTargetOnceAndForAll) {
    const PoseCase& c = GetParam();
    Show(c.type, c.quality);
    engine::GameObject* parent = host->mDisplayBall->GetActiveGroupParent();
    engine::GameObject* target = c.onGroupParent ? parent : Model();
    engine::GameObject* other = c.onGroupParent ? Model() : parent;
    // Running 30 frames catches a pose that is added again on each frame: a tilt of -5 repeated
    // that way would have reached -150 by now.
    Frames(30);
    EXPECT_LT(engine::Quaternion::Angle(target->transform()->localRotation(), c.pose), 0.01f);
    EXPECT_LT(engine::Quaternion::Angle(other->transform()->localRotation(), engine::Quaternion::identity()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Members, ModelPoseTest,
    ::testing::Values(PoseCase{"Clown", BallType::ClownBall, DeviceQuality::High, false, Posed(0, 180, 0)},
                      PoseCase{"Snow", BallType::SnowBall, DeviceQuality::Low, false, Posed(35, 0, 180)},
                      PoseCase{"MechanicsPour", BallType::MechanicsBall, DeviceQuality::Pour, true, Posed(-5, 0, 0)},
                      PoseCase{"MechanicsHigh", BallType::MechanicsBall, DeviceQuality::High, true, Posed(-5, 0, 0)},
                      PoseCase{"EyeLow", BallType::EyeBall, DeviceQuality::Low, true, Posed(90, 0, 0)},
                      PoseCase{"SoundPour", BallType::SoundBall, DeviceQuality::Pour, true, Posed(-5, 0, 0)},
                      PoseCase{"MummyLow", BallType::MummyBall, DeviceQuality::Low, true, Posed(90, 0, 0)},
                      PoseCase{"Float", BallType::FloatBall, DeviceQuality::High, false, Posed(15, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// A row names a moment as well as a clip. The same object can appear twice with different frame
// counts to cover an intro and what follows it, as the pumpkin and shield rows do.
struct ClipCase {
    const char* name;
    BallType type;
    DeviceQuality quality;
    int frames;
    const char* object;  // under the geometry of the quality
    const char* clip;    // playing after the frames
};

class ModelClipTest : public DisplayModelsTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ModelClipTest, PlaysItsClipAtItsTime) {
    const ClipCase& c = GetParam();
    Show(c.type, c.quality);
    Frames(c.frames);
    auto* animation = InActive(c.object)->GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    // lastPlayed is printed on failure, which tells a wrong clip apart from one that has not
    // started.
    EXPECT_TRUE(animation->IsPlaying(c.clip)) << animation->lastPlayed();
    // What the clip moves is drawn.
    auto* renderer = InActive(c.object)->GetComponent<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_NE(renderer->sharedMaterial(), nullptr);
}

// Rows with 1 frame check the clip that starts with the show. Later ones wait for a follow-up: 100
// frames are about 1.67 s for NanguaBall_Stand, 130 about 2.17 s for MummyBall02 and 160 about
// 2.67 s for Shieldball05.
INSTANTIATE_TEST_SUITE_P(
    Events, ModelClipTest,
    ::testing::Values(
        ClipCase{"MechanicsShown", BallType::MechanicsBall, DeviceQuality::High, 1, "level_32_jixieqiu", "MechanicsBall05"},
        ClipCase{"ClownShownLow", BallType::ClownBall, DeviceQuality::Low, 1, "level_42_kulouqiu", "ClownBall_Show"},
        ClipCase{"SnowShownPour", BallType::SnowBall, DeviceQuality::Pour, 1, "level_33_xueqiu", "Snowball"},
        ClipCase{"EyeShown", BallType::EyeBall, DeviceQuality::High, 1, "level_29_yanjing_ani", "EyeBall"},
        ClipCase{"PumpkinShows", BallType::NanguaBall, DeviceQuality::High, 1, "level_52_juesegua01", "NanguaBall_Show"},
        ClipCase{"PumpkinStands", BallType::NanguaBall, DeviceQuality::High, 100, "level_52_juesegua01", "NanguaBall_Stand"},
        ClipCase{"SoundBody", BallType::SoundBall, DeviceQuality::High, 1, "level_37_juseqiu", "SoundBall05"},
        ClipCase{"SoundShield", BallType::SoundBall, DeviceQuality::Low, 1, "dun_1", "hudun_idle"},
        ClipCase{"ShieldIntro", BallType::ShieldBall, DeviceQuality::High, 1, "juese001_qiche", "Shieldball06"},
        ClipCase{"ShieldIdle", BallType::ShieldBall, DeviceQuality::High, 160, "juese001_qiche", "Shieldball05"},
        ClipCase{"MummyDead", BallType::MummyBall, DeviceQuality::High, 1, "RoleDie", "MummyBall01"},
        ClipCase{"MummyLiving", BallType::MummyBall, DeviceQuality::High, 130, "RoleLife", "MummyBall02"},
        ClipCase{"FloatLift", BallType::FloatBall, DeviceQuality::Pour, 1, "level40_shengjiachong", "FloatBall07"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayModelsTest, ShieldIntroCoversThenBurstsOnceAtHalfSpeedIdle) {
    Show(BallType::ShieldBall, DeviceQuality::High);
    EXPECT_FALSE(InPlace(InActive("HuDunBall")));
    EXPECT_FALSE(InPlace(InActive("huzhao")));
    // 95 frames are about 1.58 s, just past the 1.5 s intro, so the cover is out but the burst has
    // not come yet.
    Frames(95);  // the intro clip (1.5 s) ends
    EXPECT_TRUE(InPlace(InActive("huzhao")));
    EXPECT_TRUE(InActive("huzhao")->GetComponent<engine::ParticleSystem>()->isEmitting());  // the cover shows
    EXPECT_EQ(InActive("tx_xing")->GetComponent<engine::ParticleSystem>()->playCount(), 0);
    // Now at 157 frames, about 2.62 s. The burst therefore falls between the two checks, and its
    // particles and sound start together.
    Frames(62);
    EXPECT_EQ(InActive("tx_xing")->GetComponent<engine::ParticleSystem>()->playCount(), 1);
    EXPECT_EQ(InActive("tx_xing")->GetComponent<engine::AudioSource>()->playCount(), 1);
    EXPECT_TRUE(InActive("tx_xing")->GetComponent<engine::AudioSource>()->isPlaying());
    // Another five seconds let the idle clip be started at least twice, while the burst count must
    // stay at 1: it belongs to the end of the cover, not to the idle loop.
    Frames(300);
    auto* vehicle = InActive("juese001_qiche")->GetComponent<engine::Animation>();
    EXPECT_FLOAT_EQ(vehicle->GetState("Shieldball05")->speed, 0.5f);
    EXPECT_GE(vehicle->PlayCount("Shieldball05"), 2);
    EXPECT_EQ(InActive("tx_xing")->GetComponent<engine::ParticleSystem>()->playCount(), 1);
    EXPECT_FALSE(InPlace(InActive("HuDunBall")));
    EXPECT_EQ(InActive("tx_weiqi")->transform()->parent(), InActive("juese001_qiche")->transform());
}

TEST_F(DisplayModelsTest, ShieldBurstIsSilentWithTheSoundSwitchedOff) {
    UserSettings::SetSoundTo(false);
    Show(BallType::ShieldBall, DeviceQuality::High);
    Frames(160);
    // The particles still play, so the setting affects the sound alone. EXPECT does not leave the
    // test on failure, so the last line switches the sound on again either way.
    EXPECT_EQ(InActive("tx_xing")->GetComponent<engine::ParticleSystem>()->playCount(), 1);
    EXPECT_EQ(InActive("tx_xing")->GetComponent<engine::AudioSource>()->playCount(), 0);
    UserSettings::SetSoundTo(true);
}

TEST_F(DisplayModelsTest, MummyLooksTurnOverAfterTheScroll) {
    Show(BallType::MummyBall, DeviceQuality::High);
    EXPECT_FALSE(InPlace(InActive("RoleDieGuangzhao")));
    // One look at a time: the dead one alone through the intro, the living one with its run
    // effect after it.
    const auto looks = [this] {
        // The order is dead look, living look, run effect. Reading them as one vector makes a
        // moment with two looks in view, or none, fail in a single compare. The run effect is
        // searched in the whole model, not in the active group.
        return std::vector<bool>{InPlace(InActive("RoleDie")), InPlace(InActive("RoleLife")),
                                 InPlace(InModel("tx_run"))};
    };
    const std::vector<bool> dead{true, false, false};
    EXPECT_EQ(looks(), dead);
    // 55 frames are about 0.92 s, still inside the one-second clip; the 10 after them reach about
    // 1.08 s, where the start effect has played but the looks have not changed over.
    Frames(55);  // "MummyBall01" runs a second
    EXPECT_EQ(InActive("tx_start_success")->GetComponent<engine::ParticleSystem>()->playCount(), 0);
    EXPECT_EQ(looks(), dead);
    Frames(10);
    EXPECT_EQ(InActive("tx_start_success")->GetComponent<engine::ParticleSystem>()->playCount(), 1);
    EXPECT_EQ(looks(), dead);  // the bandage scrolls
    // Displaces the dead look during the scroll to show that the next frame puts it back at zero,
    // whatever position it was left in.
    InActive("RoleDie")->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});  // as a clip might leave it
    Frames(1);
    EXPECT_EQ(InActive("RoleDie")->transform()->localPosition(), engine::Vector3::zero());
    // This brings the total to 55 + 10 + 1 + 64 = 130 frames, about 2.17 s, by which time the
    // scroll is over and the looks have changed.
    Frames(64);
    EXPECT_EQ(looks(), (std::vector<bool>{false, true, true}));
    EXPECT_GT(InModel("tx_run")->GetComponent<engine::ParticleSystem>()->particleCount(), 0);  // it runs as shown
    // The living clip is started again only once it has ended.
    auto* living = InActive("RoleLife")->GetComponent<engine::Animation>();
    ASSERT_TRUE(living->IsPlaying("MummyBall02"));
    // The count is compared across one frame because IsPlaying alone would also be true for a clip
    // restarted on each frame.
    const int32_t plays = living->PlayCount("MummyBall02");
    Frames(1);
    EXPECT_EQ(living->PlayCount("MummyBall02"), plays);
}

TEST_F(DisplayModelsTest, EyeAndClownObjectsAreSwitchedByTheShow) {
    Show(BallType::EyeBall, DeviceQuality::High);
    // This object is truly deactivated, unlike geometry that is moved aside, so activeSelf is the
    // right question here.
    EXPECT_FALSE(InActive("level_29_yanjing")->activeSelf());
    EXPECT_NEAR(host->mDisplayBall->GetActiveGroupParent()->transform()->localEulerAngles().x, 90.0f, 1e-3f);
    Show(BallType::ClownBall, DeviceQuality::High);
    EXPECT_TRUE(InActive("level_42_kulouqiu")->activeSelf());
    EXPECT_TRUE(InPlace(InModel("QuadGroup")));  // only "BallQuad" leaves the view
}

TEST_F(DisplayModelsTest, DefaultModelShowsNoGeometryAndKeepsItsFragmentOn) {
    Show(BallType::DefaultBall, DeviceQuality::Low);
    EXPECT_FALSE(InModel("FragmentsGroup")->activeSelf());
    EXPECT_FALSE(InPlace(InModel("BallGeo_LowPoly")));
    // Switched off by hand so that the next frame has something to undo; the skin has to turn the
    // fragment on repeatedly, not just at the show.
    InModel("ball_frag")->SetActive(false);
    Frames(1);
    EXPECT_TRUE(InModel("ball_frag")->activeSelf());
    // What the model shows: the default ball's own display material.
    auto* renderer = InModel("ball_frag")->GetComponent<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->isVisible());
    // Compares identity, not looks: a separate copy of the material would fail even if it were
    // drawn the same way.
    EXPECT_EQ(renderer->sharedMaterial(),
              engine::Resources::Load<engine::Material>(MaterialManagerFields::MaterialPath(MaterialName::DisplayDefaultBall)));
}

TEST_F(DisplayModelsTest, FloatGlowWaitsLongerAndPlaysOnHighOnly) {
    for (const DeviceQuality quality : {DeviceQuality::High, DeviceQuality::Low}) {
        Show(BallType::FloatBall, quality);
        // Fetched inside the loop because each Show builds a new model, and the active group
        // depends on the quality.
        auto* glow = InActive("lv40_glow_05")->GetComponent<engine::ParticleSystem>();
        EXPECT_FLOAT_EQ(glow->main().startDelay.Max(), 0.8f);
        EXPECT_NEAR(glow->transform()->localPosition().z, -0.2f, 1e-5f);
        Frames(1);
        // The count is 1 after a single frame although the start delay is 0.8 s: playCount counts
        // starts, not visible particles.
        EXPECT_EQ(glow->playCount(), quality == DeviceQuality::High ? 1 : 0);
        // Started again only once the lift clip has ended.
        auto* lift = InActive("level40_shengjiachong")->GetComponent<engine::Animation>();
        Frames(5);
        EXPECT_TRUE(lift->IsPlaying("FloatBall07"));
        EXPECT_EQ(lift->PlayCount("FloatBall07"), 1);
        EXPECT_EQ(glow->playCount(), quality == DeviceQuality::High ? 1 : 0);
    }
}

TEST_F(DisplayModelsTest, SoundModelPutsItsTextureOnTheSharedBodyMaterial) {
    Show(BallType::SoundBall, DeviceQuality::High);
    auto* skin = dynamic_cast<SoundBallSkin*>(host->mDisplayBall.get());
    ASSERT_NE(skin, nullptr);
    const auto texture = skin->m_bodyMaterial->mainTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->name, "jueseqiu_yinxiang2");
    // Kept in a local before the ball is changed, so the compare below does not go through the old
    // skin pointer. The skin itself is looked up again for the same reason.
    const auto material = skin->m_bodyMaterial;
    host->ChangeBall(BallType::SoundBall);
    EXPECT_EQ(dynamic_cast<SoundBallSkin*>(host->mDisplayBall.get())->m_bodyMaterial, material);  // shared, not copied
}

TEST_F(DisplayModelsTest, CurveKeysOfATemplateKeepTheirSlopes) {
    // Registration comes before Apply so that the field reader for this component type is known.
    AnimationCurveForBall::EnsureRegistered();
    auto* holder = engine::GameObject::Create("AnimationCurveForOffset");
    auto* curve = holder->AddComponent<AnimationCurveForBall>();
    // Four numbers in a key are time, value and two slopes; a key with two numbers leaves the
    // slopes at zero.
    const nlohmann::json keys = {{"keys", {{0.0, 0.0, 1.0, 1.0}, {1.0, 1.0, 1.0, 1.0}}}};
    ASSERT_EQ(engine::TemplateFields::Apply(*curve, "AnimationCurveForBall", keys), 1);
    EXPECT_NEAR(curve->mAnimationCurve.Evaluate(0.25f), 0.25f, 1e-4f);  // slopes of 1: a straight line
    const nlohmann::json flat = {{"keys", {{0.0, 0.0}, {1.0, 1.0}}}};
    ASSERT_EQ(engine::TemplateFields::Apply(*curve, "AnimationCurveForBall", flat), 1);
    // With zero slopes the cubic is 3t^2 - 2t^3, and at t = 0.25 that gives 0.1875 - 0.03125 =
    // 0.15625. The second Apply must have replaced the first keys, or the result would still be
    // 0.25.
    EXPECT_NEAR(curve->mAnimationCurve.Evaluate(0.25f), 0.15625f, 1e-4f);  // flat at both keys
}

TEST_F(DisplayModelsTest, HostAsksThePageOnceAndScalesOnlyWhileDragging) {
    Show(BallType::Basketball, DeviceQuality::High);
    Frames(3);
    fakePage.dragging = true;
    Frames(2);
    // Five frames have run by now, yet the cells were updated once; the scale was updated on the
    // two dragging frames and not on the three before them.
    EXPECT_EQ(fakePage.cells, 1);
    EXPECT_EQ(fakePage.scales, 2);
    host->ChangeBall(BallType::FootBall);
    // The children are counted after a further frame, so the old model need not be gone the moment
    // ChangeBall returns.
    Frames(1);
    EXPECT_EQ(group->childCount(), 1);
    // A value that names no ball type leaves the host without a skin, and the previous model still
    // has to go.
    host->ChangeBall(static_cast<BallType>(99));
    EXPECT_FALSE(host->mDisplayBall);
    Frames(1);
    EXPECT_EQ(group->childCount(), 0);
}

TEST_F(DisplayModelsTest, GeometryNumberFollowsTheDeviceQuality) {
    for (const auto& [quality, number] : {std::pair{DeviceQuality::Pour, 0}, std::pair{DeviceQuality::Low, 1},
                                          std::pair{DeviceQuality::High, 2}}) {
        DeviceQualityChecker::SetDeviceQuality(quality);
        // Called without a ball being shown, so the number depends on the device quality alone.
        // The call also stores its result in the field, which is why the field is checked second.
        EXPECT_EQ(host->BallGeoNumber(), number);
        EXPECT_EQ(host->mBallGeoNumber, number);
    }
}

}  // namespace
}  // namespace game
