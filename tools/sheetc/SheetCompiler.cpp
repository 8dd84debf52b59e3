/*
 * Turns the text of a sheet into one byte block: a big-endian 32-bit row count, then each row
 * behind its 16-bit length. Compile walks the lines; the first one that is neither blank nor a
 * comment goes through ParseHeader and fixes the columns, and PutCell encodes the cells of later
 * lines by those columns' types. Column names and types serve checking and messages only and never
 * reach the output. Any bad input ends in Errors::Fail, which throws, so a caller gets a whole
 * sheet or none.
 */
#include "sheetc/SheetCompiler.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "tables/SheetReader.h"

namespace game {

namespace {

enum class ColumnType { Int, Float, Text };

struct Column {
    std::string name;
    ColumnType type = ColumnType::Int;
};

struct Cell {
    std::string_view text;
    size_t column = 1;  // 1-based character column in the line
};

// Holds only a view of the file name, so the name must outlive this object. Fail never returns,
// and callers rely on that: the code after a failed check uses the value without testing it again.
class Errors {
public:
    explicit Errors(std::string_view file) : file_(file) {}
    [[noreturn]] void Fail(size_t line, size_t column, const std::string& message) const {
        throw SheetCompileError(std::string(file_) + ":" + std::to_string(line) + ":" +
                                std::to_string(column) + ": error: " + message);
    }

private:
    std::string_view file_;
};

// Always gives at least one cell, and keeps empty ones: "a\t\tb" gives "a", "" and "b" at columns
// 1, 3 and 4, and a trailing tab adds an empty last cell. The cells view the line's text and own
// nothing.
std::vector<Cell> SplitCells(std::string_view line) {
    std::vector<Cell> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        const size_t end = tab == std::string_view::npos ? line.size() : tab;
        cells.push_back({line.substr(start, end - start), start + 1});
        if (tab == std::string_view::npos) {
            return cells;
        }
        start = tab + 1;
    }
}

void PutUInt16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value & 0xFF));
}

void PutUInt32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
    }
}

std::vector<Column> ParseHeader(const std::vector<Cell>& cells, size_t lineNumber, const Errors& errors) {
    std::vector<Column> columns;
    for (const Cell& cell : cells) {
        // The last colon splits the cell, so a name may hold colons itself: "a:b:int" is an int
        // column named "a:b".
        const size_t colon = cell.text.rfind(':');
        if (colon == std::string_view::npos || colon == 0) {
            errors.Fail(lineNumber, cell.column,
                        "header cell \"" + std::string(cell.text) + "\" is not name:type");
        }
        const std::string_view type = cell.text.substr(colon + 1);
        Column column{std::string(cell.text.substr(0, colon)), ColumnType::Int};
        if (type == "int") {
            column.type = ColumnType::Int;
        } else if (type == "float") {
            column.type = ColumnType::Float;
        } else if (type == "text") {
            column.type = ColumnType::Text;
        } else {
            // Points at the type, not the cell: for "id:foo" at column 1 the colon has index 2,
            // which gives column 4.
            errors.Fail(lineNumber, cell.column + colon + 1,
                        "unknown column type \"" + std::string(type) + "\" (int, float or text)");
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

std::string Describe(const Column& column, size_t index) {
    return "column " + std::to_string(index + 1) + " (" + column.name + ")";
}

void PutCell(std::vector<uint8_t>& row, const Column& column, size_t index, const Cell& cell,
             size_t lineNumber, const Errors& errors) {
    const std::string_view text = cell.text;
    switch (column.type) {
        case ColumnType::Int: {
            int32_t value = 0;
            // from_chars takes no leading blank or plus sign and reports values out of range;
            // comparing end with the cell's end also turns down trailing text, as in "12x".
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
                errors.Fail(
                    lineNumber, cell.column,
                    Describe(column, index) + ": \"" + std::string(text) + "\" is not a 32-bit integer");
            }
            PutUInt32(row, static_cast<uint32_t>(value));
            return;
        }
        case ColumnType::Float: {
            float value = 0.0f;
            // from_chars also reads "inf" and "nan", which is why the value must pass isfinite
            // too.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
                !std::isfinite(value)) {
                errors.Fail(
                    lineNumber, cell.column,
                    Describe(column, index) + ": \"" + std::string(text) + "\" is not a finite float");
            }
            // The float's bits are copied unchanged and go out high byte first, so 1.0 becomes 3F
            // 80 00 00.
            uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            PutUInt32(row, bits);
            return;
        }
        case ColumnType::Text: {
            std::string decoded;
            for (size_t i = 0; i < text.size(); ++i) {
                if (text[i] != '\\') {
                    decoded.push_back(text[i]);
                    continue;
                }
                // A backslash that ends the cell gets '\0' here, matches no escape and fails at
                // the backslash's own column.
                const char next = i + 1 < text.size() ? text[i + 1] : '\0';
                if (next == 't') {
                    decoded.push_back('\t');
                } else if (next == 'n') {
                    decoded.push_back('\n');
                } else if (next == '\\') {
                    decoded.push_back('\\');
                } else {
                    errors.Fail(lineNumber, cell.column + i, Describe(column, index) + ": unknown escape");
                }
                // Steps over the escape's second character, so the second backslash of an escaped
                // one doesn't start another escape.
                ++i;
            }
            const auto* bytes = reinterpret_cast<const uint8_t*>(decoded.data());
            if (!SheetReader::IsValidUtf8({bytes, decoded.size()})) {
                errors.Fail(lineNumber, cell.column, Describe(column, index) + ": text is not UTF-8");
            }
            if (decoded.size() > 0xFFFFu - 2u) {
                errors.Fail(lineNumber, cell.column,
                            Describe(column, index) + ": text longer than 65533 bytes");
            }
            // The length counts its own two bytes: "ab" is stored as 00 04 61 62, and the empty
            // text as 00 02. That is why the limit above is 65533 and not 65535.
            PutUInt16(row, static_cast<uint16_t>(decoded.size() + 2));
            row.insert(row.end(), bytes, bytes + decoded.size());
            return;
        }
    }
}

}  // namespace

