// The "templates" step: the object template of every name in the two path lists, with what the
// tiles' set-ups and routines look up in it, and the shared materials its renderers name.
#include <fstream>
#include <set>
#include <sstream>

#include "contentgen/Generator.h"
#include "contentgen/media/Audio.h"
#include "contentgen/templates/TemplateBuilder.h"
#include "contentgen/templates/TemplatesStep.h"
#include "render/materials/MaterialManagerFields.h"

namespace contentgen::templates {
namespace {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ContentError(path.string(), 0, "cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Run(Context& context) {
    const auto file = context.Data(kRequirementsFile);
    const Requirements table = Requirements::Read(*file, ClipsOf(context));
    const std::vector<TemplateSource> sources = ReadSources(context.dataDir());
    const DemandTable demand = CollectTileDemand();
    for (const BuiltTemplate& built : BuildTemplates(sources, table, demand)) {
        context.Write(built.source->ResourcePath() + ".prefab", built.json.dump(1) + "\n");
    }
    // Every shared material, named by the templates or not: the materials object names them all.
    for (const auto& [field, material] : game::MaterialManagerFields::kMaterials) {
        context.Write(MaterialPath(material) + ".json",
                      "{\"type\": \"Material\", \"shader\": \"" +
                          game::MaterialManagerFields::StartingShader(material) + "\"}\n");
    }
}

const bool registered = RegisterStep({30, "templates", &Run});

}  // namespace

ClipCatalogue ClipsOf(const Context& context) {
    std::set<std::string> fixed;
    for (const media::Clip& clip : media::ReadClips(*context.Data(kClipsFile))) {
        fixed.insert(clip.path);
    }
    const std::filesystem::path out = context.outDir();
    return [fixed = std::move(fixed), out](const std::string& path) {
        const bool music = path.starts_with("Base/Music/Music") || path.starts_with("Pack/Music/Music");
        return fixed.contains(path) || (music && std::filesystem::exists(out / (path + ".json")));
    };
}

std::vector<TemplateSource> ReadSources(const std::filesystem::path& dataDir) {
    std::vector<TemplateSource> sources;
    for (const auto& [list, root] : {std::pair{kPathList, "Base/World/"}, std::pair{kPathListNew, "Pack/World/"}}) {
        const std::filesystem::path path = dataDir / list;
        ReadPathList(ReadWhole(path), path.string(), root, sources);
    }
    return sources;
}

}  // namespace contentgen::templates
