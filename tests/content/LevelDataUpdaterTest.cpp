/*
 * Tests the level data updater against a temporary data folder and a local HTTPS server: the
 * install at launch, the check of a level's files, level downloads, thumbnails and the pre-update.
 * PackageArchive and InstallLocal prepare the local side, Serve fills the files map and starts the
 * server, and a test then calls the updater and steps frames until a callback, a file or a log
 * line shows the end. A download asks for the version list, then for the manifest in that
 * version's folder, then for the files, and the server records this in requests and order. Server
 * threads read files without a lock, so a test changes the map only while no download is running.
 */
#include "content/LevelDataUpdater.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "content/ContentFixture.h"
#include "content/DownloadWindowState.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Debug.h"
#include "foundation/FoundationHooks.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/IEventHandler.h"
#include "framework/LocalMessageType.h"

namespace game {
namespace {

using engine::testing::StepFramesUntil;
using engine::testing::TestHttpsServer;
using nlohmann::json;
using testing::ContentFixture;
using testing::Enciphered;
using testing::FileSpec;
using testing::kBom;
using testing::MakeZip;
using testing::Manifest;
using testing::ReadFile;
using testing::WriteFile;
namespace fs = std::filesystem;

// The one file of level 1, which the fixture declares to be the base level. InstallLocal always
// puts it in place with matching bytes.
const std::vector<FileSpec> kBaseTheme = {{"1", "Theme/w1.png", "world one"}};
// Repeats the base file under the same key and bytes, so a level 5 with keys "1" and "2" lacks
// just Theme/w5.png on a fresh local repository.
const std::vector<FileSpec> kLevel5Theme = {{"1", "Theme/w1.png", "world one"}, {"2", "Theme/w5.png", "world five"}};
// A pack file, served from and stored below Repositorys/ANDROID/Resources, unlike the theme files.
const std::vector<FileSpec> kLevel5Pack = {{"10", "Level5/music.ab", "music five"}};
// Marks an override whose path the test erases from files, which makes the server answer 404. An
// empty text is a different case: it is served as a successful answer without bytes.
const std::string kMissing = "<not served>";

// Keeps the ids of the events in the order they arrive. It is registered by pointer, so a test has
// to remove it from the dispatcher before it goes out of scope.
struct Recorder : IEventHandler {
    void HandleEvent(const EventMessage& message) override { ids.push_back(message.id); }
    std::vector<int32_t> ids;
};

class LevelDataUpdaterTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        ContentHooks::BaseLevels = [] { return std::vector<int32_t>{1}; };
        // Returns the current value of flagged, so a test may set the downloaded levels after
        // SetUp. The argument makes no difference here.
        ContentHooks::GetFlaggedLevels = [this](bool) { return flagged; };
        // Text 100 has a placeholder for the missing megabytes; other ids come back as their own
        // number, so a dialog with text 132 is recorded as "132".
        FoundationHooks::GetText = [](int32_t id) { return id == 100 ? std::string("need {0} MB") : std::to_string(id); };
    }
    void TearDown() override {
        // The base fixture does not touch this hook, so it is cleared here.
        FoundationHooks::GetText = nullptr;
        ContentFixture::TearDown();
    }

    // The archive installed with the app: the base level's repository at the given version.
    void PackageArchive(const std::string& version, const std::vector<FileSpec>& files = kBaseTheme) {
        std::vector<std::pair<std::string, std::string>> entries;
        entries.push_back({"Repositorys/ANDROID/Repository.maggic", Enciphered(Manifest(version, files, {{1, {"1"}}}))});
        for (const FileSpec& f : files) {
            entries.push_back({f.path, f.bytes});
        }
        MakeZip(root / "package/Repositorys.mz", entries);
    }
    // Writes a repository and its base file straight into the data folder, without going through
    // the archive. The version is free to choose, which lets a test start from an older or newer
    // generation.
    void InstallLocal(const std::string& version) {
        WriteFile(Data("Repositorys/ANDROID/Repository.maggic"), Enciphered(Manifest(version, kBaseTheme, {{1, {"1"}}})));
        WriteFile(Data("Theme/w1.png"), "world one");
        // The updater works from the copy in memory, so the file just written has to be loaded.
        Updater().LoadLocalRepository();
    }
    // Gives the launch's answer, or nothing when none came before VerifyAtLaunch returned, as when
    // a storage dialog is waiting. The callback refers to local variables, so a test that presses
    // the dialog's button afterwards must call VerifyAtLaunch itself with a result that lives long
    // enough.
    std::optional<bool> Verify() {
        std::optional<bool> result;
        int calls = 0;
        Updater().VerifyAtLaunch([&](bool ok) {
            result = ok;
            ++calls;
        });
        // More than one answer for a launch is an error, even if the answers agree.
        EXPECT_LE(calls, 1);
        return result;
    }

