#pragma once
#include <vector>

#include "contentgen/Generator.h"
#include "contentgen/media/ColourSets.h"

namespace contentgen::media {

// The media step: colour sets, silent clips and music, solid textures and the sprite atlas.
void RunMediaStep(Context& context);
// Writes the world colour sets and answers them (the world textures take colours from them).
std::vector<ColourValues> WriteColourSets(Context& context);

}  // namespace contentgen::media