std::vector<uint8_t> SheetCompiler::Compile(std::string_view source, std::string_view fileName) {
    const Errors errors(fileName);
    std::vector<Column> columns;
    bool haveHeader = false;
    std::vector<uint8_t> body;
    uint32_t rowCount = 0;
    size_t lineNumber = 0;
    size_t start = 0;
    while (start < source.size()) {
        size_t end = source.find('\n', start);
        if (end == std::string_view::npos) {
            end = source.size();
        }
        std::string_view line = source.substr(start, end - start);
        // After a last line without '\n' this passes the source's size, which ends the loop; a
        // final '\n' adds no extra line.
        start = end + 1;
        ++lineNumber;
        // Must come before the blank test and the split, or a "\r\n" blank line would count as
        // content and the last cell would keep the '\r'.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::vector<Cell> cells = SplitCells(line);
        if (!haveHeader) {
            columns = ParseHeader(cells, lineNumber, errors);
            haveHeader = true;
            continue;
        }
        if (cells.size() != columns.size()) {
            // Points at the first surplus cell, or just past the line's end when cells are
            // missing. With two columns, "1\t2\t3" fails at column 5 and "1" at column 2.
            const size_t at = cells.size() > columns.size() ? cells[columns.size()].column : line.size() + 1;
            errors.Fail(lineNumber, at,
                        "row has " + std::to_string(cells.size()) + " cells, the header " +
                            std::to_string(columns.size()));
        }
        std::vector<uint8_t> row;
        for (size_t i = 0; i < columns.size(); ++i) {
            PutCell(row, columns[i], i, cells[i], lineNumber, errors);
        }
        // Cells that each fit can still add up to more than the 16-bit row length can hold.
        if (row.size() > 0xFFFFu) {
            errors.Fail(lineNumber, 1, "row longer than 65535 bytes");
        }
        PutUInt16(body, static_cast<uint16_t>(row.size()));
        body.insert(body.end(), row.begin(), row.end());
        ++rowCount;
    }
    if (!haveHeader) {
        errors.Fail(lineNumber == 0 ? 1 : lineNumber, 1, "no header line");
    }
    // The count comes first but is known only after the last row, hence the separate body. A
    // header without rows gives just four zero bytes.
    std::vector<uint8_t> out;
    out.reserve(body.size() + 4);
    PutUInt32(out, rowCount);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace game
