#include "tables/ActivityTables.h"

namespace game {

bool ActivityRewardRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadString(reader);
    m_col3 = ReadInt(reader);
    m_col4 = ReadInt(reader);
    m_col5 = ReadInt(reader);
    m_col6 = ReadInt(reader);
    m_col7 = ReadInt(reader);
    m_col8 = ReadInt(reader);
    m_col9 = ReadInt(reader);
    return true;
}

ActivityRewardTable::ActivityRewardTable() {
    Init();
}

}  // namespace game
