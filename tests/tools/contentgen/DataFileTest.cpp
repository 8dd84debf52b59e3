/*
 * Small CSV texts go through DataFile::Parse, and the rows, typed fields and error messages that
 * come out are checked. One test reads well-formed text, one covers texts refused while parsing,
 * and one covers fields that parse as text but fail when a typed getter reads them.
 */
#include "contentgen/DataFile.h"

#include <gtest/gtest.h>

namespace contentgen {
namespace {

TEST(DataFile, ReadsCommentsBlanksQuotesAndTypedFields) {
    const auto file = DataFile::Parse(
        "# a comment\n"
        "name, value, ratio, on\n"
        "\n"
        "  # an indented comment\r\n"
        "Core/07_jump 1, -12, 0.5, 1\r\n"
        "\"a, b \"\"c\"\"\", 2147483647, 3, false\n",
        "test.csv");
    ASSERT_EQ(file->Columns(), (std::vector<std::string>{"name", "value", "ratio", "on"}));
    ASSERT_EQ(file->Rows().size(), 2u);
    const auto& first = file->Rows()[0];
    EXPECT_EQ(first.line(), 5);
    EXPECT_EQ(first.Text("name"), "Core/07_jump 1");
    EXPECT_EQ(first.Int("value"), -12);
    EXPECT_FLOAT_EQ(first.Float("ratio"), 0.5f);
    EXPECT_TRUE(first.Bool("on"));
    const auto& second = file->Rows()[1];
    // Inside quotes a comma is text and a doubled quote stands for one.
    EXPECT_EQ(second.Text("name"), "a, b \"c\"");
    EXPECT_EQ(second.Int("value"), 2147483647);
    EXPECT_FALSE(second.Bool("on"));
}

// Each malformed input names the file, the line and the reason.
TEST(DataFile, RefusesMalformedInputWithFileLineAndReason) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"", "bad.csv: the file has no header line"},
        {"# only a comment\n", "bad.csv: the file has no header line"},
        {"a,,c\n", "bad.csv:1: column 2 has no name"},
        {"a,a\n", "bad.csv:1: the column \"a\" is named twice"},
        {"a,b\n1\n", "bad.csv:2: expected 2 fields, found 1"},
        {"a,b\n1,2,3\n", "bad.csv:2: expected 2 fields, found 3"},
        {"a\n\"open\n", "bad.csv:2: a quoted field is not closed"},
        {"a\n\"x\" y\n", "bad.csv:2: text follows a closing quote"},
    };
    for (const Case& c : cases) {
        try {
            DataFile::Parse(c.text, "bad.csv");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.text;
        }
    }
}

TEST(DataFile, TypedFieldsRefuseWhatTheyCannotHold) {
    const auto file = DataFile::Parse("n\n2147483648\n12x\n\nnan\nyes\n", "t.csv");
    const auto& rows = file->Rows();
    EXPECT_THROW(rows[0].Int("n"), ContentError);
    EXPECT_THROW(rows[1].Int("n"), ContentError);
    EXPECT_THROW(rows[2].Float("n"), ContentError);
    EXPECT_THROW(rows[3].Bool("n"), ContentError);
    try {
        rows[0].Text("missing");
        ADD_FAILURE();
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "t.csv:2: there is no column \"missing\"");
    }
    // That this read throws is checked above; here only the wording counts, which names the column
    // and the refused text.
    try {
        rows[1].Int("n");
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "t.csv:3: n: \"12x\" is not a 32-bit integer");
    }
}

}  // namespace
}  // namespace contentgen
