/*
 * Registers the media step with the generator and runs its writers. The colour sets are read,
 * derived and written first, because the textures take colours from the same values.
 */
#include "contentgen/media/MediaStep.h"

#include "contentgen/media/Audio.h"
#include "contentgen/media/ColourSets.h"
#include "contentgen/media/Textures.h"

namespace contentgen::media {
namespace {

[[maybe_unused]] const bool registered = RegisterStep({20, "media", &RunMediaStep});

}  // namespace

std::vector<ColourValues> WriteColourSets(Context& context) {
    ColourInputs inputs;
    // The four readers fill one shared `inputs`, each adding its share, so all of them must run
    // before the sets are derived.
    ReadGivenSets(*context.Data("content/colours/given.csv"), inputs);
    ReadDerivation(*context.Data("content/colours/derivation.csv"), inputs);
    ReadCopies(*context.Data("content/colours/copies.csv"), inputs);
    ReadTails(*context.Data("content/colours/tails.csv"), inputs);
    std::vector<ColourValues> sets = DeriveColourSets(inputs);
    context.Write("Colours/WorldColorSets.txt", FormatColourSets(sets));
    return sets;
}

void RunMediaStep(Context& context) {
    const std::vector<ColourValues> sets = WriteColourSets(context);
    WriteAudio(context);
    WriteTextures(context, sets);
}

}  // namespace contentgen::media
