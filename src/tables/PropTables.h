#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/DataTable.h"
#include "tables/DataTableRow.h"

namespace game {

// The prop sheets: props, unlock rules, products, gifts and token products.

// "Prop_unlock": one row a level: 3 state key, 4 unlock type, 5 key price, 6 videos, 7 token product, 8
// percent, 9 prerequisite, 10 prop id.
class UnlockRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Prop_unlock";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<UnlockRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return col1_; }
    int32_t GetCol1() const { return col1_; }
    const std::string& GetCol2() const { return col2_; }
    const std::string& GetCol3() const { return col3_; }
    int32_t GetCol4() const { return col4_; }
    int32_t GetCol5() const { return col5_; }
    int32_t GetCol6() const { return col6_; }
    int32_t GetCol7() const { return col7_; }
    int32_t GetCol8() const { return col8_; }
    int32_t GetCol9() const { return col9_; }
    int32_t GetCol10() const { return col10_; }

private:
    int32_t col1_ = 0;
    std::string col2_;
    std::string col3_;
    int32_t col4_ = 0;
    int32_t col5_ = 0;
    int32_t col6_ = 0;
    int32_t col7_ = 0;
    int32_t col8_ = 0;
    int32_t col9_ = 0;
    int32_t col10_ = 0;
};

class PropUnlockTable final : public DataTable<UnlockRow> {
public:
    PropUnlockTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class PropUnlockTableHolder {
public:
    const UnlockRow* GetById(int id) const { return table_.GetRow(id); }              // nullptr when absent
    const std::vector<const UnlockRow*>& GetAll() const { return table_.GetRows(); }  // file order

private:
    PropUnlockTable table_;
};

// "Prop_prop": id, name, count key, init-flag key, initial count.
class PropRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Prop_prop";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<PropRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return col1_; }
    int32_t GetCol1() const { return col1_; }
    const std::string& GetCol2() const { return col2_; }
    const std::string& GetCol3() const { return col3_; }
    const std::string& GetCol4() const { return col4_; }
    int32_t GetCol5() const { return col5_; }

private:
    int32_t col1_ = 0;
    std::string col2_;
    std::string col3_;
    std::string col4_;
    int32_t col5_ = 0;
};

class PropTable final : public DataTable<PropRow> {
public:
    PropTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class PropConfig {
public:
    const PropRow* GetById(int id) const { return table_.GetRow(id); }              // nullptr when absent
    const std::vector<const PropRow*>& GetAll() const { return table_.GetRows(); }  // file order

private:
    PropTable table_;
};

// "Prop_product": id, name, description, prop id, count, gift id (-1: none), store product id, icon, kind,
// price text, note.
class ProductRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Prop_product";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<ProductRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return col1_; }
    int32_t GetAmount() const { return col5_; }
    const std::string& GetProductId() const { return col7_; }
    const std::string& GetPriceText() const { return col10_; }
    int32_t GetCol1() const { return col1_; }
    const std::string& GetCol2() const { return col2_; }
    const std::string& GetCol3() const { return col3_; }
    int32_t GetCol4() const { return col4_; }
    int32_t GetCol5() const { return col5_; }
    int32_t GetCol6() const { return col6_; }
    const std::string& GetCol7() const { return col7_; }
    const std::string& GetCol8() const { return col8_; }
    int32_t GetCol9() const { return col9_; }
    const std::string& GetCol10() const { return col10_; }
    const std::string& GetCol11() const { return col11_; }

private:
    int32_t col1_ = 0;
    std::string col2_;
    std::string col3_;
    int32_t col4_ = 0;
    int32_t col5_ = 0;
    int32_t col6_ = 0;
    std::string col7_;
    std::string col8_;
    int32_t col9_ = 0;
    std::string col10_;
    std::string col11_;
};

