/*
 * Fixes the delivery rules of the event dispatcher and the typed reading of message payloads.
 * Scripted handlers write name and id into a shared log, then run an optional callback that
 * changes the listener list, dispatches again or throws in the middle of a delivery. The resulting
 * log shows that delivery works on the live list, in the order of addition, and that a nested
 * dispatch runs to its end before the outer one goes on. The payload tests need no dispatcher and
 * read the message directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Exceptions.h"
#include "engine/scene/Debug.h"
#include "framework/EventDispatcher.h"

namespace {

using game::EventDispatcher;
using game::EventMessage;
using game::LocalMessageType;

// A handler that runs a callback, for scripting what happens during a delivery.
class ScriptedHandler : public game::IEventHandler {
public:
    ScriptedHandler(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void HandleEvent(const EventMessage& message) override {
        log_.push_back(name_ + ":" + std::to_string(message.id));
        // Runs after the log entry, so a handler that throws or removes itself still shows up in
        // the log.
        if (onEvent) {
            onEvent(message);
        }
    }
    std::function<void(const EventMessage&)> onEvent;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

struct EventDispatcherTest : ::testing::Test {
    // The handlers below are initialised with a reference to log, so it is declared ahead of them.
    std::vector<std::string> log;
    EventDispatcher dispatcher;
    ScriptedHandler a{"a", log};
    ScriptedHandler b{"b", log};
    ScriptedHandler c{"c", log};
};

TEST_F(EventDispatcherTest, IdWithoutHandlersCallsNothing) {
    dispatcher.AddListener(1, &a);
    dispatcher.Dispatch(EventMessage(2));
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, HandlersRunInAdditionOrderAndDuplicatesRunTwice) {
    dispatcher.AddListener(5, &b);
    dispatcher.AddListener(5, &a);
    dispatcher.AddListener(5, &b);
    dispatcher.Dispatch(EventMessage(5));
    EXPECT_EQ((std::vector<std::string>{"b:5", "a:5", "b:5"}), log);
}

TEST_F(EventDispatcherTest, RemoveTakesOutOnlyTheFirstOfTwoEntries) {
    dispatcher.AddListener(5, &a);
    dispatcher.AddListener(5, &a);
    dispatcher.RemoveListener(5, &a);
    dispatcher.RemoveListener(6, &a);  // no list: ignored
    dispatcher.RemoveListener(5, &b);  // not listed: ignored
    dispatcher.Dispatch(EventMessage(5));
    // Two entries minus one leaves one call; the other two removals have no effect.
    EXPECT_EQ((std::vector<std::string>{"a:5"}), log);
}

TEST_F(EventDispatcherTest, HandlerAddedDuringDeliveryReceivesSameMessageLast) {
    dispatcher.AddListener(5, &a);
    dispatcher.AddListener(5, &b);
    // Changes the list during a's turn: c lands behind b and is still reached by the same
    // delivery.
    a.onEvent = [&](const EventMessage&) {
        dispatcher.AddListener(5, &c);
        a.onEvent = nullptr;
    };
    dispatcher.Dispatch(EventMessage(5));
    EXPECT_EQ((std::vector<std::string>{"a:5", "b:5", "c:5"}), log);
}

TEST_F(EventDispatcherTest, HandlerRemovingItselfMakesTheNextOneMissThatMessageOnly) {
    dispatcher.AddListener(5, &a);
    dispatcher.AddListener(5, &b);
    dispatcher.AddListener(5, &c);
    // When a leaves, b moves to the first place and c to the second. Delivery goes on at the
    // second place, so it skips b; the next dispatch starts with b.
    a.onEvent = [&](const EventMessage&) { dispatcher.RemoveListener(5, &a); };
    dispatcher.Dispatch(EventMessage(5));
    EXPECT_EQ((std::vector<std::string>{"a:5", "c:5"}), log);
    log.clear();
    dispatcher.Dispatch(EventMessage(5));
    EXPECT_EQ((std::vector<std::string>{"b:5", "c:5"}), log);
}

TEST_F(EventDispatcherTest, NullEntryIsSkipped) {
    dispatcher.AddListener(5, nullptr);
    dispatcher.AddListener(5, &a);
    dispatcher.Dispatch(EventMessage(5));
    EXPECT_EQ((std::vector<std::string>{"a:5"}), log);
}

TEST_F(EventDispatcherTest, NestedPostIsDeliveredCompletelyFirst) {
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, &a);
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, &c);
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, &b);
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, &c);
    // The ids are 0 for the outer event and 21 for the nested one. c listens to both, and its 21
    // comes before its 0 because the nested dispatch returns first.
    a.onEvent = [&](const EventMessage&) {
        dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER));
    };
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LANGUAGE, 3));
    EXPECT_EQ((std::vector<std::string>{"a:0", "b:21", "c:21", "c:0"}), log);
}

TEST_F(EventDispatcherTest, AHandlerThatThrowsIsLoggedAndTheLaterHandlersStillRun) {
    dispatcher.AddListener(19, &a);
    dispatcher.AddListener(19, &b);
    // The payload is the float 2.5, so reading it as int throws inside the handler.
    a.onEvent = [](const EventMessage& message) { (void)message.PayloadAs<int>(); };
    engine::LogCapture capture;
    EXPECT_NO_THROW(dispatcher.Dispatch(EventMessage(19, 2.5f)));
    EXPECT_EQ((std::vector<std::string>{"a:19", "b:19"}), log);
    EXPECT_TRUE(capture.Contains("EVDS: ERROR: handler of event 19 failed"));
}

enum class Tab : int32_t { Default = 0, Home = 1, LevelList = 2 };

TEST(EventMessageTest, PayloadsReadBackAsTheirBoxedTypes) {
    EXPECT_EQ(2, EventMessage(45, Tab::LevelList).PayloadAs<int>());  // enum read as int
    EXPECT_EQ(Tab::Home, EventMessage(45, 1).PayloadAs<Tab>());       // int read as enum
    EXPECT_EQ(Tab::Home, EventMessage(45, Tab::Home).PayloadAs<Tab>());
    EXPECT_EQ("LoginViewModule", EventMessage(81, "LoginViewModule").PayloadAs<std::string>());
    EXPECT_TRUE(EventMessage(9, true).PayloadAs<bool>());
    EXPECT_FLOAT_EQ(0.25f, EventMessage(15, 0.25f).PayloadAs<float>());
    EXPECT_FALSE(EventMessage(5).HasPayload());
}

TEST(EventMessageTest, MismatchedOrMissingPayloadThrows) {
    EXPECT_THROW(EventMessage(15, 0.25f).PayloadAs<int>(), engine::InvalidCastException);
    EXPECT_THROW(EventMessage(19, 1).PayloadAs<float>(), engine::InvalidCastException);
    EXPECT_THROW(EventMessage(81, "x").PayloadAs<int>(), engine::InvalidCastException);
    // A missing payload raises a different exception from one of the wrong type.
    EXPECT_THROW(EventMessage(77).PayloadAs<int>(), engine::NullReferenceException);
    // PayloadIf answers a mismatch with null where PayloadAs throws.
    EXPECT_EQ(nullptr, EventMessage(15, 0.25f).PayloadIf<int>());
}

}  // namespace
