/*
 * Sets up temporary content and player folders and gives tests raw SQLite access to files beside
 * the GameDB they examine. The constructor copies the shipped database, and Start builds a GameDB
 * on the folders and runs InitDB. Sql and SqlText open a connection of their own for each call and
 * close it again, so they see committed data and hold no lock between calls. Dump is built on
 * SqlText, first for the table names and then for the rows of each table.
 */
#include "data/db/GameDbFixture.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "meta/Json.h"

namespace dbtest {

DbFixture::DbFixture() : root_("glimmer-db") {
    content = root_ / "content";
    persistent = root_ / "data";
    // copy_file creates no missing folders, so the target's parent has to exist before the copy.
    std::filesystem::create_directories(Shipped().parent_path());
    std::filesystem::create_directories(persistent);
    std::filesystem::copy_file(
        std::filesystem::path(GLIMMER_CONTENT_DIR) / "StreamingAssets" / "DB" / "game.db",
        Shipped());
    // text_config is these tests' scratch table: empty, whatever rows the game ships in it.
    Sql(Shipped(), "DELETE FROM text_config");
}

data::GameDbOptions DbFixture::Options() const {
    data::GameDbOptions options;
    options.persistentDataPath = persistent;
    options.streamingAssetsPath = content / "StreamingAssets";
    options.busyTimeoutMs = 50;
    return options;
}

std::unique_ptr<data::GameDB> DbFixture::Start(const data::GameDbOptions& options) const {
    auto db = std::make_unique<data::GameDB>(options);
    if (!db->InitDB()) throw std::runtime_error("InitDB failed");
    return db;
}

namespace {
// Closes the connection on each way out, exceptions included. Without the create flag, a mistyped
// path is an error and not a new empty database.
struct Handle {
    explicit Handle(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // SQLite usually hands back a handle even when opening fails, and a constructor that
            // throws gets no destructor call, so it is closed here.
            sqlite3_close(db);
            throw std::runtime_error("cannot open " + file.string());
        }
    }
    ~Handle() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};
}  // namespace

void Sql(const std::filesystem::path& file, const std::string& sql) {
    Handle handle(file);
    char* message = nullptr;
    if (sqlite3_exec(handle.db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied first, because the message belongs to SQLite and is freed before the throw.
        const std::string text = message ? message : "failed";
        sqlite3_free(message);
        throw std::runtime_error(text + ": " + sql);
    }
}

std::string SqlText(const std::filesystem::path& file, const std::string& sql) {
    Handle handle(file);
    std::string out;
    auto collect = [](void* target, int columns, char** values, char**) {
        auto& text = *static_cast<std::string*>(target);
        // The line break comes before each row except the first: rows (e1, 1) and (e2, 0) give
        // "e1|1\ne2|0". A single empty value reads the same as no rows.
        if (!text.empty()) text += "\n";
        for (int i = 0; i < columns; ++i) {
            if (i) text += "|";
            text += values[i] ? values[i] : "NULL";
        }
        // Any other value would make sqlite3_exec abort the query.
        return 0;
    };
    char* message = nullptr;
    if (sqlite3_exec(handle.db, sql.c_str(), collect, &out, &message) != SQLITE_OK) {
        const std::string text = message ? message : "failed";
        sqlite3_free(message);
        throw std::runtime_error(text + ": " + sql);
    }
    return out;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Dump(const std::filesystem::path& file) {
    std::string dump;
    const std::string tables =
        SqlText(file, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    for (size_t at = 0; at < tables.size();) {
        // The last name has no line break after it, so npos is cut to the size. For "a\nbc" the
        // ends are 1 and 4, and at becomes 2 and then 5, which ends the loop.
        const size_t end = std::min(tables.find('\n', at), tables.size());
        const std::string table = tables.substr(at, end - at);
        dump += table + ":\n" + SqlText(file, "SELECT * FROM \"" + table + "\" ORDER BY 1") + "\n";
        at = end + 1;
    }
    return dump;
}

}  // namespace dbtest

// The fixture records' JSON mappings, for the tests that read and write them through the
// database's templates.
template struct meta::JsonMappingOf<dbtest::SettingsRecord>;
template struct meta::JsonMappingOf<dbtest::TextRecord>;
template struct meta::JsonMappingOf<dbtest::EventRecord>;
