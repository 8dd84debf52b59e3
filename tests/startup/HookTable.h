#pragma once
// The table of every hook the headers of src/ declare, made by the build (tools/hookscan).
#include <vector>

namespace startup_tests {

struct ScannedHook {
    const char* name;         // "LoginViewModule::services.JumpToLevel"
    const char* header;       // "pages/home/LoginViewModule.h"
    bool (*isSet)();
    const char* unsetReason;  // where it is declared, after "Unset on purpose:"; empty: to be set
};

const std::vector<ScannedHook>& ScannedHooks();

}  // namespace startup_tests
