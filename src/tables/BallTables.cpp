#include "tables/BallTables.h"

namespace game {

bool BallRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadString(reader);
    m_col3 = ReadString(reader);
    m_col4 = ReadFloat(reader);
    m_col5 = ReadFloat(reader);
    m_col6 = ReadString(reader);
    m_col7 = ReadString(reader);
    m_col8 = ReadString(reader);
    m_col9 = ReadInt(reader);
    m_col10 = ReadInt(reader);
    m_col11 = ReadInt(reader);
    return true;
}

BallsTable::BallsTable() {
    Init();
}

bool BallMessageRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadString(reader);
    m_col3 = ReadInt(reader);
    m_col4 = ReadInt(reader);
    m_col5 = ReadInt(reader);
    m_col6 = ReadString(reader);
    m_col7 = ReadInt(reader);
    m_col8 = ReadInt(reader);
    return true;
}

BallMessageTable::BallMessageTable() {
    Init();
}

}  // namespace game
