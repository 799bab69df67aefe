/*
 * Wraps an SQLite handle and its prepared statements so that failures surface as SqlError,
 * carrying the result code and SQLite's message. A statement is prepared and bound in its
 * constructor, then stepped row by row or run to its end, and finalized by its destructor. Closing
 * is the exception: it returns its error as text, so the connection's destructor can call it.
 */
#include "data/db/SqlConnection.h"

#include <sqlite3.h>

#include <climits>
#include <utility>

namespace data {

namespace {
[[noreturn]] void Fail(sqlite3* db, int code) {
    throw SqlError(code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}
}  // namespace

SqlError::SqlError(int code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

bool SqlError::IsBusy() const {
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // SQLITE_BUSY.
    const int primary = code_ & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool SqlError::IsUnreadableFile() const {
    const int primary = code_ & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::array<std::filesystem::path, 3> CompanionFiles(const std::filesystem::path& database) {
    std::array<std::filesystem::path, 3> files{database, database, database};
    // += appends without a separator, so "a.db" becomes "a.db-journal"; /= would name a child
    // path.
    files[0] += "-journal";
    files[1] += "-wal";
    files[2] += "-shm";
    return files;
}

std::string SqlIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        // A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier
        // early.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql, SqlValues values) : db_(db) {
    const int rc =
        sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) Fail(db_, rc);
    int index = 1;
    for (const SqlValue& value : values) {
        int bound = SQLITE_OK;
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view need not outlive
            // this constructor.
            bound = sqlite3_bind_text64(stmt_, index, text->data(), text->size(), SQLITE_TRANSIENT,
                                        SQLITE_UTF8);
        } else {
            bound = sqlite3_bind_int64(stmt_, index, std::get<int64_t>(value));
        }
        if (bound != SQLITE_OK) {
            // A constructor that throws gets no destructor call, so the statement is released
            // here.
            sqlite3_finalize(std::exchange(stmt_, nullptr));
            Fail(db_, bound);
        }
        ++index;
    }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

bool SqlStatement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, sqlite3_extended_errcode(db_));
}

int SqlStatement::Run() {
    while (Step()) {
    }
    // sqlite3_changes keeps the count of the last INSERT, UPDATE or DELETE, so after any other
    // statement this number is an older one.
    return sqlite3_changes(db_);
}

bool SqlStatement::IsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::string SqlStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(stmt_, column);
    if (!text) return {};
    // The byte count is asked for after the text, since fetching the text may convert the value
    // and change its length.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::optional<int32_t> SqlStatement::Int32(int column) const {
    // No conversion is made: a text "12" gives nothing, as does the integer 2147483648 below.
    if (sqlite3_column_type(stmt_, column) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 value = sqlite3_column_int64(stmt_, column);
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::string SqlStatement::ExpandedSql() const {
    char* expanded = sqlite3_expanded_sql(stmt_);
    std::string text = expanded ? expanded : sqlite3_sql(stmt_);
    sqlite3_free(expanded);
    return text;
}

SqlConnection::SqlConnection(const std::filesystem::path& path, int busyTimeoutMs) {
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new empty database.
    const int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError(rc, message + ": " + path.string());
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs);
}

SqlConnection::~SqlConnection() { Close(); }

bool SqlConnection::UseWriteAheadLog() {
    SqlStatement mode = Prepare("PRAGMA journal_mode=WAL");
    if (!mode.Step() || mode.Text(0) != "wal") return false;
    Run("PRAGMA synchronous=NORMAL");
    return true;
}

void SqlConnection::Checkpoint() {
    // A connection finds the log only once it has read the file.
    Prepare("SELECT count(*) FROM sqlite_master").Step();
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(db_, rc);
}

std::string SqlConnection::Close() {
    if (!db_) return {};
    std::string error;
    if (sqlite3_close(db_) != SQLITE_OK) {
        // sqlite3_close refuses while statements are unfinalized; sqlite3_close_v2 then defers the
        // release until the last one is finalized.
        error = sqlite3_errmsg(db_);
        sqlite3_close_v2(db_);
    }
    db_ = nullptr;
    return error;
}

}  // namespace data
