/*
 * Derives the asset path of each template from its enum value and member name instead of storing
 * every path. Two lists of folders with value spans go through Build, which takes a fixed file
 * name where there is one and otherwise forms it by the rule of the folder. Numbered names depend
 * on how many values came before, so a change to a span, to the order of the folders or to a fixed
 * name can shift the paths of later templates.
 */
#include "level/pools/PrefabPaths.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/runtime/EnumNames.h"

namespace game {
namespace {

// Both ends belong to the span: {101, 104} covers four values, {364, 364} one.
struct Span {
    int32_t first;
    int32_t last;
};

struct Folder {
    const char* name;
    std::vector<Span> members;  // by PrefabName value, in table order
};

// Asset file names that are fixed; several names may share one asset.
const std::map<int32_t, std::string>& FixedFiles() {
    static const std::map<int32_t, std::string> fixed = {
        {101, "00_root"},
        {102, "01_rootDebug"},
        {103, "02_ball"},
        {104, "03_finishLine"},
        {107, "04_portal"},
        {111, "05_debugText"},
        {114, "06_sound"},
        {112, "07_jump"},
        {208, "07_jump 1"},
        {209, "07_jump 1"},
        {364, "08_Gift"},
        {70, "01_pickupBig"},
        {71, "02_star"},
        {72, "03_pickupCrown"},
        {73, "04_pickupText"},
        {77, "01_moveArrow"},
        {78, "02_moveArrowAuto"},
        {123, "01_triggerRedLaser"},
        {124, "02_triggerGreenLaser"},
        {80, "midground1a"},
        {98, "midground14L"},
        {115, "1A_pickupExplosion"},
        {117, "1A_pickupExplosion"},
        {116, "1B_pickupExplosionLight"},
        {118, "1B_pickupExplosionLight"},
        {109, "4_laserExplosion"},
        {106, "4_laserExplosion"},
        {217, "2A_pickupBoxExplosion"},
        {218, "2A_pickupCrownExplosion"},
        {105, "3_heat"},
        {108, "3_portalStart"},
        {16, "17_R"},
        {17, "01_enemyRiser"},
        {64, "16_enemyLaser"},
        {527, "16_enemyLaser"},
        {57, "18_enemyPillar"},
        {35, "18_enemyPillar"},
        {19, "69_enemyStar"},
        {251, "173_Level23Poker1"},
        {352, "277_Level32_Lever"},
        {357, "277_Level32_Lever"},
        {389, "306_Level37_Forward"},
        {390, "306_Level37_Forward"},
        {391, "306_Level37_Forward"},
        {392, "306_Level37_Forward"},
        {393, "306_Level37_Forward"},
        {536, "603_Level50_PipeIn"},
    };
    return fixed;
}

// Pads to two digits, so 9 gives "09" and 10 gives "10". The reserved numbers are compared as
// text, and without the zero a 1 would not match the "01" of a fixed file.
std::string NumberText(int32_t number) {
    return number < 10 ? std::string("0").append(std::to_string(number)) : std::to_string(number);
}

// Midground blocks are named after their block number: Block3L is midground3L.
std::string MidgroundFile(const std::string& member) {
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix;
    // other member names pass unchanged.
    if (member.rfind("Block", 0) == 0) {
        return "midground" + member.substr(5);
    }
    return member;
}

// The other file names: a running asset number within the folder (the pack folders share one
// count from 166), skipping the numbers of fixed files, then "_" and a name of the member.
PrefabPaths::Table Build(const std::vector<Folder>& folders, bool pack) {
    // Holds the part of each fixed name before the first "_", such as "69" or "173". These numbers
    // are skipped in every folder with running numbers, not just in the one that holds the fixed
    // file.
    std::set<std::string> reserved;
    for (const auto& [value, file] : FixedFiles()) {
        reserved.insert(file.substr(0, file.find('_')));
    }
    PrefabPaths::Table table;
    // Declared outside the folder loop so that the count carries over: the first pack folder ends
    // at 184, and value 269, the first of the next folder, gets 185.
    int32_t packNumber = 166;
    for (const Folder& folder : folders) {
        const std::string folderName = folder.name;
        int32_t number = folderName == "Core" ? 9 : 1;
        for (const Span& span : folder.members) {
            for (int32_t value = span.first; value <= span.last; ++value) {
                const std::string member = engine::EnumToString(static_cast<PrefabName>(value));
                std::string file;
                // Tested before the folder rules, so a fixed name wins in every folder, and it
                // uses up no running number.
                if (auto fixed = FixedFiles().find(value); fixed != FixedFiles().end()) {
                    file = fixed->second;
                } else if (folderName == "Midground") {
                    file = MidgroundFile(member);
                } else if (folderName == "Ground") {
                    // The first four characters are dropped unchecked, so each member reached here
                    // needs a name at least that long.
                    file = NumberText(value + 1) + "_" + member.substr(4);  // TileX1 is 02_X1
                } else {
                    // A reference, so that the steps below advance the count in use itself. Among
                    // the enemies, value 18 skips the reserved 01 to 08 and gets 09; value 26 gets
                    // 15, and 27 gets 19 because 16 to 18 are reserved.
                    int32_t& counter = pack ? packNumber : number;
                    while (reserved.count(NumberText(counter)) != 0) {
                        ++counter;
                    }
                    const std::string prefix = folderName == "Enemies" ? "_enemy" : "_";
                    file = NumberText(counter++) + prefix + member;
                }
                table.Add(static_cast<PrefabName>(value), folderName + "/" + file);
            }
        }
    }
    return table;
}

}  // namespace

const PrefabPaths::Table& PrefabPaths::prefabPaths() {
    // Built on the first call and kept from then on, so the returned reference stays valid for
    // later callers.
    static const Table table = Build(
        {
            {"Core", {{101, 104}, {107, 107}, {111, 112}, {114, 114}, {208, 209}, {364, 364}}},
            {"Pickups", {{70, 73}}},
            {"Arrows", {{77, 78}, {123, 124}}},
            {"Midground", {{80, 100}, {233, 233}}},
            {"Explosions", {{105, 106}, {108, 109}, {115, 118}, {217, 218}}},
            {"Ground", {{0, 16}}},
            {"Enemies",
             {{17, 24},
              {26, 68},
              {119, 122},
              {125, 207},
              {210, 216},
              {219, 232},
              {234, 243},
              {245, 250},
              {527, 527}}},
        },
        false);
    return table;
}

const PrefabPaths::Table& PrefabPaths::prefabPathsNew() {
    // The order of the folders matters here because they share one count. Value 244 takes 166, 251
    // has its fixed 173, 252 to 257 take 167 to 172, and 258 steps over 173 to 174.
    static const Table table = Build(
        {
            {"Level23/Enemies", {{244, 244}, {251, 268}}},
            {"Level25/Enemies", {{269, 276}, {278, 293}}},
            {"Level26/Enemies", {{294, 295}, {298, 310}}},
            {"Level28/Enemies", {{311, 327}, {329, 329}}},
            {"Level30/Enemies", {{330, 348}}},
            {"Level32/Enemies", {{349, 361}}},
            {"Level34/Enemies", {{365, 388}}},
            {"Level37/Enemies", {{389, 393}, {396, 405}}},
            {"Level40/Enemies", {{407, 435}}},
            {"Level42/Enemies", {{436, 450}}},
            {"Level44/Enemies", {{451, 472}}},
            {"Level46/Enemies", {{473, 491}}},
            {"Level48/Enemies", {{492, 523}}},
            {"Level50/Enemies", {{524, 526}, {528, 535}, {538, 545}}},
            {"Level52/Enemies", {{536, 537}, {546, 566}}},
        },
        true);
    return table;
}

}  // namespace game
