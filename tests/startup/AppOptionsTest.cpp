/*
 * Checks how the command line becomes an AppOptions: first the accepted forms and the defaults,
 * then the refused ones with their exact messages. Both tests go through one helper that supplies
 * the program name, so the cases list only the arguments a user would type.
 */
#include "startup/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

bool Parse(std::vector<const char*> args, AppOptions& options, std::string& problem) {
    // The program name takes slot 0, as in a real argv. The list is passed by value, so this
    // insert leaves the caller's list alone, and it has to come before size() and data() are read.
    args.insert(args.begin(), "game_app");
    return AppOptions::Parse(static_cast<int>(args.size()), args.data(), options, problem);
}

TEST(AppOptionsTest, ReadsEveryFlagOnceWithDefaultsForTheRest) {
    // One object serves every parse in this test, so a value left over from an earlier line would
    // show up in a later check.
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
    EXPECT_FALSE(options.startTime);
    EXPECT_FALSE(options.language);
    EXPECT_FALSE(options.help);

    // Here each value is its own argument, and -7 must be read as the seed's value although it
    // begins with a dash.
    ASSERT_TRUE(
        Parse({"--frames", "3", "--data-dir", "a/b", "--dt", "0.05", "--seed", "-7"}, options, problem));
    EXPECT_EQ(options.frames, 3);
    EXPECT_FLOAT_EQ(options.dt, 0.05f);
    EXPECT_EQ(options.seed, -7);
    EXPECT_EQ(options.dataDir, "a/b");

    // The form with an equals sign takes everything after it, so the space stays part of the path.
    ASSERT_TRUE(Parse({"--data-dir=/tmp/x y"}, options, problem));
    EXPECT_EQ(options.dataDir, "/tmp/x y");
    EXPECT_EQ(options.frames, 0) << "a second parse starts from the defaults";

    // An explicit 0 for revives has to replace the default of 2 and not pass for a flag that was
    // left out.
    ASSERT_TRUE(Parse({"--level", "3", "--skill", "0.25", "--revives", "0", "--levels", "3"}, options, problem));
    EXPECT_EQ(options.level, 3);
    EXPECT_EQ(options.levels, 3);
    EXPECT_FLOAT_EQ(options.skill, 0.25f);
    EXPECT_EQ(options.revives, 0);
    // The same flag takes a number or the word fail; the word sets a separate field.
    ASSERT_TRUE(Parse({"--skill", "fail"}, options, problem));
    EXPECT_TRUE(options.failing);

    ASSERT_TRUE(Parse({"--start-time", "2027-01-31T09:30:05Z", "--language", "german"}, options, problem));
    EXPECT_EQ(options.startTime, engine::DateTime(2027, 1, 31, 9, 30, 5));
    EXPECT_EQ(options.startTime->Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(options.language, "German") << "the language's own spelling";
    // The time may come without its Z and still gives the same moment. 0.004 is the lowest step
    // allowed, so the bound itself is accepted, while 0.001 is refused in the next test.
    ASSERT_TRUE(Parse({"--start-time", "2027-01-31T09:30:05", "--dt", "0.004"}, options, problem));
    EXPECT_EQ(options.startTime, engine::DateTime(2027, 1, 31, 9, 30, 5));
    ASSERT_TRUE(Parse({"--level", "2", "--help"}, options, problem));
    EXPECT_TRUE(options.help);
}

TEST(AppOptionsTest, BadLinesAreUsageErrorsNamingTheProblem) {
    struct Case {
        std::vector<const char*> args;
        const char* problem;
    };
    // Most ranges are tried just outside their ends, such as level 0 and 54 for 1 to 53. Other
    // rows look well formed but have no valid meaning: 30 February, NaN as a step, or 6 for a
    // language, which must be given by name. A missing value, an empty one and a bare equals sign
    // all give the same folder message, and a longer name that merely starts like a known flag is
    // unknown.
    const Case cases[] = {
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--frames", "3", "--data-dir="}, "--data-dir needs a folder"},
        {{"--frames"}, "--frames needs a count of 0 or more"},
        {{"--frames", "-1"}, "--frames needs a count of 0 or more"},
        {{"--frames", "x"}, "--frames needs a count of 0 or more"},
        {{"--dt", "0"}, "--dt needs a frame step from 0.004 to 0.1 seconds"},
        {{"--dt", "NaN"}, "--dt needs a frame step from 0.004 to 0.1 seconds"},
        {{"--dt", "0.001"}, "--dt needs a frame step from 0.004 to 0.1 seconds"},
        {{"--dt", "0.5"}, "--dt needs a frame step from 0.004 to 0.1 seconds"},
        {{"--start-time", "tomorrow"}, "--start-time needs a UTC time as YYYY-MM-DDTHH:MM:SS"},
        {{"--start-time", "2027-02-30T00:00:00"}, "--start-time needs a UTC time as YYYY-MM-DDTHH:MM:SS"},
        {{"--start-time"}, "--start-time needs a UTC time as YYYY-MM-DDTHH:MM:SS"},
        {{"--language", "Klingon"},
         "--language needs one of English, Spanish, ChineseSimplified, ChineseTraditional, Japanese, French, German, "
         "Italian, Dutch, Russian, Arabic, Korean"},
        {{"--language", "6"},
         "--language needs one of English, Spanish, ChineseSimplified, ChineseTraditional, Japanese, French, German, "
         "Italian, Dutch, Russian, Arabic, Korean"},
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
        // Fresh for each case, so a message from the previous row cannot satisfy this one.
        AppOptions options;
        std::string problem;
        EXPECT_FALSE(Parse(c.args, options, problem)) << c.problem;
        // The whole text is compared, so rewording a message or changing a limit or the language
        // list means updating the table too.
        EXPECT_EQ(problem, c.problem);
    }
}

}  // namespace
}  // namespace game
