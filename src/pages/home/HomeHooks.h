#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace game {

// Sets the hooks through which the level data, the level launcher and the menu reach the home
// screen: the page of a level, the level to show at the next open, the back key's page moves.
void InstallHomeHooks();

// The promotion icon's download (the content area's HTTPS channels) and decode (PNG), as
// installed for the promotion manager.
void DownloadPromotionIcon(const std::string& url, const std::string& path, std::function<void()> done,
                           std::function<void()> failed);
std::shared_ptr<engine::Texture2D> DecodePromotionIcon(const std::string& path);

}  // namespace game
