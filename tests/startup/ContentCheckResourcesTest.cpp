// The shipped resources against the game's own lookups: every ball type's model shown by the
// menu's display and set up by the run's behaviour at each quality, the wall pools' templates,
// every registered view opened, the music of every level, the colour sets, the checkpoint asset,
// every sheet the tables read and every whole resource path the sources name.
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ball/Ball.h"
#include "ball/BallBase.h"
#include "ball/BallManager.h"
#include "ball/display/BallSkin.h"
#include "ball/display/DisplayBallMono.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/EnumNames.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EPoolName.h"
#include "framework/EventDispatcher.h"
#include "framework/PoolItem.h"
#include "framework/ViewModuleManager.h"
#include "level/tiles/LevelFragWalls.h"
#include "level/tiles/TileExternals.h"
#include "render/materials/WorldColorSet.h"
#include "run/ArchivingManager.h"
#include "startup/ContentCheck.h"
#include "startup/ObjectTemplateTypes.h"
#include "startup/LayerHooks.h"
#include "startup/ModuleRegistrar.h"
#include "startup/UIScene.h"
#include "tables/BallTables.h"
#include "tables/ConfigTables.h"
#include "tables/LevelTables.h"
#include "BuildPaths.h"

namespace game {
namespace {

using contentcheck::Findings;
using contentcheck::MissedLookups;

// The music test walks levels 1 to this number inclusive and wants both a table row and a clip for
// each, so raising it demands new content for every added level.
constexpr int32_t kLevels = 53;
// Joined to the end of a path prefix, giving "Base/Music/Music36". The number also lies inside 1
// to kLevels, so level 36 is checked again under the folder its own row selects.
constexpr int32_t kMenuTrack = 36;

// A file that cannot be opened yields an empty string, not an error, so the scans simply find
// nothing in it.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every game source, by its path below src/.
std::vector<std::pair<std::string, std::string>> Sources() {
    std::vector<std::pair<std::string, std::string>> sources;
    const std::filesystem::path src = std::filesystem::path(GAME_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h") &&
            entry.path().string().find("/src/engine/") == std::string::npos) {
            // The path is kept relative to src because the findings print it, and the text is read
            // whole so that each scan can split or search it in its own way.
            sources.emplace_back(std::filesystem::relative(entry.path(), src).string(), Read(entry.path()));
        }
    }
    return sources;
}

// Whole resource paths written as one literal argument or return value: a known root folder,
// not joined to anything, not a folder. Comments are skipped.
std::vector<std::string> ResourceLiterals(const std::string& source) {
    // The quote must follow an opening bracket or "return", and a closing bracket, semicolon or
    // comma must come after it. That leaves out "Icon/" + name, which ends in a slash and is
    // joined on, and folder + "Prefab/UI/x", where a plus stands before the quote. For
    // Load<Texture2D>("Base/Texture/default_world") group 1 is the path without its quotes. Being
    // static, the pattern is compiled once.
    static const std::regex literal(
        R"rx((?:\(|\breturn\s)\s*"((?:Base|Pack|Icon|Prefab|Prefabs|Colours|Leaderboard|BufferInfo|PrefabInfo|Levels|base)/[^"\s]*[^"/\s])"\s*[);,])rx");
    std::vector<std::string> found;
    std::istringstream lines(source);
    std::string line;
    // Working line by line lets a comment be cut off at its "//". It also means that a literal is
    // taken only when its opening bracket or "return" stands on the same line.
    while (std::getline(lines, line)) {
        const size_t comment = line.find("//");
        const std::string code = comment == std::string::npos ? line : line.substr(0, comment);
        // A match needs both a slash and a quote, so this quick test drops no line that the
        // pattern could have matched.
        if (code.find("/") == std::string::npos || code.find('"') == std::string::npos) {
            continue;  // the pattern is slow; most lines cannot match
        }
        for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
            found.push_back((*it)[1].str());
        }
    }
    return found;
}

