/*
 * Compiles tab-separated text sheets, whose header cells read name:type, into binary tables and
 * checks the result from three sides. One test reads the bytes back through a config class, one
 * compares them with a layout written out by hand, and one checks the position and wording of the
 * errors for bad sources.
 */
#include <gtest/gtest.h>

#include "sheetc/SheetCompiler.h"
#include "tables/PropTables.h"
#include "tables/SheetSource.h"

namespace game {
namespace {

TEST(SheetCompilerTest, CompiledSourceReadsBackThroughTheRows) {
    // Mixes what a source may contain: a # line, CRLF and LF endings, a blank line, an empty text
    // cell and a last row without a line end. The backslash and t inside the second cell are an
    // escape that becomes a tab in the text, not a column break.
    const std::string source =
        "# token products\r\n"
        "id:int\tname:text\tamount:int\r\n"
        "\n"
        "1\tLevel 53\\tset\t-150\n"
        "2\t\t2147483647";
    const std::vector<uint8_t> bytes = SheetCompiler::Compile(source, "Prop_tokensproduct.txt");
    // Answers every name with a copy of the same bytes, so the table name the config asks for
    // plays no part here.
    SheetSource::SetLoader([&bytes](std::string_view) { return std::optional(bytes); });
    const TokensProductConfig config;
    // Cleared before any row is read, so config must have taken in its table while it was
    // constructed.
    SheetSource::SetLoader({});
    ASSERT_EQ(config.GetAll().size(), 2u);
    EXPECT_EQ(config.GetById(1)->GetCol2(), "Level 53\tset");
    EXPECT_EQ(config.GetById(1)->GetAmount(), -150);
    EXPECT_EQ(config.GetById(2)->GetCol2(), "");
    EXPECT_EQ(config.GetById(2)->GetAmount(), 2147483647);
}

TEST(SheetCompilerTest, WritesTheBigEndianLayout) {
    const std::vector<uint8_t> bytes =
        SheetCompiler::Compile("a:int\tb:text\tc:float\n258\té\t1.5\n", "s.txt");
    // The record length leaves out its own two bytes: 4 for the int, 4 for the text and 4 for the
    // float make 12. The text's length does count itself, 2 bytes plus 2 of UTF-8. 258 is 1 * 256
    // + 2, hence the bytes 1, 2 at the end.
    const std::vector<uint8_t> expected = {0,    0,    0,    1,     // row count
                                           0,    12,                // record length
                                           0,    0,    1,    2,     // 258
                                           0,    4,    0xC3, 0xA9,  // "é", length counting itself
                                           0x3F, 0xC0, 0,    0};    // 1.5
    EXPECT_EQ(bytes, expected);
}

TEST(SheetCompilerTest, BadSourcesNameFileLineAndColumn) {
    struct Case {
        const char* source;
        const char* expected;
    };
    // Positions count from 1 and a tab takes one column. In "id:int\tn:string" the tab is column
    // 7, so the bad type starts at 10. A row that is too short is reported just past its end, one
    // that is too long at its first extra cell.
    const Case cases[] = {
        {"", "s.txt:1:1: error: no header line"},
        {"id:int\tname\n", "s.txt:1:8: error: header cell \"name\" is not name:type"},
        {"id:int\tn:string\n", "s.txt:1:10: error: unknown column type \"string\""},
        {"id:int\tn:text\n1\tx\n2x\ty\n", "s.txt:3:1: error: column 1 (id): \"2x\" is not a 32-bit integer"},
        {"id:int\n2147483648\n", "s.txt:2:1: error: column 1 (id): \"2147483648\" is not a 32-bit integer"},
        {"id:int\n\n", "ok"},
        {"id:int\tv:float\n1\t1,5\n", "s.txt:2:3: error: column 2 (v): \"1,5\" is not a finite float"},
        {"id:int\tv:float\n1\tinf\n", "s.txt:2:3: error: column 2 (v): \"inf\" is not a finite float"},
        {"id:int\tn:text\n1\n", "s.txt:2:2: error: row has 1 cells, the header 2"},
        {"id:int\tn:text\n1\ta\tb\n", "s.txt:2:5: error: row has 3 cells, the header 2"},
        {"id:int\tn:text\n1\tab\\q\n", "s.txt:2:5: error: column 2 (n): unknown escape"},
        {"id:int\tn:text\n1\t\xC3\x28\n", "s.txt:2:3: error: column 2 (n): text is not UTF-8"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.source);
        // Stays "ok" when nothing is thrown, so a bad source that compiles fails the comparison as
        // well.
        std::string message = "ok";
        try {
            SheetCompiler::Compile(test.source, "s.txt");
        } catch (const SheetCompileError& error) {
            message = error.what();
        }
        // Only the start of the message is compared; more text may follow the expected part.
        EXPECT_EQ(message.substr(0, std::string(test.expected).size()), test.expected);
    }
}

}  // namespace
}  // namespace game
