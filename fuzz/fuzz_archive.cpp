// libFuzzer target for the archive install: each input is unpacked over a target folder that
// holds an older repository and a link to a folder outside it. A refused archive leaves the
// target exactly as it was; the link is never replaced or followed; nothing outside the target
// ever changes, and no staging folder is left behind.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "content/ZipUtility.h"

namespace {

namespace fs = std::filesystem;

// Every item below the folder by its path: a file's bytes, a link's target, or a folder mark.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> items;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().lexically_relative(folder).string();
        if (it->is_symlink()) {
            items[name] = "link:" + fs::read_symlink(it->path()).string();
        } else if (it->is_directory()) {
            items[name] = "folder";
        } else {
            std::ifstream file(it->path(), std::ios::binary);
            items[name] = "file:" + std::string(std::istreambuf_iterator<char>(file), {});
        }
    }
    return items;
}

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A folder beside the fuzzer's corpus, made again for every input.
const fs::path& Root() {
    static const fs::path root = fs::current_path() / "work";
    return root;
}

void Prepare() {
    fs::remove_all(Root());
    Write(Root() / "target/Repositorys/ANDROID/Repository.maggic", "old manifest");
    Write(Root() / "target/Theme/w1.png", "old theme");
    Write(Root() / "outside/keep.txt", "outside");
    fs::create_symlink(Root() / "outside", Root() / "target/linked");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::ZipUtility::MaxEntries = 64;
    game::ZipUtility::MaxTotalBytes = 1 << 20;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Prepare();
    const fs::path archive = Root() / "in.zip";
    std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto before = Snapshot(Root() / "target");
    const auto outside = Snapshot(Root() / "outside");
    bool installed = false;
    try {
        installed = game::ZipUtility::UnzipFile(archive.string(), (Root() / "target").string() + "/");
    } catch (const std::exception&) {
    }
    const auto after = Snapshot(Root() / "target");
    if (Snapshot(Root() / "outside") != outside || after.count(game::ZipUtility::kStagingName) != 0) {
        __builtin_trap();
    }
    if (!installed && after != before) {
        __builtin_trap();
    }
    // The link was never replaced or followed: it still names the same folder.
    if (after.at("linked") != before.at("linked")) {
        __builtin_trap();
    }
    return 0;
}
