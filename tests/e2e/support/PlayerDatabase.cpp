/*
 * Opens its own SQLite connection for each call and closes it before returning a result, so
 * nothing stays held between calls. ExecSql reports errors as test failures, SavedState as an
 * empty text.
 */
#include "PlayerDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>

namespace e2e {

std::filesystem::path PlayerDatabase(const std::filesystem::path& dataFolder) {
    return dataFolder / "DB" / "game.db";
}

void ExecSql(const std::filesystem::path& dataFolder, const std::string& sql, int* count) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(PlayerDatabase(dataFolder).string().c_str(), &db), SQLITE_OK);
    // Runs per row and overwrites the count, so the last row stays; NULL reads as 0, and returning
    // 0 lets the query go on.
    auto read = [](void* out, int, char** values, char**) {
        *static_cast<int*>(out) = values[0] ? std::atoi(values[0]) : 0;
        return 0;
    };
    if (count) *count = 0;
    char* error = nullptr;
    // The plus turns the lambda into a function pointer, which the conditional needs beside
    // nullptr.
    const int rc = sqlite3_exec(db, sql.c_str(), count ? +read : nullptr, count, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    // Asserted last, because a failing ASSERT returns at once and would skip the close.
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

std::string SavedState(const std::filesystem::path& dataFolder, const char* stateId) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open(PlayerDatabase(dataFolder).string().c_str(), &db) != SQLITE_OK) return text;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT state_data FROM state WHERE state_id = ?", -1, &statement,
                           nullptr) == SQLITE_OK &&
        sqlite3_bind_text(statement, 1, stateId, -1, SQLITE_STATIC) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return text;
}

}  // namespace e2e
