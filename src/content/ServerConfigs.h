#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

// The remote key/value configuration: "config.txt" in a server folder, a header line and then
// one quoted pair a line. Only the keys of the game's table are stored (under "SC_" and the
// lower-cased key); the getters answer a stored value that parses and lies in its key's range,
// else the caller's current value, with a log line.
class ServerConfigs : public engine::ComponentOf<ServerConfigs> {
public:
    static ServerConfigs* Instance();
    void OnApplicationQuit() override;

    static engine::Routine DownloadConfig(std::string serverDirectory);  // for the engine to run
    static void Refresh();  // raises the handler on the first call of the process only
    static int32_t GetIntFromStore(int32_t currentValue, std::string_view key);
    static float GetFloatFromStore(float currentValue, std::string_view key);
    static bool GetBoolFromStore(bool currentValue, std::string_view key);
    static std::string GetStringFromStore(const std::string& currentValue, std::string_view key);
    static bool TryGetStoredValue(std::string_view key, std::string& value);
    static void ParseConfigText(std::string_view text, std::string_view ignored = {});
    static void RecordRefreshDate();
    static bool IsNetworkReachable();

    using ConfigRefreshedHandler = std::function<void()>;
    static inline ConfigRefreshedHandler refreshHandler;  // the start-up points it at the run's tuning
    static inline bool refreshRaised = false;             // set by the first Refresh
    static constexpr size_t kMaxFileBytes = 64 * 1024;  // ConfigText::kMaxBytes
    static constexpr std::string_view kFileName = "config.txt";

    static void ResetForTests();  // not refreshed yet, no handler, no instance
};

}  // namespace game
