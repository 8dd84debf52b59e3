/*
 * Works out how long each silent music and sound clip must last and writes it as a small JSON
 * asset. WriteAudio drives it: the settings, the world table and the set of built-in levels go
 * into PlanMusic, which turns level length and velocity into seconds per track path. The fixed
 * sound clips need no planning and go from their list straight to ClipAsset. The world table may
 * itself be a generated file, so whatever writes it has to run before WriteAudio.
 */
#include "contentgen/media/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "contentgen/media/GameSheets.h"
#include "contentgen/media/MediaText.h"
#include "tables/LevelTables.h"

namespace contentgen::media {
namespace {

// The test is written as !(x > 0) so that a NaN fails along with zero and negatives. The return
// relies on Fail not coming back, since v[0] is read without another check.
double PositiveNumber(const DataFile::Row& row, std::string_view column) {
    const std::vector<double> v = Numbers(row, column);
    if (v.size() != 1 || !(v[0] > 0.0)) {
        row.Fail(std::string(column) + " is one number above 0");
    }
    return v[0];
}

// The world table as the game finds it: the hand-written one first, then a generated one.
game::WorldTable LoadWorldTable(const Context& context) {
    const std::string relative = std::string(game::LevelDesigner::kWorldTablePath) + ".txt";
    // The first root that holds the file decides. If that copy does not parse, the step stops; the
    // generated one is not tried in its place.
    for (const auto& root : {context.dataDir() / "Resources", context.outDir()}) {
        if (const auto text = ReadWholeFile(root / relative)) {
            std::string error;
            auto table = game::WorldTable::Parse(*text, error);
            if (!table) {
                throw ContentError((root / relative).string(), 0, "the world table does not read: " + error);
            }
            return std::move(*table);
        }
    }
    throw ContentError(relative, 0, "no world table under data/Resources or the generated resources");
}

// The built-in levels by the game's own level table, read from the compiled sheet.
std::set<int32_t> BaseLevels(const Context& context) {
    // Keep this ahead of the table: it alone carries the context here, and the table takes no
    // argument that would tell it where its sheet is.
    const GameSheets sheets(context);
    game::LevelTable table;
    if (!table.LoadError().empty() || table.GetRows().empty()) {
        throw ContentError(std::string(game::LevelTableRow::kSheetName), 0,
                           "the level table is missing or does not read" +
                               (table.LoadError().empty() ? std::string() : ": " + table.LoadError()));
    }
    std::set<int32_t> base;
    for (const game::LevelTableRow* row : table.GetRows()) {
        // A 1 in column 4 marks a built-in level and column 2 is its number; PlanMusic picks the
        // Base or Pack folder by this set.
        if (row->GetCol4() == 1) {
            base.insert(row->GetCol2());
        }
    }
    return base;
}

}  // namespace

MusicSettings ReadMusicSettings(const DataFile& file) {
    if (file.Rows().size() != 1) {
        file.Fail(0, "one row of settings is expected, not " + std::to_string(file.Rows().size()));
    }
    const DataFile::Row& row = file.Rows().front();
    MusicSettings s;
    s.menuTrack = row.Int("menuTrack");
    if (s.menuTrack < 1 || s.menuTrack > game::WorldTable::kWorldCount) {
        row.Fail("menuTrack is a level 1 to 53");
    }
    s.menuSeconds = PositiveNumber(row, "menuSeconds");
    s.scale = PositiveNumber(row, "scale");
    if (s.scale < 1.0) {
        row.Fail("scale is 1 or more: a track shorter than its level would end it early");
    }
    s.extraSeconds = PositiveNumber(row, "extraSeconds");
    s.endlessSeconds = PositiveNumber(row, "endlessSeconds");
    return s;
}

std::vector<Clip> ReadClips(const DataFile& file) {
    std::vector<Clip> clips;
    std::set<std::string> seen;
    for (const DataFile::Row& row : file.Rows()) {
        Clip clip{row.Text("path"), PositiveNumber(row, "seconds")};
        // The path is written below the resource folder, so an absolute path or a step upwards is
        // refused. The ".." test looks at plain text and also refuses a name such as a..b.
        if (clip.path.empty() || clip.path.front() == '/' || clip.path.find("..") != std::string::npos ||
            clip.path.find('\\') != std::string::npos) {
            row.Fail("\"" + clip.path + "\" is not a resource path below the resource folder");
        }
        if (!seen.insert(clip.path).second) {
            row.Fail("\"" + clip.path + "\" is listed twice");
        }
        clips.push_back(std::move(clip));
    }
    return clips;
}

double LongestLevelSeconds(const game::LevelDesigner::WorldData& world, const MusicSettings& settings) {
    // Tested before the velocities, so an endless world or one without a length is never asked for
    // a usable velocity.
    if (world.IsEndless || world.Length <= 0) {
        return settings.endlessSeconds;
    }
    // The lower of the two bounds the time from above: length 600 with velocities 10 and 15 gives
    // 600 / 10 = 60 seconds.
    const double slowest = std::min(world.VelocityMin(), world.VelocityMax());
    if (!(slowest > 0.0)) {
        throw ContentError("world table", 0, "world \"" + world.Name + "\" has no velocity above 0");
    }
    // Under acceleration the level is quicker than at its lowest velocity throughout.
    return static_cast<double>(world.Length) / slowest;
}

std::vector<Clip> PlanMusic(const MusicSettings& settings, const game::WorldTable& worlds,
                            const std::function<bool(int32_t)>& isBaseLevel) {
    if (static_cast<int32_t>(worlds.worlds.size()) < game::WorldTable::kWorldCount) {
        throw ContentError("world table", 0, "it has " + std::to_string(worlds.worlds.size()) + " worlds, not 53");
    }
    std::map<std::string, double> tracks;
    // Rounds up to whole seconds and keeps the longest request per path, so two uses of one track
    // share a clip that is long enough for both.
    const auto need = [&](const std::string& path, double seconds) {
        double& length = tracks[path];
        length = std::max(length, std::ceil(seconds));
    };
    for (int32_t level = 1; level <= game::WorldTable::kWorldCount; ++level) {
        const auto& world = worlds.worlds[static_cast<size_t>(level - 1)];
        // With 60 seconds, scale 1.25 and 4.5 extra seconds this is 79.5, which need rounds up to
        // 80.
        const double seconds = LongestLevelSeconds(world, settings) * settings.scale + settings.extraSeconds;
        need((isBaseLevel(level) ? "Base/Music/Music" : "Pack/Music/Music") + std::to_string(level), seconds);
    }
    // If the menu level is built in, this meets the entry made in the loop and can only lengthen
    // it. If it is packed, the Base path is new and the plan has 54 clips.
    need("Base/Music/Music" + std::to_string(settings.menuTrack), settings.menuSeconds);
    std::vector<Clip> clips;
    for (const auto& [path, seconds] : tracks) {
        clips.push_back({path, seconds});
    }
    return clips;
}

std::string ClipAsset(double seconds) {
    char text[96];
    std::snprintf(text, sizeof text, "{\"type\": \"AudioClip\", \"length\": %.3f}\n", seconds);
    return text;
}

void WriteAudio(Context& context) {
    const MusicSettings settings = ReadMusicSettings(*context.Data("content/media/music.csv"));
    const game::WorldTable worlds = LoadWorldTable(context);
    const std::set<int32_t> base = BaseLevels(context);
    for (const Clip& clip : PlanMusic(settings, worlds, [&](int32_t level) { return base.contains(level); })) {
        context.Write(clip.path + ".json", ClipAsset(clip.seconds));
    }
    for (const Clip& clip : ReadClips(*context.Data("content/media/clips.csv"))) {
        context.Write(clip.path + ".json", ClipAsset(clip.seconds));
    }
}

}  // namespace contentgen::media
