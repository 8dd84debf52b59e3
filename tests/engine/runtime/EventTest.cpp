/*
 * Checks an event whose handlers run in the order they were added and may change the event, or
 * even destroy it, while it is being invoked. Each invocation walks the handler list as it stood
 * at the start, so additions, removals and clearing show up from the next call on.
 */
#include "engine/runtime/Event.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(EventTest, ChangesDuringAnInvokeTakeEffectFromTheNextOne) {
    Event<int> event;
    std::string log;
    Event<int>::Token second = 0;
    Event<int>::Token added = 0;
    event.Add([&](int v) {
        log.append("a").append(std::to_string(v)).append(" ");
        if (v == 1) {
            event.Remove(second);  // still called this time
            added = event.Add([&](int w) { log.append("new").append(std::to_string(w)).append(" "); });
        }
    });
    second = event.Add([&](int v) { log.append("b").append(std::to_string(v)).append(" "); });
    event.Add([&](int v) {
        if (v == 2) {
            event.Clear();  // the rest of this invocation still runs
        }
        log.append("c").append(std::to_string(v)).append(" ");
    });

    event.Invoke(1);
    EXPECT_EQ("a1 b1 c1 ", log);
    // The first handler, the third and the newly added one; second is gone although it still ran
    // as b1.
    EXPECT_EQ(3u, event.Count());
    log.clear();
    event.Invoke(2);
    EXPECT_EQ("a2 c2 new2 ", log);
    EXPECT_TRUE(event.Empty());
    log.clear();
    event.Invoke(3);
    EXPECT_EQ("", log);
    event.Remove(added);  // a token of a cleared handler is harmless
}

TEST(EventTest, CopiesAreIndependentAndAHandlerMayOutliveItsEvent) {
    std::string log;
    auto* event = new Event<>();
    event->Add([&] { log += "a"; });
    Event<> copy = *event;
    copy.Add([&] { log += "b"; });
    event->Invoke();
    copy.Invoke();
    EXPECT_EQ("aab", log);
    EXPECT_EQ(1u, event->Count());

    log.clear();
    event->Add([&] {
        // The running lambda must survive this too, since the next statement still uses its
        // captured reference to event.
        delete event;  // the invocation holds the list it walks
        event = nullptr;
    });
    event->Add([&] { log += "after"; });
    event->Invoke();
    EXPECT_EQ("aafter", log);
    EXPECT_EQ(nullptr, event);
}

}  // namespace
}  // namespace engine
