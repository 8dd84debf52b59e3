/*
 * Produces the level buckets of each planned world and the checkpoint file. RunLevels reads the
 * plans and goal lengths, and MakeWorld either reads a world's authored buckets or generates them,
 * then checks the crown places. WriteBucket makes sure the game can read a bucket back before it
 * hands it to the context. Only when all worlds are made can UnplayedValues tell which placeable
 * tiles none of them holds. A fault is thrown as a ContentError naming the file and, where known,
 * the line, which ends the step.
 */
#include "contentgen/levels/LevelsStep.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "contentgen/ContentError.h"
#include "contentgen/levels/CrownPlaces.h"
#include "contentgen/levels/GoalCells.h"
#include "contentgen/levels/JumpKinds.h"
#include "contentgen/levels/PoolFit.h"
#include "contentgen/pools/GivenLists.h"
#include "engine/runtime/EnumNames.h"
#include "level/LevelBucket.h"
#include "level/LevelLoader.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"
#include "level/track/WorldTable.h"
#include "persistence/CryptoSettings.h"
#include "persistence/CryptoUtils.h"

namespace contentgen::levels {
namespace {

using game::SegmentTracker;
using SegmentType = SegmentTracker::SegmentType;

constexpr const char* kWorldTableFile = "Resources/Worlds/worldTable.txt";

// Returns nothing only when the file cannot be opened; an empty file gives an empty string. Binary
// mode keeps line ends as they are in the file.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string AuthoredPath(int32_t world, const char* type) {
    return "content/levels/World" + std::to_string(world) + "/" + type + ".txt";
}

// An authored bucket read through the game's own reader, in build order.
std::vector<SegmentValues> ReadAuthored(const Context& context, int32_t world, SegmentType type, bool required) {
    const std::string relative = AuthoredPath(world, game::ToString(type).c_str());
    const std::filesystem::path path = context.dataDir() / relative;
    const std::optional<std::string> text = ReadText(path);
    if (!text) {
        // A bucket that is not required may be absent. It then comes back empty, and WriteBucket
        // writes no file for it.
        if (required) {
            throw ContentError(path.string(), 0, "world " + std::to_string(world) + " is authored but has no " +
                                                     game::ToString(type) + " bucket");
        }
        return {};
    }
    // Start segments are read at difficulty 0, the others at one less than the world's number, so
    // world 7 reads at 6.
    const int32_t difficulty = type == SegmentType::Start ? 0 : world - 1;
    const std::optional<game::LevelBucket> bucket = game::LevelBucket::Read(*text, world, type, difficulty);
    if (!bucket) {
        throw ContentError(path.string(), 0, "the game refuses this bucket (its log names the line)");
    }
    std::vector<SegmentValues> segments;
    for (int32_t index = 0; index < bucket->Length(); ++index) {
        const game::SegmentTiles& tiles = bucket->Get(index).tiles;
        const int32_t rows = tiles.GetLength(0);
        SegmentValues values(static_cast<size_t>(rows));
        for (int32_t r = 0; r < rows; ++r) {
            for (int32_t lane = 0; lane < kLanes; ++lane) {
                // The reader's rows run the other way round, so they are flipped. In a segment of
                // 30 rows, row 0 here is row 29 there.
                values[static_cast<size_t>(r)][static_cast<size_t>(lane)] = tiles(rows - 1 - r, lane);
            }
        }
        segments.push_back(std::move(values));
    }
    return segments;
}

void CheckAuthored(const Context& context, const WorldPlan& plan, const WorldBuckets& buckets) {
    const std::string file = (context.dataDir() / AuthoredPath(plan.world, "Level")).string();
    for (size_t index = 0; index < buckets.level.size(); ++index) {
        // Authored segments are only checked, not repaired: the first fault stops the step and
        // names the segment's index in build order.
        const std::string fault = FaultOf(buckets.level[index], plan, false);
        if (!fault.empty()) {
            throw ContentError(file, 0, "world " + std::to_string(plan.world) + " segment " +
                                            std::to_string(index) + ": " + fault);
        }
    }
    for (const SegmentValues& end : buckets.end) {
        if (end.size() < 2) {
            throw ContentError((context.dataDir() / AuthoredPath(plan.world, "End")).string(), 0,
                               "an End segment of " + std::to_string(end.size()) + " rows, 2 at least");
        }
    }
}

// The crown places the world's Level segments hold for a run to meet as many as its level table
// row gives.
int32_t CrownPlacesOfWorld(const Context& context, const WorldPlan& plan, const WorldBuckets& buckets, int32_t goal) {
    // This table is indexed by the world's own number, while the goal lengths are indexed by world
    // - 1. `at` throws on a world it does not hold.
    return PlacesInSegments(CrownPlaceCounts(context).at(static_cast<size_t>(plan.world)), buckets.level, goal);
}

// Every level holds its crown places, on cells a ball gets to.
void CheckCrownPlaces(const Context& context, const WorldPlan& plan, const WorldBuckets& buckets, int32_t goal) {
    const std::string fault = CrownFault(buckets.level, CrownPlacesOfWorld(context, plan, buckets, goal));
    if (!fault.empty()) {
        // The error points to where the remedy lies: the authored Level file as a whole, or the
        // plan's own line for a generated world.
        throw ContentError(plan.authored ? (context.dataDir() / AuthoredPath(plan.world, "Level")).string() : plan.file,
                           plan.authored ? 0 : plan.line, "world " + std::to_string(plan.world) + ": " + fault);
    }
}

std::string Stored(const WorldPlan& plan, const std::string& clear, SegmentType type) {
    // Only the Level bucket is enciphered; Start and End are written as clear text.
    if (type != SegmentType::Level) {
        return clear;
    }
    const std::optional<std::string> cipher =
        game::CryptoUtils::TryDesEncrypt(clear, game::CryptoSettings::Key(), game::CryptoSettings::Iv());
    if (!cipher) {
        throw ContentError(plan.file, plan.line, "world " + std::to_string(plan.world) + ": the Level bucket does not encipher");
    }
    return *cipher;
}

void WriteBucket(Context& context, const WorldPlan& plan, SegmentType type,
                 const std::vector<SegmentValues>& segments) {
    // A generated world has no Start segments, so this is its normal path for that bucket.
    if (segments.empty()) {
        return;
    }
    const std::string name = game::ToString(type);
    // The text is stored form first, checked second: the read-back below gets exactly the string
    // that is written, so it covers the enciphering as well as the layout.
    const std::string stored =
        Stored(plan, BucketText("World " + std::to_string(plan.world) + ", " + name, segments), type);
    // What is written must be what the game reads back.
    if (!game::LevelLoader::ReadBucketText(stored, plan.world, type)) {
        throw ContentError(plan.file, plan.line,
                           "world " + std::to_string(plan.world) + ": the game does not read its " + name + " bucket back");
    }
    context.Write(BucketOutput(plan.world, name.c_str()), stored);
}

}  // namespace

