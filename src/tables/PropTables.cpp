/*
 * Fills the prop, unlock, product, gift and token product rows from sheet data, and has each table
 * load its sheet as it is constructed. Every ParseFields reads strictly in column order and
 * returns true whatever the values are, so range checks and special ids are left to the users of
 * the rows.
 */
#include "tables/PropTables.h"

namespace game {

bool UnlockRow::ParseFields(SheetReader& reader) {
    col1_ = ReadInt(reader);
    col2_ = ReadString(reader);
    col3_ = ReadString(reader);
    col4_ = ReadInt(reader);
    col5_ = ReadInt(reader);
    col6_ = ReadInt(reader);
    col7_ = ReadInt(reader);
    col8_ = ReadInt(reader);
    col9_ = ReadInt(reader);
    col10_ = ReadInt(reader);
    return true;
}

PropUnlockTable::PropUnlockTable() {
    Init();
}

bool PropRow::ParseFields(SheetReader& reader) {
    col1_ = ReadInt(reader);
    col2_ = ReadString(reader);
    col3_ = ReadString(reader);
    col4_ = ReadString(reader);
    col5_ = ReadInt(reader);
    return true;
}

PropTable::PropTable() {
    Init();
}

bool ProductRow::ParseFields(SheetReader& reader) {
    col1_ = ReadInt(reader);
    col2_ = ReadString(reader);
    col3_ = ReadString(reader);
    col4_ = ReadInt(reader);
    // Count, which GetAmount returns; the gift id after it is stored as read, -1 included.
    col5_ = ReadInt(reader);
    col6_ = ReadInt(reader);
    col7_ = ReadString(reader);
    col8_ = ReadString(reader);
    col9_ = ReadInt(reader);
    col10_ = ReadString(reader);
    col11_ = ReadString(reader);
    return true;
}

PropProductTable::PropProductTable() {
    Init();
}

// Same column order and types as ProductRow, but a separate type with its own reads, so a layout
// change shared by both sheets has to be made in both methods.
bool CnProductRow::ParseFields(SheetReader& reader) {
    col1_ = ReadInt(reader);
    col2_ = ReadString(reader);
    col3_ = ReadString(reader);
    col4_ = ReadInt(reader);
    col5_ = ReadInt(reader);
    col6_ = ReadInt(reader);
    col7_ = ReadString(reader);
    col8_ = ReadString(reader);
    col9_ = ReadInt(reader);
    col10_ = ReadString(reader);
    col11_ = ReadString(reader);
    return true;
}

CnProductTable::CnProductTable() {
    Init();
}

bool GiftRow::ParseFields(SheetReader& reader) {
    col1_ = ReadInt(reader);
    col2_ = ReadString(reader);
    // Five triples of text, integer, integer start here. Triple n begins at column 3n, so the
    // fourth is columns 12, 13 and 14. Empty triples are still read, since skipping one would
    // misalign the rest.
    col3_ = ReadString(reader);
    col4_ = ReadInt(reader);
    col5_ = ReadInt(reader);
    col6_ = ReadString(reader);
    col7_ = ReadInt(reader);
    col8_ = ReadInt(reader);
    col9_ = ReadString(reader);
    col10_ = ReadInt(reader);
    col11_ = ReadInt(reader);
    col12_ = ReadString(reader);
    col13_ = ReadInt(reader);
    col14_ = ReadInt(reader);
    col15_ = ReadString(reader);
    col16_ = ReadInt(reader);
    col17_ = ReadInt(reader);
    return true;
}

GiftTable::GiftTable() {
    Init();
}

bool TokensProductRow::ParseFields(SheetReader& reader) {
    col1_ = ReadInt(reader);
    col2_ = ReadString(reader);
    // GetAmount returns this price, whereas on the product rows it returns a count.
    col3_ = ReadInt(reader);
    return true;
}

TokensProductTable::TokensProductTable() {
    Init();
}

}  // namespace game
