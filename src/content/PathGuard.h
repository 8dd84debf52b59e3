#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The one gate for paths that come from downloaded data (manifests, zip entries): a relative
// path of plain "/"-separated names, no empty, "." or ".." segment, no backslash, drive letter,
// NUL or control character, and nothing that names the player's folder or the store's and logs' files. Resolve joins it to a folder and refuses it when a parent below the
// folder is a symbolic link or not a folder. Writes, copies and deletes of such paths go through it.
class PathGuard {
public:
    static bool IsSafeRelative(std::string_view relative);  // the text rules only
    // root + relative, or none; root ends in "/". A trailing "/" (a folder entry) is allowed.
    static std::optional<std::string> Resolve(const std::string& root, std::string_view relative);
    // The part of a full path below root, when path lies inside root and passes the rules.
    static std::optional<std::string> RelativeTo(const std::string& root, std::string_view path);
};

}  // namespace game
