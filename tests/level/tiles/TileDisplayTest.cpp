/*
 * Checks how a tile is brought onto the screen. Display asks the GetGeo hook for ground and
 * addition, hangs them together, gives them materials, frame switches and sound, and for an
 * animated tile poses the parts, queues it with TileAnimator and marks the cells it endangers. The
 * tests register factories by prefab name, configure a tile with CreateTile and AddToTile, and
 * then call Display, which is when the factories run. Hooks, device quality, part cache, queue and
 * log are shared static state, so loops put them back before each case.
 */
#include "level/tiles/TileDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "TrackTileFixture.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "foundation/Randomizer.h"
#include "foundation/TransformUtils.h"
#include "level/tiles/CrownBoxManager.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/ParticleSystem.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "level/GameManagerState.h"
#include "level/animation/PickupRoutines.h"
#include "level/tiles/TileAnimatorSetup.h"
#include "level/tiles/TileContact.h"
#include "level/track/LevelDesigner.h"
#include "render/FrameAnim.h"
#include "render/materials/MaterialManager.h"

namespace game {
namespace {

using MN = game::MaterialName;
using V3 = engine::Vector3;

// Supplies geometry and materials under the tests' control and records what Display asks for. The
// animator set-up tests below build on it too.
class TileDisplayTest : public TrackTileFixture {
protected:
    // The base class prepares its state first, and the hooks of this class are put on top
    // afterwards.
    void SetUp() override {
        TrackTileFixture::SetUp();
        for (MN name : {MN::General, MN::Fragile, MN::FragileActive, MN::Mover, MN::MoverAuto}) {
            auto material = std::make_shared<engine::Material>(engine::EnumToString(name), nullptr);
            // The manager and the map hold the same pointer, so a test can tell which material a
            // renderer got by comparing pointers.
            MaterialManager::Materials().Add(name, material);
            materials[name] = material;
        }
        TileExternals::GetGeo = [this](const PrefabID& id) -> engine::Transform* {
            // Noted before the lookup, so lent also lists prefabs that have no factory. Each
            // request runs the factory again and yields a new object, unless the factory returns
            // one it has kept.
            lent.push_back(id.prefabName);
            auto found = templates.find(id.prefabName);
            // A prefab without a factory answers null, which is how a test asks for an addition
            // that cannot be had.
            return found == templates.end() ? nullptr : found->second();
        };
        TileDisplay::MakeFrames = [this](engine::Transform* root, std::string_view prefix) {
            // Records the object the frames are built on and the name prefix of its states, for
            // example "addition:state".
            framesBuilt.push_back(root->gameObject()->name + ":" + std::string(prefix));
            return std::make_shared<CountingSwitch>(2);
        };
    }
    void TearDown() override {
        MaterialManager::Materials().Clear();
        // The hook captures this fixture, so it must not outlive it. While it is null, the frames
        // are built from the child objects themselves, which some tests ask for on purpose.
        TileDisplay::MakeFrames = nullptr;
        CrownBoxManager::LevelKindOf = nullptr;
        TrackTileFixture::TearDown();
    }

    // A ground geometry with a renderer; an addition with shadow, base, sound and the given parts.
    void Templates(const std::vector<std::string>& additionParts = {}) {
        // Replaces the factories for the ground and the addition. A test with an addition factory
        // of its own has to install it after this call.
        templates[PrefabName::TileX] = [] {
            auto* geo = engine::GameObject::Create("ground");
            geo->AddComponent<engine::MeshRenderer>();
            return geo->transform();
        };
        // Takes the part names by copy, because the factory runs later, when the argument may be
        // gone.
        templates[PrefabName::EnemyPlane] = [additionParts] {
            auto* addition = engine::GameObject::Create("addition");
            for (const char* name : {"shadow", "shadow2", "base"}) {
                Child(addition->transform(), name)->gameObject()->AddComponent<engine::MeshRenderer>();
            }
            // A parent has to be listed before its children. "pickup/crownpart" first finds
            // "pickup" and then creates "crownpart" below it.
            for (const std::string& name : additionParts) {
                engine::Transform* parent = addition->transform();
                size_t slash = 0;
                std::string path = name;
                while ((slash = path.find('/')) != std::string::npos) {
                    // Each step searches by name from the top of the addition, not from the parent
                    // found before, so part names on a path should be unique.
                    parent = TransformUtils::Find(path.substr(0, slash), addition->transform());
                    path = path.substr(slash + 1);
                }
                // Starts 0.3 aside, so a part that the set-up puts back to x 0 can be told from
                // one it left alone.
                Child(parent, path)->SetLocalPosition(V3(0.3f, 0.0f, 0.0f));
            }
            return addition->transform();
        };
    }

    // Shows a tile that has no animation, so no set-up changes its parts. The last argument of
    // CreateTile is the number of quarter turns of the ground.
    Tile* Shown(MN material, bool withAddition = true) {
        Tile* tile = NewTile(mathutils::IntTrio(0, 3, 2));
        tile->animType = TileAnimType::Null;
        tile->CreateTile(PrefabType::Ground, PrefabName::TileX, material, 1.0f);
        if (withAddition) {
            tile->AddToTile(PrefabType::Enemy, PrefabName::EnemyPlane);
            // Display gives materials to shadow and base when these flags ask for it, so they have
            // to be set before it runs.
            tile->HasAdditionShadow = true;
            tile->HasAdditionBase = true;
        }
        TileDisplay::Display(*tile);
        return tile;
    }

    // Needs a renderer on the object itself; a frame or part without one must not be passed here.
    std::shared_ptr<engine::Material> MaterialOf(engine::Transform* at) const {
        return at->gameObject()->GetComponent<engine::Renderer>()->sharedMaterial();
    }

    // Run each time Display asks for the prefab, so an entry replaced before Display takes effect
    // even on a tile that is already configured.
    std::map<PrefabName, std::function<engine::Transform*()>> templates;
    std::map<MN, std::shared_ptr<engine::Material>> materials;
    // Requests in the order Display made them, including those answered with null.
    std::vector<PrefabName> lent;
    std::vector<std::string> framesBuilt;
};

TEST_F(TileDisplayTest, MaterialsByTheTilesMaterialName) {
    struct Case {
        // The name the tile is created with, followed by the material each part should end with;
        // an empty value means that the renderer is left without one.
        MN name;
        std::optional<MN> ground;
        std::optional<MN> shadow;
        std::optional<MN> base;
        bool reported;
    };
    // The base stays General on movers although ground and shadow take the mover's material.
    // FragileActive is registered with the manager and still gives nothing, so a tile cannot be
    // created in that look.
    const std::vector<Case> cases = {
        {MN::General, MN::General, MN::General, MN::General, false},
        {MN::Fragile, MN::Fragile, MN::Fragile, MN::Fragile, false},
        {MN::FragileActive, std::nullopt, std::nullopt, std::nullopt, true},
        {MN::Mover, MN::Mover, MN::Mover, MN::General, false},
        {MN::MoverAuto, MN::MoverAuto, MN::MoverAuto, MN::General, false},
        {MN::Enemy, std::nullopt, std::nullopt, std::nullopt, true},
    };
    Templates();
    for (const Case& c : cases) {
        // An error left over from an earlier case would otherwise satisfy the log checks of this
        // one.
        log.Clear();
        Tile* tile = Shown(c.name);
        auto expect = [this](std::optional<MN> name) { return name ? materials[*name] : nullptr; };
        EXPECT_EQ(MaterialOf(tile->m_GeoTransform.Get()), expect(c.ground)) << engine::EnumToString(c.name);
        engine::Transform* addition = tile->m_AdditionTransform.Get();
        EXPECT_EQ(MaterialOf(addition->Find("shadow")), expect(c.shadow));
        EXPECT_EQ(MaterialOf(addition->Find("shadow2")), expect(c.shadow));
        EXPECT_EQ(MaterialOf(addition->Find("base")), expect(c.base));
        EXPECT_EQ(Logged("TILE: ERROR: Found unexpected addition shadow on ground material type"), c.reported);
        EXPECT_EQ(Logged("TILE: ERROR: Found unexpected addition base on ground material type"), c.reported);
    }
    // With switching disabled even General, which the first case expects to be applied, leaves the
    // renderer empty.
    TileExternals::DisableMaterialSwitching = true;
    Tile* plain = Shown(MN::General);
    EXPECT_EQ(MaterialOf(plain->m_GeoTransform.Get()), nullptr);
}

TEST_F(TileDisplayTest, DisplayPlacesGroundAndAdditionOnce) {
    Templates({"sound"});
    Tile* tile = NewTile(mathutils::IntTrio(0, 3, 2));
    tile->animType = TileAnimType::Null;
    tile->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 1.0f);
    tile->AddToTile(PrefabType::Enemy, PrefabName::EnemyPlane);
    tile->IsSecondFloor = true;
    // The ground is expected to take this as its local position, which lifts it by 6 along
    // negative z.
    tile->SecondFloorVector3 = V3(0.0f, 0.0f, -6.0f);
    tile->HasAudio = true;
    tile->HasAltAudio = true;
    tile->AdditionOffset = 1;
    // Tilts the root so that local and world rotation differ. The ground must still end at exactly
    // -90 degrees about z in world space, so Display cannot simply set a local angle.
    tile->RootTransform->SetLocalEulerAngles(V3(10.0f, 0.0f, 0.0f));
    TileDisplay::Display(*tile);
    // The second call has to do nothing; a repeated request would show up as extra entries in
    // lent.
    TileDisplay::Display(*tile);
    EXPECT_EQ(lent, std::vector<PrefabName>({PrefabName::TileX, PrefabName::EnemyPlane}));
    EXPECT_EQ(tile->m_GeoTransform->parent(), tile->RootTransform.Get());
    EXPECT_EQ(tile->m_GeoTransform->localPosition().z, -6.0f);
    EXPECT_LT(engine::Quaternion::Angle(tile->m_GeoTransform->rotation(), engine::Quaternion::Euler(V3(0, 0, -90))),
              0.01f);
    EXPECT_EQ(tile->m_AdditionTransform->parent(), tile->m_GeoTransform.Get());
    // Column 2 plus the offset of 1 gives x 3. The tilt of the root is about the x axis and so
    // does not disturb this value.
    EXPECT_NEAR(tile->m_AdditionTransform->position().x, 3.0f, 1e-5f);  // moved one unit along x
    EXPECT_FALSE(tile->AudioPlayer);  // "sound" has no audio source
    EXPECT_TRUE(Logged("TILE: ERROR: Attempt to find audio source on a tile which didn't have an audio transform"));
    EXPECT_TRUE(Logged("TILE: ERROR: Attempt to find audio alternate source on a tile which didn't have"));
}

TEST_F(TileDisplayTest, FreeStandingAdditionHangsUnderTheRoot) {
    Templates();
    // Copies the factory, so both names build the same kind of addition and only the prefab name
    // differs.
    templates[PrefabName::RoadUp] = templates[PrefabName::EnemyPlane];
    Tile* tile = NewTile(mathutils::IntTrio(0, 3, 2));
    tile->animType = TileAnimType::Null;
    tile->CreateEmptyTile();
    tile->AddToTile(PrefabType::Enemy, PrefabName::RoadUp);
    // A ground left from an earlier use of the tile. An empty tile has none of its own, so Display
    // has to let go of this one and hang the addition under the root.
    tile->m_GeoTransform = Child(tile->RootTransform.Get(), "old ground");
    TileDisplay::Display(*tile);
    EXPECT_FALSE(tile->m_GeoTransform);
    EXPECT_EQ(tile->m_AdditionTransform->parent(), tile->RootTransform.Get());
    EXPECT_EQ(lent, std::vector<PrefabName>({PrefabName::RoadUp}));

    // A hidden ground is not taken from the pools at all.
    Tile* hidden = NewTile(mathutils::IntTrio(0, 6, 2));
    hidden->animType = TileAnimType::Null;
    hidden->IsGeoHidden = true;
    hidden->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 0.0f);
    // Forgets the earlier requests, so an empty list means that this tile asked for nothing.
    lent.clear();
    TileDisplay::Display(*hidden);
    EXPECT_TRUE(lent.empty());
    EXPECT_FALSE(hidden->m_GeoTransform);

    // With a ground of its own the same addition stands on that ground.
    Tile* grounded = NewTile(mathutils::IntTrio(0, 5, 2));
    grounded->animType = TileAnimType::Null;
    grounded->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 0.0f);
    grounded->AddToTile(PrefabType::Enemy, PrefabName::RoadUp);
    TileDisplay::Display(*grounded);
    ASSERT_TRUE(grounded->m_GeoTransform);
    EXPECT_EQ(grounded->m_AdditionTransform->parent(), grounded->m_GeoTransform.Get());

    Tile* missing = NewTile(mathutils::IntTrio(0, 4, 2));
    missing->animType = TileAnimType::Null;
    missing->CreateEmptyTile();
    // No factory is registered for this prefab, so the hook answers null. Display reports it and
    // returns normally.
    missing->AddToTile(PrefabType::Enemy, PrefabName::EnemyCube1);
    TileDisplay::Display(*missing);
    EXPECT_TRUE(Logged("TILE: ERROR: Recieved null addition transform for"));
}

