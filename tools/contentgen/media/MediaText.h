#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contentgen/DataFile.h"

namespace contentgen::media {

// Small readers for the media sources' fields, in double precision.
std::optional<double> ParseNumber(std::string_view text);  // a whole finite decimal, nothing else
std::vector<std::string> Words(std::string_view text);     // split at blanks
// The blank-separated numbers of a field; a word that is not a number fails the row.
std::vector<double> Numbers(const DataFile::Row& row, std::string_view column);

}  // namespace contentgen::media
