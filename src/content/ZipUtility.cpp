#include "content/ZipUtility.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <vector>
#include <stdexcept>

#include "content/PathGuard.h"
#include "engine/runtime/Exceptions.h"
#include "foundation/FileUtils.h"

namespace game {
namespace {

namespace fs = std::filesystem;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

bool IsLinkOrDevice(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
        return true;
    }
    if (system != ZIP_OPSYS_UNIX) {
        return false;
    }
    const mode_t mode = static_cast<mode_t>(attributes >> 16);
    return S_ISLNK(mode) || S_ISCHR(mode) || S_ISBLK(mode) || S_ISFIFO(mode) || S_ISSOCK(mode);
}

// Some archivers store folders separated by backslashes: the name is read with "/" before any
// check, so every rule applies to the path the entry is written to.
std::string EntryName(const char* stored) {
    std::string name = stored;
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// Refuses the archive before anything is written.
void CheckEntries(zip_t* archive) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || count > ZipUtility::MaxEntries) {
        throw std::runtime_error("too many entries: " + std::to_string(count));
    }
    std::set<std::string> names;
    uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0) {
            throw std::runtime_error("an entry cannot be read");
        }
        std::string name = EntryName(stat.name);
        if (!PathGuard::IsSafeRelative(name)) {
            throw std::runtime_error("an entry name is refused: " + name);
        }
        const std::string first = name.substr(0, name.find('/'));
        if (first == ZipUtility::kStagingName) {
            throw std::runtime_error("an entry name is refused: " + name);
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE) {
            throw std::runtime_error("an entry needs a password: " + name);
        }
        if (IsLinkOrDevice(archive, index)) {
            throw std::runtime_error("an entry is a link or a device: " + name);
        }
        if (name.back() == '/') {
            name.pop_back();
        }
        if (!names.insert(name).second) {
            throw std::runtime_error("a duplicate entry: " + name);
        }
        const uint64_t size = (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0;
        if (size > ZipUtility::MaxTotalBytes || total > ZipUtility::MaxTotalBytes - size) {
            throw std::runtime_error("the archive is larger than allowed");
        }
        total += size;
    }
}

void ExtractEntry(zip_t* archive, zip_uint64_t index, const std::string& staging) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    zip_stat_index(archive, index, 0, &stat);
    const std::string name = EntryName(stat.name);
    const auto output = PathGuard::Resolve(staging, name);
    if (!output) {
        throw std::runtime_error("an entry path is refused: " + name);
    }
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
        FileUtils::CreateDirectory(staging + name.substr(0, slash));
    }
    if (name.back() == '/') {
        return;
    }
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), &zip_fclose);
    if (!entry) {
        throw std::runtime_error("an entry cannot be opened: " + name);
    }
    std::ofstream file(*output, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw std::runtime_error("cannot create " + *output);
    }
    // Nothing past the declared size is written: that size is what the archive's cap counted.
    const uint64_t declared = (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0;
    char buffer[2048];
    uint64_t written = 0;
    while (true) {
        const zip_int64_t read = zip_fread(entry.get(), buffer, sizeof buffer);
        if (read < 0) {
            throw std::runtime_error("an entry is damaged: " + name);
        }
        if (read == 0) {
            break;
        }
        if (static_cast<uint64_t>(read) > declared - written) {
            throw std::runtime_error("an entry is larger than it declares: " + name);
        }
        file.write(buffer, static_cast<std::streamsize>(read));
        written += static_cast<uint64_t>(read);
    }
    file.close();
    if (!file || written != declared) {
        throw std::runtime_error("an entry was not written whole: " + name);
    }
}

// Links what the target's folder holds and the staged folder lacks into the staged one, at any
// depth, so that the swap keeps it: the archive's files replace the target's, the others stay.
// Where the two differ in kind (a file against a folder) the archive's wins; links are carried
// as links, never followed.
void KeepTargetItems(const fs::path& staged, const fs::path& existing) {
    for (const fs::directory_entry& item : fs::directory_iterator(existing)) {
        const fs::path to = staged / item.path().filename();
        const bool folder = item.is_directory() && !item.is_symlink();
        const fs::file_status there = fs::symlink_status(to);
        if (fs::exists(there)) {
            if (folder && fs::is_directory(there)) {
                KeepTargetItems(to, item.path());
            }
            continue;
        }
        if (folder) {
            fs::create_directory(to);
            KeepTargetItems(to, item.path());
            continue;
        }
        std::error_code linkError;
        fs::create_hard_link(item.path(), to, linkError);
        if (!linkError) {
            continue;
        }
        if (item.is_symlink()) {
            fs::copy_symlink(item.path(), to);
        } else {
            fs::copy_file(item.path(), to);
        }
    }
}

