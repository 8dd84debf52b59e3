#include "ui/localisation/LanguageManager.h"

namespace game {

std::string LanguageManager::GetText(int32_t textId) const {
    auto found = texts_.find(textId);
    return found != texts_.end() ? found->second : std::string();
}

void LanguageManager::SetText(int32_t textId, std::string_view text) {
    texts_[textId] = std::string(text);
}

}  // namespace game
