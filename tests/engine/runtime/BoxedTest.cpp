#include "engine/runtime/Boxed.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BoxedTest, ReadsBackOnlyTheExactStoredType) {
    Boxed number = Boxed::Of(5);
    EXPECT_TRUE(number.HasValue());
    EXPECT_TRUE(number.Is<int>());
    EXPECT_EQ(number.As<int>(), 5);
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
