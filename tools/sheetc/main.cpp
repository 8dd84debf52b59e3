// Compiles sheet sources (data/tables/*.txt) into built-in binary sheets: one
// <output dir>/<file stem>.bytes per source. Any bad source fails with file, line and column.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "sheetc/SheetCompiler.h"

// Handles each source on its own: one that can't be read, compiled or written is reported and
// counted, and the rest still run. Returns 2 for wrong usage, 1 if any source failed, otherwise 0.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: sheetc <output dir> <source>...\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code made;
    std::filesystem::create_directories(outDir, made);
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path source = argv[i];
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            std::cerr << source.string() << ":1:1: error: cannot read the file\n";
            ++failures;
            continue;
        }
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        try {
            const std::vector<uint8_t> bytes = game::SheetCompiler::Compile(text, source.string());
            // Only the stem names the target, so sources given together need different stems:
            // "a/items.txt" and "b/items.txt" both lead to "items.bytes".
            const std::filesystem::path target = outDir / (source.stem().string() + ".bytes");
            // Lies beside the target, so the rename stays within one folder, and an existing sheet
            // is left alone until the new bytes have been written.
            const std::filesystem::path temporary = target.string() + ".tmp";
            {
                // The inner block closes the stream, which flushes it, before the rename below.
                std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
                out.write(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<std::streamsize>(bytes.size()));
                if (!out) {
                    std::cerr << target.string() << ": error: cannot write the sheet\n";
                    ++failures;
                    continue;
                }
            }
            std::filesystem::rename(temporary, target);
        } catch (const game::SheetCompileError& error) {
            std::cerr << error.what() << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