// Shared ground for the resource tests: each starts from a reset engine and reset resources, with
// preferences held in memory, and gathers its problems in a Findings that Expect judges once at
// the end.
class ContentCheckResources : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        // Complaints also looks for "ERROR" and "WARNING" inside plain log lines, so the game's
        // log has to be switched on while a test runs.
        GameLog::m_enabled = true;
        InstallLayerHooks();
    }
    void TearDown() override {
        GameLog::m_enabled = false;
        // The engine and the resources are reset while the memory store is still the preferences
        // backend; the backend is detached last.
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    // Failures() leaves out what an unresolved or allowed entry covers and only prints a count of
    // it. The test therefore fails once, with the whole list of remaining problems.
    static void Expect(const Findings& findings) {
        const std::string failures = findings.Failures();
        EXPECT_TRUE(failures.empty()) << failures;
    }

    std::shared_ptr<engine::MemoryStore> store;
};

// Pins what the harvest accepts and refuses: the first two cases give their path, while an
// assignment, joined strings, a folder ending in a slash and a commented call must give nothing.
TEST_F(ContentCheckResources, ResourceLiteralHarvestTakesWholePathsOnly) {
    struct Case {
        const char* source;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {R"(Load<Texture2D>("Base/Texture/default_world");)", {"Base/Texture/default_world"}},
        {R"(return "Base/World/Explosions/PercentageWall";)", {"Base/World/Explosions/PercentageWall"}},
        {R"(const std::string kBasePrefix = "Base/Music/Music";)", {}},
        {R"(return kPackPrefix + "Pack/Music/Music" + std::to_string(n);)", {}},
        {R"(Load("Icon/" + name); Load(folder + "Prefab/UI/x");)", {}},
        {R"({"Music", "Pack/Music/"},)", {}},
        {R"(// Load("Base/Texture/old"))", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.paths, ResourceLiterals(c.source)) << c.source;
    }
}

