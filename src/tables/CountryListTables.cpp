#include "tables/CountryListTables.h"

namespace game {

bool CountryListRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadString(reader);
    m_col3 = ReadString(reader);
    return true;
}

CountryListTable::CountryListTable() {
    Init();
}

}  // namespace game
