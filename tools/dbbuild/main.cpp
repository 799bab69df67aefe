// Builds the shipped database from SQL files: dbbuild OUTPUT FILE.sql...
// The files run in the order given, in one transaction, on a fresh file beside OUTPUT that is
// renamed into place only when every statement succeeded, so a failed build never leaves a
// half-made database where the game would pick it up.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace {

bool Exec(sqlite3* db, const std::string& sql, const std::string& where) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    std::fprintf(stderr, "dbbuild: %s: %s\n", where.c_str(), message ? message : "failed");
    sqlite3_free(message);
    return false;
}

bool Build(const std::filesystem::path& temp, int fileCount, char** files) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        std::fprintf(stderr, "dbbuild: %s: %s\n", temp.c_str(), sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    bool ok = Exec(db, "BEGIN", temp.string());
    for (int i = 0; ok && i < fileCount; ++i) {
        std::ifstream in(files[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "dbbuild: cannot read %s\n", files[i]);
            ok = false;
            break;
        }
        std::ostringstream text;
        text << in.rdbuf();
        ok = Exec(db, text.str(), files[i]);
    }
    ok = ok && Exec(db, "COMMIT", temp.string());
    ok = (sqlite3_close(db) == SQLITE_OK) && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: dbbuild OUTPUT FILE.sql...\n");
        return 2;
    }
    const std::filesystem::path output = argv[1];
    std::filesystem::path temp = output;
    temp += ".build";
    std::error_code ec;
    std::filesystem::create_directories(output.parent_path(), ec);
    std::filesystem::remove(temp, ec);
    if (!Build(temp, argc - 2, argv + 2)) {
        std::filesystem::remove(temp, ec);
        return 1;
    }
    std::filesystem::rename(temp, output, ec);
    if (ec) {
        std::fprintf(stderr, "dbbuild: %s: %s\n", output.c_str(), ec.message().c_str());
        std::filesystem::remove(temp, ec);
        return 1;
    }
    return 0;
}
