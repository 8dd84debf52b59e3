#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace contentgen {

// A fault in the content sources: which file, which line (0: the file as a whole) and why.
// The generator stops at the first one, so the build stops there too.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, int32_t line, const std::string& reason)
        : std::runtime_error(Describe(file, line, reason)), file_(std::move(file)), line_(line), reason_(reason) {}

    const std::string& file() const { return file_; }
    int32_t line() const { return line_; }
    const std::string& reason() const { return reason_; }

private:
    static std::string Describe(const std::string& file, int32_t line, const std::string& reason) {
        return line > 0 ? file + ":" + std::to_string(line) + ": " + reason : file + ": " + reason;
    }

    std::string file_;
    int32_t line_;
    std::string reason_;
};

}  // namespace contentgen
