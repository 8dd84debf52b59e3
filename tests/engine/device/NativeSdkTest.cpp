#include "engine/device/NativeSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/device/DeviceServices.h"
#include "engine/scene/Debug.h"

namespace engine {
namespace {

class NativeSdkTest : public ::testing::Test {
protected:
    void SetUp() override { NativeSdk::ResetForTests(); }
    void TearDown() override { NativeSdk::ResetForTests(); }
};

TEST_F(NativeSdkTest, CallsAreRecordedAndAnsweredFromTheScript) {
    NativeSdk::SetAnswer("getDevice", std::string("ModelA"));
    NativeSdk::SetMethod("isInstalled", [](const std::vector<std::string>& args) -> NativeSdk::Value {
        return !args.empty() && args[0] == "b";
    });
    EXPECT_EQ(NativeSdk::Value(std::string("ModelA")), NativeSdk::Invoke("getDevice", {}));
    EXPECT_EQ(NativeSdk::Value(true), NativeSdk::Invoke("isInstalled", {"b"}));
    EXPECT_EQ(NativeSdk::Value(false), NativeSdk::Invoke("isInstalled", {"a"}));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(NativeSdk::Invoke("unknown", {"x"})));
    ASSERT_EQ(4u, NativeSdk::Calls().size());
    EXPECT_EQ("unknown", NativeSdk::Calls()[3].method);
    EXPECT_EQ(std::vector<std::string>{"x"}, NativeSdk::Calls()[3].args);
    EXPECT_EQ(2u, NativeSdk::CallsOf("isInstalled").size());
}

TEST_F(NativeSdkTest, PathMemoryAnswersTheFreeBytesOfTheFolder) {
    const auto answer = NativeSdk::Invoke("getPathMemory", {std::filesystem::temp_directory_path().string()});
    ASSERT_TRUE(std::holds_alternative<int64_t>(answer));
    EXPECT_GT(std::get<int64_t>(answer), 1);
    EXPECT_EQ(NativeSdk::Value(int64_t{0}), NativeSdk::Invoke("getPathMemory", {}));
    EXPECT_EQ(NativeSdk::Value(int64_t{0}), NativeSdk::Invoke("getPathMemory", {"/no/such/folder/anywhere"}));
    SystemInfo::deviceModel = "Phone 9";
    EXPECT_EQ(NativeSdk::Value(std::string("Phone 9")), NativeSdk::Invoke("getDevice", {}));  // built in
    SystemInfo::ResetForTests();
}

TEST_F(NativeSdkTest, TheShareButtonReachesTheShareSheet) {
    ShareSheet::ResetForTests();
    NativeSdk::Invoke("clickShareBtn", {"title", "text", "url", "image", "1", "2"});
    ASSERT_EQ(1u, ShareSheet::Shared().size());
    EXPECT_EQ("url", ShareSheet::Shared()[0][2]);
    ShareSheet::ResetForTests();
}

TEST_F(NativeSdkTest, InboundCallsNeverThrowBackAcrossTheBridge) {
    LogCapture log;
    NativeSdk::SetInbound("ok", [](std::string_view text) { return text == "1"; });
    NativeSdk::SetInbound("throws", [](std::string_view) -> bool { throw std::runtime_error("bad"); });
    EXPECT_TRUE(NativeSdk::Deliver("ok", "1"));
    EXPECT_FALSE(NativeSdk::Deliver("ok", "2"));
    EXPECT_FALSE(NativeSdk::Deliver("throws", "x"));
    EXPECT_FALSE(NativeSdk::Deliver("missing", "x"));
    EXPECT_TRUE(log.Contains("failed: bad"));

    NativeSdk::SetInboundText("echo", [](std::string_view text) { return std::string(text); });
    NativeSdk::SetInboundText("odd", [](std::string_view) -> std::string { throw 7; });
    EXPECT_EQ(std::optional<std::string>("hi"), NativeSdk::Ask("echo", "hi"));
    EXPECT_EQ(std::nullopt, NativeSdk::Ask("odd"));
    EXPECT_EQ(std::nullopt, NativeSdk::Ask("missing"));
    EXPECT_EQ(1, log.CountContaining("the inbound call odd failed"));
}

}  // namespace
}  // namespace engine
