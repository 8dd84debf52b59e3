// libFuzzer target for the XML game configuration's document: a document that is read gives
// switches that are true or false and an advertising interval that is a number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/GameConfigDocument.h"
#include "engine/runtime/Parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto links = game::GameConfigDocument::Read(text);
    if (!links) {
        return 0;
    }
    for (const auto& values : *links) {
        bool flag = false;
        if (!engine::TryParseBool(values.moreGames, flag) || !engine::TryParseBool(values.useNewUri, flag) ||
            std::isnan(values.adsInterval)) {
            __builtin_trap();
        }
    }
    return 0;
}
