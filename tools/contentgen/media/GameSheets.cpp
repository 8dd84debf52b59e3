/*
 * Lends the game's tables the build's own sheet files: the constructor installs a loader that
 * tries two folders through ReadWholeFile, and the destructor removes it. The loader is set by a
 * static call, so tables must be read while the object lives.
 */
#include "contentgen/media/GameSheets.h"

#include <fstream>
#include <iterator>

#include "tables/SheetSource.h"

namespace contentgen::media {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

GameSheets::GameSheets(const Context& context) {
    game::SheetSource::SetLoader(
        [data = context.dataDir() / "Resources", out = context.outDir()](std::string_view sheet)
            -> std::optional<std::vector<uint8_t>> {
            const std::string file = std::string(sheet) + ".bytes";
            // The data folder goes first, so a sheet found in both comes from there.
            for (const auto& root : {data, out}) {
                if (const auto bytes = ReadWholeFile(root / file)) {
                    return std::vector<uint8_t>(bytes->begin(), bytes->end());
                }
            }
            return std::nullopt;
        });
}

GameSheets::~GameSheets() {
    game::SheetSource::SetLoader(nullptr);
}

}  // namespace contentgen::media