TEST_F(TileDisplayTest, SwitchableFramesAndTheirExceptions) {
    Templates();
    Tile* mover = NewTile(mathutils::IntTrio(0, 3, 1));
    mover->animType = TileAnimType::Null;
    mover->IsGroundSwitchable = true;
    mover->IsMover = true;
    mover->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::Mover, 0.0f);
    TileDisplay::Display(*mover);
    // A mover gives up its ground switch although the flag was set before Display: the flag is
    // cleared and no frames are built.
    EXPECT_FALSE(mover->IsGroundSwitchable);
    EXPECT_FALSE(mover->tileGroundSwitch);

    Tile* trigger = NewTile(mathutils::IntTrio(0, 3, 2));
    trigger->animType = TileAnimType::Null;
    trigger->IsMobileTrigger = true;
    trigger->direction = Direction::Right;  // 2 -> one quarter turn, as its ground
    trigger->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 1.0f);
    trigger->AddToTile(PrefabType::Enemy, PrefabName::EnemyPlane);
    TileDisplay::Display(*trigger);
    EXPECT_TRUE(trigger->IsAdditionSwitchable);
    // Ground and addition are both turned by one quarter, so nothing is left for the addition to
    // turn relative to its ground.
    EXPECT_LT(engine::Quaternion::Angle(trigger->m_AdditionTransform->localRotation(), engine::Quaternion::identity()),
              0.01f);
    // The single entry belongs to the trigger, which confirms that the mover built no frames. A
    // mobile trigger becomes switchable without the flag having been set.
    EXPECT_EQ(framesBuilt, std::vector<std::string>({"addition:state"}));
    EXPECT_FALSE(TileDisplay::IsAdditionSwitched(*trigger));
    trigger->tileAdditionSwitch->ShowLast();
    // The answer needs both parts: the switch at its last frame and the flag still set. Clearing
    // the flag below turns it to false with the switch unchanged.
    EXPECT_TRUE(TileDisplay::IsAdditionSwitched(*trigger));
    trigger->IsAdditionSwitchable = false;
    EXPECT_FALSE(TileDisplay::IsAdditionSwitched(*trigger));

    Tile* beam = NewTile(mathutils::IntTrio(0, 4, 2));
    beam->animType = TileAnimType::Null;
    beam->IsBeamSwitchable = true;
    templates[PrefabName::Laser] = [] {
        auto* geo = engine::GameObject::Create("ground");
        // The beam lies two levels down, so finding it takes a search through the children. The
        // frames are expected on the beam object, not on the ground.
        Child(Child(geo->transform(), "body"), "beam");
        return geo->transform();
    };
    beam->CreateTile(PrefabType::Ground, PrefabName::Laser, MN::General, 0.0f);
    TileDisplay::Display(*beam);
    EXPECT_EQ(framesBuilt.back(), "beam:beam");

    Tile* turned = NewTile(mathutils::IntTrio(0, 5, 2));
    turned->animType = TileAnimType::Null;
    turned->IsMobileTrigger = true;
    turned->direction = Direction::Bottom;  // 4 -> two quarter turns, its ground only one
    turned->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 1.0f);
    turned->AddToTile(PrefabType::Enemy, PrefabName::EnemyPlane);
    TileDisplay::Display(*turned);
    // Two quarter turns wanted and one already made by the ground leave one for the addition
    // itself: -90 degrees about z.
    EXPECT_LT(engine::Quaternion::Angle(turned->m_AdditionTransform->localRotation(),
                                        engine::Quaternion::Euler(V3(0.0f, 0.0f, -90.0f))),
              0.01f);
    EXPECT_EQ(framesBuilt.back(), "addition:state");
}

TEST_F(TileDisplayTest, GroundStatesUseTheRenderersChildFrames) {
    // Without the hook the real frame lists are built from the children named state0 and state1.
    TileDisplay::MakeFrames = nullptr;
    templates[PrefabName::TileX] = [] {
        auto* geo = engine::GameObject::Create("ground");
        for (const char* name : {"state0", "state1"}) {
            Child(geo->transform(), name);
        }
        return geo->transform();
    };
    Tile* tile = NewTile(mathutils::IntTrio(0, 3, 2));
    tile->animType = TileAnimType::Null;
    tile->IsGroundSwitchable = true;
    tile->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 0.0f);
    TileDisplay::Display(*tile);
    ASSERT_TRUE(tile->tileGroundSwitch);
    TileContact::SwitchGround(*tile);
    EXPECT_TRUE(tile->tileGroundSwitch->IsAtLast());
    // A frame that is not shown stays in the scene and is parked far out along x. A position below
    // -50000 is what these tests take as hidden.
    EXPECT_LT(tile->m_GeoTransform->Find("state0")->localPosition().x, -50000.0f);
    EXPECT_GT(tile->m_GeoTransform->Find("state1")->localPosition().x, -50000.0f);
}

TEST_F(TileDisplayTest, RotatingTilesLeanInTurnAndRecolourOnlyFragile) {
    Templates();
    // The leaning direction follows a shared counter; starting it at 0 keeps the result
    // independent of the tests that ran before.
    Randomizer::count = 0;
    std::vector<float> angles;
    for (int32_t column : {0, 1}) {
        Tile* tile = NewTile(mathutils::IntTrio(0, 3, column));
        tile->animType = TileAnimType::Rotation;
        tile->IsNeedRotation = true;
        tile->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 0.0f);
        TileDisplay::Display(*tile);
        // A tile without a lean would be recorded as 0 and then fail the check for 30 degrees,
        // instead of throwing on an empty value.
        angles.push_back(tile->yAngle.value_or(0.0f));
    }
    // The two tiles lean to opposite sides, since each one shown takes the next turn.
    EXPECT_EQ(angles[0], -angles[1]);
    EXPECT_EQ(std::abs(angles[0]), 30.0f);
    Tile* child = NewTile(mathutils::IntTrio(0, 3, 2));  // turns with its parent: no lean of its own
    child->animType = TileAnimType::Rotation;
    child->IsNeedRotation = true;
    child->IsAnimChild = true;
    // Column 1 turned before it. A child that took its own lean as well would be turned twice.
    child->AnimParentTileNum = 1;
    child->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 0.0f);
    TileDisplay::Display(*child);
    EXPECT_FALSE(child->yAngle.has_value());

    Tile* fragile = Shown(MN::Fragile, false);
    fragile->IsGroundRecolorable = true;
    fragile->IsFragile = true;
    TileDisplay::RecolorGround(*fragile);
    EXPECT_EQ(MaterialOf(fragile->m_GeoTransform.Get()), materials[MN::FragileActive]);
    // The tile may still be recoloured but is no longer fragile, which is reported as an error.
    fragile->IsFragile = false;
    TileDisplay::RecolorGround(*fragile);
    EXPECT_TRUE(Logged("TILE: ERROR: Attempt to recolor non-fragile tile"));
}

// The shipped templates, shown as a run shows them: a laser trigger's sound plays its clip, a
// pressed ground shows its last frame drawn in the tile's colour and recoloured with it, a
// pressed jump pad lights up, and an enemy's model hidden once the ball has passed leaves
// nothing of it drawn.
TEST_F(TileDisplayTest, ShippedTemplatesSoundAndDrawWhatTheirStepsSwitch) {
    // Loads a template by its path and creates an object from it. A path that does not load fails
    // with its name and gives null, so callers can stop in a controlled way.
    auto shipped = [](const char* path) -> engine::Transform* {
        const auto prefab = engine::Resources::Load<engine::GameObjectTemplate>(path);
        EXPECT_NE(prefab, nullptr) << path;
        return prefab != nullptr ? prefab->Instantiate()->transform() : nullptr;
    };
    TileDisplay::MakeFrames = nullptr;  // the frame lists the run builds
    // The factories refer to the lambda above, so they may run only while this test body does.
    templates[PrefabName::TileX] = [&] { return shipped("Base/World/Ground/01_X"); };
    templates[PrefabName::TrrigerRedLaser] = [&] { return shipped("Base/World/Arrows/01_triggerRedLaser"); };

    Tile* tile = NewTile(mathutils::IntTrio(0, 3, 2));
    tile->animType = TileAnimType::Null;
    tile->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::Fragile, 0.0f);
    tile->AddToTile(PrefabType::LaserTrigger, PrefabName::TrrigerRedLaser);
    // These flags decide what Display sets up; switching and recolouring below depend on them
    // being set first.
    tile->HasAudio = true;
    tile->IsGroundSwitchable = true;
    tile->IsGroundRecolorable = true;
    tile->IsFragile = true;
    TileDisplay::Display(*tile);

    ASSERT_NE(tile->AudioPlayer, nullptr);
    ASSERT_NE(tile->AudioPlayer->clip, nullptr);
    tile->AudioPlayer->Play();
    EXPECT_TRUE(tile->AudioPlayer->isPlaying());

    engine::Transform* ground = tile->m_GeoTransform.Get();
    engine::Transform* first = ground->Find("state0");
    engine::Transform* last = ground->Find("state1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // The tile has to be switched before it is recoloured here, because the checks follow the last
    // frame through both steps: first visible in Fragile, then in FragileActive.
    TileContact::SwitchGround(*tile);
    EXPECT_LT(first->localPosition().x, FrameAnim::HiddenThreshold);
    EXPECT_GT(last->localPosition().x, FrameAnim::HiddenThreshold);
    ASSERT_NE(last->GetComponent<engine::Renderer>(), nullptr) << "the pressed frame draws";
    EXPECT_EQ(MaterialOf(last), materials[MN::Fragile]);
    TileDisplay::RecolorGround(*tile);
    EXPECT_EQ(MaterialOf(last), materials[MN::FragileActive]);

    // A jump pad pressed lights up: its last frame keeps a look of its own.
    templates[PrefabName::Normal] = [&] { return shipped("Base/World/Core/07_jump"); };
    Tile* jump = NewTile(mathutils::IntTrio(0, 4, 2));
    jump->animType = TileAnimType::Null;
    jump->CreateTile(PrefabType::Jump, PrefabName::Normal, MN::Mover, 0.0f);
    jump->IsGroundSwitchable = true;
    TileDisplay::Display(*jump);
    engine::Transform* pad = jump->m_GeoTransform.Get();
    ASSERT_NE(pad->Find("state1"), nullptr);
    EXPECT_EQ(MaterialOf(pad->Find("state0")), materials[MN::Mover]);
    TileContact::SwitchGround(*jump);
    ASSERT_NE(MaterialOf(pad->Find("state1")), nullptr);
    // The first frame and the pad share the mover's material. Had the last frame been given it
    // too, pressing the pad would change nothing visible.
    EXPECT_NE(MaterialOf(pad->Find("state1")), MaterialOf(pad));

    engine::Transform* enemy = shipped("Base/World/Enemies/96_enemyEnemyTombstone1");
    ASSERT_NE(enemy, nullptr);
    auto drawnModel = [enemy] {
        int32_t drawn = 0;
        // Counts the renderers that draw something of the enemy's body. Those whose object name
        // starts with "shadow" or "base" are left out, because hiding the model does not cover
        // them.
        for (engine::Renderer* renderer : enemy->gameObject()->GetComponentsInChildren<engine::Renderer>(false)) {
            const std::string& name = renderer->gameObject()->name;
            drawn += renderer->isVisible() && !name.starts_with("shadow") && !name.starts_with("base") ? 1 : 0;
        }
        return drawn;
    };
    engine::Transform* model = TransformUtils::Find("part1", enemy);
    ASSERT_NE(model, nullptr);
    // Checked before hiding, since a count of 0 afterwards proves nothing if nothing was drawn to
    // begin with.
    EXPECT_GT(drawnModel(), 0);
    TileAnimator::HideAnimation(model->gameObject()->GetComponent<engine::Animation>(), TileAnimType::Riser);
    EXPECT_EQ(drawnModel(), 0) << "a passed enemy stays drawn";
}

TEST_F(TileDisplayTest, AFailingDisplayIsReportedWithItsStepAndTheRowGoesOn) {
    Templates();
    // Makes each request for geometry fail, so both tiles of the row break in the same step.
    TileExternals::GetGeo = [](const PrefabID&) -> engine::Transform* { throw std::runtime_error("pool broke"); };
    Tile* first = NewTile(mathutils::IntTrio(0, 3, 0));
    first->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 0.0f);
    Tile* second = NewTile(mathutils::IntTrio(0, 3, 1));
    second->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 0.0f);
    Tile* row[2] = {first, second};
    TileDisplay::DisplayRow(row, 2);
    // One report per tile: the second shows that the failure of the first did not end the row.
    EXPECT_EQ(log.CountContaining("Tile.Display==>2==>BallKilled:False==>worldNum:1==>percent:0==>ifBallKilled:False"
                                  "==>pool broke"),
              2);
    EXPECT_TRUE(Logged("display = "));
    // Both tiles are flagged as displayed although their geometry never arrived.
    EXPECT_TRUE(first->IsGeoDisplayed);
    EXPECT_TRUE(second->IsGeoDisplayed);
}