// Each ball type is tried at three qualities and in two settings, first on a menu display and then
// on a run ball. Problems are collected and the loops go on, so one broken model does not hide the
// others.
TEST_F(ContentCheckResources, EveryBallTypeModelShowsInTheMenuAndSetsUpInTheRun) {
    Findings findings;
    ConfigTables tables;
    const auto& rows = tables.GetBallsConfig().GetAll();
    ASSERT_FALSE(rows.empty()) << "Balls_ballsTable has no row";
    // Loaded once for all types. If it is missing, that is one finding, the menu half still runs
    // for every type, and the run half is skipped further down.
    const auto ballTemplate = engine::Resources::Load<engine::GameObjectTemplate>("Base/World/Core/02_ball");
    if (ballTemplate == nullptr) {
        findings.Add("ball: no template \"Base/World/Core/02_ball\"");
    }
    for (const BallRow* row : rows) {
        const int32_t id = row->GetId();
        // The id is tested before the cast below, so a row outside the enumeration becomes a
        // finding and never reaches CreateBall.
        if (!IsBallType(id)) {
            findings.Add("Balls_ballsTable: row " + std::to_string(id) + " is no ball type");
            continue;
        }
        const auto type = static_cast<BallType>(id);
        const std::string ball = "ball " + engine::EnumToString(type) + " (" + row->GetModelPath() + "), ";
        for (DeviceQuality quality : {DeviceQuality::Pour, DeviceQuality::Low, DeviceQuality::High}) {
            const std::string where = ball + engine::EnumToString(quality) + ": ";
            {
                // The inner block ends the menu's watchers before the run's begin.
                // TransformUtils::LookupMissed is a single slot that the MissedLookups destructor
                // sets to null, so with two alive together the end of one would silence the other.
                engine::LogCapture log;
                MissedLookups lookups;
                engine::GameObject* host = engine::GameObject::Create("DisplayBall");
                auto* mono = host->AddComponent<DisplayBallMono>();
                // The display component gets its group by hand here, because the host is a bare
                // object built by the test and not a page from the game.
                mono->mGroup = engine::GameObject::Create("group")->transform();
                mono->mGroup->SetParent(host->transform(), false);
                try {
                    BallSkin* skin = BallManager::Get().CreateBall(type, quality, mono);
                    if (skin == nullptr) {
                        findings.Add(where + "the menu shows no model");
                    } else {
                        skin->ShowQualityFrame();
                        skin->UpdateSkin();
                    }
                } catch (const std::exception& failure) {
                    findings.Add(where + "the menu model fails: " + failure.what());
                }
                // Read after the try block, so lookups missed before an exception are still
                // reported, and before the host is destroyed, so that nothing said during its
                // removal is counted.
                findings.AddAll(where + "menu: nothing answers ", lookups.missed);
                findings.AddAll(where + "menu: ", contentcheck::Complaints(log));
                engine::DestroyImmediate(host);
            }
            if (ballTemplate == nullptr) {
                continue;
            }
            engine::LogCapture log;
            MissedLookups lookups;
            engine::GameObject* instance = ballTemplate->Instantiate();
            Ball* runBall = instance->GetComponent<Ball>();
            if (runBall == nullptr) {
                // The text names neither type nor quality. Findings drops repeated texts, so a
                // template without the component gives one line however many rounds meet it.
                findings.Add("ball: \"Base/World/Core/02_ball\" has no Ball component");
                engine::DestroyImmediate(instance);
                continue;
            }
            try {
                // The behaviour is owned inside the try block, so it is gone before the ball it
                // was given is destroyed below. What its destructor looks up or logs is still
                // captured.
                std::unique_ptr<BallBase> behaviour = BallManager::Get().CreateBall(type, quality, runBall);
                // Initialize is called only when there is a model; without one, the missing model
                // is the single finding instead of a chain of failures that follow from it.
                if (behaviour->m_ballObject == nullptr) {
                    findings.Add(where + "the run has no model");
                } else {
                    behaviour->Initialize();
                }
            } catch (const std::exception& failure) {
                findings.Add(where + "the run's set-up fails: " + failure.what());
            }
            findings.AddAll(where + "run: nothing answers ", lookups.missed);
            findings.AddAll(where + "run: ", contentcheck::Complaints(log));
            engine::DestroyImmediate(instance);
        }
    }
    Expect(findings);
}

// The level-fragment walls as a run uses them: built from their pool, the ball's approach
// animates each one's lines and passing it plays its marker, sparks and sound.
TEST_F(ContentCheckResources, LevelFragmentWallsAnswerWhatTheRunLooksUp) {
    Findings findings;
    engine::LogCapture log;
    MissedLookups lookups;
    // These two hooks stand in for the running game: scaling does nothing and the game counts as
    // started. They are static, so they would carry over into later tests without the two resets
    // at the end.
    LevelFragWalls::ScaleTween = [](engine::Transform*, bool) {};
    TileExternals::GameStarted = [] { return true; };
    try {
        LevelFragWalls walls(1);
        walls.Build();
        if (LevelFragWalls::s_wallObjects.empty()) {
            findings.Add("wall pool LevelFragWall: its pool lent no wall");
        }
        // One approach and one passing for each fraction, in the order of a run, so every wall
        // that Build made gets its turn.
        for (size_t i = 0; i < walls.m_fractions.size(); ++i) {
            walls.PlayApproachEffect();
            walls.OnWallPassed();
        }
        // Cleared inside the try block, so a failure while the walls are given back is reported as
        // well. The resets below run whether or not something was thrown.
        LevelFragWalls::Clear();
    } catch (const std::exception& failure) {
        findings.Add(std::string("wall pool LevelFragWall: the walls fail: ") + failure.what());
    }
    findings.AddAll("wall pool LevelFragWall (" + std::string(PoolItem::TemplatePath(EPoolName::LevelFragWall)) +
                        "): nothing answers ",
                    lookups.missed);
    findings.AddAll("wall pool LevelFragWall: ", contentcheck::Complaints(log));
    LevelFragWalls::ResetForTests();
    TileExternals::ResetForTests();
    Expect(findings);
}

