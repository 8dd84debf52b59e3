/*
 * Finds asset files by path below an ordered list of roots, decodes them and keeps the results in
 * a shared table. The load functions go through LoadWith, which answers from the table first and
 * otherwise tries one extension after another with ReadSource and the given decoder. The table
 * holds a strong reference to each asset, so an entry stays until one of the unload or test
 * functions removes it or a later load replaces a dead one. Roots are worked out on first use.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>
#include <utility>
#include "BuildPaths.h"
#include "engine/scene/ContentWatch.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Every extension any asset kind reads, in the order an untyped load tries them.
constexpr std::array<std::string_view, 14> kAnyExtensions = {".prefab", ".json", ".txt", ".bytes", ".xml",
                                                             ".csv",    ".png",  ".wav", ".html",  ".htm",
                                                             ".yaml",   ".yml",  ".fnt", ".md"};

struct State {
    std::optional<std::vector<fs::path>> roots;
    // The type is part of the key because Load<T> casts the result statically: an entry under T's
    // type must have come from T's decoder.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Asset>, std::less<>> loaded;
};

State& S() {
    static State state;
    return state;
}

// Read in one call of the file's size, then to its end should it have grown meanwhile.
std::optional<std::vector<uint8_t>> ReadFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    // If the size can't be had, the buffer starts empty and the whole file is read by the insert
    // below.
    std::vector<uint8_t> bytes(ec ? 0 : static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank since its size was taken gives fewer bytes, so the unread tail is cut
    // off. That short read also fails the stream, and the insert is skipped.
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (in) {
        bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return bytes;
}

std::string EnvOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value != nullptr && value[0] != '\0' ? value : fallback;
}

}  // namespace

std::span<const std::string_view> Resources::AnyExtensions() {
    return kAnyExtensions;
}

std::shared_ptr<Asset> Resources::Load(std::string_view path) {
    return LoadWith(path, typeid(Asset), kAnyExtensions, &DecodeAnyAsset);
}

void Resources::UnloadAsset(const std::shared_ptr<Asset>& asset) {
    if (!asset) {
        return;
    }
    auto& loaded = S().loaded;
    // The asset doesn't know its key, so the whole table is searched.
    std::erase_if(loaded, [&](const auto& entry) { return entry.second == asset; });
    asset->Unload();
}

int32_t Resources::UnloadUnusedAssets() {
    int32_t released = 0;
    std::erase_if(S().loaded, [&](const auto& entry) {
        // A use count of 1 means that only this table holds the asset. Dead assets are dropped
        // even while others still hold them, as LoadWith would not answer with them anyway.
        const bool unused = entry.second.use_count() == 1 || !entry.second->IsAlive();
        released += unused ? 1 : 0;
        return unused;
    });
    return released;
}

std::vector<fs::path> Resources::DefaultRoots() {
    const fs::path data = EnvOr("GAME_DATA_ROOT", GAME_SOURCE_DIR "/data");
    const fs::path build = EnvOr("GAME_BUILD_DIR", GAME_BUILD_DIR);
    return {data / "Resources", build / "generated" / "Resources"};
}

const std::vector<fs::path>& Resources::Roots() {
    State& s = S();
    if (!s.roots) {
        s.roots = DefaultRoots();
    }
    return *s.roots;
}

void Resources::SetRoots(std::vector<fs::path> roots) {
    // Loaded assets stay in the table, so a path already loaded keeps its object whatever the new
    // roots contain.
    S().roots = std::move(roots);
}

void Resources::AddRoot(fs::path root) {
    // Going through Roots() fills in the defaults first, so adding a root before any load doesn't
    // lose them.
    std::vector<fs::path> roots = Roots();
    roots.insert(roots.begin(), std::move(root));
    SetRoots(std::move(roots));
}

void Resources::ResetForTests() {
    S().roots.reset();
    S().loaded.clear();
}

// Only that path: what the running game holds (its shared materials) stays the one object.
void Resources::ForgetForTests(std::string_view path) {
    std::erase_if(S().loaded, [&](const auto& entry) { return entry.first.first == path; });
}

int32_t Resources::LoadedCount() {
    return static_cast<int32_t>(S().loaded.size());
}

std::optional<AssetSource> Resources::ReadSource(std::string_view path,
                                                 std::span<const std::string_view> extensions) {
    if (!IsSafeRelativePath(path)) {
        return std::nullopt;
    }
    const fs::path relative(path);
    // Extension order outranks root order: with ".prefab" listed before ".json", a .prefab in the
    // last root wins over a .json in the first.
    for (std::string_view extension : extensions) {
        for (const fs::path& root : Roots()) {
            fs::path file = root / relative;
            // Appends to the name instead of replacing an extension, so "v1.2" becomes "v1.2.json"
            // and not "v1.json".
            file += extension;
            if (auto bytes = ReadFile(file)) {
                return AssetSource{relative.filename().string(), std::string(extension), std::move(*bytes)};
            }
        }
    }
    return std::nullopt;
}

bool Resources::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    // Checks whole parts between slashes, so "a/../b" is refused while "a..b" passes. The last
    // part ends at the end of the text.
    for (size_t start = 0; start <= path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (part == ".." || part == ".") {
            return false;
        }
        start = slash + 1;
    }
    return true;
}

// A file that exists but is no T (a text file asked for as a texture) is skipped like a missing one.
std::shared_ptr<Asset> Resources::LoadWith(std::string_view path, std::type_index type,
                                           std::span<const std::string_view> extensions, Decoder decode) {
    auto& loaded = S().loaded;
    const auto key = std::make_pair(std::string(path), type);
    if (const auto it = loaded.find(key); it != loaded.end() && it->second->IsAlive()) {
        return it->second;
    }
    if (IsSafeRelativePath(path)) {
        for (std::string_view extension : extensions) {
            // Passing a single extension lets the loop go on to the next one when the decoder
            // rejects the file that was found.
            auto source = ReadSource(path, std::span<const std::string_view>(&extension, 1));
            if (!source) {
                continue;
            }
            if (auto asset = decode(*source)) {
                loaded[key] = asset;
                return asset;
            }
        }
    }
    // Reached for a refused path, a missing file and a file no decoder accepted alike. Nothing is
    // stored for a miss, so the next load searches the roots again.
    if (ContentWatch::loadMissed != nullptr) {
        ContentWatch::loadMissed(path, type.name());
    }
    return nullptr;
}

}  // namespace engine
