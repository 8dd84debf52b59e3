#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

// Named text fields sent as a URL-encoded form body, in the order they were added.
class HttpForm {
public:
    static constexpr const char* kContentType = "application/x-www-form-urlencoded";

    void AddField(std::string name, std::string value);
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    std::vector<uint8_t> Encode() const;       // "name=value" pairs joined by "&"
    static std::string Escape(std::string_view text);  // RFC 3986: unreserved characters kept

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine::net
