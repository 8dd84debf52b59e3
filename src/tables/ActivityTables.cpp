/*
 * Reads an activity reward record's nine columns in sheet order, and loads the whole sheet while
 * the table is being constructed.
 */
#include "tables/ActivityTables.h"

namespace game {

bool ActivityRewardRow::ParseFields(SheetReader& reader) {
    col1_ = ReadInt(reader);
    col2_ = ReadString(reader);
    col3_ = ReadInt(reader);
    col4_ = ReadInt(reader);
    col5_ = ReadInt(reader);
    col6_ = ReadInt(reader);
    col7_ = ReadInt(reader);
    col8_ = ReadInt(reader);
    col9_ = ReadInt(reader);
    return true;
}

ActivityRewardTable::ActivityRewardTable() {
    Init();
}

}  // namespace game