// ---- animator set-up ----

class TileAnimatorSetupTest : public TileDisplayTest {
protected:
    // Configures an animated tile with the given addition parts but does not display it, so a test
    // can still change fields or factories. It installs the standard factories itself, which
    // overwrites any set before the call.
    Tile* SetUpWith(TileAnimType type, const std::vector<std::string>& parts, mathutils::IntTrio index = {0, 3, 2}) {
        Templates(parts);
        Tile* tile = NewTile(index);
        tile->animType = type;
        tile->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 0.0f);
        tile->AddToTile(PrefabType::Enemy, PrefabName::EnemyPlane);
        return tile;
    }

    bool Queued(const Tile& tile) const {
        // Looks through all rows and entries for the tile's index. Tests that reuse a cell must
        // reset the animator first where an entry from an earlier tile could be mistaken for the
        // new one.
        for (int32_t r = 0; r < TileAnimator::RowCount(); ++r) {
            AnimatedRow& row = TileAnimator::GetRow(r);
            for (int32_t e = 0; e < row.GetEntryCount(); ++e) {
                if (row.GetEntry(e).tileIndex == tile.Index) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(TileAnimatorSetupTest, EveryDisplayedAnimatedTileIsQueuedWithItsPose) {
    // Whether the animation type is reported as unexpected, and whether the animated part is left
    // in a pose other than the common one.
    struct Case {
        TileAnimType type;
        bool logged;
        bool keepsPose;
    };
    // Jump and Slider are reported when they come from Display, yet they are queued like the
    // others. The pyramid has its own pose and must not be given the common one.
    const std::vector<Case> cases = {
        {TileAnimType::Jump, true, false},     {TileAnimType::Slider, true, false},
        {TileAnimType::Riser, false, false},   {TileAnimType::Pyramid, false, true},
        {TileAnimType::Wyrm, false, false},    {TileAnimType::EnemyUFO, false, false},
    };
    for (const Case& c : cases) {
        log.Clear();
        grid.clear();
        // The tile has the same index in every case, so an entry left in the queue would make
        // Queued true without the new tile having been added.
        TileAnimator::ResetForTests();
        Tile* tile = SetUpWith(c.type, {"anim", "altAnim", "part0", "part1"});
        tile->IsAirbourne = true;
        TileDisplay::Display(*tile);
        EXPECT_TRUE(tile->IsAnimated) << engine::EnumToString(c.type);
        EXPECT_TRUE(Queued(*tile));
        EXPECT_EQ(Logged("TILE: ERROR: Unexpected AnimType of " + engine::EnumToString(c.type)), c.logged);
        // Not each type takes an animated part; where there is none, no pose is compared.
        if (tile->AnimTransform) {
            // The common pose is 270 degrees about x in world space with the local x back at 0.
            // The factory starts the part at 0.3, so a part that nobody touched does not pass.
            bool posed = engine::Quaternion::Angle(tile->AnimTransform->rotation(),
                                                   engine::Quaternion::Euler(V3(270.0f, 0.0f, 0.0f))) < 0.01f &&
                         tile->AnimTransform->localPosition().x == 0.0f;
            EXPECT_EQ(posed, !c.keepsPose) << engine::EnumToString(c.type);
        }
    }
}

TEST_F(TileAnimatorSetupTest, RiserPartsStartFlatAndAirborneShadowsHide) {
    Tile* crusher = SetUpWith(TileAnimType::Crusher, {"anim", "altAnim", "shadow0", "part0"});
    crusher->IsAirbourne = true;
    TileDisplay::Display(*crusher);
    ASSERT_TRUE(crusher->ShadowTransform);
    // An airborne tile starts with its shadow parked out of sight, since there is no contact with
    // the ground yet.
    EXPECT_LT(crusher->ShadowTransform->localPosition().x, -50000.0f);

    // Uses row 5, so the riser does not take the cell of the crusher shown before it. Replacing
    // the factories is harmless to that one, as it already has its objects.
    Tile* riser = SetUpWith(TileAnimType::Riser, {"part0", "part1", "part2"}, {0, 5, 2});
    TileDisplay::Display(*riser);
    ASSERT_EQ(riser->AnimPartTransforms.size(), 3u);
    for (auto& part : riser->AnimPartTransforms) {
        EXPECT_EQ(part->localPosition().y, 0.0f);
    }
}

TEST_F(TileAnimatorSetupTest, PillarsPlaceTheirPartsAroundTheSafeGap) {
    // One column of five parts. The entry of heights belonging to the hidden part is not compared.
    struct Case {
        TileDangerType danger;
        std::optional<float> value;
        std::vector<float> heights;  // parts 0 to 4; NaN: hidden
        int hidden;
    };
    // Fills the slot of the hidden part and makes the table readable; c.hidden, not this value,
    // selects which part is checked for being out of sight.
    const float hidden = -1000.0f;
    // With a safe gap at 2, part 4 goes to -2, parts 2 and 3 move one step on to -3 and -4, and
    // part 1 is hidden. Without a gap parts 0 to 3 stand one apart from 0 to -3 and part 4 is the
    // hidden one.
    const std::vector<Case> cases = {
        {TileDangerType::PillarSafe, 2.0f, {0.0f, hidden, -3.0f, -4.0f, -2.0f}, 1},
        {TileDangerType::Pillar, std::nullopt, {0.0f, -1.0f, -2.0f, -3.0f, hidden}, 4},
    };
    for (const Case& c : cases) {
        grid.clear();
        Tile* tile = SetUpWith(TileAnimType::Pillar, {"part0", "part1", "part2", "part3", "part4"});
        tile->dangerType = c.danger;
        tile->animValue = c.value;
        TileDisplay::Display(*tile);
        ASSERT_EQ(tile->AnimPartTransforms.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            engine::Transform* part = tile->AnimPartTransforms[i].Get();
            if (static_cast<int>(i) == c.hidden) {
                // The hidden part is parked far along x, so its y says nothing and is skipped.
                EXPECT_LT(part->localPosition().x, -50000.0f) << i;
            } else {
                EXPECT_FLOAT_EQ(part->localPosition().y, c.heights[i]) << engine::EnumToString(c.danger) << " " << i;
            }
        }
    }
}

// The classic set-ups, each on an addition whose named children all start away from their pose
// (moved, turned and scaled): "path:Kind" gives a child a component.
TEST_F(TileAnimatorSetupTest, ClassicSetUpsGiveTheirPartsTheirStartingPose) {
    using A = TileAnimType;
    // Compares world rotation, so it includes what the part inherits from ground and addition. A
    // null part answers false, which fails the check instead of crashing.
    auto turnedTo = [](engine::Transform* t, V3 euler) {
        return t != nullptr && engine::Quaternion::Angle(t->rotation(), engine::Quaternion::Euler(euler)) < 0.01f;
    };
    // Compares the rotation relative to the parent, for parts that are posed within their
    // addition.
    auto localEuler = [](engine::Transform* t, V3 euler) {
        return t != nullptr &&
               engine::Quaternion::Angle(t->localRotation(), engine::Quaternion::Euler(euler)) < 0.01f;
    };
    auto hidden = [](engine::Transform* t) { return t != nullptr && t->localPosition().x < -50000.0f; };
    // by path, inactive objects included
    auto find = [](Tile& t, const char* path) { return t.m_AdditionTransform->Find(path); };
    const V3 zero(0.0f, 0.0f, 0.0f);
    // before adjusts the tile, theme or quality after the tile is configured and ahead of Display;
    // check then looks at the result.
    struct Case {
        const char* name;
        A type;
        std::vector<std::string> parts;
        std::function<void(Tile&)> before;
        std::function<void(Tile&)> check;
    };
    auto none = [](Tile&) {};
    auto turnedGround = [](Tile& t) { t.geoRotations = 1; };  // the ground stands at -90 degrees
    // Parts are listed with their parent first. A plain path creates an empty child, and a kind
    // after the colon adds the component that the set-up looks for.
    const std::vector<Case> cases = {
        {"floater on High", A::Floater, {"anim", "shadow", "shadowAlt", "part0", "part1"}, none,
         [&](Tile& t) {
             EXPECT_TRUE(turnedTo(t.ShadowTransform.Get(), zero));
             ASSERT_TRUE(t.ShadowAltTransform);
             EXPECT_TRUE(turnedTo(t.ShadowAltTransform.Get(), zero));
             // Every part starts at a scale of 2, so 0.46 was set by the set-up.
             EXPECT_EQ(t.ShadowAltTransform->localScale(), V3(0.46f, 0.46f, 0.46f));
             ASSERT_EQ(t.AnimPartTransforms.size(), 2u);
             for (auto& part : t.AnimPartTransforms) {
                 EXPECT_TRUE(localEuler(part.Get(), V3(70.45f, 0.0f, 0.0f)));
             }
         }},
        {"floater below High", A::Floater, {"anim", "shadowAlt"},
         [](Tile&) { DeviceQualityChecker::SetDeviceQuality(DeviceQuality::Low); },
         [&](Tile& t) {
             EXPECT_TRUE(hidden(t.ShadowAltTransform.Get()));
             // On lower quality the second shadow is only hidden. It still has its starting scale
             // of 2, which shows that the posing was skipped.
             EXPECT_EQ(t.ShadowAltTransform->localScale(), V3(2.0f, 2.0f, 2.0f));
         }},
        {"tower", A::Tower,
         {"part12", "part3", "part0", "partTop", "part8", "part1", "part5", "part2", "part4", "part6", "part7",
          "part9", "part10", "part11"},
         none,
         [&](Tile& t) {
             // The parts are created in mixed order, and the list must come out sorted by number.
             // Sorting by text would put part10 ahead of part2.
             ASSERT_EQ(t.AnimPartTransforms.size(), 14u);
             EXPECT_EQ(t.AnimTransform->gameObject()->name, "part0");
             for (size_t i = 0; i < 13; ++i) {
                 EXPECT_EQ(t.AnimPartTransforms[i]->gameObject()->name, "part" + std::to_string(i));
             }
             EXPECT_EQ(t.AnimPartTransforms[13]->gameObject()->name, "partTop");  // no number: last
             // The small heights are set per part: part2 at 0.01 and part3 at 0.125, replacing the
             // 0.2 that each part starts with.
             EXPECT_FLOAT_EQ(t.AnimPartTransforms[2]->localPosition().y, 0.01f);
             EXPECT_FLOAT_EQ(t.AnimPartTransforms[3]->localPosition().y, 0.125f);
             EXPECT_TRUE(localEuler(t.AnimPartTransforms[7].Get(), V3(0.0f, 0.0f, -35.0f)));
             EXPECT_TRUE(localEuler(t.AnimPartTransforms[8].Get(), V3(0.0f, 0.0f, -20.0f)));
             EXPECT_TRUE(localEuler(t.AnimPartTransforms[12].Get(), V3(0.0f, 0.0f, -30.0f)));
         }},
        {"building", A::BuildingSlider, {"part1", "part0"}, none,
         [&](Tile& t) {
             // part1 is created first, so taking the first child would give the wrong one; the
             // number decides.
             EXPECT_EQ(t.AnimTransform->gameObject()->name, "part0");
             EXPECT_EQ(t.AnimPartTransforms[1]->localPosition(), zero);
         }},
        {"palm tree", A::PalmTree,
         {"anim", "part0", "part1", "part2", "part3", "part4", "part5", "part6", "part7", "part8", "part9", "part10"},
         none,
         [&](Tile& t) {
             ASSERT_EQ(t.AnimPartTransforms.size(), 11u);
             // The trunk part 9 is moved to its origin, while part 10 is only turned and keeps the
             // offset it started with.
             EXPECT_EQ(t.AnimPartTransforms[9]->localPosition(), zero);
             EXPECT_TRUE(localEuler(t.AnimPartTransforms[10].Get(), zero));
             EXPECT_NE(t.AnimPartTransforms[10]->localPosition(), zero);
         }},
        {"pyramid", A::Pyramid, {"anim", "altAnim", "shadow", "part0"},
         [](Tile& t) { t.alternateAnim = mathutils::Tri(true); },
         [&](Tile& t) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(270.0f, 0.0f, 0.0f)));
             // The alternate part gets a fixed offset here, with alternateAnim set on the tile.
             // The other parts return to their origin.
             EXPECT_EQ(t.AltAnimTransform->localPosition(), V3(0.5f, 0.0f, 0.5f));
             EXPECT_TRUE(localEuler(t.AltAnimTransform.Get(), zero));
             EXPECT_TRUE(localEuler(t.AnimTransform.Get(), zero));
             EXPECT_EQ(t.ShadowTransform->localPosition(), zero);
             EXPECT_EQ(t.AnimPartTransforms[0]->localPosition(), zero);
         }},
        {"laser in theme 41", A::Laser, {"anim", "altAnim:Emitter", "part0"},
         [this](Tile& t) {
             // The theme lowers the laser's volume to 0.3. The audio source is put onto the tile
             // by hand, so the case does not depend on a "sound" child.
             theme = 41;
             t.AudioPlayer = t.gameObject()->AddComponent<engine::AudioSource>();
         },
         [&](Tile& t) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(270.0f, 0.0f, 0.0f)));
             EXPECT_EQ(t.AnimPartTransforms[0]->localPosition(), zero);
             EXPECT_TRUE(localEuler(t.AnimPartTransforms[0].Get(), zero));
             EXPECT_FALSE(t.AltAnimTransform->gameObject()->GetComponent<engine::ParticleEmitter>()->emit);
             // The random force starts at 1 on each axis; the set-up has to clear it as well as
             // stop the emitter.
             EXPECT_EQ(t.AltAnimTransform->gameObject()->GetComponent<engine::ParticleAnimator>()->rndForce, zero);
             EXPECT_FLOAT_EQ(t.AudioPlayer->volume, 0.3f);
         }},
        {"flood laser in theme 41", A::FloodLaser, {"anim", "altAnim", "part0"},
         [this](Tile& t) {
             theme = 41;
             t.AudioPlayer = t.gameObject()->AddComponent<engine::AudioSource>();
         },
         [&](Tile& t) {
             // Differs from the plain laser in the same theme: the part is turned but not moved,
             // and the volume stays at 1.
             EXPECT_NE(t.AnimPartTransforms[0]->localPosition(), zero);
             EXPECT_TRUE(localEuler(t.AnimPartTransforms[0].Get(), zero));
             EXPECT_FLOAT_EQ(t.AudioPlayer->volume, 1.0f);
         }},
        {"pickup", A::Pickup, {"pickup"}, none,
         [&](Tile& t) {
             EXPECT_EQ(t.PickupTransform->localPosition(), zero);
             EXPECT_TRUE(turnedTo(t.PickupTransform.Get(), V3(270.0f, 0.0f, 0.0f)));
         }},
        {"air pickup", A::PickupAirBig, {"pickup"}, none,
         [&](Tile& t) { EXPECT_EQ(t.PickupTransform->localPosition(), V3(0.0f, 1.5f, 0.0f)); }},
        {"air crown on a crown level", A::PickupAirBig, {"pickup", "pickup/crownpart", "pickup/boxpart"},
         [](Tile& t) {
             t.HasStar = true;
             // A level kind of 2 is a crown level. The hook holds no state, and the loop sets it
             // back to null before the next case.
             CrownBoxManager::LevelKindOf = [](int32_t) { return 2; };
         },
         [&](Tile& t) {
             EXPECT_TRUE(turnedTo(t.PickupTransform.Get(), V3(90.0f, 180.0f, 0.0f)));
             // An air pickup with a star shows the crown on a crown level and hides the box. The
             // Star animation tested further down does the opposite.
             EXPECT_TRUE(find(t, "pickup/crownpart")->gameObject()->activeSelf());
             EXPECT_FALSE(find(t, "pickup/boxpart")->gameObject()->activeSelf());
         }},
        {"turbine", A::TurbineSlider, {"anim", "part0"}, none,
         [&](Tile& t) { EXPECT_EQ(t.AnimPartTransforms[0]->localPosition(), zero); }},
        {"radio tower", A::RadioTower, {"RadioPulse0", "RadioPulse0/Particle System:Particles", "RadioPulse1"}, none,
         [&](Tile& t) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(270.0f, 0.0f, 0.0f)));
             // Both pulse objects become targets, and the particle system is found in the child of
             // the first.
             EXPECT_EQ(t.m_targets.size(), 2u);
             EXPECT_NE(t.TileParticle, nullptr);
         }},
        {"turret to the right", A::Turret,
         {"anim", "anim/laser:Renderer", "anim/particles:Particles", "anim/turret_body"},
         [](Tile& t) {
             t.direction = Direction::Right;
             t.turret_laser_z_scale = 4.0f;
         },
         [&](Tile& t) {
             // Right turns the target to +90 degrees about z; a case further down expects -90 for
             // Left.
             EXPECT_TRUE(turnedTo(t.m_target.Get(), V3(0.0f, 0.0f, 90.0f)));
             engine::Transform* laser = find(t, "anim/laser");
             EXPECT_EQ(t.AltAnimTransform.Get(), laser);
             // The length from turret_laser_z_scale goes into z alone, while x and y return from 2
             // to 1.
             EXPECT_EQ(laser->localScale(), V3(1.0f, 1.0f, 4.0f));
             EXPECT_EQ(laser->localPosition(), V3(0.0f, 0.0f, -0.3f));
             // The beam and its particles start switched off, so the turret is shown without
             // firing.
             EXPECT_FALSE(laser->gameObject()->GetComponent<engine::Renderer>()->enabled());
             ASSERT_NE(t.AnimParticleSystem, nullptr);
             EXPECT_FALSE(t.AnimParticleSystem->gameObject()->activeSelf());
             EXPECT_EQ(find(t, "anim/turret_body")->localPosition(), V3(0.0f, -0.03f, 0.3f));
         }},
        {"switcher", A::Switcher, {"x", "x/y", "x/y/anim"}, none,
         [&](Tile& t) {
             EXPECT_EQ(t.AnimTransform.Get(), find(t, "x/y/anim"));
             // The root is replaced by the addition, so whatever later moves this tile's root
             // moves the addition.
             EXPECT_EQ(t.RootTransform.Get(), t.m_AdditionTransform.Get());
         }},
        {"line drop", A::TetrisDownOneLine03, {"nani0", "nani0/part1:Animation", "nani0/Particle:Particles", "nani1"},
         turnedGround,
         [&](Tile& t) {
             EXPECT_EQ(t.m_targets.size(), 2u);
             // The ground was asked to stand at -90 degrees and has been turned back, so the lines
             // drop straight whatever turn the tile was given.
             EXPECT_TRUE(turnedTo(t.m_GeoTransform.Get(), zero));
             EXPECT_EQ(t.newAnimTrasFromAnimation.Get(), find(t, "nani0/part1")->gameObject()->GetComponent<engine::Animation>());
             EXPECT_NE(t.TileParticle, nullptr);
         }},
        {"one-block gate", A::OneBlockInToOff, {"nani0"},
         turnedGround,
         [&](Tile& t) {
             // The other way round from the line drop: the ground keeps its -90 degrees and the
             // addition turns +90 relative to it, which also leaves the addition upright in the
             // world.
             EXPECT_TRUE(turnedTo(t.m_GeoTransform.Get(), V3(0.0f, 0.0f, -90.0f)));
             EXPECT_TRUE(localEuler(t.m_AdditionTransform.Get(), V3(0.0f, 0.0f, 90.0f)));
         }},
        {"shrine", A::ShintoRise, {"anim0", "anim0/part1", "anim0/part1/part2", "anim0/side"}, none,
         [&](Tile& t) {
             // The moving parts lie one and two levels below anim0; children of anim0 beside them
             // get the common pose of 270 degrees.
             EXPECT_EQ(t.AnimTransform.Get(), find(t, "anim0/part1"));
             EXPECT_EQ(t.AltAnimTransform.Get(), find(t, "anim0/part1/part2"));
             EXPECT_TRUE(turnedTo(find(t, "anim0/side"), V3(270.0f, 0.0f, 0.0f)));
         }},
        {"slasher", A::BinarySlasher, {"anim", "altAnim"}, none,
         [&](Tile& t) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(270.0f, 0.0f, 0.0f)));
             // The second blade starts half a turn round. With alternateAnim set, as in the next
             // case, it starts at 0.
             EXPECT_TRUE(localEuler(find(t, "altAnim"), V3(180.0f, 0.0f, 0.0f)));
         }},
        {"alternate slasher", A::BinarySlasherMini, {"anim", "altAnim"},
         [](Tile& t) { t.alternateAnim = mathutils::Tri(true); },
         [&](Tile& t) { EXPECT_TRUE(localEuler(find(t, "altAnim"), zero)); }},
        {"roller to the right", A::Roller, {"anim", "altAnim"},
         [](Tile& t) { t.direction = Direction::Right; },
         [&](Tile& t) {
             EXPECT_EQ(t.SliderTransform.Get(), t.AnimTransform.Get());
             // The direction is turned into the alternate flag, here true for Right. The Left case
             // of the other roller leaves it unset.
             EXPECT_TRUE(t.alternateAnim.IsTrue());
         }},
        {"wyrm", A::Wyrm, {"anim", "altAnim", "part0"}, none,
         [&](Tile& t) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(270.0f, 0.0f, 0.0f)));
             EXPECT_TRUE(localEuler(t.AltAnimTransform.Get(), zero));
             EXPECT_TRUE(localEuler(t.AnimPartTransforms[0].Get(), zero));
         }},
        {"super jumper", A::SuperJumper, {}, turnedGround,
         [&](Tile& t) { EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), zero)); }},
        {"crusher turns its switch on", A::Crusher, {"anim"}, [](Tile& t) { t.IsAdditionSwitchable = true; },
         [&](Tile& t) {
             ASSERT_TRUE(t.tileAdditionSwitch);
             // The cast is valid because the fixture's MakeFrames returns a CountingSwitch. One
             // step was made during set-up; the alternate crusher below makes none.
             EXPECT_EQ(static_cast<CountingSwitch&>(*t.tileAdditionSwitch).nexts, 1);
         }},
        {"alternate crusher", A::Crusher, {"anim"},
         [](Tile& t) {
             t.IsAdditionSwitchable = true;
             t.alternateAnim = mathutils::Tri(true);
         },
         [&](Tile& t) { EXPECT_EQ(static_cast<CountingSwitch&>(*t.tileAdditionSwitch).nexts, 0); }},
        {"roller to the left turns its switch on", A::ChristmasManRoller, {"anim", "altAnim"},
         [](Tile& t) {
             t.IsAdditionSwitchable = true;
             // Left makes the switch step once during set-up, and the tile is not treated as
             // alternate.
             t.direction = Direction::Left;
         },
         [&](Tile& t) {
             EXPECT_EQ(static_cast<CountingSwitch&>(*t.tileAdditionSwitch).nexts, 1);
             EXPECT_FALSE(t.alternateAnim.IsTrue());
         }},
        {"hammer", A::BinaryHammer, {"anim"}, none,
         [&](Tile& t) { EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(270.0f, 0.0f, 0.0f))); }},
        {"spotlight", A::SpotlightSlider, {"anim"}, none,
         [&](Tile& t) { EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(270.0f, 0.0f, 0.0f))); }},
        {"tesla with its pulse", A::TeslaSlider,
         {"anim", "anim/tesla_tower", "anim/radio_pulse", "anim/radio_pulse/p:Particles", "altAnim", "altAnim/r0",
          "altAnim/r1", "altAnim/r2"},
         none,
         [&](Tile& t) {
             ASSERT_NE(t.AnimParticleSystem, nullptr);
             // The pulse is found but left inactive, so it does not play as soon as the tower is
             // shown.
             EXPECT_FALSE(t.AnimParticleSystem->gameObject()->activeSelf());
             // The tower and three rings make four segments. The first stands at y -1.1 and the
             // last at -0.9.
             ASSERT_EQ(t.AnimPartTransforms.size(), 4u);
             EXPECT_EQ(t.AnimPartTransforms[0]->localPosition(), V3(0.0f, -1.1f, 0.0f));
             EXPECT_EQ(t.AnimPartTransforms[3]->localPosition(), V3(0.0f, -0.9f, 0.0f));
         }},
        {"turret to the left", A::Turret, {"anim"}, [](Tile& t) { t.direction = Direction::Left; },
         [&](Tile& t) { EXPECT_TRUE(turnedTo(t.m_target.Get(), V3(0.0f, 0.0f, -90.0f))); }},
        {"gyroscope", A::EnemyLv25Gyroscope, {"anim"}, none,
         [&](Tile& t) { EXPECT_EQ(t.AnimTransform.Get(), find(t, "anim")); }},
        {"net of 28", A::EnemyLv28NetDie, {}, none,
         [&](Tile& t) { EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(90.0f, -180.0f, 0.0f))); }},
        {"vertical lever", A::EnemyLv32VerticalLever, {}, none,
         [&](Tile& t) { EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(0.0f, -90.0f, 90.0f))); }},
        {"horizontal lever", A::EnemyLv32HorizontalLever, {}, none,
         [&](Tile& t) { EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(90.0f, 180.0f, 0.0f))); }},
        {"laser block", A::EnemeyLaserBlock, {}, none,
         [&](Tile& t) { EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(-90.0f, 0.0f, 0.0f))); }},
        {"big bean", A::BigBean, {}, none,
         [&](Tile& t) { EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(90.0f, 180.0f, 0.0f))); }},
        {"reverse bean", A::BeanLv32EndReverse, {}, none,
         [&](Tile& t) { EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(0.0f, 0.0f, 180.0f))); }},
        {"slope left", A::BackwardQueryLv26shangpoLeft, {}, none,
         [&](Tile& t) { EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(0.0f, 180.0f, 0.0f))); }},
        {"slope right", A::BackwardQueryLv26shangpoRight, {}, none,
         [&](Tile& t) { EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(0.0f, 180.0f, 180.0f))); }},
        {"jump ten, ball below High", A::BeanJump10Tile, {"state01", "state01/jiduan", "state01/jiduan/lizi"},
         [](Tile&) { TileAnimatorSetup::BallQualityIsHigh = [] { return false; }; },
         [&](Tile& t) { EXPECT_FALSE(find(t, "state01/jiduan/lizi")->gameObject()->activeSelf()); }},
        {"jump ten, ball on High", A::BeanJump10Tile, {"state01", "state01/jiduan", "state01/jiduan/lizi"},
         [](Tile&) { TileAnimatorSetup::BallQualityIsHigh = [] { return true; }; },
         [&](Tile& t) { EXPECT_TRUE(find(t, "state01/jiduan/lizi")->gameObject()->activeSelf()); }},
        {"back six, ball below High", A::BeanBack6Tile,
         {"state01", "state01/level_30_fantanban", "state01/level_30_fantanban/tx_back",
          "state01/level_30_fantanban/tx_back/lizi"},
         [](Tile&) { TileAnimatorSetup::BallQualityIsHigh = [] { return false; }; },
         [&](Tile& t) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(-90.0f, 0.0f, 0.0f)));
             // The hook says that the ball's quality is not High, so the particles nested deep in
             // the board are switched off while the board stays.
             EXPECT_FALSE(find(t, "state01/level_30_fantanban/tx_back/lizi")->gameObject()->activeSelf());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.clear();
        log.Clear();
        // A case's before may change the theme, the device quality or one of the hooks. All are
        // put back here, so the cases do not depend on their order.
        theme = 0;
        DeviceQualityChecker::SetDeviceQuality(DeviceQuality::High);
        CrownBoxManager::LevelKindOf = nullptr;
        TileAnimatorSetup::BallQualityIsHigh = nullptr;
        // Configured first, because this call installs the standard addition factory that the next
        // statement replaces. Nothing has been built yet, as geometry is requested in Display.
        Tile* tile = SetUpWith(c.type, {});
        templates[PrefabName::EnemyPlane] = [parts = c.parts] {
            auto* addition = engine::GameObject::Create("addition");
            // The addition is turned as well, so a set-up that forgets it cannot pass a check on
            // its rotation.
            addition->transform()->SetEulerAngles(V3(5.0f, 15.0f, 25.0f));
            for (const std::string& entry : parts) {
                // "anim/laser:Renderer" splits at the colon into the path "anim/laser" and the
                // kind "Renderer"; the last slash then gives the parent "anim" and the name
                // "laser".
                const size_t colon = entry.find(':');
                const std::string path = entry.substr(0, colon);
                const std::string kind = colon == std::string::npos ? "" : entry.substr(colon + 1);
                engine::Transform* parent = addition->transform();
                const size_t slash = path.rfind('/');
                if (slash != std::string::npos) {
                    // Finds the parent by its full path, so it must have been created by an
                    // earlier entry of the list.
                    parent = addition->transform()->Find(path.substr(0, slash));
                }
                engine::Transform* child = Child(parent, path.substr(slash == std::string::npos ? 0 : slash + 1));
                // Position, rotation and scale all start off their pose, so a value that matches
                // the expectation was really set.
                child->SetLocalPosition(V3(0.3f, 0.2f, 0.1f));
                child->SetLocalEulerAngles(V3(10.0f, 20.0f, 30.0f));
                child->SetLocalScale(V3(2.0f, 2.0f, 2.0f));
                engine::GameObject* object = child->gameObject();
                if (kind == "Emitter") {
                    object->AddComponent<engine::ParticleEmitter>();
                    object->AddComponent<engine::ParticleAnimator>()->rndForce = V3(1.0f, 1.0f, 1.0f);
                } else if (kind == "Particles") {
                    object->AddComponent<engine::ParticleSystem>();
                } else if (kind == "Animation") {
                    object->AddComponent<engine::Animation>()->AddClip("drop", 1.0f);
                } else if (kind == "Renderer") {
                    object->AddComponent<engine::MeshRenderer>();
                }
            }
            return addition->transform();
        };
        // Has to come before Display, which reads the direction, flags, theme and quality while
        // setting up.
        c.before(*tile);
        TileDisplay::Display(*tile);
        // Display catches a failure and logs it with this text, so a broken set-up would otherwise
        // pass unnoticed until a check happens to touch it.
        EXPECT_FALSE(Logged("display = "));
        EXPECT_TRUE(tile->IsAnimated);
        // The checks dereference the addition, so the test stops here when there is none.
        ASSERT_TRUE(tile->m_AdditionTransform);
        c.check(*tile);
    }
    // Restores the static settings that the last case may have left changed, for the tests that
    // run after this one.
    DeviceQualityChecker::SetDeviceQuality(DeviceQuality::High);
    CrownBoxManager::LevelKindOf = nullptr;
    TileAnimatorSetup::BallQualityIsHigh = nullptr;
}

