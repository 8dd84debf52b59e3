/*
 * Checks that a type gets one lazily built instance, whether it is wrapped by the template or
 * derives from it. Constructor counters tell a second construction apart from a second reference.
 */
#include <gtest/gtest.h>

#include "foundation/Singleton.h"

namespace {

struct Counted {
    Counted() { ++constructed; }
    static inline int constructed = 0;
};
struct Other {};
struct SelfHeld : game::Singleton<SelfHeld> {
    SelfHeld() { ++constructed; }
    static inline int constructed = 0;
};

TEST(SingletonTest, OneInstancePerTypeMadeOnFirstRequest) {
    EXPECT_EQ(0, Counted::constructed);
    Counted& first = game::Singleton<Counted>::GetInstance();
    EXPECT_EQ(&first, &game::Singleton<Counted>::GetInstance());
    EXPECT_EQ(1, Counted::constructed);
    // The two types are unrelated, so their addresses are compared as void pointers.
    EXPECT_NE(static_cast<void*>(&first), static_cast<void*>(&game::Singleton<Other>::GetInstance()));
}

TEST(SingletonTest, SelfDerivedClassIsCreatedOnce) {
    SelfHeld& a = SelfHeld::GetInstance();
    SelfHeld& b = game::Singleton<SelfHeld>::GetInstance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(1, SelfHeld::constructed);
}

}  // namespace
