/*
 * Builds one event record per call from the caller's text views and hands it to the engine's
 * analytics sink, keeping no state of its own.
 */
#include "platform/AnalyticsHelper.h"

#include <string>

#include "engine/device/AnalyticsSink.h"

namespace game {

void AnalyticsHelper::LogEventTwice(std::string_view first, std::string_view second) {
    engine::AnalyticsSink::Record(
        {"custom", "try song", {{"LogEventTwice 1", std::string(first)}, {"LogEventTwice 2", std::string(second)}}});
}

void AnalyticsHelper::LogTransaction(std::string_view itemName, std::string_view itemType) {
    // The item name goes in twice, as the record's name and as a parameter. The views are copied
    // into strings, so the record does not lean on the caller's buffers.
    engine::AnalyticsSink::Record({"transaction",
                                   std::string(itemName),
                                   {{"amount", "0"},
                                    {"currency", "USD"},
                                    {"Item name", std::string(itemName)},
                                    {"Item Type", std::string(itemType)}}});
}

}  // namespace game
