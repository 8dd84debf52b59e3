/*
 * Checks a box that holds one typed value or nothing, and gives it back under the exact type it
 * was stored as. On a type mismatch As throws and TryAs returns null; an empty box throws a
 * different exception from a mistyped one. Text is either copied into the box or kept as a
 * reference to a string owned elsewhere.
 */
#include "engine/runtime/Boxed.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {
namespace {

TEST(BoxedTest, ReadsBackOnlyTheExactStoredType) {
    Boxed number = Boxed::Of(5);
    EXPECT_TRUE(number.HasValue());
    EXPECT_TRUE(number.Is<int>());
    EXPECT_EQ(number.As<int>(), 5);
    // No numeric conversion happens, not even the lossless widening from int to int64_t.
    EXPECT_THROW(number.As<int64_t>(), InvalidCastException);
    EXPECT_THROW(number.As<float>(), InvalidCastException);
    EXPECT_EQ(number.TryAs<float>(), nullptr);
    number.As<int>() = 6;
    EXPECT_EQ(*number.TryAs<int>(), 6);
}

TEST(BoxedTest, TextsAreStoredAsStrings) {
    EXPECT_EQ(Boxed::Of("abc").As<std::string>(), "abc");
    EXPECT_EQ(Boxed::Of(std::string_view("sv")).As<std::string>(), "sv");
    const char* none = nullptr;
    EXPECT_FALSE(Boxed::Of(none).HasValue());
}

TEST(BoxedTest, KeptTextReadsAsItsOwnersStringWithoutACopy) {
    std::string owner = "a text longer than the short-string room";
    // The box is const so that reading cannot detach it: the addresses below are equal while it
    // still refers to owner, whereas writable access gives a box its own copy.
    const Boxed kept = Boxed::OfKept(owner);
    EXPECT_TRUE(kept.HasValue());
    EXPECT_TRUE(kept.Is<std::string>());
    EXPECT_EQ(typeid(std::string), kept.Type());
    EXPECT_EQ(&owner, kept.TryAs<std::string>());
    EXPECT_EQ(&owner, &kept.As<std::string>());
    EXPECT_EQ(nullptr, kept.TryAs<int>());
    EXPECT_THROW(kept.As<std::string_view>(), InvalidCastException);
    // Changing the text through the box changes the box's own copy, never the owner's.
    Boxed changed = Boxed::OfKept(owner);
    changed.As<std::string>() += "!";
    EXPECT_EQ("a text longer than the short-string room!", changed.As<std::string>());
    EXPECT_EQ("a text longer than the short-string room", owner);
}

TEST(BoxedTest, NullBoxReadsAsNullReference) {
    Boxed empty;
    EXPECT_FALSE(empty.HasValue());
    EXPECT_FALSE(empty.Is<int>());
    EXPECT_THROW(empty.As<int>(), NullReferenceException);
    Boxed reset = Boxed::Of(1.5f);
    reset.Reset();
    EXPECT_THROW(reset.As<float>(), NullReferenceException);
}

}  // namespace
}  // namespace engine
