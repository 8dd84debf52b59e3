/*
 * Judges a relative path first by its text and then by what already stands on disk. Resolve calls
 * IsSafeRelative before its first lstat, so dot segments never reach the file system, and
 * RelativeTo cuts the root off a full path and puts the rest through Resolve. Nothing is created
 * or changed here.
 */
#include "content/PathGuard.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/scene/Application.h"

namespace game {

namespace {

// The player's folder, and the store's and logs' names wherever they stand (the data folder
// held them once): downloaded content never names them.
bool NamesPlayerData(std::string_view segment, bool first) {
    // The player's folder counts only as the first segment; the other names count at any depth.
    // Comparing eight characters also catches longer names such as "prefs.db-wal".
    return (first && segment == engine::Application::kPlayerFolder) || segment.substr(0, 8) == "prefs.db" ||
           segment == "analytics.log";
}

}  // namespace

bool PathGuard::IsSafeRelative(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') {
        return false;
    }
    // One trailing slash is dropped, so "a/b/" is judged as "a/b". "a//" becomes "a/", whose last
    // segment is empty, and is refused.
    if (relative.back() == '/') {
        relative.remove_suffix(1);
        if (relative.empty()) {
            return false;
        }
    }
    if (relative.size() >= 2 && relative[1] == ':') {
        return false;
    }
    size_t start = 0;
    while (start <= relative.size()) {
        const size_t end = std::min(relative.find('/', start), relative.size());
        const std::string_view segment = relative.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == ".." || NamesPlayerData(segment, start == 0)) {
            return false;
        }
        for (const char c : segment) {
            // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the test
            // below without this cast.
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::string> PathGuard::Resolve(const std::string& root, std::string_view relative) {
    if (root.empty() || root.back() != '/' || !IsSafeRelative(relative)) {
        return std::nullopt;
    }
    // Every existing parent below root must be a real folder, never a link.
    std::string current = root;
    size_t start = 0;
    while (true) {
        const size_t slash = relative.find('/', start);
        if (slash == std::string_view::npos) {
            break;
        }
        // For "a/b/c.png" this checks root + "a", then root + "a/b". A parent that lstat can't
        // find passes, as it may not have been created yet.
        current.append(relative.substr(start, slash - start));
        struct stat info {};
        if (lstat(current.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
            return std::nullopt;
        }
        current.push_back('/');
        start = slash + 1;
    }
    std::string full = root + std::string(relative);
    struct stat info {};
    if (relative.back() != '/' && lstat(full.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return std::nullopt;  // only plain files are replaced
    }
    return full;
}

std::optional<std::string> PathGuard::RelativeTo(const std::string& root, std::string_view path) {
    if (root.empty() || path.size() <= root.size() || path.substr(0, root.size()) != root) {
        return std::nullopt;
    }
    const std::string_view relative = path.substr(root.size());
    if (!Resolve(root, relative)) {
        return std::nullopt;
    }
    return std::string(relative);
}

}  // namespace game