std::string BucketOutput(int32_t world, const char* type) {
    // The number follows the folder constant directly, so world 7 and "Level" give that constant
    // followed by "7/Level.txt".
    return std::string(game::LevelLoader::kBucketFolder) + std::to_string(world) + "/" + type + ".txt";
}

namespace {

game::WorldTable ReadTable(const Context& context) {
    const std::filesystem::path path = context.dataDir() / kWorldTableFile;
    const std::optional<std::string> text = ReadText(path);
    if (!text) {
        throw ContentError(path.string(), 0, "cannot read the world table");
    }
    std::string error;
    const std::optional<game::WorldTable> table = game::WorldTable::Parse(*text, error);
    if (!table) {
        throw ContentError(path.string(), 0, "the game refuses the world table: " + error);
    }
    return std::move(*table);
}

}  // namespace

// The lengths keep the table's order. Callers take world n from index n - 1, so the table has to
// list the worlds from 1 upwards without gaps.
std::vector<int32_t> GoalLengths(const Context& context) {
    const game::WorldTable table = ReadTable(context);
    std::vector<int32_t> lengths;
    for (const auto& world : table.worlds) {
        lengths.push_back(world.Length);
    }
    return lengths;
}

std::map<int32_t, int32_t> ThemeEnemyCaps(const Context& context, const WorldPlan& plan) {
    const auto given = pools::ReadGivenLists(context, pools::ReadCounts(context));
    const auto list = given.find(plan.world);
    std::map<int32_t, int32_t> caps;
    // A world without a given list has no caps at all. The empty map goes on to MakeLevelSegments.
    if (list == given.end()) {
        return caps;
    }
    for (int32_t value : plan.themeEnemies) {
        // A theme's enemy shows the template of its own name.
        game::PrefabName name = game::PrefabName::Null;
        // The two enums are matched by name, not by number. An enemy whose name is no template is
        // left out of the map.
        if (!engine::TryParseEnum(engine::EnumToString(static_cast<game::TileVal>(value)), name)) {
            continue;
        }
        for (const game::PoolLists::Entry& entry : list->second.entries) {
            if (entry.name == name && entry.kind == game::PrefabType::Enemy) {
                // If several enemy entries carry the name, the last one's size stands.
                caps[value] = entry.size;
            }
        }
    }
    return caps;
}

