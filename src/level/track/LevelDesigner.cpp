/*
 * Holds the tables of world data, rhythms and themes and answers questions from them, for the
 * world that GameManagerState names as current or for one the caller gives. The current world is
 * looked up again at each call, so a change of world shows at the next question.
 * GetSegmentChoice() joins the rhythm's segment type with the difficulty of the row. The tables
 * are shared and can be changed through the accessors; Reset() resets their entries in place and
 * does not load them again.
 */
#include "level/track/LevelDesigner.h"

#include <utility>

#include "foundation/GameLog.h"
#include "level/GameManagerState.h"
#include "level/track/WorldData.h"
#include "level/track/WorldRhythm.h"
#include "level/track/WorldTable.h"
#include "level/track/WorldTheme.h"

namespace game {
namespace {

// Scales channels of 0 to 255 to floats of 0 to 1: 208 becomes about 0.816, and an alpha of 56
// about 0.22. Values outside that range are not clamped.
engine::Color Rgba(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

}  // namespace

// The three vectors run in parallel: one world index picks the data, the rhythm and the theme of
// the same world, so their order and length must agree. The colour maps are keyed by number
// instead and may have gaps.
struct LevelDesigner::Tables {
    std::map<int32_t, engine::Color> crownBackData;
    std::map<int32_t, engine::Color> crownFrontData;
    std::map<int32_t, engine::Color> extendTileColor;
    std::vector<WorldData> worldData;
    std::vector<std::optional<WorldRhythm>> worldRhythms;
    std::vector<WorldTheme> worldThemes;
};

// Built once, at the first use of any table. The velocity range exists before the first world.
LevelDesigner::Tables& LevelDesigner::tables() {
    // A local static is initialised once, even if several threads get here first together, and it
    // does not depend on the initialisation order of other source files. Code run by this lambda
    // must not call tables() or an accessor built on it, since entering the initialisation again
    // is undefined behaviour.
    static Tables built = [] {
        Tables t;
        t.crownBackData = {
            {-1, Rgba(208, 209, 211, 56)},  {3, Rgba(255, 255, 255, 90)},   {16, Rgba(208, 209, 211, 56)},
            {17, Rgba(208, 209, 211, 150)}, {18, Rgba(255, 255, 255, 90)},  {22, Rgba(255, 255, 255, 100)},
            {25, Rgba(255, 255, 255, 100)}, {26, Rgba(255, 255, 255, 100)}, {29, Rgba(208, 209, 211, 145)},
            {30, Rgba(255, 255, 255, 120)}, {31, Rgba(255, 255, 255, 120)}, {34, Rgba(69, 73, 81, 56)},
            {37, Rgba(208, 209, 211, 90)},  {40, Rgba(255, 255, 255, 120)}, {45, Rgba(255, 255, 255, 120)},
            {50, Rgba(255, 255, 255, 120)}, {51, Rgba(255, 255, 255, 120)},
        };
        t.crownFrontData = {
            {-1, Rgba(250, 177, 0, 255)},
            {16, Rgba(250, 177, 0, 255)},
            {17, Rgba(250, 177, 0, 255)},
        };
        t.extendTileColor = {
            {-1, Rgba(0, 162, 255, 255)},   {34, Rgba(0, 162, 255, 255)}, {35, Rgba(12, 246, 0, 255)},
            {36, Rgba(200, 200, 200, 200)}, {50, Rgba(130, 68, 98, 255)},
        };
        WorldTable table = WorldTable::LoadBuiltIn();
        t.worldData = std::move(table.worlds);
        // The slots start without a rhythm; InitWorldRhythms() fills them. There must be one for
        // each world index, because GetSegmentChoice() indexes them unchecked.
        t.worldRhythms.resize(WorldTable::kWorldCount);
        t.worldThemes = std::move(table.themes);
        return t;
    }();
    return built;
}

std::string LevelDesigner::MaxDifficultyAsChar() {
    return "MAX";
}

const std::map<int32_t, engine::Color>& LevelDesigner::crownBackData() {
    return tables().crownBackData;
}

const std::map<int32_t, engine::Color>& LevelDesigner::crownFrontData() {
    return tables().crownFrontData;
}

const std::map<int32_t, engine::Color>& LevelDesigner::ExtendTileColor() {
    return tables().extendTileColor;
}

// Hands out the stored table itself, so a change made through the reference lasts for later
// callers. Adding or removing worlds would invalidate references such as the one from
// CurrentWorldData().
std::vector<LevelDesigner::WorldData>& LevelDesigner::worldData() {
    return tables().worldData;
}

std::vector<std::optional<LevelDesigner::WorldRhythm>>& LevelDesigner::worldRhythms() {
    return tables().worldRhythms;
}

std::vector<LevelDesigner::WorldTheme>& LevelDesigner::worldThemes() {
    return tables().worldThemes;
}

// ---- the current world: callers keep the world number within 1..53 ----

LevelDesigner::WorldData& LevelDesigner::CurrentWorldData() {
    // The index is not range-checked here, and one outside the table is undefined behaviour. The
    // answers about the current world's data below rest on this lookup.
    return worldData()[static_cast<size_t>(GameManagerState::WorldIndex())];
}

// Also answers TileTrackLink::LevelLength() when no length function is set there.
int32_t LevelDesigner::WorldLength() {
    return CurrentWorldData().Length;
}

float LevelDesigner::WorldLengthAsFloat() {
    return CurrentWorldData().LengthAsFloat;
}

bool LevelDesigner::WorldIsEndless() {
    return CurrentWorldData().IsEndless;
}

bool LevelDesigner::WorldIsNotEndless() {
    return CurrentWorldData().IsNotEndless;
}

bool LevelDesigner::RandomStart() {
    return CurrentWorldData().HasRandomStart;
}

std::string LevelDesigner::WorldName() {
    return CurrentWorldData().Name;
}

std::string LevelDesigner::NextWorldName() {
    return worldData()[static_cast<size_t>(GameManagerState::NextWorldIndex())].Name;
}

float LevelDesigner::VelocityMin() {
    return CurrentWorldData().VelocityMin();
}

float LevelDesigner::VelocityMax() {
    return CurrentWorldData().VelocityMax();
}

bool LevelDesigner::VelocityIsMaxed() {
    return CurrentWorldData().VelocityIsMaxed;
}

bool LevelDesigner::VelocityIsNotMaxed() {
    return CurrentWorldData().VelocityIsNotMaxed();
}

float LevelDesigner::BeatLength() {
    return CurrentWorldData().BeatLength;
}

// Returned by reference, so that TryChangeGeneratingTheme() works on the stored theme and not on a
// copy that would lose the change.
LevelDesigner::WorldTheme& LevelDesigner::CurrentWorldTheme() {
    return worldThemes()[static_cast<size_t>(GameManagerState::WorldIndex())];
}

int32_t LevelDesigner::CurrentWorldThemeNumber() {
    return CurrentWorldTheme().CurrentWorldThemeNumber();
}

int32_t LevelDesigner::CurrentWorldThemeIndex() {
    return CurrentWorldTheme().CurrentWorldThemeIndex();
}

int32_t LevelDesigner::NextWorldThemeIndex() {
    return CurrentWorldTheme().NextWorldThemeIndex();
}

float LevelDesigner::CurrentWorldThemeTransition() {
    return CurrentWorldTheme().CurrentWorldTransition();
}

// This and the other flags down to RetroEffect() ask the world theme for its Generating() entry at
// each call. Nothing is cached here, so callers that need one consistent set should read the flags
// together, before the generating theme is changed.
bool LevelDesigner::GenerateTrees() {
    return CurrentWorldTheme().Generating().GenerateTrees;
}

bool LevelDesigner::GenerateTowers() {
    return CurrentWorldTheme().Generating().GenerateTowers;
}

bool LevelDesigner::GenerateAltGround() {
    return CurrentWorldTheme().Generating().GenerateAltGround;
}

bool LevelDesigner::GeneratePyramids() {
    return CurrentWorldTheme().Generating().GeneratePyramids;
}

bool LevelDesigner::GeneratePalmTrees() {
    return CurrentWorldTheme().Generating().GeneratePalmTrees;
}

bool LevelDesigner::GenerateHammers() {
    return CurrentWorldTheme().Generating().GenerateHammers;
}

bool LevelDesigner::GenerateSlashers() {
    return CurrentWorldTheme().Generating().GenerateSlashers;
}

bool LevelDesigner::GenerateHammersAndSlashers() {
    return CurrentWorldTheme().Generating().GenerateHammersAndSlashers;
}

bool LevelDesigner::GenerateBuildings() {
    return CurrentWorldTheme().Generating().GenerateBuildings;
}

bool LevelDesigner::GenerateFloodLights() {
    return CurrentWorldTheme().Generating().GenerateFloodLights;
}

bool LevelDesigner::GenerateTeslas() {
    return CurrentWorldTheme().Generating().GenerateTeslas;
}

bool LevelDesigner::GenrateAltPalmTrees() {
    return CurrentWorldTheme().Generating().GenerateAltPalmTrees;
}

bool LevelDesigner::FilmGrainEffect() {
    return CurrentWorldTheme().Generating().FilmGrainEffect;
}

bool LevelDesigner::GreenMonitorEffect() {
    return CurrentWorldTheme().Generating().GreenMonitorEffect;
}

bool LevelDesigner::ColorMonitorEffect() {
    return CurrentWorldTheme().Generating().ColorMonitorEffect;
}

bool LevelDesigner::RetroEffect() {
    return CurrentWorldTheme().Generating().RetroEffect;
}

// ---- lookups by world ----

int32_t LevelDesigner::GetStartingThemeIndexFor(int32_t worldIndex) {
    const int32_t count = static_cast<int32_t>(worldThemes().size());
    // Takes an index counted from 0, unlike the world numbers below, which count from 1: with 53
    // themes, 0 to 52 pass. Anything else is logged and answered with 0.
    if (worldIndex >= 0 && worldIndex < count) {
        return worldThemes()[static_cast<size_t>(worldIndex)].StartingThemeIndex();
    }
    GameLog::Log("Level Designer: Error: GetStartingThemeFor() was given an invalid World Index of: " +
                 std::to_string(worldIndex) + " (outside valid range of 0 to " + std::to_string(count - 1) +
                 " - the total WorldThemes specified). Returning starting theme of: 0");
    return 0;
}

namespace {

// Must come before a world number is turned into an index: a number of 0 would become -1, which
// the cast to size_t makes a huge index into an unchecked lookup.
bool WorldNumberIsValid(int32_t worldNumber, int32_t count) {
    if (worldNumber >= 1 && worldNumber <= count) {
        return true;
    }
    GameLog::Log("Level Designer: Error: GetStartingThemeFor() was given an invalid World Number of: " +
                 std::to_string(worldNumber) + " (outside valid range of 1 to " + std::to_string(count) +
                 " - the total WorldThemes specified). Returning starting theme of: 0");
    return false;
}

}  // namespace

int32_t LevelDesigner::GetStartingThemeNumberFor(int32_t worldNumber) {
    if (!WorldNumberIsValid(worldNumber, static_cast<int32_t>(worldThemes().size()))) {
        return 0;
    }
    return worldThemes()[static_cast<size_t>(worldNumber - 1)].StartingThemeNumber();
}

int32_t LevelDesigner::GetThemeNumberByWorldNumberAddIndex(int32_t worldNumber, int32_t index) {
    if (!WorldNumberIsValid(worldNumber, static_cast<int32_t>(worldThemes().size()))) {
        return 0;
    }
    // The world number counts from 1 but the theme index from 0: world 3 with index 0 reads the
    // first theme of worldThemes()[2]. Only the world number has the logged fallback to 0; the
    // index relies on the check in at().
    return worldThemes()[static_cast<size_t>(worldNumber - 1)]
        .themes.at(static_cast<size_t>(index))
        .WorldThemeNumber;
}

std::string LevelDesigner::GetName(int32_t worldNum) {
    // There is no fallback here: a number of 0 or one past the last world makes at() throw
    // std::out_of_range.
    return worldData().at(static_cast<size_t>(worldNum - 1)).Name;
}

// ---- operations ----

// Every world gets the same one-period rhythm that always answers Level.
void LevelDesigner::InitWorldRhythms() {
    for (auto& slot : worldRhythms()) {
        std::vector<Period> periods;
        periods.emplace_back(100, std::vector<SegmentType>{SegmentType::Level});
        // Replaces a rhythm that is already there, so a second call starts every world afresh. The
        // period list is moved away, which is why each pass builds its own.
        slot.emplace(std::move(periods));
    }
}

// Goes through all worlds, not just the current one, so it works the same before or after a change
// of world. Slots still without a rhythm are skipped and stay empty.
void LevelDesigner::Reset() {
    for (WorldData& world : worldData()) {
        world.Reset();
    }
    for (auto& rhythm : worldRhythms()) {
        if (rhythm.has_value()) {
            rhythm->Reset();
        }
    }
    for (WorldTheme& theme : worldThemes()) {
        theme.Reset();
    }
}

bool LevelDesigner::ShouldRecolorWorld(int32_t currentRowNum) {
    // Themes count rows with the start offset added: at an offset of 20, row 5 is asked about as
    // row 25. TryChangeGeneratingTheme() must add the same offset, or the two would disagree on
    // where a theme changes.
    return CurrentWorldTheme().ShouldChangeTheme(currentRowNum + GameManagerState::StartOffset);
}

void LevelDesigner::TryChangeGeneratingTheme(int32_t generatingRowNum) {
    CurrentWorldTheme().TryChangeGeneratingTheme(generatingRowNum + GameManagerState::StartOffset);
}

SegmentID LevelDesigner::GetSegmentChoice(int32_t segmentNum, int32_t rowNum) {
    SegmentType type = SegmentType::Level;
    // A forced type leaves the rhythm unasked, but the difficulty below still follows the row.
    if (GameManagerState::DebugSegmentType.has_value()) {
        type = *GameManagerState::DebugSegmentType;
    } else {
        // The first segment counts as second 0 whatever row it is given.
        const float seconds = segmentNum == 0 ? 0.0f : TimeOf(rowNum);
        bool nextPeriod = false;
        auto& rhythm = worldRhythms()[static_cast<size_t>(GameManagerState::WorldIndex())];
        if (!rhythm.has_value()) {  // before the launch built the rhythms: the rhythm every world gets
            // This fills the slots in place without resizing the vector, so `rhythm` still refers
            // to the current world's slot and now holds a value.
            InitWorldRhythms();
        }
        type = rhythm->ChooseSegmentType(seconds, nextPeriod);
    }
    return SegmentID(type, CurrentWorldData().GetDifficulty(rowNum));
}

// Takes the row as given, without the start offset that the theme calls add; the same goes for
// TimeOf() and for the difficulty in GetSegmentChoice().
float LevelDesigner::GetVelocity(int32_t rowNum) {
    return CurrentWorldData().GetVelocity(rowNum);
}

float LevelDesigner::TimeOf(int32_t rowNum) {
    return CurrentWorldData().TimeOf(rowNum);
}

int32_t LevelDesigner::RowOf(int32_t secondsPlayed) {
    return CurrentWorldData().RowOf(secondsPlayed);
}

}  // namespace game
