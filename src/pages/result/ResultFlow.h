#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace game {

// The end-of-run router: the run calls ShowResult once at the end of every run, with no page
// open. It stores the run's gems and crowns, counts the result, opens the first page the
// player sees (a continue offer, the double reward page, the normal result page, the tower
// page or dialog) and passes the end-of-run interstitial gate. Later pages open each other.
class ResultFlow {
public:
    static void ShowResult();
    static void OpenTowerPage();  // the tower dialog's confirm action

    // The cloud configuration as the flow reads it; unset: the built-in configuration.
    static inline std::function<std::string(std::string_view key, std::string_view fallback)> CloudValue;
    static constexpr int32_t kMaxResultPlayTimes = 15;  // counted while at most this

    static void ResetForTests();

private:
    static void ShowCompleted();
    static void ShowFailed();
    static int32_t CheckpointLimit();
    static inline std::function<void()> towerDialogCallback_;
};

}  // namespace game
