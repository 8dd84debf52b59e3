#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The native SDK's side of the bridge, headless: every outbound call is recorded and answered
// from a table that tests script; inbound calls (the native side calling the game) go to the
// handlers the game registered. An inbound handler never throws back across the bridge.
class NativeSdk {
public:
    using Value = std::variant<std::monostate, std::string, bool, int64_t>;
    using Method = std::function<Value(const std::vector<std::string>& args)>;
    using Inbound = std::function<bool(std::string_view argument)>;
    using InboundText = std::function<std::string(std::string_view argument)>;  // a call that answers a text
    struct Call {
        std::string method;
        std::vector<std::string> args;
    };

    static Value Invoke(std::string_view method, const std::vector<std::string>& args);  // recorded
    static void SetAnswer(std::string_view method, Value answer);  // a fixed answer
    static void SetMethod(std::string_view method, Method method_);  // an answer computed from the arguments
    static const std::vector<Call>& Calls();
    static std::vector<Call> CallsOf(std::string_view method);

    static void SetInbound(std::string_view name, Inbound handler);
    // The native side calls the game: false when no handler is set, the handler refused, or it threw.
    static bool Deliver(std::string_view name, std::string_view argument);
    static void SetInboundText(std::string_view name, InboundText handler);
    // The native side asks the game for a text: none when no handler is set or it threw.
    static std::optional<std::string> Ask(std::string_view name, std::string_view argument = {});

    // Built in: "getPathMemory" (the free bytes of the folder given), "getDevice" (the system's
    // model) and "clickShareBtn" (to the share sheet).
    static void ResetForTests();  // no answers, no calls, no inbound handlers; the built-in methods again
};

}  // namespace engine
