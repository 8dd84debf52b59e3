/*
 * Fills the level row types from sheet data and starts the loading of their tables. Constructing a
 * table calls Init, which loads the sheet, and each row's ParseFields then copies one record into
 * its members. The reads carry no column names, so their order and types are the file layout: a
 * read that is added, dropped or swapped shifts the columns after it.
 */
#include "tables/LevelTables.h"

namespace game {

bool LevelTableRow::ParseFields(SheetReader& reader) {
    col1_ = ReadInt(reader);
    col2_ = ReadInt(reader);
    col3_ = ReadInt(reader);
    col4_ = ReadInt(reader);
    col5_ = ReadInt(reader);
    col6_ = ReadInt(reader);
    col7_ = ReadInt(reader);
    col8_ = ReadInt(reader);
    return true;
}

LevelTable::LevelTable() {
    Init();
}

bool LevelAttributeRow::ParseFields(SheetReader& reader) {
    col1_ = ReadInt(reader);
    col2_ = ReadInt(reader);
    col3_ = ReadString(reader);
    col4_ = ReadString(reader);
    col5_ = ReadString(reader);
    col6_ = ReadString(reader);
    col7_ = ReadString(reader);
    col8_ = ReadInt(reader);
    col9_ = ReadInt(reader);
    col10_ = ReadInt(reader);
    col11_ = ReadInt(reader);
    col12_ = ReadInt(reader);
    return true;
}

LevelAttributeTable::LevelAttributeTable() {
    Init();
}

bool LevelExperienceRow::ParseFields(SheetReader& reader) {
    col1_ = ReadInt(reader);
    col2_ = ReadString(reader);
    col3_ = ReadInt(reader);
    // The one float column. An integer read would also take four bytes and keep later columns
    // aligned, but would yield the bit pattern: 0.5 would become 1056964608.
    col4_ = ReadFloat(reader);
    col5_ = ReadInt(reader);
    col6_ = ReadString(reader);
    col7_ = ReadString(reader);
    col8_ = ReadString(reader);
    col9_ = ReadString(reader);
    col10_ = ReadString(reader);
    col11_ = ReadString(reader);
    col12_ = ReadInt(reader);
    col13_ = ReadInt(reader);
    return true;
}

LevelExperienceTable::LevelExperienceTable() {
    Init();
}

bool LevelListRow::ParseFields(SheetReader& reader) {
    col1_ = ReadInt(reader);
    col2_ = ReadString(reader);
    // The '-' joined level numbers stay as raw text; nothing is split or checked here.
    col3_ = ReadString(reader);
    return true;
}

LevelListTable::LevelListTable() {
    Init();
}

bool LevelUnlimitedRow::ParseFields(SheetReader& reader) {
    col1_ = ReadInt(reader);
    col2_ = ReadString(reader);
    col3_ = ReadInt(reader);
    col4_ = ReadInt(reader);
    return true;
}

LevelUnlimitedTable::LevelUnlimitedTable() {
    Init();
}

}  // namespace game
