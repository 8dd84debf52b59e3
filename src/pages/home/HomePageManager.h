#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture2D;
}

namespace game {

class HomePageDataModule;

// The home-page promotion: reads the promotion text, keeps its icon as a file under the
// resource folder of the persistent data folder, decides whether it may show and hands the
// icon with its red dot to the start page. The icon's path is made only of an id and a file
// name that pass a strict check; its download is https only.
class HomePageManager {
public:
    // What the promotion asks of services not built here; unset, each answers as absent: no
    // app installed, no download, no picture decoded (a failed load: nothing is shown).
    struct Services {
        std::function<bool(const std::string& packageNames)> IsInstalled;
        std::function<void(const std::string& url, const std::string& path, std::function<void()> done,
                           std::function<void()> failed)>
            DownloadIcon;
        std::function<std::shared_ptr<engine::Texture2D>(const std::string& path)> LoadTexture;
        std::function<int32_t()> LaunchCount;  // launches so far, this one included
        std::function<void(std::shared_ptr<engine::Texture2D>, const std::string& redDot)> ShowIcon;
    };
    static inline Services services;

    void ParseHomePage(std::string_view text);
    void LoadOrDownloadIcon();
    void LoadIconTexture();  // shows the icon when the promotion may still show
    bool CheckShow(const std::string& path);
    void OnIconLoadFailed(const std::string& url);  // logs the failure; nothing is shown or counted
    bool EnsureIconFolder(const std::string& url);  // the folder of GetIconLocalPath(url); false when not made
    std::string GetIconLocalPath(const std::string& url) const;  // empty when the id or file name fails the check
    std::string GetIconUrl() const;

    static bool IsSafePathPart(std::string_view part);  // a file or folder name, no separators or ".."
    bool m_isCanShow = false;
    std::string m_iconLoaclPath;

private:
    bool MayShow(const std::string& path) const;  // the file, first launch, installed app, window, limits
    void OnIconLoaded(std::shared_ptr<engine::Texture2D> texture);
    static HomePageDataModule* GetDataModule();
};

}  // namespace game
