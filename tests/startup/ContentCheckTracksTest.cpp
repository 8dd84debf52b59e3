// The shipped track content against what the run asks of it: for every world, each pool of its
// list and of the base list names one template, found once, under the root its path table says;
// the pools fill as a run fills them; and every tile value, under each of the world's themes and
// both sides of every coin toss, is decided, set up and shown by the game's own code on the
// shipped templates. A value the world's levels use must find its templates pooled; a template
// a tile is shown with must answer every child its set-up and the bean contact look up, with no
// warning or error logged.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/EnumNames.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameLog.h"
#include "level/GameManagerState.h"
#include "level/LevelBucket.h"
#include "level/LevelLoader.h"
#include "level/TileVal.h"
#include "level/animation/TileAnimator.h"
#include "level/pools/BufferManager.h"
#include "level/pools/GeoBuffer.h"
#include "level/pools/PoolLists.h"
#include "level/pools/PrefabPaths.h"
#include "level/tiles/Beans.h"
#include "level/tiles/CrownBoxManager.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileBallLink.h"
#include "level/tiles/TileDisplay.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileTrackLink.h"
#include "level/track/LevelConstructor.h"
#include "level/track/LevelDesigner.h"
#include "level/track/TileDecisionTable.h"
#include "level/track/TileSegment.h"
#include "level/track/WorldTheme.h"
#include "persistence/UserSettings.h"
#include "startup/ContentCheck.h"
#include "startup/LayerHooks.h"

namespace game {
namespace {

using contentcheck::Findings;
using contentcheck::MissedLookups;

constexpr int32_t kWorlds = 53;
// Pools are filled smaller than listed: one tile is shown at a time, and the sizes are the
// pool-list check's concern.
constexpr int32_t kInstancesPerPool = 2;

std::string Name(PrefabName name) {
    return engine::EnumToString(name);
}

// The two path lists as the run reads them, each on its own, so that a name in both shows.
struct PathLists {
    BufferManager::PathTable base;
    BufferManager::PathTable pack;
    std::vector<std::string> problems;

    PathLists() {
        Read(PoolLists::kPathList, base);
        Read(PoolLists::kPathListNew, pack);
    }

