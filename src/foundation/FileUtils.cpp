/*
 * Reads, writes, lists, copies and deletes files with stdio and std::filesystem, turning system
 * errors into engine exceptions. Helpers raise those through Fail or Check; most public operations
 * run their work inside Guarded, which warns the player and throws again under the operation's own
 * prefix. GetFiles, GetFileLength and BytesToText run outside it, so their exceptions arrive
 * unchanged unless a guarded caller wraps them. Guarded operations call one another, and a failure
 * then gains one prefix and one dialog request per level. Link tests come before folder tests
 * wherever a tree is walked.
 */
#include "foundation/FileUtils.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/runtime/Exceptions.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Utf16.h"
#include "foundation/GameLog.h"
#include "foundation/FoundationHooks.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// The platform's wording, which callers test: a full disk says "Disk full".
[[noreturn]] void Fail(int error, const fs::path& path) {
    std::string where = path.string();
    switch (error) {
        case ENOSPC:
#ifdef EDQUOT
        // A used-up quota gets the same wording as a full disk, because Guarded recognises the
        // case by the text "Disk full" and not by the error number.
        case EDQUOT:
#endif
            throw engine::IOException("Disk full. Path: " + where);
        case EACCES:
        case EPERM:
        case EROFS:
            throw engine::UnauthorizedAccessException("Access to the path \"" + where + "\" is denied.");
        case ENOENT:
            // Opening a file for writing creates the file itself, so ENOENT from a write points at
            // a missing folder on the way to it.
            throw engine::DirectoryNotFoundException("Could not find a part of the path \"" + where + "\".");
        default:
            throw engine::IOException(std::string(std::strerror(error)) + " : '" + where + "'");
    }
}

// Hands the code's numeric value to Fail, which compares it with errno constants; on POSIX systems
// the codes from std::filesystem carry errno values.
void Check(const std::error_code& error, const fs::path& path) {
    if (error) {
        Fail(error.value(), path);
    }
}

// Only Write changes the outcome: it lets Guarded add the free space to a full-disk message. Read
// and Delete are reported alike.
enum class Kind { Read, Write, Delete };

// Runs body under the failure treatment of an operation with the given message prefix.
template <class Body>
auto Guarded(std::string_view prefix, Kind kind, bool logsCreate, Body body) -> decltype(body()) {
    try {
        // The body's result passes straight through, also when it is void. On failure the specific
        // exception type ends here: callers of a guarded operation see an IOException and can tell
        // causes apart only by the message.
        return body();
    } catch (const std::exception& failure) {
        std::string message = failure.what();
        if (logsCreate) {
            GameLog::Log("CreateDirectory is miss  " + message);
        }
        FoundationHooks::ShowStorageDialogNow();
        std::string reported(prefix);
        // The text test also works on nested failures, since the outer message contains the inner
        // one. When CopyFile fails in CreateDirectory on a full disk, both levels add their prefix
        // and the free space before "Disk full. Path: ...".
        if (kind == Kind::Write && message.find("Disk full") != std::string::npos) {
            reported += engine::ToString(FoundationHooks::FreeStorage());
            reported += "b    \n";
        } else {
            reported += "\n";
        }
        throw engine::IOException(reported + message);
    }
}

// Follows links, so a link to a regular file counts as a file. The error is dropped on purpose of
// the result: a path that is missing or cannot be examined is simply not a file.
bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Looks at the link itself and not at its target, so a link whose target is gone is still found.
bool IsLink(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(path, error);
}

// A link to a folder does not count as a folder. The recursive operations rely on this to stay
// inside the tree they were given and not to circle through links.
bool IsDirectory(const fs::path& path) {
    std::error_code error;
    return !IsLink(path) && fs::is_directory(path, error);
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        Fail(errno, path);
    }
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    size_t got = 0;
    // Reads until fread returns 0 without asking for the size first. A file of 150000 bytes
    // arrives as 65536, 65536 and 18928 bytes.
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    // Zero bytes can mean the end or an error, and ferror tells them apart. The errno value is
    // saved before fclose, which may overwrite it.
    int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error != 0) {
        Fail(error, path);
    }
    return bytes;
}