class PropProductTable final : public DataTable<ProductRow> {
public:
    PropProductTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class PropProductTableHolder {
public:
    const ProductRow* GetById(int id) const { return table_.GetRow(id); }              // nullptr when absent
    const std::vector<const ProductRow*>& GetAll() const { return table_.GetRows(); }  // file order

private:
    PropProductTable table_;
};

// "Prop_cnproduct": the columns of ProductRow.
class CnProductRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Prop_cnproduct";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<CnProductRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return col1_; }
    int32_t GetAmount() const { return col5_; }
    const std::string& GetProductId() const { return col7_; }
    const std::string& GetPriceText() const { return col10_; }
    int32_t GetCol1() const { return col1_; }
    const std::string& GetCol2() const { return col2_; }
    const std::string& GetCol3() const { return col3_; }
    int32_t GetCol4() const { return col4_; }
    int32_t GetCol5() const { return col5_; }
    int32_t GetCol6() const { return col6_; }
    const std::string& GetCol7() const { return col7_; }
    const std::string& GetCol8() const { return col8_; }
    int32_t GetCol9() const { return col9_; }
    const std::string& GetCol10() const { return col10_; }
    const std::string& GetCol11() const { return col11_; }

private:
    int32_t col1_ = 0;
    std::string col2_;
    std::string col3_;
    int32_t col4_ = 0;
    int32_t col5_ = 0;
    int32_t col6_ = 0;
    std::string col7_;
    std::string col8_;
    int32_t col9_ = 0;
    std::string col10_;
    std::string col11_;
};

class CnProductTable final : public DataTable<CnProductRow> {
public:
    CnProductTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class CnProductConfig {
public:
    const CnProductRow* GetById(int id) const { return table_.GetRow(id); }  // nullptr when absent
    const std::vector<const CnProductRow*>& GetAll() const { return table_.GetRows(); }  // file order

private:
    CnProductTable table_;
};

// "Prop_gift": id, name, then five (icon, prop id, count) triples; prop id -1 marks an empty pair.
class GiftRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Prop_gift";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<GiftRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return col1_; }
    int32_t GetCol1() const { return col1_; }
    const std::string& GetCol2() const { return col2_; }
    const std::string& GetCol3() const { return col3_; }
    int32_t GetCol4() const { return col4_; }
    int32_t GetCol5() const { return col5_; }
    const std::string& GetCol6() const { return col6_; }
    int32_t GetCol7() const { return col7_; }
    int32_t GetCol8() const { return col8_; }
    const std::string& GetCol9() const { return col9_; }
    int32_t GetCol10() const { return col10_; }
    int32_t GetCol11() const { return col11_; }
    const std::string& GetCol12() const { return col12_; }
    int32_t GetCol13() const { return col13_; }
    int32_t GetCol14() const { return col14_; }
    const std::string& GetCol15() const { return col15_; }
    int32_t GetCol16() const { return col16_; }
    int32_t GetCol17() const { return col17_; }

private:
    int32_t col1_ = 0;
    std::string col2_;
    std::string col3_;
    int32_t col4_ = 0;
    int32_t col5_ = 0;
    std::string col6_;
    int32_t col7_ = 0;
    int32_t col8_ = 0;
    std::string col9_;
    int32_t col10_ = 0;
    int32_t col11_ = 0;
    std::string col12_;
    int32_t col13_ = 0;
    int32_t col14_ = 0;
    std::string col15_;
    int32_t col16_ = 0;
    int32_t col17_ = 0;
};

class GiftTable final : public DataTable<GiftRow> {
public:
    GiftTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class GiftConfig {
public:
    const GiftRow* GetById(int id) const { return table_.GetRow(id); }              // nullptr when absent
    const std::vector<const GiftRow*>& GetAll() const { return table_.GetRows(); }  // file order

private:
    GiftTable table_;
};

// "Prop_tokensproduct": id, name, price in diamonds.
class TokensProductRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Prop_tokensproduct";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<TokensProductRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return col1_; }
    int32_t GetAmount() const { return col3_; }
    int32_t GetCol1() const { return col1_; }
    const std::string& GetCol2() const { return col2_; }
    int32_t GetCol3() const { return col3_; }

private:
    int32_t col1_ = 0;
    std::string col2_;
    int32_t col3_ = 0;
};

class TokensProductTable final : public DataTable<TokensProductRow> {
public:
    TokensProductTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class TokensProductConfig {
public:
    const TokensProductRow* GetById(int id) const { return table_.GetRow(id); }  // nullptr when absent
    const std::vector<const TokensProductRow*>& GetAll() const { return table_.GetRows(); }  // file order

private:
    TokensProductTable table_;
};

}  // namespace game
