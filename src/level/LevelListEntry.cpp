/*
 * Fills one recommendation entry: absent or empty strings leave the defaults in place, and setting
 * a colour also raises a flag that tells a chosen white from the default one.
 */
#include "level/LevelListEntry.h"

namespace game {

LevelListEntry::LevelListEntry(int32_t entryId, const std::optional<std::string>& entryText,
                               const std::optional<std::string>& entryUrl, int32_t entryType)
    : id(entryId), type(entryType) {
    if (entryText && !entryText->empty()) {
        text = *entryText;
    }
    if (entryUrl && !entryUrl->empty()) {
        url = *entryUrl;
    }
}

void LevelListEntry::SetColor(float r, float g, float b, float a) {
    color = engine::Color(r, g, b, a);
    hasColor = true;
}

}  // namespace game
