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

    int32_t GetId() const { return m_col1; }
    int32_t GetCol1() const { return m_col1; }
    const std::string& GetCol2() const { return m_col2; }
    const std::string& GetCol3() const { return m_col3; }

private:
    int32_t m_col1 = 0;
    std::string m_col2;
    std::string m_col3;
};

class CountryListTable final : public DataTable<CountryListRow> {
public:
    CountryListTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class CountryListConfig {
public:
    const CountryListRow* GetRow(int id) const { return m_table.GetRow(id); }  // nullptr when absent
    const std::vector<const CountryListRow*>& GetAll() const { return m_table.GetRows(); }  // file order

private:
    CountryListTable m_table;
};

}  // namespace game