WorldBuckets MakeWorld(const Context& context, const WorldPlan& plan, int32_t goalLength) {
    WorldBuckets buckets;
    buckets.world = plan.world;
    if (plan.authored) {
        // Start may be missing in an authored world, but Level and End must be there.
        buckets.start = ReadAuthored(context, plan.world, SegmentType::Start, false);
        buckets.level = ReadAuthored(context, plan.world, SegmentType::Level, true);
        buckets.end = ReadAuthored(context, plan.world, SegmentType::End, true);
        CheckAuthored(context, plan, buckets);
        CheckCrownPlaces(context, plan, buckets, goalLength);
        return buckets;
    }
    const auto caps = GroundCaps(context);
    const auto inner = caps.find({game::PrefabType::Ground, game::PrefabName::TileX});
    const auto corner = caps.find({game::PrefabType::Ground, game::PrefabName::TileX1});
    // A ground template without a cap is passed on as 0.
    buckets.level = MakeLevelSegments(plan, goalLength, inner == caps.end() ? 0 : inner->second,
                                      corner == caps.end() ? 0 : corner->second, ThemeEnemyCaps(context, plan));
    buckets.end = {MakeEndSegment()};
    // The order of these steps matters. The pickups are fitted over Level and End together, the
    // goal cells then go into the fitted segments, and the crowns come last. The number of crown
    // places is worked out from the segments as they stand by then, and the check afterwards works
    // it out again with the crowns in.
    FitPickups(buckets.level, buckets.end, plan.ground, PickupCap(context));
    PlaceGoalCells(buckets.level, plan);
    PlaceCrowns(buckets.level, plan, CrownPlacesOfWorld(context, plan, buckets, goalLength));
    CheckCrownPlaces(context, plan, buckets, goalLength);
    return buckets;
}

