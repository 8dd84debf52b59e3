/*
 * Builds a URL-encoded form body: AddField keeps the pairs in call order, duplicates included, and
 * Encode escapes both halves of a pair before joining them, so a '&' or '=' inside a value is not
 * taken for a separator.
 */
#include "engine/net/HttpForm.h"

namespace engine::net {

void HttpForm::AddField(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

std::vector<uint8_t> HttpForm::Encode() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        if (!body.empty()) {
            body += '&';
        }
        body += Escape(name);
        body += '=';
        body += Escape(value);
    }
    return std::vector<uint8_t>(body.begin(), body.end());
}

std::string HttpForm::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that a byte from 0x80 up shifts to an index inside kHex. A space, 0x20,
        // becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (unreserved) {
            escaped += c;
            continue;
        }
        escaped += '%';
        escaped += kHex[byte >> 4];
        escaped += kHex[byte & 0x0F];
    }
    return escaped;
}

}  // namespace engine::net
