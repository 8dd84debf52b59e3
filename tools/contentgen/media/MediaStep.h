#pragma once
#include "contentgen/Generator.h"

namespace contentgen::media {

// The media step: colour sets, silent clips and music, solid textures and the sprite atlas.
void RunMediaStep(Context& context);
void WriteColourSets(Context& context);

}  // namespace contentgen::media
