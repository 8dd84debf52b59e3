/*
 * Decodes one length-prefixed record by giving the row class a reader confined to that record's
 * columns. The returned offset is where DataTable::ReadRows starts the next record.
 */
#include "tables/DataTableRow.h"

#include "foundation/GameLog.h"

namespace game {

int DataTableRow::Parse(std::span<const uint8_t> bytes, int offset) {
    if (offset < 0) {
        throw SheetFormatError("negative record offset " + std::to_string(offset));
    }
    SheetReader header(bytes, static_cast<size_t>(offset), bytes.size());
    const uint16_t length = header.ReadUInt16();
    const size_t start = header.Offset();
    // Subtracting from the size keeps the check free of overflow, as the header read has already
    // reached start.
    if (bytes.size() - start < length) {
        throw SheetFormatError("record of length " + std::to_string(length) + " at offset " +
                               std::to_string(offset) + " runs past the data");
    }
    // For a record at offset 4 with length 10, the columns span 6 to 16 and 16 is returned.
    SheetReader columns(bytes, start, start + length);
    if (!ParseFields(columns)) {
        return -1;
    }
    // A length that does not match the columns means the record is not what this row reads.
    if (columns.Offset() != columns.End()) {
        throw SheetFormatError("record of length " + std::to_string(length) + " at offset " +
                               std::to_string(offset) + " holds " + std::to_string(columns.Offset() - start) +
                               " bytes of columns");
    }
    return static_cast<int>(columns.Offset());
}

std::string DataTableRow::ReadString(SheetReader& reader) {
    // Taken before the read moves the reader, so the log points at the text itself.
    const size_t at = reader.Offset();
    std::optional<std::string> text = reader.ReadText();
    if (!text) {
        GameLog::Log("DTBL: ERROR: " + std::string(GetSheetName()) + ": text at offset " +
                     std::to_string(at) + " is not UTF-8; read as empty");
        return {};
    }
    return std::move(*text);
}

}  // namespace game
