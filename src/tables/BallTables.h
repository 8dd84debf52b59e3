#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/DataTable.h"
#include "tables/DataTableRow.h"

namespace game {

// The ball sheets: ball types and their messages.

// "Balls_ballsTable": one row a ball type (id = BallType value).
class BallRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Balls_ballsTable";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<BallRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return m_col1; }
    const std::string& GetModelPath() const { return m_col3; }
    float GetRotationSpeed() const { return m_col4; }
    float GetPassivePropValue() const { return m_col5; }
    const std::string& GetProbabilityText() const { return m_col6; }
    const std::string& GetStateKey() const { return m_col7; }
    const std::string& GetLevelList() const { return m_col8; }
    int32_t GetTrialLimit() const { return m_col9; }
    int32_t GetKind() const { return m_col10; }
    int32_t GetPropId() const { return m_col11; }
    int32_t GetCol1() const { return m_col1; }
    const std::string& GetCol2() const { return m_col2; }
    const std::string& GetCol3() const { return m_col3; }
    float GetCol4() const { return m_col4; }
    float GetCol5() const { return m_col5; }
    const std::string& GetCol6() const { return m_col6; }
    const std::string& GetCol7() const { return m_col7; }
    const std::string& GetCol8() const { return m_col8; }
    int32_t GetCol9() const { return m_col9; }
    int32_t GetCol10() const { return m_col10; }
    int32_t GetCol11() const { return m_col11; }

private:
    int32_t m_col1 = 0;
    std::string m_col2;
    std::string m_col3;
    float m_col4 = 0.0f;
    float m_col5 = 0.0f;
    std::string m_col6;
    std::string m_col7;
    std::string m_col8;
    int32_t m_col9 = 0;
    int32_t m_col10 = 0;
    int32_t m_col11 = 0;
};

class BallsTable final : public DataTable<BallRow> {
public:
    BallsTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class BallsConfig {
public:
    const BallRow* GetRow(int id) const { return m_table.GetRow(id); }               // nullptr when absent
    const std::vector<const BallRow*>& GetAll() const { return m_table.GetRows(); }  // file order

private:
    BallsTable m_table;
};

// "Balls_ballMessage": 3 ball type, 4 name text id, 5 description text id, 6 icon sprite, 7 display order, 8
// fragments to unlock.
class BallMessageRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Balls_ballMessage";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<BallMessageRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return m_col1; }
    int32_t GetCol1() const { return m_col1; }
    const std::string& GetCol2() const { return m_col2; }
    int32_t GetCol3() const { return m_col3; }
    int32_t GetCol4() const { return m_col4; }
    int32_t GetCol5() const { return m_col5; }
    const std::string& GetCol6() const { return m_col6; }
    int32_t GetCol7() const { return m_col7; }
    int32_t GetCol8() const { return m_col8; }

private:
    int32_t m_col1 = 0;
    std::string m_col2;
    int32_t m_col3 = 0;
    int32_t m_col4 = 0;
    int32_t m_col5 = 0;
    std::string m_col6;
    int32_t m_col7 = 0;
    int32_t m_col8 = 0;
};

class BallMessageTable final : public DataTable<BallMessageRow> {
public:
    BallMessageTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class BallMessageConfig {
public:
    const BallMessageRow* GetRow(int id) const { return m_table.GetRow(id); }  // nullptr when absent
    const std::vector<const BallMessageRow*>& GetAll() const { return m_table.GetRows(); }  // file order

private:
    BallMessageTable m_table;
};

}  // namespace game
