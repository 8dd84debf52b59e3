#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hookscan {

// A hook a header declares: a public static std::function member of a class, or a
// std::function field of the struct behind a class's public static member (`services`).
struct Hook {
    std::string name;          // qualified as code names it: "game::LoginViewModule::services.JumpToLevel"
    std::string header;        // below the scanned folder: "pages/home/LoginViewModule.h"
    std::string unsetReason;   // the text after an "Unset on purpose:" comment; empty: to be set
    std::string condition;     // the preprocessor condition it is declared under; empty: always
};

// The hooks one header declares, in the order of the text.
std::vector<Hook> ScanHeader(std::string_view text, const std::string& header);

// The C++ source of the table the start-up's hook check reads (see tests/startup/HookTable.h).
std::string TableSource(const std::vector<Hook>& hooks);

}  // namespace hookscan
