/*
 * Models the bridge between the game and native code, with handlers found by name in both
 * directions. Invoke notes an outgoing call and runs its method, which SetAnswer and SetMethod can
 * replace; Deliver and Ask pass incoming calls to registered handlers through RunInbound. All of
 * it shares one static State, which starts with a few built-in methods and returns to them in
 * ResetForTests.
 */
#include "engine/device/NativeSdk.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/device/DeviceServices.h"
#include "engine/scene/Debug.h"

namespace engine {
namespace {

struct State {
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, NativeSdk::Method, std::less<>> methods;
    std::map<std::string, NativeSdk::Inbound, std::less<>> inbound;
    std::map<std::string, NativeSdk::InboundText, std::less<>> inboundText;
    std::vector<NativeSdk::Call> calls;
};

// The native side answers the free space of the volume that holds the given folder.
NativeSdk::Value FreeBytes(const std::vector<std::string>& args) {
    if (args.empty()) {
        // The explicit int64_t gives the failure answers the same type as the successful one.
        return int64_t{0};
    }
    std::error_code error;
    const auto space = std::filesystem::space(args[0], error);
    if (error) {
        return int64_t{0};
    }
    return static_cast<int64_t>(space.available);
}

void InstallBuiltIns(State& s) {
    // emplace leaves an existing key as it is, so without this a replaced built-in would survive a
    // reset.
    s.methods.clear();
    s.methods.emplace("getPathMemory", FreeBytes);
    s.methods.emplace("getDevice", [](const std::vector<std::string>&) -> NativeSdk::Value {
        // Read at the time of the call, so a later change of SystemInfo::deviceModel is seen.
        return SystemInfo::deviceModel;
    });
    s.methods.emplace("clickShareBtn", [](const std::vector<std::string>& args) -> NativeSdk::Value {
        ShareSheet::Share(args);
        return std::monostate{};
    });
}

State& S() {
    static State state = [] {
        State s;
        // The new state is passed in because calling S() here would enter the initialisation of
        // `state` again.
        InstallBuiltIns(s);
        return s;
    }();
    return state;
}

}  // namespace

NativeSdk::Value NativeSdk::Invoke(std::string_view method, const std::vector<std::string>& args) {
    State& s = S();
    // Noted before the lookup, so calls of unknown methods appear in Calls() too.
    s.calls.push_back(Call{std::string(method), args});
    const auto found = s.methods.find(method);
    // An empty function set through SetMethod is treated like an unknown method; calling it would
    // throw.
    if (found == s.methods.end() || !found->second) {
        return std::monostate{};
    }
    return found->second(args);
}

void NativeSdk::SetAnswer(std::string_view method, Value answer) {
    // The answer is captured by value and given on each call, whatever the arguments. It replaces
    // a method of that name, built-in or not.
    S().methods[std::string(method)] = [answer](const std::vector<std::string>&) { return answer; };
}

void NativeSdk::SetMethod(std::string_view method, Method method_) {
    S().methods[std::string(method)] = std::move(method_);
}

const std::vector<NativeSdk::Call>& NativeSdk::Calls() {
    return S().calls;
}

std::vector<NativeSdk::Call> NativeSdk::CallsOf(std::string_view method) {
    // The matches are copied, so the result stays as it is when later calls are noted or a reset
    // clears them.
    std::vector<Call> found;
    for (const Call& call : S().calls) {
        if (call.method == method) {
            found.push_back(call);
        }
    }
    return found;
}

void NativeSdk::SetInbound(std::string_view name, Inbound handler) {
    S().inbound[std::string(name)] = std::move(handler);
}

namespace {

// Runs the handler registered under the name; a missing handler or one that throws answers
// `none`, so that nothing is thrown back across the bridge.
template <class Handlers, class Answer>
Answer RunInbound(const Handlers& handlers, std::string_view name, std::string_view argument, Answer none) {
    const auto found = handlers.find(name);
    if (found == handlers.end() || !found->second) {
        Debug::LogWarning("NativeSdk: no handler for the inbound call " + std::string(name));
        return none;
    }
    try {
        return found->second(argument);
    } catch (const std::exception& error) {
        Debug::LogError("NativeSdk: the inbound call " + std::string(name) + " failed: " + error.what());
    } catch (...) {
        Debug::LogError("NativeSdk: the inbound call " + std::string(name) + " failed");
    }
    return none;
}

}  // namespace

bool NativeSdk::Deliver(std::string_view name, std::string_view argument) {
    // False can mean that the handler answered so, that none is registered or that it threw; the
    // log tells the last two apart.
    return RunInbound(S().inbound, name, argument, false);
}

void NativeSdk::SetInboundText(std::string_view name, InboundText handler) {
    S().inboundText[std::string(name)] = std::move(handler);
}

std::optional<std::string> NativeSdk::Ask(std::string_view name, std::string_view argument) {
    // The template takes its answer type from this last argument, so it must be a typed empty
    // optional; std::nullopt would give the wrong type.
    return RunInbound(S().inboundText, name, argument, std::optional<std::string>());
}

void NativeSdk::ResetForTests() {
    State& s = S();
    // Brings back the built-ins and drops methods added since; the inbound handlers have no
    // defaults and are just cleared.
    InstallBuiltIns(s);
    s.inbound.clear();
    s.inboundText.clear();
    s.calls.clear();
}

}  // namespace engine
