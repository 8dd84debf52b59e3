#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/DataTable.h"
#include "tables/DataTableRow.h"

namespace game {

// The language sheets: texts by id in the twelve languages, and the language codes.

// "Language_languagetable": text id, a spare text, then the text in each language in LanguageType order.
class LanguageRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Language_languagetable";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<LanguageRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return id_; }
    int32_t Id() const { return id_; }
    const std::string& SpareText() const { return spareText_; }
    const std::string& English() const { return english_; }
    const std::string& Spanish() const { return spanish_; }
    const std::string& ChineseSimplified() const { return chineseSimplified_; }
    const std::string& ChineseTraditional() const { return chineseTraditional_; }
    const std::string& Japanese() const { return japanese_; }
    const std::string& French() const { return french_; }
    const std::string& German() const { return german_; }
    const std::string& Italian() const { return italian_; }
    const std::string& Dutch() const { return dutch_; }
    const std::string& Russian() const { return russian_; }
    const std::string& Arabic() const { return arabic_; }
    const std::string& Korean() const { return korean_; }

private:
    int32_t id_ = 0;
    std::string spareText_;
    std::string english_;
    std::string spanish_;
    std::string chineseSimplified_;
    std::string chineseTraditional_;
    std::string japanese_;
    std::string french_;
    std::string german_;
    std::string italian_;
    std::string dutch_;
    std::string russian_;
    std::string arabic_;
    std::string korean_;
};

class LanguageTable final : public DataTable<LanguageRow> {
public:
    LanguageTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LanguageConfig {
public:
    const LanguageRow* GetById(int id) const { return table_.GetRow(id); }  // nullptr when absent

private:
    LanguageTable table_;
};

// "LanguageCn_languagetable": the columns of LanguageRow.
class LanguageCnRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "LanguageCn_languagetable";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<LanguageCnRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return id_; }
    int32_t Id() const { return id_; }
    const std::string& SpareText() const { return spareText_; }
    const std::string& English() const { return english_; }
    const std::string& Spanish() const { return spanish_; }
    const std::string& ChineseSimplified() const { return chineseSimplified_; }
    const std::string& ChineseTraditional() const { return chineseTraditional_; }
    const std::string& Japanese() const { return japanese_; }
    const std::string& French() const { return french_; }
    const std::string& German() const { return german_; }
    const std::string& Italian() const { return italian_; }
    const std::string& Dutch() const { return dutch_; }
    const std::string& Russian() const { return russian_; }
    const std::string& Arabic() const { return arabic_; }
    const std::string& Korean() const { return korean_; }

private:
    int32_t id_ = 0;
    std::string spareText_;
    std::string english_;
    std::string spanish_;
    std::string chineseSimplified_;
    std::string chineseTraditional_;
    std::string japanese_;
    std::string french_;
    std::string german_;
    std::string italian_;
    std::string dutch_;
    std::string russian_;
    std::string arabic_;
    std::string korean_;
};

class LanguageCnTable final : public DataTable<LanguageCnRow> {
public:
    LanguageCnTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LanguageCnConfig {
public:
    const LanguageCnRow* GetById(int id) const { return table_.GetRow(id); }  // nullptr when absent

private:
    LanguageCnTable table_;
};

// "Language_logogramtable": id, name, LanguageType value, language code, shown name, note.
class LogogramRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Language_logogramtable";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<LogogramRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return col1_; }
    int32_t GetCol1() const { return col1_; }
    const std::string& GetCol2() const { return col2_; }
    int32_t GetCol3() const { return col3_; }
    const std::string& GetCol4() const { return col4_; }
    const std::string& GetCol5() const { return col5_; }
    const std::string& GetCol6() const { return col6_; }

private:
    int32_t col1_ = 0;
    std::string col2_;
    int32_t col3_ = 0;
    std::string col4_;
    std::string col5_;
    std::string col6_;
};

class LogogramTable final : public DataTable<LogogramRow> {
public:
    LogogramTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LogogramTableHolder {
public:
    const std::vector<const LogogramRow*>& GetAll() const { return table_.GetRows(); }  // file order

private:
    LogogramTable table_;
};

}  // namespace game
