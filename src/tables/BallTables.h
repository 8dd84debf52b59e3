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

    int32_t GetId() const { return col1_; }
    const std::string& GetModelPath() const { return col3_; }
    float GetRotationSpeed() const { return col4_; }
    float GetPassivePropValue() const { return col5_; }
    const std::string& GetProbabilityText() const { return col6_; }
    const std::string& GetStateKey() const { return col7_; }
    const std::string& GetLevelList() const { return col8_; }
    int32_t GetTrialLimit() const { return col9_; }
    int32_t GetKind() const { return col10_; }
    int32_t GetPropId() const { return col11_; }
    int32_t GetCol1() const { return col1_; }
    const std::string& GetCol2() const { return col2_; }
    const std::string& GetCol3() const { return col3_; }
    float GetCol4() const { return col4_; }
    float GetCol5() const { return col5_; }
    const std::string& GetCol6() const { return col6_; }
    const std::string& GetCol7() const { return col7_; }
    const std::string& GetCol8() const { return col8_; }
    int32_t GetCol9() const { return col9_; }
    int32_t GetCol10() const { return col10_; }
    int32_t GetCol11() const { return col11_; }

private:
    int32_t col1_ = 0;
    std::string col2_;
    std::string col3_;
    float col4_ = 0.0f;
    float col5_ = 0.0f;
    std::string col6_;
    std::string col7_;
    std::string col8_;
    int32_t col9_ = 0;
    int32_t col10_ = 0;
    int32_t col11_ = 0;
};

class BallsTable final : public DataTable<BallRow> {
public:
    BallsTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class BallsConfig {
public:
    const BallRow* GetRow(int id) const { return table_.GetRow(id); }               // nullptr when absent
    const std::vector<const BallRow*>& GetAll() const { return table_.GetRows(); }  // file order

private:
    BallsTable table_;
};

// "Balls_ballMessage": 3 ball type, 4 name text id, 5 description text id, 6 icon sprite, 7 display order, 8
// fragments to unlock.
class BallMessageRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Balls_ballMessage";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<BallMessageRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return col1_; }
    int32_t GetCol1() const { return col1_; }
    const std::string& GetCol2() const { return col2_; }
    int32_t GetCol3() const { return col3_; }
    int32_t GetCol4() const { return col4_; }
    int32_t GetCol5() const { return col5_; }
    const std::string& GetCol6() const { return col6_; }
    int32_t GetCol7() const { return col7_; }
    int32_t GetCol8() const { return col8_; }

private:
    int32_t col1_ = 0;
    std::string col2_;
    int32_t col3_ = 0;
    int32_t col4_ = 0;
    int32_t col5_ = 0;
    std::string col6_;
    int32_t col7_ = 0;
    int32_t col8_ = 0;
};

class BallMessageTable final : public DataTable<BallMessageRow> {
public:
    BallMessageTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class BallMessageConfig {
public:
    const BallMessageRow* GetRow(int id) const { return table_.GetRow(id); }  // nullptr when absent
    const std::vector<const BallMessageRow*>& GetAll() const { return table_.GetRows(); }  // file order

private:
    BallMessageTable table_;
};

}  // namespace game
