#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The XML game configuration's document: root DATA, elements LINKS with RATE_US, DATA_URL, ADI,
// MGS and USE_NEW_URI. A document is read whole or not at all.
class GameConfigDocument {
public:
    struct Links {
        std::string rateUs;
        std::string dataUrl;
        float adsInterval = 0;
        std::string moreGames;  // "true" or "false" in any case, blanks allowed
        std::string useNewUri;
    };
    // Every DATA/LINKS element in document order; none when the text is not well-formed XML, an
    // element is missing, ADI is not a finite number or a switch is neither true nor false.
    static std::optional<std::vector<Links>> Read(std::string_view document, std::string* problem = nullptr);
};

}  // namespace game
