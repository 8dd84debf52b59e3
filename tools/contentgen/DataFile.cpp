/*
 * Turns comma-separated text into rows of strings and converts single fields when they are asked
 * for. Load reads a file and passes it to Parse, which cuts it into lines, lets SplitRecord cut
 * each line into fields, takes the first record as the header and holds later ones to its width. A
 * badly written number thus shows up only when a step reads that column. Faults leave through Fail
 * as a ContentError, so the first one ends the work.
 */
#include "contentgen/DataFile.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

namespace contentgen {
namespace {

// Returns a view into the same text, so it is valid only as long as that text. A carriage return
// is dropped only at the end, which takes care of lines ending in CR LF.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

// Each pass reads one field and stops on its comma or at the end. The record a, "b,""c" ,d gives
// three fields: a, then b,"c and then d. An empty field after a last comma counts, so "a," gives
// two. On failure `fields` holds only what came before the bad field.
bool SplitRecord(std::string_view line, std::vector<std::string>& fields, std::string& problem) {
    fields.clear();
    size_t at = 0;
    while (true) {
        // Blanks before a field are not part of it.
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
            ++at;
        }
        std::string field;
        if (at < line.size() && line[at] == '"') {
            ++at;
            bool closed = false;
            while (at < line.size()) {
                if (line[at] == '"') {
                    // A doubled quote has to be looked for before a closing one, or the first of
                    // the pair would end the field.
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        field += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    closed = true;
                    break;
                }
                field += line[at++];
            }
            if (!closed) {
                problem = "a quoted field is not closed";
                return false;
            }
            // The line arrives untrimmed, so a carriage return may follow the last closing quote
            // and must not count as text.
            while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) {
                ++at;
            }
            if (at < line.size() && line[at] != ',') {
                problem = "text follows a closing quote";
                return false;
            }
        } else {
            // Quotes have a meaning only at the start of a field. Further in, as in a"b, they are
            // ordinary characters.
            const size_t end = line.find(',', at);
            field = std::string(Trim(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at)));
            at = end == std::string_view::npos ? line.size() : end;
        }
        fields.push_back(std::move(field));
        if (at >= line.size()) {
            return true;
        }
        ++at;  // the comma
    }
}

std::shared_ptr<const DataFile> DataFile::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ContentError(path.string(), 0, "cannot read the file");
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text, path.string());
}

std::shared_ptr<const DataFile> DataFile::Parse(std::string_view text, std::string name) {
    auto file = std::make_shared<DataFile>();
    file->name_ = std::move(name);
    int32_t lineNumber = 0;
    size_t at = 0;
    std::vector<std::string> fields;
    std::string problem;
    bool haveHeader = false;
    while (at <= text.size()) {
        // Lines are cut before quotes are looked at, so a quoted field cannot run over a line end.
        const size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        // Going one past the size ends the loop after a last line without a newline. For "a"
        // newline "b" (size 3) `at` goes 0, 2, 4. Text that ends in a newline gives one more blank
        // line, which is skipped.
        at = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Counted before comments and blank lines are skipped, so that errors give the line number
        // an editor shows.
        ++lineNumber;
        const std::string_view trimmed = Trim(line);
        // A record whose first field begins with '#' can still be written by quoting that field,
        // since the line then begins with a quote.
        if (trimmed.empty() || trimmed.front() == '#') {
            continue;
        }
        if (!SplitRecord(line, fields, problem)) {
            file->Fail(lineNumber, problem);
        }
        if (!haveHeader) {
            for (size_t i = 0; i < fields.size(); ++i) {
                if (fields[i].empty()) {
                    file->Fail(lineNumber, "column " + std::to_string(i + 1) + " has no name");
                }
                // emplace refuses a name that is already there, which is how a repeated column is
                // noticed.
                if (!file->index_.emplace(fields[i], i).second) {
                    file->Fail(lineNumber, "the column \"" + fields[i] + "\" is named twice");
                }
            }
            file->columns_ = fields;
            haveHeader = true;
            continue;
        }
        if (fields.size() != file->columns_.size()) {
            file->Fail(lineNumber, "expected " + std::to_string(file->columns_.size()) + " fields, found " +
                                       std::to_string(fields.size()));
        }
        Row row;
        row.line_ = lineNumber;
        row.fields_ = fields;
        file->rows_.push_back(std::move(row));
    }
    if (!haveHeader) {
        file->Fail(0, "the file has no header line");
    }
    for (Row& row : file->rows_) {
        // Rows, and copies of them, hold a plain pointer to the file. Keep the shared pointer from
        // Parse for as long as a row is in use.
        row.file_ = file.get();
    }
    return file;
}

bool DataFile::HasColumn(std::string_view column) const {
    return index_.find(column) != index_.end();
}

void DataFile::Fail(int32_t line, const std::string& reason) const {
    throw ContentError(name_, line, reason);
}

// `line` serves only the error message, so that a missing column is reported at the row that asked
// for it.
size_t DataFile::ColumnIndex(std::string_view column, int32_t line) const {
    const auto found = index_.find(column);
    if (found == index_.end()) {
        Fail(line, "there is no column \"" + std::string(column) + "\"");
    }
    return found->second;
}

const std::string& DataFile::Row::Text(std::string_view column) const {
    // No range check is needed: Parse refused rows whose field count differs from the header's.
    return fields_[file_->ColumnIndex(column, line_)];
}

int32_t DataFile::Row::Int(std::string_view column) const {
    const std::string& text = Text(column);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared too and "12x"
    // is refused. So are "+5" and 3000000000, which is too large for 32 bits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Fail(std::string(column) + ": \"" + text + "\" is not a 32-bit integer");
    }
    return value;
}

float DataFile::Row::Float(std::string_view column) const {
    const std::string& text = Text(column);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", hence the test for a finite value.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        Fail(std::string(column) + ": \"" + text + "\" is not a number");
    }
    return value;
}

bool DataFile::Row::Bool(std::string_view column) const {
    const std::string& text = Text(column);
    // The spelling must match exactly, so "True" is a fault and not true.
    if (text == "1" || text == "true") {
        return true;
    }
    if (text == "0" || text == "false") {
        return false;
    }
    Fail(std::string(column) + ": \"" + text + "\" is not 0/1 or false/true");
}

void DataFile::Row::Fail(const std::string& reason) const {
    file_->Fail(line_, reason);
}

}  // namespace contentgen
