#pragma once
// A thin RAII layer over the SQLite C library for the database's own use: one open connection,
// its prepared statements with bound values, and failures as exceptions that carry SQLite's
// result code. Every value from outside goes in through Bind; names go in through SqlIdentifier.
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace data {

// A failed SQLite call; Code() is SQLite's extended result code.
class SqlError : public std::runtime_error {
public:
    SqlError(int code, const std::string& message);
    int Code() const { return code_; }
    // Another connection holds the file.
    bool IsBusy() const;
    // The file is not a database or is damaged.
    bool IsUnreadableFile() const;

private:
    int code_;
};

// A value bound to a statement parameter (?1, ?2, ... in order).
using SqlValue = std::variant<std::string_view, int64_t>;
using SqlValues = std::initializer_list<SqlValue>;

// The files SQLite keeps beside a database: its rollback journal, its write-ahead log and the
// log's shared index, in that order. They belong to that file only; beside another file they
// would be applied to it and damage it.
std::array<std::filesystem::path, 3> CompanionFiles(const std::filesystem::path& database);
inline std::filesystem::path LogFileOf(const std::filesystem::path& database) {
    return CompanionFiles(database)[1];
}

// `name` as a quoted SQL identifier, so that no table name can change what a statement does.
std::string SqlIdentifier(std::string_view name);

class SqlStatement {
public:
    SqlStatement(sqlite3* db, std::string_view sql, SqlValues values = {});
    ~SqlStatement();
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    SqlStatement& operator=(SqlStatement&&) = delete;

    // True when a row is ready, false when the statement is done.
    bool Step();
    // Steps to the end; the rows the statement changed.
    int Run();

    bool IsNull(int column) const;
    // The column as text; SQL null reads as the empty text.
    std::string Text(int column) const;
    // The column when it holds an integer that fits 32 bits.
    std::optional<int32_t> Int32(int column) const;
    // The statement with its bound values written in, for logs.
    std::string ExpandedSql() const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

class SqlConnection {
public:
    // Opens an existing database file for reading and writing; a missing file is an error, never
    // created. A statement waits up to `busyTimeoutMs` for a file another connection holds.
    SqlConnection(const std::filesystem::path& path, int busyTimeoutMs);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    SqlStatement Prepare(std::string_view sql, SqlValues values = {}) { return {db_, sql, values}; }
    // Prepares, binds and runs one statement; the rows it changed.
    int Run(std::string_view sql, SqlValues values = {}) { return Prepare(sql, values).Run(); }
    // Switches the file to the write-ahead log with normal synchronisation: a commit appends to
    // the log and returns without waiting for the disk. False when the file stays in its old
    // journal mode (another connection holds it, or the file system has no shared memory); it
    // then keeps full synchronisation.
    [[nodiscard]] bool UseWriteAheadLog();
    // Moves every committed page of the log into the file and empties the log; an error when a
    // writer or a reader holds it past the busy wait. Nothing to do for a file without a log.
    void Checkpoint();
    // Closes now; the error text when SQLite refused (the handle is released all the same).
    std::string Close();

private:
    sqlite3* db_ = nullptr;
};

}  // namespace data
