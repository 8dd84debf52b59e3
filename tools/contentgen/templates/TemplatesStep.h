#pragma once
#include <filesystem>
#include <vector>

#include "contentgen/templates/TemplateBuilder.h"

namespace contentgen::templates {

inline constexpr const char* kRequirementsFile = "content/templates/requirements.csv";
inline constexpr const char* kPathList = "Resources/PrefabInfo/prefabNameToPath.txt";
inline constexpr const char* kPathListNew = "Resources/PrefabInfo/prefabNameToPathNew.txt";

// Both path lists of a data folder, the built-in one first: templates under "Base/World/",
// then the pack ones under "Pack/World/".
std::vector<TemplateSource> ReadSources(const std::filesystem::path& dataDir);

}  // namespace contentgen::templates
