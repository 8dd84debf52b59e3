/*
 * Feeds small header texts, held as string literals, to the hook scanner and checks what it
 * reports. Scanned flattens each reported hook into one string, so a case can state its whole
 * expected result as a list of names, order included. The other tests check the preprocessor
 * condition recorded with a hook and the C++ source that TableSource makes from a list of hooks.
 * That source is searched for fragments instead of being compared whole, so its remaining layout
 * may change freely.
 */
#include "hookscan/HookScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* what;
    const char* header;
    // Compared element by element, so the order of declaration counts. An empty list means that
    // the scan must report nothing.
    std::vector<std::string> names;  // with "=reason" where a reason is given
};

std::vector<std::string> Scanned(const char* text) {
    std::vector<std::string> out;
    for (const hookscan::Hook& hook : hookscan::ScanHeader(text, "area/Owner.h")) {
        // The "=" is added only when there is a reason: IsOpen with the reason "no such device"
        // becomes "game::Owner::services.IsOpen=no such device", while Open stays a bare name. A
        // reason that is lost or made up therefore fails the comparison.
        out.push_back(hook.unsetReason.empty() ? hook.name : hook.name + "=" + hook.unsetReason);
    }
    return out;
}

// In the third case hidden stands before any access label of a class and is private, onDone is not
// static and later_ follows "private:", which leaves Shown. Fields of a services struct are named
// through the static instance, "services.Open", and the int beside them is not listed.
const Case kCases[] = {
    {"a static hook of a class in a namespace",
     "namespace game {\nclass Owner {\npublic:\n    static inline std::function<void()> Ready;\n};\n}\n",
     {"game::Owner::Ready"}},
    {"a declaration over several lines, with an initialiser",
     "namespace game {\nstruct Owner {\n    static inline std::function<void(int a,\n        std::function<void()> done)>\n"
     "        Load;\n    static inline std::function<int()> Count = [] { return 1; };\n};\n}\n",
     {"game::Owner::Load", "game::Owner::Count"}},
    {"private state, a class's default access and an instance field are no hooks",
     "class Owner {\n    static inline std::function<void()> hidden;\npublic:\n    std::function<void()> onDone;\n"
     "    static inline std::function<void()> Shown;\nprivate:\n    static inline std::function<void()> later_;\n};\n",
     {"Owner::Shown"}},
    {"the fields of a static services struct",
     "namespace game {\nclass Owner {\npublic:\n    struct Services {\n        std::function<void()> Open;\n"
     "        std::function<bool(int)> IsOpen;  // Unset on purpose: no such device\n        int count = 0;\n    };\n"
     "    static inline Services services;\n};\n}\n",
     {"game::Owner::services.Open", "game::Owner::services.IsOpen=no such device"}},
    {"a reason above the declaration runs on over the comment's lines",
     "struct Owner {\n    // The platform's browser.\n    // Unset on purpose: the headless game has\n    // no browser.\n"
     "    static inline std::function<void()> Browse;\n    static inline std::function<void()> Next;\n};\n",
     {"Owner::Browse=the headless game has no browser.", "Owner::Next"}},
    {"function bodies, enums, strings and comments do not confuse the scopes",
     "namespace game::inner {\nenum class Kind : int { A, B };\nclass Owner {\npublic:\n"
     "    void Run() { if (true) { const char* t = \"}\"; } }\n    // static inline std::function<void()> Gone;\n"
     "    static inline std::function<void()> After;\n};\nstruct Second {\n    static std::function<void()> Hook;\n};\n}\n",
     {"game::inner::Owner::After", "game::inner::Second::Hook"}},
    {"a public struct nested in a private section is out of reach",
     "class Owner {\n    struct Inner {\n        static inline std::function<void()> Deep;\n    };\n};\n", {}},
};

TEST(HookScan, FindsEveryPublicHookAndItsReason) {
    for (const Case& c : kCases) {
        EXPECT_EQ(Scanned(c.header), c.names) << c.what;
    }
}

// A hook declared only in some builds (a debug panel's) is checked only in those.
TEST(HookScan, AHookUnderAConditionalIsListedUnderIt) {
    // The outer OWNER_H pair is an include guard and must not count as a condition: After::Always
    // stands inside it and still gets an empty one. The inner #ifndef NDEBUG becomes
    // "!defined(NDEBUG)", and its #else negates that whole text in parentheses.
    const char* text =
        "#pragma once\n#ifndef OWNER_H\n#define OWNER_H\n#ifndef NDEBUG\nstruct Owner {\n"
        "    static inline std::function<void()> Debug;\n};\n#else\nstruct Quiet {\n"
        "    static inline std::function<void()> Shipped;\n};\n#endif\nstruct After {\n"
        "    static inline std::function<void()> Always;\n};\n#endif\n";
    std::vector<std::string> conditions;
    std::vector<hookscan::Hook> hooks = hookscan::ScanHeader(text, "area/Owner.h");
    for (const hookscan::Hook& hook : hooks) {
        // A hook without a condition leaves a trailing colon, as in "After::Always:".
        conditions.push_back(hook.name + ":" + hook.condition);
    }
    EXPECT_EQ(conditions, (std::vector<std::string>{"Owner::Debug:!defined(NDEBUG)", "Quiet::Shipped:!(!defined(NDEBUG))",
                                                    "After::Always:"}));
    const std::string table = hookscan::TableSource(hooks);
    EXPECT_NE(table.find("#if !defined(NDEBUG)\n        {\"Owner::Debug\""), std::string::npos) << table;
    EXPECT_NE(table.find("static_cast<bool>(Owner::Debug); }, \"\"},\n#endif\n"), std::string::npos) << table;
    // An #if with nothing after it would not compile, so a hook without a condition must get no
    // #if line at all.
    EXPECT_EQ(table.find("#if \n"), std::string::npos) << table;
}

TEST(HookScan, TheTableNamesEachHookItsHeaderAndReason) {
    // The third text of each entry is the reason and the fourth the condition, both empty where
    // there is none.
    const std::string table = hookscan::TableSource({{"game::Owner::services.Open", "area/Owner.h", "", ""},
                                                     {"game::Other::Say", "area/Other.h", "says \"no\"", ""}});
    EXPECT_NE(table.find("#include \"area/Owner.h\""), std::string::npos);
    EXPECT_NE(table.find("#include \"area/Other.h\""), std::string::npos);
    // The displayed name drops the leading namespace, while the lambda keeps the full name because
    // it has to compile outside that namespace. The cast to bool asks the std::function whether it
    // holds a target, without calling it.
    EXPECT_NE(table.find("{\"Owner::services.Open\", \"area/Owner.h\", [] { return static_cast<bool>("
                         "game::Owner::services.Open); }, \"\"}"),
              std::string::npos)
        << table;
    // Quotes in a reason have to come out escaped, or the generated string literal would end at
    // the first of them.
    EXPECT_NE(table.find("\"says \\\"no\\\"\""), std::string::npos) << table;
}

}  // namespace
