#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contentgen/ContentError.h"

namespace contentgen {

// A readable table under data/: UTF-8 text, one record a line. Lines whose first non-blank
// character is '#' are comments; blank lines are skipped. The first record names the columns.
// Fields are separated by commas, blanks around a field are dropped; a field in double quotes
// keeps its commas and blanks ("" stands for one quote). Every record has as many fields as
// the header. Every fault is a ContentError with the file, the line and the reason.
class DataFile {
public:
    class Row {
    public:
        int32_t line() const { return line_; }
        const std::string& Text(std::string_view column) const;
        int32_t Int(std::string_view column) const;  // signed 32-bit decimal
        float Float(std::string_view column) const;  // a finite decimal
        bool Bool(std::string_view column) const;    // 0/1 or false/true
        // Every field, in column order.
        const std::vector<std::string>& Fields() const { return fields_; }
        [[noreturn]] void Fail(const std::string& reason) const;

    private:
        friend class DataFile;
        const DataFile* file_ = nullptr;
        int32_t line_ = 0;
        std::vector<std::string> fields_;
    };

    // Throws ContentError when the file cannot be read or is malformed.
    static std::shared_ptr<const DataFile> Load(const std::filesystem::path& path);
    // `name` is what errors call the text.
    static std::shared_ptr<const DataFile> Parse(std::string_view text, std::string name);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& Columns() const { return columns_; }
    bool HasColumn(std::string_view column) const;
    const std::vector<Row>& Rows() const { return rows_; }
    [[noreturn]] void Fail(int32_t line, const std::string& reason) const;

private:
    size_t ColumnIndex(std::string_view column, int32_t line) const;

    std::string name_;
    std::vector<std::string> columns_;
    std::map<std::string, size_t, std::less<>> index_;
    std::vector<Row> rows_;
};

// Splits one record into fields by the rules above; false with `problem` set when a quote is
// left open or text follows a closing quote.
bool SplitRecord(std::string_view line, std::vector<std::string>& fields, std::string& problem);

}  // namespace contentgen
