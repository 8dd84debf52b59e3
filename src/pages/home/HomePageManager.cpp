/*
 * Decides whether the promotion icon may show and brings it to the home page. ParseHomePage has to
 * run first, since the later steps read the page it stores in the data module. LoadOrDownloadIcon
 * then finds the icon file or fetches it, and CheckShow runs the tests and remembers the path.
 * LoadIconTexture decodes the file and OnIconLoaded counts the show and passes the icon on. If the
 * home view is not open when the check succeeds, m_isCanShow and the path wait for a later call of
 * LoadIconTexture.
 */
#include "pages/home/HomePageManager.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Exceptions.h"
#include "foundation/FileUtils.h"
#include "foundation/GameLog.h"
#include "foundation/ScreenAspect.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/ViewModuleManager.h"
#include "pages/home/HomePageDataModule.h"

namespace game {

namespace {

namespace fs = std::filesystem;

bool FileExists(const std::string& path) {
    // The error_code overload reports a failed lookup as false instead of throwing; the same holds
    // for the folder test below.
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

bool FolderExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// A limit that is no decimal integer allows nothing.
bool WithinLimit(const std::string& limitText, int32_t count) {
    if (limitText.empty()) {
        return true;
    }
    int32_t limit = 0;
    const auto [end, error] = std::from_chars(limitText.data(), limitText.data() + limitText.size(), limit);
    // The whole text must be used up, so "3x", " 3" and "+3" all count as no number.
    if (error != std::errc() || end != limitText.data() + limitText.size()) {
        return false;
    }
    // The show about to happen is counted in: with limit "3", counts 0 to 2 pass and 3 does not.
    // The sum is made in 64 bits so that a stored count at the int32 maximum cannot overflow.
    return static_cast<int64_t>(count) + 1 <= limit;
}

}  // namespace

HomePageDataModule* HomePageManager::GetDataModule() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<HomePageDataModule>("HomePageDataModule");
}

bool HomePageManager::IsSafePathPart(std::string_view part) {
    return HomePage::IsSafePathPart(part);
}

void HomePageManager::ParseHomePage(std::string_view text) {
    if (HomePageDataModule* data = GetDataModule()) {
        // The page is stored even when its text could not be read; IsPageValid then answers false
        // and stops the steps that follow.
        data->SetPage(HomePage(text));
    }
}

std::string HomePageManager::GetIconUrl() const {
    const HomePageDataModule* data = GetDataModule();
    return data != nullptr && data->Page() ? data->Page()->messeng_icon : std::string();
}

std::string HomePageManager::GetIconLocalPath(const std::string& url) const {
    const HomePageDataModule* data = GetDataModule();
    if (data == nullptr || !data->Page()) {
        return {};
    }
    return data->Page()->IconLocalPath(DebugLogPaths::ResourceFolder(), url);
}

// A folder that cannot be made ends the promotion for this launch: the file layer has logged the
// failure and shown the storage dialog.
void HomePageManager::LoadOrDownloadIcon() {
    try {
        FileUtils::CreateDirectory(DebugLogPaths::ResourceFolder());
    } catch (const engine::IOException&) {
        return;
    }
    const HomePageDataModule* data = GetDataModule();
    if (data == nullptr || !data->IsPageValid() || !FolderExists(DebugLogPaths::ResourceFolder())) {
        return;
    }
    const std::string url = GetIconUrl();
    const std::string path = GetIconLocalPath(url);
    if (path.empty()) {
        return;
    }
    // The icon's own folder has to exist before the download is given a path inside it.
    if (!EnsureIconFolder(url)) {
        return;
    }
    if (FileExists(path)) {
        CheckShow(path);
        return;
    }
    if (url.rfind("https://", 0) != 0 || !services.DownloadIcon) {
        return;  // only over https, and only once the download client is there
    }
    GameLog::Log("首页物料没有，现在开始下载.......");
    // The success callback keeps a raw pointer to this manager, which must therefore outlive the
    // transfer. It goes through CheckShow again, so the time window and the limits are judged when
    // the file arrives, not when the download began.
    services.DownloadIcon(
        url, path,
        [this, path] {
            GameLog::Log("首页物料下载完毕.......");
            CheckShow(path);
        },
        [] { GameLog::Log("homePage: the icon download failed"); });
}

bool HomePageManager::EnsureIconFolder(const std::string& url) {
    const std::string path = GetIconLocalPath(url);
    if (path.empty()) {
        return false;
    }
    try {
        FileUtils::CreateDirectory(fs::path(path).parent_path().string());
    } catch (const engine::IOException&) {
        return false;
    }
    return true;
}

bool HomePageManager::CheckShow(const std::string& path) {
    if (!MayShow(path)) {
        return false;
    }
    GameLog::Log("首页检查完成 : 打开");
    m_isCanShow = true;
    m_iconLoaclPath = path;
    // With the home view closed nothing is loaded yet, so no show is counted for an icon that
    // nobody could see.
    if (Singleton<ViewModuleManager>::GetInstance().IsViewOpen("LoginViewModule")) {
        LoadIconTexture();
    }
    return true;
}

// The method is const for the manager but can still write to the stored preferences, because it
// resets the counts when the promotion has changed.
bool HomePageManager::MayShow(const std::string& path) const {
    const HomePageDataModule* data = GetDataModule();
    if (data == nullptr || !data->IsPageValid() || !FolderExists(DebugLogPaths::ResourceFolder())) {
        return false;
    }
    if (!FileExists(path)) {
        GameLog::Log("首页物料检查 : 不齐全");
        return false;
    }
    const HomePage& page = *data->Page();
    const int32_t launches = services.LaunchCount ? services.LaunchCount() : 0;
    if (launches == 1 && page.messeng_new_show != "1") {
        GameLog::Log("首页新用户检查 : 不展示");
        return false;
    }
    if (services.IsInstalled && services.IsInstalled(page.messeng_package_name)) {
        return false;
    }
    // Both ends of the window are included, and the stop time has hour precision: a stop at hour
    // 18 ends at 18:00:00, not at the end of that hour. A time that does not parse also refuses
    // the show.
    const engine::DateTime now = engine::Clock::Now();
    engine::DateTime start;
    engine::DateTime stop;
    if (!engine::DateTime::TryParseExact(page.messeng_start_time, HomePage::kTimeFormat, start) ||
        !engine::DateTime::TryParseExact(page.messeng_stop_time, HomePage::kTimeFormat, stop) ||
        now.Ticks() < start.Ticks() || now.Ticks() > stop.Ticks()) {
        return false;
    }
    // The counts belong to the promotion last shown, so they have to be cleared before the limits
    // are tested, or a new promotion would inherit the old one's use. The new id is stored only
    // when its icon has loaded.
    if (HomePageDataModule::GetCurrentId() != page.messeng_show_id) {
        HomePageDataModule::SetShowCount(0);
        HomePageDataModule::SetClickCount(0);
    }
    if (!WithinLimit(page.messeng_icon_show, HomePageDataModule::GetShowCount()) ||
        !WithinLimit(page.messeng_icon_click, HomePageDataModule::GetClickCount())) {
        return false;
    }
    return true;
}

// The limits and the time window were tested once this launch, by the show check; every load
// after it shows the icon again.
void HomePageManager::LoadIconTexture() {
    if (!m_isCanShow || !FolderExists(DebugLogPaths::ResourceFolder()) || !FileExists(m_iconLoaclPath)) {
        return;
    }
    std::shared_ptr<engine::Texture2D> texture = services.LoadTexture ? services.LoadTexture(m_iconLoaclPath) : nullptr;
    if (texture == nullptr) {
        OnIconLoadFailed("file://" + m_iconLoaclPath);
        return;
    }
    OnIconLoaded(std::move(texture));
}

void HomePageManager::OnIconLoadFailed(const std::string&) {
    GameLog::Log("首页加载首页图片失败！！！");
}

void HomePageManager::OnIconLoaded(std::shared_ptr<engine::Texture2D> texture) {
    const HomePageDataModule* data = GetDataModule();
    if (data == nullptr || !data->Page()) {
        return;
    }
    const HomePage& page = *data->Page();
    // The id is stored together with the raised count. Without it the next check would take the
    // promotion for a new one and set the count back to 0. The count rises with each successful
    // load, not once per launch.
    HomePageDataModule::SetCurrentId(page.messeng_show_id);
    HomePageDataModule::SetShowCount(HomePageDataModule::GetShowCount() + 1);
    // The promotion's own red-dot value holds until the first counted click; from then on "0" is
    // passed.
    const std::string redDot = HomePageDataModule::GetClickCount() < 1 ? page.messeng_reddot_show : "0";
    if (services.ShowIcon) {
        services.ShowIcon(std::move(texture), redDot);
    }
}

}  // namespace game
