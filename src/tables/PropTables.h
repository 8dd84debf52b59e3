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

    int32_t GetId() const { return m_col1; }
    int32_t GetCol1() const { return m_col1; }
    const std::string& GetCol2() const { return m_col2; }
    const std::string& GetCol3() const { return m_col3; }
    int32_t GetCol4() const { return m_col4; }
    int32_t GetCol5() const { return m_col5; }
    int32_t GetCol6() const { return m_col6; }
    int32_t GetCol7() const { return m_col7; }
    int32_t GetCol8() const { return m_col8; }
    int32_t GetCol9() const { return m_col9; }
    int32_t GetCol10() const { return m_col10; }

private:
    int32_t m_col1 = 0;
    std::string m_col2;
    std::string m_col3;
    int32_t m_col4 = 0;
    int32_t m_col5 = 0;
    int32_t m_col6 = 0;
    int32_t m_col7 = 0;
    int32_t m_col8 = 0;
    int32_t m_col9 = 0;
    int32_t m_col10 = 0;
};

class PropUnlockTable final : public DataTable<UnlockRow> {
public:
    PropUnlockTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class PropUnlockTableHolder {
public:
    const UnlockRow* GetById(int id) const { return m_table.GetRow(id); }              // nullptr when absent
    const std::vector<const UnlockRow*>& GetAll() const { return m_table.GetRows(); }  // file order

private:
    PropUnlockTable m_table;
};

// "Prop_prop": id, name, count key, init-flag key, initial count.
class PropRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Prop_prop";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<PropRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return m_col1; }
    int32_t GetCol1() const { return m_col1; }
    const std::string& GetCol2() const { return m_col2; }
    const std::string& GetCol3() const { return m_col3; }
    const std::string& GetCol4() const { return m_col4; }
    int32_t GetCol5() const { return m_col5; }

private:
    int32_t m_col1 = 0;
    std::string m_col2;
    std::string m_col3;
    std::string m_col4;
    int32_t m_col5 = 0;
};

class PropTable final : public DataTable<PropRow> {
public:
    PropTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class PropConfig {
public:
    const PropRow* GetById(int id) const { return m_table.GetRow(id); }              // nullptr when absent
    const std::vector<const PropRow*>& GetAll() const { return m_table.GetRows(); }  // file order

private:
    PropTable m_table;
};

// "Prop_product": id, name, description, prop id, count, gift id (-1: none), store product id, icon, kind,
// price text, note.
class ProductRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Prop_product";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<ProductRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return m_col1; }
    int32_t GetAmount() const { return m_col5; }
    const std::string& GetProductId() const { return m_col7; }
    const std::string& GetPriceText() const { return m_col10; }
    int32_t GetCol1() const { return m_col1; }
    const std::string& GetCol2() const { return m_col2; }
    const std::string& GetCol3() const { return m_col3; }
    int32_t GetCol4() const { return m_col4; }
    int32_t GetCol5() const { return m_col5; }
    int32_t GetCol6() const { return m_col6; }
    const std::string& GetCol7() const { return m_col7; }
    const std::string& GetCol8() const { return m_col8; }
    int32_t GetCol9() const { return m_col9; }
    const std::string& GetCol10() const { return m_col10; }
    const std::string& GetCol11() const { return m_col11; }

private:
    int32_t m_col1 = 0;
    std::string m_col2;
    std::string m_col3;
    int32_t m_col4 = 0;
    int32_t m_col5 = 0;
    int32_t m_col6 = 0;
    std::string m_col7;
    std::string m_col8;
    int32_t m_col9 = 0;
    std::string m_col10;
    std::string m_col11;
};

