/*
 * Opens a zip archive, indexes its entries once and decodes each on demand. Lookups turn a name
 * into a position in the entry list, and loading goes from that position through the weak cache to
 * the zip read and the decoder. The archive handle stays open between loads because entries are
 * read late. Once it is closed, entries that are still held and alive can be answered, but nothing
 * new can be read.
 */
#include "engine/assets/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/assets/AssetJson.h"
#include "engine/scene/Debug.h"

namespace engine {

namespace {

constexpr std::string_view kManifest = "bundle.json";
constexpr uint64_t kMaxEntrySize = 512ull
                                   << 20;  // no resource is this big; refuse rather than exhaust memory

// Lowers ASCII letters only, independent of the locale, so "Icon.PNG" gives ".png" and matches the
// decoders' exact comparisons.
std::string LowerExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return extension;
}

// Keeps the folder: "Music/Music12.json" becomes "Music/Music12".
std::string WithoutExtension(std::string_view path) {
    const std::filesystem::path p(path);
    return (p.parent_path() / p.stem()).string();
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    // The error code overload reports a failed file query as false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return nullptr;
    }
    int error = 0;
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) {
        Debug::LogError("Asset bundle " + path + " cannot be opened: not a zip archive");
        return nullptr;
    }
    // The constructor is private, which std::make_shared cannot reach, hence the plain new. The
    // shared_ptr takes ownership at once, as shared_from_this needs later.
    return std::shared_ptr<AssetBundle>(
        new AssetBundle(archive, std::filesystem::path(path).stem().string()));
}

AssetBundle::AssetBundle(zip* archive, std::string bundleName)
    : Object(std::move(bundleName)), archive_(archive) {
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    std::string mainPath;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entryName = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
        if (entryName == nullptr) {
            continue;
        }
        const std::string entryPath = entryName;
        if (entryPath.empty() || entryPath.back() == '/') {
            continue;  // a folder
        }
        if (entryPath == kManifest) {
            // The manifest is read through a temporary entry and never joins the list, so it can
            // be neither looked up nor taken as the main asset.
            const auto bytes = ReadEntry(Entry{entryPath, static_cast<uint64_t>(i), {}});
            if (bytes) {
                mainPath = AssetJson::String(AssetJson::Parse(AssetSource{"bundle", ".json", *bytes}),
                                             "mainAsset", "");
            }
            continue;
        }
        // The zip index is stored because skipped folders and the manifest make list positions
        // differ from archive positions.
        entries_.push_back(Entry{entryPath, static_cast<uint64_t>(i), {}});
    }
    // Resolved after the loop, since the manifest may come after the entry it names. A named entry
    // that is not found leaves no main asset; the first entry is used only when no name was given.
    mainIndex_ =
        mainPath.empty() ? (entries_.empty() ? std::nullopt : std::optional<size_t>(0)) : FindEntry(mainPath);
}

AssetBundle::~AssetBundle() {
    Unload(false);
}

std::shared_ptr<Asset> AssetBundle::mainAsset() {
    return mainIndex_ ? LoadEntry(*mainIndex_) : nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        names.push_back(entry.path);
    }
    return names;
}

bool AssetBundle::Contains(std::string_view name) const {
    return FindEntry(name).has_value();
}

// Can be called again: the archive is closed once, but the entry list stays, so a call with true
// after one with false still marks the held assets destroyed.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        for (Entry& entry : entries_) {
            if (auto asset = entry.loaded.lock()) {
                asset->Unload();
            }
        }
    }
    if (archive_ != nullptr) {
        // Closes the archive without writing anything back.
        zip_discard(archive_);
        archive_ = nullptr;
        MarkDestroyed();
    }
}

std::shared_ptr<Asset> AssetBundle::LoadEntry(size_t index) {
    if (index >= entries_.size()) {
        return nullptr;
    }
    Entry& entry = entries_[index];
    // An asset can be held yet already unloaded; that one is not handed out again but decoded
    // afresh.
    if (auto asset = entry.loaded.lock(); asset && asset->IsAlive()) {
        return asset;
    }
    if (archive_ == nullptr) {
        return nullptr;
    }
    auto bytes = ReadEntry(entry);
    if (!bytes) {
        Debug::LogError("Asset bundle " + name + ": entry " + entry.path + " cannot be read");
        return nullptr;
    }
    const std::filesystem::path path(entry.path);
    auto asset = DecodeAnyAsset(AssetSource{path.stem().string(), LowerExtension(path), std::move(*bytes)});
    // The weak reference lets the asset go with its last holder. A failed decode stores an empty
    // one, so the next request tries again.
    entry.loaded = asset;
    return asset;
}

// Exact entry path first, then the path without extension, then the bare asset name.
std::optional<size_t> AssetBundle::FindEntry(std::string_view name) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].path == name) {
            return i;
        }
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (WithoutExtension(entries_[i].path) == name) {
            return i;
        }
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (std::filesystem::path(entries_[i].path).stem() == name) {
            return i;
        }
    }
    return std::nullopt;
}

// Needs an open archive: the constructor has just been given one, and LoadEntry checks before
// calling.
std::optional<std::vector<uint8_t>> AssetBundle::ReadEntry(const Entry& entry) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The declared size is checked before the buffer is allocated, so an oversized entry costs no
    // memory.
    if (zip_stat_index(archive_, entry.zipIndex, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
        stat.size > kMaxEntrySize) {
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive_, entry.zipIndex, 0);
    if (file == nullptr) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(stat.size));
    const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    // A short read counts as failure, so a partly filled buffer never reaches a decoder. The sign
    // is tested before the cast, which would turn -1 into a huge number.
    if (read < 0 || static_cast<uint64_t>(read) != stat.size) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
