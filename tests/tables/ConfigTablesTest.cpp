/*
 * Checks the shipped config sheets, comparing row counts with the text sources and following ids
 * from one sheet to another. The fixture tests each get a new set of tables and a log capture, and
 * a sheet is read when its accessor is first called, so a test loads just the sheets it asks for.
 * Most checks join sheets by level, prop or product id, where -1 in a reference column stands for
 * no reference. The last test uses no fixture: it puts its own loader into the shared sheet source
 * to count the loads, then clears it again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"
#include "tables/ConfigTables.h"
#include "tables/SheetSource.h"
#include "BuildPaths.h"

namespace game {
namespace {

// Rows of a sheet's source: its lines that are neither blank, comments nor the header.
size_t SourceRowCount(std::string_view sheet) {
    // The source is looked up by the sheet name the row type declares, so a renamed sheet needs
    // its text file renamed too. A file that cannot be opened gives no lines, and the count is
    // then 0.
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "tables" /
                     (std::string(sheet) + ".txt"));
    size_t lines = 0;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            ++lines;
        }
    }
    // One kept line is the header: ten kept lines mean nine rows. The zero case is split off
    // because subtracting 1 from an unsigned 0 would wrap to a huge count.
    return lines == 0 ? 0 : lines - 1;
}

// Holds the tables under test together with the capture that proves they loaded quietly.
// GoogleTest makes a new fixture for each test, so no loaded sheet carries over from one test to
// the next.
class ShippedSheetsTest : public ::testing::Test {
protected:
    // The log switch is a static shared by the whole test program, so it is turned on per test and
    // off again afterwards. The tables exist by this point but have read nothing yet, so the first
    // load already runs with the log on.
    void SetUp() override { GameLog::m_enabled = true; }
    void TearDown() override { GameLog::m_enabled = false; }

    // Declared before the tables so that it is built first and destroyed last, and captures
    // throughout their lifetime.
    engine::LogCapture log_;
    ConfigTables tables_;
};

TEST_F(ShippedSheetsTest, EverySheetLoadsAllItsSourceRowsWithoutError) {
    // Building this list calls each accessor and so loads each sheet named in it; the sizes are
    // final before the loop starts. A new sheet needs its own entry here to be counted. The
    // language sheets are looked up by id in their own test.
    const std::pair<std::string_view, size_t> sheets[] = {
        {LevelTableRow::kSheetName, tables_.GetLevelConfig().GetAll().size()},
        {LevelAttributeRow::kSheetName, tables_.GetLevelAttributeConfig().GetAllRows().size()},
        {LevelExperienceRow::kSheetName, tables_.GetLevelExperienceConfig().GetAll().size()},
        {LevelListRow::kSheetName, tables_.GetLevelListConfig().GetAll().size()},
        {LevelUnlimitedRow::kSheetName, tables_.GetLevelUnlimitedTableHolder().GetAll().size()},
        {UnlockRow::kSheetName, tables_.GetPropUnlockTableHolder().GetAll().size()},
        {PropRow::kSheetName, tables_.GetPropConfig().GetAll().size()},
        {ProductRow::kSheetName, tables_.GetPropProductTableHolder().GetAll().size()},
        {CnProductRow::kSheetName, tables_.GetCnProductConfig().GetAll().size()},
        {GiftRow::kSheetName, tables_.GetGiftConfig().GetAll().size()},
        {TokensProductRow::kSheetName, tables_.GetTokensProductConfig().GetAll().size()},
        {BallRow::kSheetName, tables_.GetBallsConfig().GetAll().size()},
        {BallMessageRow::kSheetName, tables_.GetBallMessageConfig().GetAll().size()},
        {ActivityRewardRow::kSheetName, tables_.GetActivityRewardConfig().GetAll().size()},
        {CountryListRow::kSheetName, tables_.GetCountryListConfig().GetAll().size()},
        {LogogramRow::kSheetName, tables_.GetLogogramTableHolder().GetAll().size()},
    };
    for (const auto& [sheet, loaded] : sheets) {
        SCOPED_TRACE(std::string(sheet));
        // Without this, a sheet that failed to load and a source that could not be found would
        // agree at 0 rows and pass.
        EXPECT_GT(loaded, 0u);
        EXPECT_EQ(loaded, SourceRowCount(sheet));
    }
    // Checked after all the loads, so a message from any sheet in the list fails the test, even
    // when the row counts agree.
    EXPECT_EQ(log_.Entries().size(), 0u);
}

TEST_F(ShippedSheetsTest, LevelSheetsCoverTheFiftyThreeLevelsConsistently) {
    const auto& attributes = tables_.GetLevelAttributeConfig().GetAllRows();
    // Fatal on a mismatch, because the next line reads the first row.
    ASSERT_EQ(attributes.size(), 53u);
    EXPECT_EQ(attributes[0]->GetLevelNumber(), 1);  // the tap-prompt level
    std::set<int> listed;
    for (const LevelListRow* list : tables_.GetLevelListConfig().GetAll()) {
        // The column holds level numbers joined by dashes. For "1-12" the first pass takes "1" and
        // moves to index 2, the second finds no dash, takes "12" up to the end and moves past it,
        // which ends the loop. An empty column or a trailing dash would make std::stoi throw, so
        // each part must hold a number.
        std::string levels = list->GetCol3();
        for (size_t start = 0; start <= levels.size();) {
            const size_t dash = std::min(levels.find('-', start), levels.size());
            listed.insert(std::stoi(levels.substr(start, dash - start)));
            start = dash + 1;
        }
    }
    // Each level from 1 to 53 must have a row in the attribute, level and unlock sheets and appear
    // in some level list. The null checks are fatal because the row is read right after them.
    for (int level = 1; level <= 53; ++level) {
        SCOPED_TRACE(level);
        const LevelAttributeRow* attribute = tables_.GetLevelAttributeConfig().GetRow(level);
        ASSERT_NE(attribute, nullptr);
        EXPECT_EQ(attribute->GetCol3().size(), 8u);  // RRGGBBAA
        EXPECT_GE(attribute->GetCol11(), 1);
        EXPECT_LE(attribute->GetCol11(), 6);
        const LevelTableRow* row = tables_.GetLevelConfig().GetRow(level);
        ASSERT_NE(row, nullptr);
        EXPECT_GT(row->GetCol5(), 0);
        EXPECT_EQ(row->GetCol6(), 3);
        EXPECT_NE(row->GetCol4(), 2);  // no level is handed to the native side
        const UnlockRow* unlock = tables_.GetPropUnlockTableHolder().GetById(level);
        ASSERT_NE(unlock, nullptr);
        // The column runs one behind the level: 0 for level 1, 52 for level 53.
        EXPECT_EQ(unlock->GetCol9(), level - 1);
        EXPECT_FALSE(unlock->GetCol3().empty());
        EXPECT_TRUE(listed.count(level));
    }
    EXPECT_NE(tables_.GetLevelConfig().GetRow(1)->GetCol7(), 2);              // level 1 is no crown level
    EXPECT_EQ(tables_.GetPropUnlockTableHolder().GetById(12)->GetCol7(), 4);  // its token product
    // The value is a prop id, one of those the unlock test below looks up in the prop sheet.
    EXPECT_EQ(tables_.GetPropUnlockTableHolder().GetById(47)->GetCol10(), 2001);
    const LevelExperienceRow* info = tables_.GetLevelExperienceConfig().GetRow(46);
    ASSERT_NE(info, nullptr);
    EXPECT_FLOAT_EQ(info->GetCol4(), 0.8f);
    EXPECT_EQ(info->GetCol12(), 15);
}

TEST_F(ShippedSheetsTest, UnlockTypesAndLevelPropsMatchTheLevelPages) {
    // The unlock type of a row decides the lock state: 4 tickets, 5 accumulated plays, 6 video or
    // diamonds, 7 video or token product.
    const std::pair<int, int> types[] = {{46, 4}, {47, 4}, {48, 4}, {49, 5}, {50, 6}, {53, 7},
                                         {52, 7}, {31, 7}, {12, 7}, {11, 7}, {30, 7}, {2, 1}};
    PropUnlockTableHolder& unlocks = tables_.GetPropUnlockTableHolder();
    for (const auto& [level, type] : types) {
        ASSERT_NE(unlocks.GetById(level), nullptr) << level;
        EXPECT_EQ(unlocks.GetById(level)->GetCol4(), type) << level;
    }
    for (const UnlockRow* row : unlocks.GetAll()) {
        // Comparing two conditions checks both directions: a type 7 row without a product fails,
        // and so does a row of another type that names one.
        EXPECT_EQ(row->GetCol7() != -1, row->GetCol4() == 7) << row->GetId();  // token levels name a product
    }
    // Props granted by unlocks, diamond spends on levels and the artist sale all need a count key.
    PropConfig& props = tables_.GetPropConfig();
    for (const int prop : {7, 15, 2001, 2002, 2003, 2004}) {
        EXPECT_NE(props.GetById(prop), nullptr) << prop;
    }
    for (const UnlockRow* row : unlocks.GetAll()) {
        // Here -1 means that the unlock grants no prop; any other value must be an id in the prop
        // sheet.
        EXPECT_TRUE(row->GetCol10() == -1 || props.GetById(row->GetCol10()) != nullptr) << row->GetId();
    }
}

TEST_F(ShippedSheetsTest, UnlimitedLevelsGiveOneDiamondPricePerLevel) {
    std::map<int, LevelUnlimitedEntry> byLevel;
    for (const LevelUnlimitedRow* row : tables_.GetLevelUnlimitedTableHolder().GetAll()) {
        SCOPED_TRACE(row->GetId());
        EXPECT_NE(tables_.GetLevelConfig().GetRow(row->GetCol4()), nullptr);
        // emplace leaves an existing entry alone and returns false in second, so a level that is
        // listed twice fails here instead of silently keeping its first price.
        EXPECT_TRUE(
            byLevel.emplace(row->GetCol4(), LevelUnlimitedEntry{row->GetId(), row->GetCol3()}).second);
    }
    ASSERT_FALSE(byLevel.empty());
    for (const auto& [level, entry] : byLevel) {
        EXPECT_GT(entry.GetValue(), 0) << level;
    }
    // Fatal, so that the at call below cannot throw for a missing key.
    ASSERT_TRUE(byLevel.count(20));
    EXPECT_EQ(byLevel.at(20).GetValue(), 200);
}

TEST_F(ShippedSheetsTest, BallSheetsDescribeThirteenTypesWithTheirProps) {
    ASSERT_EQ(tables_.GetBallsConfig().GetAll().size(), 13u);
    std::set<int> messageTypes;
    for (const BallMessageRow* message : tables_.GetBallMessageConfig().GetAll()) {
        messageTypes.insert(message->GetCol3());
        EXPECT_FALSE(message->GetCol6().empty());
    }
    // Several messages may share a type, so the distinct types are counted, not the rows.
    EXPECT_EQ(messageTypes.size(), 13u);
    for (int type = 1; type <= 13; ++type) {
        SCOPED_TRACE(type);
        const BallRow* ball = tables_.GetBallsConfig().GetRow(type);
        ASSERT_NE(ball, nullptr);
        EXPECT_FALSE(ball->GetModelPath().empty());
        // Ball props sit in one block of ids: type 1 has prop 100 and type 13 has prop 112.
        EXPECT_EQ(ball->GetPropId(), 99 + type);
        EXPECT_NE(tables_.GetPropConfig().GetById(ball->GetPropId()), nullptr);
        // The probability is stored as text; std::stoi throws when it does not start with a
        // number.
        const int percent = std::stoi(ball->GetProbabilityText());
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
    }
    EXPECT_EQ(tables_.GetBallsConfig().GetRow(1)->GetLevelList(), "-1");
    EXPECT_FLOAT_EQ(tables_.GetBallsConfig().GetRow(12)->GetPassivePropValue(), 0.7f);
    EXPECT_FLOAT_EQ(tables_.GetBallsConfig().GetRow(3)->GetRotationSpeed(), 1.5f);
}

TEST_F(ShippedSheetsTest, ProductsGiftsAndTokensPointAtPropsThatExist) {
    PropConfig& props = tables_.GetPropConfig();
    for (const ProductRow* product : tables_.GetPropProductTableHolder().GetAll()) {
        SCOPED_TRACE(product->GetId());
        // A product gives either a single prop or a gift. With -1 in the gift column the prop id
        // counts; otherwise the gift id does, and the prop column is not checked.
        if (product->GetCol6() == -1) {
            EXPECT_NE(props.GetById(product->GetCol4()), nullptr);
        } else {
            EXPECT_NE(tables_.GetGiftConfig().GetById(product->GetCol6()), nullptr);
        }
    }
    for (const GiftRow* gift : tables_.GetGiftConfig().GetAll()) {
        // A gift row has five prop columns, and -1 marks one that is not used.
        for (const int prop :
             {gift->GetCol4(), gift->GetCol7(), gift->GetCol10(), gift->GetCol13(), gift->GetCol16()}) {
            EXPECT_TRUE(prop == -1 || props.GetById(prop) != nullptr) << prop;
        }
    }
    const ProductRow* infinite = tables_.GetPropProductTableHolder().GetById(14);
    ASSERT_NE(infinite, nullptr);
    EXPECT_EQ(infinite->GetProductId(), "com.pelmarin.ballinfinitenew");
    EXPECT_FALSE(infinite->GetPriceText().empty());
    EXPECT_EQ(tables_.GetPropProductTableHolder().GetById(12)->GetProductId(), "");
    for (int id = 1; id <= 6; ++id) {
        ASSERT_NE(tables_.GetTokensProductConfig().GetById(id), nullptr) << id;
        EXPECT_GT(tables_.GetTokensProductConfig().GetById(id)->GetAmount(), 0);
    }
}

TEST_F(ShippedSheetsTest, TowerRewardsFormSixFloorsOfTwoRows) {
    std::map<int, int> rowsPerLevel;
    for (const ActivityRewardRow* row : tables_.GetActivityRewardConfig().GetAll()) {
        // A missing key starts at 0, so this counts the rows of each floor. Six keys with two rows
        // each make twelve rows in all.
        ++rowsPerLevel[row->GetCol3()];
    }
    EXPECT_EQ(rowsPerLevel.size(), 6u);
    for (const auto& [level, rows] : rowsPerLevel) {
        EXPECT_EQ(rows, 2) << level;
    }
    const auto& countries = tables_.GetCountryListConfig().GetAll();
    ASSERT_FALSE(countries.empty());
    EXPECT_EQ(countries[0]->GetCol3(), "Default");
}

TEST_F(ShippedSheetsTest, LanguageSheetsGiveTheTwelveCodesAndTheTimeWords) {
    const char* codes[] = {"en", "es", "fr", "de", "it", "nl", "ru", "ar", "ko", "ja", "zh_cn", "zh_tw"};
    // Matched to the codes by index, and both to the row order of the sheet: the tenth row must be
    // "ja" with type 4. Reordering the sheet breaks the test even if its content stays the same.
    const int types[] = {0, 1, 5, 6, 7, 8, 9, 10, 11, 4, 2, 3};
    const auto& logograms = tables_.GetLogogramTableHolder().GetAll();
    ASSERT_EQ(logograms.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(logograms[i]->GetCol4(), codes[i]);
        EXPECT_EQ(logograms[i]->GetCol3(), types[i]);
        EXPECT_FALSE(logograms[i]->GetCol5().empty());
    }
    for (const int id : {35, 36}) {
        const LanguageRow* row = tables_.GetLanguageConfig().GetById(id);
        ASSERT_NE(row, nullptr) << id;
        for (const std::string* text :
             {&row->English(), &row->Spanish(), &row->ChineseSimplified(), &row->ChineseTraditional(),
              &row->Japanese(), &row->French(), &row->German(), &row->Italian(), &row->Dutch(),
              &row->Russian(), &row->Arabic(), &row->Korean()}) {
            EXPECT_FALSE(text->empty()) << id;
        }
    }
    EXPECT_EQ(tables_.GetLanguageConfig().GetById(36)->English(), "sec");
    EXPECT_EQ(tables_.GetLanguageConfig().GetById(35)->Korean(), "분");
    EXPECT_EQ(tables_.GetLanguageConfig().GetById(99999), nullptr);
    ASSERT_NE(tables_.GetLanguageCnConfig().GetById(36), nullptr);  // same columns, read when asked
    EXPECT_EQ(tables_.GetLanguageCnConfig().GetById(36)->ChineseSimplified(), "秒");
}

TEST(ConfigTablesTest, EachAccessorIsMadeOnceAndLoadsOnlyItsOwnSheet) {
    std::map<std::string, int> loads;
    // The loader counts each request and answers that the sheet is missing, so the test needs no
    // files. It holds a reference to the local map and must be cleared before the map goes away.
    SheetSource::SetLoader([&loads](std::string_view name) -> std::optional<std::vector<uint8_t>> {
        ++loads[std::string(name)];
        return std::nullopt;
    });
    ConfigTables tables;
    LanguageConfig* first = &tables.GetLanguageConfig();
    EXPECT_EQ(first, &tables.GetLanguageConfig());
    EXPECT_EQ(&tables.GetBallsConfig(), &tables.GetBallsConfig());
    SheetSource::SetLoader({});
    // Two calls per accessor but one load each: the made object is kept even when its sheet is
    // missing. No other name in the map means that no other sheet was touched.
    EXPECT_EQ(loads, (std::map<std::string, int>{{"Language_languagetable", 1}, {"Balls_ballsTable", 1}}));
}

}  // namespace
}  // namespace game
