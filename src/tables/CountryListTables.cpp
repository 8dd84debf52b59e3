/*
 * Reads a country record as one integer and two texts, and loads the sheet during table
 * construction.
 */
#include "tables/CountryListTables.h"

namespace game {

bool CountryListRow::ParseFields(SheetReader& reader) {
    col1_ = ReadInt(reader);
    col2_ = ReadString(reader);
    col3_ = ReadString(reader);
    return true;
}

CountryListTable::CountryListTable() {
    Init();
}

}  // namespace game