class PropProductTable final : public DataTable<ProductRow> {
public:
    PropProductTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class PropProductTableHolder {
public:
    const ProductRow* GetById(int id) const { return m_table.GetRow(id); }              // nullptr when absent
    const std::vector<const ProductRow*>& GetAll() const { return m_table.GetRows(); }  // file order

private:
    PropProductTable m_table;
};

// "Prop_cnproduct": the columns of ProductRow.
class CnProductRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Prop_cnproduct";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<CnProductRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return m_col1; }
    int32_t GetAmount() const { return m_col5; }
    const std::string& GetProductId() const { return m_col7; }
    const std::string& GetPriceText() const { return m_col10; }
    int32_t GetCol1() const { return m_col1; }
    const std::string& GetCol2() const { return m_col2; }
    const std::string& GetCol3() const { return m_col3; }
    int32_t GetCol4() const { return m_col4; }
    int32_t GetCol5() const { return m_col5; }
    int32_t GetCol6() const { return m_col6; }
    const std::string& GetCol7() const { return m_col7; }
    const std::string& GetCol8() const { return m_col8; }
    int32_t GetCol9() const { return m_col9; }
    const std::string& GetCol10() const { return m_col10; }
    const std::string& GetCol11() const { return m_col11; }

private:
    int32_t m_col1 = 0;
    std::string m_col2;
    std::string m_col3;
    int32_t m_col4 = 0;
    int32_t m_col5 = 0;
    int32_t m_col6 = 0;
    std::string m_col7;
    std::string m_col8;
    int32_t m_col9 = 0;
    std::string m_col10;
    std::string m_col11;
};

class CnProductTable final : public DataTable<CnProductRow> {
public:
    CnProductTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class CnProductConfig {
public:
    const CnProductRow* GetById(int id) const { return m_table.GetRow(id); }  // nullptr when absent
    const std::vector<const CnProductRow*>& GetAll() const { return m_table.GetRows(); }  // file order

private:
    CnProductTable m_table;
};

// "Prop_gift": id, name, then five (icon, prop id, count) triples; prop id -1 marks an empty pair.
class GiftRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Prop_gift";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<GiftRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return m_col1; }
    int32_t GetCol1() const { return m_col1; }
    const std::string& GetCol2() const { return m_col2; }
    const std::string& GetCol3() const { return m_col3; }
    int32_t GetCol4() const { return m_col4; }
    int32_t GetCol5() const { return m_col5; }
    const std::string& GetCol6() const { return m_col6; }
    int32_t GetCol7() const { return m_col7; }
    int32_t GetCol8() const { return m_col8; }
    const std::string& GetCol9() const { return m_col9; }
    int32_t GetCol10() const { return m_col10; }
    int32_t GetCol11() const { return m_col11; }
    const std::string& GetCol12() const { return m_col12; }
    int32_t GetCol13() const { return m_col13; }
    int32_t GetCol14() const { return m_col14; }
    const std::string& GetCol15() const { return m_col15; }
    int32_t GetCol16() const { return m_col16; }
    int32_t GetCol17() const { return m_col17; }

private:
    int32_t m_col1 = 0;
    std::string m_col2;
    std::string m_col3;
    int32_t m_col4 = 0;
    int32_t m_col5 = 0;
    std::string m_col6;
    int32_t m_col7 = 0;
    int32_t m_col8 = 0;
    std::string m_col9;
    int32_t m_col10 = 0;
    int32_t m_col11 = 0;
    std::string m_col12;
    int32_t m_col13 = 0;
    int32_t m_col14 = 0;
    std::string m_col15;
    int32_t m_col16 = 0;
    int32_t m_col17 = 0;
};

class GiftTable final : public DataTable<GiftRow> {
public:
    GiftTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class GiftConfig {
public:
    const GiftRow* GetById(int id) const { return m_table.GetRow(id); }              // nullptr when absent
    const std::vector<const GiftRow*>& GetAll() const { return m_table.GetRows(); }  // file order

private:
    GiftTable m_table;
};

// "Prop_tokensproduct": id, name, price in diamonds.
class TokensProductRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Prop_tokensproduct";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<TokensProductRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return m_col1; }
    int32_t GetAmount() const { return m_col3; }
    int32_t GetCol1() const { return m_col1; }
    const std::string& GetCol2() const { return m_col2; }
    int32_t GetCol3() const { return m_col3; }

private:
    int32_t m_col1 = 0;
    std::string m_col2;
    int32_t m_col3 = 0;
};

class TokensProductTable final : public DataTable<TokensProductRow> {
public:
    TokensProductTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class TokensProductConfig {
public:
    const TokensProductRow* GetById(int id) const { return m_table.GetRow(id); }  // nullptr when absent
    const std::vector<const TokensProductRow*>& GetAll() const { return m_table.GetRows(); }  // file order

private:
    TokensProductTable m_table;
};

}  // namespace game
