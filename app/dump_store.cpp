// A helper of the tests that run the executable: prints every row of a data folder's store, one
// "key<TAB>kind<TAB>value" line each in key order (text values as their bytes in hex), so that
// two stores can be compared as text. It is no option of the game itself.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: game_store_dump DATA_DIR\n");
        return 2;
    }
    const std::string path = (std::filesystem::path(argv[1]) / "player" / "prefs.db").string();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "game_store_dump: cannot open %s\n", path.c_str());
        sqlite3_close(db);
        return 1;
    }
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM prefs ORDER BY key", -1, &rows, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "game_store_dump: %s is no store: %s\n", path.c_str(), sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
        std::printf("%s\t%d\t%s\n", reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)), sqlite3_column_int(rows, 1),
                    reinterpret_cast<const char*>(sqlite3_column_text(rows, 2)));
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return rc == SQLITE_DONE ? 0 : 1;
}
