/*
 * Ties a scratch directory to the lifetime of an object, and hands out string paths below it
 * through operator/.
 */
#pragma once
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

// A fresh folder below the system's temporary folder, removed again with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        // Two random numbers make a clash of names unlikely; create_directories would accept an
        // existing folder without an error.
        path_ = std::filesystem::temp_directory_path() /
                ("foundation-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // A test may have removed the owner's rights on the folder, which would block the
        // deletion. Both calls report through an error code, so a failure here does not throw out
        // of the destructor.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};
