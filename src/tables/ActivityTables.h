#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/DataTable.h"
#include "tables/DataTableRow.h"

namespace game {

// The climbing-tower reward sheet.

// "Activity_reward": id, name, level, role fragments, level fragments, balls, shields, revives, bonus ball
// (1: set).
class ActivityRewardRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Activity_reward";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<ActivityRewardRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return m_col1; }
    int32_t GetCol1() const { return m_col1; }
    const std::string& GetCol2() const { return m_col2; }
    int32_t GetCol3() const { return m_col3; }
    int32_t GetCol4() const { return m_col4; }
    int32_t GetCol5() const { return m_col5; }
    int32_t GetCol6() const { return m_col6; }
    int32_t GetCol7() const { return m_col7; }
    int32_t GetCol8() const { return m_col8; }
    int32_t GetCol9() const { return m_col9; }

private:
    int32_t m_col1 = 0;
    std::string m_col2;
    int32_t m_col3 = 0;
    int32_t m_col4 = 0;
    int32_t m_col5 = 0;
    int32_t m_col6 = 0;
    int32_t m_col7 = 0;
    int32_t m_col8 = 0;
    int32_t m_col9 = 0;
};

class ActivityRewardTable final : public DataTable<ActivityRewardRow> {
public:
    ActivityRewardTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class ActivityRewardConfig {
public:
    const std::vector<const ActivityRewardRow*>& GetAll() const { return m_table.GetRows(); }  // file order

private:
    ActivityRewardTable m_table;
};

}  // namespace game
