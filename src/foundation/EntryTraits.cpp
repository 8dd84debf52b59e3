/*
 * Turns a type_info's mangled name into readable text, or returns the raw name when demangling
 * fails.
 */
#include "foundation/EntryTraits.h"

#include <cxxabi.h>

#include <cstdlib>

namespace game {

namespace entry {

std::string DemangledName(const std::type_info& info) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    if (status != 0 || demangled == nullptr) {
        return info.name();
    }
    std::string name(demangled);
    // __cxa_demangle allocates with malloc, so the buffer is released with free, after the copy.
    std::free(demangled);
    return name;
}

}  // namespace entry

}  // namespace game
