// libFuzzer target for the version file reader: a list that is read holds only three-part decimal
// versions, and the served version it finds is one of them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/VersionData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto list = game::VersionList::Parse(text);
    if (!list) {
        return 0;
    }
    for (const auto& version : list->androidVersions) {
        if (!version || !version->HasDecimalParts()) {
            __builtin_trap();
        }
    }
    const game::VersionData* found = list->FindVersion(game::VersionData("1.80.0"));
    if (found != nullptr && (found->m_evolution != "1" || found->m_transformation != "80")) {
        __builtin_trap();
    }
    return 0;
}