// Swaps the staged top-level items into the target: every item is checked before the first
// swap, a failed swap puts back the ones done, and what was replaced is dropped only once all
// are in, so the target holds its old items or the new ones, never a mix. A staged folder
// first takes in what the target's folder holds beyond the archive.
void Install(const std::string& staging, const std::string& target) {
    struct Move {
        std::string from;
        std::string to;
        bool exchange = false;
    };
    std::vector<Move> moves;
    for (const fs::directory_entry& item : fs::directory_iterator(staging)) {
        const std::string name = item.path().filename().string();
        const bool folder = item.is_directory();
        if (!PathGuard::Resolve(target, folder ? name + "/" : name)) {
            throw std::runtime_error("the target's " + name + " cannot be replaced");
        }
        struct stat info {};
        moves.push_back({staging + name, target + name, lstat((target + name).c_str(), &info) == 0});
    }
    std::sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.to < b.to; });
    for (const Move& move : moves) {
        const fs::file_status existing = fs::symlink_status(move.to);
        if (move.exchange && fs::is_directory(existing) && fs::is_directory(fs::symlink_status(move.from))) {
            KeepTargetItems(move.from, move.to);
        }
    }
    for (size_t done = 0; done < moves.size(); ++done) {
        const Move& move = moves[done];
        const bool moved = move.exchange
                               ? renameat2(AT_FDCWD, move.from.c_str(), AT_FDCWD, move.to.c_str(), RENAME_EXCHANGE) == 0
                               : std::rename(move.from.c_str(), move.to.c_str()) == 0;
        if (moved) {
            continue;
        }
        const std::string reason = "cannot replace " + move.to + ": " + std::strerror(errno);
        while (done > 0) {
            const Move& back = moves[--done];
            if (back.exchange) {
                renameat2(AT_FDCWD, back.from.c_str(), AT_FDCWD, back.to.c_str(), RENAME_EXCHANGE);
            } else {
                std::rename(back.to.c_str(), back.from.c_str());
            }
        }
        throw std::runtime_error(reason);
    }
    for (const Move& move : moves) {
        if (move.exchange) {
            std::error_code ignored;
            fs::remove_all(move.from, ignored);
        }
    }
}

// One archive being written: entries dated now, deflated at level 6, encrypted with the password.
class Writer {
public:
    Writer(const std::string& path, const std::string& password) : password_(TrimmedPassword(password)) {
        int error = 0;
        archive_ = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (archive_ == nullptr) {
            throw engine::IOException("cannot create the archive " + path);
        }
    }
    ~Writer() {
        if (archive_ != nullptr) {
            zip_discard(archive_);
        }
    }
    bool AddFolder(const std::string& name) { return zip_dir_add(archive_, name.c_str(), ZIP_FL_ENC_UTF_8) >= 0; }
    bool AddFile(const std::string& name, const fs::path& file) {
        zip_source_t* source = zip_source_file(archive_, file.c_str(), 0, -1);
        if (source == nullptr) {
            return false;
        }
        const zip_int64_t index = zip_file_add(archive_, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            return false;
        }
        const auto entry = static_cast<zip_uint64_t>(index);
        zip_set_file_compression(archive_, entry, ZIP_CM_DEFLATE, 6);
        zip_file_set_mtime(archive_, entry, std::time(nullptr), 0);
        return password_.empty() || zip_file_set_encryption(archive_, entry, ZIP_EM_AES_256, password_.c_str()) == 0;
    }
    bool Close() {
        const bool closed = zip_close(archive_) == 0;
        if (closed) {
            archive_ = nullptr;
        }
        return closed;
    }

private:
    static std::string TrimmedPassword(const std::string& password) {
        const size_t first = password.find_first_not_of(" \t\r\n");
        const size_t last = password.find_last_not_of(" \t\r\n");
        return first == std::string::npos ? std::string() : password.substr(first, last - first + 1);
    }
    zip_t* archive_ = nullptr;
    std::string password_;
};

