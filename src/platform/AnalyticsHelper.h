#pragma once
#include <string_view>

namespace game {

// The report table names: the first text of the in-house reports.
struct ReportTableNames {
    static constexpr std::string_view vostrel_games_unlock = "vostrel_games_unlock";
    static constexpr std::string_view vostrel_games_ads = "vostrel_games_ads";
    static constexpr std::string_view vostrel_games_unlockbonus = "vostrel_games_unlockbonus";
    static constexpr std::string_view vostrel_games_backupdata = "vostrel_games_backupdata";
    static constexpr std::string_view vostrel_games_neigou = "vostrel_games_neigou";
    static constexpr std::string_view vostrel_games_rolechips = "vostrel_games_rolechips";
};

// The game's analytics events, sent to the engine's analytics.
class AnalyticsHelper {
public:
    // One custom event "try song" with the two texts as "LogEventTwice 1" and "LogEventTwice 2".
    static void LogEventTwice(std::string_view first, std::string_view second);
    // A transaction named by the item, amount 0 in "USD", with "Item name" and "Item Type".
    static void LogTransaction(std::string_view itemName, std::string_view itemType);
};

}  // namespace game