std::string CheckpointJson(const std::vector<WorldPlan>& plans, const std::vector<int32_t>& goalLengths) {
    std::string json = "{\n  \"type\": \"ArchivingScriptable\",\n  \"m_datas\": [";
    bool firstWorld = true;
    for (const WorldPlan& plan : plans) {
        // A world with no stride between checkpoints gets no entry in the file.
        if (plan.checkpointEvery <= 0) {
            continue;
        }
        const int32_t goal = goalLengths.at(static_cast<size_t>(plan.world - 1));
        // Rows count down from this base. With 1199, a checkpoint at row 100 is written at y
        // 1099.5.
        const int32_t base = plan.world == 46 || plan.world == 48 ? 1699 : 1199;
        json += std::string(firstWorld ? "" : ",") + "\n    {\"m_levelNumber\": " + std::to_string(plan.world) +
                ", \"m_nodes\": [";
        firstWorld = false;
        // With a stride of 100 and a goal of 340, rows up to 290 are allowed, which gives 100 and
        // 200; a goal of 350 also allows 300. A goal too short for one checkpoint still writes the
        // world with an empty node list.
        bool firstNode = true;
        // No checkpoint in the last half stride: a restart there would save nothing.
        for (int32_t row = plan.checkpointEvery; row <= goal - plan.checkpointEvery / 2; row += plan.checkpointEvery) {
            // y = B - row + 0.5; the spine lane's centre is x 2.5, authored as 3.0 (0.5 is taken off).
            json += std::string(firstNode ? "" : ", ") + "{\"m_archivingPosition\": [" +
                    std::to_string(kSpineLane + 1) + ".0, " + std::to_string(base - row) + ".5, 0]}";
            firstNode = false;
        }
        json += "]}";
    }
    json += "\n  ]\n}\n";
    return json;
}

// Authored and generated buckets count alike, and so do all three types. The result follows the
// order of TileReading::All().
std::vector<int32_t> UnplayedValues(const std::vector<WorldBuckets>& worlds) {
    std::set<int32_t> held;
    for (const WorldBuckets& buckets : worlds) {
        for (const auto* group : {&buckets.start, &buckets.level, &buckets.end}) {
            for (const SegmentValues& values : *group) {
                for (const ValueRow& row : values) {
                    held.insert(row.begin(), row.end());
                }
            }
        }
    }
    std::vector<int32_t> unplayed;
    for (const game::TileReading& reading : game::TileReading::All()) {
        if (reading.Placeable() && held.count(reading.value) == 0) {
            unplayed.push_back(reading.value);
        }
    }
    return unplayed;
}

void RunLevels(Context& context) {
    // Held for its name, which the error about unplayed tiles reports.
    const std::shared_ptr<const DataFile> file = context.Data(kPlanFile);
    const std::vector<WorldPlan> plans = ReadPlannedWorlds(context);
    const std::vector<int32_t> goals = GoalLengths(context);
    std::vector<WorldBuckets> worlds;
    for (const WorldPlan& plan : plans) {
        const int32_t goal = goals.at(static_cast<size_t>(plan.world - 1));
        WorldBuckets buckets = MakeWorld(context, plan, goal);
        WriteBucket(context, plan, SegmentType::Start, buckets.start);
        WriteBucket(context, plan, SegmentType::Level, buckets.level);
        WriteBucket(context, plan, SegmentType::End, buckets.end);
        // The buckets are kept after they are written because the check for unplayed tiles needs
        // all worlds at once.
        worlds.push_back(std::move(buckets));
    }
    const std::vector<int32_t> unplayed = UnplayedValues(worlds);
    // By now the buckets have been handed to the context, but the checkpoints have not, so a
    // failure here leaves the checkpoint file unwritten by this run.
    if (!unplayed.empty()) {
        std::string names;
        for (int32_t value : unplayed) {
            names += ' ';
            names += engine::EnumToString(static_cast<game::TileVal>(value));
        }
        throw ContentError(file->name(), 0,
                           "no world holds these tile values the generator may place (plan them, or give the "
                           "tile reading its reason):" + names);
    }
    // Uses the same plans and goal lengths as the buckets, so the checkpoints match the levels
    // written above.
    context.Write(kCheckpointOutput, CheckpointJson(plans, goals));
}

namespace {
// Registration happens while static objects are initialised, as a side effect of setting this
// constant. Nothing here calls RunLevels directly, so without this line the step would not be
// registered.
const bool registered = RegisterStep({40, "levels", &RunLevels});
}  // namespace

}  // namespace contentgen::levels
