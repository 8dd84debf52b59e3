#include "ReachDownload.h"
#include "ReachSteps.h"
#include "ReachTrust.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "WorldPlay.h"
#include "content/DownloadWindow.h"
#include "content/LevelDataUpdater.h"
#include "content/LevelDownloadConfig.h"
#include "content/RepositoryPaths.h"
#include "engine/device/NativeSdk.h"
#include "engine/net/HttpClient.h"
#include "engine/net/TestHttps.h"
#include "engine/runtime/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "foundation/FoundationHooks.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/ViewModuleManager.h"
#include "level/UnlockDataModule.h"
#include "pages/home/LoginViewModule.h"
#include "persistence/CryptoSettings.h"
#include "persistence/CryptoUtils.h"
#include "run/LevelLauncher.h"
#include "run/MenuViewOptions.h"
#include "startup/HeadlessRun.h"
#include "ui/framework/DownLoadViewModule.h"

namespace reach {
namespace {

namespace fs = std::filesystem;
using game::WindowState;

constexpr const char* kPage = "DownLoadViewModule";
constexpr const char* kDialog = "DialogYesViewModule";
constexpr int64_t kFileBytes = 96 * 1024;
constexpr size_t kChunk = 4096;

// The states the window is to show, as a player sees them.
enum class Seen { FromZero, Rising, PauseAsked, Retry, Damaged, StorageFull };
constexpr const char* kSeenNames[] = {"its progress from 0", "its progress rising", "the pause asked",
                                      "retry",               "a damaged file",      "the storage full"};

// The level's content as the download server holds it: the version list, the enciphered
// repository with the file's digest and size, the file, sent a piece at a time as a slow line
// sends it. While refusing, it answers the file with an error.
std::string Enciphered(const nlohmann::json& repository) {
    return game::CryptoUtils::DesEncrypt(repository.dump(), game::CryptoSettings::Key(), game::CryptoSettings::Iv());
}

// A repository of the version: the level's file in its theme section, or nothing.
nlohmann::json Repository(const nlohmann::json& files, int32_t level) {
    const nlohmann::json none{{"files", nlohmann::json::array()}, {"levelDatas", nlohmann::json::array()},
                              {"thumbnailLevelDatas", nullptr}};
    nlohmann::json theme = none;
    if (!files.empty()) {
        theme["files"] = files;
        theme["levelDatas"] = nlohmann::json::array(
            {{{"level", std::to_string(level)}, {"keys", nlohmann::json::array({{{"index", "1"}}})}}});
    }
    return {{"version", game::LevelDownloadConfig::DataVersion}, {"theme", theme}, {"assetbundle", none}};
}

class Server {
public:
    explicit Server(int32_t level) {
        bytes_.resize(kFileBytes);
        for (size_t i = 0; i < bytes_.size(); ++i) {
            bytes_[i] = static_cast<char>((i * 31 + static_cast<size_t>(level)) & 0xff);
        }
        const std::string version = game::LevelDownloadConfig::DataVersion;
        std::string folder = version;
        std::replace(folder.begin(), folder.end(), '.', '_');
        file_ = std::string(game::RepositoryPaths::RepositoryFolder) + "/ANDROID/Levels/World" + std::to_string(level) +
                "/Level";
        const std::string md5 = game::CryptoUtils::Md5OfBytes(std::vector<uint8_t>(bytes_.begin(), bytes_.end()));
        const nlohmann::json files = nlohmann::json::array(
            {{{"index", "1"}, {"path", file_}, {"md5", md5}, {"scale", std::to_string(bytes_.size())}}});
        const std::string bom = "\xEF\xBB\xBF";
        answers_["/cdn/" + std::string(game::RepositoryPaths::VersionFileName)] =
            bom + nlohmann::json{{"androidversions", {{{"version", version}}}}, {"iosversions", nullptr}}.dump();
        answers_["/cdn/" + folder + "/Repositorys/ANDROID/Repository.maggic"] =
            bom + Enciphered(Repository(files, level));
        fileUrl_ = "/cdn/" + folder + "/" + file_;
        server_.server().Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
        server_.Start();
    }
    std::string url() const { return server_.Url("/cdn/"); }
    const std::string& file() const { return file_; }  // below the data folder
    void Refuse(bool refusing) { refusing_ = refusing; }

private:
    void Answer(const httplib::Request& req, httplib::Response& res) {
        if (req.path == fileUrl_) {
            if (refusing_) {
                res.status = 503;
                return;
            }
            res.set_content_provider(bytes_.size(), "application/octet-stream",
                                     [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                         std::this_thread::sleep_for(std::chrono::milliseconds(15));
                                         return sink.write(bytes_.data() + offset, std::min(length, kChunk));
                                     });
            return;
        }
        const auto found = answers_.find(req.path);
        if (found == answers_.end()) {
            res.status = 404;
            return;
        }
        res.set_content(found->second, "application/octet-stream");
    }

