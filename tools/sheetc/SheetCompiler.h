#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A source that cannot be compiled; the message reads "file:line:column: error: ...".
class SheetCompileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns a sheet's human-editable source into the built-in binary sheet.
//
// Source: lines separated by '\n' ("\r\n" accepted); blank lines and lines starting with '#'
// are skipped. The first other line is the header: tab-separated "name:type" cells, type one
// of int, float, text. Each later line is one row, one tab-separated cell a column. Texts take
// the escapes \t, \n and \\; an empty cell is the empty text.
class SheetCompiler {
public:
    static std::vector<uint8_t> Compile(std::string_view source,
                                        std::string_view fileName);  // throws SheetCompileError
};

}  // namespace game
