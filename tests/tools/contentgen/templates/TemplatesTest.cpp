/*
 * Tests the templates the content generator builds, over the game's real data and over small
 * tables written in the tests. The suite fixture reads the requirements, the path lists and the
 * tiles' demand, builds the templates once and keeps them in static members that its tests only
 * read. Those tests parse a template's JSON back into a tree of nodes and search the tree by
 * object name and component type. The tests on inline tables call the readers and the builder
 * directly and compare error messages word for word, so a changed wording or line number fails
 * them. One more test loads the shipped portal through the engine itself, and resets the engine's
 * state before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "contentgen/ContentError.h"
#include "contentgen/DataFile.h"
#include "contentgen/Generator.h"
#include "contentgen/templates/Requirements.h"
#include "contentgen/templates/TemplateBuilder.h"
#include "contentgen/templates/TemplatesStep.h"
#include "contentgen/templates/TileDemand.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/tiles/Portal.h"
#include "level/tiles/TileComponents.h"
#include "engine/runtime/EnumNames.h"
#include "level/animation/AnimDispatch.h"
#include "level/animation/EnemyWindowRoutines.h"
#include "BuildPaths.h"

namespace contentgen::templates {
namespace {

using game::PrefabName;
using game::TileAnimType;
using engine::TemplateNode;

// The environment variable wins over the source tree's data folder, which lets one test binary run
// against another data set. A variable set to nothing still counts as set and gives an empty path.
std::filesystem::path DataRoot() {
    const char* root = std::getenv("GAME_DATA_ROOT");
    return root != nullptr ? std::filesystem::path(root) : std::filesystem::path(GAME_SOURCE_DIR) / "data";
}

// The builder writes ordered JSON while ParseNode takes the plain kind, a different type, so the
// tree goes through its text form. A tree that does not parse records a failure and comes back as
// an empty node; the caller then carries on and may report further failures that only follow from
// this one.
TemplateNode Parse(const nlohmann::ordered_json& json) {
    std::string error;
    auto node = engine::GameObjectTemplate::ParseNode(nlohmann::json::parse(json.dump()), error);
    EXPECT_TRUE(node.has_value()) << error;
    return node.value_or(TemplateNode{});
}

// Every object below the root, each before its children, as the part cache walks them.
void Walk(const TemplateNode& node, const std::function<void(const TemplateNode&)>& visit) {
    // The node passed in is not visited itself, so a rule about the root has to read the root
    // separately. For children a (holding b) and c the order is a, b, c, which is what makes "the
    // last match" in a visitor well defined.
    for (const TemplateNode& child : node.children) {
        visit(child);
        Walk(child, visit);
    }
}

// Looks at this one object only and compares the type name exactly; a component on a child does
// not count.
bool Has(const TemplateNode& node, const std::string& type) {
    return std::any_of(node.components.begin(), node.components.end(),
                       [&type](const auto& c) { return c.type == type; });
}

// The prefix is given by its length, and at least one digit must follow it. With prefix 4,
// "part12" passes, while "part" and "part1a" do not. The size test comes first because the
// iterator must not be moved past the end of a shorter name.
bool NumberedAfter(const std::string& name, size_t prefix) {
    return name.size() > prefix &&
           std::all_of(name.begin() + static_cast<long>(prefix), name.end(), [](char c) { return std::isdigit(c); });
}

// Two rules share this test so that they split the rows between them: the rule on rows skips
// these, and the rule on clips takes them. Resolve would look for "part1" directly below the root,
// but the player has to be on the last "part1" of the whole tree.
bool IsClipPlayerRow(const Requirement& row) {
    return row.path == "part1" && row.component == "Animation";
}

// The clip in the dispatch row's own arguments comes first, then the clip of the routine's member.
// The result is empty when the row names none and the routine has no member, or a member without a
// clip.
std::string TableClip(TileAnimType anim) {
    const game::AnimDispatchRow& row = game::AnimDispatch::RowOf(anim);
    const auto* member = game::EnemyWindowRoutines::MemberOf(row.routine);
    return std::string(!row.args.clip.empty() ? row.args.clip : member != nullptr ? member->clip : "");
}

// The lambda takes an unsigned char because tolower is undefined for the negative values a plain
// char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The objects a requirement path stands for: a numbered level matches every numbered child.
std::vector<const TemplateNode*> Resolve(const TemplateNode& root, const std::string& path, const Count& count,
                                         std::string& problem) {
    // The search goes down one level per pass: this list holds the objects matched so far, and a
    // pass replaces it with their matching children. For "anim/part#" it is first the root, then
    // the children named "anim", then the numbered parts of all of those.
    std::vector<const TemplateNode*> at = {&root};
    // An empty path means the root itself, so the caller can test the root's components like those
    // of any other object.
    if (path.empty()) {
        return at;
    }
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string level = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const size_t hash = level.find('#');
        std::vector<const TemplateNode*> next;
        for (const TemplateNode* node : at) {
            int32_t found = 0;
            for (const TemplateNode& child : node->children) {
                // For "part#" the '#' is at index 4, so the name must begin with "part" and have
                // only digits from index 4 on. Without a '#' the name must be equal, and siblings
                // of the same name are all taken.
                const bool match = hash == std::string::npos
                                       ? child.name == level
                                       : child.name.starts_with(level.substr(0, hash)) && NumberedAfter(child.name, hash);
                if (match) {
                    next.push_back(&child);
                    ++found;
                }
            }
            const bool last = slash == std::string::npos;
            // The count holds for one parent at a time, not for the sum: with 2-5, two parents
            // holding 3 and 1 parts are a problem although they have 4 together. Only the last
            // level is counted. The matches are still returned, so a caller has to read the
            // problem text as well as the list.
            if (hash != std::string::npos && last && (found < count.min || found > count.max)) {
                problem = "\"" + path + "\": " + std::to_string(found) + " numbered objects";
            }
        }
        // A level is missing only when no parent at all has a match; one parent without the child
        // is accepted as long as another has it. This message replaces a count problem noted just
        // above.
        if (next.empty()) {
            problem = "\"" + path + "\" is missing";
            return {};
        }
        at = std::move(next);
        if (slash == std::string::npos) {
            return at;
        }
        start = slash + 1;
    }
}

// Building from the full data is done once for the suite, since googletest makes a new fixture
// object for each test but runs the suite's set-up a single time. Tests must leave the shared
// tables unchanged, or their results would depend on the order in which they run.
class GeneratedTemplates : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const Context context(DataRoot(), std::filesystem::path(GAME_BUILD_DIR) / "generated" / "Resources");
        // The reader's second argument answers whether a clip name exists, so a requirement that
        // names an unknown clip is refused here, before anything is built. The inline Table helper
        // fills the same place with two fixed names.
        table_ = new Requirements(Requirements::Read(*DataFile::Load(DataRoot() / kRequirementsFile), ClipsOf(context)));
        sources_ = new std::vector<TemplateSource>(ReadSources(DataRoot()));
        demand_ = new DemandTable(CollectTileDemand());
        // Has to come last, as it takes the three tables made above it.
        built_ = new std::vector<BuiltTemplate>(BuildTemplates(*sources_, *table_, *demand_));
    }
    static void TearDownTestSuite() {
        // Released in the reverse order of creation: the built templates refer to their source and
        // their rows by pointer, so they go before the tables they were built from.
        delete built_;
        delete demand_;
        delete sources_;
        delete table_;
    }

    // An unknown path records a failure and hands back the first template, because a function that
    // returns a reference cannot use a fatal assertion. The calling test goes on with that wrong
    // template, so the first message is the one to read. At least one template must have been
    // built.
    static const BuiltTemplate& ByPath(const std::string& resourcePath) {
        for (const BuiltTemplate& t : *built_) {
            if (t.source->ResourcePath() == resourcePath) {
                return t;
            }
        }
        ADD_FAILURE() << "no template at " << resourcePath;
        return built_->front();
    }

    // Static because the suite's set-up and tear-down are static functions; the pointers are null
    // until the set-up has run.
    static inline Requirements* table_ = nullptr;
    static inline std::vector<TemplateSource>* sources_ = nullptr;
    static inline DemandTable* demand_ = nullptr;
    static inline std::vector<BuiltTemplate>* built_ = nullptr;
};

TEST_F(GeneratedTemplates, EveryFiledNameHasOneTemplate) {
    size_t names = 0;
    for (const BuiltTemplate& t : *built_) {
        names += t.source->names.size();
    }
    // Counts names and not templates, so a template that serves two names adds two. Filing or
    // removing a name in the path lists changes this total, and the number here has to follow.
    EXPECT_EQ(names, 244u + 306u);
    EXPECT_EQ(ByPath("Base/World/Core/00_root").source->names, std::vector<PrefabName>{PrefabName::Root});
    EXPECT_EQ(ByPath("Pack/World/Level23/Enemies/166_EnemyLevel23TileDown").source->root, "Pack/World/");
}

// The lookups match by prefix and case; these rules keep them from finding the wrong object.
TEST_F(GeneratedTemplates, EveryTemplateKeepsTheNamingRules) {
    // A rule gets the template as built, with its demand, rows and naming rules, and also the tree
    // parsed from its JSON. It returns text naming an offender, and that text ends up in the
    // failure message. The rules that walk the tree for bad names overwrite the text as they go,
    // so they name the last offender only.
    struct Rule {
        const char* name;
        std::function<std::string(const BuiltTemplate&, const TemplateNode&)> broken;  // empty when kept
    };
    const Rule rules[] = {
        {"only frames begin with \"state\"",
         [](const BuiltTemplate&, const TemplateNode& root) {
             std::string bad;
             Walk(root, [&bad](const TemplateNode& n) {
                 // The case is dropped for the prefix, so "State2" is accepted as a frame while
                 // "Statement" or a bare "state" is refused. 5 is the length of "state".
                 if (Lower(n.name).starts_with("state") && !NumberedAfter(n.name, 5)) {
                     bad = n.name;
                 }
             });
             return bad;
         }},
        {"\"shadow*\" and \"base*\" are renderers",
         [](const BuiltTemplate&, const TemplateNode& root) {
             std::string bad;
             Walk(root, [&bad](const TemplateNode& n) {
                 // Unlike the rule on frames this one minds the case, and the renderer must be on
                 // the named object itself, not on a child of it.
                 if ((n.name.starts_with("shadow") || n.name.starts_with("base")) && !Has(n, "MeshRenderer")) {
                     bad = n.name;
                 }
             });
             return bad;
         }},
        {"one \"anim\" at most",
         [](const BuiltTemplate&, const TemplateNode& root) {
             int32_t anims = 0;
             // The whole name is compared without its case, so an "Anim" next to an "anim" counts
             // as two.
             Walk(root, [&anims](const TemplateNode& n) { anims += Lower(n.name) == "anim" ? 1 : 0; });
             return anims > 1 ? std::to_string(anims) + " objects" : std::string();
         }},
        {"where parts are searched, only parts begin with \"part\"",
         [](const BuiltTemplate& t, const TemplateNode& root) {
             std::string bad;
             // Applies only to templates for which some row asked for this rule. There "part3" is
             // kept and "partition" is refused; elsewhere such a name does no harm to this check.
             if (t.rules.count("partsOnly") != 0) {
                 Walk(root, [&bad](const TemplateNode& n) {
                     if (n.name.starts_with("part") && !NumberedAfter(n.name, 4)) {
                         bad = n.name;
                     }
                 });
             }
             return bad;
         }},
        {"the root's name is no lookup's prefix",
         [](const BuiltTemplate&, const TemplateNode& root) {
             // Walk leaves the root out, so the other naming rules never see its name; this loop
             // is what covers it.
             for (const char* prefix : {"part", "anim", "state", "shadow", "base", "nani", "RadioPulse"}) {
                 if (root.name.starts_with(prefix)) {
                     return root.name;
                 }
             }
             return std::string();
         }},
        {"every row that applies is met",
         [](const BuiltTemplate& t, const TemplateNode& root) {
             for (const Requirement* row : t.rows) {
                 if (IsClipPlayerRow(*row)) {
                     continue;  // checked with the clip player
                 }
                 std::string problem;
                 // Only a kind row with an empty path that the root does not meet gets this second
                 // chance. If the root still has the component, the row goes through the ordinary
                 // check below, where the empty path resolves to the root.
                 if (row->scope == Requirement::Scope::Kind && row->path.empty() && !Has(root, row->component)) {
                     // A kind's body moves off the root into the models below it.
                     bool moved = false;
                     Walk(root, [&](const TemplateNode& n) { moved = moved || Has(n, row->component); });
                     if (!moved) {
                         return "the body of line " + std::to_string(row->line) + " is drawn nowhere";
                     }
                     continue;
                 }
                 // When the path is missing, Resolve returns nothing and this loop does not run,
                 // but the problem text is already set and is reported after it. The text is
                 // declared anew for each row, so nothing carries over from an earlier one.
                 for (const TemplateNode* node : Resolve(root, row->path, row->count, problem)) {
                     const std::string& c = row->component;
                     // Three names in the component column are not components: "Object" asks only
                     // that the object exists, "Inactive" that it is switched off, and "Rule"
                     // concerns the whole template. Other names must be present on all the objects
                     // the path resolved to.
                     if ((c == "Inactive" && node->active) ||
                         (c != "Object" && c != "Inactive" && c != "Rule" && !Has(*node, c))) {
                         problem = "\"" + row->path + "\" lacks " + c;
                     }
                 }
                 if (!problem.empty()) {
                     return problem + " (line " + std::to_string(row->line) + ")";
                 }
             }
             return std::string();
         }},
        {"the routines' clips are on the last \"part1\", where the part cache finds them",
         [](const BuiltTemplate& t, const TemplateNode& root) {
             const TemplateNode* last = nullptr;
             // Later matches replace earlier ones, so this ends at the last "part1" in walking
             // order, at whatever depth. The pointer stays valid because Walk hands out references
             // into the root's own tree.
             Walk(root, [&last](const TemplateNode& n) { last = n.name == "part1" ? &n : last; });
             std::vector<std::pair<std::string, std::string>> wanted;  // clip, for whom
             bool needed = false;
             for (TileAnimType anim : t.demand.anims) {
                 const std::string clip = TableClip(anim);
                 // A routine can need a player without naming a clip. Then only the presence of
                 // the Animation component is checked, since nothing is added to the wanted list.
                 needed = needed || game::AnimDispatch::NeedsClipPlayer(anim) || !clip.empty();
                 if (!clip.empty()) {
                     wanted.emplace_back(clip, engine::EnumToString(anim));
                 }
             }
             for (const Requirement* row : t.rows) {
                 if (IsClipPlayerRow(*row)) {
                     needed = true;
                     size_t start = 0;
                     // Splits the value at semicolons and drops the loop mark, as the player's
                     // entries are looked up by bare name. From "a2;a1@loop" the first pass takes
                     // "a2" and moves the start to 3; the second finds no semicolon, takes the
                     // rest and cuts 5 characters, leaving "a1".
                     while (true) {
                         const size_t at = row->value.find(';', start);
                         std::string clip = row->value.substr(start, at == std::string::npos ? at : at - start);
                         if (clip.ends_with("@loop")) {
                             clip.resize(clip.size() - 5);
                         }
                         wanted.emplace_back(clip, "line " + std::to_string(row->line));
                         if (at == std::string::npos) {
                             break;
                         }
                         start = at + 1;
                     }
                 }
             }
             if (!needed) {
                 return std::string();
             }
             // This test must stay ahead of the search below, which dereferences its result and
             // relies on an Animation being there.
             if (last == nullptr || !Has(*last, "Animation")) {
                 return std::string("no clip player");
             }
             const auto& player = *std::find_if(last->components.begin(), last->components.end(),
                                                [](const auto& c) { return c.type == "Animation"; });
             for (const auto& [clip, whom] : wanted) {
                 bool held = false;
                 for (const auto& entry : player.fields.at("clips")) {
                     held = held || entry.at("name") == clip;
                 }
                 if (!held) {
                     return "no clip \"" + clip + "\" for " + whom;
                 }
             }
             return std::string();
         }},
    };
    for (const BuiltTemplate& t : *built_) {
        const TemplateNode root = Parse(t.json);
        // The expectations are not fatal, so one run lists the broken rules of all templates
        // instead of stopping at the first.
        for (const Rule& rule : rules) {
            const std::string broken = rule.broken(t, root);
            EXPECT_TRUE(broken.empty()) << t.source->ResourcePath() << ": " << rule.name << ": " << broken;
        }
    }
}

// The track's own pieces carry what the run looks up in them by name.
TEST_F(GeneratedTemplates, TheTracksOwnPiecesCarryWhatTheRunLooksUp) {
    // "Object" in the last column asks only that the path leads to something; other values must be
    // a component on that object.
    struct Case {
        const char* resource;
        const char* path;  // below the root; "" the root
        const char* component;
    };
    const Case cases[] = {
        {"Base/World/Core/00_root", "", "Tile"},
        {"Base/World/Core/02_ball", "", "Ball"},
        {"Base/World/Core/02_ball", "BallDisplay", "Object"},
        {"Base/World/Core/02_ball", "Sounds/ExplosionSound", "AudioSource"},
        {"Base/World/Core/02_ball", "Sounds/TeleportingSound", "AudioSource"},
        {"Base/World/Core/02_ball", "ShockWave", "ParticleSystem"},
        {"Base/World/Core/03_finishLine", "anim/block9/state3", "Object"},
        {"Base/World/Core/06_sound", "", "AudioSource"},
        {"Base/World/Core/07_jump 1", "state1", "Object"},
        {"Base/World/Ground/01_X", "", "MeshRenderer"},
        {"Base/World/Ground/17_R", "state1", "Object"},
        {"Base/World/Pickups/03_pickupCrown", "pickup/crownpart", "Object"},
        {"Base/World/Pickups/04_pickupText", "", "TextMesh"},
        {"Base/World/Arrows/01_moveArrow", "sound", "AudioSource"},
        {"Base/World/Arrows/01_triggerRedLaser", "state1", "Object"},
        {"Base/World/Explosions/1A_pickupExplosion", "", "ParticleSystem"},
        {"Base/World/Explosions/1A_pickupExplosion", "", "ParticleEmitter"},
        {"Base/World/Explosions/2A_pickupCrownExplosion", "", "ParticleAnimator"},
        {"Base/World/Explosions/3_heat", "", "ParticleAnimator"},
        {"Base/World/Explosions/4_laserExplosion", "firework", "Firework"},
        {"Base/World/Explosions/4_laserExplosion", "firework", "MeshRenderer"},
        {"Base/World/Midground/midground14L", "", "MeshRenderer"},
        {"Base/World/Enemies/16_enemyLaser", "altAnim", "ParticleEmitter"},
        // The door's particles grow in by their own tween as it opens: none is added in the run.
        {"Pack/World/Level42/Enemies/349_EnemyLv42Door", "particles", "TweenScale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resource) + " " + c.path);
        const TemplateNode root = Parse(ByPath(c.resource).json);
        std::string problem;
        // None of these paths holds a '#', so the empty count is never consulted.
        const auto found = Resolve(root, c.path, Count{}, problem);
        // Exactly one match is wanted, so two siblings of the same name fail as well, in that case
        // with an empty problem text. The assertion ends the whole test, not just this case.
        ASSERT_EQ(found.size(), 1u) << problem;
        if (std::string(c.component) != "Object") {
            EXPECT_TRUE(Has(*found[0], c.component));
        }
    }
    // The portal waits for its opening clip to end, then loops the other.
    const TemplateNode portal = Parse(ByPath("Base/World/Core/04_portal").json);
    ASSERT_EQ(portal.components.size(), 3u);  // the clips, the portal and its links
    // Taking index 0 relies on the clips being written as the first component. The order within
    // the clips matters too: the opening one comes first, the looping one second.
    const auto& clips = portal.components[0].fields.at("clips");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].at("name"), "Portal_Anim02");
    EXPECT_EQ(clips[0].at("wrapMode"), "Once");
    EXPECT_EQ(clips[1].at("wrapMode"), "Loop");
    // The finish wall's two rows of blocks, each with the frames the highscore wall shows.
    const TemplateNode finish = Parse(ByPath("Base/World/Core/03_finishLine").json);
    ASSERT_EQ(finish.children.size(), 1u);
    // The number is exact, so an object of another sort added beside the blocks would fail here
    // too.
    EXPECT_EQ(finish.children[0].children.size(), 10u);
}

// The dry run of the game's own configuration finds what themes, switches and tosses choose.
TEST_F(GeneratedTemplates, TheDryRunFollowsThemesSwitchesAndTosses) {
    // Null for the animation and a null pointer for the flag both mean "not checked": the arrow
    // mover is tested for its flag alone, the pounder for its animation alone.
    struct Case {
        PrefabName name;
        TileAnimType anim;
        const char* flag;  // or none
    };
    const Case cases[] = {
        {PrefabName::Lv10Riser, TileAnimType::Riser, "base"},           // themes 18 to 21
        {PrefabName::PyramidSmall, TileAnimType::Pyramid, "shadow"},    // the pyramid switch
        {PrefabName::PyramidMid, TileAnimType::Pyramid, nullptr},       // four risers in a square
        {PrefabName::TeslaTower, TileAnimType::Tesla, "altSound"},      // the tesla switch
        {PrefabName::Slasher, TileAnimType::BinarySlasher, "sound"},    // a toss between hammer and slasher
        {PrefabName::Pounder, TileAnimType::BinaryHammer, nullptr},
        {PrefabName::EnemyTombstone1, TileAnimType::EnemyTombstone, nullptr},  // a toss
        {PrefabName::EnemyTombstone2, TileAnimType::EnemyTombstone, nullptr},
        {PrefabName::BeanLv44BouncePlate, TileAnimType::BeanLv28BouncePlate, nullptr},  // themes 62, 63
        {PrefabName::ArrowMover, TileAnimType::Null, "moverTrigger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.name));
        const auto found = demand_->find(c.name);
        ASSERT_NE(found, demand_->end());
        if (c.anim != TileAnimType::Null) {
            // Tests membership only. A name may gather further animations and flags from other
            // levels without failing here.
            EXPECT_EQ(found->second.anims.count(c.anim), 1u);
        }
        if (c.flag != nullptr) {
            EXPECT_EQ(found->second.flags.count(c.flag), 1u);
        }
    }
}

// Names filed under one path share one template that serves them all.
TEST_F(GeneratedTemplates, ASharedPathServesTheUnionOfItsNames) {
    const BuiltTemplate& pillar = ByPath("Base/World/Enemies/18_enemyPillar");
    EXPECT_EQ(pillar.demand.anims.count(TileAnimType::Switcher), 1u);
    EXPECT_EQ(pillar.demand.anims.count(TileAnimType::Pillar), 1u);
    const TemplateNode root = Parse(pillar.json);
    // Searches the direct children and not the whole tree, because the position right below the
    // root is part of what is being checked.
    const auto anim = std::find_if(root.children.begin(), root.children.end(),
                                   [](const TemplateNode& n) { return n.name == "anim"; });
    ASSERT_NE(anim, root.children.end()) << "the switcher's anim is a direct child";
    EXPECT_GE(anim->children.size(), 2u) << "the pillar's parts";
    // The template carries the rule as soon as one of its names brings it, so the naming test
    // above holds this shared tree to it.
    EXPECT_EQ(pillar.rules.count("partsOnly"), 1u);
}

// A table over a catalogue of two clips.
Requirements Table(const std::string& rows) {
    return Requirements::Read(*DataFile::Parse("key, path, component, value, count\n" + rows, "req.csv"),
                              [](const std::string& clip) { return clip == "Base/Sound/Jump" || clip == "Base/Sound/Goal"; });
}

// The shipped portal, instantiated as the pools do, carries the run's portal component with its
// animated part, its clip player and the part shown only at the end linked in.
TEST(ShippedPortal, ItsComponentIsLinkedToItsPartsAndClips) {
    engine::Engine::Reset();
    // The tile component types are registered before the template is loaded and instantiated,
    // since the portal gets its PortalAnim from the template and not from code in this test.
    game::RegisterTileComponents();
    const auto prefab = engine::Resources::Load<engine::GameObjectTemplate>("Base/World/Core/04_portal");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* portal = prefab->Instantiate();
    ASSERT_NE(portal, nullptr);
    const auto* anim = portal->GetComponent<game::PortalAnim>();
    ASSERT_NE(anim, nullptr);
    // Links are compared by address, so they have to lead to the parts of this very instance.
    EXPECT_EQ(anim->AnimTransform.Get(), portal->transform()->Find("anim"));
    EXPECT_EQ(anim->CommonAnim.Get(), portal->GetComponent<engine::Animation>());
    ASSERT_EQ(anim->EndTransforms.size(), 1u);
    EXPECT_EQ(anim->EndTransforms[0].Get(), portal->transform()->Find("end"));
    engine::Engine::Reset();
}

TEST(TemplateUnion, CountsMeetClipsJoinAndConflictsAreRefusedWithTheirLine) {
    // Two names on one source make one template, so rows written for either name, or for an
    // animation either name runs, all meet in it.
    const std::vector<TemplateSource> sources = {
        TemplateSource{"Base/World/", "Enemies/shared", {PrefabName::Pillar, PrefabName::Switcher}, "list", 1}};
    DemandTable demand;
    demand[PrefabName::Pillar].anims = {TileAnimType::Pillar};
    demand[PrefabName::Switcher].anims = {TileAnimType::Switcher};

    // Rows reach the template by two ways here: those with "name:" through the names filed on the
    // source, those with "anim:" through the demand. The counts 2-5 and 3+ leave 3 to 5, and the
    // builder makes 3 parts.
    const auto built = BuildTemplates(sources,
                                      Table("anim:Pillar, anim/part#, Object, , 2-5\n"
                                            "name:Switcher, anim/part#, Object, , 3+\n"
                                            "name:Pillar, anim, Animation, a1,\n"
                                            "anim:Switcher, anim, Animation, a2;a1,\n"),
                                      demand);
    ASSERT_EQ(built.size(), 1u);
    const TemplateNode root = Parse(built[0].json);
    ASSERT_EQ(root.children.size(), 1u);
    const TemplateNode& anim = root.children[0];
    EXPECT_EQ(anim.children.size(), 3u) << "the smallest count both rows allow";
    ASSERT_EQ(anim.components.size(), 1u);
    // "a1" stands in both rows but is held once, so the rows "a1" and "a2;a1" give two clips, not
    // three.
    EXPECT_EQ(anim.components[0].fields.at("clips").size(), 2u);

    struct Case {
        const char* rows;
        const char* message;
    };
    const Case conflicts[] = {
        {"anim:Pillar, anim/part#, Object, , 2-5\nname:Switcher, anim/part#, Object, , 6+\n",
         "req.csv:3: the count of \"anim/part#\" does not meet the one at req.csv:2"},
        {"name:Pillar, anim, MeshRenderer, Enemy,\nanim:Switcher, anim, MeshRenderer, General,\n",
         "req.csv:3: \"anim\" takes the material General here but Enemy at req.csv:2"},
        {"name:Pillar, , Animation, a1@loop,\nname:Switcher, , Animation, a1,\n",
         "req.csv:3: clip \"a1\" ends here but loops at req.csv:2"},
        {"name:Pillar, sound, AudioSource, Base/Sound/Jump@0.5,\nname:Switcher, sound, AudioSource, Base/Sound/Goal@0.5,\n",
         "req.csv:3: \"sound\" plays the clip Base/Sound/Goal here but Base/Sound/Jump at req.csv:2"},
    };
    for (const Case& c : conflicts) {
        // Reading the table is inside the try as well, so an error from the reader would also be
        // caught here; the exact message is what proves that the conflict was found by the union.
        // An exception of another type is not caught and fails the test.
        try {
            BuildTemplates(sources, Table(c.rows), demand);
            ADD_FAILURE() << "accepted: " << c.rows;
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

// Finds the first direct child of that name, or null. The pointer leads into the node passed in,
// which has to outlive it.
const TemplateNode* ChildNamed(const TemplateNode& node, const std::string& name) {
    for (const TemplateNode& child : node.children) {
        if (child.name == name) {
            return &child;
        }
    }
    return nullptr;
}

// Reads the first MeshRenderer on the object itself. An object without one gives an empty string,
// not an error.
std::string MaterialOf(const TemplateNode& node) {
    for (const auto& c : node.components) {
        if (c.type == "MeshRenderer") {
            return c.fields.at("material").get<std::string>();
        }
    }
    return "";
}

// What the steps show, hide, play or switch draws, and a tile's sound plays the clip its
// narrowest row names: a kind's body moves off the root into the model the clips play, the
// frames wear their materials by number, the shadow keeps the ground's and an effect its own.
TEST(TemplateBody, ModelsFramesAndSoundsDrawAndSoundWhereTheStepsActOnThem) {
    const std::vector<TemplateSource> sources = {
        TemplateSource{"Base/World/", "Enemies/ghost", {PrefabName::Pillar}, "list", 1},
        TemplateSource{"Base/World/", "Enemies/plane", {PrefabName::Switcher}, "list", 2}};
    DemandTable demand;
    // The fields are the kinds, the animations and the flags. Both names are enemies with a sound,
    // and only the first runs an animation, so whatever differs between the two templates comes
    // from the "anim:" rows and the animation's own clips.
    demand[PrefabName::Pillar] = Demand{{game::PrefabType::Enemy}, {TileAnimType::EnemyGhost}, {"sound"}};
    demand[PrefabName::Switcher] = Demand{{game::PrefabType::Enemy}, {}, {"sound"}};
    const auto built = BuildTemplates(sources,
                                      Table("kind:Enemy, , MeshRenderer, Enemy,\n"
                                            "flag:sound, sound, AudioSource, Base/Sound/Jump@0.5,\n"
                                            "anim:EnemyGhost, sound, AudioSource, Base/Sound/Goal@1,\n"
                                            "anim:EnemyGhost, shadow, MeshRenderer, General,\n"
                                            "anim:EnemyGhost, state#, MeshRenderer, General;Mover, 3\n"
                                            "anim:EnemyGhost, nani/Particle, ParticleSystem, 1,\n"),
                                      demand);
    ASSERT_EQ(built.size(), 2u);
    const TemplateNode ghost = Parse(built[0].json);
    EXPECT_FALSE(Has(ghost, "MeshRenderer")) << "the body left the root";
    // No row of this table names "part1": the builder adds it for the animation's clips, and the
    // body asked for by the kind row ends up there with its material.
    const TemplateNode* model = ChildNamed(ghost, "part1");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(Has(*model, "Animation"));
    EXPECT_EQ(MaterialOf(*model), MaterialPath(game::MaterialName::Enemy));
    const TemplateNode* sound = ChildNamed(ghost, "sound");
    ASSERT_NE(sound, nullptr);
    // The flag row asks for Jump at 0.5 and the animation row for Goal at 1. The narrower
    // animation row wins for both the clip and the volume.
    EXPECT_EQ(sound->components.at(0).fields.at("clip"), "Base/Sound/Goal");
    EXPECT_EQ(sound->components.at(0).fields.at("volume"), 1.0f);
    EXPECT_EQ(MaterialOf(*ChildNamed(ghost, "shadow")), MaterialPath(game::MaterialName::General));
    // A count of 3 numbers the frames 0 to 2. "General;Mover" gives the first material to frame 0
    // and the second to frame 1, and frame 2, for which the list has no entry left, keeps the last
    // one.
    const char* frames[][2] = {{"state0", "General"}, {"state1", "Mover"}, {"state2", "Mover"}};
    for (const auto& [name, material] : frames) {
        ASSERT_NE(ChildNamed(ghost, name), nullptr) << name;
        EXPECT_EQ(MaterialOf(*ChildNamed(ghost, name)), MaterialPath(engine::ParseEnum<game::MaterialName>(material)));
    }
    // The row names only "nani/Particle", so "nani" exists merely as the level above it, and it
    // must not be given a body of its own.
    const TemplateNode* effect = ChildNamed(ghost, "nani");
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(Has(*effect, "MeshRenderer")) << "its particles draw it";

    // Nothing below the plane but its sound: its body stays on the root.
    const TemplateNode plane = Parse(built[1].json);
    EXPECT_EQ(MaterialOf(plane), MaterialPath(game::MaterialName::Enemy));
    // The animation row does not apply to this name, so the broader flag row supplies the clip.
    EXPECT_EQ(ChildNamed(plane, "sound")->components.at(0).fields.at("clip"), "Base/Sound/Jump");
}

TEST(TemplateRequirements, AMalformedRowIsRefusedWithFileLineAndReason) {
    struct Case {
        const char* row;
        const char* message;
    };
    // The reader wants five fields, so rows that leave the last column empty still end with a
    // comma; the row that stops after "Object" is the one that tests this. Near misses are chosen
    // to pin the limits: a bare number is no member name, "3-1" runs backwards, "0+" starts below
    // 1, a volume of 2 lies above 1, and the curve "0:0|0:1" repeats time 0 where times must rise.
    const Case cases[] = {
        {"Riser, anim, Object, ,", "req.csv:2: key: \"Riser\" is not scope:member (anim, name, kind, folder, flag or routine)"},
        {"look:Riser, anim, Object, ,", "req.csv:2: key: \"look\" is not a scope (anim, name, kind, folder, flag or routine)"},
        {"anim:Riserr, anim, Object, ,", "req.csv:2: key: \"Riserr\" is not a member of its scope"},
        {"anim:5, anim, Object, ,", "req.csv:2: key: \"5\" is not a member of its scope"},
        {"flag:loud, sound, AudioSource, ,", "req.csv:2: key: \"loud\" is not a member of its scope"},
        {"anim:Riser, anim//part#, Object, , 2", "req.csv:2: path: \"anim//part#\" has an empty level"},
        {"anim:Riser, anim, Wobble, ,", "req.csv:2: component: \"Wobble\" is not a component type the engine knows"},
        {"anim:Riser, anim, Object, , 2",
         "req.csv:2: count: \"2\" needs a numbered name (a '#' in the last level of the path)"},
        {"anim:Riser, part#, Object, ,", "req.csv:2: count: a numbered name needs a count (N, N-M or N+)"},
        {"anim:Riser, part#, Object, , 3-1", "req.csv:2: count: \"3-1\" is not N, N-M or N+ with 1 <= N <= M"},
        {"anim:Riser, part#, Object, , 0+", "req.csv:2: count: \"0+\" is not N, N-M or N+ with 1 <= N <= M"},
        {"anim:Riser, base, MeshRenderer, Stone,", "req.csv:2: value: \"Stone\" is not a shared material name"},
        {"anim:Riser, base, MeshRenderer, LaserSafe,", "req.csv:2: value: LaserSafe has no shared material"},
        {"anim:Riser, sound, AudioSource, Base/Sound/Jump@2,",
         "req.csv:2: value: \"Base/Sound/Jump@2\" is not a clip and a volume 0..1"},
        {"anim:Riser, sound, AudioSource, 0.5,",
         "req.csv:2: value: \"0.5\" names no clip (<clip>@<volume>, or @play@<volume> when the game gives it)"},
        {"anim:Riser, sound, AudioSource, @0.5,",
         "req.csv:2: value: \"@0.5\" names no clip (<clip>@<volume>, or @play@<volume> when the game gives it)"},
        {"anim:Riser, sound, AudioSource, Base/Sound/Jumpp@0.5,",
         "req.csv:2: value: \"Base/Sound/Jumpp\" is no clip of the media (clips.csv or a music track)"},
        {"anim:Riser, base, MeshRenderer, ,", "req.csv:2: value: a MeshRenderer needs its material"},
        {"anim:Riser, base, MeshRenderer, General;Enemy,",
         "req.csv:2: value: materials by number (\"General;Enemy\") need a numbered name"},
        {"anim:Riser, state#, MeshRenderer, General;Stone, 2", "req.csv:2: value: \"Stone\" is not a shared material name"},
        {"anim:Riser, base, SkinnedMeshRenderer, ,", "req.csv:2: value: a SkinnedMeshRenderer needs its material"},
        {"anim:Riser, part1, Animation, ,", "req.csv:2: value: an Animation needs its clip names"},
        {"anim:Riser, part1, Animation, a;@loop,",
         "req.csv:2: value: \"@loop\" is not a clip name (with \"@loop\" for a looping one)"},
        {"anim:Riser, anim, Rule, partsOnly,", "req.csv:2: path: a rule holds for the whole template, its path stays empty"},
        {"anim:Riser, , Rule, tidy,", "req.csv:2: value: \"tidy\" is not a naming rule"},
        {"anim:Riser, anim, Object, 3,", "req.csv:2: value: a Object takes no value"},
        {"anim:Riser, anim, Object", "req.csv:2: expected 5 fields, found 3"},
        {"name:Portal, , TemplateLinks, PortalAnim.AnimTransform,",
         "req.csv:2: value: \"PortalAnim.AnimTransform\" is not a list of Type.field:target links"},
        {"name:Portal, , TemplateLinks, Wobble.speed:anim,",
         "req.csv:2: value: \"Wobble.speed:anim\" is not a list of Type.field:target links"},
        {"name:Ball, InvincibleEffect, AnimationCurveForBall, 0:0|0:1,",
         "req.csv:2: value: \"0:0|0:1\" is not a curve of time:value keys with rising times"},
        {"name:Ball, InvincibleEffect, AnimationCurveForBall, 0:0:1,",
         "req.csv:2: value: \"0:0:1\" is not a curve of time:value keys with rising times"},
    };
    for (const Case& c : cases) {
        try {
            // The result is dropped because reading alone must throw; nothing is built from these
            // rows.
            Table(std::string(c.row) + "\n");
            ADD_FAILURE() << "accepted: " << c.row;
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(TemplatePathLists, AMalformedLineIsRefusedWithFileLineAndReason) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"101,Core/00_root\nroot,Core/x\n", "list.txt:2: expected \"value,path\", found \"root,Core/x\""},
        {"101\n", "list.txt:1: expected \"value,path\", found \"101\""},
        {"9999,Core/x\n", "list.txt:1: 9999 is not a PrefabName value"},
        {"101,../x\n", "list.txt:1: \"../x\" is not a relative path inside the folder"},
        {"101,\n", "list.txt:1: \"\" is not a relative path inside the folder"},
        {"101,Core/a\r\n\r\n101,Core/b\n", "list.txt:3: Root is filed twice (first at list.txt:1)"},
    };
    for (const Case& c : cases) {
        // The reader adds to the vector it is given, so a new one per case keeps entries filed by
        // one case out of the next.
        std::vector<TemplateSource> sources;
        try {
            ReadPathList(c.text, "list.txt", "Base/World/", sources);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    std::vector<TemplateSource> shared;
    // Filing one value twice is an error, but two values on one path are joined into a single
    // source with both names. The space inside the path belongs to it.
    ReadPathList("208,Core/07_jump 1\n209,Core/07_jump 1\n", "list.txt", "Base/World/", shared);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].names.size(), 2u);
}

}  // namespace
}  // namespace contentgen::templates
