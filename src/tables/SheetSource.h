#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// Where the tables get a sheet's bytes: the built-in resource named by the sheet.
class SheetSource {
public:
    using Loader = std::function<std::optional<std::vector<uint8_t>>(std::string_view sheetName)>;

    static std::optional<std::vector<uint8_t>> Load(std::string_view sheetName);  // none when missing
    static void SetLoader(Loader loader);  // tests; an empty loader restores the built-in resources
};

}  // namespace game