    // The download server: the version list and, per version folder, the manifest and files.
    void Serve(const std::string& remoteVersion, const std::vector<FileSpec>& theme, const std::vector<FileSpec>& pack,
               const std::map<std::string, std::string>& overrides = {}) {
        // The version becomes a folder name with underscores: "1.80.4" gives "/cdn/1_80_4/".
        const std::string folder = "/cdn/" + [&] {
            std::string f = remoteVersion;
            std::replace(f.begin(), f.end(), '.', '_');
            return f;
        }() + "/";
        // Level 1 has theme file 1, level 5 has theme files 1 and 2 and pack file 10.
        remoteText = Enciphered(Manifest(remoteVersion, theme, {{1, {"1"}}, {5, {"1", "2"}}}, pack, {{5, {"10"}}}));
        // Lists 1.80.1 besides the given version. With 1.80.4 the files exist only below 1_80_4,
        // so picking the first entry would run into a 404.
        files["/cdn/versionBase.maggic"] =
            kBom + json{{"androidversions", {{{"version", "1.80.1"}}, {{"version", remoteVersion}}}}, {"iosversions", nullptr}}.dump();
        files[folder + "Repositorys/ANDROID/Repository.maggic"] = kBom + remoteText;
        for (const FileSpec& f : theme) {
            files[folder + f.path] = f.bytes;
        }
        for (const FileSpec& f : pack) {
            files[folder + "Repositorys/ANDROID/Resources/" + f.path] = f.bytes;
        }
        // Applied last, so that an override replaces the regular answer of the same path.
        for (const auto& [path, body] : overrides) {
            files[path] = body;
        }
        StartServer();
    }
    // Level 5 flagged with its old music file and its world picture `worldFive`; the server at
    // 1.80.4, whose level 5 has other music.
    void ServeAChangedLevelFive(const std::string& worldFive) {
        // This local manifest knows level 1 alone; the files of level 5 written next are on disk
        // without being listed in it.
        InstallLocal("1.80.0");
        WriteFile(Data("Theme/w5.png"), worldFive);
        WriteFile(Data("Repositorys/ANDROID/Resources/Level5/music.ab"), "old music");
        flagged = {5};
        Serve("1.80.4", kLevel5Theme, kLevel5Pack);
    }
    // Runs the pre-update until the log shows `ending`.
    bool PreUpdate(const engine::LogCapture& log, std::string_view ending) {
        // The pre-update is started without a callback, so its end is read from the log. The
        // caller must have enabled logging and created the capture before.
        Updater().OnCheckHttpLoad();
        return StepFramesUntil([&] { return log.Contains(ending); });
    }
    // Takes the lock, so it can be used while a request is still being served. Asking for an
    // unknown path adds it to the map with 0 and so raises requests.size().
    int Requests(const std::string& path) {
        std::lock_guard<std::mutex> lock(requestsMutex);
        return requests[path];
    }
    // Serves `files`, counting the requests per path and keeping their order.
    void StartServer() {
        // One route for all paths, which looks into files when the request comes. A test can
        // therefore still replace or erase entries after Serve, before it starts a download.
        server().server().Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The lock covers the bookkeeping and is released before the wait below; otherwise
                // a test could not ask Requests about the request that is being held.
                std::lock_guard<std::mutex> lock(requestsMutex);
                ++requests[req.path];
                order.push_back(req.path);
            }
            // Holds the answer until the test clears the flag, but for at most 5000 rounds of 2
            // ms, about ten seconds, so a test that fails early does not block the server for
            // good.
            for (int i = 0; req.path == heldPath && holding && i < 5000; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            const auto found = files.find(req.path);
            if (found == files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(found->second, "application/octet-stream");
        });
        server().Start();
        // Replaces the address of an earlier server; a test that wants another base path sets it
        // after this.
        LevelDownloadConfig::BaseUrl = server().Url("/cdn/");
    }
    // A fresh fixture, for each case of a table, over the base level's local repository.
    void Restart() {
        // GoogleTest runs these two once per test, so a table of cases calls them by hand between
        // its rows. Members that they do not set, such as requests, order and flagged, carry over
        // from one case to the next.
        TearDown();
        SetUp();
        // Assigning the new server destroys the old one, before the map its handler reads is
        // cleared in the next line.
        serverPtr = std::make_unique<TestHttpsServer>();
        files.clear();
        InstallLocal("1.80.0");
    }
    // Lets late answers and callbacks arrive.
    static void Settle(int frames, int sleepMs) {
        // Steps and sleeps in turn: the sleep lets the server and network threads work, the step
        // lets the engine act on what they delivered. Tests use it to show that nothing more
        // happens.
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
        }
    }

    // Counts the callbacks of one download. A finished one must have a total of exactly 1, so a
    // second answer is noticed as well as a missing one.
    struct Outcome {
        int successes = 0;
        int failures = 0;
        std::vector<float> progress;
        int total() const { return successes + failures; }
    };
    // The callbacks keep a reference to the outcome, so it has to live until the download has
    // ended or been stopped.
    void Download(int32_t level, Outcome& outcome) {
        Updater().DownLoad(
            level, nullptr, [&outcome] { ++outcome.successes; },
            [&outcome](const std::optional<std::string>&) { ++outcome.failures; },
            [&outcome](float p) { outcome.progress.push_back(p); });
    }

    TestHttpsServer& server() { return *serverPtr; }
    // Held by pointer so that Restart can put a new server in its place.
    std::unique_ptr<TestHttpsServer> serverPtr = std::make_unique<TestHttpsServer>();
    std::map<std::string, std::string> files;
    std::map<std::string, int> requests;  // read once the server is idle
    std::vector<std::string> order;       // likewise
    std::mutex requestsMutex;
    std::string heldPath;  // answered only once `holding` is cleared; set before the server starts
    // Atomic because the test thread changes it while a handler waits on it.
    std::atomic<bool> holding{false};
    // The enciphered manifest as served, without the byte order mark; after a successful update
    // the local repository file must equal it.
    std::string remoteText;
    std::vector<int32_t> flagged;
};

TEST_F(LevelDataUpdaterTest, AFirstLaunchInstallsTheBuiltInArchive) {
    PackageArchive("1.80.0");
    // The data folder has no repository yet, so the launch must take it from the archive, and it
    // answers before the call returns.
    EXPECT_EQ(Verify(), true);
    EXPECT_EQ(ReadFile(Data("Theme/w1.png")), "world one");
    ASSERT_TRUE(Updater().m_localData);
    EXPECT_EQ(Updater().m_localData->version, "1.80.0");
    // The archive may be copied into the data folder on the way, but no copy may stay there.
    EXPECT_FALSE(fs::exists(Data("Repositorys.mz")));
}

// An archive whose entries are stored with backslashes installs the same repository.
TEST_F(LevelDataUpdaterTest, ABuiltInArchiveStoredWithBackslashesInstalls) {
    // On Linux a backslash is an ordinary character in a file name, so entries taken literally
    // would end up as oddly named files in the top folder instead of in subfolders.
    MakeZip(root / "package/Repositorys.mz",
            {{"Repositorys\\ANDROID\\Repository.maggic", Enciphered(Manifest("1.80.0", kBaseTheme, {{1, {"1"}}}))},
             {"Theme\\w1.png", "world one"}});
    EXPECT_EQ(Verify(), true);
    EXPECT_EQ(ReadFile(Data("Theme/w1.png")), "world one");
    ASSERT_TRUE(Updater().m_localData);
    EXPECT_EQ(Updater().m_localData->version, "1.80.0");
}

TEST_F(LevelDataUpdaterTest, TheRepositoryIsReinstalledOnlyWhenItIsOfAnotherGenerationOrDamaged) {
    struct Case {
        const char* what;
        const char* localVersion;
        const char* baseFile;
        bool reinstalled;
    };
    // The build's data version is 1.80.0, and the first two numbers make the generation: 1.80.7
    // belongs to it and stays, while 1.79.0 and 2.80.0 do not. The last case has the right version
    // but a base file whose digest is wrong.
    for (const Case& c : {Case{"intact", "1.80.7", "world one", false}, Case{"older generation", "1.79.0", "world one", true},
                          Case{"newer generation", "2.80.0", "world one", true}, Case{"damaged base file", "1.80.0", "tampered", true}}) {
        SCOPED_TRACE(c.what);
        // Emptying the folder is enough between these cases, as no server or callback is involved.
        fs::remove_all(Data());
        fs::create_directories(Data());
        InstallLocal(c.localVersion);
        // Written after InstallLocal, which has just stored the intact text under this name.
        WriteFile(Data("Theme/w1.png"), c.baseFile);
        PackageArchive("1.80.0");
        EXPECT_EQ(Verify(), true);
        // The kept repository is told from the archive's by its version, 1.80.7 against 1.80.0. In
        // the damaged case both have 1.80.0, and the restored base file below is what shows the
        // reinstall.
        EXPECT_EQ(Updater().m_localData->version, c.reinstalled ? "1.80.0" : c.localVersion);
        EXPECT_EQ(ReadFile(Data("Theme/w1.png")), "world one");
    }
    // A repository that does not decipher must not end the launch in a failure; the archive of the
    // last case is still there to install from.
    WriteFile(Data("Repositorys/ANDROID/Repository.maggic"), "garbage");
    EXPECT_EQ(Verify(), true);
    EXPECT_EQ(Updater().m_localData->version, "1.80.0");
}