// Opening with "wb" empties an existing file at once, so a later failure can leave it short. The
// parent folder must already exist.
void WriteBytes(const fs::path& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        Fail(errno, path);
    }
    int error = 0;
    // With size 0 the data pointer may be null, so fwrite is skipped; the file is still created,
    // empty.
    if (size > 0 && std::fwrite(data, 1, size, file) != size) {
        error = errno;
    }
    // Buffered bytes may reach the system only here or in fclose, so a full disk can show up after
    // fwrite reported success. The first error is kept, and the file is closed in either case.
    if (std::fflush(file) != 0 && error == 0) {
        error = errno;
    }
    if (std::fclose(file) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        Fail(error, path);
    }
}

// Writes a copy beside the target and renames it over the target in one step.
void CopyReplacing(const fs::path& from, const fs::path& to) {
    static std::atomic<uint32_t> counter{0};
    std::vector<uint8_t> bytes = ReadBytes(from);
    // The temporary name extends the target's own name and so stays in the same folder, because a
    // rename cannot cross file systems. Process id and counter keep parallel copies apart: "a.txt"
    // may become "a.txt.copy-812-0", then "a.txt.copy-812-1".
    fs::path temporary = to;
    temporary += ".copy-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    try {
        WriteBytes(temporary, bytes.data(), bytes.size());
        std::error_code error;
        fs::rename(temporary, to, error);
        Check(error, to);
    } catch (...) {
        // Clean-up uses its own error code, so a failed removal cannot replace the exception that
        // is being passed on.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

std::vector<uint8_t> Encode(std::string_view text, FileUtils::Encoding encoding) {
    std::vector<uint8_t> bytes;
    switch (encoding) {
        case FileUtils::Encoding::UTF8:
            bytes.reserve(3 + text.size());
            bytes.push_back(0xEF);
            bytes.push_back(0xBB);
            bytes.push_back(0xBF);
            [[fallthrough]];
        case FileUtils::Encoding::UTF8WithoutMark:
            for (const char c : text) {
                bytes.push_back(static_cast<uint8_t>(c));
            }
            return bytes;
        case FileUtils::Encoding::Unicode:
            bytes = {0xFF, 0xFE};
            // Each unit is written low byte first, in agreement with the FF FE mark: "A" becomes
            // 41 00.
            for (char16_t unit : engine::Utf8ToUtf16(text)) {
                bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
                bytes.push_back(static_cast<uint8_t>(unit >> 8));
            }
            return bytes;
        case FileUtils::Encoding::ASCII:
            for (char16_t unit : engine::Utf8ToUtf16(text)) {
                // The replacement is per UTF-16 unit: "é" gives one question mark, while a
                // character stored as a surrogate pair gives two.
                bytes.push_back(unit < 0x80 ? static_cast<uint8_t>(unit) : static_cast<uint8_t>('?'));
            }
            return bytes;
    }
    return bytes;
}

// UTF-8 unless a byte-order mark says otherwise.
std::string Decode(const std::vector<uint8_t>& bytes) {
    auto unitsFrom = [&](size_t start, bool bigEndian) {
        std::u16string units;
        // Stops before an incomplete last pair. For FF FE 41 00 42 the loop yields "A" and drops
        // the lone 42.
        for (size_t i = start; i + 1 < bytes.size(); i += 2) {
            units.push_back(bigEndian ? static_cast<char16_t>((bytes[i] << 8) | bytes[i + 1])
                                      : static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
        }
        return engine::Utf16ToUtf8(units);
    };
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        return engine::ToValidUtf8(raw.substr(3));
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        return unitsFrom(2, false);
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        return unitsFrom(2, true);
    }
    return engine::ToValidUtf8(raw);
}

// The file system's wildcards: '*' any run of characters, '?' one character.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    size_t n = 0;
    size_t p = 0;
    size_t star = std::string_view::npos;
    size_t resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching restarts behind
            // it. For "a.b.txt" and "*.txt", the try at the first dot fails on "b", and the one at
            // the second dot succeeds. Earlier stars need no second look.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left at the end match nothing, so "readme*" accepts "readme".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::vector<fs::path> Entries(const fs::path& directory) {
    std::vector<fs::path> entries;
    std::error_code error;
    // The error-code forms keep the iterator from throwing. An error ends the loop, and the Check
    // after it discards the partial list.
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(it->path());
    }
    Check(error, directory);
    // Directory order is unspecified; sorting makes listings, copies and deletions run in a
    // repeatable order.
    std::sort(entries.begin(), entries.end());
    return entries;
}