    void Read(const char* asset, BufferManager::PathTable& into) {
        try {
            PoolLists::ParsePathList(PoolLists::ReadText(asset), into);
        } catch (const std::exception& failure) {
            problems.push_back(std::string(asset) + ": " + failure.what());
        }
    }
};

// Read again whenever the check starts over other resource roots.
PathLists& Paths() {
    static PathLists lists;
    return lists;
}

// The resource roots holding a file of that path with an extension templates read.
std::vector<std::filesystem::path> FilesOf(const std::string& path) {
    std::vector<std::filesystem::path> found;
    for (const std::filesystem::path& root : engine::Resources::Roots()) {
        for (std::string_view extension : engine::GameObjectTemplate::Extensions()) {
            std::filesystem::path file = root / (path + std::string(extension));
            if (std::filesystem::exists(file)) {
                found.push_back(file);
            }
        }
    }
    return found;
}

// One pool entry's template: one path, one file, loadable, under the root the code's table says.
bool CheckTemplateOf(const std::string& where, PrefabName name, Findings& findings) {
    const PathLists& lists = Paths();
    const std::string* basePath = lists.base.Find(name);
    const std::string* packPath = lists.pack.Find(name);
    if (basePath == nullptr && packPath == nullptr) {
        findings.Add(where + Name(name) + ": no line in either path list");
        return false;
    }
    if (basePath != nullptr && packPath != nullptr) {
        findings.Add(where + Name(name) + ": a line in both path lists (\"" + *basePath + "\", \"" + *packPath +
                     "\")");
    }
    const bool pack = PrefabPaths::prefabPathsNew().ContainsKey(name);
    if (pack != (packPath != nullptr)) {
        findings.Add(where + Name(name) + ": listed in " + (packPath != nullptr ? "prefabNameToPathNew" : "prefabNameToPath") +
                     ", but the game looks for it under " + (pack ? "Pack/World/" : "Base/World/"));
    }
    const std::string full = std::string(pack ? PrefabPaths::Assets_Perfab_Folder_Name
                                              : PrefabPaths::Resource_Perfab_Folder_Name) +
                             *(packPath != nullptr ? packPath : basePath);
    const std::vector<std::filesystem::path> files = FilesOf(full);
    if (files.empty()) {
        findings.Add(where + Name(name) + ": no template \"" + full + "\"");
        return false;
    }
    if (files.size() > 1) {
        findings.Add(where + Name(name) + ": \"" + full + "\" is shipped " + std::to_string(files.size()) +
                     " times (" + files.front().string() + " shadows " + files.back().string() + ")");
    }
    if (engine::Resources::Load<engine::GameObjectTemplate>(full) == nullptr) {
        findings.Add(where + Name(name) + ": \"" + full + "\" does not read as a template");
        return false;
    }
    return true;
}

// The values a world's Level and End buckets hold.
std::set<int32_t> ValuesUsed(int32_t world, Findings& findings) {
    std::set<int32_t> values;
    for (SegmentType type : {SegmentType::Level, SegmentType::End}) {
        const std::string path = LevelLoader::BucketPath(world, type);
        const auto asset = engine::Resources::Load<engine::TextAsset>(path);
        std::optional<LevelBucket> bucket =
            asset ? LevelLoader::ReadBucketText(asset->text(), world, type) : std::nullopt;
        if (!bucket) {
            findings.Add("world " + std::to_string(world) + ": the bucket \"" + path +
                         (asset ? "\" does not read" : "\" is missing"));
            continue;
        }
        for (int32_t i = 0; i < bucket->Length(); ++i) {
            const SegmentTiles& tiles = bucket->Get(i).tiles;
            for (int32_t row = 0; row < tiles.GetLength(0); ++row) {
                for (int32_t lane = 0; lane < tiles.GetLength(1); ++lane) {
                    values.insert(tiles(row, lane));
                }
            }
        }
    }
    values.erase(static_cast<int32_t>(TileVal::Empty));
    return values;
}

// The check's steps over the pools of the game: set up once as a run starts, then each world
// entered and left in turn.
class TrackCheck {
public:
    // The pools as a run starts them: the component reads the path lists and the base templates;
    // the base pools are filled once and serve every world. The resource roots are the caller's.
    static void Start() {
        engine::Engine::Reset();
        baseProblems.clear();
        broken.clear();
        Paths() = PathLists();
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        BufferManager::ResetForTests();
        LevelConstructor::ResetForTests();
        GameManagerState::additionDic.clear();
        GameManagerState::WorldNum = 1;
        // Far ahead of every tile shown here: the rings lend again without pulling anything back.
        GameManagerState::BallTilePosition = {2, 1000000};
        GameLog::m_enabled = true;
        UserSettings::SetSoundTo(true);  // the tiles then look up their sounds too
        DeviceQualityChecker::SetDeviceQuality(DeviceQuality::High);
        InstallLayerHooks();
        // No ball and no run: the tiles find them absent, whatever an earlier run left wired.
        TileBallLink::ResetForTests();
        TileTrackLink::ResetForTests();
        CrownBoxManager::LevelKindOf = nullptr;  // the level table says which levels have crowns
        // No segment is recorded here: every tile stands in segment 0 at offset 0.
        TileExternals::GetSegmentOffset = [](int32_t) { return 0.0f; };
        engine::LogCapture log;
        try {
            engine::GameObject::Create("BufferManager")->AddComponent<BufferManager>();
        } catch (const std::exception& failure) {
            baseProblems.push_back(std::string("the pools do not set up: ") + failure.what());
        }
        for (const std::string& failure : Fill()) {
            baseProblems.push_back(failure);
        }
        for (const std::string& complaint : contentcheck::Complaints(log)) {
            baseProblems.push_back("setting up the base pools: " + complaint);
        }
    }

