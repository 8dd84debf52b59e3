#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "contentgen/levels/JumpKinds.h"
#include "contentgen/levels/LevelsStep.h"
#include "engine/runtime/EnumNames.h"
#include "level/LevelBucket.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

namespace fs = std::filesystem;
using V = game::TileVal;

fs::path DataRoot() {
    const char* root = std::getenv("GAME_DATA_ROOT");
    return root != nullptr ? fs::path(root) : fs::path(__FILE__).parent_path() / "../../../../data";
}

// A family of tile values a player should meet, the worlds that carry it (empty: any), and how
// many of its values the levels hold at least.
struct Family {
    const char* name;
    std::vector<V> values;
    std::vector<int32_t> worlds;
    size_t placedAtLeast;
};

const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"super and triple jumps", {V::EnemySuperJumper, V::EnemySuperJumperFictitious, V::EnemySuccessiveJump}, {}, 3},
        {"moving and air gems",
         {V::PickupFloater, V::PickupFloaterFragile, V::PickupSliderLeft, V::PickupSliderRight, V::PickupAirBig},
         {},
         5},
    };
    return families;
}

// Every world's buckets, built once from the repository's plan: by world, the tile values held.
class GeneratedWorlds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        held_ = new std::map<int32_t, std::set<int32_t>>();
        const fs::path out = fs::temp_directory_path() / ("tile-families-" + std::to_string(::getpid()));
        Context context(DataRoot(), out);
        const auto plans = ReadPlannedWorlds(context);
        const std::vector<int32_t> goals = GoalLengths(context);
        for (const WorldPlan& plan : plans) {
            const WorldBuckets buckets = MakeWorld(context, plan, goals[static_cast<size_t>(plan.world - 1)]);
            std::set<int32_t>& values = (*held_)[plan.world];
            for (const auto* group : {&buckets.start, &buckets.level, &buckets.end}) {
                for (const SegmentValues& segment : *group) {
                    for (const ValueRow& row : segment) {
                        for (int32_t value : row) {
                            values.insert(game::LevelBucket::MapMark(value));
                        }
                    }
                }
            }
        }
        fs::remove_all(out);
    }
    static void TearDownTestSuite() {
        delete held_;
        held_ = nullptr;
    }
    static std::vector<int32_t> WorldsHolding(int32_t value) {
        std::vector<int32_t> worlds;
        for (const auto& [world, values] : *held_) {
            if (values.count(value) != 0) {
                worlds.push_back(world);
            }
        }
        return worlds;
    }
    static inline std::map<int32_t, std::set<int32_t>>* held_ = nullptr;
};

std::string Listed(const std::vector<int32_t>& worlds) {
    std::ostringstream text;
    for (size_t k = 0; k < worlds.size(); ++k) {
        text << (k == 0 ? "" : " ") << worlds[k];
    }
    return text.str();
}

TEST_F(GeneratedWorlds, EachFamilyIsPlacedInTheWorldsThatCarryIt) {
    size_t placed = 0;
    for (const game::TileReading& reading : game::TileReading::All()) {
        placed += WorldsHolding(reading.value).empty() ? 0 : 1;
    }
    std::cout << "distinct tile values placed: " << placed << " of " << game::TileReading::All().size() << "\n";
    for (const Family& family : Families()) {
        size_t count = 0;
        std::cout << family.name << ":\n";
        for (V value : family.values) {
            const int32_t number = static_cast<int32_t>(value);
            const std::vector<int32_t> worlds = WorldsHolding(number);
            const game::TileReading& reading = game::TileReading::Of(number);
            std::cout << "  " << number << " " << engine::EnumToString(value) << ": "
                      << (worlds.empty() ? "left out: " + reading.notPlaceable : "worlds " + Listed(worlds)) << "\n";
            count += worlds.empty() ? 0 : 1;
            // A value left out says why; one the generator may place is in some level.
            EXPECT_EQ(worlds.empty(), !reading.Placeable()) << engine::EnumToString(value);
            for (int32_t world : worlds) {
                EXPECT_TRUE(family.worlds.empty() ||
                            std::find(family.worlds.begin(), family.worlds.end(), world) != family.worlds.end())
                    << engine::EnumToString(value) << " in world " << world;
            }
        }
        std::cout << "  placed " << count << " of " << family.values.size() << "\n";
        EXPECT_GE(count, family.placedAtLeast) << family.name;
    }
}

}  // namespace
}  // namespace contentgen::levels