// The set-ups that take their parts from the pools' part cache, on an addition whose parts all
// start away from their pose; without a cache the tile is still queued and takes nothing.
TEST_F(TileAnimatorSetupTest, CachedEnemiesTakeTheirPartsFromThePartCache) {
    using A = TileAnimType;
    const V3 zero(0.0f, 0.0f, 0.0f);
    auto turnedTo = [](engine::Transform* t, V3 euler) {
        return t != nullptr && engine::Quaternion::Angle(t->rotation(), engine::Quaternion::Euler(euler)) < 0.01f;
    };
    // The addition built last and the parts found on it, kept together so that the GetGeo hook can
    // register them.
    struct Made {
        engine::Transform* addition = nullptr;
        AdditionPartCache cache;
    };
    Made made;
    // Read by the hook through a reference, so changing it in the outer loop switches the part
    // cache on or off for all later requests.
    bool cached = true;
    templates[PrefabName::TileX] = [] { return engine::GameObject::Create("ground")->transform(); };
    templates[PrefabName::EnemyPlane] = [&made] {
        auto* addition = engine::GameObject::Create("addition");
        addition->transform()->SetEulerAngles(V3(5.0f, 15.0f, 25.0f));
        addition->transform()->SetLocalScale(V3(2.0f, 2.0f, 2.0f));
        // Drops the pointers of the addition before, so the cache can only name parts of the new
        // one.
        made = Made{};
        made.addition = addition->transform();
        auto child = [addition](const char* name) {
            engine::Transform* t = Child(addition->transform(), name);
            // Off its pose, as in the classic cases, so untouched parts can be recognised.
            t->SetLocalPosition(V3(0.3f, 0.2f, 0.1f));
            t->SetLocalEulerAngles(V3(10.0f, 20.0f, 30.0f));
            return t;
        };
        made.cache.anim = child("anim");
        made.cache.altAnim = child("altAnim");
        engine::Transform* part1 = child("part1");
        made.cache.parts = {part1};
        made.cache.partAnimation = part1->gameObject()->AddComponent<engine::Animation>();
        // With automatic play off, a clip found playing afterwards was started by the set-up.
        made.cache.partAnimation->playAutomatically = false;
        // Names for the turning tiles. The set-up has to pick the clip that fits its type, such as
        // "left2_s" for TurnTileLeft2.
        for (const char* clip : {"0", "center_s", "left1_s", "left2_s", "right1_s", "right2_s"}) {
            made.cache.partAnimation->AddClip(clip, 1.0f);
        }
        // The cache has two separate slots, particles and particle. Most checks here expect the
        // first and the bat swarm expects the second, so the two objects must differ.
        made.cache.particles = child("particles")->gameObject()->AddComponent<engine::ParticleSystem>();
        made.cache.particle = child("Particle")->gameObject()->AddComponent<engine::ParticleSystem>();
        // Not entered in the cache; the instant slope finds this child by its name.
        child("state01");
        return addition->transform();
    };
    TileExternals::GetGeo = [this, &made, &cached](const PrefabID& id) -> engine::Transform* {
        engine::Transform* t = templates[id.prefabName]();
        if (id.prefabType == PrefabType::Enemy && cached) {
            // The cache is looked up by the addition's transform, so it has to be registered
            // before that transform is handed to Display.
            GameManagerState::additionDic[t] = made.cache;
        }
        return t;
    };
    // typeVal separates variants that share one animation type, as with 645 and 646 or 621 and
    // 117. check receives the parts that the tile itself has taken from the cache.
    struct Case {
        const char* name;
        A type;
        int32_t typeVal;
        std::function<void(Tile&, const AdditionPartCache&)> check;
    };
    // True for a particle system that exists and whose object is switched off.
    auto off = [](engine::ParticleSystem* p) { return p != nullptr && !p->gameObject()->activeSelf(); };
    const std::vector<Case> cases = {
        {"laser", A::EnemyLaser, 0,
         [&](Tile& t, const AdditionPartCache& c) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), zero));
             EXPECT_EQ(t.AnimParticleSystem.Get(), c.particles);
             // The particles are remembered for later and kept from playing when the laser is
             // shown.
             EXPECT_TRUE(off(c.particles));
         }},
        {"red laser", A::EnemyRedLaserH, 0,
         [&](Tile& t, const AdditionPartCache& c) {
             EXPECT_EQ(t.m_target.Get(), c.anim);
             EXPECT_TRUE(turnedTo(c.anim, V3(0.0f, 0.0f, 90.0f)));
             EXPECT_EQ(t.AltAnimTransform.Get(), c.altAnim);
             EXPECT_TRUE(off(c.particles));
         }},
        {"floater falling to the second floor", A::EnemyFloaterAirFallGround, 621,
         [&](Tile& t, const AdditionPartCache& c) {
             EXPECT_EQ(t.AnimTransform.Get(), c.anim);
             // With value 621 the addition is moved to the tile's SecondFloorVector3; the next
             // case has value 117 and must not end there.
             EXPECT_EQ(t.m_AdditionTransform->localPosition(), V3(1.0f, 2.0f, 3.0f));
         }},
        {"floater falling to the ground", A::EnemyFloaterAirFallGround, 117,
         [&](Tile& t, const AdditionPartCache&) {
             EXPECT_NE(t.m_AdditionTransform->localPosition(), V3(1.0f, 2.0f, 3.0f));
         }},
        {"four blocks", A::EnemyRotateFourBlock, 0,
         [&](Tile& t, const AdditionPartCache& c) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(90.0f, 180.0f, 0.0f)));
             // Cleared from its starting place as well as turned, since the position could
             // otherwise carry over from the object's last use.
             EXPECT_EQ(t.m_AdditionTransform->localPosition(), zero);
             EXPECT_EQ(t.newAnimTrasFromAnimation.Get(), c.partAnimation);
         }},
        {"take back", A::EnemyLv9TakeBack, 0,
         [&](Tile& t, const AdditionPartCache& c) {
             EXPECT_EQ(t.m_AdditionTransform->localPosition(), V3(0.0f, 0.0f, -1.0f));
             EXPECT_EQ(t.AnimTransform.Get(), c.anim);
         }},
        {"snaker moving left", A::EnemySnakerLeftMove, 0,
         [&](Tile& t, const AdditionPartCache& c) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(90.0f, 180.0f, 0.0f)));
             EXPECT_EQ(t.m_AdditionTransform->localPosition(), zero);
             EXPECT_EQ(t.newAnimTrasFromAnimation.Get(), c.partAnimation);
         }},
        {"retro snaker", A::EnemyRetroSnaker01, 0,
         [&](Tile& t, const AdditionPartCache&) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(90.0f, 180.0f, 0.0f)));
             // The retro snaker is set 0.005 along z and the coiled one 0.001; a check for plain
             // zero would fail for either.
             EXPECT_EQ(t.m_AdditionTransform->localPosition(), V3(0.0f, 0.0f, 0.005f));
         }},
        {"coiled snaker", A::EnemySnakerCoiled01, 0,
         [&](Tile& t, const AdditionPartCache&) {
             EXPECT_EQ(t.m_AdditionTransform->localPosition(), V3(0.0f, 0.0f, 0.001f));
         }},
        {"vertical cannon", A::EnemyVerticalCannon, 0,
         [&](Tile& t, const AdditionPartCache& c) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(-90.0f, 0.0f, 0.0f)));
             EXPECT_EQ(t.m_AdditionTransform->localPosition(), zero);
             EXPECT_EQ(t.newAnimTrasFromAnimation.Get(), c.partAnimation);
         }},
        {"road up", A::RoadUp, 0,
         [&](Tile& t, const AdditionPartCache& c) { EXPECT_EQ(t.AnimTransform.Get(), c.parts.front()); }},
        {"panda", A::EnemyPanda, 0,
         [&](Tile& t, const AdditionPartCache& c) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(90.0f, 180.0f, 0.0f)));
             EXPECT_EQ(t.newAnimTrasFromAnimation.Get(), c.partAnimation);
         }},
        {"bat swarm", A::EnemyBatSwarm, 0,
         [&](Tile& t, const AdditionPartCache& c) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), zero));
             // The swarm uses the cache's single particle slot, where the lasers use particles.
             EXPECT_EQ(t.TileParticle.Get(), c.particle);
         }},
        {"turning tile", A::TurnTileLeft2, 0,
         [&](Tile& t, const AdditionPartCache& c) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), zero));
             EXPECT_TRUE(c.partAnimation->IsPlaying("left2_s"));
         }},
        {"instant slope", A::BackwardQueryLv26shunyiEnd, 0,
         [&](Tile& t, const AdditionPartCache&) {
             EXPECT_EQ(t.m_AdditionTransform->localPosition(), V3(0.0f, 0.0f, -0.6f));
             // Its parent is moved to z -0.6, and this child goes back to the parent's origin, so
             // the offset is applied once.
             EXPECT_EQ(t.m_AdditionTransform->Find("state01")->localPosition(), zero);
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), V3(90.0f, 0.0f, 0.0f)));
         }},
        {"clown", A::BeanLv42ClownDown, 0,
         [&](Tile& t, const AdditionPartCache& c) {
             EXPECT_EQ(t.AnimTransform.Get(), c.anim);
             EXPECT_EQ(t.AltAnimTransform.Get(), c.altAnim);
         }},
        {"circle", A::EnemyLv42Circle, 0,
         [&](Tile& t, const AdditionPartCache& c) { EXPECT_EQ(t.AnimTransform.Get(), c.anim); }},
        {"goal corner", A::EnemyLv44_LeftTop, 0,
         [&](Tile& t, const AdditionPartCache& c) { EXPECT_EQ(t.AltAnimTransform.Get(), c.altAnim); }},
        {"fireworks of 44", A::ParticlesLv44Lihua, 0,
         [&](Tile& t, const AdditionPartCache& c) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), zero));
             EXPECT_EQ(t.AnimParticleSystem.Get(), c.particles);
             // Unlike the lasers, doors and pipe, the fireworks stay switched on when shown.
             EXPECT_TRUE(c.particles->gameObject()->activeSelf());
         }},
        {"double jump", A::BeanDouableJumpTile, 0,
         [&](Tile& t, const AdditionPartCache&) {
             // This type leaves the cached parts alone, even though the cache has them.
             EXPECT_EQ(t.newAnimTrasFromAnimation.Get(), nullptr);
             EXPECT_EQ(t.AnimTransform.Get(), nullptr);
         }},
        {"pipe in", A::Bean_603_Level50_PipeIn, 0,
         [&](Tile& t, const AdditionPartCache& c) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), zero));
             EXPECT_EQ(t.newAnimTrasFromAnimation.Get(), c.partAnimation);
             EXPECT_TRUE(off(c.particles));
         }},
        {"mirrored smoker", A::Enemy_645_Level52_YanjinrenLeft, 645,
         [&](Tile& t, const AdditionPartCache&) {
             // 645 is mirrored along x and 646 is not. The addition starts at a scale of 2, so
             // both results were set explicitly and a pooled object cannot keep an earlier
             // mirroring.
             EXPECT_EQ(t.m_AdditionTransform->localScale(), V3(-1.0f, 1.0f, 1.0f));
         }},
        {"smoker", A::Enemy_645_Level52_YanjinrenLeft, 646,
         [&](Tile& t, const AdditionPartCache&) {
             EXPECT_EQ(t.m_AdditionTransform->localScale(), V3(1.0f, 1.0f, 1.0f));
         }},
        {"door of 42", A::EnemyLv42Door, 0,
         [&](Tile& t, const AdditionPartCache& c) {
             EXPECT_EQ(t.newAnimTrasFromAnimation.Get(), c.partAnimation);
             EXPECT_EQ(t.AnimParticleSystem.Get(), c.particles);
             EXPECT_TRUE(off(c.particles));
         }},
        {"plain clip enemy", A::EnemyUFO, 0,
         [&](Tile& t, const AdditionPartCache& c) {
             EXPECT_TRUE(turnedTo(t.m_AdditionTransform.Get(), zero));
             EXPECT_EQ(t.newAnimTrasFromAnimation.Get(), c.partAnimation);
         }},
    };
    for (bool withCache : {true, false}) {
        // The second pass repeats each case without a cache: the tile must still show and be
        // queued, with the animation and particle fields left empty.
        cached = withCache;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (withCache ? " cached" : " not cached"));
            grid.clear();
            log.Clear();
            // Entries are keyed by pointer. Clearing them keeps the caches of earlier additions
            // from being found for a new one.
            GameManagerState::additionDic.clear();
            Tile* tile = NewTile(mathutils::IntTrio(0, 3, 2));
            tile->animType = c.type;
            tile->TypeVal = c.typeVal;
            // A place unlike any other used here, so an addition found at (1, 2, 3) was moved
            // there on purpose.
            tile->SecondFloorVector3 = V3(1.0f, 2.0f, 3.0f);
            tile->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 1.0f);  // turned with its ground
            tile->AddToTile(PrefabType::Enemy, PrefabName::EnemyPlane);
            TileDisplay::Display(*tile);
            EXPECT_FALSE(Logged("display = "));
            EXPECT_TRUE(tile->IsAnimated);
            EXPECT_TRUE(Queued(*tile));
            if (withCache) {
                ASSERT_NE(tile->m_tilePool, nullptr);
                // The cache that the tile holds is passed on, not the local one, so the checks
                // compare the tile's fields with the entry it actually found.
                c.check(*tile, *tile->m_tilePool);
            } else {
                EXPECT_EQ(tile->m_tilePool, nullptr);
                EXPECT_EQ(tile->newAnimTrasFromAnimation.Get(), nullptr);
                EXPECT_EQ(tile->AnimParticleSystem.Get(), nullptr);
                EXPECT_EQ(tile->TileParticle.Get(), nullptr);
            }
        }
    }
    // The dictionary is static and would carry this test's pointers into the next one.
    GameManagerState::additionDic.clear();
}

