/*
 * Feeds handmade sheet bytes to the table reader and checks what it keeps, refuses and reports.
 * The fixture puts a loader into the shared sheet source that answers from a map, so a test serves
 * its bytes first and then makes the config that reads them. A sheet is a row count followed by
 * length-prefixed records, and it must fit its bytes exactly or none of its rows is kept. Bad text
 * inside a sound record is milder: that column reads as empty and the row stays. The UTF-8 check
 * is also tested on its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"
#include "tables/BallTables.h"
#include "tables/PropTables.h"
#include "tables/SheetBytes.h"
#include "tables/SheetSource.h"

namespace game {
namespace {

// Serves handmade bytes by sheet name; a name without bytes is a missing sheet.
class DataTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameLog::m_enabled = true;
        // The loader captures this fixture and looks up the map on each request, so bytes served
        // later are found too. The caller gets a copy of the bytes.
        SheetSource::SetLoader([this](std::string_view name) -> std::optional<std::vector<uint8_t>> {
            const auto found = sheets_.find(std::string(name));
            if (found == sheets_.end()) {
                return std::nullopt;
            }
            return found->second;
        });
    }
    void TearDown() override {
        // The sheet source outlives the fixture, so the loader must go before the map it reads is
        // destroyed.
        SheetSource::SetLoader({});
        GameLog::m_enabled = false;
    }
    // Serving the same name again replaces the earlier bytes, which the damaged-sheet loop relies
    // on.
    void Serve(std::string_view name, const SheetBytes& bytes) { sheets_[std::string(name)] = bytes.Bytes(); }

    std::map<std::string, std::vector<uint8_t>> sheets_;
    engine::LogCapture log_;
};

TEST_F(DataTableTest, ReadsRowsInFileOrderAndIndexesByFirstColumn) {
    // The ids are out of order, 5 before 1, so a table that sorted its rows would fail the order
    // checks below.
    Serve(
        TokensProductRow::kSheetName,
        SheetBytes().Int(2).Record(TokenRecord(5, "Level 11", 150)).Record(TokenRecord(1, "Nível 53 ✓", 90)));
    const TokensProductConfig config;
    ASSERT_EQ(config.GetAll().size(), 2u);
    EXPECT_EQ(config.GetAll()[0]->GetId(), 5);
    EXPECT_EQ(config.GetAll()[1]->GetCol2(), "Nível 53 ✓");
    ASSERT_NE(config.GetById(1), nullptr);
    EXPECT_EQ(config.GetById(1)->GetAmount(), 90);
    EXPECT_EQ(config.GetById(7), nullptr);
    EXPECT_EQ(log_.Entries().size(), 0u);
}

TEST_F(DataTableTest, LaterRowWithSameIdReplacesTheEarlierInTheIndexOnly) {
    Serve(TokensProductRow::kSheetName, SheetBytes()
                                            .Int(3)
                                            .Record(TokenRecord(4, "first", 10))
                                            .Record(TokenRecord(2, "other", 20))
                                            .Record(TokenRecord(4, "second", 30)));
    const TokensProductConfig config;
    // All three rows stay in the list, while a lookup of id 4 finds the last one written.
    EXPECT_EQ(config.GetAll().size(), 3u);
    ASSERT_NE(config.GetById(4), nullptr);
    EXPECT_EQ(config.GetById(4)->GetCol2(), "second");
}

TEST_F(DataTableTest, MissingSheetGivesAnEmptyTableWithoutError) {
    const TokensProductConfig config;
    EXPECT_TRUE(config.GetAll().empty());
    EXPECT_EQ(config.GetById(1), nullptr);
    EXPECT_EQ(log_.Entries().size(), 0u);
}

TEST_F(DataTableTest, UndecodableTextIsLoggedAndReadAsEmptyWhileTheRowStays) {
    SheetBytes bad;
    // A text length counts its own two bytes: 5 covers the length and three bytes of text. The
    // length alone decides where the next column starts, so 77 is still read correctly after the
    // bad text.
    bad.Int(3).U16(5).Raw({0xC3, 0x28, 0x41}).Int(77);  // 0xC3 0x28 is no UTF-8 sequence
    Serve(TokensProductRow::kSheetName, SheetBytes().Int(2).Record(bad).Record(TokenRecord(4, "ok", 1)));
    const TokensProductConfig config;
    ASSERT_EQ(config.GetAll().size(), 2u);
    EXPECT_EQ(config.GetById(3)->GetCol2(), "");
    EXPECT_EQ(config.GetById(3)->GetAmount(), 77);
    EXPECT_EQ(config.GetById(4)->GetCol2(), "ok");
    EXPECT_EQ(log_.CountContaining("not UTF-8"), 1);
}

// Each sheet is damaged somewhere: the whole sheet is refused, none of its rows is kept, and
// the error log and the caller both get the sheet's name and the reason.
TEST_F(DataTableTest, ADamagedSheetIsRefusedWholeWithItsReason) {
    const SheetBytes good = TokenRecord(1, "good", 5);
    SheetBytes textTooShort;
    // Since the length includes its own two bytes, 2 means empty text and 1 is impossible.
    textTooShort.Int(2).U16(1).Int(9);
    SheetBytes textPastRecord;
    // The length of 40 claims 38 bytes of text, but six bytes are left in the record.
    textPastRecord.Int(2).U16(40).Raw({'a', 'b'}).Int(9);
    SheetBytes missingColumn;
    // Leaves out the amount column, so the record ends where the last integer should start.
    missingColumn.Int(2).Text("short");
    SheetBytes slack = TokenRecord(2, "slack", 7);
    // Two bytes beyond the last column. The columns themselves take 15 bytes: 4 for the id, 2 + 5
    // for the text and 4 for the amount.
    slack.Raw({0x00, 0x00});
    struct Case {
        const char* name;
        SheetBytes bytes;
        const char* reason;
    };
    // Counts are read as unsigned: INT32_MIN + 1 becomes 2147483649 and -1 becomes 4294967295, so
    // neither passes as a small or negative count. Cutting one byte more than a whole record
    // leaves an incomplete record length, while cutting 3 leaves the length whole and its data
    // short. The bad row in the middle has a good record after it, which shows that a row cannot
    // borrow bytes from the next one.
    const Case cases[] = {
        {"row count beyond the data", SheetBytes().Int(3).Record(good).Record(good), "ends inside a length"},
        {"row count with its top bit set", SheetBytes().Int(INT32_MIN + 1).Record(good),
         "row count 2147483649 is more than"},
        {"row count of all ones", SheetBytes().Int(-1), "row count 4294967295 is more than"},
        {"row count one short", SheetBytes().Int(1).Record(good).Record(good), "bytes after the last record"},
        {"row count zero with records", SheetBytes().Int(0).Record(good), "bytes after the last record"},
        {"bytes after the last record", SheetBytes().Int(1).Record(good).Raw({0x00}),
         "1 bytes after the last record"},
        {"record length larger than its columns", SheetBytes().Int(2).Record(good).Record(slack),
         "holds 15 bytes of columns"},
        {"record header cut", SheetBytes().Int(2).Record(good).Record(good).Cut(good.Bytes().size() + 1),
         "ends inside a length"},
        {"record length past the end",
         SheetBytes().Int(2).Record(good).Record(TokenRecord(2, "cut", 7)).Cut(3), "runs past the data"},
        {"text length below 2", SheetBytes().Int(2).Record(good).Record(textTooShort),
         "text length 1 below 2"},
        {"text running past its record", SheetBytes().Int(2).Record(good).Record(textPastRecord),
         "runs past the data"},
        {"columns overrun the record", SheetBytes().Int(2).Record(good).Record(missingColumn),
         "ends inside an integer"},
        {"bad row in the middle",
         SheetBytes().Int(3).Record(good).Record(missingColumn).Record(TokenRecord(3, "x", 1)),
         "ends inside an integer"},
        {"row count cut", SheetBytes().Raw({0x00, 0x00}), "ends inside an integer"},
        {"empty file", SheetBytes(), "ends inside an integer"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case must log exactly one error, so messages from the case before are dropped
        // first.
        log_.Clear();
        Serve(TokensProductRow::kSheetName, test.bytes);
        const TokensProductConfig config;
        EXPECT_TRUE(config.GetAll().empty());
        // Row 1 is sound in most cases, so finding it would mean that rows read before the damage
        // were kept.
        EXPECT_EQ(config.GetById(1), nullptr);
        ASSERT_EQ(log_.Count(engine::LogType::Error), 1);
        EXPECT_TRUE(log_.Contains("DTBL: ERROR: Prop_tokensproduct: sheet refused: "));
        EXPECT_TRUE(log_.Contains(test.reason)) << log_.Entries()[0].message;

        // The same bytes go straight into a table, without the loader, to check what the caller is
        // told. Reading a good sheet into the same table afterwards shows that a refusal leaves no
        // error behind.
        TokensProductTable table;
        EXPECT_FALSE(table.ReadRows(test.bytes.Bytes()));
        EXPECT_TRUE(table.GetRows().empty());
        EXPECT_NE(table.LoadError().find(test.reason), std::string::npos) << table.LoadError();
        EXPECT_TRUE(table.ReadRows(SheetBytes().Int(1).Record(good).Bytes()));
        EXPECT_EQ(table.LoadError(), "") << "a sheet read whole after a refused one reports no error";
    }
}

TEST_F(DataTableTest, AnExactSheetLoadsAndReportsSuccess) {
    const SheetBytes sheet =
        SheetBytes().Int(2).Record(TokenRecord(1, "a", 5)).Record(TokenRecord(2, "b", 6));
    TokensProductTable table;
    // Nothing has been served, so the loader reports the sheet as missing; Load counts that as
    // success with no rows.
    EXPECT_TRUE(table.Load()) << "a missing sheet is no failure";
    EXPECT_TRUE(table.ReadRows(sheet.Bytes()));
    EXPECT_EQ(table.GetRows().size(), 2u);
    EXPECT_EQ(table.LoadError(), "");
    EXPECT_TRUE(table.ReadRows(SheetBytes().Int(0).Bytes())) << "an empty sheet is whole";
    EXPECT_EQ(log_.Entries().size(), 0u);
}

TEST_F(DataTableTest, LoadFailuresReachTheErrorLogWhileTheGameLogIsOff) {
    GameLog::m_enabled = false;
    // Promises two rows but holds one, so the sheet is refused.
    Serve(TokensProductRow::kSheetName, SheetBytes().Int(2).Record(TokenRecord(1, "good", 5)));
    const TokensProductConfig config;
    EXPECT_TRUE(config.GetAll().empty());
    ASSERT_EQ(log_.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(log_.Contains("DTBL: ERROR: Prop_tokensproduct"));
}

TEST_F(DataTableTest, FloatColumnsAreBigEndianSingles) {
    SheetBytes ball;
    ball.Int(2).Text("ShieldBall").Text("Base/Ball/ShieldBall");
    // The sign and exponent come first: 0x3FC00000 is 1.5. Read in the opposite byte order, the
    // same bytes would give a tiny number instead.
    ball.Raw({0x3F, 0xC0, 0x00, 0x00});  // 1.5
    ball.Raw({0xBF, 0x33, 0x33, 0x33});  // -0.7
    // The columns must follow the order in which the ball row reads them, because the bytes carry
    // no column names.
    ball.Text("30").Text("trial").Text("3,4").Int(3).Int(1).Int(101);
    Serve(BallRow::kSheetName, SheetBytes().Int(1).Record(ball));
    const BallsConfig config;
    const BallRow* row = config.GetRow(2);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->GetRotationSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(row->GetPassivePropValue(), -0.7f);
    EXPECT_EQ(row->GetProbabilityText(), "30");
    EXPECT_EQ(row->GetLevelList(), "3,4");
    EXPECT_EQ(row->GetPropId(), 101);
}

TEST(SheetReaderTest, Utf8ValidationRejectsMalformedSequences) {
    struct Case {
        std::vector<uint8_t> bytes;
        bool valid;
    };
    // The rejected sequences sit just past a limit: C0 AF spells "/" in two bytes where one is
    // enough, ED A0 80 would be U+D800, the first surrogate, and F4 90 80 80 would be U+110000,
    // one above the last code point. FF does not occur in UTF-8 at all.
    const Case cases[] = {
        {{'a', 'b'}, true},
        {{0xE2, 0x9C, 0x93}, true},         // U+2713
        {{0xF0, 0x9F, 0x98, 0x80}, true},   // U+1F600
        {{0xC0, 0xAF}, false},              // overlong
        {{0xED, 0xA0, 0x80}, false},        // surrogate
        {{0xF4, 0x90, 0x80, 0x80}, false},  // above U+10FFFF
        {{0xE2, 0x9C}, false},              // cut sequence
        {{0x80}, false},                    // stray continuation
        {{0xFF}, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(SheetReader::IsValidUtf8(test.bytes), test.valid) << test.bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace game
