#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The file layer of the app's writable storage. Every failure asks the native dialogs to warn
// about storage, reports a full disk with the free space, and fails again (IOException) with
// a message that names the operation. Copies go to a temporary file beside the target that is
// renamed over it, so a failed copy never destroys the old file; recursive deletes remove
// symbolic links themselves and never follow them.
class FileUtils {
public:
    enum class Encoding { UTF8, UTF8WithoutMark, Unicode, ASCII };  // UTF8 writes the byte-order mark

    FileUtils() = default;

    static std::string ReadAllText(std::string_view path);  // empty when no file is there
    static std::optional<std::vector<uint8_t>> ReadAllBytes(std::string_view path);  // none when no file
    static void WriteAllText(std::string_view path, std::string_view info);          // UTF-8 without mark
    static void WriteAllText(std::string_view path, std::string_view info, Encoding encoding);
    static void Save(std::string_view path, std::string_view info, Encoding encoding);
    static void WriteAllBytes(std::string_view path, const std::vector<uint8_t>& bytes);
    static void CreateDirectory(std::string_view path);  // with any missing parents
    static void DeleteFile(std::string_view path);
    static void DeleteFiles(const std::vector<std::string>& paths);  // stops at the first failure
    static void DeleteFiles(std::string_view directoryName, const std::vector<std::string>& searchPatterns);
    // Per pattern the matching files directly in the folder, then each subfolder the same way.
    static std::vector<std::string> GetFiles(std::string_view directoryName,
                                             const std::vector<std::string>& searchPatterns);
    static void DeleteDirectory(std::string_view path);
    static void CopyFile(std::string_view from, std::string_view to);  // nothing when from is missing
    static void CopyDirectoryFiles(std::string_view from, std::string_view to);
    static int64_t GetFileLength(std::string_view path);  // FileNotFoundException for no file
    static std::string BytesToText(const std::vector<uint8_t>& bytes);
};

}  // namespace game
