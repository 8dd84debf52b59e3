#include "tables/LanguageTables.h"

namespace game {

bool LanguageRow::ParseFields(SheetReader& reader) {
    m_Id = ReadInt(reader);
    m_SpareText = ReadString(reader);
    m_English = ReadString(reader);
    m_Spanish = ReadString(reader);
    m_ChineseSimplified = ReadString(reader);
    m_ChineseTraditional = ReadString(reader);
    m_Japanese = ReadString(reader);
    m_French = ReadString(reader);
    m_German = ReadString(reader);
    m_Italian = ReadString(reader);
    m_Dutch = ReadString(reader);
    m_Russian = ReadString(reader);
    m_Arabic = ReadString(reader);
    m_Korean = ReadString(reader);
    return true;
}

LanguageTable::LanguageTable() {
    Init();
}

bool LanguageCnRow::ParseFields(SheetReader& reader) {
    m_Id = ReadInt(reader);
    m_SpareText = ReadString(reader);
    m_English = ReadString(reader);
    m_Spanish = ReadString(reader);
    m_ChineseSimplified = ReadString(reader);
    m_ChineseTraditional = ReadString(reader);
    m_Japanese = ReadString(reader);
    m_French = ReadString(reader);
    m_German = ReadString(reader);
    m_Italian = ReadString(reader);
    m_Dutch = ReadString(reader);
    m_Russian = ReadString(reader);
    m_Arabic = ReadString(reader);
    m_Korean = ReadString(reader);
    return true;
}

LanguageCnTable::LanguageCnTable() {
    Init();
}

bool LogogramRow::ParseFields(SheetReader& reader) {
    m_col1 = ReadInt(reader);
    m_col2 = ReadString(reader);
    m_col3 = ReadInt(reader);
    m_col4 = ReadString(reader);
    m_col5 = ReadString(reader);
    m_col6 = ReadString(reader);
    return true;
}

LogogramTable::LogogramTable() {
    Init();
}

}  // namespace game