// The folder under `parent` by its own name, its files, then its subfolders.
bool WriteTree(Writer& writer, const fs::path& folder, const std::string& parent) {
    const std::string inArchive = (parent.empty() ? "" : parent + "/") + folder.filename().string();
    bool ok = writer.AddFolder(inArchive + "/");
    std::vector<fs::path> subfolders;
    for (const fs::directory_entry& item : fs::directory_iterator(folder)) {
        if (item.is_directory()) {
            subfolders.push_back(item.path());
        } else if (ok && item.is_regular_file()) {
            ok = writer.AddFile(inArchive + "/" + item.path().filename().string(), item.path());
        }
    }
    for (const fs::path& subfolder : subfolders) {
        if (!WriteTree(writer, subfolder, inArchive)) {
            return false;
        }
    }
    return ok;
}

std::string Trimmed(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

}  // namespace

bool ZipUtility::Zip(const std::string& source, const std::string& archivePath, const std::string& password) {
    std::error_code error;
    if (fs::is_directory(source, error)) {
        return ZipDirectory(source, archivePath, password);
    }
    if (fs::is_regular_file(source, error)) {
        return ZipSingleFile(source, archivePath, password);
    }
    return false;
}

bool ZipUtility::ZipDirectory(const std::string& folder, std::string archivePath, const std::string& password) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return false;
    }
    const std::string source = Trimmed(folder);
    if (archivePath.empty()) {
        archivePath = source + ".zip";
    }
    Writer writer(archivePath, password);
    const bool written = WriteTree(writer, source, "");
    return writer.Close() && written;
}

bool ZipUtility::ZipSingleFile(const std::string& file, std::string archivePath, const std::string& password) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        throw engine::FileNotFoundException("指定要压缩的文件: " + file + " 不存在!");
    }
    if (archivePath.empty()) {
        archivePath = file + ".zip";
    }
    Writer writer(archivePath, password);
    const bool added = writer.AddFile(fs::path(file).filename().string(), file);
    return writer.Close() && added;
}

bool ZipUtility::ZipFolderContents(const std::string& folder, std::string archivePath) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return false;
    }
    const std::string source = Trimmed(folder);
    if (archivePath.empty()) {
        archivePath = source + ".zip";
    }
    Writer writer(archivePath, "");
    std::vector<fs::path> subfolders;
    for (const fs::directory_entry& item : fs::directory_iterator(source)) {
        if (item.is_directory()) {
            subfolders.push_back(item.path());
        } else if (item.is_regular_file()) {
            writer.AddFile(item.path().filename().string(), item.path());
        }
    }
    for (const fs::path& subfolder : subfolders) {
        WriteTree(writer, subfolder, "");
    }
    if (!writer.Close()) {
        throw engine::IOException("cannot write the archive " + archivePath);
    }
    return true;
}

bool ZipUtility::UnzipFile(const std::string& archivePath, std::string targetFolder) {
    if (archivePath.empty()) {
        throw engine::FileNotFoundException("压缩文件不不能为空！");
    }
    std::error_code error;
    if (!fs::is_regular_file(archivePath, error)) {
        throw engine::FileNotFoundException("压缩文件: " + archivePath + " 不存在!");
    }
    std::string staging;
    try {
        if (targetFolder.empty()) {
            targetFolder = archivePath.substr(0, archivePath.rfind('/') + 1);
        }
        if (targetFolder.empty()) {
            targetFolder = "./";  // an archive named without a folder lies in the working one
        }
        if (targetFolder.back() != '/') {
            targetFolder.push_back('/');
        }
        FileUtils::CreateDirectory(targetFolder);
        int openError = 0;
        Archive archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError), &zip_discard);
        if (!archive) {
            zip_error_t failure;
            zip_error_init_with_code(&failure, openError);
            const std::string reason = zip_error_strerror(&failure);
            zip_error_fini(&failure);
            throw std::runtime_error("the archive cannot be opened: " + reason);
        }
        CheckEntries(archive.get());
        staging = targetFolder + kStagingName + "/";
        fs::remove_all(staging);
        FileUtils::CreateDirectory(staging);
        const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            ExtractEntry(archive.get(), static_cast<zip_uint64_t>(i), staging);
        }
        archive.reset();
        Install(staging, targetFolder);
        fs::remove_all(staging);
        return true;
    } catch (const std::exception& failure) {
        if (!staging.empty()) {
            fs::remove_all(staging, error);
        }
        throw engine::Exception(std::string("Unzip ---->\n") + failure.what());
    }
}

}  // namespace game
