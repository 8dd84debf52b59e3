// Writes the table of every hook the headers below a folder declare:
//   hookscan <src folder> <output .cpp>
// The output is rewritten only when it changes, so an unchanged table compiles nothing again.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "hookscan/HookScan.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: hookscan <src folder> <output .cpp>\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::vector<fs::path> headers;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".h") {
            headers.push_back(entry.path());
        }
    }
    std::sort(headers.begin(), headers.end());
    std::vector<hookscan::Hook> hooks;
    for (const fs::path& path : headers) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto found = hookscan::ScanHeader(text.str(), fs::relative(path, root).generic_string());
        hooks.insert(hooks.end(), found.begin(), found.end());
    }
    const std::string table = hookscan::TableSource(hooks);
    std::ifstream old(argv[2], std::ios::binary);
    std::stringstream before;
    before << old.rdbuf();
    if (before.str() != table) {
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << table;
        if (!out) {
            std::cerr << "hookscan: cannot write " << argv[2] << "\n";
            return 1;
        }
    }
    return 0;
}