// The clown's window hides it as the ball leaves it behind, and the pool lends it again as it is:
// lent hidden, the clown still has its sound, which its window plays as it rises.
TEST_F(TileAnimatorSetupTest, AClownLentHiddenStillHasItsSound) {
    engine::AudioSource* sound = nullptr;
    AdditionPartCache cache;
    engine::Transform* clown = engine::GameObject::Create("clown")->transform();
    sound = Child(clown, "sound")->gameObject()->AddComponent<engine::AudioSource>();
    cache.anim = Child(clown, "anim");
    cache.altAnim = Child(clown, "altAnim");
    templates[PrefabName::TileX] = [] { return engine::GameObject::Create("ground")->transform(); };
    // Returns the same clown each time, as a pool that lends its object again would, and registers
    // the parts anew because the loop clears the dictionary.
    TileExternals::GetGeo = [this, clown, &cache](const PrefabID& id) -> engine::Transform* {
        if (id.prefabName != PrefabName::BeanLv42ClownDown) {
            return templates[id.prefabName]();
        }
        GameManagerState::additionDic[clown] = cache;
        return clown;
    };
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "lent hidden" : "lent shown");
        grid.clear();
        GameManagerState::additionDic.clear();
        // Set before Display, which must find the sound below an object that is switched off.
        clown->gameObject()->SetActive(!hidden);
        Tile* tile = NewTile(mathutils::IntTrio(0, 3, 2));
        tile->animType = TileAnimType::BeanLv42ClownDown;
        tile->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 0.0f);
        tile->AddToTile(PrefabType::Bean, PrefabName::BeanLv42ClownDown);
        tile->HasAudio = true;
        TileDisplay::Display(*tile);
        // The sound is looked for on the addition by its child, and the result has to be the same
        // in both rounds.
        EXPECT_EQ(tile->AudioPlayer.Get(), sound);
    }
    GameManagerState::additionDic.clear();
}

