/*
 * Reads the two language sheets and the logogram sheet into rows, each table loading its sheet on
 * construction. Both language rows have the same layout, an id and then thirteen texts, but are
 * separate classes, so a changed column has to be handled in each.
 */
#include "tables/LanguageTables.h"

namespace game {

bool LanguageRow::ParseFields(SheetReader& reader) {
    id_ = ReadInt(reader);
    // The spare text is read even so, because skipping it would shift every language after it by
    // one column.
    spareText_ = ReadString(reader);
    english_ = ReadString(reader);
    spanish_ = ReadString(reader);
    chineseSimplified_ = ReadString(reader);
    // A text that is not valid UTF-8 leaves only its own language empty; the rest of the row still
    // loads.
    chineseTraditional_ = ReadString(reader);
    japanese_ = ReadString(reader);
    french_ = ReadString(reader);
    german_ = ReadString(reader);
    italian_ = ReadString(reader);
    dutch_ = ReadString(reader);
    russian_ = ReadString(reader);
    arabic_ = ReadString(reader);
    korean_ = ReadString(reader);
    return true;
}

LanguageTable::LanguageTable() {
    Init();
}

bool LanguageCnRow::ParseFields(SheetReader& reader) {
    id_ = ReadInt(reader);
    spareText_ = ReadString(reader);
    english_ = ReadString(reader);
    spanish_ = ReadString(reader);
    chineseSimplified_ = ReadString(reader);
    chineseTraditional_ = ReadString(reader);
    japanese_ = ReadString(reader);
    french_ = ReadString(reader);
    german_ = ReadString(reader);
    italian_ = ReadString(reader);
    dutch_ = ReadString(reader);
    russian_ = ReadString(reader);
    arabic_ = ReadString(reader);
    korean_ = ReadString(reader);
    return true;
}

LanguageCnTable::LanguageCnTable() {
    Init();
}

bool LogogramRow::ParseFields(SheetReader& reader) {
    // Here a second integer sits between the texts, unlike in the language rows.
    col1_ = ReadInt(reader);
    col2_ = ReadString(reader);
    col3_ = ReadInt(reader);
    col4_ = ReadString(reader);
    col5_ = ReadString(reader);
    col6_ = ReadString(reader);
    return true;
}

LogogramTable::LogogramTable() {
    Init();
}

}  // namespace game