    std::string bytes_;
    std::string file_;
    std::string fileUrl_;
    std::map<std::string, std::string> answers_;
    std::atomic<bool> refusing_{false};
    engine::testing::TestHttpsServer server_;
};

// The check's trust, time-outs and address for the walk, given back as they were after it.
class Pointed {
public:
    explicit Pointed(const std::string& url) : url_(game::LevelDownloadConfig::BaseUrl) {
        engine::net::HttpClient::Settings& settings = engine::net::HttpClient::settings();
        settings.connectTimeoutSeconds = 5;
        settings.lowSpeedSeconds = 5;
        game::LevelDownloadConfig::BaseUrl = url;
    }
    ~Pointed() { game::LevelDownloadConfig::BaseUrl = url_; }

private:
    TrustedClient trust_;  // first: the settings saved before the time-outs change
    std::string url_;
};

// The home screen turned from its start page to the world pages, as its play button turns it: the
// level of the page it shows, 0 when none.
int32_t WorldPageLevel(game::HeadlessRun& run, const Watch& watch) {
    game::LoginViewModule* home = game::LoginViewModule::Find();
    if (home != nullptr && home->CurrentPage() == 0) {
        game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(game::EventMessage(
            game::LocalMessageType::CC_REFRESH_LOGINKEY, game::ViewOpenOptions(1, true, 0.3f, false)));
        Step(run, watch, 0.5f);
    }
    return home == nullptr ? 0 : home->GetCurrentLevelNumber();
}

// What the window shows in the frame just stepped, noted.
struct Notes {
    std::set<Seen> seen;
    std::set<std::string> rising;  // the figures the bar showed after 0
    float firstFill = -1.0f;  // the bar when the progress panel first showed
    std::string firstText;
    int32_t frames = 0;

