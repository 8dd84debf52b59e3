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

    int32_t GetId() const { return col1_; }
    int32_t GetCol1() const { return col1_; }
    const std::string& GetCol2() const { return col2_; }
    int32_t GetCol3() const { return col3_; }
    int32_t GetCol4() const { return col4_; }
    int32_t GetCol5() const { return col5_; }
    int32_t GetCol6() const { return col6_; }
    int32_t GetCol7() const { return col7_; }
    int32_t GetCol8() const { return col8_; }
    int32_t GetCol9() const { return col9_; }

private:
    int32_t col1_ = 0;
    std::string col2_;
    int32_t col3_ = 0;
    int32_t col4_ = 0;
    int32_t col5_ = 0;
    int32_t col6_ = 0;
    int32_t col7_ = 0;
    int32_t col8_ = 0;
    int32_t col9_ = 0;
};

class ActivityRewardTable final : public DataTable<ActivityRewardRow> {
public:
    ActivityRewardTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class ActivityRewardConfig {
public:
    const std::vector<const ActivityRewardRow*>& GetAll() const { return table_.GetRows(); }  // file order

private:
    ActivityRewardTable table_;
};

}  // namespace game