// A Tesla tower takes its tower and up to three rings of "altAnim"; a template short of them
// still shows, and its routine later reports the segments it lacks.
TEST_F(TileAnimatorSetupTest, ATeslaTowerWithoutItsRingsShowsWithTheSegmentsItHas) {
    // The number of segments is the tower plus the rings present: 1 + 3 = 4, 1 + 1 = 2 and 1 + 0 =
    // 1.
    struct Case {
        std::vector<std::string> parts;
        size_t segments;
    };
    const Case cases[] = {
        {{"anim", "anim/tesla_tower", "altAnim", "altAnim/r0", "altAnim/r1", "altAnim/r2"}, 4},
        {{"anim", "anim/tesla_tower", "altAnim", "altAnim/r0"}, 2},
        {{"anim", "anim/tesla_tower"}, 1},
    };
    for (const Case& c : cases) {
        log.Clear();
        grid.clear();
        Tile* tile = SetUpWith(TileAnimType::Tesla, c.parts);
        EXPECT_NO_THROW(TileDisplay::Display(*tile)) << c.segments;
        EXPECT_EQ(c.segments, tile->AnimPartTransforms.size());
        // Needed beside the check for exceptions: Display catches a failure itself and logs it, so
        // a broken set-up would not throw out of the call.
        EXPECT_FALSE(Logged("display = ")) << c.segments;
        EXPECT_TRUE(Queued(*tile));
    }
}

TEST_F(TileAnimatorSetupTest, StarsShowBoxesOnCrownLevels) {
    for (bool crownLevel : {true, false}) {
        grid.clear();
        // The kind decides what a star looks like: 2 shows the box, and the 0 used for the other
        // round shows the crown.
        CrownBoxManager::LevelKindOf = [crownLevel](int32_t) { return crownLevel ? 2 : 0; };
        Tile* tile = SetUpWith(TileAnimType::Star, {"pickup", "pickup/crownpart", "pickup/boxpart"});
        tile->HasStar = true;
        TileDisplay::Display(*tile);
        ASSERT_TRUE(tile->PickupTransform);
        // Exactly one of the two parts is on, so both are checked against the same flag, one of
        // them reversed.
        EXPECT_EQ(tile->PickupTransform->Find("boxpart")->gameObject()->activeSelf(), crownLevel);
        EXPECT_EQ(tile->PickupTransform->Find("crownpart")->gameObject()->activeSelf(), !crownLevel);
    }
}

// The pools lend one star instance again and again: it comes back as its last use left it,
// switched off whole once the ball passed it, its crown or its box part off after the last
// level's kind. Shown again it spins, shows the part of this level's kind and can be collected.
TEST_F(TileAnimatorSetupTest, APooledStarComesBackFoundWhateverItsLastUseSwitchedOff) {
    // What happened to the star in its first use, and the level kinds of the first and second use.
    struct Case {
        const char* what;
        bool passed;  // the ball left the first use more than five rows behind
        int32_t firstKind;
        int32_t secondKind;  // 2: a crown level
    };
    const std::vector<Case> cases = {
        {"passed, then shown again", true, 0, 0},
        {"a normal level, then a crown level", false, 0, 2},
        {"a crown level, then a normal level", false, 2, 0},
        {"passed on a crown level, then a normal level", true, 2, 0},
    };
    // The spin depends on the frame time. Without a step that time could be zero, and a star that
    // turns could not be told from one that stands still.
    engine::Engine::Step(0.1f);  // a frame time to spin by
    for (const Case& c : cases) {
        grid.clear();
        TileAnimator::ResetForTests();
        Templates({"pickup", "pickup/crownpart", "pickup/boxpart"});
        // Builds the star once and then makes the factory return it every time, so the second tile
        // gets the object in the state the first left it in.
        engine::Transform* star = templates[PrefabName::EnemyPlane]();
        templates[PrefabName::EnemyPlane] = [star] { return star; };
        int32_t kind = c.firstKind;
        // Reads kind through a reference, so assigning to it between the two uses changes the
        // level without a new hook.
        CrownBoxManager::LevelKindOf = [&kind](int32_t) { return kind; };
        int scored = 0;
        TileExternals::ApplyScoreFor = [&scored](TilePickupType, int32_t) { scored += 1; };
        auto show = [this](mathutils::IntTrio at) {
            Tile* tile = NewTile(at);
            tile->animType = TileAnimType::Star;
            tile->HasStar = true;
            tile->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 0.0f);
            tile->AddToTile(PrefabType::Enemy, PrefabName::EnemyPlane);
            TileDisplay::Display(*tile);
            return tile;
        };
        // Runs one routine for the tile as a frame would: it places the ball, finds the queue row
        // by segment and row number, and calls the routine for entry 0, the only tile in that row.
        auto step = [this](auto routine, Tile& tile, float ballY) {
            BallAt(ballY);
            for (int32_t r = 0; r < TileAnimator::RowCount(); ++r) {
                AnimatedRow& row = TileAnimator::GetRow(r);
                if (row.HasEntries() && row.Segment == tile.Index.x && row.Row == tile.Index.y) {
                    row.EndFrame();
                    routine(r, 0, tile, AnimArgs{});
                    return;
                }
            }
            // Reached when no row belongs to the tile. Without this the step would be skipped
            // silently and the checks after it would mislead.
            ADD_FAILURE() << "not queued";
        };

        Tile* first = show({0, 3, 2});
        if (c.passed) {
            // The tile is in row 3 and the ball at 9, six rows on, which is more than the five
            // after which the whole star is switched off.
            step(PickupRoutines::AnimateStar, *first, 3.0f + 6.0f);
            ASSERT_FALSE(star->gameObject()->activeSelf()) << c.what;
        }
        kind = c.secondKind;
        // A new tile further along receives the same star. From here on, nothing may depend on
        // what its first use switched off.
        Tile* again = show({0, 20, 1});
        // The pickup must be found even though the star came back switched off as a whole.
        ASSERT_EQ(again->PickupTransform.Get(), star->Find("pickup")) << c.what;
        const bool crownLevel = c.secondKind == 2;
        EXPECT_EQ(star->Find("pickup/crownpart")->gameObject()->activeSelf(), !crownLevel) << c.what;
        EXPECT_EQ(star->Find("pickup/boxpart")->gameObject()->activeSelf(), crownLevel) << c.what;

        const engine::Quaternion before = again->PickupTransform->localRotation();
        // The ball is ten rows before the tile, so the star is ahead of it and has to be animated.
        step(PickupRoutines::AnimateStar, *again, 20.0f - 10.0f);
        EXPECT_TRUE(star->gameObject()->activeInHierarchy()) << c.what;
        const bool spun = engine::Quaternion::Angle(before, again->PickupTransform->localRotation()) > 0.0f;
        EXPECT_EQ(spun, !crownLevel) << c.what;  // a crown level's crowns and boxes stand still

        // Puts the ball at the star and half a unit up, where it touches the pickup, so the
        // collect routine should score it.
        ball.position = again->PickupTransform->position();
        ball.position.z -= 0.5f;
        step(PickupRoutines::AnimateCollect, *again, ball.position.y);
        EXPECT_EQ(scored, 1) << c.what;
    }

    // Both hooks refer to variables of the loop body that no longer exist here, so they have to be
    // cleared before the next tile is displayed.
    CrownBoxManager::LevelKindOf = nullptr;
    TileExternals::ApplyScoreFor = nullptr;
    std::vector<std::string> missed;  // what the content check hears of
    TransformUtils::LookupMissed = [&missed](TransformUtils::LookupKind, std::string_view what,
                                             const engine::Transform*) { missed.emplace_back(what); };
    grid.clear();
    // Has a crown but no box. Display must finish, and the missed lookup must be reported once, by
    // the name of the part.
    Tile* lacking = SetUpWith(TileAnimType::Star, {"pickup", "pickup/crownpart"});
    lacking->HasStar = true;
    TileDisplay::Display(*lacking);
    // The hook refers to the local list, so it is taken away as soon as Display is done.
    TransformUtils::LookupMissed = nullptr;
    EXPECT_EQ(missed, std::vector<std::string>{"boxpart"});
}

