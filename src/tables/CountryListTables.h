#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/DataTable.h"
#include "tables/DataTableRow.h"

namespace game {

// The country sheet of the leaderboards.

// "CountryList_country": id, name, country code ("Default": no country).
class CountryListRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "CountryList_country";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<CountryListRow>(); }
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

class CountryListTable final : public DataTable<CountryListRow> {
public:
    CountryListTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class CountryListConfig {
public:
    const CountryListRow* GetRow(int id) const { return table_.GetRow(id); }  // nullptr when absent
    const std::vector<const CountryListRow*>& GetAll() const { return table_.GetRows(); }  // file order

private:
    CountryListTable table_;
};

}  // namespace game
