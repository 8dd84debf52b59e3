#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// What the data-service client needs from the areas above it (the web request runner, the
// native bridge, analytics, the pages and the progress store); start-up points these at their
// owners. Unset, a request fails at once with its address and the rest does nothing.
struct SyncHooks {
    using Headers = std::vector<std::pair<std::string, std::string>>;
    // POSTs the body with the headers; exactly one of the two callbacks follows, on a later frame.
    static inline std::function<void(const std::string& url, std::vector<uint8_t> body, const Headers& headers,
                                      std::function<void(const std::string& answer)> onAnswer,
                                      std::function<void(const std::string& failure)> onFailure)>
        Post;
    static inline std::function<std::string(std::string_view method)> NativeString;  // "" while the bridge is off
    static inline std::function<void(std::string_view table, std::string_view text)> Report;
    static inline std::function<bool()> HasInfinite;  // the premium purchase is owned
    struct Progress {
        int32_t percent = 0;
        int32_t gems = 0;
        int32_t crowns = 0;
    };
    static inline std::function<Progress(int32_t worldIndex)> GetProgress;
    static inline std::function<int32_t(int32_t level)> GemCount;  // the level's gem total
    // Records a restored run; the store keeps the better of the stored and the given values.
    static inline std::function<void(int32_t worldIndex, int32_t percent, int32_t gems, int32_t crowns)> RecordRun;
    static inline std::function<std::string(int32_t textId)> GetText;
    static inline std::function<void(const std::string& message, const std::string& button)> ShowDialogYes;
    // The end of a restore that asked for an answer (0 restored, 1 nothing kept, 2 failed), for the
    // page that asked; unset, the outcome dialog of ShowDialogYes and the busy overlay closed here.
    static inline std::function<void(int32_t outcome)> ResumeEnded;

    static void ResetForTests();
};

// The client of the maker's data service: the player's service user id, the common headers of
// every request to the service, and the upload and restore of the per-world progress.
class SynchronizeDataManager {
public:
    enum class SYNC_STATE : int32_t {
        GET_USER_ID_SUCCESS = 0,
        GET_USER_ID_FAIL = 1,
        SYNC_DATA_SUCCESS = 2,
        SYNC_DATA_FAIL = 3,
        POST_ALL_DATA_SUCCESS = 4,
        POST_ALL_DATA_FAIL = 5,
    };
    using OnEventState = std::function<void(SYNC_STATE)>;

    static SynchronizeDataManager& getInstance();

    void PostIdForService(OnEventState callback, bool isNeedResponse);
    SyncHooks::Headers GetHeaders(int32_t pv, const std::string& sv) const;  // in the service's order
    void SyncUserData(bool isNeedResponse);  // the resume page's entry: uploads and restores
    void PostDataForService(bool isNeedResponse);
    std::string GetAllUserData(bool isNeedResponse) const;
    void changeUserData(const std::string& reply, bool isNeedResponse);
    void ResumeSuccess();
    void ResumeFailer();
    void ResumeNoData();
    std::string GetAId() const;
    std::string GetVersionCode() const;
    std::string GetMcc() const;
    std::string GetAppid() const { return "1"; }
    std::string getCT() const { return "1"; }

    // Sends one request to the service's post address: the form field "data" with the JSON text.
    void Send(int32_t pv, const std::string& json, std::function<void(const std::string&)> onAnswer,
              std::function<void(const std::string&)> onFailure) const;
    static std::vector<uint8_t> FormBody(const std::string& json);  // "data=" and the text, URL-encoded
    static std::string MaskIds(const std::string& json);  // the ids of a record, for the log

    static constexpr int32_t Protocol_Number_Syn_Data = 100003;
    static constexpr int32_t Protocol_Number_Get_UserID = 100004;
    static constexpr int32_t Protocol_Number_Leaderboard = 100005;
    static constexpr int32_t Protocol_Number_Leaderboard_Get = 100006;
    static constexpr int32_t Protocol_Number_Leaderboard_Change_User_Data = 100007;
    static constexpr int32_t Protocol_Number_Single_Leaderboard = 100008;
    static constexpr const char* kReportTable = "vostrel_games_backupdata";
    static constexpr int32_t kWorldCount = 53;

    // The service's host: a setting; both addresses are HTTPS.
    static inline std::string serviceHost = "https://sync.pelmarin.com";
    static std::string Post_Url() { return serviceHost + "/oskelt/b/p"; }
    static std::string Get_Url() { return serviceHost + "/oskelt/b/g"; }

    // What the last exchange came to, for the caller and the tests (no restore yet: none).
    enum class Outcome : int32_t { None, Success, NoData, Failed, Unchanged };
    Outcome lastOutcome = Outcome::None;

private:
    void Report(const std::string& text) const;
    bool EndResume(int32_t messageId, int32_t outcome);  // true: the asking page took the outcome
};

}  // namespace game