// An archive that does not unpack is reported as a failure and the old repository stays.
TEST_F(LevelDataUpdaterTest, AFailedUnzipIsReportedAndKeepsThePreviousRepository) {
    // An older generation, so the launch has to try the archive, which is not a zip.
    InstallLocal("1.79.0");
    WriteFile(root / "package/Repositorys.mz", "not a zip at all");
    EXPECT_EQ(Verify(), false);
    EXPECT_EQ(Updater().m_localData->version, "1.79.0");
    // The copy of the broken archive is removed as well, not just that of a good one.
    EXPECT_FALSE(fs::exists(Data("Repositorys.mz")));
    fs::remove(root / "package/Repositorys.mz");
    EXPECT_EQ(Verify(), false);  // nothing to install: still one answer
}

TEST_F(LevelDataUpdaterTest, TheStorageFullDialogsButtonRetriesTheInstall) {
    PackageArchive("1.80.0");
    // The install asks for 50 MB of free space, so with 49 MB free the dialog names the missing 1
    // MB.
    freeBytes = 49ll * 1024 * 1024;
    // No answer yet: the launch waits for the dialog's button.
    EXPECT_EQ(Verify(), std::nullopt);
    ASSERT_EQ(dialogs, (std::vector<std::string>{"need 1 MB"}));
    freeBytes = -3ll * 1024 * 1024;  // a size the device could not tell counts as nothing free
    EXPECT_EQ(Verify(), std::nullopt);
    // With -3 MB taken as 0 the shortage is 50 MB; a plain subtraction would have given 53.
    EXPECT_EQ(dialogs.back(), "need 50 MB");
    freeBytes = 0;
    // Declared here and not inside Verify, because the button sets it after VerifyAtLaunch has
    // returned.
    std::optional<bool> result;
    Updater().VerifyAtLaunch([&](bool ok) { result = ok; });
    EXPECT_EQ(dialogs.back(), "need 50 MB");
    freeBytes = int64_t{1} << 40;
    // Runs the install again with the space free at this moment, and the answer goes to the
    // callback of the launch that was waiting.
    dialogButton();
    EXPECT_EQ(result, true);
    EXPECT_EQ(ReadFile(Data("Theme/w1.png")), "world one");

    freeBytes = 50ll * 1024 * 1024;  // exactly what the install needs
    // Remembered to show that no further dialog appears: free space equal to the need is enough.
    const size_t asked = dialogs.size();
    // Without a repository the next launch has to install again and so passes the storage check.
    fs::remove_all(Data("Repositorys"));
    EXPECT_EQ(Verify(), true);
    EXPECT_EQ(dialogs.size(), asked);
}

TEST_F(LevelDataUpdaterTest, LaunchAppliesStagedFilesDropsPartialDownloadsAndDamagedLevelFiles) {
    InstallLocal("1.80.0");
    const std::vector<FileSpec> theme = {
        {"1", "Theme/w1.png", "world one"}, {"2", "Theme/w5.png", "world five"}, {"3", "Theme/t5.png", "thumb five"}};
    // Replaces the file on disk while the updater still has the smaller manifest in memory. The
    // deletions expected below depend on level 5, so the launch must read the file anew.
    WriteFile(Data("Repositorys/ANDROID/Repository.maggic"),
              Enciphered(Manifest("1.80.0", theme, {{1, {"1"}}, {5, {"1", "2"}}}, {}, {}, {{5, {"3"}}})));
    WriteFile(Data("Theme/w5.png"), "damaged");
    WriteFile(Data("Theme/t5.png"), "damaged thumbnail");
    // The staging tree mirrors Repositorys, so this copy belongs over the old file of the same
    // relative path.
    WriteFile(Data("CopyRepositorys/ANDROID/Resources/a/b.png"), "staged");
    WriteFile(Data("Repositorys/ANDROID/Resources/a/b.png"), "old");
    // Temporary files of interrupted downloads can lie in both trees, so one is planted in each.
    WriteFile(Data("Repositorys/ANDROID/x.png.3.download"), "partial");
    WriteFile(Data("CopyRepositorys/ANDROID/y.png.1.download"), "partial");
    // The launch checks the files of base levels and of flagged ones; without the flag the damaged
    // files of level 5 would not be its concern.
    flagged = {5};
    EXPECT_EQ(Verify(), true);
    EXPECT_EQ(ReadFile(Data("Repositorys/ANDROID/Resources/a/b.png")), "staged");
    // Once applied, the staging tree is removed, so the same files are not applied again at a
    // later launch.
    EXPECT_FALSE(fs::exists(Data("CopyRepositorys")));
    EXPECT_FALSE(fs::exists(Data("Repositorys/ANDROID/x.png.3.download")));
    EXPECT_FALSE(fs::exists(Data("Repositorys/ANDROID/y.png.1.download")));  // not applied either
    // A level file that fails its check is deleted rather than kept, which makes the level count
    // as incomplete and lets a download fetch it again. The same goes for the thumbnail below.
    EXPECT_FALSE(fs::exists(Data("Theme/w5.png")));
    EXPECT_FALSE(fs::exists(Data("Theme/t5.png")));
    EXPECT_TRUE(fs::exists(Data("Theme/w1.png")));
}

// A reinstall brings the archive's files and keeps the downloaded levels' files and thumbnails
// beside them; the launch's checks then drop only the damaged ones.
TEST_F(LevelDataUpdaterTest, AReinstallKeepsDownloadedLevelsAndChecksThemAgain) {
    const std::vector<FileSpec> theme = {
        {"1", "Theme/w1.png", "world one"}, {"2", "Theme/w5.png", "world five"}, {"3", "Theme/t5.png", "thumb five"}};
    const std::string manifest =
        Enciphered(Manifest("1.80.0", theme, {{1, {"1"}}, {5, {"1", "2"}}}, kLevel5Pack, {{5, {"10"}}}, {{5, {"3"}}}));
    // The manifest lists the files of level 5, but the archive brings only the base picture, so
    // whatever remains of level 5 must come from the old data folder.
    MakeZip(root / "package/Repositorys.mz",
            {{"Repositorys/ANDROID/Repository.maggic", manifest}, {"Theme/w1.png", "world one"}});
    WriteFile(Data("Repositorys/ANDROID/Repository.maggic"), manifest);
    WriteFile(Data("Theme/w1.png"), "tampered");  // a damaged base file: the archive is installed again
    WriteFile(Data("Theme/w5.png"), "damaged");
    WriteFile(Data("Theme/t5.png"), "thumb five");
    WriteFile(Data("Repositorys/ANDROID/Resources/Level5/music.ab"), "music five");
    flagged = {5};
    EXPECT_EQ(Verify(), true);
    EXPECT_EQ(ReadFile(Data("Theme/w1.png")), "world one");
    EXPECT_EQ(ReadFile(Data("Theme/t5.png")), "thumb five");
    EXPECT_EQ(ReadFile(Data("Repositorys/ANDROID/Resources/Level5/music.ab")), "music five");
    // The reinstall kept this file too, and the digest check that followed removed it.
    EXPECT_FALSE(fs::exists(Data("Theme/w5.png")));
    std::optional<bool> complete;
    Updater().CheckLevelFiles(5, [&](bool ok) { complete = ok; });
    // One of the three files of level 5 is gone, so the level is reported as incomplete.
    EXPECT_EQ(complete, false);
}

