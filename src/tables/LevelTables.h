#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/DataTable.h"
#include "tables/DataTableRow.h"

namespace game {

// The level sheets: level table, attributes, experience, level lists, unlimited levels.

// "Levels_levelTable": one row a level: 4 list kind, 5 gem total, 6 crown count, 7 kind (2: crown level), 8
// one-level board.
class LevelTableRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Levels_levelTable";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<LevelTableRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return m_col1; }
    int32_t GetCol1() const { return m_col1; }
    int32_t GetCol2() const { return m_col2; }
    int32_t GetCol3() const { return m_col3; }
    int32_t GetCol4() const { return m_col4; }
    int32_t GetCol5() const { return m_col5; }
    int32_t GetCol6() const { return m_col6; }
    int32_t GetCol7() const { return m_col7; }
    int32_t GetCol8() const { return m_col8; }

private:
    int32_t m_col1 = 0;
    int32_t m_col2 = 0;
    int32_t m_col3 = 0;
    int32_t m_col4 = 0;
    int32_t m_col5 = 0;
    int32_t m_col6 = 0;
    int32_t m_col7 = 0;
    int32_t m_col8 = 0;
};

class LevelTable final : public DataTable<LevelTableRow> {
public:
    LevelTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LevelTableConfig {
public:
    const LevelTableRow* GetRow(int id) const { return m_table.GetRow(id); }  // nullptr when absent
    const std::vector<const LevelTableRow*>& GetAll() const { return m_table.GetRows(); }  // file order

private:
    LevelTable m_table;
};

// "Levels_LevelAttribute": id, level number, five colours (RRGGBBAA), font size, name text id, type, wall
// set, hidden language.
class LevelAttributeRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Levels_LevelAttribute";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<LevelAttributeRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return m_col1; }
    int32_t GetLevelNumber() const { return m_col2; }
    int32_t GetCol1() const { return m_col1; }
    int32_t GetCol2() const { return m_col2; }
    const std::string& GetCol3() const { return m_col3; }
    const std::string& GetCol4() const { return m_col4; }
    const std::string& GetCol5() const { return m_col5; }
    const std::string& GetCol6() const { return m_col6; }
    const std::string& GetCol7() const { return m_col7; }
    int32_t GetCol8() const { return m_col8; }
    int32_t GetCol9() const { return m_col9; }
    int32_t GetCol10() const { return m_col10; }
    int32_t GetCol11() const { return m_col11; }
    int32_t GetCol12() const { return m_col12; }

private:
    int32_t m_col1 = 0;
    int32_t m_col2 = 0;
    std::string m_col3;
    std::string m_col4;
    std::string m_col5;
    std::string m_col6;
    std::string m_col7;
    int32_t m_col8 = 0;
    int32_t m_col9 = 0;
    int32_t m_col10 = 0;
    int32_t m_col11 = 0;
    int32_t m_col12 = 0;
};

class LevelAttributeTable final : public DataTable<LevelAttributeRow> {
public:
    LevelAttributeTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LevelAttributeConfig {
public:
    const LevelAttributeRow* GetRow(int id) const { return m_table.GetRow(id); }  // nullptr when absent
    const std::vector<const LevelAttributeRow*>& GetAllRows() const {
        return m_table.GetRows();
    }  // file order

private:
    LevelAttributeTable m_table;
};

// "Levels_LevelExperience": level information: 3 level, 4 pass threshold, 5 fragments, 6 7 pictures, 8 9
// titles, 10 11 colours, 12 13 product.
class LevelExperienceRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Levels_LevelExperience";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override {
        return std::make_unique<LevelExperienceRow>();
    }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return m_col1; }
    int32_t GetCol1() const { return m_col1; }
    const std::string& GetCol2() const { return m_col2; }
    int32_t GetCol3() const { return m_col3; }
    float GetCol4() const { return m_col4; }
    int32_t GetCol5() const { return m_col5; }
    const std::string& GetCol6() const { return m_col6; }
    const std::string& GetCol7() const { return m_col7; }
    const std::string& GetCol8() const { return m_col8; }
    const std::string& GetCol9() const { return m_col9; }
    const std::string& GetCol10() const { return m_col10; }
    const std::string& GetCol11() const { return m_col11; }
    int32_t GetCol12() const { return m_col12; }
    int32_t GetCol13() const { return m_col13; }

private:
    int32_t m_col1 = 0;
    std::string m_col2;
    int32_t m_col3 = 0;
    float m_col4 = 0.0f;
    int32_t m_col5 = 0;
    std::string m_col6;
    std::string m_col7;
    std::string m_col8;
    std::string m_col9;
    std::string m_col10;
    std::string m_col11;
    int32_t m_col12 = 0;
    int32_t m_col13 = 0;
};

class LevelExperienceTable final : public DataTable<LevelExperienceRow> {
public:
    LevelExperienceTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LevelExperienceConfig {
public:
    const LevelExperienceRow* GetRow(int id) const { return m_table.GetRow(id); }  // nullptr when absent
    const std::vector<const LevelExperienceRow*>& GetAll() const { return m_table.GetRows(); }  // file order

private:
    LevelExperienceTable m_table;
};

// "Levels_LevelList": id, name, level numbers joined by '-'.
class LevelListRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Levels_LevelList";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<LevelListRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return m_col1; }
    int32_t GetCol1() const { return m_col1; }
    const std::string& GetCol2() const { return m_col2; }
    const std::string& GetCol3() const { return m_col3; }

private:
    int32_t m_col1 = 0;
    std::string m_col2;
    std::string m_col3;
};

class LevelListTable final : public DataTable<LevelListRow> {
public:
    LevelListTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LevelListConfig {
public:
    const LevelListRow* GetRow(int id) const { return m_table.GetRow(id); }  // nullptr when absent
    const std::vector<const LevelListRow*>& GetAll() const { return m_table.GetRows(); }  // file order

private:
    LevelListTable m_table;
};

// "Levels_LevelUnlimited": id, name, 3 price in diamonds, 4 level number.
class LevelUnlimitedRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Levels_LevelUnlimited";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<LevelUnlimitedRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return m_col1; }
    int32_t GetCol1() const { return m_col1; }
    const std::string& GetCol2() const { return m_col2; }
    int32_t GetCol3() const { return m_col3; }
    int32_t GetCol4() const { return m_col4; }

private:
    int32_t m_col1 = 0;
    std::string m_col2;
    int32_t m_col3 = 0;
    int32_t m_col4 = 0;
};

class LevelUnlimitedTable final : public DataTable<LevelUnlimitedRow> {
public:
    LevelUnlimitedTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LevelUnlimitedTableHolder {
public:
    const LevelUnlimitedRow* GetById(int id) const { return m_table.GetRow(id); }  // nullptr when absent
    const std::vector<const LevelUnlimitedRow*>& GetAll() const { return m_table.GetRows(); }  // file order

private:
    LevelUnlimitedTable m_table;
};

// A pair of integers that a user makes from an unlimited-level row: (row id, price in diamonds).
struct LevelUnlimitedEntry {
    int32_t first = 0;
    int32_t second = 0;

    int32_t GetValue() const { return second; }
};

}  // namespace game
