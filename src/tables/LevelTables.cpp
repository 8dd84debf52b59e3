#include "tables/LevelTables.h"

namespace game {

bool LevelTableRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadInt(reader);
    m_col3 = ReadInt(reader);
    m_col4 = ReadInt(reader);
    m_col5 = ReadInt(reader);
    m_col6 = ReadInt(reader);
    m_col7 = ReadInt(reader);
    m_col8 = ReadInt(reader);
    return true;
}

LevelTable::LevelTable() {
    Init();
}

bool LevelAttributeRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadInt(reader);
    m_col3 = ReadString(reader);
    m_col4 = ReadString(reader);
    m_col5 = ReadString(reader);
    m_col6 = ReadString(reader);
    m_col7 = ReadString(reader);
    m_col8 = ReadInt(reader);
    m_col9 = ReadInt(reader);
    m_col10 = ReadInt(reader);
    m_col11 = ReadInt(reader);
    m_col12 = ReadInt(reader);
    return true;
}

LevelAttributeTable::LevelAttributeTable() {
    Init();
}

bool LevelExperienceRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadString(reader);
    m_col3 = ReadInt(reader);
    m_col4 = ReadFloat(reader);
    m_col5 = ReadInt(reader);
    m_col6 = ReadString(reader);
    m_col7 = ReadString(reader);
    m_col8 = ReadString(reader);
    m_col9 = ReadString(reader);
    m_col10 = ReadString(reader);
    m_col11 = ReadString(reader);
    m_col12 = ReadInt(reader);
    m_col13 = ReadInt(reader);
    return true;
}

LevelExperienceTable::LevelExperienceTable() {
    Init();
}

bool LevelListRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadString(reader);
    m_col3 = ReadString(reader);
    return true;
}

LevelListTable::LevelListTable() {
    Init();
}

bool LevelUnlimitedRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadString(reader);
    m_col3 = ReadInt(reader);
    m_col4 = ReadInt(reader);
    return true;
}

LevelUnlimitedTable::LevelUnlimitedTable() {
    Init();
}

}  // namespace game
