#pragma once
#include <filesystem>
#include <vector>

#include "contentgen/Generator.h"
#include "contentgen/templates/TemplateBuilder.h"

namespace contentgen::templates {

inline constexpr const char* kRequirementsFile = "content/templates/requirements.csv";
inline constexpr const char* kPathList = "Resources/PrefabInfo/prefabNameToPath.txt";
inline constexpr const char* kPathListNew = "Resources/PrefabInfo/prefabNameToPathNew.txt";
inline constexpr const char* kClipsFile = "content/media/clips.csv";

// The clips a sound source may name: the fixed clips of the media and the music tracks the
// media step has written.
ClipCatalogue ClipsOf(const Context& context);

// Both path lists of a data folder, the built-in one first: templates under "Base/World/",
// then the pack ones under "Pack/World/".
std::vector<TemplateSource> ReadSources(const std::filesystem::path& dataDir);

}  // namespace contentgen::templates