TEST_F(ContentCheckResources, EveryWallPoolTemplateInstantiates) {
    Findings findings;
    // Walks the enumeration itself, so a pool name added later is checked without a change here.
    for (EPoolName name : engine::EnumValues<EPoolName>()) {
        const std::string path(PoolItem::TemplatePath(name));
        engine::LogCapture log;
        const auto wall = engine::Resources::Load<engine::GameObjectTemplate>(path);
        if (wall == nullptr) {
            findings.Add("wall pool " + engine::EnumToString(name) + ": no template \"" + path + "\"");
            continue;
        }
        // The instance is discarded at once: this test asks only whether the template loads and
        // what is logged while it is built and destroyed.
        engine::DestroyImmediate(wall->Instantiate());
        findings.AddAll("wall pool " + engine::EnumToString(name) + ": ", contentcheck::Complaints(log));
    }
    Expect(findings);
}

TEST_F(ContentCheckResources, EveryRegisteredViewOpensOnItsRoot) {
    Findings findings;
    InstallObjectTemplateTypes();  // as the start-up does before any page opens
    // The view manager is a singleton that outlives the test, which is why everything put into it
    // here is removed again at the end.
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    // The start-up registration, taken back afterwards: later tests register their own.
    ModuleRegistrar registrar;
    registrar.RegisterAll();
    engine::GameObject* uiRoot = engine::GameObject::Create("UI Root");
    views.SetRoot(uiRoot);
    views.SetViewPool(UIScene::BuildViewPool(uiRoot));  // the scene's page objects, as the launcher sets them
    // The names are copied because the last loop removes views while going through them, which
    // must not happen over the manager's own keys.
    const std::vector<std::string> names(views.Keys().begin(), views.Keys().end());
    std::cout << "[ views      ] " << names.size() << " registered\n";
    for (const std::string& name : names) {
        // Fresh watchers for each view tie a complaint or a missed lookup to the view that was
        // being opened or closed at the time.
        engine::LogCapture log;
        MissedLookups lookups;
        try {
            views.OpenView(name);
            if (views.GetViewObject(name) == nullptr) {
                findings.Add("view " + name + ": opening it made no root object");
            }
            views.CloseView(name);
        } catch (const std::exception& failure) {
            findings.Add("view " + name + ": opening fails: " + failure.what());
        }
        findings.AddAll("view " + name + ": nothing answers ", lookups.missed);
        findings.AddAll("view " + name + ": ", contentcheck::Complaints(log));
    }
    for (const std::string& name : names) {
        views.Remove(name);
    }
    // The pool was built on this test's root object, so the manager must not keep it once the test
    // is over.
    views.SetViewPool(nullptr);
    EventDispatcher& events = Singleton<EventDispatcher>::GetInstance();
    // Copied first for the same reason as the view names: Remove changes the collection whose keys
    // are being read. The data modules below are handled alike.
    for (const int32_t id : std::vector<int32_t>(events.Keys().begin(), events.Keys().end())) {
        events.Remove(id);
    }
    DataModuleManager& modules = Singleton<DataModuleManager>::GetInstance();
    for (const std::string& name : std::vector<std::string>(modules.Keys().begin(), modules.Keys().end())) {
        modules.Remove(name);
    }
    Expect(findings);
}

