#pragma once
#include <string>
#include <vector>

#include "ui/localisation/Localizer.h"

namespace game {

// The built-in texts of Localizer, each entry in Localizer::Language order.
class LocalizerTables {
public:
    static std::vector<std::string> LanguageNames();
    static std::vector<Localizer::Translatable> Terms();  // 55 entries
    static std::vector<Localizer::Translatable> Lines();  // 21 entries
};

}  // namespace game
