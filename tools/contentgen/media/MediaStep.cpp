#include "contentgen/media/MediaStep.h"

#include "contentgen/media/Audio.h"
#include "contentgen/media/ColourSets.h"
#include "contentgen/media/Textures.h"

namespace contentgen::media {
namespace {

[[maybe_unused]] const bool registered = RegisterStep({20, "media", &RunMediaStep});

}  // namespace

void WriteColourSets(Context& context) {
    ColourInputs inputs;
    ReadGivenSets(*context.Data("content/colours/given.csv"), inputs);
    ReadDerivation(*context.Data("content/colours/derivation.csv"), inputs);
    ReadCopies(*context.Data("content/colours/copies.csv"), inputs);
    ReadTails(*context.Data("content/colours/tails.csv"), inputs);
    context.Write("Colours/WorldColorSets.txt", FormatColourSets(DeriveColourSets(inputs)));
}

void RunMediaStep(Context& context) {
    WriteColourSets(context);
    WriteAudio(context);
    WriteTextures(context);
}

}  // namespace contentgen::media