void DeleteTree(const fs::path& path) {
    for (const fs::path& entry : Entries(path)) {
        std::error_code error;
        // Must come first: status and permissions below follow links and would change the target's
        // rights.
        if (IsLink(entry)) {
            fs::remove(entry, error);
        } else if (IsDirectory(entry)) {
            FileUtils::DeleteDirectory(entry.string());  // a failure below reports at every level
        } else {
            fs::perms perms = fs::status(entry, error).permissions();
            if (!error && (perms & fs::perms::owner_write) == fs::perms::none) {
                fs::permissions(entry, fs::perms::owner_write, fs::perm_options::add,
                                error);  // read-only: normal
            }
            // Resets the error code, so trouble with reading or changing the rights does not count
            // if the removal itself succeeds.
            fs::remove(entry, error);
        }
        Check(error, entry);
    }
    std::error_code error;
    fs::remove_all(path, error);  // never follows links
    Check(error, path);
}

}  // namespace

std::string FileUtils::ReadAllText(std::string_view path) {
    return Guarded("ReadAllText ------>", Kind::Read, false,
                   [&] { return IsFile(path) ? Decode(ReadBytes(path)) : std::string(); });
}

std::optional<std::vector<uint8_t>> FileUtils::ReadAllBytes(std::string_view path) {
    return Guarded("ReadAllBytes ------>", Kind::Read, false, [&]() -> std::optional<std::vector<uint8_t>> {
        // No value means no file, while an existing empty file gives an empty vector. ReadAllText
        // returns an empty string for both.
        if (!IsFile(path)) {
            return std::nullopt;
        }
        return ReadBytes(path);
    });
}

void FileUtils::WriteAllText(std::string_view path, std::string_view info) {
    Guarded("WriteAllText(string path, string info) ------>", Kind::Write, false,
            [&] { WriteBytes(path, reinterpret_cast<const uint8_t*>(info.data()), info.size()); });
}

void FileUtils::WriteAllText(std::string_view path, std::string_view info, Encoding encoding) {
    Guarded("WriteAllText(string path, string info, Encoding encoding) ------>", Kind::Write, false, [&] {
        std::vector<uint8_t> bytes = Encode(info, encoding);
        WriteBytes(path, bytes.data(), bytes.size());
    });
}

void FileUtils::Save(std::string_view path, std::string_view info, Encoding encoding) {
    Guarded("Save(string path, string info, Encoding enconding) ------>", Kind::Write, false, [&] {
        std::vector<uint8_t> bytes = Encode(info, encoding);
        WriteBytes(path, bytes.data(), bytes.size());
    });
}

void FileUtils::WriteAllBytes(std::string_view path, const std::vector<uint8_t>& bytes) {
    Guarded("WriteAllBytes(string path, byte[] bytes) ------>", Kind::Write, false,
            [&] { WriteBytes(path, bytes.data(), bytes.size()); });
}

void FileUtils::CreateDirectory(std::string_view path) {
    Guarded("CreateDirectory ------>", Kind::Write, true, [&] {
        if (IsDirectory(path)) {
            return;
        }
        std::error_code error;
        fs::create_directories(fs::path(path), error);
        Check(error, path);
    });
}

void FileUtils::DeleteFile(std::string_view path) {
    Guarded("DeleteFile(string path) ------>", Kind::Delete, false, [&] {
        // The link test catches links whose target is missing or is a folder, which IsFile
        // rejects. A real folder is left alone without an error.
        if (!IsFile(path) && !IsLink(path)) {
            return;
        }
        std::error_code error;
        fs::remove(fs::path(path), error);
        Check(error, path);
    });
}

void FileUtils::DeleteFiles(const std::vector<std::string>& paths) {
    Guarded("DeleteFile(string[] paths) ------>", Kind::Delete, false, [&] {
        for (const std::string& path : paths) {
            DeleteFile(path);
        }
    });
}