TEST_F(TileAnimatorSetupTest, EnemiesMarkTheCellsTheyReach) {
    // Where the enemy stands, the cells it should endanger and the danger they get. With second
    // set, the cells are expected to get that second-floor danger instead of the ground one.
    struct Case {
        TileAnimType type;
        mathutils::IntTrio at;
        bool secondFloor;
        std::vector<std::pair<int32_t, int32_t>> marked;  // (row, column)
        TileDangerType danger;
        std::optional<TileSecondDangerType> second;
    };
    // The opening door at (3, 2) marks two columns to each side in its own row, (3, 0) and (3, 4),
    // and one to each side in the next, (4, 1) and (4, 3). The spring in row 0 marks the five rows
    // after it. A cell outside the track is dropped without an error.
    const std::vector<Case> cases = {
        {TileAnimType::EnemyDoorOpen, {0, 3, 2}, false, {{3, 0}, {3, 4}, {4, 1}, {4, 3}}, TileDangerType::EnemyLv32LightLeft,
         std::nullopt},
        {TileAnimType::EnemyLv25Spring, {0, 0, 4}, false, {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}},
         TileDangerType::Danger, std::nullopt},
        {TileAnimType::EnemyLv30MoveBeforeTile, {0, 1, 0}, false, {}, TileDangerType::Danger, std::nullopt},  // row -1
        {TileAnimType::Enemy_633_Level52_Guiwawa_Right, {0, 3, 2}, true, {{4, 1}}, TileDangerType::Danger,
         TileSecondDangerType::NotJumpToDeath},
        {TileAnimType::Enemy_633_Level52_Guiwawa_Right, {0, 3, 2}, false, {{4, 1}}, TileDangerType::Danger,
         std::nullopt},  // on the ground floor its reach is plain ground danger
        {TileAnimType::EnemyRetroSnaker01, {0, 3, 2}, false, {}, TileDangerType::Danger, std::nullopt},  // not cached
        {TileAnimType::EnemyLv26FirePlace, {0, 3, 2}, false, {{3, 2}}, TileDangerType::Danger, std::nullopt},
    };
    for (const Case& c : cases) {
        grid.clear();
        // Fills seven rows of five cells with harmless tiles first, since a mark needs a tile to
        // be written to. Their danger is Null so that each change can be seen.
        for (int32_t r = 0; r < 7; ++r) {
            for (int32_t col = 0; col < 5; ++col) {
                Tile* cell = NewTile(mathutils::IntTrio(0, r, col));
                cell->dangerType = TileDangerType::Null;
            }
        }
        Tile* enemy = SetUpWith(c.type, {"state01", "state01/blue_fire", "state01/red_fire"}, c.at);
        enemy->IsSecondFloor = c.secondFloor;
        // The enemy's own cell is compared too, so its danger is cleared; the fireplace is
        // expected to mark exactly this cell.
        enemy->dangerType = TileDangerType::Null;
        TileDisplay::Display(*enemy);
        // Walks the whole field and not only the expected cells, so a mark in the wrong place
        // fails as well as an absent one.
        for (int32_t r = 0; r < 7; ++r) {
            for (int32_t col = 0; col < 5; ++col) {
                Tile* cell = TileExternals::TileAt(mathutils::IntTrio(0, r, col));
                bool marked = std::find(c.marked.begin(), c.marked.end(), std::make_pair(r, col)) != c.marked.end();
                if (c.second) {
                    EXPECT_EQ(cell->secondDangerType == c.second, marked) << r << ", " << col;
                    // On the second floor the ground danger has to stay Null, or a ball passing
                    // below would be hit.
                    EXPECT_EQ(cell->dangerType, TileDangerType::Null);
                } else {
                    // The type alone is not enough: IsDangerous has to be set with it for the cell
                    // to count as marked.
                    EXPECT_EQ(cell->dangerType == c.danger && cell->IsDangerous, marked)
                        << engine::EnumToString(c.type) << " " << r << ", " << col;
                }
            }
        }
    }
}

// The reach of each marking enemy: the cells (row, column offsets) and the danger each gets, and
// the second-floor danger that replaces them on the second floor.
TEST_F(TileAnimatorSetupTest, MarkingEnemiesReachTheirCells) {
    using A = TileAnimType;
    using D = TileDangerType;
    using S = TileSecondDangerType;
    const D light = D::EnemyLv32LightLeft;
    const D dici = D::EnemyLv26Dici;
    // Offsets from the enemy in rows and columns, with the danger for that cell. {1, -1} for an
    // enemy at row 3, column 2 means the cell (4, 1).
    struct Cell {
        int32_t r;
        int32_t c;
        D type;
    };
    // The defaults stand for the common case: no second-floor danger, marks that do not need a
    // part cache, and no direction.
    struct Case {
        A type;
        std::vector<Cell> cells;
        std::optional<S> second = std::nullopt;
        bool onlyCached = false;
        Direction direction = Direction::Null;
    };
    const D X = D::Danger;
    // Builds a closed ring round the coiled snaker: rows -1 and 3 with five columns each, and rows
    // 0 to 2 at columns -2 and 2. That makes 10 + 6 = 16 cells with the inside left free.
    std::vector<Cell> coiled;
    for (int32_t c = -2; c <= 2; ++c) {
        coiled.push_back({-1, c, X});
        coiled.push_back({3, c, X});
    }
    for (int32_t r = 0; r <= 2; ++r) {
        coiled.push_back({r, -2, X});
        coiled.push_back({r, 2, X});
    }
    // Direction changes the reach of the gyroscope: Right adds the cell at column -1, Left the one
    // at column +1, and without a direction only the cell one row before it remains. Empty lists
    // stand for types that mark nothing.
    const std::vector<Case> cases = {
        {A::EnemyLv25Gyroscope, {{0, -1, X}, {-1, 0, X}}, std::nullopt, false, Direction::Right},
        {A::EnemyLv25Gyroscope, {{0, 1, X}, {-1, 0, X}}, std::nullopt, false, Direction::Left},
        {A::EnemyLv25Gyroscope, {{-1, 0, X}}},
        {A::EnemyRetroSnaker02, {{0, -1, X}, {0, 1, X}}, std::nullopt, true},
        {A::EnemySnakerWallRight, {{0, -1, X}}, std::nullopt, true},
        {A::EnemySnakerWallLeft, {{0, 1, X}}, std::nullopt, true},
        {A::EnemySnakerFrontMove, {{-1, 0, X}, {-2, 0, X}, {-3, 0, X}, {-4, 0, X}}, std::nullopt, true},
        {A::EnemySnakerCoiled01, coiled, std::nullopt, true},
        {A::EnemySkeletonR, {}},
        {A::EnemyGhostFormation1, {{3, 0, X}, {4, -1, X}, {4, 1, X}, {5, 0, X}}},
        {A::EnemyGhostFormation2, {{2, 0, X}, {4, -1, X}, {4, 1, X}, {6, 0, X}}},
        {A::EnemyDoorClose, {{0, -2, light}, {0, 2, light}, {1, -1, light}, {1, 1, light}}},
        {A::EnemyChrisCard_Tree, {}},
        {A::EnemyChrisCard_Reindeer, {{0, -1, X}, {0, 1, X}}},
        {A::EnemyChrisCard_Spirit, {{0, -1, X}, {0, 1, X}, {0, -2, X}, {0, 2, X}}},
        {A::EnemyChrisCard_GingerbreadMan, {{0, -1, X}, {0, 1, X}, {0, -2, X}}},
        {A::EnemyChrisCard_Environmental, {{0, 1, X}}},
        {A::RotateChristmasTree, {{0, -1, X}, {0, 1, X}, {-1, 0, X}, {1, 0, X}}},
        {A::EnemyLv25SoundLeft, {{0, -1, X}, {0, -2, X}, {0, 1, X}}},
        {A::EnemyLv25SoundRight, {{0, 1, X}, {0, 2, X}, {0, -1, X}}},
        {A::EnemyLv25AirEye, {{2, -2, X}, {2, 2, X}, {-2, -2, X}, {-2, 2, X}}},
        {A::EnemyLv25Sound3, {{0, 0, X}, {0, -1, X}, {0, 1, X}}},
        {A::Enemy_601_Level50_DoorDie, {{0, -1, X}, {0, 1, X}}},
        {A::EnemyLv26God1, {{-1, -1, X}, {-1, 1, X}}},
        {A::BeanLv28BasketballStandsLeft, {{0, -1, D::TallTree}}},
        {A::BeanLv28BasketballStandsRight, {{0, 1, D::TallTree}}},
        {A::EnemyLv28HatPlayer, {{0, 0, D::FloaterAir}}},
        {A::EnemyLv28Tyre, {{4, 0, X}}},
        {A::EnemyLv28NetDie, {{0, -1, D::TallTree}, {0, 1, D::TallTree}}},
        {A::EnemyLv30Pumpkin2, {{-1, 0, X}}},
        {A::EnemyLv30Door, {{0, -2, D::TallTree}, {0, 2, D::TallTree}}},
        {A::EnemyLv40PyramidBack, {{2, 0, X}}},
        {A::EnemyLv32VerticalLever, {{-1, 0, dici}, {1, 0, dici}}},
        {A::EnemyLv32AirWheel, {{0, -1, D::FloaterAir}, {0, 1, D::FloaterAir}}},
        {A::EnemyLv32HorizontalLever, {{0, -1, dici}, {0, 1, dici}}},
        {A::EnemyLv32Cannon, {{-1, 0, dici}, {-2, 0, dici}, {-3, 0, dici}}},
        {A::EnemyLv34FirePlace, {{0, -1, light}}},
        {A::Enemy_600_Level50_Door, {{0, -1, light}, {0, 1, light}}},
        {A::EnemyLv34FatherChristmas,
         {{-1, -1, X}, {-1, 0, X}, {-1, 1, X}, {0, -1, X}, {0, 1, X}, {1, -1, X}, {1, 0, X}, {1, 1, X}}},
        {A::EnemyLv34GiftBox2, {{0, 1, X}, {0, -1, light}}},
        {A::EnemyLv42MonocycleRight, {{0, 2, dici}}},
        {A::EnemyLv34LollipopLeft, {{0, -2, dici}}},
        {A::Enemy_577_Level48zhuziRight, {{0, -1, X}}},
        {A::Enemy_576_Level48zhuziLeft, {{0, 1, X}}},
        {A::EnemyLv37Door, {{0, -1, D::TallTree}, {0, 1, D::TallTree}, {0, -2, D::TallTree}, {0, 2, D::TallTree}}},
        {A::Enemy_570_Level48dunzi, {{0, 1, light}}},
        {A::EnemyLv40Triangle,
         {{0, -2, X}, {0, 2, X}, {-1, -2, X}, {-1, 2, X}, {1, -2, X}, {1, 2, X}, {-1, 0, light}, {1, 0, light}}},
        {A::EnemyLv42ThreeGlass, {{0, -1, X}, {0, 1, X}, {2, 0, X}}},
        {A::EnemyLv42FieryRings, {{1, -1, light}, {1, 1, light}}},
        {A::EnemyLv42Door, {{0, -1, light}, {0, 1, light}, {0, -2, light}, {0, 2, light}}},
        {A::EnemyLv44TriangularLeft, {{1, -1, X}}},
        {A::EnemyLv44TriangularRight, {{1, 1, X}}},
        {A::Enemy_555_Level48door,
         {{1, -1, light}, {1, 1, light}, {-1, -1, light}, {-1, 1, light}, {1, 0, D::FloaterAir}}},
        {A::Enemy_564_Level48Right, {{0, -1, light}}},
        {A::Enemy_598_Level50_ShanziRight, {{0, -1, D::Enemy_598_Level50_ShanziRight}}, S::RollOnDeath},
        {A::Enemy_599_Level50_ShanziLeft, {{0, 1, D::Enemy_598_Level50_ShanziRight}}, S::RollOnDeath},
        {A::Enemy_611_Level50_3Years, {{0, -1, light}, {1, -1, light}, {1, 0, light}, {1, 1, X}, {0, 1, X}}},
        {A::Enemy_612_Level50_star, {{0, -1, light}, {1, -1, light}, {1, 0, light}, {0, 0, light}, {1, 1, X}},
         S::RollOnDeath},
        {A::Enemy_635_Level52_Guiwawa_Left, {{1, 1, X}}, S::NotJumpToDeath},
        {A::Enemy_653_Level52_Dianju_Left, {{0, -1, X}}, S::NotJumpToDeath},
        {A::Enemy_651_Level52_Hand_Right, {{0, 1, X}}, S::NotJumpToDeath},
        {A::Enemy_659_Level52_Door2, {{0, -1, X}, {0, 1, X}}, S::RollOnDeath},
        {A::EnemyPlane, {}},
    };
    // Turns a mark into plain numbers, which can be sorted and which print readably when a
    // comparison fails.
    auto key = [](int32_t r, int32_t c, D type) { return std::make_tuple(r, c, static_cast<int32_t>(type)); };
    // Shared by all cases, so MarksOf has to replace what the vector holds; appending would bring
    // in the marks of the case before.
    std::vector<TileAnimatorSetup::Mark> marks;
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.type));
        // The tile is neither configured nor displayed: the reach follows from its own fields and
        // is asked for directly.
        Tile* tile = NewTile(mathutils::IntTrio(0, 3, 2));
        tile->animType = c.type;
        tile->direction = c.direction;
        std::optional<S> second;
        bool onlyCached = false;
        TileAnimatorSetup::MarksOf(*tile, second, onlyCached, marks);
        std::vector<std::tuple<int32_t, int32_t, int32_t>> got;
        std::vector<std::tuple<int32_t, int32_t, int32_t>> expected;
        for (const auto& m : marks) {
            got.push_back(key(m.rows, m.columns, m.type));
        }
        for (const Cell& cell : c.cells) {
            expected.push_back(key(cell.r, cell.c, cell.type));
        }
        // Sorted on both sides because the order of the marks does not matter, while a cell marked
        // twice still makes the lists differ.
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected);
        EXPECT_EQ(second, c.second);
        // Says whether the marks are limited to additions that have a part cache. The snakers that
        // need one therefore mark nothing when it is absent, as the previous test expects.
        EXPECT_EQ(onlyCached, c.onlyCached);
    }
}

