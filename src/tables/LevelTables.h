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

    int32_t GetId() const { return col1_; }
    int32_t GetCol1() const { return col1_; }
    int32_t GetCol2() const { return col2_; }
    int32_t GetCol3() const { return col3_; }
    int32_t GetCol4() const { return col4_; }
    int32_t GetCol5() const { return col5_; }
    int32_t GetCol6() const { return col6_; }
    int32_t GetCol7() const { return col7_; }
    int32_t GetCol8() const { return col8_; }

private:
    int32_t col1_ = 0;
    int32_t col2_ = 0;
    int32_t col3_ = 0;
    int32_t col4_ = 0;
    int32_t col5_ = 0;
    int32_t col6_ = 0;
    int32_t col7_ = 0;
    int32_t col8_ = 0;
};

class LevelTable final : public DataTable<LevelTableRow> {
public:
    LevelTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LevelTableConfig {
public:
    const LevelTableRow* GetRow(int id) const { return table_.GetRow(id); }  // nullptr when absent
    const std::vector<const LevelTableRow*>& GetAll() const { return table_.GetRows(); }  // file order

private:
    LevelTable table_;
};

// "Levels_LevelAttribute": id, level number, five colours (RRGGBBAA), font size, name text id, type, wall
// set, hidden language.
class LevelAttributeRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Levels_LevelAttribute";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<LevelAttributeRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return col1_; }
    int32_t GetLevelNumber() const { return col2_; }
    int32_t GetCol1() const { return col1_; }
    int32_t GetCol2() const { return col2_; }
    const std::string& GetCol3() const { return col3_; }
    const std::string& GetCol4() const { return col4_; }
    const std::string& GetCol5() const { return col5_; }
    const std::string& GetCol6() const { return col6_; }
    const std::string& GetCol7() const { return col7_; }
    int32_t GetCol8() const { return col8_; }
    int32_t GetCol9() const { return col9_; }
    int32_t GetCol10() const { return col10_; }
    int32_t GetCol11() const { return col11_; }
    int32_t GetCol12() const { return col12_; }

private:
    int32_t col1_ = 0;
    int32_t col2_ = 0;
    std::string col3_;
    std::string col4_;
    std::string col5_;
    std::string col6_;
    std::string col7_;
    int32_t col8_ = 0;
    int32_t col9_ = 0;
    int32_t col10_ = 0;
    int32_t col11_ = 0;
    int32_t col12_ = 0;
};

class LevelAttributeTable final : public DataTable<LevelAttributeRow> {
public:
    LevelAttributeTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LevelAttributeConfig {
public:
    const LevelAttributeRow* GetRow(int id) const { return table_.GetRow(id); }  // nullptr when absent
    const std::vector<const LevelAttributeRow*>& GetAllRows() const {
        return table_.GetRows();
    }  // file order

private:
    LevelAttributeTable table_;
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

    int32_t GetId() const { return col1_; }
    int32_t GetCol1() const { return col1_; }
    const std::string& GetCol2() const { return col2_; }
    int32_t GetCol3() const { return col3_; }
    float GetCol4() const { return col4_; }
    int32_t GetCol5() const { return col5_; }
    const std::string& GetCol6() const { return col6_; }
    const std::string& GetCol7() const { return col7_; }
    const std::string& GetCol8() const { return col8_; }
    const std::string& GetCol9() const { return col9_; }
    const std::string& GetCol10() const { return col10_; }
    const std::string& GetCol11() const { return col11_; }
    int32_t GetCol12() const { return col12_; }
    int32_t GetCol13() const { return col13_; }

private:
    int32_t col1_ = 0;
    std::string col2_;
    int32_t col3_ = 0;
    float col4_ = 0.0f;
    int32_t col5_ = 0;
    std::string col6_;
    std::string col7_;
    std::string col8_;
    std::string col9_;
    std::string col10_;
    std::string col11_;
    int32_t col12_ = 0;
    int32_t col13_ = 0;
};

class LevelExperienceTable final : public DataTable<LevelExperienceRow> {
public:
    LevelExperienceTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LevelExperienceConfig {
public:
    const LevelExperienceRow* GetRow(int id) const { return table_.GetRow(id); }  // nullptr when absent
    const std::vector<const LevelExperienceRow*>& GetAll() const { return table_.GetRows(); }  // file order

private:
    LevelExperienceTable table_;
};

// "Levels_LevelList": id, name, level numbers joined by '-'.
class LevelListRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Levels_LevelList";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<LevelListRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return col1_; }
    int32_t GetCol1() const { return col1_; }
    const std::string& GetCol2() const { return col2_; }
    const std::string& GetCol3() const { return col3_; }

private:
    int32_t col1_ = 0;
    std::string col2_;
    std::string col3_;
};

class LevelListTable final : public DataTable<LevelListRow> {
public:
    LevelListTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LevelListConfig {
public:
    const LevelListRow* GetRow(int id) const { return table_.GetRow(id); }  // nullptr when absent
    const std::vector<const LevelListRow*>& GetAll() const { return table_.GetRows(); }  // file order

private:
    LevelListTable table_;
};

// "Levels_LevelUnlimited": id, name, 3 price in diamonds, 4 level number.
class LevelUnlimitedRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Levels_LevelUnlimited";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<LevelUnlimitedRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return col1_; }
    int32_t GetCol1() const { return col1_; }
    const std::string& GetCol2() const { return col2_; }
    int32_t GetCol3() const { return col3_; }
    int32_t GetCol4() const { return col4_; }

private:
    int32_t col1_ = 0;
    std::string col2_;
    int32_t col3_ = 0;
    int32_t col4_ = 0;
};

class LevelUnlimitedTable final : public DataTable<LevelUnlimitedRow> {
public:
    LevelUnlimitedTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LevelUnlimitedTableHolder {
public:
    const LevelUnlimitedRow* GetById(int id) const { return table_.GetRow(id); }  // nullptr when absent
    const std::vector<const LevelUnlimitedRow*>& GetAll() const { return table_.GetRows(); }  // file order

private:
    LevelUnlimitedTable table_;
};

// A pair of integers that a user makes from an unlimited-level row: (row id, price in diamonds).
struct LevelUnlimitedEntry {
    int32_t first = 0;
    int32_t second = 0;

    int32_t GetValue() const { return second; }
};

}  // namespace game
