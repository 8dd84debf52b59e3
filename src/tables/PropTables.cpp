#include "tables/PropTables.h"

namespace game {

bool UnlockRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadString(reader);
    m_col3 = ReadString(reader);
    m_col4 = ReadInt(reader);
    m_col5 = ReadInt(reader);
    m_col6 = ReadInt(reader);
    m_col7 = ReadInt(reader);
    m_col8 = ReadInt(reader);
    m_col9 = ReadInt(reader);
    m_col10 = ReadInt(reader);
    return true;
}

PropUnlockTable::PropUnlockTable() {
    Init();
}

bool PropRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadString(reader);
    m_col3 = ReadString(reader);
    m_col4 = ReadString(reader);
    m_col5 = ReadInt(reader);
    return true;
}

PropTable::PropTable() {
    Init();
}

bool ProductRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadString(reader);
    m_col3 = ReadString(reader);
    m_col4 = ReadInt(reader);
    m_col5 = ReadInt(reader);
    m_col6 = ReadInt(reader);
    m_col7 = ReadString(reader);
    m_col8 = ReadString(reader);
    m_col9 = ReadInt(reader);
    m_col10 = ReadString(reader);
    m_col11 = ReadString(reader);
    return true;
}

PropProductTable::PropProductTable() {
    Init();
}

bool CnProductRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadString(reader);
    m_col3 = ReadString(reader);
    m_col4 = ReadInt(reader);
    m_col5 = ReadInt(reader);
    m_col6 = ReadInt(reader);
    m_col7 = ReadString(reader);
    m_col8 = ReadString(reader);
    m_col9 = ReadInt(reader);
    m_col10 = ReadString(reader);
    m_col11 = ReadString(reader);
    return true;
}

CnProductTable::CnProductTable() {
    Init();
}

bool GiftRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadString(reader);
    m_col3 = ReadString(reader);
    m_col4 = ReadInt(reader);
    m_col5 = ReadInt(reader);
    m_col6 = ReadString(reader);
    m_col7 = ReadInt(reader);
    m_col8 = ReadInt(reader);
    m_col9 = ReadString(reader);
    m_col10 = ReadInt(reader);
    m_col11 = ReadInt(reader);
    m_col12 = ReadString(reader);
    m_col13 = ReadInt(reader);
    m_col14 = ReadInt(reader);
    m_col15 = ReadString(reader);
    m_col16 = ReadInt(reader);
    m_col17 = ReadInt(reader);
    return true;
}

GiftTable::GiftTable() {
    Init();
}

bool TokensProductRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadString(reader);
    m_col3 = ReadInt(reader);
    return true;
}

TokensProductTable::TokensProductTable() {
    Init();
}

}  // namespace game