TEST_F(TileAnimatorSetupTest, FirePlaceBurnsBlueOnlyInTheme43) {
    // One theme on each side of the condition; exactly one of the two fires may burn in either.
    for (int32_t t : {43, 44}) {
        grid.clear();
        theme = t;
        Tile* tile = SetUpWith(TileAnimType::EnemyLv26FirePlace, {"state01", "state01/blue_fire", "state01/red_fire"});
        TileDisplay::Display(*tile);
        engine::Transform* state = tile->m_AdditionTransform->Find("state01");
        EXPECT_EQ(state->Find("blue_fire")->gameObject()->activeSelf(), t == 43);
        EXPECT_EQ(state->Find("red_fire")->gameObject()->activeSelf(), t != 43);
    }
}

TEST_F(TileAnimatorSetupTest, AnimParentReceivesItsChildsGeometry) {
    Templates();
    Tile* parent = NewTile(mathutils::IntTrio(0, 3, 0));
    parent->animType = TileAnimType::Null;
    parent->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 0.0f);
    // The parent is displayed first here, so its ground exists when the child looks for it. The
    // turning group below covers the other order.
    TileDisplay::Display(*parent);
    Tile* child = NewTile(mathutils::IntTrio(0, 3, 1));
    child->animType = TileAnimType::RiserSlider;
    child->IsSlider = true;
    // Takes the column of the parent in the same row, here 0.
    child->ConfigureAnimChild(0);
    child->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 0.0f);
    TileDisplay::Display(*child);
    // A child does not slide by itself, since the parent carries it: the slider type is reduced to
    // the plain riser.
    EXPECT_EQ(child->animType, TileAnimType::Riser);
    EXPECT_EQ(child->m_GeoTransform->parent(), parent->m_GeoTransform.Get());
    // The parent keeps a list of the grounds hanging under its own, so they can be treated
    // together with it.
    ASSERT_TRUE(parent->childrenTileGeos.has_value());
    EXPECT_EQ(parent->childrenTileGeos->size(), 1u);
    EXPECT_TRUE(parent->HasChildGeosDisplayed);
}

// A turning group as the level constructor builds it: the middle tile of three turns and its
// two side tiles turn with it. Whichever column comes first, each side ground ends under the
// middle ground once the row is shown.
TEST_F(TileAnimatorSetupTest, ATurningGroupHangsItsSideGroundsUnderTheMiddleOne) {
    Templates();
    auto turning = [this](int32_t column) {
        Tile* tile = NewTile(mathutils::IntTrio(0, 3, column));
        tile->animType = TileAnimType::Rotation;
        tile->IsNeedRotation = true;
        return tile;
    };
    Tile* left = turning(1);
    Tile* middle = turning(2);
    Tile* right = turning(3);
    for (Tile* side : {left, right}) {
        // The link is made on both tiles: each side learns that column 2 is its parent, and the
        // middle learns the column of each side. Both have to be done before the row is displayed.
        side->ConfigureAnimChild(2);
        middle->ConfigureAnimParent(side->Index.z);
    }
    for (Tile* tile : {left, middle, right}) {
        tile->CreateTile(PrefabType::Ground, PrefabName::TileLv10, MN::General, 0.0f);
    }
    templates[PrefabName::TileLv10] = templates[PrefabName::TileX];
    // A row may have empty cells, given as null. The left tile comes ahead of its parent in it, so
    // its ground cannot be attached at the moment it is created and has to be hung up later.
    Tile* row[5] = {nullptr, left, middle, right, nullptr};
    TileDisplay::DisplayRow(row, 5);

    ASSERT_TRUE(middle->m_GeoTransform);
    ASSERT_TRUE(middle->childrenTileGeos.has_value());
    ASSERT_EQ(middle->childrenTileGeos->size(), 2u);
    EXPECT_TRUE(middle->HasChildGeosDisplayed);
    // The list is expected in column order, left before right, each entry naming the ground and
    // the index of its tile.
    const Tile* sides[2] = {left, right};
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(sides[i]->m_GeoTransform);
        EXPECT_EQ(sides[i]->m_GeoTransform->parent(), middle->m_GeoTransform.Get());
        const Tile::IndexedTransform& listed = (*middle->childrenTileGeos)[i];
        EXPECT_EQ(listed.Transform.Get(), sides[i]->m_GeoTransform.Get());
        EXPECT_EQ(listed.Index, sides[i]->Index);
    }
    // The left tile is shown before its parent but must not have taken on children itself.
    EXPECT_FALSE(left->childrenTileGeos.has_value() && !left->childrenTileGeos->empty());

    // The tiles are reused as plain ground: the middle one carries nothing of the old group.
    for (Tile* tile : {left, middle, right}) {
        // Resetting frees the tile, so it is marked as in use again by hand before it is
        // configured anew.
        EXPECT_TRUE(tile->ResetTile());
        tile->IsInUse = true;
        tile->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 0.0f);
    }
    TileDisplay::DisplayRow(row, 5);
    // Both an absent and an empty list are accepted; what matters is that no ground of the old
    // group is still named.
    EXPECT_TRUE(!middle->childrenTileGeos.has_value() || middle->childrenTileGeos->empty());
    EXPECT_FALSE(middle->HasChildGeosDisplayed);
    EXPECT_NE(left->m_GeoTransform->parent(), middle->m_GeoTransform.Get());
    EXPECT_NE(right->m_GeoTransform->parent(), middle->m_GeoTransform.Get());
}

TEST_F(TileAnimatorSetupTest, ExtendTilesTakeTheirThemesColourFromThePartCache) {
    // The expected colours are read from the same table that the level data provides, so the test
    // fixes which entry is chosen and not the colour itself.
    const auto& colours = LevelDesigner::ExtendTileColor();
    struct Case {
        int32_t theme;
        int32_t entry;
    };
    // Theme 51 shares entry 50, theme 35 has its own, and theme 7 falls back to entry -1.
    for (const Case& c : std::vector<Case>{{51, 50}, {35, 35}, {7, -1}}) {
        grid.clear();
        GameManagerState::additionDic.clear();
        theme = c.theme;
        Tile* tile = SetUpWith(TileAnimType::EnemyExtendTile, {});
        // Replaces the addition factory that SetUpWith has just installed, so it has to come after
        // that call.
        templates[PrefabName::EnemyPlane] = [] {
            auto* addition = engine::GameObject::Create("addition");
            auto* part1 = Child(addition->transform(), "part1");
            part1->gameObject()->AddComponent<engine::Animation>()->AddClip("0", 1.0f);
            // Two children have the same name, and a search by name would return only one of them.
            // The hook below therefore collects them by walking over the children.
            for (int i = 0; i < 2; ++i) {
                Child(addition->transform(), "tx_shensuo")->gameObject()->AddComponent<engine::ParticleSystem>();
            }
            return addition->transform();
        };
        TileExternals::GetGeo = [this](const PrefabID& id) -> engine::Transform* {
            engine::Transform* made = templates[id.prefabName]();
            // Only an addition of type Enemy gets a cache. The second half of the test uses this
            // to ask for the same prefab without one.
            if (id.prefabType == PrefabType::Enemy) {
                AdditionPartCache cache;
                cache.partAnimation = made->Find("part1")->gameObject()->GetComponent<engine::Animation>();
                for (int32_t i = 0; i < made->childCount(); ++i) {
                    if (made->GetChild(i)->gameObject()->name == "tx_shensuo") {
                        cache.shrinkParts.push_back(made->GetChild(i));
                    }
                }
                GameManagerState::additionDic[made] = cache;
            }
            return made;
        };
        TileDisplay::Display(*tile);
        // Checked with ASSERT because the fields read below are filled from the cache.
        ASSERT_NE(tile->m_tilePool, nullptr);
        EXPECT_TRUE(tile->newAnimTrasFromAnimation->IsPlaying("0"));
        ASSERT_EQ(tile->extendPartices.size(), 2u);
        for (auto& part : tile->extendPartices) {
            // The particles already have their colour but are switched off until the tile moves.
            EXPECT_FALSE(part->gameObject()->activeSelf());
            auto colour = part->gameObject()->GetComponent<engine::ParticleSystem>()->main().startColor;
            EXPECT_EQ(colour, colours.at(c.entry)) << c.theme;
        }
        // Reused from the pool for an addition without a cache, the tile answers no cache: a
        // left-over one would set up and mark neighbours for the previous addition.
        ASSERT_TRUE(tile->ResetTile());
        tile->IsInUse = true;
        tile->animType = TileAnimType::EnemyExtendTile;
        tile->CreateTile(PrefabType::Ground, PrefabName::TileX, MN::General, 0.0f);
        // The same prefab name with type Bean passes the hook's condition for a cache by, so this
        // addition comes without one.
        tile->AddToTile(PrefabType::Bean, PrefabName::EnemyPlane);
        TileDisplay::Display(*tile);
        // The tile must have forgotten the cache from its first use, even though that entry is
        // still in the dictionary.
        EXPECT_EQ(tile->m_tilePool, nullptr);
    }
    // Removes the entries of the last case, since the dictionary outlives the test.
    GameManagerState::additionDic.clear();
}

}  // namespace
}  // namespace game
