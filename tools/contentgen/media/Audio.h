#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "contentgen/DataFile.h"
#include "contentgen/Generator.h"
#include "level/track/WorldTable.h"

namespace contentgen::media {

// The silent clips: the level music and the fixed sound clips.
struct MusicSettings {
    int32_t menuTrack = 36;
    double menuSeconds = 0.0;
    double scale = 1.0;
    double extraSeconds = 0.0;
    double endlessSeconds = 0.0;
};

struct Clip {
    std::string path;  // resource path without extension
    double seconds = 0.0;
};

MusicSettings ReadMusicSettings(const DataFile& file);
std::vector<Clip> ReadClips(const DataFile& file);

// The longest a level of this world can take: its length at its lowest velocity.
double LongestLevelSeconds(const game::LevelDesigner::WorldData& world, const MusicSettings& settings);

// One track per level 1..53 at the path the music player asks for (built in or packed, as
// `isBaseLevel` says), and the menu track at its built-in path.
std::vector<Clip> PlanMusic(const MusicSettings& settings, const game::WorldTable& worlds,
                            const std::function<bool(int32_t)>& isBaseLevel);

// The engine's clip asset: {"type": "AudioClip", "length": <seconds>}.
std::string ClipAsset(double seconds);

// Reads the world table and the level table the game reads, and writes every clip.
void WriteAudio(Context& context);

}  // namespace contentgen::media