void FileUtils::DeleteFiles(std::string_view directoryName, const std::vector<std::string>& searchPatterns) {
    Guarded("DeleteFiles(string directoryName, params string[] searchPatterns) ------>", Kind::Delete, false,
            [&] {
                if (searchPatterns.empty() || !IsDirectory(directoryName)) {
                    return;
                }
                for (const std::string& file : GetFiles(directoryName, searchPatterns)) {
                    std::error_code error;
                    // A file that matches two patterns is listed twice, as "a.txt" is for "*.txt"
                    // and "a*". The second removal finds nothing, which is not an error.
                    fs::remove(fs::path(file), error);
                    Check(error, file);
                }
            });
}

// Throws when the folder cannot be listed, which is why DeleteFiles tests for it first. Links are
// left out, both as files and as folders to enter.
std::vector<std::string> FileUtils::GetFiles(std::string_view directoryName,
                                             const std::vector<std::string>& searchPatterns) {
    std::vector<std::string> files;
    std::vector<fs::path> entries = Entries(directoryName);
    for (const std::string& pattern : searchPatterns) {
        for (const fs::path& entry : entries) {
            if (IsFile(entry) && !IsLink(entry) && MatchesPattern(entry.filename().string(), pattern)) {
                files.push_back(entry.string());
            }
        }
    }
    for (const fs::path& entry : entries) {
        if (IsDirectory(entry)) {
            std::vector<std::string> below = GetFiles(entry.string(), searchPatterns);
            files.insert(files.end(), below.begin(), below.end());
        }
    }
    return files;
}

void FileUtils::DeleteDirectory(std::string_view path) {
    Guarded("DelectDirectory(string path) ------>", Kind::Delete, false, [&] {
        std::error_code error;
        if (IsLink(path)) {
            fs::remove(fs::path(path), error);
            Check(error, path);
            return;
        }
        if (IsDirectory(path)) {
            DeleteTree(path);
        }
    });
}

void FileUtils::CopyFile(std::string_view from, std::string_view to) {
    Guarded(".CopyFile(string from, string to) ------>", Kind::Write, false, [&] {
        if (!IsFile(from)) {
            return;
        }
        fs::path target(to);
        // A bare name such as "a.txt" has an empty parent path, so there is no folder to create.
        if (target.has_parent_path()) {
            CreateDirectory(target.parent_path().string());
        }
        CopyReplacing(from, target);
    });
}

void FileUtils::CopyDirectoryFiles(std::string_view from, std::string_view to) {
    Guarded("CopyDirectory ------>", Kind::Write, true, [&] {
        fs::path target(to);
        // The target folder is made before the source is checked, so a missing source still leaves
        // an empty target.
        if (!IsDirectory(target)) {
            std::error_code error;
            fs::create_directories(target, error);
            Check(error, target);
        }
        if (!IsDirectory(from)) {
            return;
        }
        std::vector<fs::path> entries = Entries(from);
        for (const fs::path& file : entries) {
            if (!IsFile(file) || IsLink(file)) {
                continue;
            }
            fs::path copy = target / file.filename();
            GameLog::Log("拷贝文件 --->" + file.parent_path().string() + "-->" + copy.string());
            CopyReplacing(file, copy);
        }
        for (const fs::path& directory : entries) {
            if (IsDirectory(directory)) {
                CopyDirectoryFiles(directory.string(), (target / directory.filename()).string());
            }
        }
    });
}

// Any failure, not just a missing file, becomes FileNotFoundException, and no storage dialog is
// requested.
int64_t FileUtils::GetFileLength(std::string_view path) {
    std::error_code error;
    auto size = fs::file_size(fs::path(path), error);
    if (error) {
        throw engine::FileNotFoundException("Could not find file '" + std::string(path) + "'.");
    }
    return static_cast<int64_t>(size);
}

// Unlike Decode it does not look for a byte-order mark: the bytes are taken as UTF-8 whatever they
// start with.
std::string FileUtils::BytesToText(const std::vector<uint8_t>& bytes) {
    return engine::ToValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace game