// A downloaded level's entry below a linked folder is refused, so its file is neither checked
// nor deleted where the link leads.
TEST_F(LevelDataUpdaterTest, TheLaunchChecksDeleteNothingBeyondALinkedFolder) {
    InstallLocal("1.80.0");
    WriteFile(root / "elsewhere/x.png", "elsewhere");
    fs::create_directory_symlink(root / "elsewhere", Data("Linked"));
    // The manifest expects the digest of "other" while the file behind the link holds "elsewhere".
    // A check that followed the link would find a mismatch and delete the file.
    const std::vector<FileSpec> theme = {{"1", "Theme/w1.png", "world one"}, {"2", "Linked/x.png", "other"}};
    // The entry serves level 5 both as a level file and as a thumbnail, so the checks of both
    // kinds meet the link.
    WriteFile(Data("Repositorys/ANDROID/Repository.maggic"),
              Enciphered(Manifest("1.80.0", theme, {{1, {"1"}}, {5, {"2"}}}, {}, {}, {{5, {"2"}}})));
    flagged = {5};
    EXPECT_EQ(Verify(), true);
    EXPECT_EQ(ReadFile(root / "elsewhere/x.png"), "elsewhere");
}

TEST_F(LevelDataUpdaterTest, LevelChecksAnswerWhetherEveryFileIsPresent) {
    // The answer comes during the call; an empty result would mean that the callback was not
    // called.
    const auto check = [&](int32_t level) {
        std::optional<bool> answer;
        Updater().CheckLevelFiles(level, [&](bool ok) { answer = ok; });
        return answer;
    };
    EXPECT_EQ(check(1), false);  // no local repository
    WriteFile(Data("Repositorys/ANDROID/Repository.maggic"),
              Enciphered(Manifest("1.80.2", kLevel5Theme, {{1, {"1"}}, {5, {"1", "2"}}})));
    WriteFile(Data("Theme/w1.png"), "world one");
    Updater().LoadLocalRepository();
    EXPECT_EQ(check(1), true);
    // Level 5 shares the base picture, which is there, but its own picture is missing.
    EXPECT_EQ(check(5), false);
    EXPECT_EQ(check(42), true);  // not listed
    WriteFile(Data("Theme/w5.png"), "anything: only presence counts");
    EXPECT_EQ(check(5), true);

    // A local repository of an older generation than the build cannot vouch for any level.
    WriteFile(Data("Repositorys/ANDROID/Repository.maggic"),
              Enciphered(Manifest("1.79.9", kLevel5Theme, {{1, {"1"}}, {5, {"1", "2"}}})));
    // Rewriting the file changes nothing for the updater until it is loaded again.
    Updater().LoadLocalRepository();
    EXPECT_EQ(check(5), false);
    // An unlisted level was complete under the current generation; under an older one this too is
    // refused, since the list itself cannot be relied on.
    EXPECT_EQ(check(42), false);
}

TEST_F(LevelDataUpdaterTest, ALevelDownloadFetchesWhatTheLevelLacksAndRewritesTheRepository) {
    InstallLocal("1.80.0");
    Serve("1.80.4", kLevel5Theme, kLevel5Pack);
    // The fixture turns logging off, and the fetched manifest is looked for in the log below.
    GameLog::m_enabled = true;
    engine::LogCapture log;
    Outcome outcome;
    Download(5, outcome);
    // Waits for either outcome, so that a failure is reported by the next line and not as a
    // time-out.
    ASSERT_TRUE(StepFramesUntil([&] { return outcome.total() > 0; }));
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_TRUE(log.Contains(remoteText));  // the fetched repository
    EXPECT_EQ(ReadFile(Data("Theme/w5.png")), "world five");
    EXPECT_EQ(ReadFile(Data("Repositorys/ANDROID/Resources/Level5/music.ab")), "music five");
    // The same text as served, less the byte order mark. The next line checks that the copy in
    // memory was replaced along with the file.
    EXPECT_EQ(ReadFile(Data("Repositorys/ANDROID/Repository.maggic")), remoteText);
    EXPECT_EQ(Updater().m_localData->version, "1.80.4");
    ASSERT_FALSE(outcome.progress.empty());  // a failed download reports none: fail here, not crash
    EXPECT_EQ(outcome.progress.back(), 100.0f);
    EXPECT_EQ(requests["/cdn/1_80_4/Theme/w1.png"], 0);  // present: not fetched

    Outcome again;
    Download(5, again);  // everything present: succeeds without asking for the lists again
    ASSERT_TRUE(StepFramesUntil([&] { return again.total() > 0; }));
    EXPECT_EQ(again.successes, 1);
    // Still 1, from the first download: the second found every file of the level present and
    // finished without the server.
    EXPECT_EQ(requests["/cdn/versionBase.maggic"], 1);
}

// With the configuration's new-address switch on, the version manifest is fetched as its text file.
TEST_F(LevelDataUpdaterTest, TheNewAddressSwitchFetchesTheManifestsTextFile) {
    InstallLocal("1.80.0");
    Serve("1.80.4", kLevel5Theme, kLevel5Pack);
    const std::string manifest = "/cdn/1_80_4/Repositorys/ANDROID/Repository.";
    // Moves the manifest to the other name, so a request for the usual one would be answered with
    // 404 and the download would fail.
    files[manifest + "txt"] = files[manifest + "maggic"];
    files.erase(manifest + "maggic");
    RepositoryPaths::UseNewURI = [] { return true; };
    Outcome outcome;
    Download(5, outcome);
    ASSERT_TRUE(StepFramesUntil([&] { return outcome.total() > 0; }));
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(requests[manifest + "txt"], 1);
    EXPECT_EQ(requests[manifest + "maggic"], 0);
    EXPECT_EQ(ReadFile(Data("Theme/w5.png")), "world five");
}

