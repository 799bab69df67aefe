/*
 * Turns a data folder into a map from part name to hash, and compares two such maps. DigestSession
 * walks the files and picks a way to hash each: databases go to DigestDatabase, which adds one
 * part for the schema and one per table, JSON is parsed and dumped again, and the rest is hashed
 * as bytes. DifferingParts then needs only the names and hashes, not the folders.
 */
#include "SessionDigest.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace e2e {
namespace {

// FNV-1a, 64 bits, as 16 hex digits: enough to tell two dumps apart.
class Hash {
public:
    void Add(const void* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= static_cast<const unsigned char*>(bytes)[i];
            value_ *= 0x100000001b3ULL;
        }
    }
    void Add(const std::string& text) {
        Add(text.data(), text.size());
        Add("\0", 1);  // so that ("ab", "c") and ("a", "bc") differ
    }
    std::string Hex() const {
        // Sixteen digits and the terminating zero.
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value_));
        return text;
    }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Makes a name usable as an SQL identifier by doubling its inner quotes: a"b becomes "a""b".
std::string Quoted(const std::string& identifier) {
    std::string quoted = "\"";
    for (char c : identifier) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Runs `sql` and feeds every value of every row, with its type, into `hash`; false on an error.
bool HashRows(sqlite3* db, const std::string& sql, Hash& hash) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            // Read before the value, since fetching it as a blob may convert it and leave the type
            // undefined. Hashing the type keeps the integer 1 apart from the text 1, and NULL
            // apart from an empty text.
            const int type = sqlite3_column_type(statement, i);
            hash.Add(std::to_string(type));
            if (type == SQLITE_NULL) continue;
            const auto* bytes = sqlite3_column_blob(statement, i);
            // The size is asked for after the blob, so that it is the length of the converted
            // value.
            hash.Add(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, i)));
            hash.Add("", 0);
        }
        hash.Add("\n");
    }
    sqlite3_finalize(statement);
    // The loop also ends on an error; only SQLITE_DONE means that every row was hashed.
    return rc == SQLITE_DONE;
}

std::vector<std::string> Column(sqlite3* db, const std::string& sql) {
    std::vector<std::string> values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return values;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    return values;
}

// One part per table (and one for the schema): the rows ordered by every column.
void DigestDatabase(const std::filesystem::path& file, const std::string& name,
                    SessionDigest& digest) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db);
        digest[name] = "unreadable";
        return;
    }
    Hash schema;
    (void)HashRows(db, "SELECT type, name, sql FROM sqlite_master ORDER BY type, name", schema);
    digest[name + " schema"] = schema.Hex();
    for (const std::string& table :
         Column(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        const std::vector<std::string> columns =
            Column(db, "SELECT name FROM pragma_table_info(" + Quoted(table) + ")");
        // Columns id and data give "id", "data", so the order in which rows were inserted does not
        // decide the hash.
        std::string order;
        for (const std::string& column : columns)
            order += (order.empty() ? "" : ", ") + Quoted(column);
        Hash rows;
        const bool read = HashRows(
            db, "SELECT * FROM " + Quoted(table) + (order.empty() ? "" : " ORDER BY " + order),
            rows);
        // A read that broke off partway is marked, not given the hash of the rows seen so far.
        digest[name + " table " + table] = read ? rows.Hex() : "unreadable";
    }
    sqlite3_close(db);
}

// Matches endings such as game.db-wal, whose extension is not .db and which would otherwise be
// hashed as a plain file.
bool IsDatabaseCompanion(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
}

}  // namespace

SessionDigest DigestSession(const std::filesystem::path& dataFolder) {
    SessionDigest digest;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty digest instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder, ec)) {
        if (!entry.is_regular_file() || IsDatabaseCompanion(entry.path())) continue;
        // Relative to the data folder, so the same file has the same name in two sessions kept in
        // different places.
        const std::string name = entry.path().lexically_relative(dataFolder).generic_string();
        if (entry.path().extension() == ".db") {
            DigestDatabase(entry.path(), name, digest);
            continue;
        }
        const std::string bytes = ReadFile(entry.path());
        Hash hash;
        if (entry.path().extension() == ".json") {
            const nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false);
            // The dump sorts object keys and drops spacing, so {"b":1, "a":2} and {"a":2,"b":1}
            // hash alike. Text that does not parse is hashed as it stands.
            hash.Add(document.is_discarded() ? bytes : document.dump());
        } else {
            hash.Add(bytes);
        }
        digest[name] = hash.Hex();
    }
    return digest;
}

// Walks the first digest for changed and missing parts, then the second for parts found only
// there. With x=1, y=2 against y=3, z=4 the answer is "x (first run only)", "y", "z (second run
// only)"; equal digests give an empty list.
std::vector<std::string> DifferingParts(const SessionDigest& a, const SessionDigest& b) {
    std::vector<std::string> parts;
    for (const auto& [name, value] : a) {
        const auto other = b.find(name);
        if (other == b.end())
            parts.push_back(name + " (first run only)");
        else if (other->second != value)
            parts.push_back(name);
    }
    for (const auto& [name, value] : b) {
        if (!a.contains(name)) parts.push_back(name + " (second run only)");
    }
    return parts;
}

}  // namespace e2e
