// libFuzzer target for the remote configuration's text: only keys of the game's table come out,
// lower-cased and trimmed, with trimmed values that hold no quote.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/ConfigText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& [key, value] : game::ConfigText::ReadPairs(text)) {
        if (!game::ConfigText::IsKnownKey(key) || key != game::ConfigText::Lower(key) ||
            value != game::ConfigText::Trim(value) || value.find('"') != std::string::npos ||
            value.find('\n') != std::string::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
