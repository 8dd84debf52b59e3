#include "startup/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

bool Parse(std::vector<const char*> args, AppOptions& options, std::string& problem) {
    args.insert(args.begin(), "game_app");
    return AppOptions::Parse(static_cast<int>(args.size()), args.data(), options, problem);
}

TEST(AppOptionsTest, ReadsEveryFlagOnceWithDefaultsForTheRest) {
    AppOptions options;
    std::string problem;
    ASSERT_TRUE(Parse({}, options, problem));
    EXPECT_EQ(options.frames, 0);
    EXPECT_FLOAT_EQ(options.dt, 1.0f / 60.0f);
    EXPECT_EQ(options.level, 1);
    EXPECT_FLOAT_EQ(options.skill, 1.0f);
    EXPECT_FALSE(options.failing);
    EXPECT_EQ(options.revives, 2);
    EXPECT_EQ(options.levels, 1);
    EXPECT_EQ(options.seed, 1);
    EXPECT_FALSE(options.dataDir);

    ASSERT_TRUE(
        Parse({"--frames", "3", "--data-dir", "a/b", "--dt", "0.5", "--seed", "-7"}, options, problem));
    EXPECT_EQ(options.frames, 3);
    EXPECT_FLOAT_EQ(options.dt, 0.5f);
    EXPECT_EQ(options.seed, -7);
    EXPECT_EQ(options.dataDir, "a/b");

    ASSERT_TRUE(Parse({"--data-dir=/tmp/x y"}, options, problem));
    EXPECT_EQ(options.dataDir, "/tmp/x y");
    EXPECT_EQ(options.frames, 0) << "a second parse starts from the defaults";

    ASSERT_TRUE(Parse({"--level", "3", "--skill", "0.25", "--revives", "0", "--levels", "3"}, options, problem));
    EXPECT_EQ(options.level, 3);
    EXPECT_EQ(options.levels, 3);
    EXPECT_FLOAT_EQ(options.skill, 0.25f);
    EXPECT_EQ(options.revives, 0);
    ASSERT_TRUE(Parse({"--skill", "fail"}, options, problem));
    EXPECT_TRUE(options.failing);
}

TEST(AppOptionsTest, BadLinesAreUsageErrorsNamingTheProblem) {
    struct Case {
        std::vector<const char*> args;
        const char* problem;
    };
    const Case cases[] = {
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--frames", "3", "--data-dir="}, "--data-dir needs a folder"},
        {{"--frames"}, "--frames needs a count of 0 or more"},
        {{"--frames", "-1"}, "--frames needs a count of 0 or more"},
        {{"--frames", "x"}, "--frames needs a count of 0 or more"},
        {{"--dt", "0"}, "--dt needs a positive number of seconds"},
        {{"--dt", "NaN"}, "--dt needs a positive number of seconds"},
        {{"--seed", "1.5"}, "--seed needs a whole number"},
        {{"--level", "0"}, "--level needs a level number from 1 to 53"},
        {{"--level", "54"}, "--level needs a level number from 1 to 53"},
        {{"--skill", "1.5"}, "--skill needs 0..1 or fail"},
        {{"--skill"}, "--skill needs 0..1 or fail"},
        {{"--revives", "-1"}, "--revives needs a count of 0 or more"},
        {{"--levels", "0"}, "--levels needs a count from 1 to 100"},
        {{"--levels", "two"}, "--levels needs a count from 1 to 100"},
        {{"--data-directory", "a"}, "unknown argument --data-directory"},
        {{"extra"}, "unknown argument extra"},
    };
    for (const Case& c : cases) {
        AppOptions options;
        std::string problem;
        EXPECT_FALSE(Parse(c.args, options, problem)) << c.problem;
        EXPECT_EQ(problem, c.problem);
    }
}

}  // namespace
}  // namespace game
