/*
 * Runs the step that turns the object lists into object templates and checks the result. The
 * fixture writes the templates once, from the real data into a temp folder, and its tests
 * instantiate them through the engine to see that the names, components, links, clips and
 * materials the game looks up are there. The other tests give short CSV texts to the reader and
 * the JSON writer, or a small data folder to the whole step, and compare the tree, the JSON or the
 * exact error. Rows go through ChildList::Read to a tree of Nodes, then to ToTemplateJson.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "contentgen/Generator.h"
#include "contentgen/objects/ObjectTree.h"
#include "contentgen/objects/ObjectsStep.h"
#include "ball/display/DisplayBallMono.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ImageEffect.h"
#include "engine/scene/Material.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TrailRenderer.h"
#include "engine/scene/Physics.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UIToolkit.h"
#include "engine/ui/UITweener.h"
#include "framework/TemplateLinks.h"
#include "framework/XTSPanel.h"
#include "render/materials/MaterialManagerFields.h"
#include "render/CameraPostEffectManager.h"
#include "render/CollectionTextAnimator.h"
#include "render/ScreenEffects.h"
#include "render/effects/ScanLines.h"
#include "run/GameManager.h"
#include "startup/ObjectTemplateTypes.h"

namespace contentgen::objects {
namespace {

namespace fs = std::filesystem;

// GAME_DATA_ROOT wins when it is set. Otherwise the path is relative, so the test has to be
// started in the folder that holds data.
fs::path DataRoot() {
    const char* root = std::getenv("GAME_DATA_ROOT");
    return root != nullptr ? fs::path(root) : fs::path("data");
}

// The objects step run once over the real data into a folder of its own.
class ObjectsStepTest : public ::testing::Test {
protected:
    // Running the step once is enough, since the tests load from its output and do not write to
    // it. The process id separates test processes running side by side, and the folder is emptied
    // first in case an earlier process with the same id left files there. The step returns the
    // resource paths it wrote, which the tests over all templates loop through.
    static void SetUpTestSuite() {
        out_ = fs::temp_directory_path() / ("objects-step-" + std::to_string(::getpid()));
        fs::remove_all(out_);
        Context context(DataRoot(), out_);
        written_ = WriteObjects(context);
    }
    static void TearDownTestSuite() { fs::remove_all(out_); }

    // Resources are looked up in three roots: the folder just written, the hand-written resources
    // under data, and the last of the default roots. The template types are installed before a
    // test calls Make, since the tests expect components of the game and not just of the engine on
    // what it returns.
    void SetUp() override {
        engine::Engine::Reset();
        // The ball materials are hand-written; the sounds are the media step's, in the build.
        engine::Resources::SetRoots({out_, DataRoot() / "Resources", engine::Resources::DefaultRoots().back()});
        game::InstallObjectTemplateTypes();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
    }

    // Null when the template does not load. Each call instantiates anew, so what a test changes on
    // one object does not reach the next one made from the same path.
    static engine::GameObject* Make(const std::string& path) {
        const auto asset = engine::Resources::Load<engine::GameObjectTemplate>(path);
        return asset != nullptr ? asset->Instantiate() : nullptr;
    }
    // Searches the whole tree below root, not just its children, and keeps the last match in
    // walking order; null when there is none. In a template without repeated names that is the one
    // object meant. A ball model holds some names once per geometry, so the model checks pass the
    // geometry as root to look inside that copy. root itself must not be null.
    static engine::GameObject* Named(engine::GameObject* root, const std::string& name) {
        engine::GameObject* found = nullptr;
        for (engine::Transform* node : root->transform()->Walk(true)) {
            if (node->gameObject()->name == name) {
                found = node->gameObject();
            }
        }
        return found;
    }
    // Counts the names of the whole tree and gives those that occur more than once, each listed
    // one time and in sorted order, as the map keeps its keys sorted.
    static std::vector<std::string> Duplicates(engine::GameObject* root) {
        std::map<std::string, int> count;
        for (engine::Transform* node : root->transform()->Walk(true)) {
            ++count[node->gameObject()->name];
        }
        std::vector<std::string> twice;
        for (const auto& [name, n] : count) {
            if (n > 1) {
                twice.push_back(name);
            }
        }
        return twice;
    }

    static inline fs::path out_;
    static inline std::vector<std::string> written_;
};

// Everything written loads as an object template through the engine and instantiates; outside
// the ball geometries (which repeat their children on purpose) no template repeats a name, so a
// name map of it finds the one object meant.
TEST_F(ObjectsStepTest, EveryTemplateLoadsAndRepeatsNoName) {
    // An empty list would let the loop below pass without looking at a template.
    ASSERT_FALSE(written_.empty());
    for (const std::string& path : written_) {
        SCOPED_TRACE(path);
        engine::GameObject* root = Make(path);
        ASSERT_NE(root, nullptr);
        // rfind from position 0 can match just at the start, so this asks whether the path begins
        // with Base/Ball/.
        if (path.rfind("Base/Ball/", 0) == 0) {
            // A repeated name is one object in each of the three geometries, nothing else.
            for (const std::string& name : Duplicates(root)) {
                int copies = 0;
                for (const char* geometry : {"BallQuad", "BallGeo_LowPoly", "BallGeo_HighPoly"}) {
                    engine::GameObject* g = Named(root, geometry);
                    ASSERT_NE(g, nullptr);
                    for (engine::Transform* node : g->transform()->Walk(true)) {
                        copies += node->gameObject()->name == name ? 1 : 0;
                    }
                }
                int all = 0;
                for (engine::Transform* node : root->transform()->Walk(true)) {
                    all += node->gameObject()->name == name ? 1 : 0;
                }
                // copies counts the name inside the three geometries and all counts it in the
                // whole model. Both being 3 shuts out a further object elsewhere: HuDunBall once
                // in each geometry gives 3 and 3, while one more beside the geometries would give
                // 3 and 4 and fail.
                EXPECT_TRUE(copies == 3 && all == 3) << name;
            }
            continue;
        }
        const std::vector<std::string> twice = Duplicates(root);
        // The message is built only when the expectation fails, so front() is not called on an
        // empty vector.
        EXPECT_TRUE(twice.empty()) << twice.front();
    }
}

// What a page shows and plays is in its template: every renderer draws a material, every sound
// source has its clip, every sprite a picture of the atlas (a plain one where the row names
// none), and every tween moves.
TEST_F(ObjectsStepTest, EveryPageDrawsAndSoundsWhatItHolds) {
    int32_t pages = 0;
    for (const std::string& path : written_) {
        if (path.rfind("Prefab/UI/", 0) != 0 && path.rfind("Prefabs/ViewPool/", 0) != 0) {
            continue;
        }
        ++pages;
        engine::GameObject* root = Make(path);
        ASSERT_NE(root, nullptr) << path;
        for (engine::Transform* node : root->transform()->Walk(true)) {
            engine::GameObject* go = node->gameObject();
            const std::string where = path + ": " + go->name;
            if (const auto* renderer = go->GetComponent<engine::Renderer>()) {
                EXPECT_NE(renderer->sharedMaterial(), nullptr) << where;
            }
            if (const auto* source = go->GetComponent<engine::AudioSource>()) {
                EXPECT_NE(source->clip, nullptr) << where;
            }
            if (const auto* sprite = go->GetComponent<engine::UISprite>()) {
                // The sprite's name is looked up in the atlas, so a name that is not there shows
                // as null. The message quotes the name, since an empty one or a trailing blank
                // would not be seen otherwise.
                EXPECT_NE(sprite->GetAtlasSprite(), nullptr) << where << " \"" << sprite->spriteName << "\"";
            }
            for (const auto* tween : go->GetComponents<engine::UITweener>()) {
                // A tween whose from equals its to would run without a visible change. The two are
                // read from the concrete class, so the lambda tries five kinds in turn; a tween of
                // another kind counts as moving.
                const bool still = [tween] {
                    if (const auto* t = dynamic_cast<const engine::TweenAlpha*>(tween)) return t->from == t->to;
                    if (const auto* t = dynamic_cast<const engine::TweenPosition*>(tween)) return t->from == t->to;
                    if (const auto* t = dynamic_cast<const engine::TweenScale*>(tween)) return t->from == t->to;
                    if (const auto* t = dynamic_cast<const engine::TweenRotation*>(tween)) return t->from == t->to;
                    if (const auto* t = dynamic_cast<const engine::TweenWidth*>(tween)) return t->from == t->to;
                    return false;
                }();
                EXPECT_FALSE(still) << where;
            }
        }
    }
    // The paths are filtered by prefix, so a renamed folder could leave few pages or none to
    // check; the lower bound makes that a failure. It counts templates, not objects.
    EXPECT_GT(pages, 70);
}

// What the ball skins and behaviours bind, by type: in the geometry the ball shows (so also in
// its clone) or anywhere in the model, with the clips the intros and deaths play.
TEST_F(ObjectsStepTest, BallModelsCarryWhatTheirTypesBind) {
    // What one ball model must hold. Names in inGeometry have to be found below each of the three
    // geometries, names in anywhere at least once in the model, and a clip is given with the
    // object whose Animation must know it.
    struct Case {
        const char* path;
        std::vector<std::string> inGeometry;
        std::vector<std::string> anywhere;
        std::vector<std::pair<std::string, std::string>> clips;  // object, clip
    };
    // Empty lists mean that no parts are asked for by name; the model still goes through the
    // checks of groups, materials and trail that hold for every ball here. A part that a ball's
    // skin or behaviour starts to bind belongs in this table too, or its loss from the lists would
    // go unnoticed by this test.
    const Case cases[] = {
        {"Base/Ball/DefaultBall", {}, {"ball_frag"}, {}},
        {"Base/Ball/ShieldBall",
         {"Scenode", "HuDunBall", "juese001_qiche", "tx_weiqi", "tx_xing", "Broken_Sound", "huzhao",
          "AnimationCurveForAlpha", "AnimationCurveForScale", "AnimationCurveForBroken", "AnimationCurveForCollision"},
         {},
         {{"juese001_qiche", "Shieldball01"}, {"juese001_qiche", "Shieldball02"}, {"juese001_qiche", "Shieldball03"},
          {"juese001_qiche", "Shieldball04"}, {"juese001_qiche", "Shieldball05"}, {"juese001_qiche", "Shieldball06"}}},
        {"Base/Ball/Basketball", {}, {}, {}},
        {"Base/Ball/MummyBall",
         {"Scenode", "RoleLife", "RoleDie", "tx_run", "tx_hit", "tx_start_success", "tx_start_fail", "yanwu222",
          "tx_bengdai", "tx_bengdai_fail", "AnimationCurveForOffset", "RoleDieGuangzhao"},
         {"tx_dead"},
         {{"RoleDie", "MummyBall01"}, {"RoleLife", "MummyBall02"}}},
        {"Base/Ball/EyeBall", {"level_29_yanjing_ani", "level_29_yanjing"}, {"Trail"}, {{"level_29_yanjing_ani", "EyeBall"}}},
        {"Base/Ball/MechanicsBall", {"level_32_jixieqiu"}, {}, {{"level_32_jixieqiu", "MechanicsBall05"}}},
        {"Base/Ball/SnowBall", {"level_33_xueqiu"}, {"Tx_Dead"}, {{"level_33_xueqiu", "Snowball"}}},
        {"Base/Ball/SoundBall", {"level_37_juseqiu", "dun_1", "jueseqiu3702"}, {},
         {{"level_37_juseqiu", "SoundBall05"}, {"dun_1", "hudun_idle"}}},
        {"Base/Ball/FloatBall",
         {"role", "level40_shengjiachong", "lv40_smoke_04", "lv40_glow_05", "lv40_glow_14", "xing_Sound", "Fail_Sound",
          "Broken_Sound", "shengjiaqiu08"},
         {"lv40_glow_02_1"},
         {{"level40_shengjiachong", "FloatBall01"}, {"level40_shengjiachong", "FloatBall02"},
          {"level40_shengjiachong", "FloatBall03"}, {"level40_shengjiachong", "FloatBall06"},
          {"level40_shengjiachong", "FloatBall07"}}},
        {"Base/Ball/ClownBall", {"level_42_kulouqiu"}, {}, {{"level_42_kulouqiu", "ClownBall_Show"}}},
        {"Base/Ball/FootBall", {}, {}, {}},
        {"Base/Ball/AloneBall",
         {"HuDunBall", "level_47_juese", "tx_xing", "Broken_Sound", "AnimationCurveForAlpha", "AnimationCurveForScale",
          "AnimationCurveForBroken", "AnimationCurveForCollision"},
         {},
         {{"level_47_juese", "Aloneballd1"}, {"level_47_juese", "Aloneballd4"}}},
        {"Base/Ball/NanguaBall", {"level_52_juesegua01", "tx_run", "tx_hit"}, {"tx_dead"},
         {{"level_52_juesegua01", "NanguaBall_Death"}, {"level_52_juesegua01", "NanguaBall_Show"},
          {"level_52_juesegua01", "NanguaBall_Stand"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::GameObject* model = Make(c.path);
        ASSERT_NE(model, nullptr);
        for (const char* group : {"QuadGroup", "GeoGroup", "FragmentsGroup", "BallQuad", "BallGeo_LowPoly", "BallGeo_HighPoly"}) {
            EXPECT_NE(Named(model, group), nullptr) << group;
        }
        for (const auto& [geometry, shared] : {std::pair{"BallQuad", game::MaterialName::BallQuad},
                                               std::pair{"BallGeo_LowPoly", game::MaterialName::Ball},
                                               std::pair{"BallGeo_HighPoly", game::MaterialName::Ball}}) {
            engine::GameObject* g = Named(model, geometry);
            ASSERT_NE(g, nullptr);
            auto* renderer = g->GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            // Compared by pointer with the asset loaded from the shared material's path. A copy
            // with equal settings would fail, since changes made to the shared material would not
            // show on it.
            EXPECT_EQ(renderer->sharedMaterial(),
                      engine::Resources::Load<engine::Material>(game::MaterialManagerFields::MaterialPath(shared)))
                << geometry;
            for (const std::string& name : c.inGeometry) {
                EXPECT_NE(Named(g, name), nullptr) << name << " below " << geometry;
            }
        }
        for (const std::string& name : c.anywhere) {
            EXPECT_NE(Named(model, name), nullptr) << name;
        }
        for (const auto& [object, clip] : c.clips) {
            engine::GameObject* holder = Named(model, object);
            ASSERT_NE(holder, nullptr) << object;
            auto* player = holder->GetComponent<engine::Animation>();
            ASSERT_NE(player, nullptr) << object;
            EXPECT_NE(player->GetState(clip), nullptr) << clip;
        }
        // No empty part: every sound names its clip, every renderer its material, and what a clip
        // moves is drawn.
        for (engine::Transform* node : model->transform()->Walk(true)) {
            engine::GameObject* go = node->gameObject();
            if (auto* source = go->GetComponent<engine::AudioSource>(); source != nullptr) {
                EXPECT_NE(source->clip, nullptr) << go->name;
            }
            auto* renderer = go->GetComponent<engine::Renderer>();
            if (renderer != nullptr) {
                EXPECT_NE(renderer->sharedMaterial(), nullptr) << go->name;
            }
            if (go->GetComponent<engine::Animation>() != nullptr) {
                EXPECT_NE(renderer, nullptr) << go->name;
            }
        }
        // The glow inside each geometry, the death's pieces and the trail show the shared ball
        // materials.
        const auto shows = [](engine::GameObject* go, game::MaterialName shared) {
            // A missing object and a missing renderer both come out as false, so the checks below
            // fail with a message instead of using a null pointer.
            auto* renderer = go != nullptr ? go->GetComponent<engine::Renderer>() : nullptr;
            return renderer != nullptr &&
                   renderer->sharedMaterial() ==
                       engine::Resources::Load<engine::Material>(game::MaterialManagerFields::MaterialPath(shared));
        };
        for (const char* geometry : {"BallQuad", "BallGeo_LowPoly", "BallGeo_HighPoly"}) {
            // The inner search starts at the geometry, so each of the three must have its own
            // InnerGlow; one copy elsewhere in the model would not do.
            EXPECT_TRUE(shows(Named(Named(model, geometry), "InnerGlow"), game::MaterialName::BallInner)) << geometry;
        }
        for (const char* piece : {"Fragment0", "Fragment1"}) {
            EXPECT_TRUE(shows(Named(model, piece), game::MaterialName::Ball)) << piece;
        }
        engine::GameObject* trail = Named(model, "Trail");
        ASSERT_NE(trail, nullptr);
        EXPECT_NE(trail->GetComponent<engine::TrailRenderer>(), nullptr);
        EXPECT_TRUE(shows(trail, game::MaterialName::BallTrail));
    }
}

// The eye ball's model parts are direct children of the geometry shown, as its skin indexes them.
TEST_F(ObjectsStepTest, EyeBallPartsAreDirectChildrenOfEachGeometry) {
    engine::GameObject* model = Make("Base/Ball/EyeBall");
    ASSERT_NE(model, nullptr);
    for (const char* geometry : {"BallQuad", "BallGeo_LowPoly", "BallGeo_HighPoly"}) {
        // Find is used in place of Named because depth matters: Named would also accept the part
        // further down, where an index over the geometry's children does not reach it.
        engine::Transform* g = Named(model, geometry)->transform();
        EXPECT_NE(g->Find("level_29_yanjing_ani"), nullptr) << geometry;
        EXPECT_NE(g->Find("level_29_yanjing"), nullptr) << geometry;
    }
}

// The wall pools, as the archive and fragment walls look their parts up, the collection item
// and the HUD's flying icons with their counter type.
TEST_F(ObjectsStepTest, WallsAndIconsCarryWhatTheRunLooksUp) {
    // Three wall templates share one layout, so one loop checks them. The names are looked up as
    // they are spelt in the templates: tx_chenkpoint_after stays as it is, since changing it on
    // one side alone would break the lookup.
    for (const char* wall : {"Base/World/Explosions/archivingGameobject", "Base/World/Explosions/suipian0001",
                             "Base/World/Explosions/PercentageWall"}) {
        SCOPED_TRACE(wall);
        engine::GameObject* root = Make(wall);
        ASSERT_NE(root, nullptr);
        EXPECT_NE(Named(root, "line (1)"), nullptr);
        EXPECT_NE(Named(root, "line (2)"), nullptr);
        ASSERT_NE(Named(root, "tx_chenkpoint_after"), nullptr);
        // The particle system has to be on a direct child named lizi, so Find is used on the
        // effect object and not a search through the wall.
        engine::Transform* sparks = Named(root, "tx_chenkpoint_after")->transform()->Find("lizi");
        ASSERT_NE(sparks, nullptr);
        EXPECT_NE(sparks->gameObject()->GetComponent<engine::ParticleSystem>(), nullptr);
        ASSERT_NE(Named(root, "sound"), nullptr);
        EXPECT_NE(Named(root, "sound")->GetComponent<engine::AudioSource>(), nullptr);
    }
    EXPECT_NE(Make("Base/World/Explosions/CollectGameobject"), nullptr);
    // The number at the end of the path and the type field have to agree: MoveIcons2 must carry
    // type 2. A template copied from its neighbour with the old type would load well and fail
    // here.
    for (int type = 0; type < 3; ++type) {
        engine::GameObject* icon = Make("Prefab/MainGame/MoveIcons" + std::to_string(type));
        ASSERT_NE(icon, nullptr);
        auto* mover = icon->GetComponent<game::IconMover>();
        ASSERT_NE(mover, nullptr) << type;
        EXPECT_EQ(mover->type, type);
    }
}

// The main scene's GameManager gets its camera from the template, and that camera is the one the
// camera control can shake (parent) and move (grandparent), with the post-effect manager on it.
TEST_F(ObjectsStepTest, MainSceneLinksTheCameraWithItsPostEffectManager) {
    engine::GameObject* scene = Make("Prefabs/MainScene");
    ASSERT_NE(scene, nullptr);
    auto* manager = Named(scene, "GameManager")->GetComponent<game::GameManager>();
    ASSERT_NE(manager, nullptr);
    // The camera is not searched for by name: Get() gives what the template's link was resolved
    // to, so a null here means that the link did not reach a Camera.
    engine::Camera* camera = manager->m_mainCamera.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->gameObject()->CompareTag("MainCamera"));
    EXPECT_NE(camera->gameObject()->GetComponent<game::CameraPostEffectManager>(), nullptr);
    ASSERT_NE(camera->transform()->parent(), nullptr);
    EXPECT_NE(camera->transform()->parent()->parent(), nullptr);
    ASSERT_NE(manager->background.Get(), nullptr);
    EXPECT_NE(manager->background->gameObject()->GetComponent<engine::MeshRenderer>(), nullptr);
    ASSERT_NE(manager->mBallFlyTx.Get(), nullptr);
    EXPECT_NE(manager->mBallFlyTx->gameObject()->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_NE(manager->trackinglight.Get(), nullptr);
    // The two sounds the run plays through its dictionary.
    ASSERT_NE(manager->jumpSound, nullptr);
    ASSERT_NE(manager->fragileSound, nullptr);
    EXPECT_NE(manager->jumpSound, manager->fragileSound);
}

// The main camera holds the effects of every theme effect set, each set its own members, all
// off until a theme turns them on: a mask over the picture for film grain, scan lines with
// colour fringes for retro, the green monitor, and one colour monitor.
TEST_F(ObjectsStepTest, MainSceneCameraHoldsTheThemeEffectSets) {
    engine::GameObject* scene = Make("Prefabs/MainScene");
    ASSERT_NE(scene, nullptr);
    engine::GameObject* camera = Named(scene, "MainCamera");
    ASSERT_NE(camera, nullptr);
    auto* manager = camera->GetComponent<game::CameraPostEffectManager>();
    ASSERT_NE(manager, nullptr);
    using Set = game::CameraPostEffectManager::EffectSet;
    // Turns a set into the class names of its members, in the order the set lists them. A member
    // that is missing is reported and skipped, which also makes the list too short for the
    // comparison, while the rest are still named.
    const auto typesOf = [](const Set& set) {
        std::vector<std::string> types;
        for (const auto& effect : set) {
            EXPECT_TRUE(effect) << "a set member is missing";
            if (!effect) {
                continue;
            }
            // The first cast that fits gives the name. An effect of an unexpected class becomes
            // "other", which is in none of the expected lists, so the comparison fails and prints
            // it.
            types.push_back(dynamic_cast<game::ImageOverlay*>(effect.Get())   ? "ImageOverlay"
                            : dynamic_cast<game::ScanLines*>(effect.Get())    ? "ScanLines"
                            : dynamic_cast<game::ColorOffset*>(effect.Get())  ? "ColorOffset"
                            : dynamic_cast<game::GreenMonitor*>(effect.Get()) ? "GreenMonitor"
                            : dynamic_cast<game::ColorMonitor*>(effect.Get()) ? "ColorMonitor"
                                                                              : "other");
        }
        return types;
    };
    using Types = std::vector<std::string>;
    // High and low quality each have their own set for film grain, retro and the green monitor;
    // for the colour monitor one high-end set is listed. The order inside a set counts as well:
    // ScanLines before ColorOffset.
    const std::pair<const Set*, Types> sets[] = {
        {&manager->HighEndPostEffectFilmGrainComponents, {"ImageOverlay"}},
        {&manager->LowEndPostEffectFilmGrainComponents, {"ImageOverlay"}},
        {&manager->HighEndPostEffectRetroComponents, {"ScanLines", "ColorOffset"}},
        {&manager->LowEndPostEffectRetroComponents, {"ScanLines", "ColorOffset"}},
        {&manager->HighEndPostEffectGreenMonitorComponents, {"GreenMonitor"}},
        {&manager->LowEndPostEffectGreenMonitorComponents, {"GreenMonitor"}},
        {&manager->HighEndPostEffectColorMonitorComponents, {"ColorMonitor"}},
    };
    // Collecting pointers in a set removes repeats. The seven sets list 1 + 1 + 2 + 2 + 1 + 1 + 1
    // = 9 members, so 9 distinct pointers mean that no effect is shared, and the camera carrying
    // the same number means that none is left over outside the sets.
    std::set<const engine::ImageEffect*> members;
    for (const auto& [set, types] : sets) {
        EXPECT_EQ(typesOf(*set), types);
        for (const auto& effect : *set) {
            members.insert(effect.Get());
        }
    }
    const auto effects = camera->GetComponents<engine::ImageEffect>();
    EXPECT_EQ(members.size(), 9u);  // no effect in two sets
    EXPECT_EQ(effects.size(), members.size());
    for (const engine::ImageEffect* effect : effects) {
        EXPECT_FALSE(effect->enabled());
        if (const auto* shaded = dynamic_cast<const engine::ImageEffectBase*>(effect)) {
            ASSERT_NE(shaded->shader, nullptr);
            EXPECT_TRUE(shaded->shader->name().starts_with("Effects/"));
        }
        if (const auto* overlay = dynamic_cast<const game::ImageOverlay*>(effect)) {
            ASSERT_NE(overlay->scanline_texture, nullptr);
            EXPECT_EQ(overlay->scanline_texture->name, "ImageOverlayMask");
            EXPECT_GT(overlay->intensity, 0.0f);
            ASSERT_NE(overlay->m_material, nullptr);
            EXPECT_EQ(overlay->m_material->shader->name(), "Vashmire/ImageOverlay");
        }
    }
}

// The role page's display host shows its ball model under the group the page template names.
TEST_F(ObjectsStepTest, RolePageLinksItsDisplayHostToItsGroup) {
    engine::GameObject* page = Make("Prefab/UI/RoleFragCollectUI");
    ASSERT_NE(page, nullptr);
    auto* host = Named(page, "camera")->GetComponent<game::DisplayBallMono>();
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->mGroup.Get(), nullptr);
    // The link has to reach the ball_group of this very page, so the objects are compared and not
    // just their names.
    EXPECT_EQ(host->mGroup->gameObject(), Named(page, "ball_group"));
}

// The pages: every registered view's template or pool object, with the names its module binds;
// a few of the names on purpose keep their odd spelling, spaces and a trailing blank.
TEST_F(ObjectsStepTest, PagesCarryTheNamesTheirModulesBind) {
    struct Case {
        const char* path;
        std::vector<std::string> names;
    };
    // An empty list still checks that the template loads and instantiates. The names are compared
    // letter by letter: "sprite_heart_100 " ends in a blank and LogeSpritebcakground keeps its
    // spelling, so tidying a name here or in the lists, but not in the module that binds it, would
    // break the page.
    const Case cases[] = {
        {"Prefabs/ViewPool/m_loadingView", {"mMessage", "LoadingBarFilled"}},
        {"Prefabs/ViewPool/m_mainView", {"PauseSprite", "RecordSprite", "Shield_2", "Eyeball_lock", "redpoint"}},
        {"Prefabs/ViewPool/m_login", {"loginBackGround", "Move", "Worlds", "MoreGames", "ActivityBack"}},
        {"Prefabs/ViewPool/m_logoForMove", {"LevelLogoGrid3", "LogeSpritebcakground", "activitybutton", "DebugButton"}},
        {"Prefabs/ViewPool/m_selectLevelForDontMove", {"LeftButtonCollider", "backToStartBtn"}},
        {"Prefabs/ViewPool/m_tab",
         {"LevelListButton_redpoint", "ShoppingButtonRedPointCount", "HomeButtonIcon", "Label_Setting", "btn_play_now"}},
        {"Prefab/UI/SettingUI", {"Scroll View", "QualityObject", "MusicBgSprite", "RedeemCodeLabel", "NotCollectDataLabel"}},
        {"Prefab/UI/SelectLanguageUI", {"LanguagesObject"}},
        {"Prefab/UI/LanguageUI", {"bgSprite", "languageLabel"}},
        {"Prefabs/ViewPool/m_topView", {"Label_process", "BarsLoading", "Loading"}},
        {"Prefabs/ViewPool/m_prompt", {"finger", "label_tips"}},
        {"Prefabs/ViewPool/m_Turorial", {"btn_yes", "TutorTexture"}},
        {"Prefabs/ViewPool/m_processView", {"rotate"}},
        {"Prefabs/ViewPool/m_Dialog", {"getfreeleabel", "All_close"}},
        {"Prefabs/ViewPool/m_dialogYes", {"getfreeleabel", "yesButton", "yesLabel", "bg"}},
        {"Prefab/UI/Shopping_UI", {"my_super_heart_num", "Label_fuhuo_explain", "PreparLblfuhuo24", "btn_3_key"}},
        {"Prefabs/ViewPool/m_UnlockView", {"label_counting_b", "icon_video_bg"}},
        {"Prefabs/ViewPool/m_Dialog_RedeemViewModule", {"Input", "RedeemButton_bg"}},
        {"Prefab/UI/RewardLevelGuideUI", {"Button_guide", "bgTexture"}},
        {"Prefab/UI/DialogResume", {"ResumeProgressLabel", "All_close"}},
        {"Prefab/UI/ShareUI", {"CrownFront3", "currentscore"}},
        {"Prefabs/ViewPool/m_LevelListViewModule", {"Scroll View", "LevelListGroup", "item_4"}},
        {"Prefab/UI/DownLoadUI", {"Warrning_icon", "pauseWaitLabel", "RetryCancelButton", "label"}},
        {"Prefab/UI/DialogAllScreenTips", {"Label_Tips", "Label_ok"}},
        {"Prefab/UI/ResultWelfare", {"sprite_light", "Time", "x"}},
        {"Prefab/UI/StartWelfareUI", {}},
        {"Prefab/UI/LocalLumbrelUI", {"btn_go", "label_new_level"}},
        {"Prefab/UI/PresentGiftUI", {"label_num_medium", "sprite_high_light", "sprite_snow_gauge_front"}},
        {"Prefab/UI/ReceiveCollectionRewardUI", {"highrewardwithball"}},
        {"Prefab/UI/FirstCollectFragUI", {"KnowButton", "ButtonNameLabel"}},
        {"Prefabs/ViewPool/m_ResultNormalViewModule", {"SuperiseBox", "sprite_crown_shade_3", "label_lianshua_num", "sprite_menu"}},
        {"Prefab/UI/ResultRecommendItem", {"btn_item", "sprite_progress_front_level"}},
        {"Prefab/UI/ResultRecommendNativeAd", {"btn_native_ad", "label_native_explain"}},
        {"Prefab/UI/ResultBackground", {}},
        {"Prefab/UI/ResultDoubleRewardUI", {"sprite_fly_key", "sprite_title_shield", "label_remain_balls", "sprite_frag"}},
        {"Prefabs/ViewPool/m_ResultCountDownViewModule", {"btn_charge", "clock"}},
        {"Prefab/UI/ResultLevelUI", {}},
        {"Prefab/UI/FragPopupUI", {"sprite_btn"}},
        {"Prefab/UI/SpringSaleUI", {"label_previous_price"}},
        {"Prefab/UI/RoleFragCollectUI", {"camera", "role_scroll", "sprite_progress_front"}},
        {"Prefab/UI/Main3DScrollItem", {"lock", "free", "equip", "unequip"}},
        {"Prefab/UI/RedeemPresentUI", {}},
        {"Prefab/UI/ToastUI", {"label_content", "sprite_label_bg"}},
        {"Prefab/UI/ArchivingPopUI", {"icon_normal", "label_sub"}},
        {"Prefab/UI/RecommendLevelUI", {"close_pic", "texture_level"}},
        {"Prefab/UI/LevelRewardUI", {"sprite_heart_100 ", "label_role_frag_num_100", "label_explain_50"}},
        {"Prefab/UI/ArchivePointResurrectionUI", {"unlimitedbuyoffdes", "price_3", "buyoff_heart_explain"}},
        {"Prefab/UI/InSituResurrectionUI", {"Effect_fuhuo_xin", "privalege"}},
        {"Prefab/UI/PurchaseSuperHeartUI", {"explain_3", "sale_tag_1"}},
        {"Prefab/UI/PurchaseInfiniteBallUI", {"btn_charge"}},
        {"Prefab/UI/LevelInformationFlowUI", {"Panel", "corvane", "yellow_2", "label_play_text"}},
        {"Prefab/UI/TicketsUseUpUI", {"with_video"}},
        {"Prefab/UI/ReceiveUnlockLevelFragUI", {}},
        {"Prefab/UI/ClimbingTowerUI", {"mask_6", "texture_level_1", "percent_50_6", "all_bg"}},
        {"Prefab/UI/FillHealthUI", {"btn_fill"}},
        {"Prefab/UI/ClimbTowerRetainUI", {"think_again"}},
        {"Prefab/UI/CorvaneSaleUI", {"alone_remix"}},
        {"Prefab/UI/PlayPackageUI", {"btn_quit", "label_no_ad"}},
        {"Prefab/UI/ExperienceRuleUI", {"btn_know"}},
        {"Prefab/UI/AccumulateUnlockUI", {"label_explain_1"}},
        {"Prefab/UI/BuyDiamondTipUI", {"dialabVideo24", "PreparLbl24"}},
        {"Prefab/UI/BuyDiamondSuccessUI", {"dia1lab"}},
        {"Prefab/UI/LevelSetUI", {"anchor_top", "label_lock_explain2", "btn_GetRole"}},
        {"Prefab/UI/LevelSetItem", {"star6", "crown3", "label_unlock_level"}},
        {"Prefab/UI/GetRoleDialogUI", {"btn_confirm2", "skill"}},
        {"Prefab/UI/worldNode2", {}},
        {"base/popup/GDPRPopUp", {}},
        {"base/popup/PrivacyPopUp", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::GameObject* page = Make(c.path);
        ASSERT_NE(page, nullptr);
        for (const std::string& name : c.names) {
            EXPECT_NE(Named(page, name), nullptr) << "\"" << name << "\"";
        }
    }
}

// The generated pages carry what their modules fetch, the tip flag reaches the page panel, and
// the UI root has its orthographic UI camera as its first child.
TEST_F(ObjectsStepTest, PagesCarryTheToolkitsComponentsAndTheUIRootItsCamera) {
    engine::GameObject* dialog = Make("Prefabs/ViewPool/m_Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->GetComponent<game::XTSPanel>(), nullptr);
    EXPECT_NE(Named(dialog, "getfreeleabel")->GetComponent<engine::UILabel>(), nullptr);
    for (const char* button : {"yesButton", "noButton", "All_close"}) {
        engine::GameObject* go = Named(dialog, button);
        EXPECT_NE(go->GetComponent<engine::UIButton>(), nullptr) << button;
        ASSERT_NE(go->GetComponent<engine::UIWidget>(), nullptr) << button;
        // With this flag the collider follows the widget's size, so the area that takes a touch
        // stays as large as the picture shown.
        EXPECT_TRUE(go->GetComponent<engine::UIWidget>()->autoResizeBoxCollider) << button;
        EXPECT_NE(go->GetComponent<engine::BoxCollider>(), nullptr) << button;
    }
    EXPECT_NE(Named(dialog, "bg")->GetComponent<engine::UISprite>(), nullptr);
    engine::GameObject* toast = Make("Prefab/UI/ToastUI");
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->GetComponent<game::XTSPanel>(), nullptr);
    // m_isTip is set by a tip part in the root's row, so this follows the flag from the list
    // through the JSON to the component.
    EXPECT_TRUE(toast->GetComponent<game::XTSPanel>()->m_isTip);
    EXPECT_NE(Named(toast, "sprite_label_bg")->GetComponent<engine::TweenAlpha>(), nullptr);
    EXPECT_NE(Named(Make("Prefabs/ViewPool/m_processView"), "rotate")->GetComponent<engine::TweenRotation>(), nullptr);
    EXPECT_NE(Named(Make("Prefabs/ViewPool/m_prompt"), "finger")->GetComponent<engine::TweenPosition>(), nullptr);
    engine::GameObject* settings = Make("Prefab/UI/SettingUI");
    EXPECT_NE(Named(settings, "Scroll View")->GetComponent<engine::UIScrollView>(), nullptr);
    EXPECT_EQ(Named(settings, "MusicIconSprite")->GetComponent<engine::UISprite>()->spriteName, "shezhi01");
    EXPECT_NE(Named(settings, "MusicIconSprite")->GetComponent<engine::UISprite>()->GetAtlasSprite(), nullptr);
    EXPECT_EQ(Make("Prefab/UI/LevelListItem")->GetComponent<game::XTSPanel>(), nullptr);  // an item, no page
    engine::GameObject* hud = Make("Prefabs/ViewPool/m_mainView");  // over the run: a plain panel
    EXPECT_EQ(hud->GetComponent<game::XTSPanel>(), nullptr);
    EXPECT_NE(hud->GetComponent<engine::UIPanel>(), nullptr);

    engine::GameObject* root = Make("Prefabs/UIRoot");
    ASSERT_NE(root, nullptr);
    // Instantiate adds (Clone) to the template's name, so code that looks the root up by name has
    // to use the whole of it.
    EXPECT_EQ(root->name, "UI Root(Clone)");
    EXPECT_NE(root->GetComponent<engine::UIRoot>(), nullptr);
    ASSERT_GE(root->transform()->childCount(), 1);
    // The child is taken by index and not by name because the camera's place as first child is
    // part of what is checked.
    engine::GameObject* eye = root->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(eye->name, "Camera");
    ASSERT_NE(eye->GetComponent<engine::UICamera>(), nullptr);
    auto* camera = eye->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.0f);
    // The planes lie on both sides of the camera, from 10 behind to 10 in front, so interface
    // objects at the camera's own depth are inside the view.
    EXPECT_FLOAT_EQ(camera->nearClipPlane, -10.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 10.0f);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_FLOAT_EQ(camera->depth, 1.0f);
}

// A malformed child-list row stops the step with the file, the line and the reason.
TEST(ObjectChildList, RefusesMalformedRowsWithFileLineAndReason) {
    struct Case {
        const char* rows;
        int32_t line;
        const char* reason;
    };
    const Case cases[] = {
        {"P, , a,\nP, b, c,\n", 3, "parent \"b\" is not in P above this row"},
        {"P, , a,\nP, , a, audio=@play\n", 3, "\"a\" is already in P (line 2)"},
        {"P, , a, mesh\n", 2, "part \"mesh\": a mesh names its material (mesh=<material>)"},
        {"P, , a, audio\n", 2, "part \"audio\": a sound names its clip (audio=<clip>, or audio=@play where the game gives it)"},
        {"P, , a, glow\n", 2, "unknown part \"glow\""},
        {"P, , a, pos=1:x:0\n", 2, "part \"pos=1:x:0\": \"x\" is no number"},
        {"P, , a, pos=1:2\n", 2, "part \"pos=1:2\" needs 3 numbers joined by ':'"},
        {"P, , a, clips=Run:0\n", 2, "part \"clips=Run:0\": clip \"Run\" needs a length above 0"},
        {"P, , a, clips=Run:1:Bounce\n", 2, "part \"clips=Run:1:Bounce\": wrap mode \"Bounce\" is neither Loop nor Once"},
        {"P, , a, clips=Run:1|Run:2\n", 2, "part \"clips=Run:1|Run:2\": clip \"Run\" twice"},
        {"P, , a, link=GameManager\n", 2, "part \"link=GameManager\": a link is link=<Type>.<field>:<object name>"},
        {"P, , a/b,\n", 2, "object name \"a/b\" holds a '/'"},
        {", , a,\n", 2, "no template path"},
        {"P, x, (root), audio=@play\n", 2, "the root has no parent"},
        {"P, , a, tw\n", 2, "part \"tw\": a tween names its kind: twA, twP, twS, twR or twW"},
        {"P, , a, twS twS\n", 2, "part \"twS\": the object has a TweenScale already"},
        {"P, , a, S twP:loop\n", 2, "part \"twP:loop\": a tween's setting is play or <name>=<value>, not \"loop\""},
        {"P, , a, S twP:speed=2\n", 2, "part \"twP:speed=2\": unknown tween setting \"speed=2\""},
        {"P, , a, S twP:style=Bounce\n", 2, "part \"twP:style=Bounce\": unknown tween setting \"style=Bounce\""},
        {"P, , a, S twP:from=1:2\n", 2, "part \"twP:from=1:2\" needs 3 numbers joined by ':'"},
        {"P, , a, S twA:duration=-1\n", 2, "part \"twA:duration=-1\": duration below 0"},
        {"P, , a, pt:all\n", 2, "part \"pt:all\": a player takes group=n, children and reset, not \"all\""},
        {"P, , a, twA\n", 2, "an alpha tween needs a widget or a panel on the object"},
        {"P, , a, twW\n", 2, "a width tween needs a widget on the object"},
        {"P, , a, L S\n", 2, "part \"S\": the object has a widget already (UILabel)"},
        {"P, , a, S=\n", 2, "part \"S=\": no sprite name"},
        {"P, , a, B B\n", 2, "part \"B\" twice"},
        {"P, , a, scroll=Diagonal\n", 2, "part \"scroll=Diagonal\": a scroll view moves Horizontal, Vertical or Unrestricted"},
        {"P, , a, grid=Round\n", 2, "part \"grid=Round\": a grid is laid out Horizontal or Vertical"},
        {"P, , a, tip\n", 2, "part \"tip\" is for the page root"},
        {"P, , (root), tip\n", 2, "part \"tip\": the root has no page panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const auto file = DataFile::Parse(std::string("template, parent, name, parts\n") + c.rows, "list.csv");
        try {
            // The callback makes the root node for a template path. This one has no page panel,
            // which is why tip on (root) is refused in the last case; the test of the page
            // components turns the panel on.
            ChildList::Read(*file, [](const std::string& path) {
                Node root;
                root.name = path;
                return root;
            });
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "list.csv");
            EXPECT_EQ(error.line(), c.line);
            // The whole reason is compared, so a change to the wording in the reader has to be
            // made here as well.
            EXPECT_EQ(error.reason(), c.reason);
        }
    }
}

// A page's rows made whole: a bare sprite gets a plain picture of its own (once), a plain material
// is collected to be made; a renderer or a sound source that would draw or play nothing is refused.
TEST(ObjectPageContent, BareSpritesGetAPictureAndOtherMaterialsAreRefused) {
    // Each text is one page named P. The first mixes a bare sprite, a named one and a material
    // under UI/Materials/; the second uses a shared material from outside that folder, and passes;
    // the third names one that is neither.
    const struct {
        const char* rows;
        const char* reason;  // "" when accepted
    } cases[] = {
        {"P, , a, S\nP, , b, S=ball_1\nP, , c, mesh=UI/Materials/Card audio=Base/Sound/BallCrown\n", ""},
        {"P, , c, mesh=Base/World/Materials/NextWorldReveal\n", ""},
        {"P, , c, mesh=Cards/Card\n", "\"Cards/Card\" is neither a shared material nor one of UI/Materials/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        const auto file = DataFile::Parse(std::string("template, parent, name, parts\n") + c.rows, "pages.csv");
        auto templates = ChildList::Read(*file, [](const std::string& path) {
            Node root;
            root.name = path;
            return root;
        });
        PageContent content{{}, {"ball_1"}, {}};
        try {
            // Read gives pairs of template path and root node; this text has one template, so the
            // first pair is the page. CompletePage changes the node in place and adds to content
            // what still has to be made.
            CompletePage(templates.at(0).second, "P", "pages.csv", content);
            // Reaching this line means the page was accepted, which is right for an empty reason;
            // a case that should have been refused fails here and shows the reason that was
            // expected.
            EXPECT_STREQ(c.reason, "");
        } catch (const ContentError& error) {
            EXPECT_EQ(error.line(), 2);
            EXPECT_EQ(error.reason(), c.reason);
            // The node and the content may be half done after a refusal, so the checks below are
            // skipped.
            continue;
        }
        // Just the first case has an object a. Its picture is named after the template and the
        // object, P and a giving P_a, while b keeps ball_1. P_a is listed once as a picture to
        // make and ball_1 is not, since it is known already.
        if (templates.at(0).second.Child("a") != nullptr) {
            EXPECT_EQ(templates.at(0).second.Child("a")->ui.sprite, "P_a");
            EXPECT_EQ(templates.at(0).second.Child("b")->ui.sprite, "ball_1");
            EXPECT_EQ(content.plainSprites, std::vector<std::string>{"P_a"});
            EXPECT_EQ(content.materials, std::set<std::string>{"UI/Materials/Card"});
        }
    }
}

// What a page's rows give its objects of the toolkit, in the order they act, and the refusals of
// the page root's parts and of what only the whole tree can tell (the atlas, a scroll view above).
TEST(ObjectChildList, PageRowsGiveTheToolkitsComponents) {
    using Json = nlohmann::ordered_json;
    // Makes roots with the page panel on, in contrast to the plain roots of the tests above.
    const auto page = [](const std::string& path) {
        Node root;
        root.name = path;
        root.pagePanel.on = true;
        return root;
    };
    const std::set<std::string> atlas{"ball_1"};
    const auto build = [&](const std::string& rows) {
        const auto file = DataFile::Parse("template, parent, name, parts\n" + rows, "pages.csv");
        return ToTemplateJson(ChildList::Read(*file, page)[0].second, "pages.csv", &atlas);
    };
    // The names of a node's components in the order they are written. A node without components
    // may lack the key altogether, so the default is an empty array.
    const auto types = [](const Json& node) {
        std::vector<std::string> names;
        for (const Json& component : node.value("components", Json::array())) {
            names.push_back(component["type"].get<std::string>());
        }
        return names;
    };
    // Children keep the order of their rows under the parent. list, area, caption, picture,
    // backdrop and moving are children 0 to 5 of the root, and row and cells are children 0 and 1
    // of list, since their rows name it as parent. The checks below go by these numbers, so a new
    // row belongs at the end or moves them.
    const Json json = build(
        "P, , (root), click=PCO_None:PCO_CloseView\n"
        "P, , list, scroll=Vertical\n"
        "P, list, row, S=ball_1 B drag twS twA:play\n"
        "P, list, cells, grid=Vertical center\n"
        "P, , area, B\n"
        "P, , caption, L twP\n"
        "P, , picture, T\n"
        "P, , backdrop, S area size=300:200\n"
        "P, , moving, S twP:from=0:-40:0;to=0:0:0;duration=0.5;delay=0.1;style=PingPong;method=EaseOut;group=2 "
        "twA:play;from=0;to=1 pt:group=2;children;reset\n");
    using V = std::vector<std::string>;
    EXPECT_EQ(types(json), V{"XTSPanel"});
    EXPECT_EQ(json["components"][0]["fields"],
              (Json{{"m_insidePanelClickedOperation", "PCO_None"}, {"m_outOfPanelClickedOperation", "PCO_CloseView"}}));
    const Json& list = json["children"][0];
    EXPECT_EQ(types(list), (V{"UIPanel", "UIScrollView"}));
    EXPECT_EQ(list["components"][0]["fields"]["clipping"], "SoftClip");
    EXPECT_EQ(list["components"][1]["fields"]["movement"], "Vertical");
    const Json& row = list["children"][0];
    // S makes the sprite, B the collider and the button, drag the forwarding to the scroll view of
    // list, and the two tweens follow in the order written.
    EXPECT_EQ(types(row), (V{"UISprite", "BoxCollider", "UIButton", "UIDragScrollView", "TweenScale", "TweenAlpha"}));
    // autoResizeBoxCollider comes with the B in the row, not with the sprite: the bar further down
    // has a sprite and no B, and its fields lack the flag.
    EXPECT_EQ(row["components"][0]["fields"], (Json{{"spriteName", "ball_1"}, {"autoResizeBoxCollider", true}}));
    EXPECT_EQ(row["components"][4]["fields"], (Json{{"enabled", false}}));  // idle until the page plays it
    EXPECT_FALSE(row["components"][5].contains("fields"));                  // plays once enabled
    EXPECT_EQ(types(list["children"][1]), (V{"UIGrid", "UICenterOnChild"}));
    // A button on an object without a sprite, label or texture gets a bare UIWidget to go with the
    // collider.
    EXPECT_EQ(types(json["children"][1]), (V{"UIWidget", "BoxCollider", "UIButton"}));
    EXPECT_EQ(types(json["children"][2]), (V{"UILabel", "TweenPosition"}));
    EXPECT_EQ(types(json["children"][3]), V{"UITexture"});
    EXPECT_EQ(types(json["children"][4]), (V{"UISprite", "BoxCollider"}));
    EXPECT_EQ(json["children"][4]["components"][0]["fields"],
              (Json{{"width", 300}, {"height", 200}, {"autoResizeBoxCollider", true}}));
    const Json& moving = json["children"][5];
    EXPECT_EQ(types(moving), (V{"UISprite", "TweenPosition", "TweenAlpha", "UIPlayTween"}));
    // The settings of a tween are separated by semicolons and become the component's fields, under
    // another name where needed: group=2 turns into tweenGroup. Without play, enabled is written
    // as false; the alpha tween beside it has play and so leaves enabled out.
    EXPECT_EQ(moving["components"][1]["fields"],
              (Json{{"enabled", false}, {"from", {0.0f, -40.0f, 0.0f}}, {"to", {0.0f, 0.0f, 0.0f}}, {"duration", 0.5f},
                    {"delay", 0.1f}, {"style", "PingPong"}, {"method", "EaseOut"}, {"tweenGroup", 2}}));
    EXPECT_EQ(moving["components"][2]["fields"], (Json{{"from", 0.0f}, {"to", 1.0f}}));
    // group, children and reset of the pt part become the three fields of the player; group 2 is
    // the group of the position tween above, while the alpha tween has no group set.
    EXPECT_EQ(moving["components"][3]["fields"],
              (Json{{"tweenGroup", 2}, {"includeChildren", true}, {"resetOnPlay", true}}));
    EXPECT_EQ(build("P, , (root), tip\n")["components"][0]["fields"], (Json{{"m_isTip", true}}));
    // item takes the page panel off the root, and with nothing else in the row no components are
    // left; overlay puts a plain UIPanel there instead.
    EXPECT_FALSE(build("P, , (root), item\n").contains("components"));
    EXPECT_EQ(types(build("P, , (root), overlay\n")), V{"UIPanel"});
    // Depths put one panel above another; a list shows the part its clip region gives.
    EXPECT_EQ(build("P, , (root), depth=2\n")["components"][0]["fields"], (Json{{"depth", 2}}));
    EXPECT_EQ(build("P, , (root), overlay depth=-1\n")["components"][0]["fields"], (Json{{"depth", -1}}));
    // clip gives the width and the height. The first two numbers of the region, its centre, stay
    // 0, so 720:600 becomes 0, 0, 720, 600.
    EXPECT_EQ(build("P, , list, scroll=Horizontal clip=720:600 depth=3\n")["children"][0]["components"][0]["fields"],
              (Json{{"clipping", "SoftClip"}, {"baseClipRegion", {0.0f, 0.0f, 720.0f, 600.0f}}, {"depth", 3}}));
    // An item is laid under its page's scroll view, so its objects may forward drags to it.
    const Json item = build("P, , (root), item B drag\nP, , button, S B drag\n");
    EXPECT_EQ(types(item), (V{"UIWidget", "BoxCollider", "UIButton", "UIDragScrollView"}));
    EXPECT_EQ(types(item["children"][0]), (V{"UISprite", "BoxCollider", "UIButton", "UIDragScrollView"}));
    // A texture the page does not give names the picture it shows; a bare one waits for its page.
    EXPECT_EQ(build("P, , picture, T=Base/Texture/UI/Picture\n")["children"][0]["components"][0]["fields"],
              (Json{{"texture", "Base/Texture/UI/Picture"}}));
    EXPECT_FALSE(json["children"][3]["components"][0].contains("fields"));
    // A bar the page fills as it goes starts as the row fills it.
    EXPECT_EQ(build("P, , bar, fill=0 S=ball_1\n")["children"][0]["components"][0]["fields"],
              (Json{{"spriteName", "ball_1"}, {"fillAmount", 0.0f}}));
    // Texts take a line each; the ones of a parent that no row places stand one under the other,
    // apart from the placed one and from another parent's.
    const Json texts = build(
        "P, , box, S\n"
        "P, , first, L\n"
        "P, , placed, L pos=0:300:0 size=100:30\n"
        "P, , second, L\n"
        "P, box, inner, L\n");
    // A node that stays at its parent's middle has no position written, which comes back as a null
    // Json.
    const auto place = [&](size_t child) { return texts["children"][child].value("position", Json()); };
    EXPECT_EQ(place(1), Json());  // the first stays at its parent's middle
    EXPECT_EQ(place(2), (Json{0.0f, 300.0f, 0.0f}));
    // Labels are 40 high unless sized and stand 48 apart, so second goes to -48. placed has a
    // position of its own and does not count, or second would come lower; inner is under box and
    // starts a column of its own there, without a position.
    EXPECT_EQ(place(3), (Json{0.0f, -48.0f, 0.0f}));
    EXPECT_EQ(texts["children"][0]["children"][0].value("position", Json()), Json());
    // A label without a size gets 240 by 40, and size=100:30 replaces both.
    EXPECT_EQ(texts["children"][1]["components"][0]["fields"], (Json{{"width", 240}, {"height", 40}}));
    EXPECT_EQ(texts["children"][2]["components"][0]["fields"], (Json{{"width", 100}, {"height", 30}}));

    struct Case {
        const char* rows;
        int32_t line;
        const char* reason;
    };
    // Some of these faults show in the row alone, such as a malformed number; others need the
    // finished tree, such as a drag without a scroll view above it or a sprite missing from the
    // atlas. Both kinds must report the line of the row, so a node has to keep its line number
    // after reading.
    const Case cases[] = {
        {"P, , a, S=nothing\n", 2, "sprite \"nothing\" is not in the atlas"},
        {"P, , a, T=\n", 2, "part \"T=\": no texture path"},
        {"P, , a, S B drag\n", 2, "\"a\" forwards drags, but no scroll view is above it"},
        {"P, , a, grid center\n", 2, "\"a\" centres a child, but no scroll view is above it"},
        {"P, , (root), click=PCO_Close:PCO_None\n", 2,
         "part \"click=PCO_Close:PCO_None\": click=<inside>:<outside>, each PCO_None, PCO_PassTouchEvent, "
         "PCO_CloseView or PCO_CloseViewAndPassTouchEvent"},
        {"P, , (root), click=PCO_None\n", 2,
         "part \"click=PCO_None\": click=<inside>:<outside>, each PCO_None, PCO_PassTouchEvent, "
         "PCO_CloseView or PCO_CloseViewAndPassTouchEvent"},
        {"P, , a, click=PCO_None:PCO_None\n", 2, "part \"click=PCO_None:PCO_None\" is for the page root"},
        {"P, , (root), item tip\n", 2, "part \"tip\": the root has no page panel"},
        {"P, , (root), scroll=Vertical\n", 2, "the page root stands on its page panel already"},
        {"P, , a, S depth=1\n", 2, "a depth needs a panel on the object"},
        {"P, , (root), item depth=1\n", 2, "a depth needs a panel on the object"},
        {"P, , a, panel depth=1.5\n", 2, "part \"depth=1.5\": a depth is a whole number"},
        {"P, , a, clip=300:200\n", 2, "a clip region needs a scroll view on the object"},
        {"P, , a, scroll=Vertical clip=300:0\n", 2, "part \"clip=300:0\": a clip region needs a width and a height above 0"},
        {"P, , a, scroll=Vertical clip=300\n", 2, "part \"clip=300\" needs 2 numbers joined by ':'"},
        {"P, , a, area\n", 2, "an area needs a widget on the object"},
        {"P, , a, S B area\n", 2, "a button takes touches already"},
        {"P, , a, size=300:200\n", 2, "a size needs a widget on the object"},
        {"P, , a, L fill=0\n", 2, "a fill needs a sprite or a texture on the object"},
        {"P, , a, S fill=1.5\n", 2, "part \"fill=1.5\": a fill is 0 to 1"},
        {"P, , a, S size=300:-1\n", 2, "part \"size=300:-1\": a size needs a width and a height above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        try {
            build(c.rows);
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "pages.csv");
            EXPECT_EQ(error.line(), c.line);
            EXPECT_EQ(error.reason(), c.reason);
        }
    }
}

// The ball geometries each get their copy of a "*geo" row, and a name may repeat only so.
TEST(ObjectChildList, ExpandsGeometryRowsIntoEachCopy) {
    const auto file = DataFile::Parse(
        "template, parent, name, parts\nB, *geo, Scenode,\nB, *geo/Scenode, HuDunBall, audio=@play\nB, , Trail,\n", "balls.csv");
    // The root callback gives the template its two geometries, and the map says that *geo stands
    // for both. The first row puts Scenode under G1 and G2; the second goes through *geo/Scenode
    // and puts HuDunBall under each Scenode; Trail has no parent and goes to the root once.
    const auto templates = ChildList::Read(
        *file,
        [](const std::string& path) {
            Node root;
            root.name = path;
            for (const char* g : {"G1", "G2"}) {
                Node geometry;
                geometry.name = g;
                root.children.push_back(geometry);
            }
            return root;
        },
        {{"*geo", {"G1", "G2"}}});
    ASSERT_EQ(templates.size(), 1u);
    const std::vector<std::string> names = Names(templates[0].second);
    // The names come from the root down, a node before its children, so each geometry is followed
    // by its own Scenode and HuDunBall. Trail comes last because it was added after the geometries
    // that the callback made.
    EXPECT_EQ(names, (std::vector<std::string>{"B", "G1", "Scenode", "HuDunBall", "G2", "Scenode", "HuDunBall", "Trail"}));
}

// The ball models follow the ball sheet: a child list for a ball the sheet lacks, or a sheet
// without model paths, stops the step where the fault is; so does a sound or a renderer that
// names a clip or a material that is not there.
TEST(ObjectBallSheet, RefusesBallsTheSheetLacksASheetWithoutModelPathsAndMissingReferences) {
    const fs::path data = fs::temp_directory_path() / ("objects-sheet-" + std::to_string(::getpid()));
    fs::create_directories(data / "tables");
    fs::create_directories(data / "content/objects");
    // The stream closes at the end of the statement, so the text is written out when the step
    // opens the file. It replaces what an earlier case wrote.
    auto write = [&](const std::string& file, const std::string& text) { std::ofstream(data / file) << text; };
    // These lists hold a header and no rows, so they add nothing that could be refused.
    for (const char* list : {"objects.csv", "pages.csv", "scene.csv"}) {
        write(std::string("content/objects/") + list, "template, parent, name, parts\n");
    }
    fs::create_directories(data / "content/media");
    write("content/media/clips.csv", "path,seconds\nBase/Sound/Ding,1\n");
    write("content/media/sprites.csv", "name,first,last\n");
    write("content/objects/balls.csv", "template, parent, name, parts\nDefaultBall, , ball_frag,\nMoonBall, , glow,\n");
    // The good sheet: tabs between the columns and a name:type header. The cases about objects.csv
    // use it so that the ball check passes and the fault in the objects is the one reported.
    const std::string sheet = "id:int\tname:text\tmodelPath:text\n1\tDefaultBall\tBase/Ball/DefaultBall\n2\tMoonBall\tBase/Ball/MoonBall\n";
    struct Case {
        std::string sheet;
        std::string file;
        int32_t line;
        std::string reason;
        // The objects list has no rows unless a case gives some, so the cases about the sheet
        // leave it out.
        std::string objects = "template, parent, name, parts\n";
    };
    // The error names the file where the fault is, which need not be the sheet: a ball that is
    // listed but not in the sheet is reported at its row in balls.csv. In the cases with two
    // object rows, the first row names something known, Ding or General, and the second does not,
    // so the line must be 3. The last two add a component by name and leave out the clip or the
    // material.
    const Case cases[] = {
        {"# balls\nid:int\tname:text\tmodelPath:text\n1\tDefaultBall\tBase/Ball/DefaultBall\n", "balls.csv", 3,
         "ball \"MoonBall\" has no row in tables/Balls_ballsTable.txt"},
        {"id:int\tname:text\n1\tDefaultBall\n", "Balls_ballsTable.txt", 1, "the header lacks id, name or modelPath"},
        {"id:int\tname:text\tmodelPath:text\nx\tDefaultBall\tBase/Ball/DefaultBall\n", "Balls_ballsTable.txt", 2,
         "the id is no number"},
        {sheet, "objects.csv", 3, "clip \"Base/Sound/Dong\" is not one of the clips",
         "template, parent, name, parts\nW, , a, audio=Base/Sound/Ding\nW, , b, audio=Base/Sound/Dong\n"},
        {sheet, "objects.csv", 3, "material \"Base/World/Materials/Chalk\" is not there",
         "template, parent, name, parts\nW, , a, mesh=Base/World/Materials/General\nW, , b, mesh=Base/World/Materials/Chalk\n"},
        {sheet, "objects.csv", 2, "\"a\": a sound source names no clip", "template, parent, name, parts\nW, , a, +AudioSource:volume=1\n"},
        {sheet, "objects.csv", 2, "\"a\": a MeshRenderer names no material", "template, parent, name, parts\nW, , a, +MeshRenderer\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        write("tables/Balls_ballsTable.txt", c.sheet);
        write("content/objects/objects.csv", c.objects);
        Context context(data, data / "out");
        try {
            WriteObjects(context);
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(fs::path(error.file()).filename().string(), c.file);
            EXPECT_EQ(error.line(), c.line);
            EXPECT_EQ(error.reason(), c.reason);
        }
    }
    fs::remove_all(data);
}

// A link to an object the template does not have is refused where it is written.
TEST(ObjectChildList, RefusesALinkToAnUnknownObject) {
    const auto file = DataFile::Parse("template, parent, name, parts\nS, , GameManager, link=GameManager.m_mainCamera:Cam\n", "scene.csv");
    // Reading is outside the try: it accepts the row, and the link is checked when the tree is
    // written out, where all the names are known.
    const auto templates = ChildList::Read(*file, [](const std::string& path) {
        Node root;
        root.name = path;
        return root;
    });
    try {
        ToTemplateJson(templates[0].second, "scene.csv");
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.line(), 2);
        EXPECT_EQ(error.reason(), "link target \"Cam\" is not in the template");
    }
}

// The tweens the pages play move over simulated frames from their start to their end (or, for
// a loop, keep moving); a group's player finishes once its tweens have ended.
TEST_F(ObjectsStepTest, TheGeneratedTweensMoveOverFrames) {
    engine::UIToolkit::SetRunning(true);
    // One tween to watch. kind chooses both the component and the number that is read from it; a
    // kind that is not alpha, position or rotation is taken as scale.
    struct Moving {
        const char* page;
        const char* object;
        const char* kind;  // "alpha", "position", "rotation" or "scale"
    };
    // An object may be listed several times with different kinds, as m_musicalNote is for position
    // and alpha, since each row plays one tween on a newly made page. A tween belongs here if its
    // delay is well below three eighths of its duration, or the part-way check would find it still
    // waiting.
    const std::vector<Moving> table = {
        {"Prefabs/ViewPool/m_prompt", "finger", "position"},
        {"Prefabs/ViewPool/m_processView", "rotate", "rotation"},
        {"Prefab/UI/ToastUI", "sprite_label_bg", "alpha"},
        {"Prefab/UI/worldNode2", "m_musicRecommendBtn", "rotation"},
        {"Prefab/UI/worldNode2", "m_musicNotRecommendBtn", "rotation"},
        {"Prefab/UI/worldNode2", "m_musicalNote", "position"},
        {"Prefab/UI/worldNode2", "m_musicalNote", "alpha"},
        {"Prefab/UI/worldNode2", "m_musicalNoteNotRecommend", "position"},
        {"Prefabs/ViewPool/m_ResultNormalViewModule", "sprite_crown_front_1", "scale"},
        {"Prefab/UI/ArchivingPopUI", "label_add", "alpha"},
        {"Prefab/UI/LevelRewardUI", "light", "scale"},
        {"Prefab/UI/LevelRewardUI", "climb_tower_reward", "scale"},
        {"Prefabs/ViewPool/m_login", "ActivityLogoTexture", "position"},
        {"Prefabs/ViewPool/m_login", "ActivityPlayBtn", "alpha"},
        {"Prefabs/ViewPool/m_login", "ActivityPlayBtn", "scale"},
        {"Prefab/UI/ResultRecommendItem", "pt_sprite_add", "scale"},
        {"Prefab/UI/ResultRecommendItem", "label_add", "position"},
        {"Prefab/UI/ResultRecommendItem", "label_add", "alpha"},
    };
    for (const Moving& row : table) {
        SCOPED_TRACE(std::string(row.page) + " " + row.object + " " + row.kind);
        engine::GameObject* go = Named(Make(row.page), row.object);
        ASSERT_NE(go, nullptr);
        // An inactive parent makes its children inactive too, so the object and each parent up to
        // the page's root are switched on.
        for (engine::Transform* shown = go->transform(); shown != nullptr; shown = shown->parent()) {
            shown->gameObject()->SetActive(true);  // as its page shows it before playing
        }
        engine::UITweener* tween = nullptr;
        // The moving quantity as one number, so the checks below are the same for all kinds.
        // Position adds x and y, which shows a move along either axis; rotation takes the angle
        // about z, and scale takes x.
        std::function<float()> value;
        const std::string kind = row.kind;
        if (kind == "alpha") {
            auto* alpha = go->GetComponent<engine::TweenAlpha>();
            tween = alpha;
            value = [alpha] { return alpha->value(); };
        } else if (kind == "position") {
            tween = go->GetComponent<engine::TweenPosition>();
            value = [go] { return go->transform()->localPosition().x + go->transform()->localPosition().y; };
        } else if (kind == "rotation") {
            tween = go->GetComponent<engine::TweenRotation>();
            value = [go] { return go->transform()->localEulerAngles().z; };
        } else {
            tween = go->GetComponent<engine::TweenScale>();
            value = [go] { return go->transform()->localScale().x; };
        }
        ASSERT_NE(tween, nullptr);
        EXPECT_GT(tween->duration, 0.0f);
        // The order matters: the reset puts the object at the start of the tween, and start is
        // read after PlayForward and before the first frame, so it is the value at time 0.
        tween->ResetToBeginning();
        tween->PlayForward();
        const float start = value();
        // Eight steps make one run. Three of them bring a tween of 0.8 seconds to 0.3 seconds, a
        // point within the first run where even a looping tween has not come back to its start.
        const float step = tween->duration / 8.0f;
        for (int i = 0; i < 3; ++i) {
            engine::Engine::Step(step);
        }
        const float partWay = value();
        EXPECT_GT(std::abs(partWay - start), 1e-3f) << "it does not move";
        // These steps come on top of the three above and last for the delay and the duration, so a
        // tween that plays once is past its end by about three steps.
        for (float t = 0.0f; t < tween->delay + tween->duration; t += step) {
            engine::Engine::Step(step);
        }
        if (tween->style == engine::UITweener::Style::Once) {
            // A tween that plays once switches itself off at its end; a looping one stays on, and
            // its value may be anywhere, so it is not compared.
            EXPECT_FALSE(tween->enabled()) << "it does not end";
            EXPECT_GT(std::abs(value() - start), 1e-3f) << "it ends where it started";
        } else {
            EXPECT_TRUE(tween->enabled()) << "a loop stops";
        }
    }

    // A group's player moves what it plays and ends with its tweens: the overlay's granted balls
    // (its own tweens) and a recommendation card's reward label (its child's).
    const std::vector<std::pair<const char*, const char*>> groups = {
        {"Prefabs/ViewPool/m_mainView", "ball_add_tweener"},
        {"Prefab/UI/ResultRecommendItem", "pt_label_add"},
    };
    for (const auto& [page, name] : groups) {
        SCOPED_TRACE(name);
        engine::GameObject* group = Named(Make(page), name);
        auto* player = group->GetComponent<engine::UIPlayTween>();
        ASSERT_NE(player, nullptr);
        // The list holds what the player will play, on its own object or on a child; the first
        // one's object is the one watched.
        const std::vector<engine::UITweener*> tweens = player->Tweens();
        ASSERT_FALSE(tweens.empty());
        engine::Transform* moved = tweens.front()->transform();
        int32_t finished = 0;
        player->AddOnFinished([&finished] { ++finished; });
        for (engine::Transform* shown = moved; shown != nullptr; shown = shown->parent()) {
            shown->gameObject()->SetActive(true);  // its page shows it when it plays
        }
        const float y = moved->localPosition().y;
        player->PlayForward();
        engine::Engine::Step(0.1f);
        EXPECT_NE(moved->localPosition().y, y);
        // At most 30 more steps, 3 seconds, and no step after the player reports its end. A group
        // that runs longer fails below with finished at 0, instead of looping here for ever.
        for (int i = 0; i < 30 && finished == 0; ++i) {
            engine::Engine::Step(0.1f);
        }
        // The callback is counted rather than flagged, so a player that reported its end once for
        // each of several tweens in the same frame would fail.
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(player->isPlaying());
    }
}

}  // namespace
}  // namespace contentgen::objects
