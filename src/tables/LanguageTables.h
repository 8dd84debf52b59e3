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

    int32_t GetId() const { return m_Id; }
    int32_t Id() const { return m_Id; }
    const std::string& SpareText() const { return m_SpareText; }
    const std::string& English() const { return m_English; }
    const std::string& Spanish() const { return m_Spanish; }
    const std::string& ChineseSimplified() const { return m_ChineseSimplified; }
    const std::string& ChineseTraditional() const { return m_ChineseTraditional; }
    const std::string& Japanese() const { return m_Japanese; }
    const std::string& French() const { return m_French; }
    const std::string& German() const { return m_German; }
    const std::string& Italian() const { return m_Italian; }
    const std::string& Dutch() const { return m_Dutch; }
    const std::string& Russian() const { return m_Russian; }
    const std::string& Arabic() const { return m_Arabic; }
    const std::string& Korean() const { return m_Korean; }

private:
    int32_t m_Id = 0;
    std::string m_SpareText;
    std::string m_English;
    std::string m_Spanish;
    std::string m_ChineseSimplified;
    std::string m_ChineseTraditional;
    std::string m_Japanese;
    std::string m_French;
    std::string m_German;
    std::string m_Italian;
    std::string m_Dutch;
    std::string m_Russian;
    std::string m_Arabic;
    std::string m_Korean;
};

class LanguageTable final : public DataTable<LanguageRow> {
public:
    LanguageTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LanguageConfig {
public:
    const LanguageRow* GetById(int id) const { return m_table.GetRow(id); }  // nullptr when absent

private:
    LanguageTable m_table;
};

// "LanguageCn_languagetable": the columns of LanguageRow.
class LanguageCnRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "LanguageCn_languagetable";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<LanguageCnRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return m_Id; }
    int32_t Id() const { return m_Id; }
    const std::string& SpareText() const { return m_SpareText; }
    const std::string& English() const { return m_English; }
    const std::string& Spanish() const { return m_Spanish; }
    const std::string& ChineseSimplified() const { return m_ChineseSimplified; }
    const std::string& ChineseTraditional() const { return m_ChineseTraditional; }
    const std::string& Japanese() const { return m_Japanese; }
    const std::string& French() const { return m_French; }
    const std::string& German() const { return m_German; }
    const std::string& Italian() const { return m_Italian; }
    const std::string& Dutch() const { return m_Dutch; }
    const std::string& Russian() const { return m_Russian; }
    const std::string& Arabic() const { return m_Arabic; }
    const std::string& Korean() const { return m_Korean; }

private:
    int32_t m_Id = 0;
    std::string m_SpareText;
    std::string m_English;
    std::string m_Spanish;
    std::string m_ChineseSimplified;
    std::string m_ChineseTraditional;
    std::string m_Japanese;
    std::string m_French;
    std::string m_German;
    std::string m_Italian;
    std::string m_Dutch;
    std::string m_Russian;
    std::string m_Arabic;
    std::string m_Korean;
};

class LanguageCnTable final : public DataTable<LanguageCnRow> {
public:
    LanguageCnTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LanguageCnConfig {
public:
    const LanguageCnRow* GetById(int id) const { return m_table.GetRow(id); }  // nullptr when absent

private:
    LanguageCnTable m_table;
};

// "Language_logogramtable": id, name, LanguageType value, language code, shown name, note.
class LogogramRow final : public DataTableRow {
public:
    static constexpr std::string_view kSheetName = "Language_logogramtable";

    std::string_view GetSheetName() const override { return kSheetName; }
    std::unique_ptr<DataTableRow> CreateRow() const override { return std::make_unique<LogogramRow>(); }
    bool ParseFields(SheetReader& reader) override;

    int32_t GetId() const { return m_col1; }
    int32_t GetCol1() const { return m_col1; }
    const std::string& GetCol2() const { return m_col2; }
    int32_t GetCol3() const { return m_col3; }
    const std::string& GetCol4() const { return m_col4; }
    const std::string& GetCol5() const { return m_col5; }
    const std::string& GetCol6() const { return m_col6; }

private:
    int32_t m_col1 = 0;
    std::string m_col2;
    int32_t m_col3 = 0;
    std::string m_col4;
    std::string m_col5;
    std::string m_col6;
};

class LogogramTable final : public DataTable<LogogramRow> {
public:
    LogogramTable();  // loads the sheet
};

// Made by ConfigTables on first request; owns its table, loaded when this is made.
class LogogramTableHolder {
public:
    const std::vector<const LogogramRow*>& GetAll() const { return m_table.GetRows(); }  // file order

private:
    LogogramTable m_table;
};

}  // namespace game