    static void Stop() {
        BufferManager::ResetForTests();
        LevelConstructor::ResetForTests();
        TileAnimator::ResetForTests();
        TileExternals::ResetForTests();
        TileBallLink::ResetForTests();
        TileTrackLink::ResetForTests();
        GameManagerState::additionDic.clear();
        GameManagerState::WorldNum = 1;
        GameManagerState::BallTilePosition = {};
        GameLog::m_enabled = false;
        engine::Random::ClearForced();
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    static void Shrink() {
        for (auto& [name, pool] : BufferManager::geoBuffers()) {
            if (pool != nullptr && pool->IsNotFilled()) {
                pool->ConfigureGeoBuffer(pool->Type, std::min(pool->Size, kInstancesPerPool), std::nullopt);
            }
        }
    }

    // Each pool that serves the world and is not filled yet, filled as the run fills it; a pool
    // that fails is named and the others still fill. Answers the failures.
    static std::vector<std::string> Fill() {
        Shrink();
        std::vector<std::string> failures;
        for (auto& [name, pool] : BufferManager::geoBuffers()) {
            if (pool == nullptr || !pool->AppliesToCurrentWorld() || !pool->IsNotFilled()) {
                continue;
            }
            try {
                BufferManager::FillBuffer(name);
            } catch (const std::exception& failure) {
                broken.insert(name);
                failures.push_back("the pool " + Name(name) + " does not fill: " + failure.what());
            }
        }
        return failures;
    }

    static bool Pooled(const PrefabID& id) {
        const std::shared_ptr<BufferManager::GeoBuffer>* pool = BufferManager::geoBuffers().Find(id.prefabName);
        return pool != nullptr && *pool != nullptr && (*pool)->Type == id;
    }

    static std::string TemplatePath(PrefabName name) {
        const std::string* path = BufferManager::prefabPathsOnLoad().Find(name);
        return path == nullptr ? std::string("no path") : *path;
    }

    // What one decided and set-up tile asks the pools for.
    static std::vector<PrefabID> Asked(const Tile& tile) {
        std::vector<PrefabID> asked;
        if (!tile.PrefabID.IsNull && !tile.IsGeoHidden) {
            asked.push_back(tile.PrefabID);
        }
        if (tile.HasAddition) {
            asked.push_back(tile.AdditionPrefabID);
        }
        return asked;
    }

    // The tile of `value` decided in the middle of a fresh segment and set up there.
    static Tile* Decide(int32_t value) {
        LevelConstructor::currentSegment = std::make_shared<TileSegment>(3, LevelBucket::kLanes);
        LevelConstructor::currentRow = 1;
        LevelConstructor::currentCol = 2;
        Tile* tile = LevelConstructor::DecideType(value, 0.0f, 0, 1, 2, false);
        if (tile == nullptr) {
            return nullptr;
        }
        LevelConstructor::currentSegment->Set(1, 2, tile);
        LevelConstructor::SetupCurrentTile();
        return tile;
    }

    // A shown tile lent geometry and queued animation: everything is taken back, as between runs.
    // A tile only decided gives its root back, as a failed construction does.
    static void Release(Tile* tile, bool shown) {
        LevelConstructor::currentSegment = nullptr;
        if (shown) {
            if (tile != nullptr) {
                tile->ResetTile();
            }
            TileAnimator::ResetForTests();
            BufferManager::Reclaim(true);
        } else if (tile != nullptr) {
            tile->ResetTile();
            BufferManager::GiveGeo(tile->transform(), PrefabID(PrefabType::Root, PrefabName::Root), true);
        }
    }

    // The whole check of one world; its pools are entered and left again.
    static Findings CheckWorld(int32_t world) {
        const std::string where = "world " + std::to_string(world) + ": ";
        Findings findings;

        // ---- the world's pool list and its templates ----
        std::vector<PoolLists::Entry> entries;
        try {
            entries = PoolLists::ParsePoolList(PoolLists::ReadText(PoolLists::PoolListPath(world)));
        } catch (const std::exception& failure) {
            findings.Add(where + "the pool list \"" + PoolLists::PoolListPath(world) + "\": " + failure.what());
        }
        for (const PoolLists::Entry& entry : entries) {
            if (!CheckTemplateOf(where, entry.name, findings)) {
                broken.insert(entry.name);
            }
        }
        const std::set<int32_t> used = ValuesUsed(world, findings);

        // ---- entering the world as the run does, and filling its pools ----
        GameManagerState::WorldNum = world;
        engine::Random::InitState(world);  // the draws not forced are the same in every run of the check
        LevelDesigner::WorldTheme& themes = LevelDesigner::worldThemes()[static_cast<size_t>(world - 1)];
        {
            engine::LogCapture log;
            try {
                BufferManager::mergeBuffers();
            } catch (const std::exception& failure) {
                findings.Add(where + "entering it fails: " + failure.what());
            }
            findings.AddAll(where, Fill());
            findings.AddAll(where + "entering it: ", contentcheck::Complaints(log));
        }

        // ---- every value under every theme, both sides of each coin ----
        using ShownKey = std::tuple<std::string, std::string, int32_t, int32_t, int32_t, int32_t>;
        std::set<ShownKey> shown;
    int32_t hidden = 0;
        for (size_t index = 0; index < themes.themes.size(); ++index) {
            themes.themeIndexCurrent = static_cast<int32_t>(index);
            themes.themeIndexGenerating = static_cast<int32_t>(index);
            const int32_t theme = themes.themes[index].WorldThemeNumber;
            for (const TileDecisionRow& row : TileDecisionRow::Rows()) {
                const int32_t value = static_cast<int32_t>(row.value);
                for (float coin : {0.0f, 1.0f}) {
                    const int64_t drawsBefore = engine::Random::DrawCount();
                    engine::Random::ForceNext({coin, coin, coin, coin, coin, coin, coin, coin});
                    const std::string cell = where + "theme " + std::to_string(theme) + ": " +
                                             engine::EnumToString(row.value) + " (" + std::to_string(value) + "): ";
                    engine::LogCapture log;
                    Tile* tile = nullptr;
                    try {
                        tile = Decide(value);
                    } catch (const std::exception& failure) {
                        findings.Add(cell + "its decision fails: " + failure.what());
                    }
                    const bool tossed = engine::Random::DrawCount() - drawsBefore > 0;
                    engine::Random::ClearForced();
                    if (tile == nullptr) {
                        Release(tile, false);
                        break;
                    }
                    bool allPooled = true;
                    std::string key;
                    for (const PrefabID& id : Asked(*tile)) {
                        key += id.ToString() + ";";
                        if (broken.count(id.prefabName) != 0) {
                            allPooled = false;  // named already
                        } else if (!Pooled(id)) {
                            allPooled = false;
                            if (used.count(value) != 0) {
                                findings.Add(cell + "its levels use it, and it asks for " + id.ToString() +
                                             ", which no pool of the world holds");
                            }
                        }
                    }
                    const ShownKey shownKey{key,
                                            engine::EnumToString(tile->animType),
                                            static_cast<int32_t>(tile->dangerType),
                                            theme,
                                            (tile->HasAudio ? 1 : 0) | (tile->HasAltAudio ? 2 : 0) |
                                                (tile->IsAdditionSwitchable ? 4 : 0) | (tile->IsGroundSwitchable ? 8 : 0),
                                            (tile->HasAdditionShadow ? 1 : 0) | (tile->HasAdditionBase ? 2 : 0)};
                    // A hidden tile's root is switched off before it is shown, so no search below it
                // can succeed, whatever the template holds: it is not shown here.
                if (allPooled && tile->IsHidden) {
                    ++hidden;
                    allPooled = false;
                }
                const bool showing = allPooled && shown.insert(shownKey).second;
                    if (showing) {
                        const std::string shownAs = cell + key + " ";
                        MissedLookups lookups;
                        try {
                            TileDisplay::Display(*tile);
                            if (tile->type == TileType::Bean) {
                                Beans::EatBean(*tile);
                            }
                        } catch (const std::exception& failure) {
                            findings.Add(shownAs + "its display fails: " + failure.what());
                        }
                        for (const std::string& missed : lookups.missed) {
                            findings.Add(shownAs + "(" + TemplatePath(tile->AdditionPrefabID.prefabName) +
                                         "): nothing answers " + missed);
                        }
                    }
                    findings.AddAll(showing ? cell + key + " " : cell, contentcheck::Complaints(log));
                if (GameManagerState::WorldNum != world) {
                    findings.Add(cell + "showing it moved the run to world " + std::to_string(GameManagerState::WorldNum));
                    GameManagerState::WorldNum = world;
                }
                    Release(tile, showing);
                    if (!tossed) {
                        break;
                    }
                }
            }
        }
        themes.Reset();

        std::set<std::string> templates;
    for (const ShownKey& key : shown) {
        templates.insert(std::get<0>(key));
    }
    std::cout << "[ world " << world << " ] " << entries.size() << " pools, " << used.size()
              << " tile values in its levels, " << shown.size() << " tiles shown on " << templates.size()
              << " template sets, " << hidden << " hidden tiles not shown\n";
    if (shown.empty()) {
        findings.Add(where + "no tile could be shown on its pools");
    }

    // ---- leaving it ----
        {
            engine::LogCapture log;
            BufferManager::splitBuffers();
            for (const PoolLists::Entry& entry : entries) {
                broken.erase(entry.name);
            }
            findings.AddAll(where + "leaving it: ", contentcheck::Complaints(log));
        }
        return findings;
    }

    static inline std::shared_ptr<engine::MemoryStore> store;
    static inline std::vector<std::string> baseProblems;
    static inline std::set<PrefabName> broken;  // pools whose template is not there or not read
};

class ContentCheckTracks : public ::testing::Test, protected TrackCheck {
protected:
    static void SetUpTestSuite() {
        engine::Resources::ResetForTests();
        Start();
    }
    static void TearDownTestSuite() { Stop(); }
};

TEST_F(ContentCheckTracks, BaseListNamesOneShippedTemplateEachAndFills) {
    Findings findings;
    findings.AddAll("path lists: ", Paths().problems);
    std::vector<PoolLists::Entry> entries;
    try {
        entries = PoolLists::ParsePoolList(PoolLists::ReadText(PoolLists::PoolListPath(0)));
    } catch (const std::exception& failure) {
        findings.Add(std::string("base list: ") + failure.what());
    }
    for (const PoolLists::Entry& entry : entries) {
        if (!CheckTemplateOf("base list: ", entry.name, findings)) {
            broken.insert(entry.name);
        }
    }
    findings.AddAll("", baseProblems);
    const std::string failures = findings.Failures();
    EXPECT_TRUE(failures.empty()) << failures;
}

// One test over the worlds in order, as a player goes from one to the next: each world entered
// and left on the same pools.
TEST_F(ContentCheckTracks, EveryWorldsPoolsAnswerEveryTileItsThemesMake) {
    for (int32_t world = 1; world <= kWorlds; ++world) {
        const std::string failures = CheckWorld(world).Failures();
        EXPECT_TRUE(failures.empty()) << "world " << world << ":\n" << failures;
    }
}

// The check run over shipped content with three faults laid over it: the riser template lacks
// its "anim" part (and so shadows the shipped one), the world's list drops the crushers its End
// bucket now uses and names a template that has no path.
class ContentCheckTracksFaults : public ::testing::Test, protected TrackCheck {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("content_check_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        Write("Base/World/Enemies/01_enemyRiser.prefab", R"({"type": "GameObject", "name": "Riser", "children": [
            {"name": "part0"}, {"name": "base0"},
            {"name": "sound", "components": [{"type": "AudioSource", "fields": {"volume": 0.5}}]}]})");
        std::string list;
        const auto shipped = engine::Resources::Load<engine::TextAsset>("BufferInfo/geoBuffer1");
        ASSERT_NE(nullptr, shipped);
        for (std::string_view line : PoolLists::Lines(shipped->text())) {
            if (!line.starts_with(std::to_string(static_cast<int32_t>(PrefabName::Crusher)) + ",")) {
                list += std::string(line) + "\n";
            }
        }
        list += std::to_string(static_cast<int32_t>(PrefabName::Wyrm)) + ",4,2\n";
        Write("BufferInfo/geoBuffer1.txt", list);
        Write("Levels/World1/End.txt", "#segment 0\n1, 1, 9, 1, 1\n186, 186, 186, 186, 186\n186, 186, 186, 186, 186\n");
        std::vector<std::filesystem::path> roots{root_};
        for (const std::filesystem::path& root : engine::Resources::DefaultRoots()) {
            roots.push_back(root);
        }
        engine::Resources::ResetForTests();
        engine::Resources::SetRoots(roots);
        Start();
    }
    void TearDown() override {
        Stop();
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::filesystem::path root_;
};

TEST_F(ContentCheckTracksFaults, NamesWorldTemplateAndMissingChild) {
    const std::string failures = CheckWorld(1).All();
    for (const char* expected : {
             "world 1: theme 1: EnemyRiser (21): Ground.TileO;Enemy.Riser; (Enemies/01_enemyRiser): nothing answers "
             "\"anim\" below ",
             "world 1: Riser: \"Base/World/Enemies/01_enemyRiser\" is shipped 2 times",
             "world 1: Wyrm: no line in either path list",
             "world 1: theme 1: EnemyCrusher (9): its levels use it, and it asks for Enemy.Crusher, which no pool of "
             "the world holds",
         }) {
        EXPECT_NE(std::string::npos, failures.find(expected)) << expected << "\n---\n" << failures;
    }
}

}  // namespace
}  // namespace game
