#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "tables/SheetReader.h"

namespace game {

// The base of every sheet row. A record is a 2-byte big-endian length (the number of column
// bytes that follow) and then the row's columns in order, which fill it exactly.
class DataTableRow {
public:
    virtual ~DataTableRow() = default;

    virtual std::string_view GetSheetName() const = 0;            // the sheet this row class reads
    virtual std::unique_ptr<DataTableRow> CreateRow() const = 0;  // a new empty row of the same class
    virtual bool ParseFields(SheetReader& reader) = 0;            // true when the record is accepted

    // Reads the record at offset; answers the offset just after its columns, or -1 when
    // ParseFields rejects it. Throws SheetFormatError when the record cannot be read or its
    // columns do not end exactly at its length.
    int Parse(std::span<const uint8_t> bytes, int offset);

protected:
    int32_t ReadInt(SheetReader& reader) { return reader.ReadInt(); }
    float ReadFloat(SheetReader& reader) { return reader.ReadFloat(); }
    std::string ReadString(SheetReader& reader);  // an undecodable text is logged and read as ""
};

}  // namespace game