TEST_F(ContentCheckResources, EveryLevelHasItsMusicWhereThePlayerLooks) {
    Findings findings;
    ConfigTables tables;
    // Column 2 holds the level number and a 1 in column 4 marks music under Base. Level 7 with a 1
    // there is looked for at "Base/Music/Music7", otherwise at "Pack/Music/Music7". A level with
    // no row is reported and then still looked for under Pack.
    std::set<int32_t> baseLevels;
    std::set<int32_t> listed;
    for (const LevelTableRow* row : tables.GetLevelConfig().GetAll()) {
        listed.insert(row->GetCol2());
        if (row->GetCol4() == 1) {
            baseLevels.insert(row->GetCol2());
        }
    }
    auto clipAt = [&](const std::string& path, const std::string& what) {
        const auto clip = engine::Resources::Load<engine::AudioClip>(path);
        if (clip == nullptr) {
            // Written as a negated comparison so that a length that is not a number fails too,
            // along with zero and negative ones.
            findings.Add(what + ": no clip \"" + path + "\"");
        } else if (!(clip->length() > 0.0f)) {
            findings.Add(what + ": the clip \"" + path + "\" has no length");
        }
    };
    clipAt("Base/Music/Music" + std::to_string(kMenuTrack), "the menu track");
    for (int32_t level = 1; level <= kLevels; ++level) {
        if (listed.count(level) == 0) {
            findings.Add("level " + std::to_string(level) + ": no row in Levels_levelTable");
        }
        const bool base = baseLevels.count(level) != 0;
        clipAt(std::string(base ? "Base" : "Pack") + "/Music/Music" + std::to_string(level),
               "level " + std::to_string(level));
    }
    Expect(findings);
}

TEST_F(ContentCheckResources, ColourSetsCheckpointsAndSheetsRead) {
    Findings findings;
    {
        // The capture spans both loading and parsing, so a complaint logged while the sets are
        // parsed counts even when their number is right.
        engine::LogCapture log;
        const auto text = engine::Resources::Load<engine::TextAsset>("Colours/WorldColorSets");
        if (text == nullptr) {
            findings.Add("colour sets: no text \"Colours/WorldColorSets\"");
        } else if (WorldColorSets::Parse(text->text()).size() != static_cast<size_t>(WorldColorSets::kCount)) {
            findings.Add("colour sets: not " + std::to_string(WorldColorSets::kCount) + " sets");
        }
        findings.AddAll("colour sets: ", contentcheck::Complaints(log));
    }
    if (engine::Resources::Load<ArchivingScriptable>(ArchivingManager::m_archivingScriptablePath) == nullptr) {
        findings.Add("checkpoints: no asset \"" + std::string(ArchivingManager::m_archivingScriptablePath) + "\"");
    }
    // Run over a whole source text and not line by line, so the name may stand on the line after
    // the equals sign.
    static const std::regex sheet(R"rx(kSheetName\s*=\s*"([^"]+)")rx");
    for (const auto& [file, source] : Sources()) {
        if (source.find("kSheetName") == std::string::npos) {
            continue;
        }
        for (std::sregex_iterator it(source.begin(), source.end(), sheet), end; it != end; ++it) {
            const std::string name = (*it)[1].str();
            // Loaded without a type, so any asset under that name satisfies the check; whether its
            // contents can be read is not tested here.
            if (engine::Resources::Load(name) == nullptr) {
                findings.Add("sheet " + name + " (" + file + "): no compiled sheet among the resources");
            }
        }
    }
    Expect(findings);
}

TEST_F(ContentCheckResources, EveryWholeResourcePathInTheSourcesResolves) {
    Findings findings;
    size_t count = 0;
    for (const auto& [file, source] : Sources()) {
        for (const std::string& path : ResourceLiterals(source)) {
            ++count;
            // Only existence is checked, since the harvested text does not say which type the
            // caller loads. The same path in two files gives two findings, because the file name
            // is part of the text.
            if (engine::Resources::Load(path) == nullptr) {
                findings.Add("resource \"" + path + "\" (" + file + "): not shipped");
            }
        }
    }
    // Guards against passing on nothing: if the harvest or the source folder yielded no path at
    // all, the loop would add no finding and the test would look successful.
    EXPECT_GT(count, 0u);
    Expect(findings);
}

}  // namespace
}  // namespace game