// A download that fails ends in one failure and leaves the local repository as it was. Manifests
// that would install a file unchecked or beside the player's store are refused whole: nothing is
// fetched into place.
TEST_F(LevelDataUpdaterTest, EveryFailingDownloadEndsInOneFailureAndInstallsNothing) {
    const std::string repository = "/cdn/1_80_4/Repositorys/ANDROID/Repository.maggic";
    // Blanks the digest of the second theme file, Theme/w5.png, and leaves the rest of the
    // manifest intact.
    const auto withoutDigest = [] {
        json manifest = Manifest("1.80.4", kLevel5Theme, {{1, {"1"}}, {5, {"1", "2"}}}, kLevel5Pack, {{5, {"10"}}});
        manifest["theme"]["files"][1]["md5"] = "";
        return kBom + Enciphered(manifest);
    };
    // Gives level 5 a file at the named path. Its digest and size fit the bytes "planted" that the
    // server will send, so nothing but the path is a reason to refuse it.
    const auto planting = [](const std::string& path) {
        const std::vector<FileSpec> theme = {{"1", "Theme/w1.png", "world one"}, {"2", path, "planted"}};
        return kBom + Enciphered(Manifest("1.80.4", theme, {{1, {"1"}}, {5, {"1", "2"}}}, kLevel5Pack, {{5, {"10"}}}));
    };
    struct Case {
        const char* what;
        std::map<std::string, std::string> overrides;
        std::string planted;  // where a hostile file would land, if any
    };
    // The first two rows separate the checks: "world fivX" has the ten bytes of the right file but
    // another digest, while "world" is five bytes short. The next rows break the version list or
    // the manifest, and the last ones send a manifest that must be refused as a whole.
    const std::vector<Case> cases = {
        {"a file of another digest", {{"/cdn/1_80_4/Theme/w5.png", "world fivX"}}, ""},
        {"a truncated file", {{"/cdn/1_80_4/Theme/w5.png", "world"}}, ""},
        {"a version list that does not read", {{"/cdn/versionBase.maggic", kBom + "{]"}}, ""},
        {"a manifest that does not decipher", {{repository, kBom + "{}"}}, ""},
        {"no version for the build", {{"/cdn/versionBase.maggic", kBom + R"({"androidversions":[{"version":"2.0.0"}],"iosversions":null})"}}, ""},
        {"an empty version list", {{"/cdn/versionBase.maggic", ""}}, ""},
        {"an empty manifest", {{repository, ""}}, ""},
        {"no manifest at all", {{repository, kMissing}}, ""},
        {"no version list at all", {{"/cdn/versionBase.maggic", kMissing}}, ""},
        {"an entry without a digest", {{repository, withoutDigest()}}, "Theme/w5.png"},
        {"the store's write-ahead log", {{repository, planting("prefs.db-wal")}}, "prefs.db-wal"},
        {"the store itself", {{repository, planting("prefs.db")}}, "prefs.db"},
        {"the player's folder", {{repository, planting("player/prefs.db-wal")}}, "player/prefs.db-wal"},
        {"the analytics log", {{repository, planting("analytics.log")}}, "analytics.log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Read after Restart, which writes the local repository anew for each case.
        const std::string localText = ReadFile(Data("Repositorys/ANDROID/Repository.maggic"));
        if (!c.planted.empty()) {
            // The file is really on offer, so its absence afterwards comes from the refusal and
            // not from a 404. For Theme/w5.png, Serve puts the regular bytes back, which leaves
            // the missing digest as the one thing wrong.
            files["/cdn/1_80_4/" + c.planted] = "planted";
        }
        Serve("1.80.4", kLevel5Theme, kLevel5Pack, c.overrides);
        for (const auto& [path, body] : c.overrides) {
            // Serve has stored the marker itself as the answer; taking the path out again turns it
            // into a 404.
            if (body == kMissing) {
                files.erase(path);  // the server answers 404
            }
        }
        Outcome outcome;
        Download(5, outcome);
        ASSERT_TRUE(StepFramesUntil([&] { return outcome.total() > 0; }));
        // A few more frames, in which a second callback would raise the counts checked below.
        Settle(5, 0);
        EXPECT_EQ(outcome.failures, 1);
        EXPECT_EQ(outcome.successes, 0);
        if (!c.planted.empty()) {
            EXPECT_FALSE(fs::exists(Data(c.planted)));
        }
        // In the rows about hostile paths this regular file does not appear in the manifest, and
        // in the others it must not be installed either.
        EXPECT_FALSE(fs::exists(Data("Theme/w5.png")));
        // Both the file and the version in memory stay, so the next launch and the next download
        // start from the same state as this one.
        EXPECT_EQ(ReadFile(Data("Repositorys/ANDROID/Repository.maggic")), localText);
        EXPECT_EQ(Updater().m_localData->version, "1.80.0");
    }
}

TEST_F(LevelDataUpdaterTest, DownloadsWithoutALocalRepositoryOrFromAServerTooNewFail) {
    Outcome outcome;
    Download(5, outcome);
    // Checked without stepping a frame: with no local repository the failure comes within the
    // call.
    EXPECT_EQ(outcome.failures, 1);

    InstallLocal("1.80.0");
    // The version list and the folder say 1.80.4, but the manifest itself says 1.81.0. The version
    // inside the manifest is the one that makes the build too old.
    Serve("1.80.4", kLevel5Theme, kLevel5Pack,
          {{"/cdn/1_80_4/Repositorys/ANDROID/Repository.maggic",
            kBom + Enciphered(Manifest("1.81.0", kLevel5Theme, {{5, {"1", "2"}}}))}});
    Recorder recorder;
    Singleton<EventDispatcher>::GetInstance().AddListener(LocalMessageType::CC_REFRESHSHOWWORLDNODE_STATE, &recorder);
    Singleton<EventDispatcher>::GetInstance().AddListener(LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE, &recorder);
    Outcome tooNew;
    Download(5, tooNew);
    ASSERT_TRUE(StepFramesUntil([&] { return tooNew.total() > 0; }));
    EXPECT_EQ(tooNew.failures, 1);
    ASSERT_EQ(dialogs, (std::vector<std::string>{"132"}));
    dialogButton();
    // The button sends both events listened for, one after the other, in this order.
    EXPECT_EQ(recorder.ids, (std::vector<int32_t>{25, 40}));

    // The fetched manifest is kept: the next download is refused at once, without asking the server.
    const int asked = requests["/cdn/1_80_4/Repositorys/ANDROID/Repository.maggic"];
    Outcome again;
    Download(5, again);
    // Again no frame is stepped: the kept manifest is enough to refuse, and the dialog is shown a
    // second time.
    EXPECT_EQ(again.failures, 1);
    EXPECT_EQ(dialogs, (std::vector<std::string>{"132", "132"}));
    Updater().LoadThumbnails();  // nor are thumbnails fetched from it
    Settle(5, 2);
    EXPECT_EQ(requests["/cdn/1_80_4/Repositorys/ANDROID/Repository.maggic"], asked);
    // The lookups above used a path already in the map, so they have not added an entry of their
    // own.
    EXPECT_EQ(requests.size(), 2u);  // the version list and the manifest, once each
    // The recorder is a local variable, and the dispatcher would otherwise keep a pointer to it
    // beyond this test.
    Singleton<EventDispatcher>::GetInstance().RemoveListener(LocalMessageType::CC_REFRESHSHOWWORLDNODE_STATE, &recorder);
    Singleton<EventDispatcher>::GetInstance().RemoveListener(LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE, &recorder);
}

TEST_F(LevelDataUpdaterTest, AFullDiskAsksAndTheButtonRetriesTheDownload) {
    InstallLocal("1.80.0");
    Serve("1.80.4", kLevel5Theme, kLevel5Pack);
    freeBytes = 0;
    Outcome outcome;
    Download(5, outcome);
    ASSERT_TRUE(StepFramesUntil([&] { return !dialogs.empty(); }));
    // Level 5 lacks two files of ten bytes each. A shortage of 20 bytes is shown as a whole
    // megabyte, not rounded down to 0.
    EXPECT_EQ(dialogs, (std::vector<std::string>{"need 1 MB"}));
    // While the dialog waits, the download has neither succeeded nor failed.
    EXPECT_EQ(outcome.total(), 0);
    freeBytes = int64_t{1} << 40;
    // The retry goes to the same callbacks, so the outcome that was open now receives its single
    // answer.
    dialogButton();
    ASSERT_TRUE(StepFramesUntil([&] { return outcome.total() > 0; }));
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(ReadFile(Data("Theme/w5.png")), "world five");

    // Without a dialog to ask, the download and the launch end in a failure.
    ContentHooks::ShowDialogYes = nullptr;
    // Gives the level something to fetch again; a complete one would succeed without needing
    // space.
    fs::remove(Data("Theme/w5.png"));
    freeBytes = 0;
    Outcome unasked;
    Download(5, unasked);
    ASSERT_TRUE(StepFramesUntil([&] { return unasked.total() > 0; }));
    EXPECT_EQ(unasked.failures, 1);
    fs::remove_all(Data("Repositorys"));
    EXPECT_EQ(Verify(), false);
}

TEST_F(LevelDataUpdaterTest, EveryStopUnloadsTheAssetsNothingHolds) {
    // Each way of stopping is tried with no download running, since the release of unused assets
    // must not depend on one.
    const std::vector<std::pair<const char*, std::function<void()>>> stops = {
        {"level loads", [this] { Updater().StopLevelLoads(); }},
        {"one level's loads", [this] { Updater().StopLevelLoads(5); }},
        {"all loads", [this] { Updater().StopAllLoads(); }},
    };
    for (const auto& [what, stop] : stops) {
        SCOPED_TRACE(what);
        engine::Resources::ResetForTests();
        // The returned asset is not kept, so it stays loaded without an owner, which is the state
        // the stop has to clear up.
        ASSERT_TRUE(engine::Resources::Load("Base/Texture/default_world"));
        ASSERT_EQ(engine::Resources::LoadedCount(), 1);
        stop();
        EXPECT_EQ(engine::Resources::LoadedCount(), 0);
    }
}

TEST_F(LevelDataUpdaterTest, StoppingALevelsLoadsEndsItWithoutCallbacks) {
    InstallLocal("1.80.0");
    Serve("1.80.4", kLevel5Theme, kLevel5Pack);
    Outcome outcome;
    Download(5, outcome);
    // Called before a frame has been stepped, so the download is stopped at its very beginning,
    // ahead of the file stage.
    Updater().StopLevelLoads(5);
    Settle(30, 5);
    // A stopped download reports neither a success nor a failure; whoever stops it must not wait
    // for a callback.
    EXPECT_EQ(outcome.total(), 0);
    EXPECT_FALSE(fs::exists(Data("Theme/w5.png")));
}

// Stopped while its files are being fetched, a level's request ends silently and the channel's
// next request runs; stopping everything ends the thumbnail chain the same way.
TEST_F(LevelDataUpdaterTest, StoppingDuringAFileFetchDropsThatRequestOnly) {
    InstallLocal("1.80.0");
    // A plain string that the handler reads, so it is set before Serve starts the server.
    heldPath = "/cdn/1_80_4/Theme/w5.png";
    holding = true;
    // Level 5's second file is also its thumbnail.
    Serve("1.80.4", kLevel5Theme, kLevel5Pack,
          {{"/cdn/1_80_4/Repositorys/ANDROID/Repository.maggic",
            kBom + Enciphered(Manifest("1.80.4", kLevel5Theme, {{1, {"1"}}, {5, {"1", "2"}}}, kLevel5Pack, {{5, {"10"}}},
                                       {{5, {"2"}}}))}});
    Outcome level5;
    Download(5, level5);
    // The request has reached the server and is being held there, so the stop that follows falls
    // into the middle of the file fetch.
    ASSERT_TRUE(StepFramesUntil([&] { return Requests(heldPath) > 0; }));
    Outcome level6;  // nothing to fetch: it waits behind level 5 on the same channel
    // The manifest does not list level 6, so this download can succeed without the server's help
    // as soon as its turn comes.
    Download(6, level6);
    Updater().StopLevelLoads(5);
    // Level 5's answer is still held at this point, so level 6 can finish only if the stop freed
    // the channel.
    ASSERT_TRUE(StepFramesUntil([&] { return level6.total() > 0; }));
    // Lets the held answer go out late; it must not install the file or wake the callbacks of
    // level 5.
    holding = false;
    Settle(30, 5);
    EXPECT_EQ(level6.successes, 1);
    EXPECT_EQ(level5.total(), 0);
    EXPECT_FALSE(fs::exists(Data("Theme/w5.png")));

    holding = true;
    // The count so far, against which the thumbnail request for the same file is told apart.
    const int fetched = Requests(heldPath);
    Updater().LoadThumbnails();
    // Level 5 names this file as its thumbnail, so the thumbnail chain arrives at the held path as
    // well.
    ASSERT_TRUE(StepFramesUntil([&] { return Requests(heldPath) > fetched; }));
    Updater().StopAllLoads();
    holding = false;
    Settle(30, 5);
    EXPECT_FALSE(fs::exists(Data("Theme/w5.png")));
    // One request more than before: after the stop the chain neither tries again nor goes on.
    EXPECT_EQ(Requests(heldPath), fetched + 1);
}

TEST_F(LevelDataUpdaterTest, ThumbnailsComeThreeFilesARequestGuideFilesFirst) {
    InstallLocal("1.80.0");
    std::vector<FileSpec> theme;
    std::map<int, std::vector<std::string>> thumbnails;
    // Levels 1 to 5 each get one theme thumbnail, from t1.png to t5.png.
    for (int i = 1; i <= 5; ++i) {
        theme.push_back({std::to_string(i), "Thumb/t" + std::to_string(i) + ".png", "thumb " + std::to_string(i)});
        thumbnails[i] = {std::to_string(i)};
    }
    // The guide file stands second, so fetching it first shows a choice by path and not the order
    // of the list.
    const std::vector<FileSpec> pack = {{"20", "Other/p.ab", "other"},
                                        {"21", "RewardLevelGuide/g.ab", "guide"},
                                        {"22", "Other/q.ab", "q"},
                                        {"23", "Other/r.ab", "r"}};
    remoteText = Enciphered(Manifest("1.80.4", theme, {}, pack, {}, thumbnails));
    // pack thumbnails: all four files on level 2
    json manifest = Manifest("1.80.4", theme, {}, pack, {}, thumbnails);
    // Manifest fills thumbnails for the theme section alone, so those of the pack are put in by
    // hand.
    manifest["assetbundle"]["thumbnailLevelDatas"] = {{{"level", "2"}, {"keys", {{{"index", "20"}}, {{"index", "21"}}, {{"index", "22"}}, {{"index", "23"}}}}}};
    remoteText = Enciphered(manifest);
    // The answers are entered directly because Serve would build a manifest with fixed levels and
    // no thumbnails.
    files["/cdn/versionBase.maggic"] = kBom + R"({"androidversions":[{"version":"1.80.4"}],"iosversions":null})";
    files["/cdn/1_80_4/Repositorys/ANDROID/Repository.maggic"] = kBom + remoteText;
    for (const FileSpec& f : theme) {
        files["/cdn/1_80_4/" + f.path] = f.bytes;
    }
    for (const FileSpec& f : pack) {
        files["/cdn/1_80_4/Repositorys/ANDROID/Resources/" + f.path] = f.bytes;
    }
    StartServer();
    GameLog::m_enabled = true;
    engine::LogCapture log;
    Updater().LoadThumbnails();
    ASSERT_TRUE(StepFramesUntil([&] {
        // These two files belong to the end of the chain, so the earlier ones have been asked for
        // by the time both exist.
        return fs::exists(Data("Thumb/t5.png")) && fs::exists(Data("Repositorys/ANDROID/Resources/Other/r.ab"));
    }));
    EXPECT_TRUE(log.Contains(remoteText));  // the fetched repository
    // The handler appends to the list on the server's thread, so the comparisons below run under
    // the lock.
    std::lock_guard<std::mutex> lock(requestsMutex);
    // Two lists and nine files make eleven requests. The files go three at a time: the guide with
    // p and q, then t1 to t3, then t4, t5 and r, which puts r at index 10. The assertion also
    // guards the indexing that follows.
    ASSERT_GE(order.size(), 11u);
    EXPECT_EQ(order[2], "/cdn/1_80_4/Repositorys/ANDROID/Resources/RewardLevelGuide/g.ab");
    EXPECT_EQ(order[3], "/cdn/1_80_4/Repositorys/ANDROID/Resources/Other/p.ab");
    EXPECT_EQ(order[4], "/cdn/1_80_4/Repositorys/ANDROID/Resources/Other/q.ab");
    EXPECT_EQ(order[5], "/cdn/1_80_4/Thumb/t1.png");  // the next request of three plans the theme first
    EXPECT_EQ(order[10], "/cdn/1_80_4/Repositorys/ANDROID/Resources/Other/r.ab");
}

TEST_F(LevelDataUpdaterTest, ThePreUpdateFetchesTheChangedFilesOfLevelsWithContentExceptStagedOnes) {
    // Both files of level 5 differ from the server's: the picture here and the music, for which
    // the next line stages the current bytes.
    ServeAChangedLevelFive("old five");  // level 1's file is intact
    WriteFile(Data("CopyRepositorys/ANDROID/Resources/Level5/music.ab"), "music five");  // fetched, not yet applied
    GameLog::m_enabled = true;
    engine::LogCapture log;
    ASSERT_TRUE(PreUpdate(log, "Pre-update -> data download is complete, enter the game ! ! !"));
    // A theme file lies outside the repository folder and is replaced in place, with no wait for
    // the next launch.
    EXPECT_EQ(ReadFile(Data("Theme/w5.png")), "world five");
    EXPECT_EQ(ReadFile(Data("Repositorys/ANDROID/Repository.maggic")), remoteText);
    EXPECT_EQ(Updater().m_localData->version, "1.80.4");
    EXPECT_TRUE(log.Contains("Pre-update -> Version comparison ...MODIFY, 1.80.0, 1.80.4"));

    // What is left differs only by its staged copy.
    ASSERT_TRUE(PreUpdate(log, "Pre-update -> The data is not been modified, enter the game ! ! !"));
    std::lock_guard<std::mutex> lock(requestsMutex);
    // Both runs ask for the version list, while the picture was fetched by the first run alone and
    // the staged music by neither.
    EXPECT_EQ(requests["/cdn/versionBase.maggic"], 2);
    EXPECT_EQ(requests["/cdn/1_80_4/Theme/w5.png"], 1);
    EXPECT_EQ(requests["/cdn/1_80_4/Theme/w1.png"], 0);
    EXPECT_EQ(requests["/cdn/1_80_4/Repositorys/ANDROID/Resources/Level5/music.ab"], 0);
}

// A changed file of the repository folder is fetched beside it and replaces it at the next launch.
TEST_F(LevelDataUpdaterTest, APreUpdateStagesChangedRepositoryFilesForTheNextLaunch) {
    // The picture already has the server's content, so the music is the one file that changed.
    ServeAChangedLevelFive("world five");
    GameLog::m_enabled = true;
    engine::LogCapture log;
    ASSERT_TRUE(PreUpdate(log, "Pre-update -> data download is complete, enter the game ! ! !"));
    // The game may be using this file, so its content stays until the next launch, and the new
    // bytes wait in the staging tree.
    EXPECT_EQ(ReadFile(Data("Repositorys/ANDROID/Resources/Level5/music.ab")), "old music");
    EXPECT_EQ(ReadFile(Data("CopyRepositorys/ANDROID/Resources/Level5/music.ab")), "music five");
    // Stands for the next launch, which moves the staged copy into place and leaves the rest of
    // the repository as it is.
    EXPECT_EQ(Verify(), true);
    EXPECT_EQ(ReadFile(Data("Repositorys/ANDROID/Resources/Level5/music.ab")), "music five");
}

TEST_F(LevelDataUpdaterTest, APreUpdateThatCannotGoAheadFetchesNothing) {
    const std::string repository = "/cdn/1_80_4/Repositorys/ANDROID/Repository.maggic";
    struct Case {
        const char* what;
        std::map<std::string, std::string> overrides;
        // The address below which the updater looks. "/none/" matches no entry of the map, so even
        // the version list is answered with 404.
        const char* base;
        std::string log;
    };
    // Each row ends at a stage of its own, and the expected log line tells which. In the fourth
    // the list offers 1.80.6, for which no folder is served, so the manifest is missing although
    // the version list was good.
    const std::vector<Case> cases = {
        {"no version list", {}, "/none/", "Pre-update -> Not connected to the Internet or failed to download, enter the game ! ! !"},
        {"an empty version list", {{"/cdn/versionBase.maggic", ""}}, "/cdn/",
         "OnCheckHttpLoad www The downloaded data is empty -----> Path : "},
        {"no version for the build",
         {{"/cdn/versionBase.maggic", kBom + R"({"androidversions":[{"version":"2.0.0"}],"iosversions":null})"}}, "/cdn/",
         "OnCheckHttpLoad new versionData == null ---->"},
        {"no repository file",
         {{"/cdn/versionBase.maggic", kBom + R"({"androidversions":[{"version":"1.80.6"}],"iosversions":null})"}}, "/cdn/",
         "Pre-update -> Not connected to the Internet or failed to download, enter the game ! ! !"},
        {"an empty repository file", {{repository, ""}}, "/cdn/", "OnCheckHttpLoad www The downloaded data is empty -----> Path : "},
        {"a server too new", {{repository, kBom + Enciphered(Manifest("1.81.0", kLevel5Theme, {{5, {"1", "2"}}}))}}, "/cdn/",
         "Pre-update -> The local version is too low, enter the game! ! !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Differs from the server's picture and belongs to a flagged level, so a pre-update that
        // did go ahead would replace it.
        WriteFile(Data("Theme/w5.png"), "old five");
        flagged = {5};
        Serve("1.80.4", kLevel5Theme, kLevel5Pack, c.overrides);
        // Comes after Serve, which has set the address to "/cdn/".
        LevelDownloadConfig::BaseUrl = server().Url(c.base);
        GameLog::m_enabled = true;
        engine::LogCapture log;
        Updater().OnCheckHttpLoad();
        ASSERT_TRUE(StepFramesUntil([&] { return log.Contains(c.log); }));
        // The log line marks the decision; the extra frames give a fetch that was started in spite
        // of it time to show.
        Settle(10, 2);
        EXPECT_FALSE(log.Contains("Pre-update -> data modification"));
        EXPECT_EQ(ReadFile(Data("Theme/w5.png")), "old five");
        EXPECT_EQ(Updater().m_localData->version, "1.80.0");
    }
}

TEST_F(LevelDataUpdaterTest, AThumbnailLoadThatCannotGoAheadFetchesNothing) {
    const std::string repository = "/cdn/1_80_4/Repositorys/ANDROID/Repository.maggic";
    struct Case {
        const char* what;
        std::map<std::string, std::string> overrides;
        std::string log;
    };
    const std::vector<Case> cases = {
        {"an empty version list", {{"/cdn/versionBase.maggic", ""}},
         "LoadThumbnails www The downloaded data is empty -----> Path : "},
        {"a version list that does not read", {{"/cdn/versionBase.maggic", kBom + "{]"}},
         "VersionBase.maggic Parsing error! ! ! Download level file Cancel"},
        {"no version for the build",
         {{"/cdn/versionBase.maggic", kBom + R"({"androidversions":[{"version":"2.0.0"}],"iosversions":null})"}},
         "LoadThumbnails new versionData == null ---->"},
        {"an empty repository file", {{repository, ""}}, "LoadThumbnails www The downloaded data is empty -----> Path : "},
        {"a server too new", {{repository, kBom + Enciphered(Manifest("1.81.0", kLevel5Theme, {{5, {"1", "2"}}}))}},
         "Downloading the default level file -> the local version is too low"},
    };
    // The same server set-up as in the pre-update, but here the requests are checked: apart from
    // the version list and the manifest nothing may be asked for.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Serve("1.80.4", kLevel5Theme, kLevel5Pack, c.overrides);
        GameLog::m_enabled = true;
        engine::LogCapture log;
        Updater().LoadThumbnails();
        ASSERT_TRUE(StepFramesUntil([&] { return log.Contains(c.log); }));
        Settle(10, 2);
        std::lock_guard<std::mutex> lock(requestsMutex);
        // The list is not cleared by Restart and grows from case to case. That does no harm, since
        // the same two paths are allowed in each of them.
        for (const std::string& path : order) {
            EXPECT_TRUE(path == "/cdn/versionBase.maggic" || path == repository) << path;
        }
        EXPECT_FALSE(fs::exists(Data("Theme/w5.png")));
    }
}

TEST_F(LevelDataUpdaterTest, SkipStagedFilesDropsOnlyEntriesWhoseStagedCopyHasTheirDigest) {
    // Set by hand in place of a fetched version list; the addresses serve as text to be mapped to
    // local paths, and nothing is requested from them.
    RepositoryPaths::RemoteBasePath = "https://cdn.test/1_80_4/";
    const std::string remote = "https://cdn.test/1_80_4/Repositorys/ANDROID/Resources/";
    WriteFile(Data("CopyRepositorys/ANDROID/Resources/same.ab"), "same");
    // Staged, but with a digest other than the entry's, so the entry has to be kept and its file
    // fetched.
    WriteFile(Data("CopyRepositorys/ANDROID/Resources/other.ab"), "other");
    WriteFile(Data("Theme/t.png"), "theme");  // not below the repository folder: never staged
    // The first entry is the one that may be dropped; the expected list below is built on that
    // order.
    const std::vector<DownloadFileEntry> entries = {
        {remote + "same.ab", 4, testing::Md5("same")},
        {remote + "other.ab", 5, testing::Md5("not other")},
        {remote + "absent.ab", 1, testing::Md5("absent")},
        {remote + "same.ab", 4, ""},  // no digest to match
        {"https://cdn.test/1_80_4/Theme/t.png", 5, testing::Md5("theme")},
        {remote + "../../../Theme/t.png", 5, testing::Md5("theme")},  // would reach Theme/t.png
    };
    std::vector<std::string> kept;
    // Each entry becomes one text of path, size and digest, so the comparison covers the three
    // values and the order of the entries.
    for (const DownloadFileEntry& entry : Updater().SkipStagedFiles(entries)) {
        kept.push_back(entry.path + " " + std::to_string(entry.scale) + " " + entry.md5);
    }
    std::vector<std::string> expected;
    // Starts at 1 to leave out the first entry, whose staged copy has exactly the digest it asks
    // for.
    for (size_t i = 1; i < entries.size(); ++i) {
        expected.push_back(entries[i].path + " " + std::to_string(entries[i].scale) + " " + entries[i].md5);
    }
    EXPECT_EQ(kept, expected);
    RepositoryPaths::RemoteBasePath.clear();
}

}  // namespace
}  // namespace game
