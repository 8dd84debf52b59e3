/*
 * Turns the records of the two ball sheets into typed rows, and loads each sheet from its table's
 * constructor.
 */
#include "tables/BallTables.h"

namespace game {

bool BallRow::ParseFields(SheetReader& reader) {
    // Each read moves the shared reader on, so order and types must match the sheet; a leftover
    // byte makes Parse throw.
    col1_ = ReadInt(reader);
    col2_ = ReadString(reader);
    col3_ = ReadString(reader);
    col4_ = ReadFloat(reader);
    col5_ = ReadFloat(reader);
    col6_ = ReadString(reader);
    col7_ = ReadString(reader);
    col8_ = ReadString(reader);
    col9_ = ReadInt(reader);
    col10_ = ReadInt(reader);
    col11_ = ReadInt(reader);
    return true;
}

BallsTable::BallsTable() {
    Init();
}

bool BallMessageRow::ParseFields(SheetReader& reader) {
    col1_ = ReadInt(reader);
    col2_ = ReadString(reader);
    col3_ = ReadInt(reader);
    col4_ = ReadInt(reader);
    col5_ = ReadInt(reader);
    col6_ = ReadString(reader);
    col7_ = ReadInt(reader);
    col8_ = ReadInt(reader);
    return true;
}

BallMessageTable::BallMessageTable() {
    Init();
}

}  // namespace game