    void Note() {
        if (Views().IsViewOpen(kDialog)) {
            const std::string message = engine::Format(game::FoundationHooks::Text(100), 1);
            const std::vector<std::string> texts = game::HeadlessRun::ShownTexts(kDialog);
            if (std::find(texts.begin(), texts.end(), message) != texts.end()) {
                seen.insert(Seen::StorageFull);
            }
        }
        if (!Views().IsViewOpen(kPage)) {
            return;
        }
        ++frames;
        if (ShownActive(kPage, "Pausesload")) {
            engine::GameObject* top = Shown(kPage, "PausesloadSliderTop");
            const auto* bar = top != nullptr ? top->GetComponent<engine::UISprite>() : nullptr;
            const float fill = bar != nullptr && top->activeInHierarchy() ? bar->fillAmount() : -1.0f;
            const std::string text = ShownText(kPage, "PausesloadSliderLabel");
            if (firstFill < 0.0f) {
                firstFill = fill;
                firstText = text;
            }
            if (fill == 0.0f && text == "0.00%") {
                seen.insert(Seen::FromZero);
            }
            // The bar and its figure moving on together after 0 (the last step closes the window).
            if (seen.contains(Seen::FromZero) && fill > 0.0f && text.ends_with('%') &&
                rising.insert(text).second && rising.size() >= 3) {
                seen.insert(Seen::Rising);
            }
            if (ShownActive(kPage, "pauseCancelButton") && ShownActive(kPage, "pauseWaitButton") &&
                !ShownActive(kPage, "Pausesloadbutton") &&
                ShownText(kPage, "PausesloadLoadTipLabel") == game::FoundationHooks::Text(223)) {
                seen.insert(Seen::PauseAsked);
            }
        }
        if (ShownActive(kPage, "Retry") && !ShownActive(kPage, "Pausesload") && !ShownActive(kPage, "load")) {
            const bool network = ShownActive(kPage, "Network_icon");
            const bool warning = ShownActive(kPage, "Warrning_icon");
            const std::string button = ShownText(kPage, "RetryLabel");
            if (network && !warning && button == game::FoundationHooks::Text(128)) {
                seen.insert(Seen::Retry);
            }
            if (warning && !network && button == game::FoundationHooks::Text(131)) {
                seen.insert(Seen::Damaged);
            }
        }
    }
};

}  // namespace

void ShowDownloadWindow(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems) {
    const auto started = std::chrono::steady_clock::now();
    const int32_t level = bench::ReturnToMenu(run) ? WorldPageLevel(run, watch) : 0;
    if (level == 0) {
        problems.push_back("reach: the home screen showed no level's page to download it from");
        return;
    }
    game::UnlockDataModule::SetLockState(level, game::UnlockDataModule::eLockState::UNLOCK);
    Server server(level);
    // The repository an earlier install left, without the level's files (the start-up reads one
    // only when the content comes from files), read as the executable's content route reads it.
    game::LevelDataUpdater& updater = game::Singleton<game::LevelDataUpdater>::GetInstance();
    const fs::path repository = game::RepositoryPaths::LocalRepositoryFile();
    std::error_code ignored;
    const bool hadRepository = fs::exists(repository, ignored);
    if (!hadRepository) {
        fs::create_directories(repository.parent_path(), ignored);
        std::ofstream(repository, std::ios::binary) << Enciphered(Repository(nlohmann::json::array(), level));
    }
    updater.LoadLocalRepository();
    const fs::path file = fs::path(game::RepositoryPaths::DataRoot()) / server.file();
    fs::remove(file, ignored);
    Notes notes;
    const Watch noting{[&] {
                           watch.frame();
                           notes.Note();
                       },
                       watch.look, nullptr};
    // Frames stepped (the line's answers waited for) until `done`, each judged and noted; `each`
    // runs after every frame (a tap on the way).
    const auto stepUntil = [&](auto done, auto each) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int32_t frame = 0;
        while (!done() && std::chrono::steady_clock::now() < end) {
            run.StepFrame();
            noting.frame();
            if (++frame % 30 == 0) {
                watch.look();
            }
            each();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        watch.look();
    };
    const auto closedOrRetry = [] {
        return !Views().IsViewOpen(kPage) || game::DownloadWindow::Get().state() == WindowState::RETRY;
    };
    // Open as the world card opens it for a level without its content: the window, its load
    // state, the download's start at once.
    const auto openForDownload = [&] {
        WorldPageLevel(run, noting);
        Views().OpenView(kPage);
        game::DownLoadViewModule::SetWindowActive(WindowState::LOAD);
        game::DownLoadViewModule::OnClickLoadButton();
    };
    // A download that ended enters the level: the run it starts left for the menu.
    const auto leaveTheRun = [&](const char* what) {
        if (!RunComes(run, noting)) {
            problems.push_back(std::string("reach: the level downloaded after ") + what + " was not entered");
        }
        bench::ReturnToMenu(run);
    };
    {
        const Pointed pointed(server.url());
        // The file refused: the progress panel, then retry.
        server.Refuse(true);
        openForDownload();
        stepUntil(closedOrRetry, [] {});
        // Retried against the line, which now answers slowly: the progress from 0, the pause asked
        // half way and waited out, the level entered at the end.
        server.Refuse(false);
        if (TapShown(run, kPage, "RetryButton")) {
            bool asked = false;
            stepUntil([] { return !Views().IsViewOpen(kPage); },
                      [&] {
                          if (!asked && game::DownloadWindow::Get().progressFill() > 0.3f && TapShown(run, kPage, "Pausesloadbutton")) {
                              asked = true;
                              notes.Note();
                              watch.look();
                              TapShown(run, kPage, "pauseWaitButton");
                          }
                      });
            leaveTheRun("a retry");
        }
        // A downloaded file gone from the device: the world card's file check fails and the window
        // opens damaged; its retry downloads the level again.
        fs::remove(file, ignored);
        updater.LoadLocalRepository();  // as a later start reads the repository the download wrote
        bool intact = true;
        game::LevelLauncher::services.CheckLevelFiles(level, [&intact](bool ok) { intact = ok; });
        if (!intact) {
            WorldPageLevel(run, noting);
            Views().OpenView(kPage);
            game::DownLoadViewModule::SetWindowActive(WindowState::FILEDAMAGE);
            Step(run, noting, 0.5f);
            watch.look();
            if (TapShown(run, kPage, "RetryButton")) {
                stepUntil(closedOrRetry, [] {});
                leaveTheRun("a damaged file");
            }
        }
        // No space left on the device: the storage dialog, its button once space is free again.
        fs::remove(file, ignored);
        engine::NativeSdk::SetAnswer("getPathMemory", int64_t{0});
        openForDownload();
        stepUntil([] { return Views().IsViewOpen(kDialog) || !Views().IsViewOpen(kPage); }, [] {});
        engine::NativeSdk::SetMethod("getPathMemory", [](const std::vector<std::string>& args) -> engine::NativeSdk::Value {
            std::error_code error;
            const auto space = args.empty() ? fs::space_info{} : fs::space(args[0], error);
            return static_cast<int64_t>(error ? 0 : space.available);
        });
        Step(run, noting, 0.5f);
        if (TapShown(run, kDialog, "yesButton")) {
            stepUntil(closedOrRetry, [] {});
            leaveTheRun("the storage was full");
        }
        Views().CloseView(kPage);
        Views().CloseView(kDialog);
        Step(run, watch, 0.5f);
    }
    if (!hadRepository) {
        fs::remove_all(fs::path(game::RepositoryPaths::RepositoryRoot()), ignored);
        fs::remove_all(fs::path(game::RepositoryPaths::StagingRoot()), ignored);
        updater.LoadLocalRepository();
    }
    bench::ReturnToMenu(run);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("reach: the download window of level %d, open %d frames, showed%s; its bar before the first progress "
                "at %.2f (\"%s\") (%.1f s)\n",
                level, notes.frames, SeenNames(notes.seen, kSeenNames).c_str(), static_cast<double>(notes.firstFill),
                notes.firstText.c_str(), seconds);
    if (notes.firstFill > 0.0f) {
        problems.push_back("reach: the download window's bar showed filled before the first progress came");
    }
    NeverSeen(notes.seen, kSeenNames, "reach: the download window never showed ", problems);
}

}  // namespace reach
